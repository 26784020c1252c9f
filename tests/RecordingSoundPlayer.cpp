/*
 * Stands in for the sound player by recording each play and stop as a Call in the order made,
 * without producing any sound. log() turns that record into readable lines: an image named through
 * tag() shows by its name, any other by its byte count. onSync lets a test react to each
 * synchronous play, for example to advance a clock.
 */
#include "RecordingSoundPlayer.h"

#include <algorithm>

namespace platform {

int RecordingSoundPlayer::deviceCount()
{
    ++deviceCountCalls;
    return devices;
}

void RecordingSoundPlayer::playAsync(const QByteArray& image)
{
    calls.push_back({Kind::Async, image});
}

void RecordingSoundPlayer::playSync(const QByteArray& image)
{
    calls.push_back({Kind::Sync, image});
    // The call is recorded before onSync runs, so a hook that inspects calls already sees this
    // play.
    if (onSync)
        onSync(image);
}

void RecordingSoundPlayer::stop()
{
    calls.push_back({Kind::Stop, {}});
}

void RecordingSoundPlayer::tag(const QByteArray& image, const QString& name)
{
    m_tags.insert(image, name);
}

QString RecordingSoundPlayer::nameOf(const QByteArray& image) const
{
    // Tags are keyed by the image's whole byte content, so two equal images share one name, and a
    // second tag() of the same bytes replaces the first.
    if (const auto it = m_tags.constFind(image); it != m_tags.constEnd())
        return it.value();
    if (image.isEmpty())
        return QStringLiteral("(empty)");
    return QStringLiteral("(%1 bytes)").arg(image.size());
}

QStringList RecordingSoundPlayer::log() const
{
    QStringList out;
    for (const Call& c : calls) {
        switch (c.kind) {
        case Kind::Async: out << QStringLiteral("async ") + nameOf(c.image); break;
        case Kind::Sync: out << QStringLiteral("sync ") + nameOf(c.image); break;
        case Kind::Stop: out << QStringLiteral("stop"); break;
        }
    }
    return out;
}

int RecordingSoundPlayer::count(Kind kind) const
{
    return int(std::count_if(calls.begin(), calls.end(),
                             [kind](const Call& c) { return c.kind == kind; }));
}

} // namespace platform
