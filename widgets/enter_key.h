// The Enter key of a window that is not a QDialog. Qt gives only a dialog
// the keyboard rule of the desktop the language comes from: Enter presses
// the focused push button, and from anywhere else the window's default
// button; the button that Enter will press is drawn as the default.
#pragma once

#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

namespace tasvorin {

class EnterKeyRule : public QObject
{
    Q_OBJECT

public:
    // Made after the window's push buttons, and owned by the window.
    // Without a default button Enter presses only a focused button.
    EnterKeyRule(QWidget *window, QPushButton *defaultButton);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusChanged(QWidget *now);
    void drawAsDefault(const QPushButton *button);

    QWidget *m_window;
    QPointer<QPushButton> m_default;
};

} // namespace tasvorin
