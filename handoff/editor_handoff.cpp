#include "editor_handoff.h"

#include "code_input.h"
#include "main_frm.h"
#include "platform.h"

#include <QEvent>
#include <QIODevice>

namespace tasvorin {
namespace {

constexpr std::int32_t kRefusalStyle = kIconExclamation | kOkOnly;
constexpr char kRefusalTitle[] = "Tasvorin";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr qint64 kChunkBytes = 64 * 1024;

} // namespace

EditorHandoff::EditorHandoff(MainFrm &window, Platform &platform, QIODevice &out)
    : QObject(&window), m_window(window), m_platform(platform), m_out(out)
{
    connect(&m_window, &MainFrm::codeCopied, this, &EditorHandoff::handOver);
    m_window.installEventFilter(this);
}

void EditorHandoff::readCode(QIODevice &in)
{
    const CodeInput input = ReadCodeInput(in);
    m_input = input.bytes;
    if (!input.refusal.isEmpty()) {
        if (m_input.size() > kMaxCodeInputBytes)
            m_unread = &in;
        m_platform.messageBox(input.refusal, kRefusalStyle, QString::fromLatin1(kRefusalTitle));
        return;
    }
    if (!input.text.isEmpty())
        m_read = m_window.EditCode(input.text);
}

void EditorHandoff::leave()
{
    if (!m_written)
        giveBack();
}

bool EditorHandoff::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Close)
        leave();
    return QObject::eventFilter(watched, event);
}

void EditorHandoff::handOver(const QString &code)
{
    if (m_written)
        return;
    if (m_read || m_input.isEmpty()) {
        // Only a new line takes the platform's line ends: the editor's own
        // code keeps its own.
        if (m_read)
            m_out.setTextModeEnabled(false);
        QByteArray bytes = code.toUtf8();
        if (m_read && m_input.startsWith(kByteOrderMark))
            bytes.prepend(kByteOrderMark);
        m_written = true;
        m_handedOver = m_out.write(bytes) == bytes.size();
    } else {
        giveBack();
    }
    m_window.close();
}

void EditorHandoff::giveBack()
{
    m_written = true;
    m_out.setTextModeEnabled(false);
    m_out.write(m_input);
    if (m_unread == nullptr)
        return;
    for (QByteArray chunk = m_unread->read(kChunkBytes); !chunk.isEmpty();
         chunk = m_unread->read(kChunkBytes))
        m_out.write(chunk);
}

} // namespace tasvorin
