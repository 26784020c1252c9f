#pragma once
// A sound player for tests: it plays nothing, takes no real time and remembers every call.
#include "platform/SoundPlayer.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform {

class RecordingSoundPlayer : public SoundPlayer {
public:
    enum class Kind { Async, Sync, Stop };
    struct Call {
        Kind kind;
        QByteArray image;  // a copy of the bytes played; empty for a stop
    };

    int deviceCount() override;
    void playAsync(const QByteArray& image) override;
    void playSync(const QByteArray& image) override;
    void stop() override;

    int devices = 1;                             // what deviceCount() reports
    int deviceCountCalls = 0;
    std::vector<Call> calls;
    // Called on every synchronous play, e.g. to move a virtual clock by the sound's
    // length (soundLengthMs in platform/WaveImage.h).
    std::function<void(const QByteArray&)> onSync;

    // Names an image so log() can show it, e.g. tag(game.sndWin, "sndWin").
    void tag(const QByteArray& image, const QString& name);
    // One line per call: "async sndCard", "sync sndWin", "stop"; an untagged image shows
    // as "(empty)" or "(N bytes)".
    QStringList log() const;
    int count(Kind kind) const;
    void clear() { calls.clear(); }

private:
    QString nameOf(const QByteArray& image) const;
    QHash<QByteArray, QString> m_tags;
};

} // namespace platform
