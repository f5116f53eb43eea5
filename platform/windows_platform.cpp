#include "windows_platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

#include <windows.h>

#include <iterator>
#include <string_view>

namespace tasvorin {
namespace {

struct Answer
{
    int id; // what MessageBoxIndirectW returns
    MsgBoxResult result;
};

constexpr Answer kAnswers[] = {
    {IDOK, MsgBoxResult::Ok},         {IDCANCEL, MsgBoxResult::Cancel},
    {IDABORT, MsgBoxResult::Abort},   {IDRETRY, MsgBoxResult::Retry},
    {IDIGNORE, MsgBoxResult::Ignore}, {IDYES, MsgBoxResult::Yes},
    {IDNO, MsgBoxResult::No},
};

// Given one, Windows calls it for Help rather than sending WM_HELP to the
// owner, the main window, which has no help to give.
void CALLBACK HelpPressed(LPHELPINFO) {}

// Only the windows platform plugin's ids are window handles.
HWND Owner()
{
    QWidget *active = QApplication::activeWindow();
    if (!active || QGuiApplication::platformName() != QLatin1String("windows"))
        return nullptr;
    return reinterpret_cast<HWND>(active->window()->winId());
}

QString SystemMessage(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    const QString message = QString::fromWCharArray(text, int(length)).trimmed();
    LocalFree(text);
    return message;
}

void SayNotShown(DWORD error)
{
    QString text = QCoreApplication::translate("tasvorin::WindowsPlatform",
                                               "Windows could not show the message box.");
    if (error != ERROR_SUCCESS) {
        text += QStringLiteral(" ") + SystemMessage(error) +
                QCoreApplication::translate("tasvorin::WindowsPlatform", " (error %1)").arg(error);
    }
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Tasvorin"), text);
}

// What a box closed by its timer returns, as Windows' own timed box does.
constexpr int kTimedOut = 32000;

// Popup's box is Windows' message box that a timer ends: the only dialog
// this thread shows at that moment.
void CALLBACK EndOwnMessageBox(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM) -> BOOL {
            wchar_t name[8] = {};
            GetClassNameW(window, name, int(std::size(name)));
            if (std::wstring_view(name) != L"#32770" || !IsWindowVisible(window))
                return TRUE;
            EndDialog(window, kTimedOut);
            return FALSE;
        },
        0);
}

} // namespace

MsgBoxResult WindowsPlatform::messageBox(const QString &prompt, std::int32_t style,
                                         const QString &title)
{
    return Answered(Show(prompt, style, title));
}

std::optional<MsgBoxResult> WindowsPlatform::timedMessageBox(const QString &prompt,
                                                             std::int32_t style,
                                                             const QString &title, int seconds)
{
    if (!ClosesItself(seconds))
        return messageBox(prompt, style, title);
    const UINT_PTR timer = SetTimer(nullptr, 0, UINT(seconds) * 1000, EndOwnMessageBox);
    const Shown shown = Show(prompt, style, title);
    KillTimer(nullptr, timer);
    if (shown.id == kTimedOut)
        return std::nullopt;
    return Answered(shown);
}

WindowsPlatform::Shown WindowsPlatform::Show(const QString &prompt, std::int32_t style,
                                             const QString &title)
{
    MSGBOXPARAMSW params = {};
    params.cbSize = sizeof params;
    params.hwndOwner = Owner();
    params.hInstance = GetModuleHandleW(nullptr);
    params.lpszText = reinterpret_cast<const wchar_t *>(prompt.utf16());
    params.lpszCaption = reinterpret_cast<const wchar_t *>(title.utf16());
    params.dwStyle = DWORD(style);
    params.lpfnMsgBoxCallback = HelpPressed;
    params.dwLanguageId = LANG_NEUTRAL;

    SetLastError(ERROR_SUCCESS);
    const int id = MessageBoxIndirectW(&params);
    return {id, GetLastError()};
}

MsgBoxResult WindowsPlatform::Answered(const Shown &shown)
{
    for (const Answer &answer : kAnswers) {
        if (answer.id == shown.id)
            return answer.result;
    }
    SayNotShown(shown.error);
    return MsgBoxResult::Cancel;
}

} // namespace tasvorin
