#include "platform/TextCut.h"

#include <QTextBoundaryFinder>

namespace platform {

QString LeftWhole(const QString& text, qsizetype maxUnits)
{
    if (maxUnits <= 0) return {};
    if (text.size() <= maxUnits) return text;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(maxUnits);
    if (!clusters.isAtBoundary()) clusters.toPreviousBoundary();
    return text.left(qMax<qsizetype>(clusters.position(), 0));
}

} // namespace platform
