// What the audio sink is fed: each clip converted to one format, framed by a short lead
// and a tail of silence, and a new clip taking over from a sounding one by a short fade.
#include "sound/ClipStream.h"

#include <QTest>
#include <QtEndian>

namespace {

using Frames = QList<std::pair<int, int>>; // left, right

// A clip over raw sample bytes; the bytes must outlive it.
TWaveClip Clip(const QByteArray& bytes, int channels, int rate, int bits) {
    TWaveClip clip;
    clip.Channels = channels;
    clip.Rate = rate;
    clip.Bits = bits;
    clip.Data = QByteArrayView(bytes);
    return clip;
}

QByteArray Pcm16(const QList<int>& samples) {
    QByteArray b(samples.size() * 2, 0);
    for (int i = 0; i < samples.size(); ++i)
        qToLittleEndian<qint16>(qint16(samples[i]), b.data() + 2 * i);
    return b;
}

// A stereo 44.1 kHz clip whose frame i is (i + 1, -(i + 1)) scaled, easy to recognise.
QByteArray Ramp(int frames, int scale = 10) {
    QList<int> s;
    for (int i = 0; i < frames; ++i)
        s << (i + 1) * scale << -(i + 1) * scale;
    return Pcm16(s);
}

Frames Read(TClipStream& stream, qint64 frames) {
    QByteArray bytes(frames * TClipStream::FrameBytes, 0);
    const qint64 got = stream.read(bytes.data(), bytes.size());
    Frames out;
    for (qint64 i = 0; i < got / TClipStream::FrameBytes; ++i)
        out.append({qFromLittleEndian<qint16>(bytes.constData() + 4 * i),
                    qFromLittleEndian<qint16>(bytes.constData() + 4 * i + 2)});
    return out;
}

Frames ReadAll(TClipStream& stream) {
    Frames all;
    for (Frames part; !(part = Read(stream, 1000)).isEmpty();)
        all += part;
    return all;
}

bool Silent(const Frames& f, qint64 from, qint64 to) {
    for (qint64 i = from; i < to; ++i)
        if (f[i].first || f[i].second)
            return false;
    return true;
}

} // namespace

class StreamTest : public QObject {
    Q_OBJECT

private slots:
    // A clip in the stream's own format passes unchanged, after the lead and before the
    // silence that carries its end out of the sink's buffer; then the stream ends.
    void nativeClipPassesUnchanged() {
        const QByteArray pcm = Ramp(300);
        TClipStream stream;
        QVERIFY(stream.Finished());
        stream.Start(Clip(pcm, 2, 44100, 16));
        QVERIFY(!stream.Finished());
        const Frames f = ReadAll(stream);
        const int lead = TClipStream::LeadFrames;
        QCOMPARE(f.size(), lead + 300 + TClipStream::SilenceFrames);
        QVERIFY(Silent(f, 0, lead));
        for (int i = 0; i < 300; ++i)
            QCOMPARE(f[lead + i], std::make_pair((i + 1) * 10, -(i + 1) * 10));
        QVERIFY(Silent(f, lead + 300, f.size()));
        QVERIFY(stream.Finished());
        QVERIFY(stream.atEnd());
        stream.Start(Clip(pcm, 2, 44100, 16));
        stream.Clear();
        QVERIFY(stream.Finished());
        QVERIFY(Read(stream, 10).isEmpty());
    }

    void conversion_data() {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::newRow("mono 11025 8-bit") << 1 << 11025 << 8;
        QTest::newRow("mono 22050 16-bit") << 1 << 22050 << 16;
        QTest::newRow("stereo 22050 16-bit") << 2 << 22050 << 16;
        QTest::newRow("mono 48000 16-bit") << 1 << 48000 << 16;
    }
    // Other formats are resampled: every source frame lands on the output frame at the
    // same moment, mono goes to both sides, and frames in between lie between neighbours.
    void conversion() {
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, bits);
        const int frames = rate / 100; // 10 ms
        QList<int> values;             // the source as 16-bit levels
        QByteArray bytes;
        for (int i = 0; i < frames * channels; ++i) {
            const int level = ((i * 37) % 200 - 100) * 256; // multiples of 256 survive 8 bits
            values << level;
            if (bits == 8)
                bytes.append(char(quint8(level / 256 + 128)));
            else
                bytes += Pcm16({level});
        }
        TClipStream stream;
        stream.Start(Clip(bytes, channels, rate, bits));
        const Frames f = ReadAll(stream).mid(TClipStream::LeadFrames);
        const qint64 length = (qint64(frames) * 44100 + rate - 1) / rate;
        QVERIFY(Silent(f, length, f.size()));
        QCOMPARE(f.size(), length + TClipStream::SilenceFrames);
        auto source = [&](int frame, int side) {
            return frame < frames ? values[frame * channels + (channels == 2 ? side : 0)] : 0;
        };
        for (qint64 o = 0; o < length; ++o) {
            const qint64 position = o * rate; // in 1/44100ths of a source frame
            const int j = int(position / 44100);
            for (int side = 0; side < 2; ++side) {
                const int got = side ? f[o].second : f[o].first;
                if (position % 44100 == 0) {
                    QCOMPARE(got, source(j, side));
                } else {
                    const int a = source(j, side), b = source(j + 1, side);
                    QVERIFY2(got >= qMin(a, b) && got <= qMax(a, b),
                             qPrintable(QStringLiteral("frame %1").arg(o)));
                }
            }
        }
    }

    // A new clip fades the sounding one out within a few milliseconds and follows it
    // whole, with no lead and nothing of the two mixed.
    void replacementFadesOutThenFollows() {
        const QByteArray a = Ramp(2000, 10), b = Ramp(500, 7);
        TClipStream stream;
        stream.Start(Clip(a, 2, 44100, 16));
        const int lead = TClipStream::LeadFrames;
        const Frames before = Read(stream, lead + 1000);
        QCOMPARE(before.last().first, 1000 * 10);
        stream.Replace(Clip(b, 2, 44100, 16));
        QVERIFY(!stream.Finished());
        const Frames f = ReadAll(stream);
        const int fade = TClipStream::FadeFrames;
        int previous = 1000 * 10;
        for (int i = 0; i < fade; ++i) {
            const int level = f[i].first, original = (1000 + i + 1) * 10;
            QVERIFY(level >= 0 && level <= original);
            QVERIFY(level <= previous);
            QCOMPARE(f[i].second, -level);
            previous = level;
        }
        QVERIFY(f[fade - 1].first < 11000 / 50); // down to a whisper before the cut
        for (int i = 0; i < 500; ++i)
            QCOMPARE(f[fade + i], std::make_pair((i + 1) * 7, -(i + 1) * 7));
        QCOMPARE(f.size(), fade + 500 + TClipStream::SilenceFrames);
        QVERIFY(Silent(f, fade + 500, f.size()));
    }

    void replacementCases_data() {
        QTest::addColumn<int>("readBefore");  // frames read before the second clip comes
        QTest::addColumn<int>("silentFirst"); // then silent frames before the second clip
        const int lead = TClipStream::LeadFrames;
        // Still in the lead: nothing of the first clip sounds, the lead runs on.
        QTest::newRow("during the lead") << lead / 2 << lead - lead / 2;
        // The first clip is over and only its silence sounds: the second starts at once.
        QTest::newRow("during the silence") << lead + 100 + 50 << 0;
    }
    void replacementCases() {
        QFETCH(int, readBefore);
        QFETCH(int, silentFirst);
        const QByteArray a = Ramp(100, 10), b = Ramp(200, 3);
        TClipStream stream;
        stream.Start(Clip(a, 2, 44100, 16));
        QCOMPARE(Read(stream, readBefore).size(), readBefore);
        stream.Replace(Clip(b, 2, 44100, 16));
        const Frames f = ReadAll(stream);
        QVERIFY(Silent(f, 0, silentFirst));
        for (int i = 0; i < 200; ++i)
            QCOMPARE(f[silentFirst + i], std::make_pair((i + 1) * 3, -(i + 1) * 3));
        QCOMPARE(f.size(), silentFirst + 200 + TClipStream::SilenceFrames);
    }

    void rewind_data() {
        QTest::addColumn<int>("readBefore"); // frames read before going back
        QTest::addColumn<int>("backTo");     // the frame gone back to
        const int lead = TClipStream::LeadFrames;
        QTest::newRow("within the lead") << lead - 10 << 5;
        QTest::newRow("from the clip into the lead") << lead + 50 << lead - 3;
        QTest::newRow("within the clip") << lead + 90 << lead + 40;
        QTest::newRow("from the silence into the clip") << lead + 100 + 500 << lead + 60;
        QTest::newRow("within the silence") << lead + 100 + 900 << lead + 100 + 300;
        QTest::newRow("nowhere") << lead + 20 << lead + 20;
    }
    // Going back replays the stream from that frame exactly as it was read the first time,
    // to the same end; a replacement after it starts its fade there.
    void rewind() {
        QFETCH(int, readBefore);
        QFETCH(int, backTo);
        const QByteArray a = Ramp(100, 10);
        TClipStream reference, stream;
        reference.Start(Clip(a, 2, 44100, 16));
        stream.Start(Clip(a, 2, 44100, 16));
        const Frames whole = ReadAll(reference);
        QCOMPARE(Read(stream, readBefore).size(), readBefore);
        QCOMPARE(stream.Position(), readBefore);
        QVERIFY(stream.Rewind(backTo));
        QCOMPARE(stream.Position(), backTo);
        QCOMPARE(ReadAll(stream), whole.mid(backTo));
        QVERIFY(stream.Finished());
    }

    // Only the clip begun last can be gone back into, and not while a fade runs.
    void rewindRefused() {
        const QByteArray a = Ramp(2000, 10), b = Ramp(300, 3);
        const int lead = TClipStream::LeadFrames;
        TClipStream stream;
        stream.Start(Clip(a, 2, 44100, 16));
        Read(stream, lead + 1000);
        QVERIFY(!stream.Rewind(lead + 1001)); // not read yet
        stream.Replace(Clip(b, 2, 44100, 16));
        Read(stream, 10);
        QVERIFY(!stream.Rewind(lead + 1005));       // fading
        Read(stream, TClipStream::FadeFrames + 20); // b has begun
        QVERIFY(!stream.Rewind(lead + 1000));       // back into a
        QVERIFY(stream.Rewind(lead + 1000 + TClipStream::FadeFrames + 5));
        const Frames f = ReadAll(stream);
        QCOMPARE(f.first(), std::make_pair(5 * 3 + 3, -(5 * 3 + 3)));
    }

    // Clips that come while one is fading out replace each other: only the last follows.
    void onlyTheLastOfQuickReplacementsPlays() {
        const QByteArray a = Ramp(1000, 10), b = Ramp(300, 3), c = Ramp(300, 5);
        TClipStream stream;
        stream.Start(Clip(a, 2, 44100, 16));
        Read(stream, TClipStream::LeadFrames + 500);
        stream.Replace(Clip(b, 2, 44100, 16));
        Read(stream, 10);
        stream.Replace(Clip(c, 2, 44100, 16));
        const Frames f = ReadAll(stream);
        const int fade = TClipStream::FadeFrames - 10;
        for (int i = 0; i < 300; ++i)
            QCOMPARE(f[fade + i], std::make_pair((i + 1) * 5, -(i + 1) * 5));
        QCOMPARE(f.size(), fade + 300 + TClipStream::SilenceFrames);
    }

    // The player starts a new stream instead of a splice only when this says the last clip
    // is over: it must count nothing while any of a clip, its lead or a fade is still read.
    void silenceReadCountsOnlyTheTail() {
        const QByteArray a = Ramp(1000), b = Ramp(300);
        const int lead = TClipStream::LeadFrames;
        TClipStream stream;
        QCOMPARE(stream.SilenceRead(), 0);
        stream.Start(Clip(a, 2, 44100, 16));
        Read(stream, lead - 1);
        QCOMPARE(stream.SilenceRead(), 0); // in the lead
        Read(stream, 500);
        QCOMPARE(stream.SilenceRead(), 0); // in the clip
        stream.Replace(Clip(b, 2, 44100, 16));
        Read(stream, 2);
        QCOMPARE(stream.SilenceRead(), 0); // fading out
        Read(stream, TClipStream::FadeFrames - 2 + 299);
        QCOMPARE(stream.SilenceRead(), 0); // the last frame of the new clip still to come
        Read(stream, 1);
        QCOMPARE(stream.SilenceRead(), 0);
        Read(stream, 120);
        QCOMPARE(stream.SilenceRead(), 120);
        // Rewound into the clip, its end is to come again.
        QVERIFY(stream.Rewind(stream.Position() - 121));
        QCOMPARE(stream.SilenceRead(), 0);
        ReadAll(stream);
        QCOMPARE(stream.SilenceRead(), qint64(TClipStream::SilenceFrames));
        QVERIFY(stream.Finished());
    }
};

QTEST_MAIN(StreamTest)
#include "tst_stream.moc"
