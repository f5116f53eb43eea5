#include "button_captions.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace tasvorin {
namespace {

struct Face
{
    QMessageBox::StandardButton button;
    const char *text; // Qt's standard text, by which its translations are found
    char accessKey;   // the letter Windows underlines, or none
};

constexpr Face kFaces[] = {
    {QMessageBox::Ok, QT_TRANSLATE_NOOP("QPlatformTheme", "OK"), 0},
    {QMessageBox::Cancel, QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"), 0},
    {QMessageBox::Abort, QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"), 'A'},
    {QMessageBox::Retry, QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"), 'R'},
    {QMessageBox::Ignore, QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"), 'I'},
    {QMessageBox::Yes, QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"), 'Y'},
    {QMessageBox::No, QT_TRANSLATE_NOOP("QPlatformTheme", "&No"), 'N'},
    {QMessageBox::Help, QT_TRANSLATE_NOOP("QPlatformTheme", "Help"), 0},
};

// Scripts with more letters than a keyboard has keys: there the key is the
// English letter after the word, "はい(&Y)", as Windows and Qt write it.
bool TypedThroughInputMethod(const QString &text)
{
    if (text.isEmpty())
        return false;
    switch (QChar::script(text.toUcs4().front())) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

// Qt leaves some access keys out that the language's dialogs have.
QString WithAccessKey(const QString &text, char key)
{
    if (key == 0 || !QKeySequence::mnemonic(text).isEmpty())
        return text;
    if (TypedThroughInputMethod(text))
        return text + QStringLiteral("(&") + QLatin1Char(key) + QLatin1Char(')');
    return QLatin1Char('&') + text;
}

} // namespace

void LoadQtTranslations()
{
    static bool tried = false;
    if (tried)
        return;
    tried = true;

    // Beside the program is where the Windows package puts them.
    const QStringList folders = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
    };
    auto *translator = new QTranslator(QCoreApplication::instance());
    for (const QString &folder : folders) {
        if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                             folder)) {
            // The words change, the windows' direction does not: Qt would
            // turn every window right to left for Arabic or Hebrew.
            QGuiApplication::setLayoutDirection(QGuiApplication::layoutDirection());
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

QString ButtonCaption(QMessageBox::StandardButton button)
{
    LoadQtTranslations();
    for (const Face &face : kFaces) {
        if (face.button == button)
            return WithAccessKey(QCoreApplication::translate("QPlatformTheme", face.text),
                                 face.accessKey);
    }
    return {};
}

} // namespace tasvorin
