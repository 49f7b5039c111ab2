#pragma once

#include "media/WaveList.h"
#include "sound/ClipStream.h"
#include "sound/WaveFile.h"

#include <QByteArray>

// The game's clips, loaded once.
inline const TWaveList& Clips() {
    static const TWaveList clips = LoadClips();
    return clips;
}

// What the player hands the server for clip n, between the lead and the silence after it:
// found unchanged in a recording, the clip was heard whole, at its level.
inline QByteArray Streamed(int n) {
    TWaveClip clip;
    ParseWave(Clips().Item(n), clip);
    TClipStream stream;
    stream.Start(clip);
    const QByteArray all = stream.readAll();
    const qint64 lead = TClipStream::LeadFrames * 4, tail = TClipStream::SilenceFrames * 4;
    return all.mid(lead, all.size() - lead - tail);
}

// Points PULSE_SERVER at another address while it lives: a player connects wherever it
// says, also when it connects again.
class TServerAddress {
public:
    explicit TServerAddress(const QString& address) : FOld(qgetenv("PULSE_SERVER")) {
        qputenv("PULSE_SERVER", address.toLocal8Bit());
    }
    ~TServerAddress() { qputenv("PULSE_SERVER", FOld); }
    TServerAddress(const TServerAddress&) = delete;
    TServerAddress& operator=(const TServerAddress&) = delete;

private:
    QByteArray FOld;
};
