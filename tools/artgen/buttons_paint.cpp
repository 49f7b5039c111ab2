/*
 * Paints shapes on a grid finer than the final picture and averages the samples down at the end. A
 * path becomes a coverage mask, from which a layer is either coloured by depth inside the edge or
 * blurred into a shadow. Layers go over a Canvas in call order, so a shadow goes on before its
 * shape. A layer needs the canvas's own size and scale, since nothing resizes it.
 */
#include "buttons_paint.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ButtonPaint {

Canvas::Canvas(QSize size, int scale, QColor background)
    : FSize(size), FScale(scale), FSamples(size * scale, QImage::Format_ARGB32_Premultiplied) {
    FSamples.fill(background);
}

QImage Canvas::Picture(int ratio) const {
    QImage out(FSize * ratio, QImage::Format_RGB32);
    // Scale 16 and ratio 2 average blocks of 8 by 8 samples, so n is 64.
    const int s = FScale / ratio, n = s * s;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int j = 0; j < s; ++j) {
                const auto* in = reinterpret_cast<const QRgb*>(FSamples.constScanLine(y * s + j));
                for (int i = 0; i < s; ++i) {
                    const QRgb c = in[x * s + i];
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            // Adding n / 2 rounds to nearest: with n = 64 a sum of 96, or 1.5, becomes 2.
            line[x] = qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
        }
    }
    return out;
}

QImage Coverage(const QPainterPath& path, QSize size, int scale) {
    QImage mask(size * scale, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.fillPath(path, Qt::black);
    p.end();
    return mask.convertToFormat(QImage::Format_Alpha8);
}

namespace {

// It must stay finite: subtracting two infinities in Transform1D would give NaN and break its
// comparisons.
constexpr double Far = 1e12;

// Squared distance transform of one line (Felzenszwalb and Huttenlocher).
void Transform1D(const std::vector<double>& f, std::vector<double>& d) {
    // Sets d[q] to the least (q - p)² + f[p] over all p, using the lower envelope of parabolas: v
    // holds their centres, z the borders between them. {0, Far, Far, 0} becomes {0, 1, 1, 0}. The
    // line must not be empty, and d must be as long as f.
    const int n = int(f.size());
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<int> v(n);
    std::vector<double> z(n + 1);
    int k = 0;
    v[0] = 0;
    z[0] = -inf;
    z[1] = inf;
    for (int q = 1; q < n; ++q) {
        double s;
        for (;;) {
            const int p = v[k];
            // Where parabolas p and q cross: zeros at 0 and 3 meet at 9 / 6 = 1.5.
            s = ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / double(2 * (q - p));
            if (s > z[k])
                break;
            // The new parabola hides the last one completely. z[0] is minus infinity, so k cannot
            // fall below 0.
            --k;
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = inf;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < double(q))
            ++k;
        const double dq = double(q - v[k]);
        d[q] = dq * dq + f[v[k]];
    }
}

} // namespace

std::vector<float> InsideDistance(const QImage& coverage, int scale) {
    const int w = coverage.width(), h = coverage.height();
    std::vector<double> grid(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const uchar* in = coverage.constScanLine(y);
        for (int x = 0; x < w; ++x)
            grid[size_t(y) * w + x] = in[x] >= 128 ? Far : 0.0;
    }
    std::vector<double> f, d;
    f.resize(h);
    d.resize(h);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            f[y] = grid[size_t(y) * w + x];
        Transform1D(f, d);
        for (int y = 0; y < h; ++y)
            grid[size_t(y) * w + x] = d[y];
    }
    // The row pass adds the horizontal part to the column results: 3 samples down and 4 across
    // give 9, then 9 + 16 = 25.
    f.resize(w);
    d.resize(w);
    for (int y = 0; y < h; ++y) {
        std::copy_n(grid.begin() + ptrdiff_t(y) * w, w, f.begin());
        Transform1D(f, d);
        for (int x = 0; x < w; ++x)
            grid[size_t(y) * w + x] = d[x];
    }
    std::vector<float> distance(grid.size());
    // The root turns 25 into 5 samples, or 0.3125 picture pixels at scale 16. A mask with no
    // outside sample keeps Far, as the picture's border is no edge.
    for (size_t i = 0; i < grid.size(); ++i)
        distance[i] = float(std::sqrt(grid[i]) / scale);
    return distance;
}

QImage Shaded(const QPainterPath& path, QSize size, int scale, const ShadeFunction& shade) {
    const QImage cover = Coverage(path, size, scale);
    const std::vector<float> distance = InsideDistance(cover, scale);
    QImage layer(cover.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const int w = cover.width();
    for (int y = 0; y < cover.height(); ++y) {
        const uchar* a = cover.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Edge samples below 128 still get a colour, at distance 0.
            if (a[x] == 0)
                continue;
            const QRgb c = shade(distance[size_t(y) * w + x], (float(x) + 0.5f) / float(scale),
                                 (float(y) + 0.5f) / float(scale));
            out[x] = qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), a[x]));
        }
    }
    return layer;
}

QImage Shadow(const QPainterPath& path, QSize size, int scale, QColor colour, float blurPixels) {
    const QImage cover = Coverage(path, size, scale);
    const int w = cover.width(), h = cover.height();
    std::vector<float> a(size_t(w) * h), t(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[size_t(y) * w + x] = float(cover.constScanLine(y)[x]) / 255.0f;
    // Three box passes each way come close to a Gaussian.
    const int r = std::max(1, int(std::lround(blurPixels * float(scale) / 2.0f)));
    // A blur of 2 at scale 16 gives r = 16, a box of 33 samples. Each pass goes from a to t along
    // rows and back along columns, so the result ends in a.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int i = -r; i <= r; ++i)
                    sum += a[size_t(y) * w + std::clamp(x + i, 0, w - 1)];
                t[size_t(y) * w + x] = sum / float(2 * r + 1);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int i = -r; i <= r; ++i)
                    sum += t[size_t(std::clamp(y + i, 0, h - 1)) * w + x];
                a[size_t(y) * w + x] = sum / float(2 * r + 1);
            }
    }
    QImage layer(cover.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int alpha = int(std::lround(a[size_t(y) * w + x] * float(colour.alpha())));
            out[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), alpha));
        }
    }
    return layer;
}

void Over(Canvas& canvas, const QImage& layer) {
    QPainter p(&canvas.Samples());
    p.drawImage(0, 0, layer);
}

// With width 4 and height 3, y is stretched by 4/3, stroked with a round pen of 4 and squeezed
// back, leaving stems 4 wide and bars 3 high. Neither may be zero.
QPainterPath BroadStroke(const QPainterPath& centreLine, qreal width, qreal height) {
    // A round pen in a space stretched vertically, squeezed back afterwards.
    const QTransform stretch = QTransform::fromScale(1.0, width / height);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath stroked = stroker.createStroke(stretch.map(centreLine));
    return stretch.inverted().map(stroked).simplified();
}

// The pen is centred on the outline, so half its width, the radius, falls outside; the union
// absorbs the inner half.
QPainterPath Grown(const QPainterPath& path, qreal radius) {
    QPainterPathStroker stroker;
    stroker.setWidth(2 * radius);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return path.united(stroker.createStroke(path)).simplified();
}

// Clamping lets callers pass a t outside 0 to 1, as the digits' gradient does at its ends.
QRgb Mix(QRgb a, QRgb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto m = [t](int x, int y) { return int(std::lround(float(x) + (float(y) - float(x)) * t)); };
    return qRgb(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)));
}

// The edges must differ, or this divides by zero. Halfway between them gives 0.5, a quarter of the
// way about 0.16.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace ButtonPaint
