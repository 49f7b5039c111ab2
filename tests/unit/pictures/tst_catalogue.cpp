// The rendered picture lists keep the catalogue's sizes, formats and key colours.
#include "game/CardNames.h"
#include "media/PictureLists.h"
#include "toolkit/KeyColour.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

const QString Art = QStringLiteral(TUMBALO_ART_DIR);

struct TBmpHeader {
    bool Valid = false;
    int Width = 0, Height = 0, Bits = 0, Compression = -1;
};

TBmpHeader ReadHeader(const QString& path) {
    QFile file(path);
    TBmpHeader h;
    if (!file.open(QIODevice::ReadOnly))
        return h;
    const QByteArray head = file.read(54);
    if (head.size() < 54 || !head.startsWith("BM"))
        return h;
    const char* d = head.constData();
    h.Valid = true;
    h.Width = qFromLittleEndian<qint32>(d + 18);
    h.Height = qFromLittleEndian<qint32>(d + 22);
    h.Bits = qFromLittleEndian<quint16>(d + 28);
    h.Compression = qFromLittleEndian<qint32>(d + 30);
    return h;
}

QImage Load(const QString& relative) {
    return QImage(Art + QLatin1Char('/') + relative).convertToFormat(QImage::Format_RGB32);
}

QString Item(const char* list, int i, int width, int ratio = 1) {
    return QStringLiteral("%1/%2%3.bmp")
        .arg(QLatin1String(list))
        .arg(i, width, 10, QLatin1Char('0'))
        .arg(ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio));
}

int CountColour(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return count;
}

// 5, 3, 2, 1, 1 key pixels per corner, counted from the outermost row inward;
// at a ratio each is a block of ratio x ratio pixels.
bool IsCorner(int x, int y, int w, int h, int ratio = 1) {
    x /= ratio;
    y /= ratio;
    w /= ratio;
    h /= ratio;
    static const int run[5] = {5, 3, 2, 1, 1};
    const int row = y < 5 ? y : (y >= h - 5 ? h - 1 - y : -1);
    const int col = x < 5 ? x : (x >= w - 5 ? w - 1 - x : -1);
    return row >= 0 && col >= 0 && col < run[row];
}

constexpr QRgb Magenta = qRgb(255, 0, 255);
constexpr QRgb Cream = qRgb(248, 243, 224);

bool IsKey(const QImage& image, int x, int y) {
    return (image.pixel(x, y) & 0xFFFFFF) == Toolkit::KeyColour(image);
}

// The picture at twice the density leaves out exactly the doubled pixels of the picture.
bool KeyPixelsDoubled(const QImage& picture, const QImage& sharp) {
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            if (IsKey(sharp, x, y) != IsKey(picture, x / 2, y / 2))
                return false;
    return true;
}

// How far, in RGB steps, a colour lies from every mix of the two colours a and b.
qreal DistanceToBlend(QRgb c, QRgb a, QRgb b) {
    const qreal d[3] = {qreal(qRed(b) - qRed(a)), qreal(qGreen(b) - qGreen(a)),
                        qreal(qBlue(b) - qBlue(a))};
    const qreal v[3] = {qreal(qRed(c) - qRed(a)), qreal(qGreen(c) - qGreen(a)),
                        qreal(qBlue(c) - qBlue(a))};
    const qreal t = std::clamp((v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) /
                                   (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]),
                               0.0, 1.0);
    return std::hypot(v[0] - t * d[0], v[1] - t * d[1], v[2] - t * d[2]);
}

QVector<QRect> Rects(const QString& shape) {
    QFile file(Art + QStringLiteral("/shapes/") + shape);
    return file.open(QIODevice::ReadOnly) ? Toolkit::LoadShape(file.readAll()) : QVector<QRect>();
}

// The visible spans of one row of a shape, first and last column.
QList<QPair<int, int>> RowOf(const QVector<QRect>& rects, int y) {
    QList<QPair<int, int>> spans;
    for (const QRect& r : rects)
        if (r.top() <= y && y <= r.bottom())
            spans.append({r.left(), r.right()});
    std::sort(spans.begin(), spans.end());
    return spans;
}

} // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void ListsAndFormats_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRgb>("key");
        for (int i = 0; i < 25; ++i)
            QTest::addRow("kepek %d", i) << Item("kepek", i, 2) << QSize(74, 86) << Magenta;
        for (int i = 0; i < 3; ++i)
            QTest::addRow("hatlapok %d", i) << Item("hatlapok", i, 1) << QSize(74, 86) << Magenta;
        QTest::addRow("hatlapok 3") << Item("hatlapok", 3, 1) << QSize(300, 180) << Magenta;
        for (int i = 0; i < 18; ++i)
            QTest::addRow("gombok %d", i)
                << Item("gombok", i, 2) << (i < 4 ? QSize(20, 20) : QSize(40, 40))
                << (i < 4 ? qRgb(154, 110, 30) : Magenta);
        for (int i = 0; i < 10; ++i)
            QTest::addRow("szamjegyek %d", i) << Item("szamjegyek", i, 1) << QSize(16, 20) << Cream;
        // Every picture again at twice the density, with the same key colours.
        for (int i = 0; i < 25; ++i)
            QTest::addRow("kepek %d @2x", i)
                << Item("kepek", i, 2, 2) << QSize(148, 172) << Magenta;
        for (int i = 0; i < 3; ++i)
            QTest::addRow("hatlapok %d @2x", i)
                << Item("hatlapok", i, 1, 2) << QSize(148, 172) << Magenta;
        QTest::addRow("hatlapok 3 @2x") << Item("hatlapok", 3, 1, 2) << QSize(600, 360) << Magenta;
        for (int i = 0; i < 18; ++i)
            QTest::addRow("gombok %d @2x", i)
                << Item("gombok", i, 2, 2) << (i < 4 ? QSize(40, 40) : QSize(80, 80))
                << (i < 4 ? qRgb(154, 110, 30) : Magenta);
        for (int i = 0; i < 10; ++i)
            QTest::addRow("szamjegyek %d @2x", i)
                << Item("szamjegyek", i, 1, 2) << QSize(32, 40) << Cream;
        // The settings button's glyphs are knobs like the other small buttons'; the boards
        // to choose from are plain pictures with their wood at the corner.
        for (int ratio : {1, 2})
            for (int i = 0; i < 5; ++i)
                QTest::addRow("settings %d @%dx", i, ratio)
                    << Item("settings", i, 1, ratio)
                    << (i < 2 ? QSize(20, 20) : QSize(66, 56)) * ratio
                    << (i < 2 ? qRgb(154, 110, 30) : qRgb(120, 78, 38));
        const struct {
            const char* Name;
            QSize Size;
            QRgb Key;
        } skins[] = {{"main", {760, 564}, qRgb(253, 0, 253)},
                     {"pause", {300, 180}, Magenta},
                     {"info", {300, 180}, Magenta},
                     {"question", {300, 180}, Magenta},
                     {"scores", {300, 300}, qRgb(253, 0, 253)},
                     {"about", {300, 300}, qRgb(253, 0, 253)},
                     {"settings", {300, 486}, qRgb(253, 0, 253)}};
        for (const auto& skin : skins)
            QTest::addRow("skin %s @2x", skin.Name)
                << QStringLiteral("skins/%1@2x.bmp").arg(QLatin1String(skin.Name)) << skin.Size * 2
                << skin.Key;
    }
    // Every item is present (the unused ones too) as a 24-bit uncompressed bitmap.
    void ListsAndFormats() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QRgb, key);
        const TBmpHeader h = ReadHeader(Art + QLatin1Char('/') + file);
        QVERIFY2(h.Valid, qPrintable(file));
        QCOMPARE(h.Bits, 24);
        QCOMPARE(h.Compression, 0);
        QCOMPARE(QSize(h.Width, std::abs(h.Height)), size);
        const QImage image = Load(file);
        QCOMPARE(image.pixel(0, image.height() - 1) & 0xFFFFFF, key & 0xFFFFFF);
    }

    void EmbeddedListsMatchTheFiles() {
        const TPictureLists lists = LoadPictureLists(FaceName);
        QCOMPARE(lists.kepek.Count(), 25);
        QCOMPARE(lists.hatlapok.Count(), 4);
        QCOMPARE(lists.gombok.Count(), 18);
        QCOMPARE(lists.szamjegyek.Count(), 10);
        QCOMPARE(lists.Settings.Count(), 5);
        QCOMPARE(lists.Settings.Item(4), Load(Item("settings", 4, 1)));
        QCOMPARE(lists.kepek.Item(24), Load(Item("kepek", 24, 2)));
        QCOMPARE(lists.hatlapok.Item(2), Load(Item("hatlapok", 2, 1)));
    }

    void CardCornersAreTheOnlyKeyPixels_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("ratio");
        for (int ratio : {1, 2}) {
            for (int i = 0; i < 25; ++i)
                QTest::addRow("kepek %d @%dx", i, ratio) << Item("kepek", i, 2, ratio) << ratio;
            for (int i = 0; i < 3; ++i)
                QTest::addRow("hatlapok %d @%dx", i, ratio)
                    << Item("hatlapok", i, 1, ratio) << ratio;
        }
    }
    void CardCornersAreTheOnlyKeyPixels() {
        QFETCH(QString, file);
        QFETCH(int, ratio);
        const QImage card = Load(file);
        int keyPixels = 0;
        for (int y = 0; y < card.height(); ++y) {
            for (int x = 0; x < card.width(); ++x) {
                const bool key = (card.pixel(x, y) & 0xFFFFFF) == (Magenta & 0xFFFFFF);
                keyPixels += key ? 1 : 0;
                if (key != IsCorner(x, y, card.width(), card.height(), ratio))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) %3")
                                         .arg(x)
                                         .arg(y)
                                         .arg(key ? QStringLiteral("is key-coloured")
                                                  : QStringLiteral("should be key-coloured"))));
            }
        }
        QCOMPARE(keyPixels, 48 * ratio * ratio);
    }

    // The round command buttons react only on their disc: 390 magenta pixels outside it.
    void RoundButtonsShareOneOutline() {
        const QImage first = Load(Item("gombok", 4, 2));
        for (int i = 4; i < 18; ++i) {
            const QImage button = Load(Item("gombok", i, 2));
            QCOMPARE(CountColour(button, Magenta), 390);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    QCOMPARE((button.pixel(x, y) & 0xFFFFFF) == (Magenta & 0xFFFFFF),
                             (first.pixel(x, y) & 0xFFFFFF) == (Magenta & 0xFFFFFF));
        }
    }

    // White is the small buttons' inert colour, so none of them may contain it.
    void SmallButtonsHaveNoWhite() {
        for (int i = 0; i < 4; ++i)
            QCOMPARE(CountColour(Load(Item("gombok", i, 2)), qRgb(255, 255, 255)), 0);
    }

    void DigitsKeepTheirTopAndBottomRowsClear() {
        for (int d = 0; d < 10; ++d) {
            const QImage digit = Load(Item("szamjegyek", d, 1));
            for (int x = 0; x < 16; ++x) {
                QCOMPARE(digit.pixel(x, 0) & 0xFFFFFF, Cream & 0xFFFFFF);
                QCOMPARE(digit.pixel(x, 19) & 0xFFFFFF, Cream & 0xFFFFFF);
            }
            QVERIFY2(CountColour(digit, Cream) < 16 * 20 - 40, "the numeral is drawn");
        }
    }

    // The fast reader gives what the general image reader gives, for every rendered
    // picture; a damaged file gives a null picture instead of garbage.
    void FastReaderAgreesWithTheImageReader() {
        QDirIterator it(Art, {QStringLiteral("*.bmp")}, QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            QCOMPARE(Toolkit::LoadBitmap(path), QImage(path).convertToFormat(QImage::Format_RGB32));
            ++files;
        }
        QVERIFY(files >= 63);
        QFile file(Art + QStringLiteral("/skins/main.bmp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        QTemporaryDir dir;
        for (qsizetype cut : {qsizetype(0), qsizetype(10), qsizetype(53), qsizetype(54),
                              whole.size() / 2, whole.size() - 1}) {
            const QString damaged = dir.filePath(QStringLiteral("cut%1.bmp").arg(cut));
            QFile out(damaged);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(whole.left(cut));
            out.close();
            const QImage image = Toolkit::LoadBitmap(damaged);
            QVERIFY2(image.isNull() || image.size() == QSize(760, 564), qPrintable(damaged));
        }
        QVERIFY(Toolkit::LoadBitmap(dir.filePath(QStringLiteral("missing.bmp"))).isNull());
    }

    // What the program carries is exactly what was rendered, at both densities, read
    // in any order (pictures of one pack come one after another or mixed with others).
    void EmbeddedPicturesAreTheRenderedOnes() {
        QStringList names;
        QDirIterator it(Art, {QStringLiteral("*.bmp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            names.append(QDir(Art).relativeFilePath(it.next()));
        // The lettered faces are rendered only to be compared with what the game letters.
        const qsizetype lettered = names.removeIf(
            [](const QString& name) { return name.startsWith(QLatin1String("kepek/")); });
        QCOMPARE(lettered, 2 * 25);
        names.sort();
        QCOMPARE(names.size(), 2 * (25 + 4 + 18 + 10 + 10 + 5));
        QStringList mixed;
        for (qsizetype i = 0; i < names.size(); ++i)
            mixed.append(names.at(i % 2 ? names.size() - 1 - i / 2 : i / 2));
        for (const QStringList& order : {names, mixed}) {
            for (const QString& name : order) {
                const QImage embedded = Toolkit::LoadBitmap(QStringLiteral(":/") + name);
                QVERIFY2(!embedded.isNull(), qPrintable(name));
                QVERIFY2(embedded == Load(name), qPrintable(name));
                QCOMPARE(embedded.format(), QImage::Format_RGB32);
            }
        }
        const TPictureLists lists = LoadPictureLists(FaceName);
        QVERIFY(lists.hatlapok.Item(3) == Load(QStringLiteral("skins/pause.bmp")));
        QVERIFY(lists.kepek.Item(24) == Load(Item("kepek", 24, 2)));
        QVERIFY(Toolkit::SharpPicture(lists.gombok.Item(17)) == Load(Item("gombok", 17, 2, 2)));
        QVERIFY(Toolkit::LoadBitmap(QStringLiteral(":/kepek/25.bmp")).isNull());
    }

    // At twice the density the buttons leave out exactly the doubled pixels, so what
    // is drawn matches what reacts to the mouse, which is decided in logical pixels.
    void SharpButtonsKeepTheirOutlines() {
        for (int i = 0; i < 18; ++i) {
            const QImage button = Load(Item("gombok", i, 2));
            const QImage sharp = Load(Item("gombok", i, 2, 2));
            QVERIFY2(KeyPixelsDoubled(button, sharp), qPrintable(Item("gombok", i, 2, 2)));
            if (i < 4)
                QCOMPARE(CountColour(sharp, qRgb(255, 255, 255)), 0);
            else
                QCOMPARE(CountColour(sharp, Magenta), 4 * 390);
        }
    }

    void SharpDigitsKeepTheirTopAndBottomRowsClear() {
        for (int d = 0; d < 10; ++d) {
            const QImage digit = Load(Item("szamjegyek", d, 1, 2));
            for (int x = 0; x < 32; ++x)
                for (int y : {0, 1, 38, 39})
                    QCOMPARE(digit.pixel(x, y) & 0xFFFFFF, Cream & 0xFFFFFF);
            QVERIFY2(CountColour(digit, Cream) < 32 * 40 - 160, "the numeral is drawn");
        }
    }

    // The initial stands in the name's rows, capitals from row 72 and nothing below
    // row 83, at twice those rows at twice the density; the rest of the word is ink.
    void NamesStandInTheirRows_data() {
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("ratio");
        for (int ratio : {1, 2})
            for (int i = 0; i < 25; ++i)
                QTest::addRow("kepek %d @%dx", i, ratio) << i << ratio;
    }
    void NamesStandInTheirRows() {
        QFETCH(int, face);
        QFETCH(int, ratio);
        const QImage card = Load(Item("kepek", face, 2, ratio));
        const QRgb initial = qRgb(217, 52, 2), ink = qRgb(64, 55, 19);
        int top = card.height(), bottom = -1, inked = 0;
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x) {
                const QRgb c = card.pixel(x, y) & 0xFFFFFF;
                if (c == (initial & 0xFFFFFF)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
                if (c == (ink & 0xFFFFFF) && y >= 70 * ratio)
                    ++inked;
            }
        QCOMPARE(top, 72 * ratio);
        QVERIFY2(bottom >= 81 * ratio && bottom < 84 * ratio, qPrintable(QString::number(bottom)));
        QVERIFY(inked > 10 * ratio * ratio);
    }

    // Nothing of the creature, its halo or its branch reaches into the name's rows:
    // there every pixel is cream, ink, the initial's red or a blend of cream with one of them.
    void NamesStandOnClearCream_data() { NamesStandInTheirRows_data(); }
    void NamesStandOnClearCream() {
        QFETCH(int, face);
        QFETCH(int, ratio);
        const QImage card = Load(Item("kepek", face, 2, ratio));
        const QRgb inks[] = {qRgb(64, 55, 19), qRgb(217, 52, 2)};
        for (int y = 72 * ratio; y < 84 * ratio; ++y)
            for (int x = 3 * ratio; x < 71 * ratio; ++x) {
                const QRgb c = card.pixel(x, y);
                qreal nearest = 1e9;
                for (QRgb ink : inks)
                    nearest = std::min(nearest, DistanceToBlend(c, Cream, ink));
                if (nearest > 24)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3")
                                         .arg(x)
                                         .arg(y)
                                         .arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
            }
    }

    // At twice the density each outline keeps its rows' spans, every end within a
    // skin pixel of the doubled one, and the stored shape is the rule applied to the skin.
    void SharpSkinsFollowTheirOutlines_data() {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("shape");
        QTest::newRow("main") << "main"
                              << "main";
        for (const char* name : {"pause", "info", "question"})
            QTest::newRow(name) << name << "small";
        for (const char* name : {"scores", "about"})
            QTest::newRow(name) << name << "large";
        QTest::newRow("settings") << "settings"
                                  << "settings";
    }
    void SharpSkinsFollowTheirOutlines() {
        QFETCH(QString, skin);
        QFETCH(QString, shape);
        const QImage sharp = Load(QStringLiteral("skins/%1@2x.bmp").arg(skin));
        const QVector<QRect> stored = Rects(shape + QStringLiteral("@2x.shape"));
        QCOMPARE(Toolkit::ShapeRects(sharp), stored);
        const QVector<QRect> logical = Rects(shape + QStringLiteral(".shape"));
        // The dialogs' carving (rows 1 to 14) is sampled afresh from its curves: there
        // only its area is held to that of the doubled rows.
        const int carving = shape == QLatin1String("main") ? 0 : 30;
        int area = 0, doubledArea = 0;
        for (int y = 0; y < carving; ++y) {
            for (const auto& [first, last] : RowOf(stored, y))
                area += last - first + 1;
            for (const auto& [first, last] : RowOf(logical, y / 2))
                doubledArea += 2 * (last - first + 1);
        }
        QVERIFY2(std::abs(area - doubledArea) <= doubledArea / 20,
                 qPrintable(QStringLiteral("%1 against %2").arg(area).arg(doubledArea)));
        int finer = 0;
        for (int y = carving; y < sharp.height(); ++y) {
            const auto row = RowOf(stored, y), half = RowOf(logical, y / 2);
            QCOMPARE(row.size(), half.size());
            for (qsizetype i = 0; i < row.size(); ++i) {
                const int first = half[i].first * 2, last = half[i].second * 2 + 1;
                if (std::abs(row[i].first - first) > 2 || std::abs(row[i].second - last) > 2)
                    QFAIL(qPrintable(QStringLiteral("row %1: %2-%3, doubled %4-%5")
                                         .arg(y)
                                         .arg(row[i].first)
                                         .arg(row[i].second)
                                         .arg(first)
                                         .arg(last)));
                finer += row[i] != qMakePair(first, last) ? 1 : 0;
            }
        }
        QVERIFY2(finer > 0, "the curves step by single pixels");
    }

    void LastBackIsThePauseSkin() {
        for (const QString& suffix : {QString(), QStringLiteral("@2x")}) {
            QFile back(Art + QStringLiteral("/hatlapok/3%1.bmp").arg(suffix));
            QFile skin(Art + QStringLiteral("/skins/pause%1.bmp").arg(suffix));
            QVERIFY(back.open(QIODevice::ReadOnly) && skin.open(QIODevice::ReadOnly));
            QCOMPARE(back.readAll(), skin.readAll());
        }
    }
};

QTEST_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
