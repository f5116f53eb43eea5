// Windows' own message box, as the user meets it: a second thread finds it
// by its title, reads its buttons, focus, text and styles, then clicks.
#include "dialog_driver.h"
#include "windows_platform.h"

#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace tasvorin;

namespace {

constexpr int kTextId = 0xFFFF; // the box's static text

struct Seen
{
    bool found = false;
    QList<int> buttons; // control ids, left to right
    QStringList captions;
    int focus = 0;
    QString text;
    HWND owner = nullptr;
    bool ownerDisabled = false;
    bool rightAligned = false;
    bool rightToLeft = false;
    bool topmost = false;
    bool foreground = false;
    bool openAfterHelp = false;
};

struct Child
{
    int left;
    int id;
    QString caption;
};

QString WindowText(HWND window)
{
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, int(std::size(text)));
    return QString::fromWCharArray(text);
}

QList<Child> VisibleButtons(HWND dialog)
{
    QList<Child> buttons;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM found) {
            wchar_t name[32] = {};
            GetClassNameW(child, name, int(std::size(name)));
            if (IsWindowVisible(child) && lstrcmpiW(name, L"Button") == 0) {
                RECT place;
                GetWindowRect(child, &place);
                reinterpret_cast<QList<Child> *>(found)->append(
                    {int(place.left), GetDlgCtrlID(child), WindowText(child)});
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&buttons));
    std::sort(buttons.begin(), buttons.end(),
              [](const Child &a, const Child &b) { return a.left < b.left; });
    return buttons;
}

// Reads the box titled title that the next messageBox opens, presses Help
// first when asked, then clicks the button press. Gives up after a while,
// closing what it found, so that a failing test cannot hang.
class BoxReader
{
public:
    BoxReader(const QString &title, int press, bool helpFirst)
        : m_thread([this, title, press, helpFirst] { read(title, press, helpFirst); })
    {
    }
    ~BoxReader() { finish(); }

    const Seen &finish()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_seen;
    }

private:
    void read(const QString &title, int press, bool helpFirst)
    {
        const std::wstring caption = title.toStdWString();
        HWND dialog = nullptr;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(dialog && IsWindowVisible(dialog)) && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            dialog = FindWindowW(L"#32770", caption.c_str());
        }
        if (!dialog)
            return;
        m_seen.found = true;
        for (const Child &button : VisibleButtons(dialog)) {
            m_seen.buttons.append(button.id);
            m_seen.captions.append(button.caption);
        }
        GUITHREADINFO gui = {};
        gui.cbSize = sizeof gui;
        if (GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &gui) &&
            IsChild(dialog, gui.hwndFocus))
            m_seen.focus = GetDlgCtrlID(gui.hwndFocus);
        HWND text = GetDlgItem(dialog, kTextId);
        m_seen.text = WindowText(text);
        m_seen.owner = GetWindow(dialog, GW_OWNER);
        m_seen.ownerDisabled = m_seen.owner && !IsWindowEnabled(m_seen.owner);
        const LONG textStyle = GetWindowLongW(text, GWL_STYLE);
        const LONG extended =
            GetWindowLongW(text, GWL_EXSTYLE) | GetWindowLongW(dialog, GWL_EXSTYLE);
        m_seen.rightAligned = (textStyle & SS_TYPEMASK) == SS_RIGHT || (extended & WS_EX_RIGHT);
        m_seen.rightToLeft = (extended & (WS_EX_RTLREADING | WS_EX_LAYOUTRTL)) != 0;
        m_seen.topmost = (GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        m_seen.foreground = GetForegroundWindow() == dialog;
        if (helpFirst) {
            SendMessageW(GetDlgItem(dialog, IDHELP), BM_CLICK, 0, 0);
            m_seen.openAfterHelp = IsWindowVisible(dialog);
        }
        if (HWND button = GetDlgItem(dialog, press))
            SendMessageW(button, BM_CLICK, 0, 0);
        if (IsWindowVisible(dialog) && !m_seen.buttons.isEmpty())
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(m_seen.buttons.front(), BN_CLICKED), 0);
    }

    Seen m_seen;
    std::thread m_thread;
};

// Whether a box of that title shows within a while; it is left alone.
bool BoxShows(const QString &title)
{
    const std::wstring caption = title.toStdWString();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
        if (HWND dialog = FindWindowW(L"#32770", caption.c_str());
            dialog && IsWindowVisible(dialog))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Windows shows its captions in its display language.
bool EnglishWindows()
{
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_ENGLISH;
}

bool UnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

QString Title()
{
    static int count = 0;
    return QStringLiteral("Windows message box %1").arg(++count);
}

struct WindowsButtons
{
    int code;
    QList<int> ids; // left to right
    QStringList captions;
};

const QList<WindowsButtons> &ButtonSets()
{
    static const QList<WindowsButtons> sets = {
        {0, {IDOK}, {"OK"}},
        {1, {IDOK, IDCANCEL}, {"OK", "Cancel"}},
        {2, {IDABORT, IDRETRY, IDIGNORE}, {"&Abort", "&Retry", "&Ignore"}},
        {3, {IDYES, IDNO, IDCANCEL}, {"&Yes", "&No", "Cancel"}},
        {4, {IDYES, IDNO}, {"&Yes", "&No"}},
        {5, {IDRETRY, IDCANCEL}, {"&Retry", "Cancel"}},
    };
    return sets;
}

} // namespace

class TestWindowsMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void buttons_data();
    void buttons();
    void helpDoesNotClose_data();
    void helpDoesNotClose();
    void flags_data();
    void flags();
    void refusedBoxIsSaid();
    void timedBoxClosesItself();

private:
    QWidget m_window;
};

void TestWindowsMessageBox::initTestCase()
{
    m_window.setWindowTitle("Owner");
    m_window.resize(300, 200);
    m_window.show();
}

// Preview is pressed in the main window, so that is the active one.
void TestWindowsMessageBox::init()
{
    m_window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_window));
}

void TestWindowsMessageBox::buttons_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("press");

    // Every set with each of its buttons as the default, each clicked.
    for (const WindowsButtons &set : ButtonSets()) {
        for (qsizetype chosen = 0; chosen < set.ids.size(); ++chosen) {
            for (qsizetype press = 0; press < set.ids.size(); ++press) {
                QTest::addRow("code %d, default %d, %s", set.code, int(chosen + 1),
                              qPrintable(set.captions[press]))
                    << set.code + int(chosen) * 256 + 32 << set.ids << set.captions
                    << set.ids[chosen] << set.ids[press];
            }
        }
    }
}

void TestWindowsMessageBox::buttons()
{
    QFETCH(int, style);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, captions);
    QFETCH(int, focus);
    QFETCH(int, press);

    const QString title = Title();
    const QString prompt = "First line\nSecond line";
    BoxReader reader(title, press, false);
    WindowsPlatform platform;
    const MsgBoxResult answer = platform.messageBox(prompt, style, title);
    const Seen &seen = reader.finish();

    QVERIFY(seen.found);
    QCOMPARE(seen.buttons, ids);
    if (EnglishWindows())
        QCOMPARE(seen.captions, captions);
    QCOMPARE(seen.focus, focus);
    QCOMPARE(seen.text, prompt);
    QCOMPARE(seen.owner, reinterpret_cast<HWND>(m_window.winId()));
    QVERIFY(seen.ownerDisabled);
    QCOMPARE(int(answer), press);
}

void TestWindowsMessageBox::helpDoesNotClose_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("focus");

    QTest::newRow("OK and Help, Help the default")
        << 16384 + 256 << QList<int>{IDOK, IDHELP} << IDHELP;
    QTest::newRow("Yes / No / Cancel and Help")
        << 16384 + 3 + 48 << QList<int>{IDYES, IDNO, IDCANCEL, IDHELP} << IDYES;
}

void TestWindowsMessageBox::helpDoesNotClose()
{
    QFETCH(int, style);
    QFETCH(QList<int>, ids);
    QFETCH(int, focus);

    const QString title = Title();
    BoxReader reader(title, ids.front(), true);
    WindowsPlatform platform;
    const MsgBoxResult answer = platform.messageBox("?", style, title);
    const Seen &seen = reader.finish();

    QVERIFY(seen.found);
    QCOMPARE(seen.buttons, ids);
    QCOMPARE(seen.focus, focus);
    QVERIFY(seen.openAfterHelp);
    QCOMPARE(int(answer), ids.front());
}

void TestWindowsMessageBox::flags_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("topmost");

    QTest::newRow("plain") << 3 << false << false << false;
    QTest::newRow("MB_RIGHT") << 3 + 524288 << true << false << false;
    QTest::newRow("MB_RTLREADING") << 3 + 1048576 << false << true << false;
    QTest::newRow("MB_SYSTEMMODAL") << 3 + 4096 << false << false << true;
    QTest::newRow("MB_SETFOREGROUND") << 3 + 65536 << false << false << false;
}

void TestWindowsMessageBox::flags()
{
    QFETCH(int, style);
    QFETCH(bool, right);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, topmost);

    const QString title = Title();
    BoxReader reader(title, IDCANCEL, false);
    WindowsPlatform platform;
    const MsgBoxResult answer = platform.messageBox("Right or left?", style, title);
    const Seen &seen = reader.finish();

    QVERIFY(seen.found);
    QCOMPARE(answer, MsgBoxResult::Cancel);
    QCOMPARE(seen.buttons, (QList<int>{IDYES, IDNO, IDCANCEL}));
    QCOMPARE(seen.topmost, topmost);
    // Windows brings the box to the front with it; without it, Windows
    // decides.
    if (style & 65536)
        QVERIFY(seen.foreground);
    if (UnderWine() && right)
        QEXPECT_FAIL("", "Wine 8 leaves a message box's text at the left", Continue);
    QCOMPARE(seen.rightAligned, right);
    if (UnderWine() && rightToLeft)
        QEXPECT_FAIL("", "Wine 8 reads a message box's text left to right", Continue);
    QCOMPARE(seen.rightToLeft, rightToLeft);
}

// A box Windows will not make (here a hook refuses to create it) is said in
// a message of the program's own.
void TestWindowsMessageBox::refusedBoxIsSaid()
{
    HHOOK hook = SetWindowsHookExW(
        WH_CBT,
        [](int code, WPARAM window, LPARAM details) -> LRESULT {
            if (code == HCBT_CREATEWND) {
                const LPCWSTR name = reinterpret_cast<CBT_CREATEWNDW *>(details)->lpcs->lpszClass;
                if (IS_INTRESOURCE(name) && reinterpret_cast<ULONG_PTR>(name) == 32770)
                    return 1;
            }
            return CallNextHookEx(nullptr, code, window, details);
        },
        nullptr, GetCurrentThreadId());
    QVERIFY(hook);

    int messages = 0;
    QString text;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        ++messages;
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            text = box->text();
        dialog->close();
    });
    WindowsPlatform platform;
    const MsgBoxResult answer = platform.messageBox("Never shown", 4, Title());
    UnhookWindowsHookEx(hook);

    QVERIFY(driver.found);
    QCOMPARE(messages, 1);
    QVERIFY2(text.startsWith("Windows could not show the message box."), qPrintable(text));
    QCOMPARE(answer, MsgBoxResult::Cancel);
}

// Popup's box: nobody answers, and after its second it closes with no answer.
void TestWindowsMessageBox::timedBoxClosesItself()
{
    const QString title = Title();
    bool shown = false;
    std::thread watcher([&] { shown = BoxShows(title); });
    WindowsPlatform platform;
    const std::optional<MsgBoxResult> answer =
        platform.timedMessageBox("Closing", 4 + 32, title, 1);
    watcher.join();

    QVERIFY(shown);
    QVERIFY(!answer.has_value());
}

QTEST_MAIN(TestWindowsMessageBox)
#include "test_windows_message_box.moc"
