/*
 * Stands in for the user and the clipboard: a call is recorded first and then answered from a
 * queue or a field, so even a failing call leaves its trace. Watches are the exception and are
 * kept in a list of their own.
 */
#include "fake_platform.h"

namespace tasvorin {

MsgBoxResult FakePlatform::messageBox(const QString &prompt, std::int32_t style,
                                      const QString &title)
{
    calls.append({Call::MessageBox, prompt, title, style, {}});
    return messageAnswers.isEmpty() ? MsgBoxResult::Ok : messageAnswers.dequeue();
}

std::optional<MsgBoxResult> FakePlatform::timedMessageBox(const QString &prompt, std::int32_t style,
                                                          const QString &title, int seconds)
{
    // Recorded as a MessageBox like the untimed one; seconds tells them apart, being 0 there.
    calls.append({Call::MessageBox, prompt, title, style, {}, seconds});
    if (messageAnswers.isEmpty())
        return std::nullopt;
    return messageAnswers.dequeue();
}

QString FakePlatform::inputBox(const QString &prompt, const QString &title,
                               const InputBoxOptions &options)
{
    calls.append({Call::InputBox, prompt, title, 0, options});
    return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
}

void FakePlatform::clearClipboard()
{
    calls.append({Call::ClearClipboard, {}, {}, 0, {}});
    if (clipboardWorks)
        clipboard.clear();
}

bool FakePlatform::setClipboardText(const QString &text)
{
    calls.append({Call::SetClipboardText, text, {}, 0, {}});
    // With clipboardWorks false the old text stays and the caller gets false.
    if (clipboardWorks)
        clipboard = text;
    return clipboardWorks;
}

QString FakePlatform::clipboardText()
{
    calls.append({Call::ClipboardText, {}, {}, 0, {}});
    return clipboard;
}

QString FakePlatform::selectionText()
{
    calls.append({Call::SelectionText, {}, {}, 0, {}});
    return selection;
}

void FakePlatform::watchClipboard(QObject *context, std::function<void()> taken)
{
    m_watches.append({context, std::move(taken)});
}

void FakePlatform::takeClipboard()
{
    clipboard = QStringLiteral("another program's");
    // A copy, because a callback may call watchClipboard and so change the list during the loop.
    const QList<Watch> watches = m_watches;
    for (const Watch &watch : watches) {
        // The QPointer turns null once the context is destroyed, and its callback is then skipped.
        // Watches are not removed, so a live one is called at every take.
        if (watch.context)
            watch.taken();
    }
}

} // namespace tasvorin
