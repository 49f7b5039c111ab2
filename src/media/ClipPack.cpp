#include "ClipPack.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

// A pack: "TCP1", the number of clips, then each clip as a header of 14 bytes (its size,
// where its samples start, how many bytes of samples, channels, prediction order) and
// exactly as many bytes as the file has: the bytes before the samples as they are, the
// misses channel by channel, the bytes after the samples as they are.
namespace {

constexpr char Magic[4] = {'T', 'C', 'P', '1'};
constexpr qsizetype ClipHeader = 14;
constexpr int MaxOrder = 3;

quint16 U16(const char* at) {
    return qFromLittleEndian<quint16>(at);
}
quint32 U32(const char* at) {
    return qFromLittleEndian<quint32>(at);
}
void Put32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The sample expected after the last ones (last[0] the latest), by a polynomial through them.
qint32 Predict(int order, const std::array<qint32, MaxOrder>& last) {
    switch (order) {
    case 1:
        return last[0];
    case 2:
        return 2 * last[0] - last[1];
    case 3:
        return 3 * last[0] - 3 * last[1] + last[2];
    default:
        return 0;
    }
}

void Shift(std::array<qint32, MaxOrder>& last, qint32 sample) {
    last[2] = last[1];
    last[1] = last[0];
    last[0] = sample;
}

// Where a WAVE file keeps 16-bit PCM samples; nothing to code for any other file.
struct TSamples {
    qsizetype Start = 0, Length = 0;
    int Channels = 1;
};

TSamples FindSamples(const QByteArray& wave) {
    TSamples none{wave.size(), 0, 1};
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE")
        return none;
    int channels = 0;
    qsizetype at = 12;
    while (wave.size() - at >= 8) {
        const char* chunk = wave.constData() + at;
        const qsizetype size = U32(chunk + 4);
        const qsizetype body = at + 8;
        if (!memcmp(chunk, "fmt ", 4) && size >= 16 && wave.size() - body >= 16) {
            const int tag = U16(chunk + 8), bits = U16(chunk + 22);
            const int count = U16(chunk + 10);
            // The pack keeps the number of channels in a byte.
            channels = tag == 1 && bits == 16 && count <= 255 ? count : 0;
        } else if (!memcmp(chunk, "data", 4)) {
            if (channels <= 0)
                return none;
            const qsizetype frame = 2 * qsizetype(channels);
            const qsizetype length = std::min(size, wave.size() - body) / frame * frame;
            return {body, length, channels};
        }
        if (wave.size() - body < size)
            return none;
        at = body + size + (size & 1);
    }
    return none;
}

qint16 Sample(const char* samples, int channels, int channel, qsizetype frame) {
    return qFromLittleEndian<qint16>(samples + 2 * (frame * channels + channel));
}

// The order whose misses are smallest in all.
int BestOrder(const char* samples, qsizetype frames, int channels) {
    int best = 0;
    qint64 bestSum = -1;
    for (int order = 0; order <= MaxOrder; ++order) {
        qint64 sum = 0;
        for (int c = 0; c < channels; ++c) {
            std::array<qint32, MaxOrder> last{};
            for (qsizetype f = 0; f < frames; ++f) {
                const qint32 s = Sample(samples, channels, c, f);
                sum += std::abs(s - Predict(order, last));
                Shift(last, s);
            }
        }
        if (bestSum < 0 || sum < bestSum) {
            best = order;
            bestSum = sum;
        }
    }
    return best;
}

} // namespace

QByteArray PackClips(const QList<QByteArray>& waves) {
    QByteArray out(Magic, 4);
    Put32(out, quint32(waves.size()));
    for (const QByteArray& wave : waves) {
        const TSamples s = FindSamples(wave);
        const char* samples = wave.constData() + s.Start;
        const qsizetype frames = s.Length / (2 * s.Channels);
        const int order = BestOrder(samples, frames, s.Channels);
        Put32(out, quint32(wave.size()));
        Put32(out, quint32(s.Start));
        Put32(out, quint32(s.Length));
        out.append(char(s.Channels));
        out.append(char(order));
        out.append(wave.constData(), s.Start);
        for (int c = 0; c < s.Channels; ++c) {
            std::array<qint32, MaxOrder> last{};
            for (qsizetype f = 0; f < frames; ++f) {
                const qint32 sample = Sample(samples, s.Channels, c, f);
                char miss[2];
                // Kept to 16 bits: the unpacking adds it back modulo 2^16.
                qToLittleEndian(quint16(sample - Predict(order, last)), miss);
                out.append(miss, 2);
                Shift(last, sample);
            }
        }
        out.append(wave.constData() + s.Start + s.Length, wave.size() - s.Start - s.Length);
    }
    return out;
}

std::optional<QList<QByteArray>> UnpackClips(QByteArrayView packed) {
    if (packed.size() < 8 || memcmp(packed.data(), Magic, 4))
        return std::nullopt;
    const quint32 count = U32(packed.data() + 4);
    qsizetype at = 8;
    if (count > quint32((packed.size() - at) / ClipHeader))
        return std::nullopt;
    QList<QByteArray> waves;
    waves.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        if (packed.size() - at < ClipHeader)
            return std::nullopt;
        const char* header = packed.data() + at;
        const qsizetype size = U32(header), start = U32(header + 4), length = U32(header + 8);
        const int channels = quint8(header[12]), order = quint8(header[13]);
        at += ClipHeader;
        if (packed.size() - at < size || start > size || length > size - start || channels < 1 ||
            order > MaxOrder || length % (2 * channels))
            return std::nullopt;
        const char* body = packed.data() + at;
        QByteArray wave(size, Qt::Uninitialized);
        char* out = wave.data();
        memcpy(out, body, size_t(start));
        const qsizetype frames = length / (2 * channels);
        const char* misses = body + start;
        for (int c = 0; c < channels; ++c) {
            std::array<qint32, MaxOrder> last{};
            for (qsizetype f = 0; f < frames; ++f) {
                const quint16 miss = U16(misses + 2 * (qsizetype(c) * frames + f));
                const qint16 sample = qint16(quint16(miss + quint16(Predict(order, last))));
                qToLittleEndian(sample, out + start + 2 * (f * channels + c));
                Shift(last, sample);
            }
        }
        memcpy(out + start + length, body + start + length, size_t(size - start - length));
        waves.append(std::move(wave));
        at += size;
    }
    if (at != packed.size())
        return std::nullopt;
    return waves;
}
