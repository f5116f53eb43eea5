// Every language's texts in the three windows: each fits the room its
// control has, and each menu and window keeps its access keys apart. The
// messages put together from parts read as one sentence of the language.
#include "about_frm.h"
#include "answer_check.h"
#include "dialog_description.h"
#include "fake_platform.h"
#include "language.h"
#include "main_frm.h"
#include "main_window_test.h"
#include "more_options_dialog.h"
#include "window_rows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <array>
#include <functional>
#include <memory>

using namespace tasvorin;

namespace {

// Languages whose script the desktop's usual fonts may not cover.
const QMap<QString, QFontDatabase::WritingSystem> &Scripts()
{
    static const QMap<QString, QFontDatabase::WritingSystem> scripts = {
        {QStringLiteral("ja"), QFontDatabase::Japanese},
        {QStringLiteral("zh_CN"), QFontDatabase::SimplifiedChinese},
    };
    return scripts;
}

// The button sets in the words of the language's own message boxes, as the
// preview shows them; shortened only where the language itself shortens.
struct ButtonSetRow
{
    const char *language; // empty for English
    std::array<const char *, 6> captions;
};

constexpr ButtonSetRow kButtonSetCaptions[] = {
    {"",
     {"Ok", "OK / Cancel", "Yes / No", "Retry / Cancel", "Yes / No / Cancel",
      "Abort / Retry / Ignore"}},
    {"de",
     {"OK", "OK / Abbr.", "Ja / Nein", "Wiederh. / Abbr.", "Ja / Nein / Abbrechen",
      "Abbr. / Wiederh. / Ignorieren"}},
    {"es",
     {"Aceptar", "Aceptar/Canc.", "Sí/No", "Reintentar/Canc.", "Sí/No/Cancelar",
      "Interr./Reintentar/Ignorar"}},
    {"fr",
     {"OK", "OK/Annuler", "Oui/Non", "Réessayer/Annuler", "Oui/Non/Annuler",
      "Abandonner/Réessayer/Ignorer"}},
    {"ja",
     {"OK", "OK/キャンセル", "はい/いいえ", "再試行/キャンセル", "はい/いいえ/キャンセル",
      "中止/再試行/無視"}},
    {"nl",
     {"OK", "OK/Annul.", "Ja/Nee", "Opnieuw/Annul.", "Ja/Nee/Annuleren",
      "Afbreken/Opnieuw/Negeren"}},
    {"pt_BR",
     {"OK", "OK/Cancelar", "Sim/Não", "Repetir/Cancelar", "Sim/Não/Cancelar",
      "Anular/Repetir/Ignorar"}},
    {"zh_CN", {"确定", "确定/取消", "是/否", "重试/取消", "是/否/取消", "中止/重试/忽略"}},
};

// Every language built into the program.
QStringList Languages()
{
    QStringList languages;
    for (const QString &file : QDir(QStringLiteral(":/i18n")).entryList({"tasvorin_*.qm"})) {
        languages.append(file.mid(int(qstrlen("tasvorin_")),
                                  file.size() - int(qstrlen("tasvorin_")) - int(qstrlen(".qm"))));
    }
    return languages;
}

// A caption, as what it is and where.
struct Caption
{
    QString text;
    QRect room;
    QSize needed;
    int lineHeight = 0; // with the fonts the desktop draws its script in
};

bool Placed(const QWidget *control)
{
    return control->parentWidget() != nullptr && control->parentWidget()->layout() == nullptr;
}

// A control the window places by hand may reach over to the next control
// beside it, or its frame's edge; pictures lie under captions by design.
QRect Room(const QWidget *control)
{
    if (!Placed(control) || qobject_cast<const QPushButton *>(control) != nullptr)
        return control->geometry();
    const QWidget *parent = control->parentWidget();
    int right = parent->contentsRect().right() + 1;
    const QRect place = control->geometry();
    for (const QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto *label = qobject_cast<const QLabel *>(sibling);
        const bool counts = qobject_cast<const QAbstractButton *>(sibling) ||
                            qobject_cast<const QLineEdit *>(sibling) ||
                            qobject_cast<const QGroupBox *>(sibling) ||
                            (label != nullptr && !label->text().isEmpty());
        const QRect other = sibling->geometry();
        if (counts && sibling->isVisible() && other.left() > place.left() &&
            other.top() <= place.bottom() && other.bottom() >= place.top())
            right = std::min(right, other.left());
    }
    return QRect(place.topLeft(), QSize(right - place.left(), place.height()));
}

QString Text(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    return {};
}

// The option captions of the icons are hidden by design: only their round
// buttons show.
bool HiddenByDesign(const QWidget *control)
{
    return control->objectName().startsWith(QLatin1String("optImg("));
}

int LineHeight(const QWidget *control, const QString &text)
{
    return QFontMetrics(control->font()).boundingRect(QRect(), Qt::TextSingleLine, text).height();
}

QMap<QString, Caption> Captions(QWidget &window)
{
    QMap<QString, Caption> captions;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&window) || HiddenByDesign(control))
            continue;
        const QString text = Text(control);
        if (auto *tabs = qobject_cast<QTabWidget *>(control)) {
            captions.insert(control->objectName(),
                            {tabs->tabText(0) + tabs->tabText(1), QRect(QPoint(), tabs->size()),
                             tabs->tabBar()->sizeHint()});
        } else if (qobject_cast<QGroupBox *>(control) != nullptr) {
            captions.insert(control->objectName(),
                            {text, control->geometry(), control->minimumSizeHint()});
        } else if (auto *label = qobject_cast<QLabel *>(control); label && label->wordWrap()) {
            // As tall as its lines are at the width it was given.
            captions.insert(control->objectName(),
                            {text, label->geometry(),
                             QSize(std::min(label->sizeHint().width(), label->width()),
                                   label->heightForWidth(label->width()))});
        } else if (!text.isEmpty()) {
            captions.insert(control->objectName(), {text, Room(control), control->sizeHint()});
        }
        if (auto it = captions.find(control->objectName()); it != captions.end())
            it->lineHeight = LineHeight(control, it->text);
    }
    return captions;
}

// The captions one Alt+letter chooses among, by the name of the item or
// control: a window's menu titles and enabled controls, or the items of one
// menu.
using KeyScope = QMap<QString, QString>;

void AddMenu(QMap<QString, KeyScope> &scopes, const QMenu *menu)
{
    KeyScope &scope = scopes[menu->objectName()];
    for (const QAction *item : menu->actions()) {
        if (item->isSeparator())
            continue;
        scope.insert(item->objectName(), item->text());
        if (item->menu() != nullptr)
            AddMenu(scopes, item->menu());
    }
}

QMap<QString, KeyScope> KeyScopes(QWidget &window)
{
    QMap<QString, KeyScope> scopes;
    KeyScope &own = scopes[window.objectName()];
    if (auto *main = qobject_cast<QMainWindow *>(&window)) {
        for (const QAction *title : main->menuBar()->actions()) {
            own.insert(title->menu()->objectName(), title->text());
            AddMenu(scopes, title->menu());
        }
    }
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        const QString text = Text(control);
        if (control->isEnabled() && !text.isEmpty() &&
            qobject_cast<const QGroupBox *>(control) == nullptr)
            own.insert(control->objectName(), text);
    }
    return scopes;
}

// "&&" is an ampersand; "(&Y)" after a word is a key as much as "&Y".
int AccessKeyCount(const QString &caption)
{
    int count = 0;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (i + 1 < caption.size() && caption[i + 1] != u'&')
            ++count;
        ++i;
    }
    return count;
}

} // namespace

class TestTranslations : public MainWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void captionsFit_data();
    void captionsFit();
    void accessKeysApart_data();
    void accessKeysApart();
    void textBoxesNamedAsSpoken_data();
    void textBoxesNamedAsSpoken();
    void buttonSetsInButtonWords_data();
    void buttonSetsInButtonWords();
    void tabsNamedAsSpoken_data();
    void tabsNamedAsSpoken();
    void readingCodeSaysItInLanguage_data();
    void readingCodeSaysItInLanguage();
    void readNoteSaysItInLanguage_data();
    void readNoteSaysItInLanguage();
    void answerRefusedInLanguage();

private:
    // Builds window in language, English when it is empty.
    std::unique_ptr<QWidget> build(const WindowRow &window, const QString &language);

    std::unique_ptr<QTranslator> m_translator;
};

void TestTranslations::initTestCase()
{
    QVERIFY2(!Languages().isEmpty(), "no catalogs built in");
}

void TestTranslations::cleanup()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

std::unique_ptr<QWidget> TestTranslations::build(const WindowRow &window, const QString &language)
{
    cleanup();
    if (!language.isEmpty()) {
        m_translator = std::make_unique<QTranslator>();
        if (!LoadCatalog(*m_translator, QLocale(language)))
            return nullptr;
        QCoreApplication::installTranslator(m_translator.get());
    }
    std::unique_ptr<QWidget> built = window.make(*m_platform);
    built->show();
    return built;
}

void TestTranslations::captionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    for (const QString &language : Languages()) {
        for (int i = 0; i < WindowRows().size(); ++i)
            QTest::addRow("%s, %s", qPrintable(language), WindowRows()[i].name) << language << i;
    }
}

// Where the desktop's font needs more room than the layout gave even the
// English caption, a translation may take as much as the English does.
void TestTranslations::captionsFit()
{
    QFETCH(QString, language);
    QFETCH(int, window);
    if (Scripts().contains(language) &&
        QFontDatabase::families(Scripts().value(language)).isEmpty())
        QSKIP("no font for this language's script is installed");

    const std::unique_ptr<QWidget> english = build(WindowRows()[window], QString());
    const QMap<QString, Caption> englishCaptions = Captions(*english);
    const std::unique_ptr<QWidget> translated = build(WindowRows()[window], language);
    QVERIFY(translated);
    const QMap<QString, Caption> captions = Captions(*translated);

    QCOMPARE(captions.keys(), englishCaptions.keys());
    for (auto it = captions.begin(); it != captions.end(); ++it) {
        const Caption &source = englishCaptions.value(it.key());
        // A script whose font is taller needs taller lines, whatever the wording.
        const QSize allowed = it->room.size().expandedTo(
            source.needed + QSize(0, std::max(0, it->lineHeight - source.lineHeight)));
        QVERIFY2(it->needed.width() <= allowed.width() && it->needed.height() <= allowed.height(),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6 (\"%7\" needs %8x%9)")
                                .arg(it.key(), it->text)
                                .arg(it->needed.width())
                                .arg(it->needed.height())
                                .arg(allowed.width())
                                .arg(allowed.height())
                                .arg(source.text)
                                .arg(source.needed.width())
                                .arg(source.needed.height())));
    }
}

void TestTranslations::accessKeysApart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    for (const QString &language : QStringList{QString()} + Languages()) {
        for (int i = 0; i < WindowRows().size(); ++i) {
            QTest::addRow("%s, %s", language.isEmpty() ? "English" : qPrintable(language),
                          WindowRows()[i].name)
                << language << i;
        }
    }
}

// A translation gives a key to what has one in English, and only that: the
// window works the same from the keyboard in every language.
void TestTranslations::accessKeysApart()
{
    QFETCH(QString, language);
    QFETCH(int, window);

    const std::unique_ptr<QWidget> english = build(WindowRows()[window], QString());
    QVERIFY(english);
    const QMap<QString, KeyScope> englishScopes = KeyScopes(*english);
    const std::unique_ptr<QWidget> built = build(WindowRows()[window], language);
    QVERIFY(built);
    const QMap<QString, KeyScope> scopes = KeyScopes(*built);
    QCOMPARE(scopes.keys(), englishScopes.keys());
    for (auto scope = scopes.begin(); scope != scopes.end(); ++scope) {
        QMap<QString, QString> taken;
        for (auto item = scope->begin(); item != scope->end(); ++item) {
            const QString source = englishScopes.value(scope.key()).value(item.key());
            const int keys = AccessKeyCount(*item);
            QVERIFY2(keys == AccessKeyCount(source),
                     qPrintable(QStringLiteral("%1: \"%2\" has %3 access keys, \"%4\" %5")
                                    .arg(scope.key(), *item)
                                    .arg(keys)
                                    .arg(source)
                                    .arg(AccessKeyCount(source))));
            const QString key = QKeySequence::mnemonic(*item).toString();
            if (key.isEmpty())
                continue;
            QVERIFY2(!taken.contains(key),
                     qPrintable(QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                                    .arg(scope.key(), taken.value(key), *item, key)));
            taken.insert(key, *item);
        }
    }
}

void TestTranslations::textBoxesNamedAsSpoken_data()
{
    accessKeysApart_data();
}

// A screen reader says a text box's or combo box's label without the key's
// marks.
void TestTranslations::textBoxesNamedAsSpoken()
{
    QFETCH(QString, language);
    QFETCH(int, window);

    const std::unique_ptr<QWidget> built = build(WindowRows()[window], language);
    QVERIFY(built);
    static const QRegularExpression marks(QStringLiteral("&|\\([A-Z0-9]\\)|:$"));
    for (const QLabel *label : built->findChildren<QLabel *>()) {
        if (qobject_cast<const QLineEdit *>(label->buddy()) == nullptr &&
            qobject_cast<const QComboBox *>(label->buddy()) == nullptr)
            continue;
        const QString name = label->buddy()->accessibleName();
        QVERIFY2(!name.isEmpty() && !name.contains(marks) && name == name.trimmed(),
                 qPrintable(QStringLiteral("\"%1\" for \"%2\"").arg(name, label->text())));
    }
}

void TestTranslations::buttonSetsInButtonWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("caption");
    QCOMPARE(std::size(kButtonSetCaptions), std::size_t(Languages().size() + 1));
    for (const ButtonSetRow &row : kButtonSetCaptions) {
        for (int i = 0; i < int(row.captions.size()); ++i) {
            QTest::addRow("%s, optButton(%d)", *row.language ? row.language : "English", i)
                << QString::fromLatin1(row.language) << i << QString::fromUtf8(row.captions[i]);
        }
    }
}

// Longer words than the original's push their row along and widen its
// frame, which stays on the tab page.
void TestTranslations::buttonSetsInButtonWords()
{
    QFETCH(QString, language);
    QFETCH(int, option);
    QFETCH(QString, caption);

    const std::unique_ptr<QWidget> window = build(WindowRows()[0], language);
    QVERIFY(window);
    const auto *button =
        window->findChild<QRadioButton *>(QStringLiteral("optButton(%1)").arg(option));
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    const QWidget *frame = button->parentWidget();
    QVERIFY(button->x() >= frame->contentsRect().left() &&
            button->geometry().right() <= frame->contentsRect().right());
    const QWidget *page = window->findChild<QTabWidget *>(QStringLiteral("tbsEerste"))->widget(0);
    const QRect onPage(page->mapTo(frame->parentWidget(), QPoint()), page->size());
    QVERIFY2(onPage.contains(frame->geometry()), qPrintable(language));
}

void TestTranslations::tabsNamedAsSpoken_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringList{QString()} + Languages())
        QTest::newRow(language.isEmpty() ? "English" : qPrintable(language)) << language;
}

// The tab captions keep the original's trailing spaces; a reader is told
// the words alone.
void TestTranslations::tabsNamedAsSpoken()
{
    QFETCH(QString, language);

    const std::unique_ptr<QWidget> built = build(WindowRows()[0], language);
    QVERIFY(built);
    QTabBar *tabs = built->findChild<QTabWidget *>(QStringLiteral("tbsEerste"))->tabBar();
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(tabs);
    QVERIFY(strip);
    for (int i = 0; i < tabs->count(); ++i) {
        QVERIFY(!tabs->tabText(i).trimmed().isEmpty());
        QCOMPARE(strip->child(i)->text(QAccessible::Name), tabs->tabText(i).trimmed());
    }
}

void TestTranslations::readingCodeSaysItInLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");

    // Dialect names are the menu's captions without their access keys.
    const QString popup = QStringLiteral("WshShell.Popup \"Done\", 5");
    QTest::newRow("de, dialect changed")
        << "de" << popup
        << "Der Code ruft WScript.Shell Popup auf, das Tasvorin nur in VB6, VBA und twinBASIC "
           "oder VBScript schreibt: Der Dialekt ist jetzt VB6, VBA und twinBASIC.";
    QTest::newRow("ja, dialect changed")
        << "ja" << popup
        << "コードが呼び出している WScript.Shell Popup は、Tasvorin では VB6、VBA、twinBASIC "
           "または VBScript でしか書けません。言語を VB6、VBA、twinBASIC に切り替えました。";
    QTest::newRow("de, argument refused")
        << "de"
        << R"(x = MsgBox("Hi", 1.5))"
        << "Tasvorin kann diesen Aufruf nicht lesen: Der Stil hat den Wert „1.5“, der keine mit "
           "Ziffern, &H oder &O geschriebene ganze Zahl ist (Zeile 1, Spalte 18).";
    QTest::newRow("fr, argument refused")
        << "fr"
        << R"(x = MsgBox("Hi", 1.5))"
        << "Tasvorin ne peut pas lire cet appel : « 1.5 », donné pour le style, n'est pas un "
           "nombre entier écrit en chiffres, avec &H ou avec &O (ligne 1, colonne 18).";
    QTest::newRow("ja, argument refused")
        << "ja"
        << R"(x = MsgBox("Hi", 1.5))"
        << "Tasvorin はこの呼び出しを読み込めません: スタイルに指定された「1.5」は、数字、&H、&O "
           "で書かれた整数ではありません (1 行、18 列)。";
    // Plural in English, the buttons are a set in the catalogs' nouns.
    QTest::newRow("es, buttons given twice")
        << "es"
        << R"(MessageBox.Show("a", "T", MessageBoxButtons.OK, buttons:=MessageBoxButtons.OK))"
        << "Tasvorin no puede leer esta llamada: el conjunto de botones aparece dos veces en la "
           "llamada (línea 1, columna 49).";
    QTest::newRow("pt_BR, buttons of another enumeration")
        << "pt_BR"
        << R"(MessageBox.Show("a", "T", MessageBoxIcon.Question))"
        << "O Tasvorin não pode ler esta chamada: o valor dado para o conjunto de botões não "
           "pertence à enumeração que esse argumento aceita (linha 1, coluna 27).";
    QTest::newRow("de, no text") << "de" << QString()
                                 << "Tasvorin kann die Zwischenablage nicht lesen: Sie enthält "
                                    "keinen Text.";
}

// Read with VB.NET as the dialect, so that Popup brings its own.
void TestTranslations::readingCodeSaysItInLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, clipboard);
    QFETCH(QString, message);

    const std::unique_ptr<QWidget> window = build(WindowRows()[0], language);
    QVERIFY(window);
    window->findChild<QAction *>(QStringLiteral("mnuDialectVbNet"))->trigger();
    m_platform->calls.clear();
    m_platform->clipboard = clipboard;
    window->findChild<QAction *>(QStringLiteral("mnuReadCode"))->trigger();

    QStringList shown;
    for (const FakePlatform::Call &call : m_platform->calls) {
        if (call.kind == FakePlatform::Call::MessageBox)
            shown << call.prompt;
    }
    QCOMPARE(shown, QStringList{message});
}

void TestTranslations::readNoteSaysItInLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("note");

    QTest::newRow("de") << "de"
                        << "Code in Texten ist für dieses Fenster eingeschaltet: Die Texte "
                           "enthalten Code.\nWie geschrieben übernommen: Der Stil, nStyle.";
    QTest::newRow("ja")
        << "ja"
        << "このウィンドウでは [テキスト内のコード] をオンにしました。テキストにコー"
           "ドが含まれています。\n書かれたとおりに保持します: スタイル、nStyle。";
}

// The argument is named with the noun its refusals use.
void TestTranslations::readNoteSaysItInLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, note);

    const std::unique_ptr<QWidget> window = build(WindowRows()[0], language);
    QVERIFY(window);
    m_platform->clipboard = QStringLiteral(R"(x = MsgBox("Hello " & sName, nStyle, "T"))");
    window->findChild<QAction *>(QStringLiteral("mnuReadCode"))->trigger();
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblReadNote"))->text(), note);
}

// Excel's own words TRUE and FALSE are what the box takes in every language.
void TestTranslations::answerRefusedInLanguage()
{
    QVERIFY(build(WindowRows()[1], QStringLiteral("de")));
    QCOMPARE(AnswerRefusal(kInputNumber | kInputLogical, QStringLiteral("ja")),
             QStringLiteral("Geben Sie eine Zahl, TRUE oder FALSE ein."));
    QCOMPARE(AnswerNote(kInputRange),
             QStringLiteral("Hier gibt es keine Arbeitsmappe: Eine Formel, ein Bereich oder eine "
                            "Matrix wird als Text übernommen."));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
