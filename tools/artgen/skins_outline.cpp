// The windows' outlines as explicit span tables, so the shapes derived from the
// skins come out exactly as the window layouts expect.
#include "skins_art.h"

#include <cmath>

namespace Skins {

namespace {

// A value moving from `from` to `to` over rows first..last along the curve g,
// g(0) = 0 and g(1) = 1, so both ends are exact.
int Along(int y, int first, int last, int from, int to, float (*g)(float)) {
    const float t = float(y - first) / float(last - first);
    return from + int(std::lround(float(to - from) * g(t)));
}

float EaseOut2(float t) {
    return 1 - (1 - t) * (1 - t);
}
float EaseOut25(float t) {
    return 1 - std::pow(1 - t, 2.5f);
}
float EaseIn2(float t) {
    return t * t;
}
float EaseIn25(float t) {
    return std::pow(t, 2.5f);
}
float EaseIn3(float t) {
    return t * t * t;
}

// Largest change between two rows that is a curve rather than a ledge.
constexpr int MaxCurveStep = 4;

// The outline at a ratio: each device row takes the spans of its skin row, and a
// row's single span moves towards the neighbouring row on its side by the
// distance of the device row's centre from the skin row's centre.
Outline Refine(const Outline& rows, int ratio) {
    Outline fine(rows.size() * size_t(ratio));
    for (size_t fy = 0; fy < fine.size(); ++fy) {
        const size_t y = fy / size_t(ratio);
        const std::vector<Span>& own = rows[y];
        if (own.size() != 1) {
            for (const Span& s : own)
                fine[fy].push_back({s.First * ratio, s.Last * ratio + ratio - 1});
            continue;
        }
        const float centre = (float(fy) + 0.5f) / float(ratio), middle = float(y) + 0.5f;
        float left = float(own[0].First), right = float(own[0].Last + 1);
        const ptrdiff_t n = ptrdiff_t(y) + (centre < middle ? -1 : 1);
        if (n >= 0 && n < ptrdiff_t(rows.size()) && rows[size_t(n)].size() == 1) {
            const float t = std::abs(centre - middle);
            const float nl = float(rows[size_t(n)][0].First),
                        nr = float(rows[size_t(n)][0].Last + 1);
            if (std::abs(nl - left) <= MaxCurveStep)
                left += (nl - left) * t;
            if (std::abs(nr - right) <= MaxCurveStep)
                right += (nr - right) * t;
        }
        fine[fy].push_back(
            {int(std::lround(left * float(ratio))), int(std::lround(right * float(ratio))) - 1});
    }
    return fine;
}

Outline MainRows() {
    constexpr int top[5][2] = {{9, 731}, {6, 737}, {4, 740}, {3, 742}, {2, 744}};
    constexpr int bottom[9][2] = {{1, 699}, {1, 698}, {1, 697}, {2, 696}, {2, 694},
                                  {3, 692}, {4, 690}, {6, 687}, {9, 682}};
    Outline rows(564);
    for (int y = 0; y < 564; ++y) {
        int first = 0, last = 759;
        if (y <= 4) {
            first = top[y][0];
            last = top[y][1];
        } else if (y <= 26) {
            // The top right corner, the widest curve of the board.
            first = y <= 8 ? 1 : 0;
            last = Along(y, 5, 26, 746, 758, EaseOut2);
        } else if (y <= 251) {
            last = 759;
        } else if (y <= 279) {
            last = Along(y, 252, 279, 758, 731, EaseIn3);
        } else if (y <= 298) {
            // Into the step beside the button slot.
            last = Along(y, 280, 298, 727, 710, EaseOut25);
        } else if (y <= 535) {
            last = 709;
        } else if (y <= 554) {
            last = Along(y, 536, 554, 708, 700, EaseIn2);
        } else {
            first = bottom[y - 555][0];
            last = bottom[y - 555][1];
        }
        rows[size_t(y)].push_back({first, last});
    }
    return rows;
}

Outline DialogRows(int height) {
    // Left ends of the body's top rows 30..42; the bottom rows mirror them.
    constexpr int shoulder[13] = {14, 11, 9, 8, 6, 5, 4, 4, 3, 2, 2, 1, 1};
    Outline rows(static_cast<size_t>(height));
    for (int y = 1; y < height; ++y) {
        auto& spans = rows[size_t(y)];
        const int fromBottom = height - 1 - y;
        int left = 0;
        if (y <= 14) {
            // The carving itself: whatever pixel centre lies inside it.
            int x = 0;
            while (x < 300) {
                while (x < 300 && OrnamentDistance(float(x) + 0.5f, float(y) + 0.5f) >= 0)
                    ++x;
                if (x == 300)
                    break;
                const int first = x;
                while (x < 300 && OrnamentDistance(float(x) + 0.5f, float(y) + 0.5f) < 0)
                    ++x;
                spans.push_back({first, x - 1});
            }
            continue;
        }
        if (y <= 19)
            left = 64;
        else if (y <= 29)
            left = Along(y, 20, 29, 54, 36, EaseIn25);
        else if (y <= 42)
            left = shoulder[y - 30];
        else if (fromBottom <= 12)
            left = shoulder[fromBottom];
        spans.push_back({left, 299 - left});
    }
    return rows;
}

} // namespace

Outline MainOutline(int ratio) {
    return ratio == 1 ? MainRows() : Refine(MainRows(), ratio);
}

Outline DialogOutline(int height, int ratio) {
    if (ratio == 1)
        return DialogRows(height);
    Outline rows = Refine(DialogRows(height), ratio);
    // The carving is sampled afresh at the finer pixels' centres.
    const int width = 300 * ratio;
    for (int y = ratio; y < 15 * ratio; ++y) {
        std::vector<Span>& spans = rows[size_t(y)];
        spans.clear();
        const float py = (float(y) + 0.5f) / float(ratio);
        auto inside = [&](int x) {
            return OrnamentDistance((float(x) + 0.5f) / float(ratio), py) < 0;
        };
        int x = 0;
        while (x < width) {
            while (x < width && !inside(x))
                ++x;
            if (x == width)
                break;
            const int first = x;
            while (x < width && inside(x))
                ++x;
            spans.push_back({first, x - 1});
        }
    }
    return rows;
}

namespace {

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Approximate distance to an ellipse with semi-axes a (along angle) and b.
float Ellipse(float x, float y, float cx, float cy, float angle, float a, float b) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float u = (x - cx) * c + (y - cy) * s, v = -(x - cx) * s + (y - cy) * c;
    return (Length(u / a, v / b) - 1) * std::min(a, b);
}

struct LeafShape {
    float BaseX, BaseY, TipX, TipY, Width, Bend;
};

// Position along a leaf (0 base, 1 tip), offset from its curved midrib, and
// the half width there.
struct LeafPoint {
    float U, Offset, HalfWidth, Length;
};

LeafPoint OnLeaf(const LeafShape& leaf, float x, float y) {
    const float ax = leaf.TipX - leaf.BaseX, ay = leaf.TipY - leaf.BaseY;
    const float len = Length(ax, ay);
    const float ux = ax / len, uy = ay / len;
    const float along = (x - leaf.BaseX) * ux + (y - leaf.BaseY) * uy;
    const float across = -(x - leaf.BaseX) * uy + (y - leaf.BaseY) * ux;
    const float u = along / len;
    const float uc = std::clamp(u, 0.0f, 1.0f);
    const float midrib = leaf.Bend * std::sin(3.14159265f * uc);
    // Full near the stalk, drawn out to a point.
    const float half = leaf.Width * std::pow(std::sin(3.14159265f * std::pow(uc, 0.8f)), 0.6f) *
                       (1.0f - 0.3f * uc);
    return {u, across - midrib, half, len};
}

float LeafDistance(const LeafShape& leaf, float x, float y) {
    const LeafPoint p = OnLeaf(leaf, x, y);
    const float side = std::abs(p.Offset) - p.HalfWidth;
    const float ends = std::max(-p.U, p.U - 1) * p.Length;
    return std::max(side, ends);
}

// The left flower and leaf; the right ones are their mirror images.
constexpr float FlowerX = 109, FlowerY = 10.3f;
constexpr float PetalOffset = 4.3f, PetalLength = 4.5f, PetalWidth = 3.6f, BudRadius = 2.8f;
constexpr LeafShape OuterLeaf{96.5f, 15.8f, 67, 8.8f, 4.4f, 1.6f};

float PetalAngle(int i) {
    return (-54.0f + 72.0f * float(i)) * 3.14159265f / 180.0f;
}

float PetalDistance(int i, float x, float y) {
    const float a = PetalAngle(i);
    return Ellipse(x, y, FlowerX + PetalOffset * std::cos(a), FlowerY + PetalOffset * std::sin(a),
                   a, PetalLength, PetalWidth);
}

float FlowerDistance(float x, float y) {
    float d = Length(x - FlowerX, y - FlowerY) - BudRadius;
    for (int i = 0; i < 5; ++i)
        d = std::min(d, PetalDistance(i, x, y));
    return d;
}

} // namespace

float OrnamentDistance(float x, float y) {
    const float mx = x > 150 ? 300 - x : x;
    const float ring = Length(x - DiscX, y - DiscY) - RingRadius;
    return std::min({ring, FlowerDistance(mx, y), LeafDistance(OuterLeaf, mx, y)});
}

float OrnamentRelief(float x, float y) {
    const float mx = x > 150 ? 300 - x : x;
    float h = 0;
    // Each petal a cushion rising to its rounded tip, the bud a dome above them.
    const float fromBud = Length(mx - FlowerX, y - FlowerY);
    for (int i = 0; i < 5; ++i) {
        const float d = PetalDistance(i, mx, y);
        if (d < 0) {
            const float depth = std::min(1.0f, -d / (PetalWidth * 0.8f));
            const float along = std::min(1.0f, fromBud / (PetalOffset + PetalLength));
            h = std::max(h, 3.6f * std::sqrt(depth) * (0.55f + 0.55f * along));
        }
    }
    if (fromBud < BudRadius + 0.5f)
        h = std::max(h, 3.6f + 2.2f * std::sqrt(std::max(0.0f, 1 - fromBud * fromBud / 10.9f)));
    const LeafPoint p = OnLeaf(OuterLeaf, mx, y);
    if (p.U > 0 && p.U < 1 && std::abs(p.Offset) < p.HalfWidth) {
        const float across = p.Offset / p.HalfWidth;
        const float midrib = 1.0f * std::exp(-p.Offset * p.Offset / 0.5f);
        h = std::max(h, 3.2f * std::sqrt(1 - across * across) * (0.5f + 0.5f * p.U) - midrib);
    }
    // Beads carved along the top rail of the cresting.
    if (y > 15 && y < 20 && mx > 66 && mx < 126 && FlowerDistance(mx, y) > 0.8f) {
        const float bx = std::fmod(mx - 66, 6.0f) - 3.0f, by = (y - 17.6f) / 1.5f;
        const float b2 = (bx * bx) / 4.0f + by * by;
        if (b2 < 1)
            h += 0.9f * std::sqrt(1 - b2);
    }
    return h;
}

} // namespace Skins
