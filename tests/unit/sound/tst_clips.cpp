// The four embedded clips keep the catalogue's formats, lengths, levels and character,
// and the WAVE reader finds their chunks the way a player must.
#include "media/ClipPack.h"
#include "media/WaveList.h"
#include "sound/WaveFile.h"

#include <QFile>
#include <QResource>
#include <QTest>
#include <QtEndian>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace {

// Little-endian fields, 0 past the end.
quint32 Field(const QByteArray& b, qint64 at, int bytes) {
    quint32 value = 0;
    // Goes from the most significant byte down, shifting earlier bytes up each time: the bytes 44
    // AC 00 00 give 0xAC44, which is 44100. at must not be negative, as only the upper end is
    // checked.
    for (int k = bytes - 1; k >= 0; --k)
        value = value << 8 | (at + k < b.size() ? quint8(b.at(at + k)) : 0);
    return value;
}
quint32 U32(const QByteArray& b, qint64 at) {
    return Field(b, at, 4);
}
quint16 U16(const QByteArray& b, qint64 at) {
    return quint16(Field(b, at, 2));
}

// The samples of a clip read straight from the fixed layout (format chunk first, then
// data), as fractions of full scale, channels interleaved.
struct TSamples {
    // Both stay 0 when Samples gets fewer than 44 bytes; Frames then gives 0 instead of dividing
    // by zero.
    int Channels = 0, Rate = 0;
    QList<double> Values;
    qint64 Frames() const { return Channels ? Values.size() / Channels : 0; }
    // Largest magnitude over frames [from, to).
    double Peak(qint64 from, qint64 to) const {
        // Only to is cut back to the clip's length, and an empty range gives 0.
        double peak = 0;
        for (qint64 i = from * Channels; i < qMin(to, Frames()) * Channels; ++i)
            peak = qMax(peak, std::abs(Values[i]));
        return peak;
    }
    // Root mean square over frames [from, to), all channels together. Unlike Peak it does not cut
    // the range back: to must not pass Frames(), and an empty range would divide zero by zero.
    double Rms(qint64 from, qint64 to) const {
        double sum = 0;
        for (qint64 i = from * Channels; i < to * Channels; ++i)
            sum += Values[i] * Values[i];
        return std::sqrt(sum / double((to - from) * Channels));
    }
    // The strongest period between minHz and maxHz in a window, by autocorrelation of the
    // first channel.
    double Pitch(double start, double length, double minHz, double maxHz) const {
        // start and length are in seconds. The clip must reach the longest lag past the window: at
        // 44100 Hz, 0.45 s and 0.03 s give frames 19845 to 21167, and a lag of 294 reads on from
        // there.
        const qint64 a = qint64(start * Rate), n = qint64(length * Rate);
        // Starts below zero so that even a silent window, where every sum is 0, picks a lag and
        // the division at the end has a divisor.
        double best = -1;
        int bestLag = 0;
        // A high pitch has a short lag, so maxHz gives the first one: at 44100 Hz, 2000 to 150 Hz
        // means lags 22 to 294.
        for (int lag = int(Rate / maxHz); lag <= int(Rate / minHz); ++lag) {
            double sum = 0;
            for (qint64 i = a; i < a + n; ++i)
                sum += Values[i * Channels] * Values[(i + lag) * Channels];
            // Strictly greater, so that of equal sums the shortest lag wins: twice the period
            // matches a steady tone as well, and would read an octave low.
            if (sum > best) {
                best = sum;
                bestLag = lag;
            }
        }
        // Lags are whole frames, so the answer comes in steps: at 44100 Hz, lag 34 is 1297 Hz and
        // lag 33 is 1336 Hz. Tests need bounds wider than that.
        return double(Rate) / bestLag;
    }
};

// Does not go through ParseWave, so the checks on sound stand apart from the reader. The offsets
// hold only for a 16-byte format chunk followed directly by the data; layout checks that for each
// embedded clip.
TSamples Samples(const QByteArray& wave) {
    TSamples s;
    if (wave.size() < 44)
        return s;
    s.Channels = U16(wave, 22);
    s.Rate = int(U32(wave, 24));
    const int bits = U16(wave, 34);
    const qint64 size = U32(wave, 40);
    const char* d = wave.constData() + 44;
    // Reads no more than the bytes present, whatever the size field claims. bits must be 8 or 16:
    // it divides here, and anything but 8 is read as 16-bit. 8-bit samples are unsigned around
    // 128, so 0 becomes -1.0 and 255 about 0.99.
    for (qint64 i = 0; i < qMin(size, wave.size() - 44) / (bits / 8); ++i)
        s.Values.append(bits == 8 ? (quint8(d[i]) - 128) / 128.0
                                  : qFromLittleEndian<qint16>(d + 2 * i) / 32768.0);
    return s;
}

// The list is loaded on the first call and lives until the program ends, so a test may hold on to
// the reference.
const QByteArray& Clip(int n) {
    static const TWaveList clips = LoadClips();
    return clips.Item(n);
}

// A WAVE file from its parts: RIFF header, then the given chunks in order.
QByteArray Chunk(const char* id, const QByteArray& body, qint64 claimed = -1) {
    // A claimed size of 0 or more is written in place of the true one, to make chunks that lie. It
    // is 64 bits wide so that 0xFFFFFFF0 stays positive and is not taken for the default -1.
    QByteArray c(id, 4);
    c.append(4, 0);
    qToLittleEndian<quint32>(quint32(claimed < 0 ? body.size() : claimed), c.data() + 4);
    c += body;
    // Chunks start at even offsets, but the pad byte is not counted in the size: "abc" claims 3
    // and takes 12 bytes with its header.
    if (body.size() % 2)
        c.append('\0');
    return c;
}
// size may be more than 16, leaving zeros at the end, or less, for a chunk too short to be valid;
// it must be at least 4 for the two fields written first.
QByteArray Format(int tag, int channels, int rate, int bits, int size = 16) {
    QByteArray f(size, 0);
    qToLittleEndian<quint16>(quint16(tag), f.data());
    qToLittleEndian<quint16>(quint16(channels), f.data() + 2);
    // With a size of 10 these fields would be written past the end of the array.
    if (size >= 16) {
        qToLittleEndian<quint32>(quint32(rate), f.data() + 4);
        // Bytes per second, then bytes per frame: 44100 Hz stereo 16-bit gives 176400 and 4.
        qToLittleEndian<quint32>(quint32(rate * channels * bits / 8), f.data() + 8);
        qToLittleEndian<quint16>(quint16(channels * bits / 8), f.data() + 12);
        qToLittleEndian<quint16>(quint16(bits), f.data() + 14);
    }
    return Chunk("fmt ", f);
}
QByteArray Riff(const QByteArray& chunks, const char* form = "WAVE") {
    QByteArray r("RIFF", 4);
    r.append(4, 0);
    // The RIFF size leaves out its own first eight bytes but counts the four of the form name.
    qToLittleEndian<quint32>(quint32(chunks.size() + 4), r.data() + 4);
    return r + QByteArray(form, 4) + chunks;
}

} // namespace

// A long stereo chord: enough frames for weights of its own, and two full-scale clicks,
// whose misses wrap past 16 bits.
QByteArray Chord() {
    // Two channels of two bytes for 6000 frames: 24000 bytes. The loop counts samples, not frames.
    QByteArray chord(2 * 2 * 6000, 0);
    for (int i = 0; i < 2 * 6000; ++i) {
        // i / 2 is a whole-number division, giving the frame, so both channels of a frame share
        // one moment in time.
        const double t = i / 2 / 44100.0;
        // The tones add up to at most 28000, within 16 bits, so only the two clicks reach full
        // scale.
        const double v = 20000 * std::sin(2 * M_PI * (i % 2 ? 440 : 554) * t) * std::exp(-3 * t) +
                         8000 * std::sin(2 * M_PI * 1320 * t);
        // One click in each channel: sample 3001 is the right one of frame 1500, sample 8002 the
        // left one of frame 4001.
        const qint16 sample = i == 3001 ? -32768 : i == 8002 ? 32767 : qint16(std::lround(v));
        qToLittleEndian<qint16>(sample, chord.data() + 2 * i);
    }
    return Riff(Format(1, 2, 44100, 16) + Chunk("data", chord));
}

// Qt Test runs each private slot as a test, and once per row where a slot of the same name ending
// in _data fills a table. The tests go from the embedded clips' bytes and sound to ParseWave, then
// TWaveList, then PackClips and UnpackClips.
class ClipsTest : public QObject {
    Q_OBJECT

private slots:
    // Column names and types must match the QFETCH lines in layout. peak is a fraction of full
    // scale, and info tells whether a LIST chunk follows the data.
    void layout_data() {
        QTest::addColumn<int>("clip");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("peak");
        QTest::addColumn<bool>("info");
        QTest::newRow("0 card") << 0 << 1 << 11025 << 8 << 0.049 << 0.17 << false;
        QTest::newRow("1 pair") << 1 << 2 << 44100 << 16 << 1.50 << 0.12 << true;
        QTest::newRow("2 unicorn") << 2 << 2 << 44100 << 16 << 2.50 << 0.13 << true;
        QTest::newRow("3 high score") << 3 << 1 << 22050 << 16 << 2.83 << 0.58 << false;
    }
    // Format chunk first and 16 bytes long, then the data, then LIST INFO where the
    // catalogue has one; lengths and peaks as catalogued; quiet at both ends.
    void layout() {
        QFETCH(int, clip);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(double, seconds);
        QFETCH(double, peak);
        QFETCH(bool, info);
        const QByteArray& w = Clip(clip);
        // A failed QVERIFY leaves the test, so the fixed offsets below are read only from a clip
        // that has them.
        QVERIFY(w.size() > 44);
        QCOMPARE(w.first(4), QByteArray("RIFF"));
        QCOMPARE(qint64(U32(w, 4)), w.size() - 8);
        QCOMPARE(w.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(U32(w, 16), 16u);
        QCOMPARE(U16(w, 20), 1); // PCM
        QCOMPARE(U16(w, 22), channels);
        QCOMPARE(U32(w, 24), quint32(rate));
        QCOMPARE(U32(w, 28), quint32(rate * channels * bits / 8));
        QCOMPARE(U16(w, 32), channels * bits / 8);
        QCOMPARE(U16(w, 34), bits);
        QCOMPARE(w.mid(36, 4), QByteArray("data"));
        const qint64 dataSize = U32(w, 40);
        QCOMPARE(dataSize % (channels * bits / 8), 0);
        // An odd data size is followed by a pad byte, possible here with 8-bit mono: 541 bytes of
        // data would end at 586, not 585.
        const qint64 afterData = 44 + dataSize + (dataSize & 1);
        QVERIFY(afterData <= w.size());

        const TSamples s = Samples(w);
        const double duration = double(s.Frames()) / rate;
        // 2 ms either way: for clip 0 at 11025 Hz that allows about 519 to 562 frames.
        QVERIFY2(std::abs(duration - seconds) <= 0.002, qPrintable(QString::number(duration)));
        const double measured = s.Peak(0, s.Frames());
        // The tolerance is relative: a catalogued 0.17 may measure 0.165 to 0.175.
        QVERIFY2(std::abs(measured - peak) <= 0.03 * peak, qPrintable(QString::number(measured)));
        // Short fades: no click where the clip starts or stops.
        QVERIFY(s.Peak(0, 1) <= 0.01);
        QVERIFY(s.Peak(s.Frames() - 1, s.Frames()) <= 0.01);

        if (!info) {
            // Without LIST INFO nothing but a pad byte may follow the samples.
            QCOMPARE(afterData, w.size());
            QVERIFY(!w.contains("LIST"));
            return;
        }
        QCOMPARE(w.mid(afterData, 4), QByteArray("LIST"));
        QCOMPARE(afterData + 8 + U32(w, afterData + 4), w.size());
        QCOMPARE(w.mid(afterData + 8, 4), QByteArray("INFO"));
        QStringList ids;
        // Starts after the LIST header and the INFO name, 12 bytes in. Each entry has an 8-byte
        // header, text ending in a zero that its length counts, and a pad byte that it does not:
        // length 5 moves on by 14.
        for (qint64 at = afterData + 12; at + 8 <= w.size();) {
            const quint32 length = U32(w, at + 4);
            // More than 1 means there is text besides the closing zero; it also keeps the index
            // from falling before the entry's text.
            QVERIFY(length > 1 && w.at(at + 8 + length - 1) == '\0');
            ids << QString::fromLatin1(w.mid(at, 4));
            at += 8 + length + (length & 1);
        }
        QCOMPARE(ids, QStringList({"INAM", "ISFT", "ICOP"}));
    }

    // Clip 0 is a click: all of its energy in one transient at the very start.
    void cardClickIsOneEarlyTransient() {
        const TSamples s = Samples(Clip(0));
        const qint64 tenMs = s.Rate / 100;
        const double peak = s.Peak(0, s.Frames());
        // The loudest sample of the whole clip must lie in the first 10 ms, 110 frames at 11025
        // Hz.
        QCOMPARE(s.Peak(0, tenMs), peak);
        // The limit is a fraction of full scale, not of the clip's peak. The 10 ms between the two
        // windows are left free for the decay.
        QVERIFY(s.Peak(2 * tenMs, s.Frames()) <= 0.02);
    }

    // Clip 1 sweeps up from about 260 Hz to about 1.3 kHz in its first half second, then
    // dies away.
    void pairChimeRisesThenDiesAway() {
        const TSamples s = Samples(Clip(1));
        const double low = s.Pitch(0.01, 0.03, 150, 2000);
        const double high = s.Pitch(0.45, 0.03, 150, 2000);
        QVERIFY2(low > 230 && low < 320, qPrintable(QString::number(low)));
        QVERIFY2(high > 1100 && high < 1450, qPrintable(QString::number(high)));
        // The windows compared are 0 to 0.5 s, 0.75 to 1 s and 1.25 to 1.5 s. The last ends at
        // frame 66150, which the clip must reach because Rms does not cut its range back.
        const qint64 quarter = s.Rate / 4;
        const double rising = s.Rms(0, 2 * quarter);
        QVERIFY(s.Rms(3 * quarter, 4 * quarter) < rising / 2);
        QVERIFY(s.Rms(5 * quarter, 6 * quarter) < rising / 10);
    }

    // Clip 2 keeps a fairly even level for about two seconds, then fades out.
    void unicornJingleIsEvenThenFades() {
        const TSamples s = Samples(Clip(2));
        const qint64 quarter = s.Rate / 4;
        // No window can measure above 1 or below 0, so the first one replaces both.
        double lowest = 1, highest = 0;
        for (int q = 0; q < 8; ++q) {
            const double rms = s.Rms(q * quarter, (q + 1) * quarter);
            lowest = qMin(lowest, rms);
            highest = qMax(highest, rms);
        }
        QVERIFY2(highest < 2.5 * lowest,
                 qPrintable(QStringLiteral("%1 %2").arg(lowest).arg(highest)));
        // From 2.25 s to the end, held against the quietest window of the even part, not its
        // average.
        QVERIFY(s.Rms(9 * quarter, s.Frames()) < lowest / 2);
    }

    // Clip 3 is noise: bursts that come and go, spread over the whole band.
    void highScoreIsIrregularBroadbandBursts() {
        const TSamples s = Samples(Clip(3));
        const qint64 window = s.Rate / 50; // 20 ms
        QList<double> levels;
        // Leaves out the last tenth of the clip, so that a fade at its end does not count as a
        // quiet gap.
        for (qint64 a = 0; a + window <= s.Frames() * 9 / 10; a += window)
            levels << s.Rms(a, a + window);
        // Sorted, the list can be read by rank: the check below compares the level nine tenths of
        // the way up with the one a tenth up, so a single odd window does not decide it.
        std::sort(levels.begin(), levels.end());
        // Loud bursts and quiet gaps alike, not one steady hiss.
        QVERIFY(levels[levels.size() * 9 / 10] > 3 * levels[levels.size() / 10]);
        // Broadband: half of the sign changes a white noise would have, or more.
        qint64 crossings = 0;
        // Sample and frame numbers agree only because this clip is mono. Zero counts as positive,
        // so touching it from above is no crossing.
        for (qint64 i = 1; i < s.Frames(); ++i)
            crossings += (s.Values[i] < 0) != (s.Values[i - 1] < 0);
        // A pure tone crosses zero twice a period, so at 22050 Hz it would need more than 2205 Hz
        // to pass.
        QVERIFY(double(crossings) / s.Frames() > 0.2);
    }

    // Rows that are not valid carry zeros for the format, which parse does not look at.
    void parse_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("dataBytes");
        // Eight bytes are whole frames in each format of the valid rows: two of 16-bit stereo,
        // four of 16-bit mono or eight of 8-bit mono.
        const QByteArray pcm(8, '\x10');
        // The length is given because the text holds zero bytes, where a plain string would end.
        const QByteArray list = Chunk("LIST", QByteArray("INFOINAM\x04\0\0\0abc\0", 16));
        QTest::newRow("plain") << Riff(Format(1, 2, 44100, 16) + Chunk("data", pcm)) << true << 2
                               << 44100 << 16 << 8;
        QTest::newRow("LIST after data")
            << Riff(Format(1, 2, 44100, 16) + Chunk("data", pcm) + list) << true << 2 << 44100 << 16
            << 8;
        QTest::newRow("LIST before data")
            << Riff(Format(1, 1, 11025, 8) + list + Chunk("data", pcm)) << true << 1 << 11025 << 8
            << 8;
        // A reader that steps over three bytes instead of four lands on the pad byte and misses
        // the data chunk.
        QTest::newRow("odd chunk padded")
            << Riff(Format(1, 1, 22050, 16) + Chunk("junk", "abc") + Chunk("data", pcm)) << true
            << 1 << 22050 << 16 << 8;
        QTest::newRow("longer format chunk")
            << Riff(Format(1, 1, 22050, 16, 18) + Chunk("data", pcm)) << true << 1 << 22050 << 16
            << 8;
        // The size field says 4000, but the clip must hold just the 8 bytes that are there.
        QTest::newRow("data claims more than is there")
            << Riff(Format(1, 1, 22050, 16) + Chunk("data", pcm, 4000)) << true << 1 << 22050 << 16
            << 8;
        // Seven bytes at four per frame leave one whole frame. Chunk adds a pad byte, which must
        // not be taken for the eighth byte of a second frame.
        QTest::newRow("partial last frame dropped")
            << Riff(Format(1, 2, 44100, 16) + Chunk("data", pcm.first(7))) << true << 2 << 44100
            << 16 << 4;
        QTest::newRow("empty") << QByteArray() << false << 0 << 0 << 0 << 0;
        QTest::newRow("not RIFF") << QByteArray("RIFX").append(Format(1, 1, 8000, 8)) << false << 0
                                  << 0 << 0 << 0;
        QTest::newRow("not WAVE") << Riff(Format(1, 1, 8000, 8) + Chunk("data", pcm), "AVI ")
                                  << false << 0 << 0 << 0 << 0;
        QTest::newRow("no format") << Riff(Chunk("data", pcm)) << false << 0 << 0 << 0 << 0;
        QTest::newRow("no data") << Riff(Format(1, 1, 8000, 8)) << false << 0 << 0 << 0 << 0;
        QTest::newRow("short format")
            << Riff(Format(1, 1, 8000, 8, 10) + Chunk("data", pcm)) << false << 0 << 0 << 0 << 0;
        QTest::newRow("float") << Riff(Format(3, 1, 8000, 32) + Chunk("data", pcm)) << false << 0
                               << 0 << 0 << 0;
        QTest::newRow("24 bits") << Riff(Format(1, 1, 8000, 24) + Chunk("data", pcm)) << false << 0
                                 << 0 << 0 << 0;
        QTest::newRow("6 channels")
            << Riff(Format(1, 6, 8000, 16) + Chunk("data", pcm)) << false << 0 << 0 << 0 << 0;
        QTest::newRow("rate 0") << Riff(Format(1, 1, 0, 16) + Chunk("data", pcm)) << false << 0 << 0
                                << 0 << 0;
        // The step over this chunk must not wrap: 8 + 0xFFFFFFF0 in 32 bits is 0xFFFFFFF8, or -8
        // when signed, which would lead backwards.
        QTest::newRow("chunk size past the end")
            << Riff(Format(1, 1, 8000, 8) + Chunk("junk", "ab", 0xFFFFFFF0u) + Chunk("data", pcm))
            << false << 0 << 0 << 0 << 0;
    }
    void parse() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        TWaveClip clip;
        QCOMPARE(ParseWave(bytes, clip), valid);
        if (!valid) {
            // A refused file must leave no frames behind in the clip.
            QCOMPARE(clip.Frames(), 0);
            return;
        }
        QTEST(clip.Channels, "channels");
        QTEST(clip.Rate, "rate");
        QTEST(clip.Bits, "bits");
        QTEST(int(clip.Data.size()), "dataBytes");
        // Data has to point into bytes, not at a copy, so a clip can be used only as long as the
        // array it was parsed from stays alive and unchanged.
        QVERIFY(clip.Data.data() >= bytes.constData());
        QVERIFY(clip.Data.data() + clip.Data.size() <= bytes.constData() + bytes.size());
    }

    void embeddedClipsParse() {
        for (int n = 0; n < 4; ++n) {
            TWaveClip clip;
            QVERIFY(ParseWave(Clip(n), clip));
            // Equal sizes mean that nothing was cut: no claim past the end and no partial frame.
            QCOMPARE(qint64(clip.Data.size()), qint64(U32(Clip(n), 40)));
        }
    }

    // The embedded clips unpack to the synthesised files byte for byte; a clip that is
    // not there is empty.
    void embeddedClipsAreTheSynthesisedFiles() {
        const TWaveList clips = LoadClips();
        QCOMPARE(clips.Count(), 4);
        for (int n = 0; n < 4; ++n) {
            QFile file(QStringLiteral(TUMBALO_CLIP_DIR "/%1.wav").arg(n));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(clips.Item(n), file.readAll());
        }
        QVERIFY(TWaveList::Load(QStringLiteral(":/clips/missing"), 1).Item(0).isEmpty());
    }

    // A clip is made the first time it is asked for and only then, once however many
    // threads ask at once, and copies of the list share it.
    void clipsAreMadeWhenFirstAskedFor() {
        // Atomic because the makers run on whichever thread asks first.
        std::atomic<int> made[2] = {0, 0};
        const QByteArray big(100000, 'b');
        const std::function<QByteArray()> small = [&] {
            ++made[0];
            return QByteArray("a");
        };
        const std::function<QByteArray()> large = [&] {
            ++made[1];
            return big;
        };
        const TWaveList list(QList<std::function<QByteArray()>>{small, large});
        const TWaveList copy = list;
        QCOMPARE(list.Count(), 2);
        // Neither building the list, copying it nor counting it may call a maker.
        QCOMPARE(made[0] + made[1], 0);
        std::vector<std::thread> askers;
        // Sized before the threads start and never grown after, and each thread writes its own
        // element, so no lock is needed.
        std::vector<const char*> seen(8);
        // Odd threads ask the copy and even ones the original, so the two race for the same clip.
        // t is captured by value, since the loop goes on changing it.
        for (size_t t = 0; t < seen.size(); ++t)
            askers.emplace_back([&, t] { seen[t] = (t % 2 ? copy : list).Item(1).constData(); });
        // All must be joined before seen is read, and a std::thread destroyed unjoined ends the
        // program.
        for (std::thread& asker : askers)
            asker.join();
        // The count is what shows a single making: copies of big share one buffer, so equal
        // pointers alone would not prove it.
        QCOMPARE(made[1].load(), 1);
        QCOMPARE(made[0].load(), 0);
        for (const char* data : seen)
            QCOMPARE(data, list.Item(1).constData());
        // Asked through the copy first and then the list; one call in all shows that they share
        // the result.
        QCOMPARE(copy.Item(0), QByteArray("a"));
        QCOMPARE(list.Item(0), QByteArray("a"));
        QCOMPARE(made[0].load(), 1);
    }

    // Packing gives back every file as it was, whatever its samples and chunks.
    void packGivesBackEveryFile_data() {
        QTest::addColumn<QList<QByteArray>>("waves");
        // Full-scale jumps: the misses wrap past 16 bits both ways.
        QByteArray jumps(64, 0);
        // In stereo the left channel runs 32767, 0, -32768, 32767: the last step is 65535, more
        // than 16 bits can hold.
        for (int i = 0; i < 32; ++i)
            qToLittleEndian<qint16>(qint16(i % 3 == 0   ? 32767
                                           : i % 3 == 1 ? -32768
                                                        : 0),
                                    jumps.data() + 2 * i);
        QByteArray ramp(40, 0);
        // A curve from -9000 to 9050 whose steps grow by 100 each time: 50, 150, 250.
        for (int i = 0; i < 20; ++i)
            qToLittleEndian<qint16>(qint16(i * i * 50 - 9000), ramp.data() + 2 * i);
        const QByteArray list = Chunk("LIST", QByteArray("INFOINAM\x04\0\0\0abc\0", 16));
        QTest::newRow("stereo full-scale jumps")
            << QList<QByteArray>{Riff(Format(1, 2, 44100, 16) + Chunk("data", jumps))};
        QTest::newRow("mono curve, LIST after the samples")
            << QList<QByteArray>{Riff(Format(1, 1, 22050, 16) + Chunk("data", ramp) + list)};
        // 36 bytes are six whole frames of three 16-bit channels.
        QTest::newRow("LIST before the samples, three channels") << QList<QByteArray>{
            Riff(Format(1, 3, 8000, 16) + list + Chunk("data", ramp.left(36)))};
        QTest::newRow("8-bit, kept as it is")
            << QList<QByteArray>{Riff(Format(1, 1, 11025, 8) + Chunk("data", QByteArray(9, 'x')))};
        // Seven bytes are one frame and three bytes over, and the pad byte after them has to come
        // back too.
        QTest::newRow("samples short of a whole frame")
            << QList<QByteArray>{Riff(Format(1, 2, 44100, 16) + Chunk("data", jumps.left(7)))};
        QTest::newRow("data chunk claiming more than there is")
            << QList<QByteArray>{Riff(Format(1, 2, 44100, 16) + Chunk("data", jumps, 4000))};
        QTest::newRow("data before its format")
            << QList<QByteArray>{Riff(Chunk("data", ramp) + Format(1, 1, 22050, 16))};
        QTest::newRow("long clipped stereo chord") << QList<QByteArray>{Chord()};
        QTest::newRow("not a WAVE file, and an empty one")
            << QList<QByteArray>{QByteArray("RIFF\x04\0\0\0AVI ", 12), QByteArray()};
        // An empty list is a valid result and must not be confused with a refusal, which gives no
        // list at all.
        QTest::newRow("no files") << QList<QByteArray>{};
        QList<QByteArray> game;
        for (int n = 0; n < 4; ++n) {
            QFile file(QStringLiteral(TUMBALO_CLIP_DIR "/%1.wav").arg(n));
            // A file that does not open is left out of this row;
            // embeddedClipsAreTheSynthesisedFiles fails for it.
            if (file.open(QIODevice::ReadOnly))
                game.append(file.readAll());
        }
        QTest::newRow("the game's clips") << game;
    }
    void packGivesBackEveryFile() {
        QFETCH(QList<QByteArray>, waves);
        const std::optional<QList<QByteArray>> unpacked = UnpackClips(PackClips(waves));
        QVERIFY(unpacked);
        QCOMPARE(*unpacked, waves);
    }

    // A long clip is predicted by weights of its own, which a sum of tones follows closely.
    void longClipIsWeighed() {
        const QByteArray pack = PackClips({Chord()});
        // Eight bytes of magic and count, then 13 into the first clip's header: its order, the
        // byte at 21 that damagedPackIsRefused also changes.
        QCOMPARE(int(quint8(pack.at(8 + 13))), 32);
        // Despite the name this counts bytes, 24000, so the compressed pack must stay under 7200.
        const qsizetype samples = 2 * 2 * 6000;
        QVERIFY2(qCompress(pack, 9).size() < samples * 3 / 10,
                 qPrintable(QString::number(qCompress(pack, 9).size())));
    }

    // The point of the packing: the game's clips compress to well under what the files
    // themselves do.
    void packedClipsCompressWell() {
        QByteArray files;
        QList<QByteArray> waves;
        for (int n = 0; n < 4; ++n) {
            QFile file(QStringLiteral(TUMBALO_CLIP_DIR "/%1.wav").arg(n));
            QVERIFY(file.open(QIODevice::ReadOnly));
            waves.append(file.readAll());
            files += waves.last();
        }
        // Both sides get the same compression at the same level, so the difference comes from the
        // packing alone.
        const qsizetype plain = qCompress(files, 9).size();
        const qsizetype packed = qCompress(PackClips(waves), 9).size();
        QVERIFY2(packed < plain * 6 / 10,
                 qPrintable(QStringLiteral("%1 against %2").arg(packed).arg(plain)));
    }

    // A pack cut short, grown or with a header that lies is refused, never read past.
    void damagedPackIsRefused() {
        QByteArray ramp(40, 0);
        for (int i = 0; i < 20; ++i)
            qToLittleEndian<qint16>(qint16(i * 700), ramp.data() + 2 * i);
        const QByteArray wave = Riff(Format(1, 2, 44100, 16) + Chunk("data", ramp));
        // The second file stops inside its format chunk, so the pack also holds one that is no
        // complete WAVE file.
        const QByteArray pack = PackClips({wave, wave.left(30)});
        // The pack must be good to begin with, or the refusals below would show nothing.
        QVERIFY(UnpackClips(pack));
        for (qsizetype n = 0; n < pack.size(); ++n)
            QVERIFY2(!UnpackClips(pack.left(n)), qPrintable(QString::number(n)));
        QVERIFY(!UnpackClips(pack + '\0'));
        // Byte offsets of the first clip's header: its size, where its samples start, their
        // length, channels, order; and the magic and the count.
        const struct {
            // The good pack holds 2 clips, the first with 40 bytes of samples in 2 channels. So a
            // count of 3 is a lie, and so are 3 channels, whose 6-byte frames do not divide 40.
            qsizetype At;
            char Value;
        } lies[] = {{0, 'X'},         {4, 3},     {5, 1},           {8, char(0xff)},
                    {12, char(0xff)}, {13, 0x7f}, {16, char(0xff)}, {20, 0},
                    {21, 4},          {20, 3},    {21, 32}};
        for (const auto& lie : lies) {
            // A fresh copy each time, so that every lie is tested alone.
            QByteArray damaged = pack;
            damaged[lie.At] = lie.Value;
            QVERIFY2(!UnpackClips(damaged), qPrintable(QString::number(lie.At)));
        }
    }
};

QTEST_MAIN(ClipsTest)
#include "tst_clips.moc"
