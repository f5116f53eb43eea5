#include "windows_platform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

#include <windows.h>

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
    QString text = QStringLiteral("Windows could not show the message box.");
    if (error != ERROR_SUCCESS) {
        text +=
            QStringLiteral(" ") + SystemMessage(error) + QStringLiteral(" (error %1)").arg(error);
    }
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Tasvorin"), text);
}

} // namespace

MsgBoxResult WindowsPlatform::messageBox(const QString &prompt, std::int32_t style,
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
    const DWORD error = GetLastError();
    for (const Answer &answer : kAnswers) {
        if (answer.id == id)
            return answer.result;
    }
    SayNotShown(error);
    return MsgBoxResult::Cancel;
}

} // namespace tasvorin
