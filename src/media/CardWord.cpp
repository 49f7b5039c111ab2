#include "CardWord.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

constexpr int FaceWidth = 74;
constexpr QRgb Ink = qRgb(64, 55, 19);
constexpr QRgb Initial = qRgb(217, 52, 2);

// Liberation Sans Bold's outline heights, in em.
constexpr qreal CapHeight = 1409.0 / 2048;
constexpr qreal XHeight = 1082.0 / 2048;
constexpr qreal Descender = 434.0 / 2048;

// Maps a glyph height (pixels above the baseline at the unhinted size) onto the
// card's rows: capitals fill exactly rows 72 to 81, the x-height lands on a whole
// row and descenders stop at row 83, so the small letters stay crisp.
qreal SnapHeight(qreal up, qreal em) {
    const qreal cap = CapHeight * em, x = XHeight * em;
    if (up < 0)
        return up * 2.0 / (Descender * em);
    if (up <= x)
        return up * 8.0 / x;
    return 8.0 + (up - x) * 2.0 / (cap - x);
}

// The word's layout: the font, its scale onto card pixels, how much its letters close up
// and narrow, and where it starts.
struct TLayout {
    QFont Font;
    qreal Em, K, Tighten, Squeeze, Left;
};

TLayout Layout(const QString& word) {
    TLayout l{QFont(QStringLiteral("Liberation Sans")), 0, 0, 0, 1, 0};
    l.Font.setBold(true);
    l.Font.setPixelSize(100); // outlines at a large size, scaled onto the card's rows below
    const QFontMetricsF metrics(l.Font);
    l.Em = 10.0 / CapHeight;
    l.K = l.Em / 100;
    const int gaps = int(word.size()) - 1;
    qreal width = metrics.horizontalAdvance(word) * l.K;
    // Long words first close up their letters a little, then narrow them.
    const qreal room = FaceWidth - 12;
    l.Tighten = gaps > 0 ? std::clamp((width - room) / gaps, 0.0, 0.35) : 0.0;
    width -= l.Tighten * gaps;
    l.Squeeze = width > room ? room / width : 1.0;
    l.Left = (FaceWidth - width * l.Squeeze) / 2;
    return l;
}

} // namespace

double CardWordSqueeze(const QString& word) {
    return Layout(word).Squeeze;
}

void PaintCardWord(QPainter& p, const QString& word) {
    const TLayout l = Layout(word);
    const QFont& font = l.Font;
    const QFontMetricsF metrics(font);
    const qreal em = l.Em, k = l.K, tighten = l.Tighten, squeeze = l.Squeeze, left = l.Left;
    const int gaps = int(word.size()) - 1;
    constexpr qreal Baseline = 82;
    QPainterPath first, rest;
    for (int i = 0; i <= gaps; ++i) {
        // Each letter where the whole word's layout (kerning included) puts it.
        const qreal at =
            (metrics.horizontalAdvance(word.left(i + 1)) - metrics.horizontalAdvance(word.at(i))) *
                k -
            tighten * i;
        QPainterPath letter;
        letter.addText(0, 0, font, word.at(i));
        for (int e = 0; e < letter.elementCount(); ++e) {
            const QPainterPath::Element pt = letter.elementAt(e);
            letter.setElementPositionAt(e, left + (at + pt.x * k) * squeeze,
                                        Baseline - SnapHeight(-pt.y * k, em));
        }
        (i == 0 ? first : rest).addPath(letter);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Initial));
    p.drawPath(first);
    p.setBrush(QColor(Ink));
    p.drawPath(rest);
}

QImage LetteredFace(const QImage& blank, const QString& word, int ratio) {
    QImage face = blank.convertToFormat(QImage::Format_RGB32);
    // Drawn in the picture's own pixels: a sharp copy may already say it is one.
    const qreal density = face.devicePixelRatio();
    face.setDevicePixelRatio(1);
    QPainter p(&face);
    if (ratio != 1)
        p.scale(ratio, ratio);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    PaintCardWord(p, word);
    p.end();
    face.setDevicePixelRatio(density);
    return face;
}
