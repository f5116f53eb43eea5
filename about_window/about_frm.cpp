#include "about_frm.h"

#include "enter_key.h"
#include "hand_layout.h"
#include "twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QColor>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <iterator>

namespace tasvorin {

namespace {

constexpr int kClientWidth = 4680;
constexpr int kClientHeight = 3195;
constexpr int kFirstIntervalMs = 1000;
constexpr QColor kBackground(255, 128, 128);
// Black reads on the background and on the spider alike.
constexpr QColor kLabelText(0, 0, 0);

// One step of the blink: the picture to show, then how long it stays.
struct Frame
{
    int picture;
    int intervalMs;
    std::int16_t next;
};

constexpr Frame kFrames[] = {
    {1, 2000, 1},
    {2, 1000, 0},
};

// Qt presents a window that is a plain QWidget as a filler; readers should
// meet an ordinary window, as they do the main one.
QAccessibleInterface *AboutFrmFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(AboutFrm::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

AboutFrm::AboutFrm(QWidget *mainWindow)
    : m_mainWindow(mainWindow),
      imgListTry(QSize(400, 400), {{QString::fromLatin1(resource::kSpiderOpen), {}},
                                   {QString::fromLatin1(resource::kSpiderClosed), {}}})
{
    static const bool presented = [] {
        QAccessible::installFactory(&AboutFrmFactory);
        return true;
    }();
    (void)presented;
    setObjectName(QStringLiteral("aboutFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("About Tas-Vorin"));
    setWindowIcon(ApplicationIcon());
    m_scale = FittingScale(*this, QSize(Pixels(kClientWidth), Pixels(kClientHeight)));
    resize(Pixels(kClientWidth, m_scale), Pixels(kClientHeight, m_scale));

    createControls();
    if (isRightToLeft())
        mirror();
    // No default button: Command1, the only control, takes Enter itself.
    new EnterKeyRule(this, nullptr);
    centreOverMainWindow();
    Form_Load();
}

void AboutFrm::createControls()
{
    Image1 = new StretchedPicture(this);
    // One name for both frames: the blink is not news worth announcing.
    Image1->setAccessibleName(tr("Blinking spider"));
    Label1 = new QLabel(tr("Tas-Vorin V1.0"), this);
    Label2 = new QLabel(tr("The Tasvorin team"), this);
    // The labels lie over the picture and must not hide it.
    Label1->setAutoFillBackground(false);
    Label2->setAutoFillBackground(false);
    Command1 = new QPushButton(tr("&Close"), this);
    Command1->setFocus();

    // From the bottom of the stacking order to the top.
    const struct
    {
        QWidget *widget;
        const char *name;
        Twips place;
    } controls[] = {
        {Image1, "Image1", {360, 360, 3960, 2385}},
        {Label1, "Label1", {120, 240, 1215, 255}},
        {Label2, "Label2", {1800, 1680, 1815, 255}},
        {Command1, "Command1", {1560, 2640, 1215, 375}},
    };
    for (const auto &control : controls) {
        control.widget->setObjectName(QString::fromLatin1(control.name));
        control.widget->setGeometry(Pixels(control.place, m_scale));
        control.widget->raise();
    }
    KeepWholeHeight(Command1);
    // The labels' background stays put whatever the theme, so must their text.
    QPalette fixedText;
    fixedText.setColor(QPalette::WindowText, kLabelText);
    for (QLabel *label : {Label1, Label2}) {
        label->setPalette(fixedText);
        KeepWholeText(label);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &AboutFrm::Timer1_Timer);
    connect(Command1, &QPushButton::clicked, this, &AboutFrm::Command1_Click);
    Timer1->start(kFirstIntervalMs);
}

// Over the main window while it is on screen, otherwise in the middle of the
// screen. Client areas are matched because frames are unknown until shown.
void AboutFrm::centreOverMainWindow()
{
    QRect area;
    if (m_mainWindow && m_mainWindow->isVisible())
        area = m_mainWindow->window()->geometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (!area.isValid())
        return;
    QRect client(QPoint(), size());
    client.moveCenter(area.center());
    setGeometry(client);
}

void AboutFrm::Form_Load()
{
    intFrame = 0;
}

void AboutFrm::Timer1_Timer()
{
    ShowNextFrame();
}

void AboutFrm::ShowNextFrame()
{
    if (intFrame < 0 || intFrame >= std::ssize(kFrames))
        return;
    const Frame &frame = kFrames[intFrame];
    Image1->setPixmap(imgListTry.picture(frame.picture));
    intFrame = frame.next;
    Timer1->setInterval(frame.intervalMs);
}

void AboutFrm::Command1_Click()
{
    close();
}

void AboutFrm::Form_Unload()
{
    Timer1->stop();
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
}

void AboutFrm::comeForward()
{
    raise();
    activateWindow();
}

bool AboutFrm::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange && isRightToLeft() != m_mirrored)
        mirror();
    return QWidget::event(event);
}

void AboutFrm::mirror()
{
    MirrorChildren(*this, Pixels(kClientWidth, m_scale));
    m_mirrored = !m_mirrored;
}

// Painted, not set in the palette: a palette of its own gives every window
// fresh style cache keys, and the pixmap cache fills with copies of the button.
void AboutFrm::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), kBackground);
}

void AboutFrm::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

} // namespace tasvorin
