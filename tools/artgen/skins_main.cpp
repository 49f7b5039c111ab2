// The main window's skin: a polished pine board with a baize play area, a
// stained score column with the digit slots, and a rounded button slot.
#include "skins_art.h"

#include <QFont>
#include <QPainter>
#include <cmath>

namespace Skins {

namespace {

constexpr int W = 760, H = 564;

// The three recesses lie at least 10 pixels apart, so a pixel belongs to one of them at most, even
// with the half pixel margin used when painting.
const QRectF PlayArea(8, 8, 632, 548);
const QRectF ScoreColumn(650, 8, 100, 262);
const QRectF ButtonSlot(650, 280, 52, 276);
// Slots 18 wide at a step of 25 leave 7 pixels between them, the same margin DigitFrame keeps
// around the row: 668 - 7 = 661 and 718 + 18 + 7 = 743.
constexpr int SlotLeft[3] = {668, 693, 718};
constexpr int BonusSlotTop = 142, ScoreSlotTop = 226, SlotW = 18, SlotH = 27;

float PlayDistance(float x, float y) {
    return BoxDistance(x, y, PlayArea, 7, 5, 5, 7);
}
float ColumnDistance(float x, float y) {
    return BoxDistance(x, y, ScoreColumn, 5, 16, 18, 5);
}
float SlotDistance(float x, float y) {
    return BoxDistance(x, y, ButtonSlot, 25, 25, 25, 25);
}
QRectF DigitFrame(int slotTop) {
    return QRectF(661, slotTop - 7, 82, SlotH + 14);
}
float FrameDistance(float x, float y, int slotTop) {
    return BoxDistance(x, y, DigitFrame(slotTop), 5, 5, 5, 5);
}
// Takes whole skin pixels, so callers divide device coordinates by the ratio first: at ratio 2,
// columns 1336 and 1337 both give 668. The right and bottom ends are exclusive.
bool InSlot(int x, int y, int slotTop) {
    if (y < slotTop || y >= slotTop + SlotH)
        return false;
    for (int left : SlotLeft)
        if (x >= left && x < left + SlotW)
            return true;
    return false;
}

WoodStyle Pine() {
    WoodStyle s;
    s.Early = MakeRgb(238, 204, 150);
    s.Late = MakeRgb(196, 128, 64);
    s.KnotColour = MakeRgb(136, 70, 28);
    s.Period = 10;
    s.Latewood = 0.85f;
    s.Seed = 11;
    // Both knots sit where the pine stays visible: one by the corner between score column and
    // button slot, one in the rim above the play area.
    s.Knots = {{703, 281, 6.5f, 3.8f}, {402, 3.6f, 9, 3}};
    return s;
}

WoodStyle Stained() {
    WoodStyle s;
    s.Early = MakeRgb(132, 80, 42);
    s.Late = MakeRgb(96, 54, 26);
    s.KnotColour = MakeRgb(50, 26, 12);
    s.Period = 7;
    s.Latewood = 0.75f;
    s.Figure = 0.8f;
    s.Seed = 23;
    return s;
}

// Keeps the ring spacing and figure of the stained wood; the new seed gives it a grain of its own.
WoodStyle DarkWood() {
    WoodStyle s = Stained();
    s.Early = MakeRgb(78, 46, 26);
    s.Late = MakeRgb(56, 32, 17);
    s.Seed = 37;
    return s;
}

Rgb Baize(float x, float y) {
    // A little brighter towards the middle, as under a lamp.
    const float cx = (x - 324) / 330, cy = (y - 282) / 300;
    // The factor is 1.06 at (324, 282), the middle of the play area, and falls to about 0.88 in
    // its corners.
    const Rgb base = Scale(MakeRgb(46, 124, 70), 1.06f - 0.1f * (cx * cx + cy * cy));
    const float mottle = 0.035f * Fbm(x / 45.0f, y / 45.0f, 3, 91);
    const float nap = 0.03f * Noise(x / 1.3f, y / 1.3f, 92) + 0.02f * Noise(x / 3.1f, y / 0.9f, 93);
    return Scale(base, 1.0f + mottle + nap);
}

Field Letters(int ratio, const std::function<void(QPainter&)>& draw) {
    return Coverage(W, H, ratio, draw);
}

} // namespace

// Builds colour, height and gloss for each pixel, lights the whole board, then fills the digit
// slots and cuts the outline. With labelled false just the three score captions go; the name and
// its rules stay.
QImage PaintMainSkin(int ratio, bool labelled) {
    const float r = float(ratio);
    const Outline outline = MainOutline(ratio);
    const Field edge = Blur(DistanceInside(outline, W * ratio), 0.7f * r);
    const WoodStyle pine = Pine(), stained = Stained(), dark = DarkWood();

    const QFont serif = LetteringFont("Liberation Serif"), sans = LetteringFont("Liberation Sans");
    const Field title = Letters(ratio, [&](QPainter& p) {
        p.drawPath(TextPath(QStringLiteral("TUMBALO"), serif, 700, 47, 28, 88));
        // Fine rules above and below the name, each with a small diamond.
        for (float ry : {41.0f, 80.0f}) {
            p.drawRect(QRectF(662, ry, 76, 1.1));
            QPolygonF d;
            // The diamond's centre is at ry + 0.55, the middle of the 1.1 high rule, and at x =
            // 700 like the name.
            d << QPointF(696.5, ry + 0.55) << QPointF(700, ry - 2.2) << QPointF(703.5, ry + 0.55)
              << QPointF(700, ry + 3.3);
            p.drawPolygon(d);
        }
    });
    const Field labels = Letters(ratio, [&](QPainter& p) {
        // Leaving here keeps the coverage at 0, so the captions leave neither groove nor ink in
        // the wood.
        if (!labelled)
            return;
        p.drawPath(TextPath(QStringLiteral("UNICORN"), sans, 700, 95, 10, 80));
        p.drawPath(TextPath(QStringLiteral("BONUS"), sans, 700, 108, 10, 80));
        p.drawPath(TextPath(QStringLiteral("TOTAL SCORE"), sans, 700, 190, 10, 86));
    });
    const Field titleGroove = Blur(title, 0.6f * r), labelGroove = Blur(labels, 0.5f * r);

    const int w = W * ratio, h = H * ratio;
    Surface s{Picture(w, h), Field(w, h), Field(w, h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Everything is measured in skin pixels, whatever the ratio.
            const float px = (float(x) + 0.5f) / r, py = (float(y) + 0.5f) / r;
            // Divided by the ratio here because the r declared next is the rim fraction and hides
            // the ratio of the same name for the rest of the loop body.
            const float d = edge(x, y) / r;
            // Rounded over at the rim.
            const float r = std::min(d, 4.0f) / 4.0f;
            // A quarter circle 4 pixels wide and high: at d = 2 the height is 4 * sqrt(0.75),
            // about 3.46.
            float height = 4.0f * std::sqrt(std::max(0.0f, 1 - (1 - r) * (1 - r)));
            Rgb albedo = Wood(pine, px, py - 0.6f * height);
            float gloss = 0.8f;

            const float play = PlayDistance(px, py);
            const float column = ColumnDistance(px, py);
            const float slot = SlotDistance(px, py);
            if (play < 0.5f) {
                height -= 5.0f * Smooth(-0.5f, 3.5f, -play);
                const float floor = Smooth(3.0f, 3.8f, -play);
                albedo = Mix(albedo, Baize(px, py), floor);
                // The gloss fades out just as the baize fades in, so the cloth is matt and the
                // slope above it still polished.
                gloss *= 1 - floor;
            } else if (column < 0.5f) {
                height -= 3.5f * Smooth(-0.5f, 3.0f, -column);
                const float floor = Smooth(2.4f, 3.2f, -column);
                albedo = Mix(albedo, Wood(stained, px, py), floor);
                gloss = 0.9f;
                // The carved frames round the digit slots stand out of the floor.
                for (int top : {BonusSlotTop, ScoreSlotTop}) {
                    const float f = FrameDistance(px, py, top);
                    if (f < 0.5f) {
                        const float rise = Smooth(-0.5f, 3.0f, -f);
                        // On the level board the column floor is at 4 - 3.5 = 0.5, the frame rises
                        // to 3, and a digit slot drops back to 0.5.
                        height += 2.5f * rise;
                        // The shifted sample keeps the frame's grain from running on from the
                        // surrounding board.
                        albedo = Mix(albedo, Wood(pine, px + 40, py), rise);
                    }
                    if (InSlot(x / ratio, y / ratio, top))
                        height -= 2.5f;
                }
                const float cut = titleGroove(x, y) + labelGroove(x, y);
                height -= 0.9f * cut;
                // The sharp coverage colours the letters while the blurred one above cuts them;
                // the sum is capped so the mix never overshoots the cream.
                const float ink = std::min(1.0f, title(x, y) + labels(x, y));
                albedo = Mix(albedo, MakeRgb(244, 230, 192), ink);
            } else if (slot < 0.5f) {
                height -= 5.0f * Smooth(-0.5f, 3.5f, -slot);
                const float floor = Smooth(3.0f, 3.8f, -slot);
                albedo = Mix(albedo, Wood(dark, px, py), floor);
                gloss = 0.7f;
            }
            s.Albedo(x, y) = albedo;
            s.Height(x, y) = height;
            s.Gloss(x, y) = gloss;
        }
    Picture lit = Shade(s, ratio);
    // The slots are filled after the lighting so that they are one even colour, without shading or
    // shadows from the frames.
    for (int top : {BonusSlotTop, ScoreSlotTop})
        for (int y = top * ratio; y < (top + SlotH) * ratio; ++y)
            for (int x = 0; x < w; ++x)
                if (InSlot(x / ratio, y / ratio, top))
                    lit(x, y) = MakeRgb(qRed(Cream), qGreen(Cream), qBlue(Cream));
    const QImage skin = ToSkin(lit, outline, SkinMagenta);
    // Runs on the finished image, so it covers the slot fill as well as the lit wood.
    CheckSkin(skin, outline, SkinMagenta, "main");
    return skin;
}

} // namespace Skins
