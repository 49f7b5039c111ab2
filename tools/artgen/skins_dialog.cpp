// The dialogs' skins: a sign of warm wood in a raised pine rim, crowned with a
// carved cresting of flowers and leaves around a glossy emblem disc.
#include "skins_art.h"

#include <QFont>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace Skins {

namespace {

constexpr int W = 300;

WoodStyle RimPine() {
    WoodStyle s;
    s.Early = MakeRgb(236, 198, 140);
    s.Late = MakeRgb(194, 126, 62);
    s.KnotColour = MakeRgb(96, 52, 22);
    s.Period = 9;
    s.Latewood = 0.85f;
    s.Seed = 51;
    return s;
}

// Darker than the rim, with wider rings that wander more and a seed of its own, so the sunken face
// reads as a different board.
WoodStyle FaceWood() {
    WoodStyle s;
    s.Early = MakeRgb(156, 98, 55);
    s.Late = MakeRgb(124, 74, 39);
    s.KnotColour = MakeRgb(60, 32, 14);
    s.Period = 13;
    s.Latewood = 0.5f;
    s.Figure = 1.7f;
    s.Fibre = 0.8f;
    s.Seed = 67;
    return s;
}

// Leaves 9 pixels of rim at the left, right and bottom and 37 at the top for the cresting: at
// height 180 the box spans rows 37 to 171.
QRectF FaceBox(int height) {
    return QRectF(9, 37, W - 18, height - 46);
}

// What a dialog carries in its wood besides the frame.
struct Carving {
    QString Heading;  // cream capitals in rows 51..77, or empty
    QString LogoPath; // an SVG laid on the face at columns 15..89, rows 206..290
};

// The layer is as large as the whole dialog, so its pixels share the board's coordinates and can
// be combined one to one.
QImage RenderLogo(const QString& path, int w, int h, int ratio) {
    QSvgRenderer svg(path);
    if (!svg.isValid())
        Fail(QStringLiteral("cannot read %1").arg(path));
    QImage layer(w * ratio, h * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(15 * ratio, 206 * ratio, 75 * ratio, 85 * ratio));
    return layer;
}

// Collects colour, height and gloss for each pixel, lights them all in one go, then lays the logo
// on the lit wood. The result has neither the key colour nor the painted disc; Finish adds both.
Picture PaintBoard(int height, const Carving& carving, int ratio) {
    const float r = float(ratio);
    const Outline outline = DialogOutline(height, ratio);
    // The blur rounds off steps in the distance field that would show as facets on the rim. Its
    // width scales with the ratio, so the rim looks alike at both densities.
    const Field edge = Blur(DistanceInside(outline, W * ratio), 0.6f * r);
    const WoodStyle pine = RimPine(), face = FaceWood();
    const QRectF faceBox = FaceBox(height);

    const QFont serif = LetteringFont("Liberation Serif");
    // Without a heading nothing is drawn and the coverage is 0 everywhere, which turns off both
    // the carving and the cream ink below.
    const Field heading = Coverage(W, height, ratio, [&](QPainter& p) {
        if (!carving.Heading.isEmpty())
            p.drawPath(TextPath(carving.Heading, serif, 150, 53, 22, 250));
    });
    // The softened copy shapes the groove's sloping walls, while the sharp one colours the
    // letters.
    const Field groove = Blur(heading, 0.6f * r);

    const int w = W * ratio, ht = height * ratio;
    Surface s{Picture(w, ht), Field(w, ht), Field(w, ht), 0.35f};
    for (int y = 0; y < ht; ++y)
        for (int x = 0; x < w; ++x) {
            // Everything is measured in skin pixels, whatever the ratio.
            const float px = (float(x) + 0.5f) / r, py = (float(y) + 0.5f) / r;
            // The rim is a quarter circle, 3.5 pixels wide and high: 1.75 pixels in from the edge
            // rim is 0.5 and h is 3.5 * sqrt(0.75), about 3.03. Further in than 3.5 the wood stays
            // level.
            const float rim = std::min(edge(x, y) / r, 3.5f) / 3.5f;
            float h = 3.5f * std::sqrt(std::max(0.0f, 1 - (1 - rim) * (1 - rim)));
            // Shifting the sample by the height bends the grain over the rounded rim.
            Rgb albedo = Wood(pine, px, py - 0.5f * h);
            float gloss = 0.8f;
            if (y < 30 * ratio) {
                h += OrnamentRelief(px, py);
                // The flowers' buds are stained a shade darker.
                const float bud = std::hypot((px > 150 ? 300 - px : px) - 109, py - 10.3f);
                // The bud's distance is mirrored about x = 150, so one centre at 109 also serves
                // the flower at 191. The stain is full within 1.8 pixels and gone at 3.2.
                albedo = Mix(albedo, Scale(pine.Late, 0.85f), 0.6f * (1 - Smooth(1.8f, 3.2f, bud)));
            }
            // The top rail of the cresting stands a little proud of its base.
            const float rail = BoxDistance(px, py, QRectF(64, 15, 172, 5.5), 2, 2, 1, 1);
            h += 1.2f * Smooth(-0.5f, 1.5f, -rail);
            const float f = BoxDistance(px, py, faceBox, 7, 7, 7, 7);
            // Starts half a pixel outside the box, just where the slope's ramp begins at 0, so the
            // branch leaves no step in the height.
            if (f < 0.5f) {
                h -= 2.5f * Smooth(-0.5f, 2.5f, -f);
                // The face wood sets in only near the foot of the slope: at f = -1 the descent is
                // half way through its range while floor is still 0, so the slope keeps the pine
                // of the rim.
                const float floor = Smooth(2.0f, 2.8f, -f);
                albedo = Mix(albedo, Wood(face, px, py), floor);
                h -= 0.9f * groove(x, y);
                albedo = Mix(albedo, MakeRgb(246, 232, 194), heading(x, y));
                gloss = 0.9f;
            }
            // The turned ring round the emblem stands above everything.
            const float ring = std::hypot(px - DiscX, py - DiscY);
            if (ring < RingRadius + 0.5f) {
                const float mid = (RingRadius + DiscRadius) / 2,
                            half = (RingRadius - DiscRadius) / 2;
                // Runs from about -1 to 1 across the ring, whose middle is at 19.925 and half
                // width 1.925. The clamp keeps the square root below from getting a negative
                // number.
                const float u = std::clamp((ring - mid) / (half + 0.3f), -1.0f, 1.0f);
                // Taking the larger height lets the ring, 6 pixels high at its crest, stand over
                // both the cresting and the sunken face without cutting into either.
                h = std::max(h, 3.5f + 2.5f * std::sqrt(1 - u * u));
                // The bed of the disc is level, whatever carving was computed there; PaintDisc
                // covers it later.
                if (ring < DiscRadius)
                    h = 3.5f;
                // Angle and radius take the place of x and y, so the grain runs round the ring
                // instead of straight across it.
                albedo = Wood(pine, px + 30 * std::atan2(py - DiscY, px - DiscX), ring * 2.0f);
                gloss = 1.0f;
            }
            s.Albedo(x, y) = albedo;
            s.Height(x, y) = h;
            s.Gloss(x, y) = gloss;
        }
    Picture lit = Shade(s, ratio);
    if (!carving.LogoPath.isEmpty()) {
        // The logo is inlaid: a soft shadow under it, then the picture itself.
        const QImage logo = RenderLogo(carving.LogoPath, W, height, ratio);
        Field alpha(w, ht);
        for (int y = 0; y < ht; ++y)
            for (int x = 0; x < w; ++x)
                alpha(x, y) = float(qAlpha(logo.pixel(x, y))) / 255.0f;
        const Field shadow = Blur(alpha, 1.2f * r);
        for (int y = 0; y < ht; ++y)
            for (int x = 0; x < w; ++x) {
                // Sampling one skin pixel to the left and two above moves the shadow right and
                // down, in keeping with light from the top left. At() clamps, which the first rows
                // and columns need because the offsets go negative there.
                const float sh = shadow.At(x - ratio, y - 2 * ratio) * 0.45f;
                Rgb c = Scale(lit(x, y), 1.0f - sh);
                const QRgb l = logo.pixel(x, y);
                const float a = float(qAlpha(l)) / 255.0f;
                if (a > 0) {
                    // Premultiplied: add the colour, keep what shows through.
                    c = Add(Scale(c, 1 - a), MakeRgb(qRed(l), qGreen(l), qBlue(l)));
                }
                lit(x, y) = c;
            }
    }
    return lit;
}

// One emblem: shapes filled in order, each with an optional darker edge.
struct EmblemPart {
    QPainterPath Shape;
    QColor Fill, Edge;
};

// Paints from the bottom up: glass body, glow, the emblem's shadows, the emblem, the gloss and the
// dark border. Coordinates are skin pixels, which the painter's scale turns into device pixels.
void PaintDisc(QImage& skin, const QColor& colour, const std::vector<EmblemPart>& emblem,
               int ratio) {
    QPainter p(&skin);
    if (ratio != 1)
        p.scale(ratio, ratio);
    p.setRenderHint(QPainter::Antialiasing);
    // Nothing of the disc may leave its square: the dialogs share all else.
    p.setClipRect(QRect(132, 5, 36, 36));
    const QPointF c(DiscX, DiscY);
    QPainterPath disc;
    disc.addEllipse(c, DiscRadius, DiscRadius);
    // Intersecting keeps the square clip in force; replacing it would drop that limit. The disc
    // just fits the square: 150 - 18 = 132 and 23 - 18 = 5.
    p.setClipPath(disc, Qt::IntersectClip);
    // The focal point sits up and left of the centre, which puts the brightest spot on the lit
    // side.
    QRadialGradient body(QPointF(146, 16), 27, QPointF(144, 13));
    body.setColorAt(0, colour.lighter(165));
    body.setColorAt(0.45, colour);
    body.setColorAt(1, colour.darker(190));
    p.fillPath(disc, body);
    // Light coming back through the glass at the bottom.
    QRadialGradient glow(QPointF(150, 38), 14);
    glow.setColorAt(0, QColor::fromHsv(colour.hue(), colour.saturation() / 2, 255, 150));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(disc, glow);
    // All shadows go down before the first shape, so no part's shadow darkens another part.
    for (const EmblemPart& part : emblem) {
        p.fillPath(part.Shape.translated(0.7, 1.1), QColor(0, 0, 0, 90));
    }
    for (const EmblemPart& part : emblem) {
        p.fillPath(part.Shape, part.Fill);
        if (part.Edge.isValid())
            p.strokePath(part.Shape, QPen(part.Edge, 0.9));
    }
    // The glossy cap.
    QPainterPath cap;
    cap.addEllipse(QPointF(150, 14.2), 13.2, 8.6);
    QLinearGradient shine(QPointF(0, 5.6), QPointF(0, 22.8));
    shine.setColorAt(0, QColor(255, 255, 255, 215));
    shine.setColorAt(1, QColor(255, 255, 255, 10));
    // Painted over the emblem, so that the emblem seems to lie beneath the glass.
    p.fillPath(cap, shine);
    p.setPen(QPen(colour.darker(260), 1.1));
    p.setBrush(Qt::NoBrush);
    // The radius is reduced by half the pen's width, so the line's outer edge meets the disc's
    // edge and is not clipped.
    p.drawEllipse(c, DiscRadius - 0.55, DiscRadius - 0.55);
}

// Takes the width before top and height, unlike TextPath. Callers pick top so that the glyph is
// centred on the disc: for the P, 11.5 + 23 / 2 = 23, which is DiscY.
std::vector<EmblemPart> Letter(const QString& text, const QFont& font, float width, float top,
                               float height) {
    return {{TextPath(text, font, DiscX, top, height, width), Qt::white, QColor()}};
}

QPainterPath Star(QPointF centre, float outer, float inner) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        // The corners are 36 degrees apart and start straight up, because y grows downwards; even
        // ones are tips, odd ones the notches between them.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? inner : outer;
        points << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPainterPath p;
    p.addPolygon(points);
    p.closeSubpath();
    return p;
}

std::vector<EmblemPart> Stars() {
    const QColor gold(255, 214, 38), edge(186, 104, 0);
    return {{Star(QPointF(138.8, 26.6), 5.6f, 2.4f), gold, edge},
            {Star(QPointF(161.2, 26.6), 5.6f, 2.4f), gold, edge},
            {Star(QPointF(150, 19.8), 8.8f, 3.7f), gold, edge}};
}

std::vector<EmblemPart> Smile() {
    QPainterPath eyes;
    eyes.addEllipse(QPointF(143.6, 17.6), 2.3, 3.3);
    eyes.addEllipse(QPointF(156.4, 17.6), 2.3, 3.3);
    QPainterPath mouth;
    mouth.moveTo(140.2, 24.2);
    mouth.cubicTo(143.5, 32.6, 156.5, 32.6, 159.8, 24.2);
    QPainterPathStroker pen;
    pen.setWidth(2.8);
    pen.setCapStyle(Qt::RoundCap);
    return {{eyes, Qt::white, QColor()}, {pen.createStroke(mouth), Qt::white, QColor()}};
}

std::vector<EmblemPart> Cog() {
    QPainterPath wheel;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // Four points make one tooth: points 1 and 2 lie on the outer radius, 0 and 3 on the inner
        // one. The half step in the angle makes the wheel symmetrical, with a gap at the very top.
        const double r = (i % 4 == 1 || i % 4 == 2) ? 11.6 : 8.4;
        const double a = -M_PI / 2 + 2 * M_PI / (teeth * 4) * (i + 0.5);
        const QPointF pt(DiscX + r * std::cos(a), DiscY + r * std::sin(a));
        if (i == 0)
            wheel.moveTo(pt);
        else
            wheel.lineTo(pt);
    }
    wheel.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(DiscX, DiscY), 3.6, 3.6);
    // Subtracting the hole lets the disc's own colour show through, and the edge line then follows
    // the hole too.
    return {{wheel.subtracted(hole), Qt::white, QColor(150, 80, 10)}};
}

// Height and ratio must be those the board was painted with, since the outline is built anew from
// them. The check comes last so that it also covers what PaintDisc changed.
QImage Finish(const Picture& board, int height, int ratio, QRgb key, const QColor& disc,
              const std::vector<EmblemPart>& emblem, const char* name) {
    const Outline outline = DialogOutline(height, ratio);
    QImage skin = ToSkin(board, outline, key);
    PaintDisc(skin, disc, emblem, ratio);
    CheckSkin(skin, outline, key, name);
    return skin;
}

} // namespace

DialogSkins PaintDialogSkins(const ArtContext& ctx) {
    const int r = ctx.Ratio;
    // One board serves the pause, info and question skins, which therefore differ only in their
    // discs.
    const Picture small = PaintBoard(180, {}, r);
    const Picture scores = PaintBoard(300, {QStringLiteral("HIGH SCORES"), QString()}, r);
    const Picture settings = PaintBoard(486, {QStringLiteral("SETTINGS"), QString()}, r);
    const Picture about = PaintBoard(
        300, {QStringLiteral("TUMBALO"), ctx.Assets + QStringLiteral("/skins/logo.svg")}, r);
    const QColor green(46, 160, 58), blue(34, 98, 214), red(214, 40, 34);
    const QFont sans = LetteringFont("Liberation Sans"), serif = LetteringFont("Liberation Serif");
    DialogSkins out;
    out.Pause = Finish(small, 180, r, Magenta, green,
                       Letter(QStringLiteral("P"), sans, 20, 11.5f, 23), "pause");
    out.Info = Finish(small, 180, r, Magenta, blue,
                      Letter(QStringLiteral("i"), serif, 12, 9.5f, 27), "info");
    out.Question = Finish(small, 180, r, Magenta, green,
                          Letter(QStringLiteral("?"), sans, 20, 10.5f, 25), "question");
    out.Scores = Finish(scores, 300, r, SkinMagenta, red, Stars(), "scores");
    out.About = Finish(about, 300, r, SkinMagenta, blue, Smile(), "about");
    out.Settings = Finish(settings, 486, r, SkinMagenta, QColor(232, 136, 22), Cog(), "settings");
    // The bare skins repeat the height, key, disc and emblem of their lettered twins, so the two
    // differ only around the heading. A change to either of a pair belongs in both.
    out.BareScores =
        Finish(PaintBoard(300, {}, r), 300, r, SkinMagenta, red, Stars(), "scores without heading");
    out.BareSettings = Finish(PaintBoard(486, {}, r), 486, r, SkinMagenta, QColor(232, 136, 22),
                              Cog(), "settings without heading");
    return out;
}

} // namespace Skins
