// The resident program's Win32 side as other programs meet it: what the
// clipboard held comes back format by format, and a paste is known taken
// once a window reads it.
#include "windows_desktop.h"

#include <QSignalSpy>
#include <QTest>

#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include <cstring>

using tasvorin::ClipboardContent;
using tasvorin::WindowId;
using tasvorin::WindowsDesktop;

namespace {

// A 1x1 device-independent bitmap, a list of one file, and a format of a
// program's own.
QByteArray Picture()
{
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = 1;
    header.biHeight = 1;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    QByteArray bytes(reinterpret_cast<const char *>(&header), sizeof header);
    bytes.append("\x10\x20\x30\x00", 4);
    return bytes;
}

QByteArray Files()
{
    DROPFILES head = {};
    head.pFiles = sizeof head;
    head.fWide = TRUE;
    QByteArray bytes(reinterpret_cast<const char *>(&head), sizeof head);
    const wchar_t names[] = L"C:\\calls.bas\0";
    bytes.append(reinterpret_cast<const char *>(names), sizeof names);
    return bytes;
}

UINT OwnFormat()
{
    return RegisterClipboardFormatW(L"Tasvorin Test Format");
}

void Put(UINT format, const QByteArray &bytes)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, SIZE_T(bytes.size()));
    std::memcpy(GlobalLock(memory), bytes.constData(), std::size_t(bytes.size()));
    GlobalUnlock(memory);
    SetClipboardData(format, memory);
}

// What the format holds now, as long as expected is.
QByteArray Held(UINT format, qsizetype length)
{
    const HANDLE data = GetClipboardData(format);
    if (data == nullptr)
        return {};
    QByteArray bytes(static_cast<const char *>(GlobalLock(data)),
                     qMin(length, qsizetype(GlobalSize(data))));
    GlobalUnlock(data);
    return bytes;
}

} // namespace

class TestWindowsDesktop : public QObject
{
    Q_OBJECT

private slots:
    void everyFormatComesBack();
    void pasteIsTakenWhenRead();
    void oneResidentAtATime();
};

void TestWindowsDesktop::everyFormatComesBack()
{
    WindowsDesktop desktop;
    const struct
    {
        UINT format;
        QByteArray bytes;
    } formats[] = {{CF_DIB, Picture()}, {CF_HDROP, Files()}, {OwnFormat(), "own bytes"}};
    // Only a clipboard opened for a window takes data.
    const HWND owner =
        CreateWindowExW(0, L"STATIC", L"owner", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(OpenClipboard(owner));
    EmptyClipboard();
    for (const auto &[format, bytes] : formats)
        Put(format, bytes);
    CloseClipboard();
    DestroyWindow(owner);

    const std::optional<ClipboardContent> saved = desktop.clipboardContent();
    QVERIFY(saved);
    const std::uint32_t sequence = desktop.clipboardSequence();
    QVERIFY(desktop.setClipboardText(QStringLiteral("Other = MsgBox(\"x\")")));
    QVERIFY(desktop.clipboardSequence() != sequence);
    QCOMPARE(desktop.clipboardText(), QStringLiteral("Other = MsgBox(\"x\")"));
    QVERIFY(desktop.restoreClipboard(*saved));

    QVERIFY(OpenClipboard(nullptr));
    for (const auto &[format, bytes] : formats)
        QCOMPARE(Held(format, bytes.size()), bytes);
    const bool text = IsClipboardFormatAvailable(CF_UNICODETEXT);
    CloseClipboard();
    QVERIFY(!text);
}

void TestWindowsDesktop::pasteIsTakenWhenRead()
{
    WindowsDesktop desktop;
    // The reader: a window of this program, as the target is of its own.
    const HWND reader =
        CreateWindowExW(0, L"STATIC", L"reader", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    QVERIFY(reader != nullptr);
    QSignalSpy taken(&desktop, &WindowsDesktop::pasteTaken);
    const QString code = QStringLiteral("If MsgBox(\"Go on?\", 4, \"Invoice\") = vbYes Then\r\n");
    QVERIFY(desktop.offerPaste(code, reinterpret_cast<WindowId>(reader)));
    QTest::qWait(50);
    QCOMPARE(taken.count(), 0);

    QVERIFY(OpenClipboard(reader));
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const QString read =
        data != nullptr ? QString::fromWCharArray(static_cast<const wchar_t *>(GlobalLock(data)))
                        : QString();
    if (data != nullptr)
        GlobalUnlock(data);
    CloseClipboard();
    QCOMPARE(read, code);
    QVERIFY(taken.wait(2000));
    DestroyWindow(reader);
}

// Whether or not a resident runs already, one claimed is one too many.
void TestWindowsDesktop::oneResidentAtATime()
{
    WindowsDesktop::ClaimResident();
    QVERIFY(!WindowsDesktop::ClaimResident());
}

QTEST_GUILESS_MAIN(TestWindowsDesktop)
#include "test_windows_desktop.moc"
