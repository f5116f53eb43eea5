/*
 * Opens a real AboutFrm and checks its blinking picture, the ways to close it, its layout, texts,
 * focus and place on the screen. init() shows a fresh main window before a test, and OpenAbout()
 * disables that window, so a finished close shows in the main window being enabled again. The
 * picture is told by comparing pixels with two reference images loaded once in initTestCase(). A
 * closed form is deleted through Qt's deferred delete, so a test calls FlushDeletes() before it
 * expects m_about to be null; cleanup() deletes a form that a test leaves open.
 */
#include "about_frm.h"
#include "pictures.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace tasvorin;

namespace {

// What Image1 holds, as judged by shown(). SomethingElse keeps a wrong picture apart from an empty
// label. The values index the names in toString(), so both lists must keep the same order.
enum class Shown
{
    Nothing,
    OpenEyes,
    ClosedEyes,
    SomethingElse
};

// Qt Test finds this by the argument's type and prints the word when a QCOMPARE fails, so
// ClosedEyes, value 2, reads "closed eyes". Qt Test frees the result with delete[], hence the
// qstrdup copy of the static text.
char *toString(Shown shown)
{
    static const char *const names[] = {"nothing", "open eyes", "closed eyes", "something else"};
    return qstrdup(names[int(shown)]);
}

enum class Closing
{
    ClickClose,
    AccessKey,
    SpaceOnButton,
    ReturnOnButton,
    KeypadEnterOnButton,
    CloseBox
};

// Carries out the deletes that deleteLater() has queued. A test function does not return to the
// event loop between its steps, so without this a closed form would still exist when its QPointer
// is checked.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// QImage's == also compares the format, so both sides are brought to one format first; equal
// pixels in two formats would otherwise count as different pictures.
QImage ImageOf(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What the main window's Help > About does.
AboutFrm *OpenAbout(QWidget &mainWindow)
{
    auto *about = new AboutFrm(&mainWindow);
    about->show();
    // Closing the form has to undo this, and closing() waits for exactly that.
    mainWindow.setEnabled(false);
    return about;
}

QLabel *Image1(AboutFrm *about)
{
    return about->findChild<QLabel *>(QStringLiteral("Image1"));
}

// The timer is a child of the form and dies with it, which closing() checks.
QTimer *Timer1(AboutFrm *about)
{
    return about->findChild<QTimer *>(QStringLiteral("Timer1"));
}

QPushButton *Command1(AboutFrm *about)
{
    return about->findChild<QPushButton *>(QStringLiteral("Command1"));
}

} // namespace

class TestAboutFrm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void timeline_data();
    void timeline();
    void timerDrivesTheBlink();
    void reopeningStartsAgain();
    void closing_data();
    void closing();
    void escapeLeavesItOpen();
    void manyOpeningsLeaveNothingBehind();
    void mainWindowGoneFirst();
    void geometry_data();
    void geometry();
    void stackingOrder();
    void labelsShowThePictureThrough();
    void window();
    void texts_data();
    void texts();
    void focusAtOpening();
    void centredOverMainWindow();
    void centredOnScreenWithoutMainWindow();

private:
    Shown shown(AboutFrm *about) const;

    // Reference pictures, already converted by ImageOf() so that shown() can compare them
    // directly.
    QImage m_openEyes;
    QImage m_closedEyes;
    std::unique_ptr<QWidget> m_main;
    // Turns null by itself when the form is deleted, which is how the tests see that a close is
    // complete.
    QPointer<AboutFrm> m_about;
};

void TestAboutFrm::initTestCase()
{
    // shown() compares whole images, so the references must match the pixmap in Image1 in size as
    // well as in pixels. The pixmap need not have the 264 by 159 pixels of the control.
    const QSize side(400, 400);
    m_openEyes = ImageOf(LoadPicture(QString::fromLatin1(resource::kSpiderOpen), side));
    m_closedEyes = ImageOf(LoadPicture(QString::fromLatin1(resource::kSpiderClosed), side));
    QVERIFY(!m_openEyes.isNull());
    // Otherwise the timeline could not tell the two pictures apart.
    QVERIFY(m_openEyes != m_closedEyes);
}

void TestAboutFrm::init()
{
    m_main = std::make_unique<QWidget>();
    m_main->setGeometry(200, 150, 476, 345);
    m_main->show();
    // If this fails, Qt Test skips the test function, so no test runs against a window that is not
    // on the screen yet.
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestAboutFrm::cleanup()
{
    // The form goes before the main window it was given. After a test that closed the form the
    // pointer is null, and deleting null does nothing.
    delete m_about.data();
    m_main.reset();
    FlushDeletes();
}

Shown TestAboutFrm::shown(AboutFrm *about) const
{
    const QPixmap pixmap = Image1(about)->pixmap();
    if (pixmap.isNull())
        return Shown::Nothing;
    const QImage image = ImageOf(pixmap);
    if (image == m_openEyes)
        return Shown::OpenEyes;
    if (image == m_closedEyes)
        return Shown::ClosedEyes;
    return Shown::SomethingElse;
}

void TestAboutFrm::timeline_data()
{
    // The interval is the one in force after the last tick, that is how long the present picture
    // stays: 2000 ms for open eyes, 1000 ms for closed eyes and for the empty start.
    QTest::addColumn<int>("ticks");
    QTest::addColumn<Shown>("picture");
    QTest::addColumn<int>("intervalMs");

    QTest::newRow("at opening") << 0 << Shown::Nothing << 1000;
    QTest::newRow("1 tick") << 1 << Shown::OpenEyes << 2000;
    QTest::newRow("2 ticks") << 2 << Shown::ClosedEyes << 1000;
    QTest::newRow("3 ticks") << 3 << Shown::OpenEyes << 2000;
    QTest::newRow("4 ticks") << 4 << Shown::ClosedEyes << 1000;
    QTest::newRow("5 ticks") << 5 << Shown::OpenEyes << 2000;
}

void TestAboutFrm::timeline()
{
    QFETCH(int, ticks);
    QFETCH(Shown, picture);
    QFETCH(int, intervalMs);

    // The ticks are made by calling the slot directly, so no row waits for real time. The row "3
    // ticks" goes through open, closed and open again, and ends at 2000 ms.
    m_about = OpenAbout(*m_main);
    for (int i = 0; i < ticks; ++i)
        m_about->Timer1_Timer();

    QCOMPARE(shown(m_about), picture);
    QVERIFY(Timer1(m_about)->isActive());
    QVERIFY(!Timer1(m_about)->isSingleShot());
    QCOMPARE(Timer1(m_about)->interval(), intervalMs);
}

void TestAboutFrm::timerDrivesTheBlink()
{
    m_about = OpenAbout(*m_main);
    QCOMPARE(shown(m_about), Shown::Nothing);
    // Here the form's own timer makes the changes. The first is due after 1 second and the second
    // 2 seconds later, so 10 seconds for each leaves room for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(shown(m_about), Shown::OpenEyes, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(shown(m_about), Shown::ClosedEyes, 10000);
}

void TestAboutFrm::reopeningStartsAgain()
{
    m_about = OpenAbout(*m_main);
    m_about->Timer1_Timer();
    QCOMPARE(shown(m_about), Shown::OpenEyes);
    m_about->Command1_Click();
    FlushDeletes();
    QVERIFY(m_about.isNull());

    // A second form must begin without a picture and at 1000 ms, so no blink state may be carried
    // over from the first one.
    m_about = OpenAbout(*m_main);
    QCOMPARE(shown(m_about), Shown::Nothing);
    QCOMPARE(Timer1(m_about)->interval(), 1000);
    m_about->Timer1_Timer();
    QCOMPARE(shown(m_about), Shown::OpenEyes);
}

void TestAboutFrm::closing_data()
{
    QTest::addColumn<Closing>("way");

    QTest::newRow("clicking Close") << Closing::ClickClose;
    QTest::newRow("Alt+C") << Closing::AccessKey;
    QTest::newRow("space on the focused button") << Closing::SpaceOnButton;
    QTest::newRow("Return on the focused button") << Closing::ReturnOnButton;
    QTest::newRow("keypad Enter on the focused button") << Closing::KeypadEnterOnButton;
    QTest::newRow("close box") << Closing::CloseBox;
}

void TestAboutFrm::closing()
{
    QFETCH(Closing, way);

    m_about = OpenAbout(*m_main);
    // The keyboard rows need an active window, because they type into whatever control has the
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(m_about));
    QVERIFY(!m_main->isEnabled());
    const QPointer<QTimer> timer = Timer1(m_about);

    switch (way) {
    case Closing::ClickClose:
        QTest::mouseClick(Command1(m_about), Qt::LeftButton);
        break;
    case Closing::AccessKey:
        QTest::keyClick(m_about->windowHandle(), Qt::Key_C, Qt::AltModifier);
        break;
    case Closing::SpaceOnButton:
        QTest::keyClick(m_about->focusWidget(), Qt::Key_Space);
        break;
    case Closing::ReturnOnButton:
        QTest::keyClick(m_about->focusWidget(), Qt::Key_Return);
        break;
    case Closing::KeypadEnterOnButton:
        QTest::keyClick(m_about->focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Closing::CloseBox:
        // The path a window manager's close request takes.
        QVERIFY(m_about->windowHandle()->close());
        break;
    }

    // An access key clicks its button a moment later, as a mouse press would.
    QTRY_VERIFY(m_main->isEnabled());
    // The wait above runs events, so the form and its timer may already be deleted here. If they
    // are not, the timer must at least have stopped.
    QVERIFY(timer.isNull() || !timer->isActive());
    FlushDeletes();
    QVERIFY(m_about.isNull());
    QVERIFY(timer.isNull());
}

void TestAboutFrm::escapeLeavesItOpen()
{
    m_about = OpenAbout(*m_main);
    QVERIFY(QTest::qWaitForWindowActive(m_about));

    // Escape goes to the focused button and then to the form itself. A plain QDialog would close
    // on it; this form has to stay open with its timer running.
    QTest::keyClick(m_about->focusWidget(), Qt::Key_Escape);
    QTest::keyClick(m_about, Qt::Key_Escape);
    FlushDeletes();

    QVERIFY(!m_about.isNull());
    QVERIFY(m_about->isVisible());
    QVERIFY(!m_main->isEnabled());
    QVERIFY(Timer1(m_about)->isActive());
}

void TestAboutFrm::manyOpeningsLeaveNothingBehind()
{
    // Clears what earlier steps queued for deletion, so that it is not counted in the number to
    // compare with at the end.
    FlushDeletes();
    const qsizetype before = QApplication::topLevelWidgets().size();

    for (int i = 0; i < 200; ++i) {
        m_about = OpenAbout(*m_main);
        m_about->Timer1_Timer();
        // Even turns click the button and odd turns close the window, 100 of each.
        if (i % 2 == 0)
            QTest::mouseClick(Command1(m_about), Qt::LeftButton);
        else
            m_about->windowHandle()->close();
        FlushDeletes();
        QVERIFY(m_about.isNull());
        QVERIFY(m_main->isEnabled());
    }

    QCOMPARE(QApplication::topLevelWidgets().size(), before);
}

void TestAboutFrm::mainWindowGoneFirst()
{
    m_about = OpenAbout(*m_main);
    // The form is not a Qt child of the main window, so it survives this. Its close must then cope
    // with having no main window left to enable.
    m_main.reset();

    m_about->Command1_Click();
    FlushDeletes();
    QVERIFY(m_about.isNull());
}

void TestAboutFrm::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");

    // Twips 360, 360, 3960, 2385 and so on, at 15 twips to a pixel.
    QTest::newRow("Image1") << "Image1" << QRect(24, 24, 264, 159);
    QTest::newRow("Label1") << "Label1" << QRect(8, 16, 81, 17);
    QTest::newRow("Label2") << "Label2" << QRect(120, 112, 121, 17);
    QTest::newRow("Command1") << "Command1" << QRect(104, 176, 81, 25);
}

void TestAboutFrm::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);

    m_about = OpenAbout(*m_main);
    QCOMPARE(m_about->size(), QSize(312, 213)); // 4680 by 3195 twips
    const QWidget *control = m_about->findChild<QWidget *>(name);
    QVERIFY(control);
    // A label is widened rather than cut in a wider font; it keeps its place.
    if (qobject_cast<const QLabel *>(control))
        pixels.setWidth(qMax(pixels.width(), control->sizeHint().width()));
    // With a size hint of 130 pixels, Label2 is expected 130 wide instead of 121; with a hint of
    // 100 it stays at 121.
    QCOMPARE(control->geometry(), pixels);

    // Resizing the window leaves the controls where they are.
    m_about->resize(500, 400);
    QCOMPARE(control->geometry(), pixels);
}

void TestAboutFrm::stackingOrder()
{
    m_about = OpenAbout(*m_main);

    QStringList bottomToTop;
    // Qt keeps children() in stacking order, lowest first. The timer is a child too, so objects
    // that are not widgets are passed over.
    for (const QObject *child : m_about->children()) {
        if (child->isWidgetType())
            bottomToTop << child->objectName();
    }
    QCOMPARE(bottomToTop, QStringList({"Image1", "Label1", "Label2", "Command1"}));
    // This point lies inside both Image1 and Label2, so the answer shows which of them is on top.
    QCOMPARE(m_about->childAt(130, 120)->objectName(), QStringLiteral("Label2"));
}

void TestAboutFrm::labelsShowThePictureThrough()
{
    m_about = OpenAbout(*m_main);
    // Without a tick there would be no picture to shine through. Label2's top row, at y 112,
    // crosses the picture; Label1's, at y 16, lies above it and shows the form's own colour.
    m_about->Timer1_Timer();
    const QImage withLabels = m_about->grab().toImage();
    for (const char *name : {"Label1", "Label2"}) {
        QWidget *label = m_about->findChild<QWidget *>(QString::fromLatin1(name));
        const QRect area = label->geometry();
        label->hide();
        const QImage beneath = m_about->grab().toImage();
        label->show();
        // The top row of a label holds no glyphs, only what lies under it.
        for (int x = area.left(); x <= area.right(); ++x) {
            QVERIFY2(withLabels.pixel(x, area.top()) == beneath.pixel(x, area.top()),
                     qPrintable(QStringLiteral("%1 at x %2").arg(name).arg(x)));
        }
    }
}

void TestAboutFrm::window()
{
    m_about = OpenAbout(*m_main);

    QCOMPARE(m_about->objectName(), QStringLiteral("aboutFrm"));
    QCOMPARE(m_about->windowTitle(), QStringLiteral("About Tas-Vorin"));
    QVERIFY(m_about->isWindow());
    QCOMPARE(m_about->parentWidget(), nullptr);
    QCOMPARE(ImageOf(m_about->windowIcon().pixmap(32)), ImageOf(ApplicationIcon().pixmap(32)));
    // No control covers this point, as the nearest one, Label1, starts at 8, 16. The pixel is
    // therefore the form's background.
    QCOMPARE(m_about->grab().toImage().pixelColor(2, 2), QColor(255, 128, 128));

    const Qt::WindowFlags flags = m_about->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal limits would mean a window of fixed size.
    QVERIFY(m_about->minimumSize() != m_about->maximumSize());
}

void TestAboutFrm::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // empty: any short line of our own

    QTest::newRow("Label1") << "Label1"
                            << "Tas-Vorin V1.0";
    QTest::newRow("Label2") << "Label2"
                            << "";
    QTest::newRow("Command1") << "Command1"
                              << "&Close";
}

void TestAboutFrm::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    m_about = OpenAbout(*m_main);
    const QWidget *control = m_about->findChild<QWidget *>(name);
    QVERIFY(control);
    // Read as a property because labels and buttons share no base class with a text() method.
    const QString shownText = control->property("text").toString();
    if (text.isEmpty()) {
        QVERIFY(!shownText.isEmpty());
        QVERIFY(control->fontMetrics().horizontalAdvance(shownText) <= control->width());
    } else {
        QCOMPARE(shownText, text);
    }
}

void TestAboutFrm::focusAtOpening()
{
    m_about = OpenAbout(*m_main);
    QVERIFY(QTest::qWaitForWindowActive(m_about));

    QCOMPARE(QApplication::focusWidget(), Command1(m_about));
    // Drawn as the button Enter presses.
    QVERIFY(Command1(m_about)->isDefault());
    // With Close as the sole control that takes the focus, Tab cannot move it away.
    for (const QWidget *control : m_about->findChildren<QWidget *>()) {
        if (control != Command1(m_about))
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }
}

void TestAboutFrm::centredOverMainWindow()
{
    m_about = OpenAbout(*m_main);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));

    // The main window from init() has its centre at 437, 322, so a form of 312 by 213 belongs at
    // 282, 216.
    const QPoint offset = m_about->geometry().center() - m_main->geometry().center();
    QVERIFY2(offset.isNull(),
             qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

void TestAboutFrm::centredOnScreenWithoutMainWindow()
{
    // A hidden main window must count as none, so the form falls back to the middle of the
    // screen's available area.
    m_main->hide();
    m_about = OpenAbout(*m_main);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint offset = m_about->geometry().center() - screen.center();
    QVERIFY2(offset.isNull(),
             qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

QTEST_MAIN(TestAboutFrm)
#include "test_about_frm.moc"
