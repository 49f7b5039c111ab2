// Shared machinery of the window skins: outlines as per-row span tables, float
// pictures, noise, wood, height fields lit from the top left.
#pragma once

#include "artgen.h"

#include <QPainterPath>
#include <algorithm>
#include <functional>
#include <vector>

namespace Skins {

// An inclusive run of visible columns in one pixel row.
struct Span {
    int First, Last;
};
// One list of spans per pixel row, top to bottom.
using Outline = std::vector<std::vector<Span>>;

// The main window's outline, 760 x 564 times the ratio. Above ratio 1 the
// curves follow the outline between its rows, so they step by device pixels.
Outline MainOutline(int ratio);
// The dialogs' outline, 300 wide and `height` (180 or 300) high, times the ratio.
Outline DialogOutline(int height, int ratio);

// The carved flowers, leaves and emblem ring above a dialog, mirrored about
// x = 150: a signed distance (negative inside) and the carving's height.
float OrnamentDistance(float x, float y);
float OrnamentRelief(float x, float y);
// The emblem disc and the wooden ring around it.
inline constexpr float DiscX = 150, DiscY = 23, DiscRadius = 18, RingRadius = 21.85f;

template <class T> struct Grid {
    int W = 0, H = 0;
    std::vector<T> V;
    Grid() = default;
    Grid(int w, int h, T fill = T{}) : W(w), H(h), V(size_t(w) * size_t(h), fill) {}
    T& operator()(int x, int y) { return V[size_t(y) * size_t(W) + size_t(x)]; }
    const T& operator()(int x, int y) const { return V[size_t(y) * size_t(W) + size_t(x)]; }
    // Clamped to the edge, for filters and finite differences.
    const T& At(int x, int y) const {
        return (*this)(std::clamp(x, 0, W - 1), std::clamp(y, 0, H - 1));
    }
};

struct Rgb {
    float R = 0, G = 0, B = 0;
};
using Field = Grid<float>;
using Picture = Grid<Rgb>;

inline Rgb MakeRgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f};
}
inline Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}
inline Rgb Scale(Rgb a, float k) {
    return {a.R * k, a.G * k, a.B * k};
}
inline Rgb Add(Rgb a, Rgb b) {
    return {a.R + b.R, a.G + b.G, a.B + b.B};
}
float Smooth(float edge0, float edge1, float x);

// 1 inside the outline, 0 outside.
Field InsideMask(const Outline& outline, int width);
// Euclidean distance from each inside pixel's centre to the nearest outside
// pixel's centre, less half a pixel; 0 outside.
Field DistanceInside(const Outline& outline, int width);
Field Blur(const Field& field, float sigma);

// Signed distance to a rounded box (negative inside); radii per corner.
float BoxDistance(float x, float y, const QRectF& box, float topLeft, float topRight,
                  float bottomRight, float bottomLeft);

// Gradient noise in about -1..1, and its sum over octaves.
float Noise(float x, float y, int seed);
float Fbm(float x, float y, int octaves, int seed);

// A knot: an ellipse that the grain flows around.
struct Knot {
    float X, Y, RadiusX, RadiusY;
};
struct WoodStyle {
    Rgb Early, Late, KnotColour;
    float Period = 9;   // mean distance between growth rings, pixels
    float Latewood = 1; // strength of the ring lines
    float Figure = 1;   // how far the rings wander
    float Fibre = 1;    // fine streaks along the grain
    int Seed = 1;
    std::vector<Knot> Knots;
};
// The wood's colour at a point of the board; grain runs along x.
Rgb Wood(const WoodStyle& style, float x, float y);

// Lights a height field (pixels high) from the top left, with cast shadows.
struct Surface {
    Picture Albedo;
    Field Height;
    Field Gloss;          // 0 matte .. 1 lacquered
    float Crevice = 0.2f; // how much fine grooves darken
};
// The surface's grids hold ratio pixels for each skin pixel; heights stay in skin pixels.
Picture Shade(const Surface& surface, int ratio);

// Coverage (0..1) of whatever `draw` paints in opaque white, drawn in skin
// pixels on a grid of w x h skin pixels times the ratio.
Field Coverage(int w, int h, int ratio, const std::function<void(QPainter&)>& draw);
// A bold lettering font; stops the tool if the system lacks the family, so a
// build never letters the skins in a stand-in.
QFont LetteringFont(const char* family);
// The text as a path whose ink is `height` high, centred on `centreX` with its
// top at `top`, narrowed (never widened) to at most `maxWidth`.
QPainterPath TextPath(const QString& text, const QFont& font, float centreX, float top,
                      float height, float maxWidth);

// The 8-bit skin: key colour outside the outline, the picture inside.
QImage ToSkin(const Picture& picture, const Outline& outline, QRgb key);
// Every pixel outside the outline is the key colour and none inside is.
void CheckSkin(const QImage& skin, const Outline& outline, QRgb key, const char* name);

// The finished skins at a ratio.
// Without its words when `labelled` is false, as the game letters them in other languages.
QImage PaintMainSkin(int ratio, bool labelled = true);
struct DialogSkins {
    QImage Pause, Info, Question, Scores, About, Settings;
    QImage BareScores;   // the high-score table's skin without its heading
    QImage BareSettings; // the settings window's skin without its heading
};
DialogSkins PaintDialogSkins(const ArtContext& ctx);

} // namespace Skins
