#include "windows_desktop.h"

#include <QTimer>

#include <windows.h>

#include <cstring>
#include <cwchar>
#include <iterator>

namespace tasvorin {
namespace {

constexpr wchar_t kWindowClass[] = L"Tasvorin.Resident";
// Local: one resident a sign-in session, as the hotkey is one a session.
constexpr wchar_t kMutexName[] = L"Local\\Tasvorin.Resident";
constexpr int kHotkeyId = 1;
constexpr UINT kAnotherResident = WM_APP + 1;
// A program that just wrote the clipboard may hold it open a moment longer.
constexpr int kOpenTries = 10;
constexpr DWORD kOpenPause = 5;

// The one resident of the process, for the callbacks Windows makes.
WindowsDesktop *g_desktop = nullptr;

HWND Handle(WindowId id)
{
    return reinterpret_cast<HWND>(id);
}

WindowId Id(HWND window)
{
    return reinterpret_cast<WindowId>(window);
}

bool Ours(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

bool SameProgram(HWND a, HWND b)
{
    DWORD first = 0;
    DWORD second = 0;
    GetWindowThreadProcessId(a, &first);
    GetWindowThreadProcessId(b, &second);
    return first == second;
}

// The taskbar and its notification area, from whose menu Edit Selection
// is chosen.
bool IsTaskbar(HWND window)
{
    static constexpr const wchar_t *kTaskbars[] = {L"Shell_TrayWnd", L"Shell_SecondaryTrayWnd",
                                                   L"NotifyIconOverflowWindow",
                                                   L"TopLevelWindowForOverflowXamlIsland"};
    wchar_t name[64] = {};
    GetClassNameW(window, name, int(std::size(name)));
    for (const wchar_t *taskbar : kTaskbars) {
        if (std::wcscmp(name, taskbar) == 0)
            return true;
    }
    return false;
}

// Not memory: a bitmap or palette comes back from the device-independent
// bitmap Windows lists beside it, an old metafile from the enhanced one;
// what a program draws itself, or keeps private, cannot be kept.
bool Kept(UINT format)
{
    static constexpr UINT kHandles[] = {CF_BITMAP,      CF_PALETTE,         CF_METAFILEPICT,
                                        CF_DSPBITMAP,   CF_DSPMETAFILEPICT, CF_DSPENHMETAFILE,
                                        CF_OWNERDISPLAY};
    for (const UINT handle : kHandles) {
        if (format == handle)
            return false;
    }
    return !(format >= CF_PRIVATEFIRST && format <= CF_GDIOBJLAST);
}

class OpenClipboardFor
{
public:
    explicit OpenClipboardFor(HWND owner, int tries = kOpenTries)
    {
        for (int i = 0; i < tries && !m_open; ++i) {
            m_open = OpenClipboard(owner) != 0;
            if (!m_open && i + 1 < tries)
                Sleep(kOpenPause);
        }
    }
    ~OpenClipboardFor()
    {
        if (m_open)
            CloseClipboard();
    }
    OpenClipboardFor(const OpenClipboardFor &) = delete;
    OpenClipboardFor &operator=(const OpenClipboardFor &) = delete;
    explicit operator bool() const { return m_open; }

private:
    bool m_open = false;
};

HGLOBAL Global(const void *data, std::size_t size)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size == 0 ? 1 : size);
    if (memory == nullptr || size == 0)
        return memory;
    std::memcpy(GlobalLock(memory), data, size);
    GlobalUnlock(memory);
    return memory;
}

HGLOBAL GlobalText(const QString &text)
{
    // With the terminating zero utf16() has.
    return Global(text.utf16(), (std::size_t(text.size()) + 1) * sizeof(char16_t));
}

// Owned by the clipboard once given; freed here only when it was refused.
void Give(UINT format, HANDLE data)
{
    if (data != nullptr && SetClipboardData(format, data) == nullptr) {
        if (format == CF_ENHMETAFILE)
            DeleteEnhMetaFile(static_cast<HENHMETAFILE>(data));
        else
            GlobalFree(data);
    }
}

void SendControlWith(WORD key)
{
    const WORD keys[] = {VK_CONTROL, key, key, VK_CONTROL};
    INPUT inputs[std::size(keys)] = {};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = keys[i];
        inputs[i].ki.wScan = WORD(MapVirtualKeyW(keys[i], MAPVK_VK_TO_VSC));
        inputs[i].ki.dwFlags = i < std::size(keys) / 2 ? 0 : KEYEVENTF_KEYUP;
    }
    SendInput(UINT(std::size(inputs)), inputs, sizeof(INPUT));
}

LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_HOTKEY:
    case WM_RENDERFORMAT:
    case WM_RENDERALLFORMATS:
    case kAnotherResident:
        if (g_desktop != nullptr) {
            g_desktop->receive(message, wParam);
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void CALLBACK ForegroundChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD)
{
    if (object == OBJID_WINDOW && g_desktop != nullptr)
        g_desktop->rememberForeground(Id(window));
}

} // namespace

WindowsDesktop::WindowsDesktop()
{
    g_desktop = this;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = Receive;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    RegisterClassW(&windowClass);
    m_window = Id(CreateWindowExW(0, kWindowClass, L"Tasvorin", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, instance, nullptr));
    m_hook = reinterpret_cast<std::uintptr_t>(
        SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr,
                        ForegroundChanged, 0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS));
    rememberForeground(Id(GetForegroundWindow()));
}

WindowsDesktop::~WindowsDesktop()
{
    if (m_hotkey)
        UnregisterHotKey(Handle(m_window), kHotkeyId);
    if (m_hook != 0)
        UnhookWinEvent(reinterpret_cast<HWINEVENTHOOK>(m_hook));
    // A paste still offered is rendered now, so that it outlives the program.
    DestroyWindow(Handle(m_window));
    UnregisterClassW(kWindowClass, GetModuleHandleW(nullptr));
    g_desktop = nullptr;
}

bool WindowsDesktop::ClaimResident()
{
    // Never closed: the program's end releases it.
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, kMutexName);
    if (mutex == nullptr || GetLastError() != ERROR_ALREADY_EXISTS)
        return true;
    if (const HWND first = FindWindowExW(HWND_MESSAGE, nullptr, kWindowClass, nullptr))
        PostMessageW(first, kAnotherResident, 0, 0);
    return false;
}

bool WindowsDesktop::registerHotkey()
{
    m_hotkey = RegisterHotKey(Handle(m_window), kHotkeyId, MOD_CONTROL | MOD_SHIFT, 'M') != 0;
    return m_hotkey;
}

WindowId WindowsDesktop::foregroundWindow()
{
    const HWND window = GetForegroundWindow();
    return window != nullptr && !Ours(window) ? Id(window) : 0;
}

WindowId WindowsDesktop::lastOtherWindow()
{
    return IsWindow(Handle(m_lastOther)) ? m_lastOther : 0;
}

void WindowsDesktop::rememberForeground(WindowId id)
{
    const HWND window = Handle(id);
    if (window != nullptr && !Ours(window) && !IsTaskbar(window))
        m_lastOther = id;
}

void WindowsDesktop::bringToFront(WindowId id)
{
    const HWND window = Handle(id);
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    if (SetForegroundWindow(window))
        return;
    // Windows lets only the program the user last used choose the window in
    // front; joined to its input a moment, this one may.
    const DWORD self = GetCurrentThreadId();
    const DWORD front = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    if (front != 0 && front != self && AttachThreadInput(self, front, TRUE)) {
        SetForegroundWindow(window);
        AttachThreadInput(self, front, FALSE);
    }
}

bool WindowsDesktop::windowExists(WindowId window)
{
    return IsWindow(Handle(window)) != 0;
}

bool WindowsDesktop::keysHeld()
{
    // From the first key after the mouse buttons.
    for (int key = VK_BACK; key <= 0xFE; ++key) {
        if ((GetAsyncKeyState(key) & 0x8000) != 0)
            return true;
    }
    return false;
}

void WindowsDesktop::sendCopy()
{
    SendControlWith('C');
}

void WindowsDesktop::sendPaste()
{
    SendControlWith('V');
}

std::uint32_t WindowsDesktop::clipboardSequence()
{
    return GetClipboardSequenceNumber();
}

std::optional<ClipboardContent> WindowsDesktop::clipboardContent()
{
    const OpenClipboardFor open(Handle(m_window));
    if (!open)
        return std::nullopt;
    ClipboardContent content;
    for (UINT format = EnumClipboardFormats(0); format != 0;
         format = EnumClipboardFormats(format)) {
        if (!Kept(format))
            continue;
        const HANDLE data = GetClipboardData(format);
        if (data == nullptr)
            continue;
        if (format == CF_ENHMETAFILE) {
            const auto picture = static_cast<HENHMETAFILE>(data);
            QByteArray bytes(qsizetype(GetEnhMetaFileBits(picture, 0, nullptr)), '\0');
            GetEnhMetaFileBits(picture, UINT(bytes.size()), reinterpret_cast<BYTE *>(bytes.data()));
            content.formats.push_back({format, bytes});
            continue;
        }
        const void *memory = GlobalLock(data);
        if (memory == nullptr)
            continue;
        content.formats.push_back(
            {format, QByteArray(static_cast<const char *>(memory), qsizetype(GlobalSize(data)))});
        GlobalUnlock(data);
    }
    return content;
}

bool WindowsDesktop::restoreClipboard(const ClipboardContent &content)
{
    // The resident tries again later, rather than wait here.
    const OpenClipboardFor open(Handle(m_window), 1);
    if (!open || !EmptyClipboard())
        return false;
    m_paste.clear();
    for (const auto &[format, bytes] : content.formats) {
        if (format == CF_ENHMETAFILE) {
            Give(format, SetEnhMetaFileBits(UINT(bytes.size()),
                                            reinterpret_cast<const BYTE *>(bytes.constData())));
        } else {
            Give(format, Global(bytes.constData(), std::size_t(bytes.size())));
        }
    }
    return true;
}

QString WindowsDesktop::clipboardText()
{
    const OpenClipboardFor open(Handle(m_window));
    if (!open)
        return {};
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const auto *text = data != nullptr ? static_cast<const wchar_t *>(GlobalLock(data)) : nullptr;
    if (text == nullptr)
        return {};
    const QString copied =
        QString::fromWCharArray(text, qsizetype(wcsnlen(text, GlobalSize(data) / sizeof(wchar_t))));
    GlobalUnlock(data);
    return copied;
}

bool WindowsDesktop::setClipboardText(const QString &text)
{
    const OpenClipboardFor open(Handle(m_window));
    if (!open || !EmptyClipboard())
        return false;
    m_paste.clear();
    const HGLOBAL memory = GlobalText(text);
    if (memory == nullptr || SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
        GlobalFree(memory);
        return false;
    }
    return true;
}

bool WindowsDesktop::offerPaste(const QString &text, WindowId reader)
{
    const OpenClipboardFor open(Handle(m_window));
    if (!open || !EmptyClipboard())
        return false;
    m_paste = text;
    m_reader = reader;
    // Rendered when first read: that read is the paste.
    SetClipboardData(CF_UNICODETEXT, nullptr);
    // A moment's content, which clipboard history and monitors pass by.
    static const UINT exclude =
        RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing");
    Give(exclude, Global(nullptr, 0));
    return true;
}

void WindowsDesktop::receive(unsigned message, std::uintptr_t wParam)
{
    switch (message) {
    case WM_HOTKEY:
        if (wParam == kHotkeyId)
            emit hotkeyPressed();
        break;
    case WM_RENDERFORMAT: {
        if (wParam != CF_UNICODETEXT)
            break;
        // The reader holds the clipboard open meanwhile.
        renderPaste();
        const HWND reading = GetOpenClipboardWindow();
        if (reading == nullptr || SameProgram(reading, Handle(m_reader)))
            QTimer::singleShot(0, this, [this] { emit pasteTaken(); });
        break;
    }
    case WM_RENDERALLFORMATS: {
        const OpenClipboardFor open(Handle(m_window));
        if (open && GetClipboardOwner() == Handle(m_window))
            renderPaste();
        break;
    }
    case kAnotherResident:
        emit anotherResident();
        break;
    default:
        break;
    }
}

void WindowsDesktop::renderPaste()
{
    Give(CF_UNICODETEXT, GlobalText(m_paste));
}

void WindowsDesktop::after(int milliseconds, std::function<void()> then)
{
    QTimer::singleShot(milliseconds, this, std::move(then));
}

} // namespace tasvorin
