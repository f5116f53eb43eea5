#include "framing.h"

#include <QList>

#include <algorithm>

namespace tasvorin::lsp {

FrameReader::FrameReader(Body body, Fault fault)
    : m_body(std::move(body)), m_fault(std::move(fault))
{
}

void FrameReader::feed(const QByteArray &bytes)
{
    qsizetype from = 0;
    if (m_skip > 0) {
        from = qsizetype(std::min<qint64>(m_skip, bytes.size()));
        m_skip -= from;
    }
    m_buffer.append(bytes.constData() + from, bytes.size() - from);
    for (;;) {
        if (m_length < 0) {
            const Header header = takeHeader();
            if (header == Header::Incomplete)
                break;
            if (header == Header::Faulty)
                continue;
        }
        const qint64 available = m_buffer.size() - m_start;
        if (m_length > kLargestBody) {
            const qint64 dropped = std::min(m_length, available);
            m_skip = m_length - dropped;
            m_start += qsizetype(dropped);
            m_fault(QStringLiteral("a message of %1 bytes is larger than any taken; skipped")
                        .arg(m_length));
            m_length = -1;
            continue;
        }
        if (available < m_length)
            break;
        const QByteArray body = m_buffer.mid(m_start, qsizetype(m_length));
        m_start += qsizetype(m_length);
        m_length = -1;
        m_body(body);
    }
    // Dropping what was read in one go keeps a long run of small messages
    // from copying the buffer again for each.
    m_buffer.remove(0, m_start);
    m_start = 0;
}

FrameReader::Header FrameReader::takeHeader()
{
    const qsizetype end = m_buffer.indexOf("\r\n\r\n", m_start);
    if (end < 0) {
        // Bytes that are no header never end one: dropped, so that they
        // cannot pile up.
        if (m_buffer.size() - m_start <= kLongestHeader)
            return Header::Incomplete;
        m_fault(QStringLiteral("%1 bytes without a header's end; dropped")
                    .arg(m_buffer.size() - m_start));
        m_start = m_buffer.size();
        return Header::Incomplete;
    }
    const QByteArray header = m_buffer.mid(m_start, end - m_start);
    m_start = end + 4;
    qint64 length = -1;
    for (const QByteArray &line : header.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 ||
            line.left(colon).trimmed().compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        bool number = false;
        length = line.mid(colon + 1).trimmed().toLongLong(&number);
        if (!number)
            length = -1;
    }
    if (length < 0) {
        m_fault(QStringLiteral("a header without a Content-Length: %1")
                    .arg(QString::fromUtf8(header.left(200))));
        return Header::Faulty;
    }
    m_length = length;
    return Header::Read;
}

QByteArray Frame(const QByteArray &body)
{
    return "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace tasvorin::lsp
