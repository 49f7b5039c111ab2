/*
 * Turns a table of 25 creatures into pictures with transparent surroundings. A caller takes a row
 * from CreatureAt and hands it to RenderCreature, which draws an emoji glyph or an SVG file,
 * applies the row's recolouring if it has one, and trims the result. The size on the card is left
 * to the caller. A missing font or unreadable drawing ends the program through Fail.
 */
#include "faces_creatures.h"

#include <QFont>
#include <QFontInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace {

// Noto Color Emoji keeps its bitmaps at this size; drawing there avoids a resample.
constexpr int EmojiPixels = 109;
// The longer side of an SVG drawing: one of 100 by 50 is rendered at 256 by 128.
constexpr int DrawingPixels = 256;

// Bounding box of the pixels with alpha above 8, so a barely visible fringe does not widen it. The
// corners are inclusive: columns 10 to 19 give a width of 10. Reads 32-bit pixels, so the image
// must be in such a format.
QRect Covered(const QImage& art) {
    int x0 = art.width(), y0 = art.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < art.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(art.constScanLine(y));
        for (int x = 0; x < art.width(); ++x)
            if (qAlpha(line[x]) > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    // x1 is still -1 when nothing was covered; the whole picture is then kept instead of an empty
    // one.
    return x1 < 0 ? art.rect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

QImage DrawEmoji(char32_t codePoint) {
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(EmojiPixels);
    // Qt silently substitutes another font for a missing one, so the family actually chosen is
    // checked.
    if (!QFontInfo(font).family().contains(QLatin1String("Emoji")))
        Fail(QStringLiteral("the Noto Color Emoji font is missing (fonts-noto-color-emoji)"));
    // Twice the font size leaves room around the glyph; RenderCreature trims the rest.
    QImage art(2 * EmojiPixels, 2 * EmojiPixels, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    QPainter p(&art);
    p.setFont(font);
    p.drawText(art.rect(), Qt::AlignCenter, QString::fromUcs4(&codePoint, 1));
    p.end();
    return art;
}

QImage DrawSvg(const ArtContext& ctx, const char* name) {
    const QString path = ctx.Assets + QStringLiteral("/creatures/") + QLatin1String(name);
    QSvgRenderer svg(path);
    if (!svg.isValid())
        Fail(QStringLiteral("cannot read %1").arg(path));
    const QSizeF size = svg.defaultSize().scaled(DrawingPixels, DrawingPixels, Qt::KeepAspectRatio);
    QImage art(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    p.end();
    return art;
}

// Calls f(x, y, colour) on every covered pixel with its straight (not premultiplied) colour.
template <typename F> void EachPixel(QImage& art, F f) {
    // Premultiplied channels are darkened by their alpha, which would upset the hue and lightness
    // tests on soft edges.
    art = art.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < art.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(art.scanLine(y));
        for (int x = 0; x < art.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            QColor c = QColor::fromRgba(line[x]);
            // f changes c through a reference, and the result is written back even if f returns
            // early.
            f(x, y, c);
            line[x] = c.rgba();
        }
    }
    art = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool InHueRange(float hue, float from, float to) {
    // A range with from above to wraps through 0: 330 to 25 takes in 350 and 10 but not 180.
    return from <= to ? hue >= from && hue <= to : hue >= from || hue <= to;
}

// The emoji hippo's brown reads as a pig's or a bear's: hippo lavender-grey
// instead, with the pink of its mouth and belly kept.
void HippoColours(QImage& art) {
    EachPixel(art, [](int, int, QColor& c) {
        float h, s, l, a;
        c.getHslF(&h, &s, &l, &a);
        const float hue = h * 360;
        // Greys report a negative hue and have no colour to shift.
        if (h < 0 || s < 0.08f)
            return;
        // The two hue ranges overlap, so lightness decides and this test must come first. Hue 20
        // at lightness 0.7 turns pink; at lightness 0.4 and saturation 0.6 it turns lavender with
        // saturation capped at 0.3.
        if (l > 0.62f && InHueRange(hue, 330, 25))
            c.setHslF(350.0f / 360, std::min(1.f, s * 1.1f), l, a);
        else if (InHueRange(hue, 330, 50))
            c.setHslF(262.0f / 360, std::min(0.3f, s * 0.6f), std::clamp(l * 1.02f, 0.f, 1.f), a);
    });
}

// Pale greys sink into the pale-blue disc; a notch darker, whites and pinks kept.
void DeeperGreys(QImage& art) {
    EachPixel(art, [](int, int, QColor& c) {
        float h, s, l, a;
        c.getHslF(&h, &s, &l, &a);
        // Lightness 0.8 drops to 0.64. A pure grey's hue of -1 is raised to 0, which does not show
        // at zero saturation.
        if (s < 0.18f && l > 0.3f && l < 0.9f)
            c.setHslF(std::max(0.f, h), s, l * 0.8f, a);
    });
}

// The emoji lizard's orange spots vanish at card size; grow each into a bolder dot.
void BoldSpots(QImage& art) {
    // Spots are looked up in this untouched copy; testing the picture being painted would let new
    // orange spread further from pixel to pixel.
    const QImage before = art.convertToFormat(QImage::Format_ARGB32);
    auto spot = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= before.width() || y >= before.height())
            return false;
        const QColor c = QColor::fromRgba(before.pixel(x, y));
        return c.alpha() > 200 && c.hslHue() >= 5 && c.hslHue() <= 40 && c.hslSaturation() > 150;
    };
    const QColor orange(250, 118, 30);
    EachPixel(art, [&](int x, int y, QColor& c) {
        // Only opaque pixels in the green range, hue 60 to 160, may turn orange.
        if (c.alpha() < 255 || c.hslHue() < 60 || c.hslHue() > 160)
            return; // keep the outline and the eyes
        // Searches a disc of radius 2: offset (2, 0) counts, (2, 1) does not, as 4 + 1 exceeds 4.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (dx * dx + dy * dy <= 4 && spot(x + dx, y + dy)) {
                    c = orange;
                    return;
                }
    });
}

// An emoji of 0 means the SVG name is used. The row order matters: RenderFaces names its files by
// index, so Ant becomes 01.bmp, and gives row 0 the sparkles.
const Creature Creatures[25] = {
    {"Unicorn", 0, "unicorn.svg", nullptr, 66, {1, 0}, 115},
    {"Ant", 0x1F41C, nullptr, nullptr, 56, {0, 0}},
    {"Bee", 0, "bee.svg", nullptr, 60, {0, 2}},
    {"Cat", 0, "cat.svg", nullptr, 62, {0, 1}},
    {"Deer", 0x1F98C, nullptr, nullptr, 60, {0, 0}},
    {"Elephant", 0, "elephant.svg", nullptr, 62, {0, 0}, 120},
    {"Fox", 0x1F98A, nullptr, nullptr, 56, {0, 0}},
    {"Goose", 0, "goose.svg", nullptr, 68, {0, 0}, 170},
    {"Hippo", 0x1F99B, nullptr, HippoColours, 62, {0, 0}, 150},
    {"Iguana", 0, "iguana.svg", nullptr, 64, {0, 0}},
    {"Jellyfish", 0x1FABC, nullptr, nullptr, 58, {0, 0}},
    {"Kangaroo", 0x1F998, nullptr, nullptr, 60, {0, 0}},
    {"Lizard", 0x1F98E, nullptr, BoldSpots, 60, {0, 0}},
    {"Mouse", 0x1F42D, nullptr, DeeperGreys, 58, {0, 0}, 170},
    {"Narwhal", 0, "narwhal.svg", nullptr, 66, {0, 0}},
    {"Owl", 0x1F989, nullptr, nullptr, 56, {0, 0}},
    {"Penguin", 0x1F427, nullptr, nullptr, 56, {0, 0}},
    {"Quail", 0, "quail.svg", nullptr, 56, {0, 0}},
    {"Rabbit", 0x1F407, nullptr, DeeperGreys, 60, {0, 0}, 170},
    {"Snail", 0x1F40C, nullptr, nullptr, 58, {0, 0}},
    {"Turtle", 0x1F422, nullptr, nullptr, 58, {0, 0}},
    {"Vulture", 0, "vulture.svg", nullptr, 60, {0, 0}},
    {"Wolf", 0, "wolf.svg", nullptr, 64, {0, 0}, 110},
    {"Yak", 0, "yak.svg", nullptr, 60, {0, 0}},
    {"Zebra", 0x1F993, nullptr, nullptr, 56, {0, 0}},
};

} // namespace

// The index must be 0 to 24; it is not checked.
const Creature& CreatureAt(int index) {
    return Creatures[index];
}

QImage RenderCreature(const ArtContext& ctx, const Creature& creature) {
    QImage art = creature.Emoji ? DrawEmoji(creature.Emoji) : DrawSvg(ctx, creature.Drawing);
    if (creature.Recolour)
        creature.Recolour(art);
    // Trimming comes last, so the caller scales the visible creature and not its empty margin.
    return art.copy(Covered(art));
}
