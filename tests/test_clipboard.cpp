/*
 * Checks that text passes unchanged between QtPlatform and the clipboard that QGuiApplication
 * gives out. One side writes and the other reads, in both directions over the same table of texts.
 * The clipboard outlives a single test, so each test first sets or clears what it relies on and
 * none needs another to have run.
 */
#include "qt_platform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

using namespace tasvorin;

class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    void setText_data();
    void setText();
    void replacesEarlierText();
    void clear();
    void readsText_data();
    void readsText();
    void pictureIsNoText();
};

void TestClipboard::setText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("assignment") << R"(Message = MsgBox("Hello", 64,"Greeting"))";
    QTest::newRow("quotes and markup") << R"(x = MsgBox("<b>""a""</b>", 0,"&T"))";
    // The text has characters outside Latin-1, among them an emoji that takes two QChars.
    QTest::newRow("non-Latin") << QString::fromUtf8(
        "antwoord = InputBox(\"Grüße – 你好 😀\",\"T\")");
    QTest::newRow("leading space") << " = MsgBox(\" \", 0,\"T\")";
}

void TestClipboard::setText()
{
    QFETCH(QString, text);

    QtPlatform platform;
    // Cleared first, so that text left by an earlier row cannot pass for this one.
    platform.clearClipboard();
    QVERIFY(platform.setClipboardText(text));

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasText());
    QCOMPARE(data->text(), text);
    // Plain text only: the row with markup must not be offered as HTML, which a receiving program
    // might prefer.
    QVERIFY(!data->hasHtml());
}

void TestClipboard::replacesEarlierText()
{
    QtPlatform platform;
    QVERIFY(platform.setClipboardText("first"));
    QVERIFY(platform.setClipboardText("second"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("second"));
}

void TestClipboard::clear()
{
    QtPlatform platform;
    QVERIFY(platform.setClipboardText("something"));
    platform.clearClipboard();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void TestClipboard::readsText_data()
{
    // Borrows the table of setText, so a row added there is tested in both directions.
    setText_data();
}

// What another program put there, as plain text; nothing when it is empty.
void TestClipboard::readsText()
{
    QFETCH(QString, text);

    QtPlatform platform;
    QGuiApplication::clipboard()->setText(text);
    QCOMPARE(platform.clipboardText(), text);
    QGuiApplication::clipboard()->clear();
    QCOMPARE(platform.clipboardText(), QString());
}

// A picture on the clipboard reads as no text at all, which Read Code tells
// apart from text without a call.
void TestClipboard::pictureIsNoText()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    // Makes sure the picture did arrive, since an empty clipboard would also read as no text.
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
    QCOMPARE(QtPlatform().clipboardText(), QString());
}

// The clipboard needs a GUI application object, which this macro creates.
QTEST_MAIN(TestClipboard)
#include "test_clipboard.moc"
