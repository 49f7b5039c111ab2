#include "SkinWords.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

QPainterPath LetteringPath(const QString& text, const QFont& font, float centreX, float top,
                           float height, float maxWidth) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Sized by its letters without their accents, which then stand above the top.
    QString letters;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            letters += c;
    QPainterPath bare;
    bare.addText(0, 0, font, letters);
    const QRectF ink = letters == text ? path.boundingRect() : bare.boundingRect();
    const qreal sy = height / ink.height();
    const qreal sx = std::min(sy, qreal(maxWidth) / ink.width());
    QTransform t;
    t.translate(centreX - ink.width() * sx / 2, top);
    t.scale(sx, sy);
    t.translate(-ink.left(), -ink.top());
    return t.map(path);
}

QList<TSkinWord> SkinWords(TWordedSkin skin) {
    // The dialogs' headings stand in the same place on every board.
    if (skin == TWordedSkin::Scores)
        return {{QT_TRANSLATE_NOOP("Skins", "HIGH SCORES"), "Liberation Serif", 150, 53, 22, 250, 0,
                 QRect(20, 48, 260, 32)}};
    if (skin == TWordedSkin::Settings)
        // Its wood reaches higher, for the accents over capitals ("RÉGLAGES").
        return {{QT_TRANSLATE_NOOP("Skins", "SETTINGS"), "Liberation Serif", 150, 53, 22, 250, 0,
                 QRect(20, 42, 260, 38)}};
    return {{QT_TRANSLATE_NOOP("Skins", "UNICORN\nBONUS"), "Liberation Sans", 700, 95, 10, 80, 13,
             QRect(655, 91, 90, 32)},
            {QT_TRANSLATE_NOOP("Skins", "TOTAL SCORE"), "Liberation Sans", 700, 190, 10, 86, 0,
             QRect(653, 186, 94, 19)}};
}

QString SkinWordsText(TWordedSkin skin) {
    QString text;
    for (const TSkinWord& word : SkinWords(skin))
        text += QCoreApplication::translate("Skins", word.English) + QLatin1Char('\n');
    return text;
}

namespace {

// A field of floats over a rectangle of pixels, read clamped to its edges.
struct TField {
    int W = 0, H = 0;
    std::vector<float> V;
    TField(int w, int h) : W(w), H(h), V(size_t(w) * size_t(h), 0.0f) {}
    float& operator()(int x, int y) { return V[size_t(y) * size_t(W) + size_t(x)]; }
    float operator()(int x, int y) const { return V[size_t(y) * size_t(W) + size_t(x)]; }
    float At(int x, int y) const {
        return V[size_t(std::clamp(y, 0, H - 1)) * size_t(W) + size_t(std::clamp(x, 0, W - 1))];
    }
    float Sample(float x, float y) const {
        const int ix = int(std::floor(x)), iy = int(std::floor(y));
        const float fx = x - float(ix), fy = y - float(iy);
        const float a = At(ix, iy) + (At(ix + 1, iy) - At(ix, iy)) * fx;
        const float b = At(ix, iy + 1) + (At(ix + 1, iy + 1) - At(ix, iy + 1)) * fx;
        return a + (b - a) * fy;
    }
};

TField Blur(const TField& field, float sigma) {
    const int r = std::max(1, int(std::ceil(sigma * 3)));
    std::vector<float> kernel(size_t(2 * r + 1));
    float sum = 0;
    for (int i = -r; i <= r; ++i)
        sum += kernel[size_t(i + r)] = std::exp(-0.5f * float(i * i) / (sigma * sigma));
    for (float& k : kernel)
        k /= sum;
    TField across(field.W, field.H), out(field.W, field.H);
    for (int y = 0; y < field.H; ++y)
        for (int x = 0; x < field.W; ++x) {
            float acc = 0;
            for (int i = -r; i <= r; ++i)
                acc += kernel[size_t(i + r)] * field.At(x + i, y);
            across(x, y) = acc;
        }
    for (int y = 0; y < field.H; ++y)
        for (int x = 0; x < field.W; ++x) {
            float acc = 0;
            for (int i = -r; i <= r; ++i)
                acc += kernel[size_t(i + r)] * across.At(x, y + i);
            out(x, y) = acc;
        }
    return out;
}

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Highlights roll off instead of burning out to white, as the skins' light has it.
constexpr float Knee = 0.86f, Room = 1.0f - Knee;
float SoftClip(float v) {
    return v < Knee ? v : Knee + Room * (1.0f - std::exp(-(v - Knee) / Room));
}
float UnClip(float v) {
    return v < Knee ? v : Knee - Room * std::log(std::max(1e-4f, 1.0f - (v - Knee) / Room));
}

// How the skin's words are cut: the groove's softness, how its fine crevices darken, the
// letters' colour and the floor's gloss, as the skins were built with them.
struct TCarving {
    float Groove, Crevice;
    QRgb Cream;
    float Gloss;
};

TCarving CarvingOf(TWordedSkin skin) {
    if (skin == TWordedSkin::Main)
        return {0.5f, 0.2f, qRgb(244, 230, 192), 0.9f};
    return {0.6f, 0.35f, qRgb(246, 232, 194), 0.9f};
}

// Cuts the letters into the wood of `place` (device pixels of `out`): a groove 0.9
// skin pixels deep with pale letters at its floor, lit from the top left as the skins are.
void Carve(QImage& out, const QRect& place, const QPainterPath& letters, int ratio,
           const TCarving& carving) {
    const float r = float(ratio);
    QImage layer(place.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.translate(-place.topLeft());
        p.scale(ratio, ratio);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(letters, Qt::white);
    }
    TField ink(place.width(), place.height());
    for (int y = 0; y < ink.H; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < ink.W; ++x)
            ink(x, y) = float(qAlpha(line[x])) / 255.0f;
    }
    const TField groove = Blur(ink, carving.Groove * r);
    TField h(ink.W, ink.H);
    for (size_t i = 0; i < h.V.size(); ++i)
        h.V[i] = -0.9f * groove.V[i];
    const TField around = Blur(h, 3.0f * r), near = Blur(h, 1.0f * r);

    // Light from the top left, 45 degrees up; the flat floor is lit by 1 and has no
    // highlight, so the wood's own light stays as the bare picture has it.
    const float lx = -0.6f, ly = -0.8f, lz = 1.0f;
    const float ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    const float Lx = lx / ln, Ly = ly / ln, Lz = lz / ln;
    const float hn = std::sqrt(Lx * Lx + Ly * Ly + (Lz + 1) * (Lz + 1));
    const float Hx = Lx / hn, Hy = Ly / hn, Hz = (Lz + 1) / hn;
    const float flatSpec = std::pow(Hz, 28.0f);
    const float cream[3] = {float(qRed(carving.Cream)) / 255, float(qGreen(carving.Cream)) / 255,
                            float(qBlue(carving.Cream)) / 255};
    const float tint[3] = {1.0f, 0.97f, 0.88f};
    for (int y = 0; y < h.H; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(place.top() + y)) + place.left();
        for (int x = 0; x < h.W; ++x) {
            const float a = ink(x, y), h0 = h(x, y);
            if (a == 0 && h0 == 0 && around(x, y) == 0)
                continue;
            const float dx = (h.At(x + 1, y) - h.At(x - 1, y)) / 2 * r;
            const float dy = (h.At(x, y + 1) - h.At(x, y - 1)) / 2 * r;
            const float nn = std::sqrt(dx * dx + dy * dy + 1);
            const float nx = -dx / nn, ny = -dy / nn, nz = 1 / nn;
            const float diffuse = std::max(0.0f, nx * Lx + ny * Ly + nz * Lz) / Lz;
            float occluder = 0;
            for (int step = 1; step <= 14; ++step) {
                const float t = float(step) * 0.75f;
                occluder =
                    std::max(occluder, h.Sample(float(x) + lx * t * r, float(y) + ly * t * r) -
                                           (h0 + t * lz));
            }
            const float lit = 1.0f - 0.8f * Smooth(0.0f, 1.5f, occluder);
            const float ao = (1.0f - 0.09f * std::clamp(around(x, y) - h0, 0.0f, 3.0f)) *
                             (1.0f - carving.Crevice * std::clamp(near(x, y) - h0, 0.0f, 1.5f));
            const float light = (0.4f + 0.6f * std::min(diffuse, 1.25f) * lit) * ao;
            const float specular =
                std::max(0.0f,
                         std::pow(std::max(0.0f, nx * Hx + ny * Hy + nz * Hz), 28.0f) - flatSpec) *
                carving.Gloss * 0.3f * lit;
            const QRgb wood = line[x];
            const float bare[3] = {UnClip(float(qRed(wood)) / 255),
                                   UnClip(float(qGreen(wood)) / 255),
                                   UnClip(float(qBlue(wood)) / 255)};
            int rgb[3];
            for (int c = 0; c < 3; ++c) {
                const float albedo = bare[c] + (cream[c] - bare[c]) * a;
                rgb[c] = int(std::lround(
                    std::clamp(SoftClip(albedo * light + specular * tint[c]), 0.0f, 1.0f) * 255));
            }
            line[x] = qRgb(rgb[0], rgb[1], rgb[2]);
        }
    }
}

} // namespace

QPainterPath SkinWordPath(const TSkinWord& word, const QString& text) {
    QFont font(QString::fromLatin1(word.Family));
    font.setBold(true);
    font.setPixelSize(64);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QPainterPath path;
    for (int i = 0; i < lines.size(); ++i)
        path.addPath(LetteringPath(lines[i], font, word.CentreX,
                                   word.Top + float(i) * word.LineStep, word.Height,
                                   word.MaxWidth));
    return path;
}

QImage LetteredSkin(const QImage& skin, const QImage& bare, TWordedSkin which, int ratio) {
    QStringList texts;
    for (const TSkinWord& word : SkinWords(which))
        texts.append(QCoreApplication::translate("Skins", word.English));
    return CarvedSkin(skin, bare, which, ratio, texts);
}

QImage CarvedSkin(const QImage& skin, const QImage& bare, TWordedSkin which, int ratio,
                  const QStringList& texts) {
    QImage out = skin.convertToFormat(QImage::Format_RGB32);
    const qreal density = out.devicePixelRatio();
    out.setDevicePixelRatio(1);
    // The wood in its own pixels: a sharp copy says it is one, and would be drawn at half size.
    QImage wood = bare;
    wood.setDevicePixelRatio(1);
    const QList<TSkinWord> words = SkinWords(which);
    int from = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QRect place(words[i].Bare.topLeft() * ratio, words[i].Bare.size() * ratio);
        {
            QPainter p(&out);
            p.drawImage(place.topLeft(), wood, QRect(QPoint(from, 0), place.size()));
        }
        from += place.width();
        if (i < texts.size())
            Carve(out, place, SkinWordPath(words[i], texts[i]), ratio, CarvingOf(which));
    }
    out.setDevicePixelRatio(density);
    return out;
}
