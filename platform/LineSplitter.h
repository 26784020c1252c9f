#pragma once
// Cuts text that arrives in pieces from another program into whole lines, holding at most
// one short line: a line longer than the limit is dropped whole, so what the other side
// writes never grows our memory.
#include <QByteArray>
#include <QList>

namespace platform {

class LineSplitter {
public:
    explicit LineSplitter(qsizetype maxLine) : m_max(maxLine) {}
    // The lines that the new piece completes, without their line breaks.
    QList<QByteArray> feed(QByteArrayView piece);
    void reset();

private:
    qsizetype m_max;
    QByteArray m_partial;
    bool m_tooLong = false;  // dropping the rest of a line that passed the limit
};

} // namespace platform
