/*
 * Hands out the current clip as a pulled run of stereo frames, converted while it is read. Start,
 * Clear and Replace only change state; readData then walks it through lead, clip and silence, or
 * through a fade that ends by beginning the waiting clip. FPos is the place in the clip, while
 * FFrame counts frames handed out, and Begin ties the two together so that Rewind can map back.
 */
#include "ClipStream.h"

#include <QtEndian>
#include <cmath>

TClipStream::TClipStream(QObject* parent) : QIODevice(parent) {
    // Unbuffered: nothing is read ahead, so a replacement takes effect on the next read.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 TClipStream::Length(const TWaveClip& clip) {
    // Rounds up so a last partial frame still sounds: 1 frame at 48000 Hz gives 1, not 0. A rate
    // of 0 gives length 0 instead of a division by zero.
    return clip.Rate ? (clip.Frames() * Rate + clip.Rate - 1) / clip.Rate : 0;
}

void TClipStream::Start(const TWaveClip& clip) {
    FFrame = 0;
    Begin(clip, LeadFrames);
}

void TClipStream::Clear() {
    Begin(TWaveClip(), 0);
    FSilence = 0;
}

void TClipStream::Begin(const TWaveClip& clip, qint64 lead) {
    FBegun = FFrame;
    FBegunLead = lead;
    FClip = clip;
    FLength = Length(clip);
    FPos = -lead;
    FSilence = SilenceFrames;
    FFading = false;
    FNext = TWaveClip();
}

void TClipStream::Replace(const TWaveClip& clip) {
    if (FFading) {
        FNext = clip;
    } else if (FPos <= 0) {
        // The lead not yet read carries over: at FPos -1000 the new clip gets 1000 frames of lead.
        Begin(clip, -FPos); // nothing of the current clip has sounded yet
    } else if (FPos >= FLength) {
        Begin(clip, 0); // only silence is sounding: nothing to fade
    } else {
        FFading = true;
        FFadeLeft = FadeFrames;
        FNext = clip;
    }
}

bool TClipStream::Rewind(qint64 frame) {
    if (frame == FFrame)
        return true;
    if (FFading || frame < FBegun || frame > FFrame)
        return false;
    const qint64 at = frame - FBegun - FBegunLead; // negative in the lead
    FPos = qMin(at, FLength);
    // Silence read after the clip is given back: 100 frames past the end leave 17540 of 17640.
    FSilence = SilenceFrames - qMax<qint64>(0, at - FLength);
    FFrame = frame;
    return true;
}

bool TClipStream::Finished() const {
    return !FFading && FPos >= FLength && FSilence == 0;
}

qint64 TClipStream::bytesAvailable() const {
    const qint64 frames = FFading ? FFadeLeft + Length(FNext) + SilenceFrames
                                  : qMax<qint64>(0, FLength - FPos) + FSilence;
    return frames * FrameBytes + QIODevice::bytesAvailable();
}

int TClipStream::Sample(qint64 frame, int channel) const {
    if (frame >= FClip.Frames())
        return 0;
    const int c = FClip.Channels == 1 ? 0 : channel;
    const qint64 index = frame * FClip.Channels + c;
    if (FClip.Bits == 8)
        return (quint8(FClip.Data[index]) - 128) * 256;
    return qFromLittleEndian<qint16>(FClip.Data.data() + 2 * index);
}

void TClipStream::Frame(qint64 i, qint16 out[2]) const {
    const qint64 position = i * FClip.Rate;
    // At 22050 Hz, frame 3 gives j = 1 and r = 22050, halfway between source frames 1 and 2.
    const qint64 j = position / Rate, r = position % Rate;
    for (int c = 0; c < 2; ++c) {
        const int a = Sample(j, c);
        out[c] =
            r == 0 ? qint16(a) : qint16(std::lround(a + double(Sample(j + 1, c) - a) * r / Rate));
    }
}

qint64 TClipStream::readData(char* data, qint64 maxSize) {
    const qint64 frames = maxSize / FrameBytes;
    qint64 done = 0;
    while (done < frames) {
        qint16 frame[2] = {0, 0};
        if (FFading) {
            // Begins the waiting clip within the same read, without spending a frame.
            if (FFadeLeft == 0) {
                Begin(FNext, 0);
                continue;
            }
            if (FPos >= 0 && FPos < FLength)
                Frame(FPos, frame);
            // The factor falls from 220/221 to 1/221.
            for (qint16& s : frame)
                s = qint16(s * FFadeLeft / (FadeFrames + 1));
            ++FPos;
            --FFadeLeft;
        } else if (FPos < 0) {
            ++FPos;
        } else if (FPos < FLength) {
            Frame(FPos++, frame);
        } else if (FSilence > 0) {
            --FSilence;
        } else {
            break;
        }
        qToLittleEndian<qint16>(frame[0], data + done * FrameBytes);
        qToLittleEndian<qint16>(frame[1], data + done * FrameBytes + 2);
        ++done;
        ++FFrame;
    }
    return done * FrameBytes;
}

qint64 TClipStream::writeData(const char*, qint64) {
    return -1;
}
