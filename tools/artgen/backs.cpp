/*
 * Draws the three card backs and saves each one as a numbered bitmap. The motifs are built first
 * as painter paths in the units of the 74 x 86 card: one leaf, and one tree shared by two of the
 * backs. Each back is then painted onto its own fresh panel, so nothing carries over from one to
 * the next, and the coordinates stay the same whatever the ratio. Two of the backs get their
 * relief from offset light and dark copies of a shape; the third is drawn with pen lines.
 */
#include "artgen.h"
#include "faces_card.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

// Leaves 5.5 on each side of the card (5.5 + 63 + 5.5 = 74, 5.5 + 75 + 5.5 = 86). The half lets a
// pen of width 1 cover whole pixels, from 5 to 6. FrameInner lies 3 further in on each side.
const QRectF FrameOuter(5.5, 5.5, 63, 75);
const QRectF FrameInner(8.5, 8.5, 57, 69);

QPainterPath RoundedRect(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Merges the circles one at a time into a single outline. Merely added to one path, they would
// show arcs inside the shape when stroked, and their overlaps would turn into holes under the
// default odd-even fill.
QPainterPath Circles(std::initializer_list<std::array<qreal, 3>> circles) {
    QPainterPath all;
    for (const auto& [x, y, r] : circles) {
        QPainterPath one;
        one.addEllipse(QPointF(x, y), r, r);
        all = all.united(one);
    }
    return all;
}

// Lit from the top left: a rim of light above and left, a shadow below and right.
void Raised(QPainter& p, const QPainterPath& shape, const QColor& face, qreal depth,
            int light = 200, int dark = 90) {
    // The order matters: the face goes on last and covers both offset copies except for slivers
    // about depth wide at the edges. Depth is in card units, so the slivers grow with the ratio.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 250, light));
    p.drawPath(shape.translated(-depth, -depth));
    p.setBrush(QColor(120, 96, 60, dark));
    p.drawPath(shape.translated(depth, depth));
    p.setBrush(face);
    p.drawPath(shape);
}

// The same light pressed into the surface.
void Sunken(QPainter& p, const QPainterPath& shape, const QColor& face, qreal depth,
            int light = 200, int dark = 90) {
    p.setPen(Qt::NoPen);
    // Same steps as Raised with the offsets swapped, so the dark sliver shows above and left.
    p.setBrush(QColor(120, 96, 60, dark));
    p.drawPath(shape.translated(-depth, -depth));
    p.setBrush(QColor(255, 255, 250, light));
    p.drawPath(shape.translated(depth, depth));
    p.setBrush(face);
    p.drawPath(shape);
}

QPainterPath FrameBand() {
    return RoundedRect(FrameOuter, 4).subtracted(RoundedRect(FrameInner, 2));
}

// Both paths are already tilted and placed on the card, so they can be painted as they are.
struct Leaf {
    QPainterPath Blade;
    QPainterPath Veins; // outlines of the grooves, to be filled
};

Leaf MakeLeaf() {
    // Drawn upright around the origin, then tilted onto the card's centre.
    QPainterPath blade;
    blade.moveTo(0, 24);
    blade.cubicTo(-10, 20, -17, 8, -16, -4);
    blade.cubicTo(-15, -13, -5, -19, 0, -29);
    blade.cubicTo(5, -19, 15, -13, 16, -4);
    blade.cubicTo(17, 8, 10, 20, 0, 24);
    QPainterPath stem;
    // The stem starts at y 22, above the blade's base at 24, so the two overlap and unite into one
    // outline.
    stem.moveTo(-1.3, 22);
    stem.cubicTo(-1.5, 27, -3, 31, -6, 34);
    stem.lineTo(-4, 35);
    stem.cubicTo(-1, 32, 1.2, 27, 1.3, 22);
    stem.closeSubpath();
    QPainterPath veins;
    veins.moveTo(0, 22);
    veins.lineTo(0, -22);
    for (int i = 0; i < 4; ++i) {
        // Veins climb and shorten towards the tip: the first pair leaves the midrib at y 14 and
        // reaches 11 sideways, the last leaves it at -13 and reaches 6.5.
        const qreal y = 14 - i * 9.0, reach = 11 - i * 1.5;
        veins.moveTo(0, y);
        veins.quadTo(reach * 0.5, y - 3, reach, y - 8);
        veins.moveTo(0, y);
        veins.quadTo(-reach * 0.5, y - 3, -reach, y - 8);
    }
    QPainterPathStroker groove;
    groove.setWidth(1.1);
    groove.setCapStyle(Qt::RoundCap);
    // Qt applies these to a point in reverse: scale, then rotate, then translate. The origin lands
    // on (37, 41), and the blade's tip at (0, -29) swings right to about (51.3, 14.1).
    QTransform place;
    place.translate(37, 41);
    place.rotate(28);
    place.scale(1.05, 1.05);
    return {place.map(blade.united(stem)), place.map(groove.createStroke(veins))};
}

struct Tree {
    QPainterPath Crown, Trunk, Bushes, Ground;
    QPainterPath Leaves, Bark; // detail lines, to be stroked
};

Tree MakeTree() {
    Tree t;
    t.Crown = Circles({{37, 14, 7.5},
                       {28, 17, 7},
                       {46, 17, 7},
                       {21, 25, 7},
                       {53, 25, 7},
                       {18, 35, 6.5},
                       {56, 35, 6.5},
                       {24, 43, 6.5},
                       {50, 43, 6.5},
                       {37, 44, 7},
                       {37, 29, 14},
                       {30, 35, 9},
                       {44, 35, 9}});
    QPainterPath trunk;
    // The trunk runs up to y 44, well inside the crown, so no gap can open between them; the
    // painters hide or cut away the overlap.
    trunk.moveTo(31, 67);
    trunk.cubicTo(34, 64, 35, 58, 35, 50);
    trunk.lineTo(35, 44);
    trunk.lineTo(39.5, 44);
    trunk.lineTo(39.5, 50);
    trunk.cubicTo(39.5, 58, 41, 64, 44, 67);
    trunk.closeSubpath();
    t.Trunk = trunk;
    t.Bushes = Circles({{18.5, 64, 5},
                        {24.5, 61, 6.5},
                        {30.5, 65, 4.5},
                        {44.5, 65.5, 4.5},
                        {50.5, 61.5, 6.5},
                        {56.5, 64.5, 5}});
    QPainterPath ground;
    ground.moveTo(10, 70.5);
    ground.cubicTo(24, 66.5, 50, 66.5, 64, 70.5);
    ground.cubicTo(50, 69, 24, 69, 10, 70.5);
    ground.closeSubpath();
    t.Ground = ground;
    // The shaded lower right edge of each cluster of leaves.
    QPainterPath d;
    // Qt measures arc angles anticlockwise from three o'clock, so 250 plus 110 runs from just left
    // of the bottom round to the right-hand side. arcMoveTo starts a new subpath, which keeps the
    // arcs from being joined by lines.
    auto edge = [&](qreal x, qreal y, qreal r, qreal from = 250, qreal span = 110) {
        const QRectF box(x - r, y - r, 2 * r, 2 * r);
        d.arcMoveTo(box, from);
        d.arcTo(box, from, span);
    };
    edge(31, 22, 5.5);
    edge(43, 22, 5.5);
    edge(37, 32, 6);
    edge(26, 35, 5);
    edge(48, 35, 5);
    edge(31, 43, 4.5);
    edge(43, 43, 4.5);
    edge(25, 60, 4, 260, 90);
    edge(50, 60.5, 4, 260, 90);
    t.Leaves = d;
    t.Bark.moveTo(37.3, 66);
    t.Bark.cubicTo(37, 60, 37.6, 55, 37.2, 51);
    // Sit it on the panel's lower edge, clear of the frame above.
    const QTransform down = QTransform::fromTranslate(0, 3.5);
    // All six paths must move together or the detail lines would slip off their shapes. The
    // crown's top goes from y 6.5 to 10, inside the inner frame's 8.5, and the ground's ends from
    // 70.5 to 74, above its lower edge at 77.5.
    for (QPainterPath* path : {&t.Crown, &t.Trunk, &t.Bushes, &t.Ground, &t.Leaves, &t.Bark})
        *path = down.map(*path);
    return t;
}

// One silhouette of the solid parts, so that relief runs round the whole tree and not along the
// seams between its parts.
QPainterPath TreeShape(const Tree& t) {
    return t.Crown.united(t.Trunk).united(t.Bushes).united(t.Ground);
}

QImage LeafBack(int ratio) {
    QImage card = NewCardPanel(Cream, ratio);
    QPainter p(&card);
    ScaleTo(p, ratio);
    p.setRenderHint(QPainter::Antialiasing);
    Raised(p, FrameBand(), QColor(251, 247, 234), 0.8, 230, 110);
    const Leaf leaf = MakeLeaf();
    Raised(p, leaf.Blade, QColor(250, 246, 230), 0.9, 230, 120);
    // Clipping to the blade stops the rounded groove ends from spilling over the leaf's edge.
    Sunken(p, leaf.Veins.intersected(leaf.Blade), QColor(234, 226, 198), 0.5, 200, 80);
    p.end();
    return card;
}

QImage DrawnTreeBack(int ratio) {
    QImage card = NewCardPanel(Cream, ratio);
    QPainter p(&card);
    ScaleTo(p, ratio);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 172, 122), 1));
    p.drawPath(RoundedRect(FrameOuter, 4));
    p.setPen(QPen(QColor(216, 198, 156), 0.8));
    p.drawPath(RoundedRect(FrameInner.adjusted(0.5, 0.5, -0.5, -0.5), 2));
    const Tree t = MakeTree();
    const QColor leafy(128, 170, 98), bark(170, 128, 86);
    p.setPen(QPen(QColor(196, 168, 118), 1));
    p.drawPath(t.Ground);
    p.setPen(QPen(bark, 1.1));
    // The cream fill hides what lies behind: the crown covers the trunk's upper end and the bushes
    // cover its feet. That is why the trunk is drawn first.
    p.setBrush(QColor(Cream));
    p.drawPath(t.Trunk);
    p.setPen(QPen(leafy, 1.1));
    p.drawPath(t.Crown);
    p.drawPath(t.Bushes);
    // The detail lines are open; with a brush set, each arc would be filled as if closed.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(leafy.lighter(118), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(t.Leaves);
    p.setPen(QPen(bark.lighter(118), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(t.Bark);
    p.end();
    return card;
}

QImage EmbossedTreeBack(int ratio) {
    QImage card = NewCardPanel(Cream, ratio);
    QPainter p(&card);
    ScaleTo(p, ratio);
    p.setRenderHint(QPainter::Antialiasing);
    Raised(p, FrameBand(), QColor(251, 247, 234), 0.8, 230, 110);
    // Has to follow the band, because its offset copies reach 0.9 over the band's inner edge to
    // form the step down.
    Sunken(p, RoundedRect(FrameInner, 2), QColor(230, 217, 186), 0.9, 230, 110);
    const Tree t = MakeTree();
    // The whole tree is raised in the crown's colour, then the other parts are recoloured flat on
    // top.
    Raised(p, TreeShape(t), QColor(202, 205, 164), 0.9, 220, 120);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(195, 200, 157));
    p.drawPath(t.Bushes);
    p.setBrush(QColor(218, 196, 160));
    // Crown and bushes are cut out so the trunk's colour cannot cover them; the ground is trimmed
    // in the same way.
    p.drawPath(t.Trunk.subtracted(t.Crown).subtracted(t.Bushes));
    p.setBrush(QColor(220, 204, 168));
    p.drawPath(t.Ground.subtracted(t.Bushes).subtracted(t.Trunk));
    QPainterPathStroker groove;
    groove.setWidth(0.9);
    groove.setCapStyle(Qt::RoundCap);
    Sunken(p, groove.createStroke(t.Leaves), QColor(182, 188, 144), 0.45, 180, 70);
    Sunken(p, groove.createStroke(t.Bark), QColor(200, 176, 140), 0.4, 150, 60);
    p.end();
    return card;
}

} // namespace

void RenderBacks(const ArtContext& ctx) {
    const int r = ctx.Ratio;
    // The position in this array is the file number, so reordering it swaps the backs.
    const QImage backs[3] = {LeafBack(r), DrawnTreeBack(r), EmbossedTreeBack(r)};
    for (int i = 0; i < 3; ++i) {
        QImage card = backs[i];
        FinishCard(card, r);
        SaveBmp24(ctx, QStringLiteral("hatlapok/%1.bmp").arg(i), card);
    }
}
