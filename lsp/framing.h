// JSON-RPC's Content-Length framing, as LSP 3.17 frames its messages: bytes
// in, whole message bodies out, whatever pieces the bytes come in.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace tasvorin::lsp {

class FrameReader
{
public:
    using Body = std::function<void(const QByteArray &body)>;
    // A header that gives no length it can keep to: the bytes up to the
    // blank line that ends it are dropped, and reading goes on after it.
    using Fault = std::function<void(const QString &why)>;

    FrameReader(Body body, Fault fault);

    void feed(const QByteArray &bytes);
    // Bytes that began a message the input ended inside.
    bool pending() const { return !m_buffer.isEmpty() || m_skip > 0; }

private:
    // A body larger than this is skipped: no document needs it, and holding
    // it could take all the memory there is.
    static constexpr qint64 kLargestBody = qint64(1) << 30;

    static constexpr qsizetype kLongestHeader = 64 * 1024;

    enum class Header
    {
        Read,
        Faulty,
        Incomplete,
    };
    Header takeHeader();

    Body m_body;
    Fault m_fault;
    QByteArray m_buffer;
    qsizetype m_start = 0; // where unread bytes begin in m_buffer
    qint64 m_length = -1;  // the body's, once its header was read
    qint64 m_skip = 0;     // bytes of a body too large still to drop
};

// One framed message.
QByteArray Frame(const QByteArray &body);

} // namespace tasvorin::lsp
