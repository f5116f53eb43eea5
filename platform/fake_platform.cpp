#include "fake_platform.h"

namespace tasvorin {

MsgBoxResult FakePlatform::messageBox(const QString &prompt, std::int16_t style,
                                      const QString &title)
{
    calls.append({Call::MessageBox, prompt, title, style});
    return messageAnswers.isEmpty() ? MsgBoxResult::Ok : messageAnswers.dequeue();
}

QString FakePlatform::inputBox(const QString &prompt, const QString &title)
{
    calls.append({Call::InputBox, prompt, title});
    return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
}

void FakePlatform::clearClipboard()
{
    calls.append({Call::ClearClipboard, {}, {}});
    if (clipboardWorks)
        clipboard.clear();
}

bool FakePlatform::setClipboardText(const QString &text)
{
    calls.append({Call::SetClipboardText, text, {}});
    if (clipboardWorks)
        clipboard = text;
    return clipboardWorks;
}

} // namespace tasvorin
