#include "app_settings.h"
#include "button_captions.h"
#include "check_command.h"
#include "editor_handoff.h"
#include "end_signals.h"
#include "language.h"
#include "main_frm.h"
#include "qt_platform.h"
#include "resident_tray.h"
#include "selection_handoff.h"
#include "standard_streams.h"
#ifdef Q_OS_WIN
#include "windows_desktop.h"
#include "windows_platform.h"
#endif

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

// Qt takes its own options with one dash or two.
bool IsQtOption(const char *argument, const char *name)
{
    if (argument[0] != '-')
        return false;
    const char *word = argument[1] == '-' ? argument + 2 : argument + 1;
    return std::strcmp(word, name) == 0;
}

// Qt's own message for this case is a platform-plugin error that tells a
// user nothing.
bool NoDisplay(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    auto unset = [](const char *name) {
        const char *value = std::getenv(name);
        return value == nullptr || *value == '\0';
    };
    // A display or platform named on the command line is Qt's to find.
    for (int i = 1; i < argc; ++i) {
        if (IsQtOption(argv[i], "display") || IsQtOption(argv[i], "platform"))
            return false;
    }
    return unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY");
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return false;
#endif
}

#ifdef Q_OS_WIN
// As Qt's own command line answers do: a program started without a console
// or redirected streams has nowhere to print.
bool HasConsole()
{
    if (GetConsoleWindow() != nullptr)
        return true;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESTDHANDLES) != 0;
}
#endif

void TellOnCommandLine(const QString &message)
{
#ifdef Q_OS_WIN
    if (!HasConsole()) {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(message.utf16()), L"Tasvorin",
                    MB_OK | MB_ICONERROR);
        return;
    }
#endif
    std::fputs((message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

// The option as the user typed it, dashes included, without a value.
QString TypedOption(const QStringList &arguments, const QString &name)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        const qsizetype dashes = typed.startsWith(QLatin1String("--")) ? 2 : 1;
        if (typed.mid(dashes) == name)
            return typed;
    }
    return QLatin1Char('-') + name;
}

// Qt's sentence for an unknown option strips its dashes and says nothing of
// what to do.
int RefuseCommandLine(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    const QString message =
        unknown.isEmpty()
            ? QCoreApplication::applicationName() + QLatin1String(": ") + parser.errorText()
            : QCoreApplication::translate("CommandLine", "Tasvorin does not know the option '%1'; "
                                                         "tasvorin --help lists the ones it knows.")
                  .arg(TypedOption(arguments, unknown.first()));
    TellOnCommandLine(message);
    return 1;
}

void DescribeCommandLine(QCommandLineParser &parser)
{
    // Qt's own options are single-dash words (-reverse, -stylesheet), never
    // bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Writes ready-to-paste Visual Basic MsgBox and InputBox lines.\n"
                       "Describe the dialog in the window; Copy puts its line on the clipboard."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {QStringLiteral("stdout"),
         QCoreApplication::translate("CommandLine",
                                     "Copy also writes the code to standard output and ends the "
                                     "program with status 0; leaving any other way writes "
                                     "nothing and ends it with status 1.\n"
                                     "Example, in Vim: :r !tasvorin --stdout 2>/dev/null")});
    parser.addOption({QStringLiteral("edit"),
                      QCoreApplication::translate(
                          "CommandLine",
                          "Reads a MsgBox or InputBox call from standard input into the form "
                          "first. Copy then writes that input to standard output again, changed "
                          "only where you changed the call, and ends the program with status 0; "
                          "leaving any other way writes it back unchanged and ends it with status "
                          "1.\n"
                          "Example, in Vim: select the lines with V, press : and type\n"
                          "!tasvorin --edit 2>/dev/null")});
    parser.addOption(
        {QStringLiteral("selection"),
         QCoreApplication::translate(
             "CommandLine",
             "Reads a MsgBox or InputBox call from the text last selected in any program, or "
             "from the clipboard where nothing is selected, into the form first. Copy then puts "
             "that text on the clipboard, changed only where you changed the call, to be pasted "
             "over the selection; leaving any other way changes nothing.")});
    parser.addOption({QStringLiteral("check"),
                      QCoreApplication::translate(
                          "CommandLine", "Checks the dialog calls of Visual Basic files and "
                                         "directories, one finding a line; needs no display.\n"
                                         "tasvorin --check --help tells more.")});
    parser.addOption(
        {QStringLiteral("resident"),
         QCoreApplication::translate(
             "CommandLine", "Windows: stays in the notification area. Select a MsgBox or InputBox "
                            "call in any program and press Ctrl+Shift+M: the window opens on it, "
                            "and Copy puts the changed call in the selection's place.")});
    parser.addOption(
        {QStringLiteral("lsp"),
         QCoreApplication::translate("CommandLine", "Serves editors as a language server over "
                                                    "standard input and output (LSP); needs no "
                                                    "display.")});
}

// Help and version are answered before any window exists, so they work
// without a display too.
bool AsksForHelpOrVersion(int argc, char *argv[])
{
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    parser.parse(arguments);
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"));
}

// A tasvorin.ini beside the program keeps the preferences there instead of
// the registry: the zip run from a USB stick or on a PC whose registry is not
// the user's.
void UsePortableSettings()
{
#ifdef Q_OS_WIN
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/tasvorin.ini");
    if (QFileInfo::exists(file))
        tasvorin::UseSettingsFile(file);
#endif
}

// An editor that runs the program takes its standard output and exit status.
int HandToEditor(tasvorin::MainFrm &window, tasvorin::Platform &platform, bool readInput)
{
#ifdef Q_OS_WIN
    // Bytes as they are: only a new line's ends are the Text mode's below.
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
#endif
    QFile out;
    out.open(1, QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered);
    auto *handoff = new tasvorin::EditorHandoff(window, platform, out);
    // An editor that goes away gets its code back all the same; a dialog
    // still open must not keep the program.
    tasvorin::EndSignals ends;
    QObject::connect(&ends, &tasvorin::EndSignals::received, handoff, [handoff] {
        handoff->leave();
        QCoreApplication::exit(1);
    });
    window.show();
    QFile in;
    if (readInput && in.open(0, QIODevice::ReadOnly))
        handoff->readCode(in);
    QApplication::exec();
    return handoff->exitStatus();
}

// Lives in the notification area until Quit; a second one ends at once.
int RunResident(tasvorin::Platform &platform)
{
#ifdef Q_OS_WIN
    if (!tasvorin::WindowsDesktop::ClaimResident())
        return 0;
    tasvorin::WindowsDesktop desktop;
    // The window is only hidden between edits, and a message may be the
    // last window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    tasvorin::ResidentTray tray(platform, desktop);
    tray.start();
    return QApplication::exec();
#else
    Q_UNUSED(platform);
    TellOnCommandLine(
        QCoreApplication::translate("CommandLine", "tasvorin --resident runs on Windows only."));
    return 1;
#endif
}

// The window opens on another program's selection; what Copy leaves on the
// clipboard goes in its place.
int EditSelection(tasvorin::MainFrm &window, tasvorin::Platform &platform)
{
    auto *handoff = new tasvorin::SelectionHandoff(window, platform);
    QObject::connect(handoff, &tasvorin::SelectionHandoff::finished, QCoreApplication::instance(),
                     &QCoreApplication::quit);
    window.show();
    handoff->readSelection();
    QApplication::exec();
    return handoff->exitStatus();
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything of Qt: the check runs where no display is.
    if (tasvorin::checking::AsksForCheck(argc, argv))
        return tasvorin::checking::RunCheckCommand(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tasvorin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    // An editor starts the language server where there may be no display.
    if (argc >= 2 && std::strcmp(argv[1], "--lsp") == 0)
        return tasvorin::lsp::RunOnStandardStreams(argc, argv);
    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication app(argc, argv);
        tasvorin::InstallCatalog();
        // Qt words the rest of the help text.
        tasvorin::LoadQtTranslations();
        QCommandLineParser parser;
        DescribeCommandLine(parser);
        // Without a window system Qt's own options are still there: they do
        // not keep the answer back.
        if (parser.parse(QCoreApplication::arguments()))
            parser.process(app);
        else if (parser.isSet(QStringLiteral("version")))
            parser.showVersion();
        parser.showHelp();
    }
    if (NoDisplay(argc, argv)) {
        QCoreApplication app(argc, argv);
        tasvorin::InstallCatalog();
        const QString message = QCoreApplication::translate(
            "CommandLine", "Tasvorin needs a graphical display and none was found: run it from a "
                           "desktop session, or start a virtual one with 'Xvfb :99 &' and run it "
                           "with DISPLAY=:99.");
        std::fputs((message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("tasvorin"));
    // A text box's context menu is Qt's, and must not stay English in a
    // translated window.
    if (tasvorin::InstallCatalog())
        tasvorin::LoadQtTranslations();
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // Qt has taken its own options out by now.
    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments))
        return RefuseCommandLine(parser, arguments);
    parser.process(app);
    UsePortableSettings();

#ifdef Q_OS_WIN
    tasvorin::WindowsPlatform platform;
#else
    tasvorin::QtPlatform platform;
#endif
    if (parser.isSet(QStringLiteral("resident")))
        return RunResident(platform);
    tasvorin::MainFrm window(platform);
    const bool edit = parser.isSet(QStringLiteral("edit"));
    if (edit || parser.isSet(QStringLiteral("stdout")))
        return HandToEditor(window, platform, edit);
    if (parser.isSet(QStringLiteral("selection")))
        return EditSelection(window, platform);
    window.show();
    return app.exec();
}
