/*
 * Cuts text for a one-line box: LeftWhole shortens it to a UTF-16 length on a grapheme boundary,
 * and FirstLine keeps what comes before the first break, without control characters.
 */
#include "platform/TextCut.h"

#include <QTextBoundaryFinder>

namespace platform {

QString LeftWhole(const QString& text, qsizetype maxUnits)
{
    if (maxUnits <= 0) return {};
    if (text.size() <= maxUnits) return text;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(maxUnits);
    // A cut inside a cluster steps back to its start: "ab" plus one surrogate pair cut to 3 units
    // lands mid-pair and returns "ab".
    if (!clusters.isAtBoundary()) clusters.toPreviousBoundary();
    return text.left(qMax<qsizetype>(clusters.position(), 0));
}

QString FirstLine(QStringView text)
{
    QString line;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == 0x85 || u == 0x2028 || u == 0x2029)
            break;
        if (u >= 0x20 && (u < 0x7F || u > 0x9F))
            line += c;
    }
    return line;
}

} // namespace platform
