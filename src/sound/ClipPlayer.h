#pragma once

#include "media/SoundOutput.h"
#include "media/WaveList.h"

#include <QAudio>
#include <QObject>
#include <functional>
#include <memory>

class QAudioSink;
class TClipStream;

// Plays the clips of a list on the default audio output, one at a time, from memory.
class TClipPlayer : public QObject, public ISoundOutput {
    Q_OBJECT
public:
    // A clip the system refuses is shown through report.
    TClipPlayer(TWaveList clips, std::function<void(const QString&)> report,
                QObject* parent = nullptr);
    // Stops playback first, so nothing reads the clips after they are gone.
    ~TClipPlayer() override;

    // Starts clip n and returns at once. A clip still sounding is faded out and replaced.
    // Silent for an empty clip or when there is no output device; a clip the system
    // refuses is reported.
    void Play(int n) override;
    // Ends whatever is sounding.
    void Stop() override;

private:
    void Refused(QAudio::Error error);
    void DropSink();
    void SinkStateChanged();
    void ReleaseWhenDone();

    TWaveList FClips; // shares the list's bytes, which stay put while they play
    std::function<void(const QString&)> FReport;
    std::unique_ptr<TClipStream> FStream;
    std::unique_ptr<QAudioSink> FSink;
    QByteArray FDevice; // the output FSink was made for
    bool FStarting = false;
    bool FRefusalShown = false; // until a clip starts again
};
