#include "enter_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace tasvorin {

EnterKeyRule::EnterKeyRule(QWidget *window, QPushButton *defaultButton)
    : QObject(window), m_window(window), m_default(defaultButton)
{
    // As in a dialog: a focused auto-default button takes Enter itself, and
    // styles leave every such button room for the default frame.
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->window() == window)
            button->setAutoDefault(true);
    }
    drawAsDefault(m_default);
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusChanged(now); });
}

// Runs after the buttons' own focus handlers, which outside a dialog forget
// the default button once it loses the focus.
void EnterKeyRule::focusChanged(QWidget *now)
{
    if (now == nullptr || now->window() != m_window)
        return;
    auto *button = qobject_cast<QPushButton *>(now);
    drawAsDefault(button != nullptr ? button : m_default.data());
}

void EnterKeyRule::drawAsDefault(const QPushButton *target)
{
    for (QPushButton *button : m_window->findChildren<QPushButton *>()) {
        if (button->window() == m_window)
            button->setDefault(button == target);
    }
}

// Only keys that the focused control left alone arrive at the window.
bool EnterKeyRule::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (m_default == nullptr || !m_default->isVisible() || !m_default->isEnabled())
        return false;
    m_default->click();
    return true;
}

} // namespace tasvorin
