/*
 * Walks the chunks once, in whatever order they come, and stops when it has both a format and
 * samples. The format's numbers are judged only after the walk. The clip's Data points into the
 * caller's bytes, which must stay alive and unchanged while it is used.
 */
#include "WaveFile.h"

#include <QtEndian>

namespace {

quint32 U32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}
quint16 U16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}

} // namespace

bool ParseWave(const QByteArray& bytes, TWaveClip& clip) {
    clip = TWaveClip();
    const char* d = bytes.constData();
    const qint64 size = bytes.size();
    if (size < 12 || !bytes.startsWith("RIFF") || QByteArrayView(d + 8, 4) != "WAVE")
        return false;
    // A RIFF size that claims more than is there is ignored: the chunks are walked as far
    // as the bytes go.
    bool haveFormat = false, haveData = false;
    int tag = 0;
    qint64 pos = 12;
    while (pos + 8 <= size && !(haveFormat && haveData)) {
        const QByteArrayView id(d + pos, 4);
        const qint64 length = U32(d + pos + 4);
        const qint64 body = pos + 8;
        // A file cut short still plays: a length of 1000 with 600 bytes left gives 600.
        const qint64 available = qMin(length, size - body);
        if (id == "fmt ") {
            if (available < 16)
                return false;
            tag = U16(d + body);
            clip.Channels = U16(d + body + 2);
            clip.Rate = int(qMin<quint32>(U32(d + body + 4), 0x7FFFFFFF));
            clip.Bits = U16(d + body + 14);
            haveFormat = true;
        } else if (id == "data") {
            clip.Data = QByteArrayView(d + body, available);
            haveData = true;
        }
        // A length of 5 moves on by 6. In 64 bits even the largest length cannot wrap; it lands
        // past the end and stops the loop.
        pos = body + length + (length & 1); // chunks start on even offsets
    }
    if (!haveFormat || !haveData || tag != 1 || clip.Channels < 1 || clip.Channels > 2 ||
        (clip.Bits != 8 && clip.Bits != 16) || clip.Rate < 1000 || clip.Rate > 384000) {
        clip = TWaveClip();
        return false;
    }
    const qint64 frame = clip.Channels * clip.Bits / 8;
    // Drops a partial last frame: 1003 bytes of 16-bit stereo become 1000.
    clip.Data = clip.Data.first(clip.Data.size() / frame * frame);
    return true;
}
