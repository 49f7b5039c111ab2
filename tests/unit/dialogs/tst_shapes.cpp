// Window shapes: the rule that cuts them from a skin, and the stored shapes of
// the real skins measured against the outlines the windows must have.
#include "media/Skins.h"
#include "toolkit/KeyColour.h"

#include <QDataStream>
#include <QTest>
#include <QtEndian>

namespace {

using TSpan = QPair<int, int>; // first and last visible column
using TSpans = QList<TSpan>;

// A picture drawn from text: '.' is the key colour, any other character a
// colour of its own; 'k' is the other of the two magentas.
QImage Picture(const QStringList& rows, QRgb key) {
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QChar c = rows[y][x];
            QRgb colour = qRgb(200, 150, 90);
            if (c == QLatin1Char('.'))
                colour = key;
            else if (c == QLatin1Char('k'))
                colour = key == qRgb(255, 0, 255) ? qRgb(253, 0, 253) : qRgb(255, 0, 255);
            else if (c == QLatin1Char('o'))
                colour = qRgb(qRed(key), 0, qBlue(key) - 1);
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

// The visible spans of one row of a shape.
TSpans RowOf(const QVector<QRect>& rects, int y) {
    TSpans spans;
    for (const QRect& r : rects) {
        if (r.top() <= y && y <= r.bottom())
            spans.append({r.left(), r.right()});
    }
    std::sort(spans.begin(), spans.end());
    return spans;
}

QString Show(const TSpans& spans) {
    QStringList parts;
    for (const auto& [first, last] : spans)
        parts << QStringLiteral("%1-%2").arg(first).arg(last);
    return parts.isEmpty() ? QStringLiteral("(none)") : parts.join(QLatin1Char(' '));
}

QVector<QRect> StoredShape(TSkinId id) {
    return Toolkit::LoadShape(Skin(id).Mask2);
}

const TSkinId SmallDialogs[] = {TSkinId::Pause, TSkinId::Info, TSkinId::Question};
const TSkinId LargeDialogs[] = {TSkinId::Scores, TSkinId::About, TSkinId::Settings};

} // namespace

Q_DECLARE_METATYPE(TSkinId)

class ShapesTest : public QObject {
    Q_OBJECT

private slots:
    void RuleOnFixtures_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QRgb>("key");
        QTest::addColumn<QVector<QRect>>("rects");
        for (const QRgb key : {qRgb(255, 0, 255), qRgb(253, 0, 253)}) {
            const QByteArray tag = key == qRgb(255, 0, 255) ? " 255" : " 253";
            // Rows that are alike only apart from a hole are separate bands.
            QTest::newRow(QByteArray("hole" + tag).constData())
                << QStringList{".....", ".###.", ".#.#.", ".###.", "....."} << key
                << QVector<QRect>{{1, 1, 3, 1}, {1, 2, 1, 1}, {3, 2, 1, 1}, {1, 3, 3, 1}};
            // Identical consecutive rows join into one band of several spans.
            QTest::newRow(QByteArray("bands" + tag).constData())
                << QStringList{"#.##..#", "#.##..#", "#.##..#", "..####.", "......."} << key
                << QVector<QRect>{{0, 0, 1, 3}, {2, 0, 2, 3}, {6, 0, 1, 3}, {2, 3, 4, 1}};
            // Only the exact key colour is left out: the other magenta and a
            // colour one step off it stay visible.
            QTest::newRow(QByteArray("near colours" + tag).constData())
                << QStringList{"k....", ".o...", "....."} << key
                << QVector<QRect>{{0, 0, 1, 1}, {1, 1, 1, 1}};
            // The key is whatever the bottom-left pixel holds, here the wood:
            // the magenta pixels are then visible.
            QTest::newRow(QByteArray("key from the corner" + tag).constData())
                << QStringList{"..#", "#.#", "#.."} << key
                << QVector<QRect>{{0, 0, 2, 1}, {1, 1, 1, 1}, {1, 2, 2, 1}};
        }
        QTest::newRow("other key")
            << QStringList{"..#", "#.#", "..#"} << qRgb(10, 20, 30)
            << QVector<QRect>{{2, 0, 1, 1}, {0, 1, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}};
    }
    void RuleOnFixtures() {
        QFETCH(QStringList, rows);
        QFETCH(QRgb, key);
        QFETCH(QVector<QRect>, rects);
        const QImage picture = Picture(rows, key);
        QCOMPARE(Toolkit::ShapeRects(picture), rects);
        // The same picture as a 24-bit bitmap gives the same shape.
        QCOMPARE(Toolkit::ShapeRects(picture.convertToFormat(QImage::Format_RGB888)), rects);
    }

    // The stored form: byte count, header, bounding rectangle, then the bands.
    void StoredLayout() {
        const QVector<QRect> rects{{1, 1, 3, 1}, {1, 2, 1, 1}, {3, 2, 1, 1}, {1, 3, 3, 1}};
        const QByteArray stored = Toolkit::StoreShape(rects);
        QCOMPARE(stored.size(), 4 + 32 + 16 * 4);
        QList<qint32> words;
        QDataStream in(stored);
        in.setByteOrder(QDataStream::LittleEndian);
        while (!in.atEnd()) {
            qint32 word = 0;
            in >> word;
            words.append(word);
        }
        const auto at = [&](int i) { return words.value(i); };
        const QList<qint32> head{at(0), at(1), at(2), at(3), at(4)};
        QCOMPARE(head, (QList<qint32>{32 + 64, 32, 1, 4, 64}));
        const QList<qint32> bounds{at(5), at(6), at(7), at(8)};
        QCOMPARE(bounds, (QList<qint32>{1, 1, 4, 4}));
        const QList<qint32> second{at(13), at(14), at(15), at(16)};
        QCOMPARE(second, (QList<qint32>{1, 2, 2, 3}));
        QCOMPARE(Toolkit::LoadShape(stored), rects);
        QVERIFY(Toolkit::LoadShape(QByteArray()).isEmpty());
        QVERIFY(Toolkit::LoadShape(stored.left(stored.size() - 1)).isEmpty());
    }

    void SkinSizesAndKeys_data() {
        QTest::addColumn<TSkinId>("id");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRgb>("key");
        QTest::addColumn<int>("rects");
        QTest::newRow("main") << TSkinId::Main << QSize(760, 564) << qRgb(253, 0, 253) << 69;
        QTest::newRow("pause") << TSkinId::Pause << QSize(300, 180) << qRgb(255, 0, 255) << 86;
        QTest::newRow("info") << TSkinId::Info << QSize(300, 180) << qRgb(255, 0, 255) << 86;
        QTest::newRow("question") << TSkinId::Question << QSize(300, 180) << qRgb(255, 0, 255)
                                  << 86;
        QTest::newRow("scores") << TSkinId::Scores << QSize(300, 300) << qRgb(253, 0, 253) << 86;
        QTest::newRow("about") << TSkinId::About << QSize(300, 300) << qRgb(253, 0, 253) << 86;
        QTest::newRow("settings") << TSkinId::Settings << QSize(300, 486) << qRgb(253, 0, 253)
                                  << 86;
    }
    // Each window's stored shape is the one its own skin gives by the rule,
    // as many rectangles as the stored shapes hold.
    void SkinSizesAndKeys() {
        QFETCH(TSkinId, id);
        QFETCH(QSize, size);
        QFETCH(QRgb, key);
        QFETCH(int, rects);
        const QImage& picture = Skin(id).Picture;
        QCOMPARE(picture.size(), size);
        QCOMPARE(Toolkit::KeyColour(picture), key & 0xFFFFFF);
        const QVector<QRect> stored = StoredShape(id);
        QCOMPARE(stored.size(), rects);
        QCOMPARE(stored, Toolkit::ShapeRects(picture));
    }

    // The 300 x 180 dialogs differ in their emblems but share one outline; so do
    // the 300 x 300 ones.
    void DialogsShareOutlines() {
        const QVector<QRect> small = Toolkit::ShapeRects(Skin(TSkinId::Info).Picture);
        for (TSkinId id : SmallDialogs)
            QCOMPARE(Toolkit::ShapeRects(Skin(id).Picture), small);
        QVERIFY(Skin(TSkinId::Pause).Picture != Skin(TSkinId::Info).Picture);
        QVERIFY(Skin(TSkinId::Question).Picture != Skin(TSkinId::Info).Picture);
        const QVector<QRect> large = Toolkit::ShapeRects(Skin(TSkinId::Scores).Picture);
        QCOMPARE(Toolkit::ShapeRects(Skin(TSkinId::About).Picture), large);
        QVERIFY(Skin(TSkinId::About).Picture != Skin(TSkinId::Scores).Picture);
    }

    // The main outline, one span a row. Where an end is -1 the table leaves
    // it free; between the ends the edge runs in the given direction.
    void MainShapeRows_data() {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("leftTop");
        QTest::addColumn<int>("leftBottom");
        QTest::addColumn<int>("rightTop");
        QTest::addColumn<int>("rightBottom");
        QTest::newRow("row 0") << 0 << 0 << 9 << 9 << 731 << 731;
        const int left1[] = {6, 4, 3, 2}, right1[] = {737, 740, 742, 744};
        for (int i = 0; i < 4; ++i)
            QTest::addRow("row %d", i + 1)
                << i + 1 << i + 1 << left1[i] << left1[i] << right1[i] << right1[i];
        QTest::newRow("5-8 top-right corner") << 5 << 8 << 1 << 1 << 746 << -1;
        QTest::newRow("9-26 top-right corner") << 9 << 26 << 0 << 0 << -1 << 758;
        QTest::newRow("27-251 full width") << 27 << 251 << 0 << 0 << 759 << 759;
        QTest::newRow("252-279 rounded corner") << 252 << 279 << 0 << 0 << 758 << 731;
        QTest::newRow("280-298 into the step") << 280 << 298 << 0 << 0 << 727 << 710;
        QTest::newRow("299-535 beside the button slot") << 299 << 535 << 0 << 0 << 709 << 709;
        QTest::newRow("536-554 bottom-right corner") << 536 << 554 << 0 << 0 << 708 << 700;
        const int left2[] = {1, 1, 1, 2, 2, 3, 4, 6, 9};
        const int right2[] = {699, 698, 697, 696, 694, 692, 690, 687, 682};
        for (int i = 0; i < 9; ++i)
            QTest::addRow("row %d", 555 + i)
                << 555 + i << 555 + i << left2[i] << left2[i] << right2[i] << right2[i];
    }
    void MainShapeRows() {
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(int, leftTop);
        QFETCH(int, leftBottom);
        QFETCH(int, rightTop);
        QFETCH(int, rightBottom);
        const QVector<QRect> shape = StoredShape(TSkinId::Main);
        const int rightTrend = rightTop == -1 || rightBottom == -1 ? +1 : rightBottom - rightTop;
        TSpan previous{-1, -1};
        for (int y = top; y <= bottom; ++y) {
            const TSpans row = RowOf(shape, y);
            const QByteArray where = QStringLiteral("row %1: %2").arg(y).arg(Show(row)).toUtf8();
            QVERIFY2(row.size() == 1, where.constData());
            const auto [left, right] = row.first();
            QVERIFY2(left <= std::max(leftTop, leftBottom), where.constData());
            QVERIFY2(left >= std::min(leftTop, leftBottom), where.constData());
            if (y == top) {
                QVERIFY2(left == leftTop, where.constData());
                QVERIFY2(rightTop == -1 || right == rightTop, where.constData());
            }
            if (y == bottom) {
                QVERIFY2(left == leftBottom, where.constData());
                QVERIFY2(rightBottom == -1 || right == rightBottom, where.constData());
            }
            if (y > top) {
                QVERIFY2(rightTrend >= 0 ? right >= previous.second : right <= previous.second,
                         where.constData());
                QVERIFY2(rightTrend <= 0 ? right <= previous.second : right >= previous.second,
                         where.constData());
            }
            previous = row.first();
        }
    }

    void DialogShapeRows_data() {
        QTest::addColumn<TSkinId>("id");
        QTest::newRow("small") << TSkinId::Info;
        QTest::newRow("large") << TSkinId::Scores;
        QTest::newRow("settings") << TSkinId::Settings;
    }
    // The ornament on top, then the board: rows 30 to 42 widen to the full
    // width and the last 13 rows mirror them.
    void DialogShapeRows() {
        QFETCH(TSkinId, id);
        const QVector<QRect> shape = StoredShape(id);
        const int height = Skin(id).Picture.height();
        const auto where = [&](int y) {
            return QStringLiteral("row %1: %2").arg(y).arg(Show(RowOf(shape, y))).toUtf8();
        };
        QVERIFY2(RowOf(shape, 0).isEmpty(), where(0).constData());
        QVERIFY2(RowOf(shape, 1).contains(TSpan(146, 153)), where(1).constData());
        for (int y = 1; y <= 14; ++y) {
            const qsizetype spans = RowOf(shape, y).size();
            QVERIFY2(spans >= 1 && spans <= 5, where(y).constData());
        }
        for (int y = 15; y <= 29; ++y)
            QVERIFY2(RowOf(shape, y).size() == 1, where(y).constData());
        for (int y = 21; y <= 29; ++y) {
            const TSpan above = RowOf(shape, y - 1).value(0), row = RowOf(shape, y).value(0);
            QVERIFY2(row.first <= above.first && row.second >= above.second, where(y).constData());
        }
        const TSpans body{{14, 285}, {11, 288}, {9, 290}, {8, 291}, {6, 293}, {5, 294}, {4, 295},
                          {4, 295},  {3, 296},  {2, 297}, {2, 297}, {1, 298}, {1, 298}};
        for (int i = 0; i < 13; ++i) {
            QVERIFY2(RowOf(shape, 30 + i) == TSpans{body[i]}, where(30 + i).constData());
            QVERIFY2(RowOf(shape, height - 1 - i) == TSpans{body[i]},
                     where(height - 1 - i).constData());
        }
        for (int y = 43; y < height - 13; ++y)
            QVERIFY2(RowOf(shape, y) == TSpans{TSpan(0, 299)}, where(y).constData());
    }
};

QTEST_MAIN(ShapesTest)
#include "tst_shapes.moc"
