// Run once per system language (see CMakeLists.txt): the preview's buttons
// are in that language, as the platform's own dialogs would show them.
#include "dialog_driver.h"
#include "preview.h"
#include "qt_platform.h"

#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <clocale>

using namespace tasvorin;

namespace {

constexpr int kInputBox = -1;
constexpr int kHelpButton = 16384;

struct LanguageCase
{
    const char *locale; // QLocale::system().name()
    const char *dialog;
    int style; // or kInputBox
    QStringList captions;
};

const QList<LanguageCase> &LanguageCases()
{
    static const QList<LanguageCase> cases = {
        {"C", "Yes / No / Cancel", 3, {"&Yes", "&No", "Cancel"}},
        {"C", "Abort / Retry / Ignore", 2, {"&Abort", "&Retry", "&Ignore"}},
        {"C", "OK and Help", kHelpButton, {"OK", "Help"}},
        {"C", "input box", kInputBox, {"OK", "Cancel"}},
        {"de_DE", "Yes / No / Cancel", 3, {"&Ja", "&Nein", "Abbrechen"}},
        {"de_DE", "Abort / Retry / Ignore", 2, {"&Abbrechen", "&Wiederholen", "&Ignorieren"}},
        {"de_DE", "OK and Help", kHelpButton, {"OK", "Hilfe"}},
        {"de_DE", "input box", kInputBox, {"OK", "Abbrechen"}},
        {"fr_FR", "Yes / No / Cancel", 3, {"&Oui", "&Non", "Annuler"}},
        {"fr_FR", "Abort / Retry / Ignore", 2, {"&Abandonner", "&Réessayer", "&Ignorer"}},
        {"fr_FR", "OK and Help", kHelpButton, {"OK", "Aide"}},
        {"fr_FR", "input box", kInputBox, {"OK", "Annuler"}},
        {"ja_JP", "Yes / No / Cancel", 3, {"はい(&Y)", "いいえ(&N)", "キャンセル"}},
        {"ja_JP", "Abort / Retry / Ignore", 2, {"中止(&A)", "再試行(&R)", "無視(&I)"}},
        {"ja_JP", "OK and Help", kHelpButton, {"OK", "ヘルプ"}},
        {"ja_JP", "input box", kInputBox, {"OK", "キャンセル"}},
        {"he_IL", "Yes / No / Cancel", 3, {"&כן", "&לא", "ביטול"}},
        {"he_IL", "Abort / Retry / Ignore", 2, {"&בטל", "&נסה שוב", "&התעלם"}},
        {"he_IL", "OK and Help", kHelpButton, {"אישור", "עזרה"}},
        {"he_IL", "input box", kInputBox, {"אישור", "ביטול"}},
    };
    return cases;
}

// The input box's buttons are placed by the desktop's convention.
QStringList Sorted(QStringList captions)
{
    captions.sort();
    return captions;
}

} // namespace

class TestPreviewLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captions_data();
    void captions();
    void ownMessageStaysEnglish();
    void windowsKeepTheirDirection();
};

void TestPreviewLanguage::initTestCase()
{
    // Without the locale's data the C library, and a user, would not be in
    // that language at all.
    QCOMPARE(QByteArray(std::setlocale(LC_MESSAGES, nullptr)), qgetenv("LANG"));
    const QString language = QLocale::system().name();
    const bool known = std::any_of(LanguageCases().begin(), LanguageCases().end(),
                                   [&](const LanguageCase &row) { return language == row.locale; });
    QVERIFY2(known, qPrintable(QStringLiteral("no captions listed for ") + language));
}

void TestPreviewLanguage::captions_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("captions");

    const QString language = QLocale::system().name();
    for (const LanguageCase &row : LanguageCases()) {
        if (language == row.locale)
            QTest::addRow("%s, %s", row.locale, row.dialog) << row.style << row.captions;
    }
}

void TestPreviewLanguage::captions()
{
    QFETCH(int, style);
    QFETCH(QStringList, captions);

    QStringList shown;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        shown = Captions(ButtonsOnScreen(dialog));
        dialog->done(0);
    });

    QtPlatform platform;
    if (style == kInputBox) {
        platform.inputBox("Name?", "Ask");
        shown = Sorted(shown);
        captions = Sorted(captions);
    } else {
        platform.messageBox("Sure?", style, "Ask");
    }

    QVERIFY(driver.found);
    QCOMPARE(shown, captions);
}

// Only the platform's part of the dialog follows the language.
void TestPreviewLanguage::ownMessageStaysEnglish()
{
    QString text;
    QString title;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        dialog->done(0);
    });

    QtPlatform platform;
    QVERIFY(Preview(GeneratedStatement{}, BoxKind::MsgBox, platform));

    QVERIFY(driver.found);
    QCOMPARE(text, QStringLiteral("Please enter a title first."));
    QCOMPARE(title, QStringLiteral("ENTER TITLE"));
}

// Qt would turn every window right to left for Arabic or Hebrew once their
// translations are in; the windows are described left to right.
void TestPreviewLanguage::windowsKeepTheirDirection()
{
    QWidget window;
    ModalDriver driver;
    driver.onOpen([](QDialog *dialog) { dialog->done(0); });
    QtPlatform platform;
    platform.messageBox("?", 0, "T");
    QCoreApplication::sendPostedEvents();

    QVERIFY(driver.found);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(TestPreviewLanguage)
#include "test_preview_language.moc"
