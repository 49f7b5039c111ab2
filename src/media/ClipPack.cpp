#include "ClipPack.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

// A pack: "TCP2", the number of clips, then each clip as a header of 14 bytes (its size,
// where its samples start, how many bytes of samples, channels, predictor) and its body:
// the bytes before the samples as they are, for the weighed predictor each channel's
// weights (16 bits each), the misses channel by channel (zigzagged, all low bytes and then
// all high bytes), the bytes after the samples as they are.
namespace {

constexpr char Magic[4] = {'T', 'C', 'P', '2'};
constexpr qsizetype ClipHeader = 14;
// Predictors 0 to 3 are fixed polynomials; 4 and over weigh that many samples before, with
// weights worked out for the clip (a synthesised sound follows them closely).
constexpr int MaxPolynomial = 3;
constexpr int MaxWeights = 32;
constexpr int WeightShift = 12;
// Too short a clip does not pay for its weights.
constexpr qsizetype WeighedFrames = 4096;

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

// The sample expected at `f` by the weights of the samples before it, the earliest's
// first. The sum is taken modulo 2^32 when packing and unpacking alike, so a sum that
// overflows mispredicts the same way on both sides; a run of the same count of products
// of 16-bit numbers is what the compiler does several at a time.
inline qint32 Weighed(const qint16* weights, const qint16* samples, qsizetype f) {
    quint32 sum = 0;
    if (f >= MaxWeights) {
        const qint16* from = samples + (f - MaxWeights);
        for (int j = 0; j < MaxWeights; ++j)
            sum += quint32(qint32(weights[j]) * qint32(from[j]));
    } else {
        for (qsizetype j = MaxWeights - f; j < MaxWeights; ++j)
            sum += quint32(qint32(weights[j]) * qint32(samples[f - MaxWeights + j]));
    }
    return qint32(sum) >> WeightShift;
}

// The sample expected at `f` from the ones before it, by a polynomial through the last
// `order` of them, or by the weights.
inline qint32 Predict(int order, const qint16* weights, const qint16* samples, qsizetype f) {
    const auto at = [&](qsizetype back) { return f >= back ? qint32(samples[f - back]) : 0; };
    switch (order) {
    case 0:
        return 0;
    case 1:
        return at(1);
    case 2:
        return 2 * at(1) - at(2);
    case 3:
        return 3 * at(1) - 3 * at(2) + at(3);
    default:
        return Weighed(weights, samples, f);
    }
}

quint16 Zigzag(quint16 miss) {
    const qint16 v = qint16(miss);
    return quint16((quint16(v) << 1) ^ quint16(v >> 15));
}
quint16 Unzigzag(quint16 u) {
    return quint16((u >> 1) ^ quint16(-qint16(u & 1)));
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

// The weights that best predict each sample from the `order` before it (least squares,
// through the autocorrelation), in fixed point, the earliest sample's first.
QList<qint16> Weights(const QList<qint16>& samples, int order) {
    QList<double> r(order + 1, 0.0);
    for (int k = 0; k <= order; ++k)
        for (qsizetype i = k; i < samples.size(); ++i)
            r[k] += double(samples[i]) * samples[i - k];
    QList<double> a(order + 1, 0.0);
    // A little noise assumed beside the sound keeps a pure tone from making the weights
    // run wild.
    r[0] *= 1 + 1e-10;
    if (r[0] > 0) {
        a[0] = 1;
        double error = r[0];
        for (int i = 1; i <= order && error > 0; ++i) {
            double acc = r[i];
            for (int j = 1; j < i; ++j)
                acc += a[j] * r[i - j];
            const double k = -acc / error;
            if (!(std::abs(k) < 1))
                break;
            const QList<double> before = a;
            for (int j = 1; j < i; ++j)
                a[j] = before[j] + k * before[i - j];
            a[i] = k;
            error *= 1 - k * k;
        }
    }
    QList<qint16> weights(order);
    for (int j = 0; j < order; ++j)
        weights[order - 1 - j] =
            qint16(std::clamp(std::lround(-a[j + 1] * (1 << WeightShift)), -32768L, 32767L));
    return weights;
}

struct TChannel {
    QList<qint16> Samples;
    QList<qint16> Weights;
};

// What the predictor misses in one channel, modulo 2^16, and about how many bits they take.
QList<quint16> Misses(const TChannel& c, int order, qint64* cost) {
    QList<quint16> misses(c.Samples.size());
    qint64 sum = 0;
    for (qsizetype f = 0; f < c.Samples.size(); ++f) {
        misses[f] =
            quint16(c.Samples[f] - Predict(order, c.Weights.constData(), c.Samples.constData(), f));
        sum += std::bit_width(Zigzag(misses[f]));
    }
    if (cost)
        *cost = sum;
    return misses;
}

} // namespace

QByteArray PackClips(const QList<QByteArray>& waves) {
    QByteArray out(Magic, 4);
    Put32(out, quint32(waves.size()));
    for (const QByteArray& wave : waves) {
        const TSamples s = FindSamples(wave);
        const qsizetype frames = s.Length / (2 * s.Channels);
        QList<TChannel> channels(s.Channels);
        for (int c = 0; c < s.Channels; ++c) {
            channels[c].Samples.resize(frames);
            for (qsizetype f = 0; f < frames; ++f)
                channels[c].Samples[f] = qFromLittleEndian<qint16>(wave.constData() + s.Start +
                                                                   2 * (f * s.Channels + c));
        }
        // The predictor whose misses are smallest in all.
        int best = 0;
        qint64 bestCost = -1;
        const auto weigh = [&](int order) {
            qint64 cost = 0;
            for (const TChannel& c : channels) {
                qint64 one = 0;
                Misses(c, order, &one);
                cost += one;
            }
            if (bestCost < 0 || cost < bestCost) {
                best = order;
                bestCost = cost;
            }
        };
        for (int order = 0; order <= MaxPolynomial; ++order)
            weigh(order);
        if (frames >= WeighedFrames) {
            for (TChannel& c : channels)
                c.Weights = Weights(c.Samples, MaxWeights);
            weigh(MaxWeights);
        }
        Put32(out, quint32(wave.size()));
        Put32(out, quint32(s.Start));
        Put32(out, quint32(s.Length));
        out.append(char(s.Channels));
        out.append(char(best));
        out.append(wave.constData(), s.Start);
        if (best > MaxPolynomial)
            for (const TChannel& c : channels)
                for (qint16 w : c.Weights) {
                    char bytes[2];
                    qToLittleEndian(w, bytes);
                    out.append(bytes, 2);
                }
        for (const TChannel& c : channels) {
            const QList<quint16> misses = Misses(c, best, nullptr);
            for (quint16 m : misses)
                out.append(char(Zigzag(m) & 0xff));
            for (quint16 m : misses)
                out.append(char(Zigzag(m) >> 8));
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
        const qsizetype weighed = order > MaxPolynomial ? 2 * qsizetype(order) * channels : 0;
        if (packed.size() - at < weighed || packed.size() - at - weighed < size || start > size ||
            length > size - start || channels < 1 ||
            (order > MaxPolynomial && order != MaxWeights) || length % (2 * channels))
            return std::nullopt;
        const char* body = packed.data() + at;
        QByteArray wave(size, Qt::Uninitialized);
        char* out = wave.data();
        memcpy(out, body, size_t(start));
        const qsizetype frames = length / (2 * channels);
        const char* weights = body + start;
        const char* misses = weights + weighed;
        QList<qint16> samples(frames);
        std::array<qint16, MaxWeights> w{};
        for (int c = 0; c < channels; ++c) {
            if (weighed)
                for (int j = 0; j < order; ++j)
                    w[size_t(j)] = qint16(U16(weights + 2 * (qsizetype(c) * order + j)));
            const char* low = misses + 2 * qsizetype(c) * frames;
            const char* high = low + frames;
            qint16* decoded = samples.data();
            for (qsizetype f = 0; f < frames; ++f) {
                const quint16 miss = Unzigzag(quint16(quint8(low[f]) | quint8(high[f]) << 8));
                // The weighed loop apart, where most of the unpacking's time goes.
                const qint32 expected =
                    weighed ? Weighed(w.data(), decoded, f) : Predict(order, nullptr, decoded, f);
                decoded[f] = qint16(quint16(miss + quint16(expected)));
                qToLittleEndian(decoded[f], out + start + 2 * (f * channels + c));
            }
        }
        memcpy(out + start + length, misses + length, size_t(size - start - length));
        waves.append(std::move(wave));
        at += weighed + size;
    }
    if (at != packed.size())
        return std::nullopt;
    return waves;
}
