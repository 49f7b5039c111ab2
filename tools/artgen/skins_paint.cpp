/*
 * Turns outlines, noise and painter drawings into finished skin bitmaps. Span tables become masks
 * and edge distances, noise becomes wood colours and drawings become coverage fields. Shade lights
 * a surface's height, colour and gloss into a picture, which ToSkin cuts to its outline on a key
 * colour and CheckSkin tests against that outline. Nothing here keeps state between calls, and the
 * noise is hashed from coordinates and a seed, so it repeats exactly from run to run.
 */
#include "media/SkinWords.h"
#include "skins_art.h"

#include <QFontInfo>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Skins {

// Rises from 0 at edge0 to 1 at edge1 with no slope at either end, so blends built on it show no
// crease. The edges must differ, as their distance is the divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Spans include both ends, so {2, 4} marks three pixels, and they have to lie within 0..width-1.
Field InsideMask(const Outline& outline, int width) {
    Field mask(width, int(outline.size()));
    for (int y = 0; y < mask.H; ++y)
        for (const Span& s : outline[size_t(y)])
            for (int x = s.First; x <= s.Last; ++x)
                mask(x, y) = 1;
    return mask;
}

namespace {

// One pass of the exact squared distance transform (lower envelope of parabolas).
void Distance1D(const std::vector<double>& f, std::vector<double>& d) {
    const int n = int(f.size());
    std::vector<int> v(static_cast<size_t>(n));
    std::vector<double> z(static_cast<size_t>(n) + 1);
    // Where the parabolas rooted at p and q, p < q, meet: p is lower to the left, q to the right.
    // The values of f must be finite, since the difference of two infinities would be NaN.
    auto cross = [&](int q, int p) {
        return ((f[size_t(q)] + double(q) * q) - (f[size_t(p)] + double(p) * p)) / (2.0 * (q - p));
    };
    int k = 0;
    v[0] = 0;
    // Minus infinity keeps the loop below from dropping the first parabola, so k never falls below
    // 0.
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        double s = cross(q, v[size_t(k)]);
        // The new parabola takes over before the last one's own range begins, so the last is
        // nowhere lowest and goes.
        while (s <= z[size_t(k)]) {
            --k;
            s = cross(q, v[size_t(k)]);
        }
        ++k;
        v[size_t(k)] = q;
        z[size_t(k)] = s;
        z[size_t(k) + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        // q only grows, so k need not go back and the pass stays linear. With f = {0, big, big}
        // the parabola at 0 wins throughout and d is {0, 1, 4}.
        while (z[size_t(k) + 1] < double(q))
            ++k;
        const double dq = double(q - v[size_t(k)]);
        d[size_t(q)] = dq * dq + f[size_t(v[size_t(k)])];
    }
}

} // namespace

// A pass over the columns and then one over the rows give the exact squared distance in the plane,
// as the two squares simply add. The padding puts a zero into each row and column, so no pixel
// keeps the big value.
Field DistanceInside(const Outline& outline, int width) {
    // One pixel of outside all round: the picture's border is an edge too.
    const Field mask = InsideMask(outline, width);
    const int w = mask.W + 2, h = mask.H + 2;
    const double big = 1e10; // beyond any squared distance, exact in a double
    Grid<double> sq(w, h, 0.0);
    for (int y = 0; y < mask.H; ++y)
        for (int x = 0; x < mask.W; ++x)
            sq(x + 1, y + 1) = mask(x, y) > 0 ? big : 0.0;
    std::vector<double> f, d;
    f.resize(size_t(h));
    d.resize(size_t(h));
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            f[size_t(y)] = sq(x, y);
        Distance1D(f, d);
        for (int y = 0; y < h; ++y)
            sq(x, y) = d[size_t(y)];
    }
    f.resize(size_t(w));
    d.resize(size_t(w));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            f[size_t(x)] = sq(x, y);
        Distance1D(f, d);
        for (int x = 0; x < w; ++x)
            sq(x, y) = d[size_t(x)];
    }
    // Distances run to the centre of the nearest outside pixel while the edge is half a pixel
    // nearer, so a pixel beside the edge gets 0.5. Outside pixels get 0, not a negative distance.
    Field out(mask.W, mask.H);
    for (int y = 0; y < mask.H; ++y)
        for (int x = 0; x < mask.W; ++x)
            out(x, y) = mask(x, y) > 0 ? float(std::sqrt(sq(x + 1, y + 1))) - 0.5f : 0.0f;
    return out;
}

Field Blur(const Field& field, float sigma) {
    // Three sigmas a side hold nearly the whole bell: sigma 3 gives r = 9 and 19 weights. Sigma
    // must be above 0, as its square is a divisor.
    const int r = std::max(1, int(std::ceil(sigma * 3)));
    std::vector<float> kernel(size_t(2 * r + 1));
    float sum = 0;
    for (int i = -r; i <= r; ++i)
        sum += kernel[size_t(i + r)] = std::exp(-0.5f * float(i * i) / (sigma * sigma));
    // Weights summing to 1 keep a flat area at its own level.
    for (float& k : kernel)
        k /= sum;
    Field tmp(field.W, field.H), out(field.W, field.H);
    for (int y = 0; y < field.H; ++y)
        for (int x = 0; x < field.W; ++x) {
            float acc = 0;
            for (int i = -r; i <= r; ++i)
                acc += kernel[size_t(i + r)] * field.At(x + i, y);
            tmp(x, y) = acc;
        }
    for (int y = 0; y < field.H; ++y)
        for (int x = 0; x < field.W; ++x) {
            float acc = 0;
            for (int i = -r; i <= r; ++i)
                acc += kernel[size_t(i + r)] * tmp.At(x, y + i);
            out(x, y) = acc;
        }
    return out;
}

// Signed distance to a box with rounded corners, negative inside. The quadrant of the point picks
// the radius. For a 10 by 10 box with radius 2, the middle of a side gives 2 - 2 = 0, while the
// square corner gives 2.83 - 2 = 0.83 and so lies outside.
float BoxDistance(float x, float y, const QRectF& box, float topLeft, float topRight,
                  float bottomRight, float bottomLeft) {
    const float px = x - float(box.center().x()), py = y - float(box.center().y());
    const float bx = float(box.width()) / 2, by = float(box.height()) / 2;
    const float r = px > 0 ? (py > 0 ? bottomRight : topRight) : (py > 0 ? bottomLeft : topLeft);
    const float qx = std::abs(px) - bx + r, qy = std::abs(py) - by + r;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::min(std::max(qx, qy), 0.0f) + std::sqrt(ox * ox + oy * oy) - r;
}

namespace {

// Unsigned arithmetic wraps by definition, so negative coordinates hash as predictably as positive
// ones.
uint32_t Hash(int x, int y, int seed) {
    uint32_t h =
        uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ uint32_t(seed) * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// The hash picks the direction of a unit gradient at the lattice point; (dx, dy) is the offset
// from that point.
float Grad(int ix, int iy, int seed, float dx, float dy) {
    const float a = float(Hash(ix, iy, seed) & 0xffffu) * (6.2831853f / 65536.0f);
    return std::cos(a) * dx + std::sin(a) * dy;
}

// First and second derivatives vanish at 0 and 1, so neighbouring noise cells join without visible
// lines.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float Noise(float x, float y, int seed) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const float fx = x - float(ix), fy = y - float(iy);
    const float u = Fade(fx), v = Fade(fy);
    const float n00 = Grad(ix, iy, seed, fx, fy);
    const float n10 = Grad(ix + 1, iy, seed, fx - 1, fy);
    const float n01 = Grad(ix, iy + 1, seed, fx, fy - 1);
    const float n11 = Grad(ix + 1, iy + 1, seed, fx - 1, fy - 1);
    const float a = n00 + (n10 - n00) * u, b = n01 + (n11 - n01) * u;
    return 1.4f * (a + (b - a) * v);
}

// Dividing by the summed weights, 1.75 for three octaves, keeps the range of a single Noise. The
// uneven factor and the shifts keep the octaves' zero points from lining up. At least one octave
// is needed, or the division is 0 / 0.
float Fbm(float x, float y, int octaves, int seed) {
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Noise(x, y, seed + 17 * i);
        norm += amp;
        amp *= 0.5f;
        x = x * 2.03f + 5.3f;
        y = y * 2.03f + 1.7f;
    }
    return sum / norm;
}

Rgb Wood(const WoodStyle& style, float x, float y) {
    // Grain lines are streamlines of a flow along x around each knot.
    float v = y;
    float knotR = 10, knotDx = 0, knotDy = 0;
    for (const Knot& k : style.Knots) {
        const float dx = (x - k.X) / k.RadiusX, dy = (y - k.Y) / k.RadiusY;
        const float r2 = dx * dx + dy * dy;
        if (r2 < knotR * knotR) {
            knotR = std::sqrt(r2);
            knotDx = dx;
            knotDy = dy;
        }
        // On the rim of a lone knot this makes v equal to the knot's Y, so the grain follows the
        // rim. With Y = 50 and RadiusY = 10, the top point y = 40 gives 40 + 10 = 50. Far away the
        // term fades and v returns to y.
        v -= k.RadiusY * dy / std::max(r2, 1.0f);
    }
    const int seed = style.Seed;
    const float warp = style.Figure * (7.0f * Fbm(x / 230.0f, v / 70.0f, 3, seed) +
                                       1.8f * Fbm(x / 55.0f, v / 16.0f, 2, seed + 101));
    const float s = (v + warp) / style.Period + 0.9f * Fbm(x / 420.0f, y / 160.0f, 2, seed + 202);
    const float t = s - std::floor(s);
    // Strength jumps from one ring to the next, but late is 0 on both sides of the jump, so no
    // seam shows.
    const float strength = 0.7f + 0.3f * Fbm(x / 140.0f, std::floor(s) * 0.37f, 2, seed + 303);
    const float late = Smooth(0.62f, 0.92f, t) * (1.0f - Smooth(0.94f, 0.99f, t));
    Rgb c = Mix(style.Early, style.Late, std::clamp(late * style.Latewood * strength, 0.0f, 1.0f));
    const float fibre = Noise(x / 16.0f, (v + warp) * 1.1f, seed + 404) +
                        0.5f * Noise(x / 6.0f, (v + warp) * 2.3f, seed + 505);
    const float tint = 0.06f * Fbm(x / 300.0f, y / 220.0f, 2, seed + 606);
    const float pore = (float(Hash(int(x), int(y), seed) & 255u) / 255.0f - 0.5f) * 0.025f;
    c = Scale(c, 1.0f + 0.045f * style.Fibre * fibre + tint + pore);
    if (knotR < 2.2f) {
        // Resin darkens the grain close around the knot.
        c = Mix(c, Scale(style.Late, 0.88f), 0.7f * (1.0f - Smooth(1.0f, 2.2f, knotR)));
        const float wobble = 1.5f * Noise(knotDx * 1.7f, knotDy * 1.7f, seed + 707);
        // The rings lie 2π / 15, about 0.42 of the knot's radius, apart before the wobble.
        const float ring = 0.5f + 0.5f * std::cos(knotR * 15.0f + wobble);
        Rgb inner = Mix(style.KnotColour, Scale(style.KnotColour, 0.72f), ring * 0.8f);
        // A dark bark line at the knot's edge, a darker pith at its heart.
        inner = Mix(inner, Scale(style.KnotColour, 0.45f), Smooth(0.75f, 0.95f, knotR));
        inner = Mix(Scale(style.KnotColour, 0.6f), inner, Smooth(0.05f, 0.25f, knotR));
        c = Mix(inner, c, Smooth(0.96f, 1.06f, knotR));
    }
    return c;
}

namespace {

// Bilinear, with whole coordinates falling on pixel values. It also reads the next column and row,
// even when the fraction is 0.
float Sample(const Field& f, float x, float y) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const float fx = x - float(ix), fy = y - float(iy);
    const float a = f.At(ix, iy) + (f.At(ix + 1, iy) - f.At(ix, iy)) * fx;
    const float b = f.At(ix, iy + 1) + (f.At(ix + 1, iy + 1) - f.At(ix, iy + 1)) * fx;
    return a + (b - a) * fy;
}

// Highlights roll off instead of burning out to white.
float SoftClip(float v) {
    // The curve leaves the knee with slope 1, so the join is invisible, and approaches 1 from
    // below: an input of 1 gives about 0.95.
    const float knee = 0.86f, room = 1.0f - knee;
    return v < knee ? v : knee + room * (1.0f - std::exp(-(v - knee) / room));
}

} // namespace

// Height, Albedo and Gloss are read at the same coordinates and must agree in size. Heights are in
// skin pixels, which is why slopes, blurs and shadow steps are scaled by the ratio.
Picture Shade(const Surface& surface, int ratio) {
    const float r = float(ratio);
    const Field& h = surface.Height;
    const int w = h.W, ht = h.H;
    // Light from the top left, 45 degrees up.
    const float lx = -0.6f, ly = -0.8f, lz = 1.0f;
    const float ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    const float Lx = lx / ln, Ly = ly / ln, Lz = lz / ln;
    // The half vector between the light and a viewer straight above, for the highlights.
    float hx = Lx, hy = Ly, hz = Lz + 1;
    const float hn = std::sqrt(hx * hx + hy * hy + hz * hz);
    hx /= hn;
    hy /= hn;
    hz /= hn;
    // The highlight a level surface would get, subtracted below so that flat areas gain no sheen.
    const float flatSpec = std::pow(hz, 28.0f);
    const Field around = Blur(h, 3.0f * r), near = Blur(h, 1.0f * r);
    Picture out(w, ht);
    for (int y = 0; y < ht; ++y)
        for (int x = 0; x < w; ++x) {
            // Slopes per skin pixel.
            const float dx = (h.At(x + 1, y) - h.At(x - 1, y)) / 2 * r;
            const float dy = (h.At(x, y + 1) - h.At(x, y - 1)) / 2 * r;
            const float nn = std::sqrt(dx * dx + dy * dy + 1);
            const float nx = -dx / nn, ny = -dy / nn, nz = 1 / nn;
            // Dividing by Lz makes a level surface exactly 1, so unshadowed flat parts come out at
            // 0.4 + 0.6 = 1 times their albedo.
            const float diffuse = std::max(0.0f, nx * Lx + ny * Ly + nz * Lz) / Lz;
            float occluder = 0;
            const float h0 = h(x, y);
            // Walks up to 10.5 skin pixels towards the light, whose ray rises one unit per pixel.
            // A ridge 4 higher at t = 3 overtops the ray by 1 and leaves lit at about 0.41. The
            // light comes from the top left, so the walk can leave the picture just on those two
            // sides.
            for (int step = 1; step <= 14; ++step) {
                const float t = float(step) * 0.75f;
                const float sx = float(x) + lx * t * r, sy = float(y) + ly * t * r;
                if (sx < 0 || sy < 0)
                    break;
                occluder = std::max(occluder, Sample(h, sx, sy) - (h0 + t * lz));
            }
            const float lit = 1.0f - 0.8f * Smooth(0.0f, 1.5f, occluder);
            // Recesses gather shade, and fine crevices the dust of the carving.
            const float ao = (1.0f - 0.09f * std::clamp(around(x, y) - h0, 0.0f, 3.0f)) *
                             (1.0f - surface.Crevice * std::clamp(near(x, y) - h0, 0.0f, 1.5f));
            const float light = (0.4f + 0.6f * std::min(diffuse, 1.25f) * lit) * ao;
            const float specular =
                std::max(0.0f,
                         std::pow(std::max(0.0f, nx * hx + ny * hy + nz * hz), 28.0f) - flatSpec) *
                surface.Gloss(x, y) * 0.3f * lit;
            const Rgb a = surface.Albedo(x, y);
            out(x, y) = {SoftClip(a.R * light + specular), SoftClip(a.G * light + specular * 0.97f),
                         SoftClip(a.B * light + specular * 0.88f)};
        }
    return out;
}

// The callback draws in skin pixels, while the returned field is in device pixels. Only alpha is
// read, so a translucent brush would lower the coverage but a colour change would not matter.
Field Coverage(int w, int h, int ratio, const std::function<void(QPainter&)>& draw) {
    w *= ratio;
    h *= ratio;
    QImage layer(w, h, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    if (ratio != 1)
        p.scale(ratio, ratio);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    draw(p);
    p.end();
    Field out(w, h);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < w; ++x)
            out(x, y) = float(qAlpha(line[x])) / 255.0f;
    }
    return out;
}

QFont LetteringFont(const char* family) {
    QFont font(QString::fromLatin1(family));
    font.setBold(true);
    font.setPixelSize(64);
    // Qt silently substitutes another font for a missing family; comparing with the resolved name
    // stops the run before wrong letter shapes are drawn.
    if (QFontInfo(font).family() != font.family())
        Fail(QStringLiteral("the font %1 is missing").arg(font.family()));
    return font;
}

QPainterPath TextPath(const QString& text, const QFont& font, float centreX, float top,
                      float height, float maxWidth) {
    return LetteringPath(text, font, centreX, top, height, maxWidth);
}

QImage ToSkin(const Picture& picture, const Outline& outline, QRgb key) {
    QImage skin(picture.W, picture.H, QImage::Format_RGB32);
    skin.fill(key);
    auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < picture.H; ++y)
        for (const Span& s : outline[size_t(y)])
            for (int x = s.First; x <= s.Last; ++x) {
                const Rgb c = picture(x, y);
                QRgb px = qRgb(byte(c.R), byte(c.G), byte(c.B));
                // A picture pixel that rounds to the key would count as outside. With key (255, 0,
                // 255) it becomes (255, 1, 255), which relies on the key's green not being 1.
                if ((px & 0xFFFFFF) == (key & 0xFFFFFF))
                    px = qRgb(qRed(px), 1, qBlue(px));
                skin.setPixel(x, y, px);
            }
    return skin;
}

void CheckSkin(const QImage& skin, const Outline& outline, QRgb key, const char* name) {
    const Field mask = InsideMask(outline, skin.width());
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x) {
            // Both directions count: a key pixel inside the outline and a picture pixel outside it
            // each fail.
            const bool isKey = (skin.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF);
            if (isKey == (mask(x, y) > 0))
                Fail(QStringLiteral("skin %1: pixel (%2, %3) breaks its outline")
                         .arg(QLatin1String(name))
                         .arg(x)
                         .arg(y));
        }
}

} // namespace Skins
