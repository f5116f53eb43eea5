// The About window: the program's name, a credit line and a blinking spider.
#pragma once

#include "pictures.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>

class QLabel;
class QPushButton;
class QTimer;

namespace tasvorin {

// Shown without an owner and deleted on close; mainWindow is enabled again
// when it closes.
class AboutFrm : public QWidget
{
    Q_OBJECT

public:
    explicit AboutFrm(QWidget *mainWindow);

    void Form_Load();
    void Timer1_Timer();
    void ShowNextFrame();
    void Command1_Click();
    void Form_Unload();
    // Raises the window and gives it the focus: shown without an owner, it
    // gets neither for sure by itself.
    void comeForward();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void centreOverMainWindow();
    void mirror();

    QPointer<QWidget> m_mainWindow;
    ImageList imgListTry;
    // 0: picture 1 is next, 1: picture 2 is next.
    std::int16_t intFrame = 0;
    // How much larger than described the window's font lays it out.
    qreal m_scale = 1;
    bool m_mirrored = false;

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr;
    QTimer *Timer1 = nullptr;
};

} // namespace tasvorin
