// Drives the real modal dialogs in tests: finds the one a call opens and
// reads its buttons as the user sees them.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <functional>

// Runs act on the modal dialog that the next call opens. If act leaves the
// dialog open, the guard closes it so that a failing test cannot hang.
class ModalDriver
{
public:
    void onOpen(std::function<void(QDialog *)> act)
    {
        QTimer::singleShot(0, &m_context, [this, act] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            found = dialog != nullptr;
            if (dialog)
                act(dialog);
        });
        QTimer::singleShot(5000, &m_context, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->done(0);
        });
    }

    bool found = false;

private:
    QObject m_context;
};

// Left to right, as the user sees them.
inline QList<QAbstractButton *> ButtonsOnScreen(QWidget *dialog)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisible())
            buttons.append(button);
    }
    std::sort(buttons.begin(), buttons.end(), [dialog](QAbstractButton *a, QAbstractButton *b) {
        return a->mapTo(dialog, QPoint()).x() < b->mapTo(dialog, QPoint()).x();
    });
    return buttons;
}

inline QStringList Captions(const QList<QAbstractButton *> &buttons)
{
    QStringList captions;
    for (QAbstractButton *button : buttons)
        captions.append(button->text());
    return captions;
}
