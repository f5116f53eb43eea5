#include "editor_handoff.h"

#include "code_input.h"
#include "main_frm.h"
#include "platform.h"

#include <QIODevice>

namespace tasvorin {
namespace {

constexpr std::int32_t kRefusalStyle = kIconExclamation | kOkOnly;
constexpr char kRefusalTitle[] = "Tasvorin";

} // namespace

EditorHandoff::EditorHandoff(MainFrm &window, Platform &platform, QIODevice &out)
    : QObject(&window), m_window(window), m_platform(platform), m_out(out)
{
    connect(&m_window, &MainFrm::codeCopied, this, &EditorHandoff::handOver);
}

void EditorHandoff::readCode(QIODevice &in)
{
    const CodeInput input = ReadCodeInput(in);
    if (!input.refusal.isEmpty()) {
        m_platform.messageBox(input.refusal, kRefusalStyle, QString::fromLatin1(kRefusalTitle));
        return;
    }
    if (!input.text.isEmpty())
        m_window.EditCode(input.text);
}

void EditorHandoff::handOver(const QString &code)
{
    if (m_handedOver)
        return;
    const QByteArray bytes = code.toUtf8();
    m_handedOver = m_out.write(bytes) == bytes.size();
    m_window.close();
}

} // namespace tasvorin
