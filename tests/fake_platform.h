// A Platform for tests: records every call in order and answers from queues
// the test fills beforehand. An empty queue answers OK, an empty text, or a
// clipboard that takes the text.
#pragma once

#include "platform.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QString>

#include <functional>

namespace tasvorin {

class FakePlatform : public Platform
{
public:
    struct Call
    {
        enum Kind
        {
            MessageBox,
            InputBox,
            ClearClipboard,
            SetClipboardText,
            ClipboardText,
            SelectionText
        };
        Kind kind;
        QString prompt; // or the clipboard text
        QString title;
        std::int32_t style = 0;
        InputBoxOptions input;
        int seconds = 0; // a timed message box's
    };

    MsgBoxResult messageBox(const QString &prompt, std::int32_t style,
                            const QString &title) override;
    // Times out when messageAnswers is empty.
    std::optional<MsgBoxResult> timedMessageBox(const QString &prompt, std::int32_t style,
                                                const QString &title, int seconds) override;
    QString inputBox(const QString &prompt, const QString &title,
                     const InputBoxOptions &options = {}) override;
    void clearClipboard() override;
    bool setClipboardText(const QString &text) override;
    QString clipboardText() override;
    QString selectionText() override;
    void watchClipboard(QObject *context, std::function<void()> taken) override;
    // As another program copying something does.
    void takeClipboard();

    QList<Call> calls;
    QQueue<MsgBoxResult> messageAnswers;
    QQueue<QString> inputAnswers;
    bool clipboardWorks = true;
    QString clipboard; // what a working clipboard holds now, and what reading it gives
    QString selection;

private:
    struct Watch
    {
        QPointer<QObject> context;
        std::function<void()> taken;
    };
    QList<Watch> m_watches;
};

} // namespace tasvorin
