#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The PCM samples of a WAVE file, read in place from its bytes.
struct TWaveClip {
    int Channels = 0;
    int Rate = 0;
    int Bits = 0;        // 8 (unsigned) or 16 (signed, little-endian)
    QByteArrayView Data; // whole frames only; points into the file's bytes
    qint64 Frames() const { return Channels && Bits ? Data.size() / (Channels * Bits / 8) : 0; }
};

// Finds the format and data chunks of a RIFF WAVE file (other chunks, such as LIST, are
// skipped). Accepts PCM with 1 or 2 channels of 8 or 16 bits; false for anything else.
bool ParseWave(const QByteArray& bytes, TWaveClip& clip);
