// The button faces: four small wooden knobs for the window's corner and seven
// pairs of glossy blue buttons in a wooden ring for the command column.
#include "artgen.h"
#include "buttons_paint.h"

#include <QPainter>
#include <QtMath>

using namespace ButtonPaint;

namespace {

// Working samples per picture pixel along each side. Painters scale by it, so the shapes below are
// written in button coordinates, and the output ratio only comes in at Canvas::Picture.
constexpr int Scale = 8;

// ---- Small wooden knobs (items 0 to 3) ----

constexpr QSize KnobSize(20, 20);
// Fills the pixels outside the knob's circle, where the round buttons use Magenta.
constexpr QRgb KnobGround = qRgb(154, 110, 30);
// The knob's edge is smoothed against dark wood rather than the key colour,
// whose ochre would otherwise fringe the knob wherever the skin shows through.
constexpr QRgb KnobEdge = qRgb(96, 62, 30);
const QPointF KnobCentre(10, 10);
// Shared by the painted disc and the final cut in Knob; changing it moves both together.
constexpr qreal KnobRadius = 9.0;

// The brown marks are carved into the wood; the red and blue ones are raised and coloured.
enum class KnobMark { BrownCross, RedCross, BrownBar, BlueBar, BrownCog, BlueCog };

// Paints from the bottom up: a dark disc, then a wooden body 0.8 smaller that leaves the dark
// showing as an outline, then rings, rim light and shine.
void PaintKnob(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(88, 52, 18));
    p.drawEllipse(KnobCentre, KnobRadius, KnobRadius);
    const qreal body = KnobRadius - 0.8;
    // The focal point sits up and left of the centre, which puts the brightest wood there.
    QRadialGradient wood(KnobCentre, body, QPointF(7.0, 6.2));
    wood.setColorAt(0.0, QColor(250, 222, 170));
    wood.setColorAt(0.5, QColor(224, 174, 106));
    wood.setColorAt(1.0, QColor(166, 112, 52));
    p.setBrush(wood);
    p.drawEllipse(KnobCentre, body, body);
    // Faint lathe rings.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(140, 92, 44, 40), 0.45));
    for (qreal r : {3.4, 5.6})
        p.drawEllipse(KnobCentre, r, r);
    // Light catching the upper left of the rim, shade on the lower right.
    QConicalGradient rim(KnobCentre, 0);
    // Conical stops run anticlockwise from three o'clock: 0.25 is the top, 0.5 the left and 0.85
    // the lower right. The first and last stops are the same colour, so no seam shows where they
    // meet.
    rim.setColorAt(0.0, QColor(255, 236, 196, 0));
    rim.setColorAt(0.25, QColor(255, 236, 196, 150));
    rim.setColorAt(0.5, QColor(255, 236, 196, 40));
    rim.setColorAt(0.62, QColor(80, 44, 14, 0));
    rim.setColorAt(0.85, QColor(80, 44, 14, 120));
    rim.setColorAt(1.0, QColor(255, 236, 196, 0));
    p.setPen(QPen(QBrush(rim), 1.0));
    p.drawEllipse(KnobCentre, KnobRadius - 1.4, KnobRadius - 1.4);
    // Varnish shine (never pure white: white is these pictures' inert colour).
    p.setPen(Qt::NoPen);
    p.save();
    p.translate(7.3, 6.0);
    p.rotate(-35);
    QRadialGradient shine(QPointF(0, 0), 3.4);
    shine.setColorAt(0.0, QColor(255, 248, 228, 170));
    shine.setColorAt(1.0, QColor(255, 248, 228, 0));
    p.setBrush(shine);
    // Flattens the circle and its gradient together into an oval along the tilted axis. The
    // surrounding save and restore keep this transform from reaching later drawing.
    p.scale(1.0, 0.6);
    p.drawEllipse(QPointF(0, 0), 3.4, 3.4);
    p.restore();
}

// Gives only the centre lines; Knob broadens them. Any mark that is not a cross gets the bar, so
// cogs must be sent to KnobCog instead.
QPainterPath KnobMarkLine(KnobMark mark) {
    QPainterPath line;
    if (mark == KnobMark::BrownCross || mark == KnobMark::RedCross) {
        line.moveTo(6.7, 6.7);
        line.lineTo(13.3, 13.3);
        line.moveTo(13.3, 6.7);
        line.lineTo(6.7, 13.3);
    } else {
        line.moveTo(6.2, 10);
        line.lineTo(13.8, 10);
    }
    return line;
}

// A cog of eight rounded teeth round a hole, for the grown-ups' settings.
QPainterPath KnobCog() {
    QPainterPath wheel;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // Each tooth: two points out, two points in.
        const qreal r = (i % 4 == 1 || i % 4 == 2) ? 6.4 : 4.6;
        // The 32 points stand 11.25 degrees apart, starting near the top. Points 1 and 2, at
        // 16.875 and 28.125 degrees, form the first tooth at radius 6.4; points 3 and 4 drop back
        // to 4.6.
        const qreal a = qDegreesToRadians(360.0 / (teeth * 4) * (i + 0.5) - 90.0);
        const QPointF pt = KnobCentre + QPointF(r * qCos(a), r * qSin(a));
        if (i == 0)
            wheel.moveTo(pt);
        else
            wheel.lineTo(pt);
    }
    wheel.closeSubpath();
    // Grown before the hole is cut, so the hole keeps its radius of 1.9.
    wheel = Grown(wheel, 0.35);
    QPainterPath hole;
    hole.addEllipse(KnobCentre, 1.9, 1.9);
    return wheel.subtracted(hole);
}

// Paints the wood, lays the mark over it, takes the picture at the wanted ratio, and only then
// cuts the ground, so that no smoothing can touch the ground colour.
QImage Knob(KnobMark mark, int ratio) {
    Canvas canvas(KnobSize, Scale, QColor(KnobEdge));
    {
        // The painter lives only inside these braces, so it has finished with the samples before
        // Over works on the canvas.
        QPainter p(&canvas.Samples());
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Scale, Scale);
        PaintKnob(p);
    }
    const bool cog = mark == KnobMark::BrownCog || mark == KnobMark::BlueCog;
    const QPainterPath shape = cog ? KnobCog() : BroadStroke(KnobMarkLine(mark), 2.5, 2.5);
    const bool carved =
        mark == KnobMark::BrownCross || mark == KnobMark::BrownBar || mark == KnobMark::BrownCog;
    if (carved) {
        // Cut into the wood: a light lip below and right of the groove.
        Over(canvas, Shadow(shape.translated(0.45, 0.55), KnobSize, Scale,
                            QColor(255, 232, 186, 170), 0.5f));
        Over(canvas, Shaded(shape, KnobSize, Scale, [](float d, float, float y) {
                 // The weight runs from 0 at y 6 to 1 at y 14, about the height of the marks, so
                 // the groove lightens downwards. The SmoothStep below it keeps a darker edge
                 // where d is under 0.9.
                 const QRgb body = Mix(qRgb(104, 60, 24), qRgb(136, 86, 38), (y - 6) / 8);
                 return Mix(qRgb(70, 38, 12), body, SmoothStep(0.0f, 0.9f, d));
             }));
    } else {
        const bool red = mark == KnobMark::RedCross;
        Over(canvas,
             Shadow(shape.translated(0.35, 0.6), KnobSize, Scale, QColor(50, 24, 6, 150), 0.7f));
        // Drawn after the shadow, so the shadow shows only where its offset carries it past the
        // mark.
        Over(canvas, Shaded(shape, KnobSize, Scale, [red](float d, float, float y) {
                 const QRgb top = red ? qRgb(255, 112, 82) : qRgb(112, 176, 255);
                 const QRgb bottom = red ? qRgb(210, 26, 16) : qRgb(28, 84, 212);
                 const QRgb edge = red ? qRgb(128, 12, 6) : qRgb(14, 38, 120);
                 return Mix(edge, Mix(top, bottom, (y - 6.5f) / 7), SmoothStep(0.0f, 0.9f, d));
             }));
    }
    QImage picture = canvas.Picture(ratio);
    // The ground is cut by whole picture pixels, so it is the same at every ratio.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Integer division gives all pixels of one ratio x ratio block the same centre. Block
            // (3, 3) has dx = dy = -6.5, and 84.5 is over 81, so it becomes ground; block (4, 3)
            // gives 72.5 and stays. At ratio 2, x 6 and 7 both fall in block 3.
            const qreal dx = x / ratio + 0.5 - KnobCentre.x(),
                        dy = y / ratio + 0.5 - KnobCentre.y();
            if (dx * dx + dy * dy > KnobRadius * KnobRadius)
                picture.setPixel(x, y, KnobGround);
        }
    return picture;
}

// ---- Glossy round buttons (items 4 to 17) ----

constexpr QSize ButtonSize(40, 40);
// A circle centred a quarter pixel off the middle: the 390 pixels whose
// centres lie outside it are the key colour. A circle centred on the middle
// cannot give 390, as its outside comes in groups of four.
const QPointF Centre(19.75, 19.75);
// With the centre at 19.75 the circle spans 0.125 to 39.375, so it stays inside the 40 x 40
// picture.
constexpr qreal OuterRadius = 19.625;
// The groove is painted as a full disc; the blue disc then covers all but its outer 0.8.
constexpr qreal GrooveRadius = 15.7;
constexpr qreal DiscRadius = 14.9;
// The ring's outer edge is smoothed against mid-dark wood, not the key colour:
// no purple fringe, and only a darker outline on light or dark wood alike.
constexpr QRgb SlotWood = qRgb(140, 96, 50);

bool OutsideButton(int x, int y) {
    // (4 * (x + 0.5 - 19.75))^2 + ... > (4 * 19.625)^2, in whole numbers.
    const int dx = 4 * x - 77, dy = 4 * y - 77;
    // The exact bound is 78.5 squared, 6162.25; the left side is a whole number, so comparing with
    // 6162 gives the same answer. For x 39, dx is 79 and 6241 already exceeds it, so the last
    // column and the last row are entirely outside.
    return dx * dx + dy * dy > 6162;
}

void PaintRing(QPainter& p) {
    p.setPen(Qt::NoPen);
    QLinearGradient wood(QPointF(6, 4), QPointF(34, 36));
    wood.setColorAt(0.0, QColor(240, 204, 144));
    wood.setColorAt(0.5, QColor(212, 160, 96));
    wood.setColorAt(1.0, QColor(160, 106, 52));
    p.setBrush(wood);
    p.drawEllipse(Centre, OuterRadius, OuterRadius);

    // Grain running across the ring.
    QPainterPath ring;
    // Two circles in one path leave only the band between them under the default odd-even fill,
    // which keeps the grain off the middle.
    ring.addEllipse(Centre, OuterRadius, OuterRadius);
    ring.addEllipse(Centre, GrooveRadius, GrooveRadius);
    p.save();
    p.setClipPath(ring);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 11; ++i) {
        // Eleven lines from y 1.5 to 38.5, running past both sides of the picture so their ends
        // stay hidden. The remainders of i vary bend, strength and width without randomness, so
        // each button gets the same grain.
        const qreal y0 = 1.5 + i * 3.7;
        QPainterPath grain;
        grain.moveTo(-1, y0);
        grain.cubicTo(12, y0 - 1.4 + (i % 3) * 0.6, 26, y0 + 1.6 - (i % 2), 41, y0 + 0.4);
        p.setPen(QPen(QColor(120, 72, 28, i % 2 ? 46 : 30), i % 3 ? 0.45 : 0.7));
        p.drawPath(grain);
    }
    // Drops the clip as well. With it still set, the groove below would vanish, since it fills
    // exactly the hole in the ring.
    p.restore();

    // Rounded edge: bright upper left, shaded lower right.
    QConicalGradient bevel(Centre, 0);
    // As on the knobs, equal first and last stops hide the seam; 0.22 is close to the top and 0.85
    // is the lower right.
    bevel.setColorAt(0.0, QColor(255, 240, 205, 30));
    bevel.setColorAt(0.22, QColor(255, 244, 215, 190));
    bevel.setColorAt(0.45, QColor(255, 240, 205, 30));
    bevel.setColorAt(0.6, QColor(70, 36, 8, 20));
    bevel.setColorAt(0.85, QColor(70, 36, 8, 120));
    bevel.setColorAt(1.0, QColor(255, 240, 205, 30));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(bevel), 1.3));
    p.drawEllipse(Centre, OuterRadius - 1.5, OuterRadius - 1.5);
    p.setPen(QPen(QColor(112, 68, 28, 210), 0.9));
    p.drawEllipse(Centre, OuterRadius - 0.45, OuterRadius - 0.45);

    // The groove the disc sits in.
    p.setPen(Qt::NoPen);
    // Dark at the upper left and paler at the lower right, the reverse of the ring, which makes it
    // read as a hollow.
    QLinearGradient groove(QPointF(10, 6), QPointF(30, 34));
    groove.setColorAt(0.0, QColor(64, 38, 14));
    groove.setColorAt(1.0, QColor(124, 82, 40));
    p.setBrush(groove);
    p.drawEllipse(Centre, GrooveRadius, GrooveRadius);
}

// The light flag changes only the colours, never the geometry, so both buttons of a pair line up
// exactly.
void PaintDisc(QPainter& p, bool light) {
    p.setPen(Qt::NoPen);
    QRadialGradient glass(Centre, DiscRadius, Centre + QPointF(-3.5, -5));
    if (light) {
        glass.setColorAt(0.0, QColor(120, 200, 255));
        glass.setColorAt(0.6, QColor(54, 140, 238));
        glass.setColorAt(1.0, QColor(24, 84, 196));
    } else {
        glass.setColorAt(0.0, QColor(58, 128, 236));
        glass.setColorAt(0.6, QColor(22, 70, 186));
        glass.setColorAt(1.0, QColor(10, 34, 116));
    }
    p.setBrush(glass);
    p.drawEllipse(Centre, DiscRadius, DiscRadius);
    // Light passing through the glass gathers at the bottom.
    QRadialGradient glow(Centre + QPointF(0, 11.5), 11);
    glow.setColorAt(0.0, QColor(150, 230, 255, light ? 150 : 110));
    glow.setColorAt(1.0, QColor(150, 230, 255, 0));
    p.setBrush(glow);
    p.drawEllipse(Centre, DiscRadius, DiscRadius);
}

void PaintGloss(QPainter& p) {
    QPainterPath disc;
    disc.addEllipse(Centre, DiscRadius - 0.6, DiscRadius - 0.6);
    QPainterPath cap;
    cap.addEllipse(QPointF(Centre.x(), 12.0), 11.4, 7.6);
    QLinearGradient shine(QPointF(0, 4.5), QPointF(0, 19.6));
    shine.setColorAt(0.0, QColor(255, 255, 255, 200));
    shine.setColorAt(0.45, QColor(255, 255, 255, 70));
    shine.setColorAt(1.0, QColor(255, 255, 255, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    // The cap's top, at y 4.4, rises above the disc's, so it is trimmed to a circle slightly
    // smaller than the glass.
    p.drawPath(cap.intersected(disc));
    // A small sparkle on the upper left.
    QRadialGradient sparkle(QPointF(11.6, 11.0), 2.0);
    sparkle.setColorAt(0.0, QColor(255, 255, 255, 230));
    sparkle.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(sparkle);
    p.drawEllipse(QPointF(11.6, 11.0), 2.0, 2.0);
}

// Ten points, 36 degrees apart and starting straight up: even ones at the full radius, odd ones at
// radius times innerRatio. A radius of 6.5 with 0.47 puts the notches at about 3.06.
QPainterPath Star(QPointF centre, qreal radius, qreal innerRatio) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? radius * innerRatio : radius;
        const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF pt = centre + QPointF(r * qCos(a), r * qSin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    return star;
}

QPainterPath RoundedRect(qreal l, qreal t, qreal r, qreal b, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(l, t), QPointF(r, b)), radius, radius);
    return path;
}

// The stem, its upper left serif and its foot overlap and are united, so the shading follows one
// outline with no seams inside the letter.
QPainterPath LetterI() {
    QPainterPath i;
    i.addEllipse(QPointF(19.9, 10.9), 2.9, 2.9);
    QPainterPath stem = RoundedRect(17.4, 16.0, 22.4, 28.6, 1.2);
    stem = stem.united(RoundedRect(15.0, 16.0, 20.0, 18.6, 1.0));
    stem = stem.united(RoundedRect(14.9, 26.2, 25.0, 29.2, 1.2));
    return i.united(stem);
}

QPainterPath ThreeStars() {
    QPainterPath stars = Grown(Star(QPointF(19.75, 14.4), 6.5, 0.47), 0.7);
    stars = stars.united(Grown(Star(QPointF(12.2, 23.8), 4.4, 0.47), 0.6));
    stars = stars.united(Grown(Star(QPointF(27.3, 23.8), 4.4, 0.47), 0.6));
    return stars;
}

QPainterPath House() {
    QPainterPath roof;
    roof.moveTo(19.75, 8.2);
    roof.lineTo(30.6, 18.6);
    roof.lineTo(8.9, 18.6);
    roof.closeSubpath();
    QPainterPath house = Grown(roof, 0.8);
    house = house.united(RoundedRect(24.0, 9.2, 27.0, 15.0, 0.5));
    house = house.united(RoundedRect(12.6, 17.0, 26.9, 30.0, 0.9));
    // The door reaches y 31, past the wall's foot at 30, so the cut opens at the bottom and leaves
    // no strip beneath it.
    QPainterPath door = RoundedRect(17.7, 22.6, 21.8, 31.0, 1.6);
    return house.subtracted(door);
}

QPainterPath Pinwheel() {
    // Six blades swept the same way round a hole.
    QPainterPath flower;
    const int blades = 6;
    // Polar coordinates round the button's centre, with 0 degrees at the top and angles growing
    // clockwise.
    auto at = [](qreal radius, qreal degrees) {
        const qreal a = qDegreesToRadians(degrees - 90.0);
        return Centre + QPointF(radius * qCos(a), radius * qSin(a));
    };
    for (int i = 0; i < blades; ++i) {
        const qreal a = 360.0 / blades * i;
        const QPointF tip = at(11.8, a + 44.0);
        // Each blade ends at radius 4.6 and 60 degrees on, which is where the next one starts. So
        // only the first needs a moveTo, and the sixth comes back to the beginning.
        const QPointF next = at(4.6, a + 60.0);
        if (i == 0)
            flower.moveTo(at(4.6, a));
        flower.cubicTo(at(8.4, a - 4.0), at(11.6, a + 18.0), tip);
        flower.cubicTo(at(9.0, a + 50.0), at(6.4, a + 52.0), next);
    }
    flower.closeSubpath();
    flower = Grown(flower, 0.45);
    QPainterPath hole;
    hole.addEllipse(Centre, 2.5, 2.5);
    return flower.subtracted(hole);
}

QPainterPath LetterP() {
    QPainterPath round;
    round.addEllipse(QRectF(QPointF(17.0, 9.4), QPointF(27.4, 22.8)));
    const QPainterPath bowl = RoundedRect(13.4, 9.4, 22.0, 22.8, 1.2).united(round);
    QPainterPath stem = RoundedRect(13.4, 9.4, 18.8, 30.2, 1.2);
    QPainterPath counter;
    // The counter's left edge is the stem's right edge, 18.8, so cutting it out leaves the stem at
    // full width.
    counter.addRoundedRect(QRectF(QPointF(18.8, 13.4), QPointF(23.2, 18.8)), 2.2, 2.2);
    return bowl.united(stem).subtracted(counter);
}

QPainterPath Note() {
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), 4.7, 3.4);
    // Tilts the head about its own centre first and then moves it to (16.6, 26.0). RenderButtons
    // uses that point as the anchor when it resizes the note.
    head = QTransform().translate(16.6, 26.0).rotate(-24).map(head);
    QPainterPath stem = RoundedRect(19.3, 9.0, 21.7, 26.0, 0.6);
    QPainterPath flag;
    flag.moveTo(19.6, 9.0);
    flag.lineTo(21.7, 9.0);
    flag.cubicTo(22.4, 12.4, 27.6, 13.0, 26.6, 20.6);
    flag.cubicTo(26.4, 21.6, 25.6, 21.7, 25.5, 20.8);
    flag.cubicTo(25.4, 16.8, 22.6, 15.8, 21.0, 15.4);
    flag.closeSubpath();
    return head.united(stem).united(flag).simplified();
}

QPainterPath Cross() {
    QPainterPath line;
    // The ends at 12.4 and 27.1 are equally far from 19.75, so the cross is centred on the disc
    // and not on the 40 x 40 picture.
    line.moveTo(12.4, 12.4);
    line.lineTo(27.1, 27.1);
    line.moveTo(27.1, 12.4);
    line.lineTo(12.4, 27.1);
    return BroadStroke(line, 2.6, 2.6);
}

QRgb Gold(float d, float, float y) {
    // Shades from y 8 to y 30, roughly the span of the symbols. It depends on position in the
    // button and not on the symbol, so small and large symbols share the same light.
    const QRgb body = Mix(qRgb(255, 244, 130), qRgb(252, 184, 16), (y - 8.0f) / 22.0f);
    return Mix(qRgb(178, 98, 4), body, SmoothStep(0.0f, 1.3f, d));
}

QRgb Red(float d, float, float y) {
    // The range of 12 to 27 matches the height of the cross's centre lines.
    const QRgb body = Mix(qRgb(255, 96, 64), qRgb(222, 22, 14), (y - 12.0f) / 15.0f);
    return Mix(qRgb(120, 6, 2), body, SmoothStep(0.0f, 1.0f, d));
}

// Layers go on in a fixed order: ring and disc, the symbol's shadow, the symbol, the gloss over
// it, and last the cross if struck. The key colour is set after the picture is taken, so its edge
// stays sharp.
QImage RoundButton(const QPainterPath& symbol, bool light, bool struck, int ratio) {
    Canvas canvas(ButtonSize, Scale, QColor(SlotWood));
    {
        QPainter p(&canvas.Samples());
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Scale, Scale);
        PaintRing(p);
        PaintDisc(p, light);
    }
    const QColor shadow(0, 16, 60, 150);
    const QPainterPath cross = Cross();
    // A thin gap round the cross keeps the note readable beneath it.
    const QPainterPath shown = struck ? symbol.subtracted(Grown(cross, 0.45)) : symbol;
    Over(canvas, Shadow(shown.translated(0.5, 1.0), ButtonSize, Scale, shadow, 1.2f));
    Over(canvas, Shaded(shown, ButtonSize, Scale, Gold));
    {
        QPainter p(&canvas.Samples());
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Scale, Scale);
        PaintGloss(p);
    }
    // The cross lies on the glass, so the shine does not pale it.
    if (struck) {
        Over(canvas, Shadow(cross.translated(0.4, 0.8), ButtonSize, Scale, shadow, 1.0f));
        Over(canvas, Shaded(cross, ButtonSize, Scale, Red));
    }
    QImage picture = canvas.Picture(ratio);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Dividing by the ratio tests whole blocks, so the outline is the same at each ratio.
            // A Magenta pixel inside the circle could not be told from the outside, so it stops
            // the tool.
            if (OutsideButton(x / ratio, y / ratio))
                picture.setPixel(x, y, Magenta);
            else if (picture.pixel(x, y) == Magenta)
                Fail(QStringLiteral("key colour inside a round button"));
        }
    return picture;
}

void Save(const ArtContext& ctx, int index, const QImage& picture) {
    // Pads the number to two digits, so index 4 becomes 04.bmp; SaveSettings does not pad.
    SaveBmp24(ctx, QStringLiteral("gombok/%1.bmp").arg(index, 2, 10, QLatin1Char('0')), picture);
}

void SaveSettings(const ArtContext& ctx, int index, const QImage& picture) {
    SaveBmp24(ctx, QStringLiteral("settings/%1.bmp").arg(index), picture);
}

} // namespace

void RenderButtons(const ArtContext& ctx) {
    const int r = ctx.Ratio;
    Save(ctx, 0, Knob(KnobMark::BrownCross, r));
    Save(ctx, 1, Knob(KnobMark::RedCross, r));
    Save(ctx, 2, Knob(KnobMark::BrownBar, r));
    Save(ctx, 3, Knob(KnobMark::BlueBar, r));
    // The settings button's glyphs, beside minimise and exit.
    SaveSettings(ctx, 0, Knob(KnobMark::BrownCog, r));
    SaveSettings(ctx, 1, Knob(KnobMark::BlueCog, r));

    const QPainterPath note = Note();
    // Struck through, the note stands with its head between the cross's lower
    // arms, so both stay readable.
    const QPainterPath mutedNote =
        QTransform().translate(20.2, 26.6).scale(0.95, 0.95).translate(-16.6, -26.0).map(note);
    const struct {
        QPainterPath Symbol;
        bool Struck;
    } pairs[] = {
        {LetterI(), false}, {ThreeStars(), false}, {House(), false},  {Pinwheel(), false},
        {LetterP(), false}, {note, false},         {mutedNote, true},
    };
    // Numbers follow the order of the pairs, dark before light: the first pair is 4 and 5, the
    // struck note 16 and 17. Inserting a pair renumbers all those after it.
    int index = 4;
    for (const auto& pair : pairs)
        for (bool light : {false, true})
            Save(ctx, index++, RoundButton(pair.Symbol, light, pair.Struck, r));
}
