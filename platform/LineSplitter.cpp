/*
 * Collects bytes into the held partial line until a LF, returning each completed line; once a line
 * passes m_max, the rest of it up to its LF is dropped.
 */
#include "platform/LineSplitter.h"

namespace platform {

QList<QByteArray> LineSplitter::feed(QByteArrayView piece)
{
    QList<QByteArray> lines;
    while (!piece.isEmpty()) {
        const qsizetype end = piece.indexOf('\n');
        const QByteArrayView part = end < 0 ? piece : piece.first(end);
        // With m_max 40, a 30-byte partial plus 15 more bytes sets m_tooLong, so that line is
        // never returned.
        if (!m_tooLong && m_partial.size() + part.size() <= m_max)
            m_partial += part;
        else
            m_tooLong = true;
        if (end < 0)
            break;
        if (!m_tooLong)
            lines += m_partial;
        reset();
        piece = piece.sliced(end + 1);
    }
    return lines;
}

void LineSplitter::reset()
{
    m_partial.clear();
    m_tooLong = false;
}

} // namespace platform
