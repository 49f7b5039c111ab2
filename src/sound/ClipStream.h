#pragma once

#include "WaveFile.h"

#include <QIODevice>

// What the sink reads: the current clip converted to one fixed format, then a stretch of
// silence that pushes the clip's end out of the sink's buffer. A new clip fades the
// current one out within a few milliseconds and follows it in the same stream, so the
// cut never clicks and two clips never sound together.
class TClipStream : public QIODevice {
public:
    // Every clip is played as 16-bit little-endian stereo at this rate.
    static constexpr int Rate = 44100;
    static constexpr int FrameBytes = 4;               // stereo, 16 bits
    static constexpr int FadeFrames = Rate / 200;      // 5 ms
    static constexpr int SilenceFrames = Rate * 2 / 5; // 400 ms
    // A fresh stream may lose its first few milliseconds as the server starts it.
    static constexpr int LeadFrames = Rate / 40; // 25 ms

    explicit TClipStream(QObject* parent = nullptr);

    // Drops whatever is left and starts clip after a short lead of silence.
    void Start(const TWaveClip& clip);
    // Drops everything: the stream is finished.
    void Clear();
    // Fades out what is sounding and plays clip after it; replaces a clip still waiting.
    void Replace(const TWaveClip& clip);
    // Whether everything has been read, the silence after the last clip included.
    bool Finished() const;
    // Frames read since Start.
    qint64 Position() const { return FFrame; }
    // Frames of the silence after the last clip read so far; 0 while a clip is read, and
    // with no clip at all.
    qint64 SilenceRead() const {
        return FFading || FPos < FLength || FLength == 0 ? 0 : SilenceFrames - FSilence;
    }
    // Goes back to frame, as if nothing after it had been read: only within the clip (or
    // its lead or silence) begun last, and not during a fade. False when it cannot.
    bool Rewind(qint64 frame);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    // Frame i of the current clip at the stream's rate, by linear interpolation.
    void Frame(qint64 i, qint16 out[2]) const;
    int Sample(qint64 frame, int channel) const;
    static qint64 Length(const TWaveClip& clip);
    void Begin(const TWaveClip& clip, qint64 lead);

    TWaveClip FClip;
    qint64 FLength = 0;  // frames of FClip at the stream's rate
    qint64 FPos = 0;     // negative during the lead
    qint64 FSilence = 0; // frames of silence still to come
    qint64 FFadeLeft = 0;
    bool FFading = false;
    TWaveClip FNext;
    qint64 FFrame = 0; // frames read since Start
    qint64 FBegun = 0; // FFrame when the current clip began
    qint64 FBegunLead = 0;
};
