// The rendered picture lists keep the catalogue's sizes, formats and key colours.
#include "media/PictureLists.h"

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

QString Item(const char* list, int i, int width) {
    return QStringLiteral("%1/%2.bmp").arg(QLatin1String(list)).arg(i, width, 10, QLatin1Char('0'));
}

int CountColour(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return count;
}

// 5, 3, 2, 1, 1 key pixels per corner, counted from the outermost row inward.
bool IsCorner(int x, int y, int w, int h) {
    static const int run[5] = {5, 3, 2, 1, 1};
    const int row = y < 5 ? y : (y >= h - 5 ? h - 1 - y : -1);
    const int col = x < 5 ? x : (x >= w - 5 ? w - 1 - x : -1);
    return row >= 0 && col >= 0 && col < run[row];
}

constexpr QRgb Magenta = qRgb(255, 0, 255);
constexpr QRgb Cream = qRgb(248, 243, 224);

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
        const TPictureLists lists = LoadPictureLists();
        QCOMPARE(lists.kepek.Count(), 25);
        QCOMPARE(lists.hatlapok.Count(), 4);
        QCOMPARE(lists.gombok.Count(), 18);
        QCOMPARE(lists.szamjegyek.Count(), 10);
        QCOMPARE(lists.kepek.Item(24), Load(Item("kepek", 24, 2)));
        QCOMPARE(lists.hatlapok.Item(2), Load(Item("hatlapok", 2, 1)));
    }

    void CardCornersAreTheOnlyKeyPixels_data() {
        QTest::addColumn<QString>("file");
        for (int i = 0; i < 25; ++i)
            QTest::addRow("kepek %d", i) << Item("kepek", i, 2);
        for (int i = 0; i < 3; ++i)
            QTest::addRow("hatlapok %d", i) << Item("hatlapok", i, 1);
    }
    void CardCornersAreTheOnlyKeyPixels() {
        QFETCH(QString, file);
        const QImage card = Load(file);
        int keyPixels = 0;
        for (int y = 0; y < card.height(); ++y) {
            for (int x = 0; x < card.width(); ++x) {
                const bool key = (card.pixel(x, y) & 0xFFFFFF) == (Magenta & 0xFFFFFF);
                keyPixels += key ? 1 : 0;
                if (key != IsCorner(x, y, card.width(), card.height()))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) %3")
                                         .arg(x)
                                         .arg(y)
                                         .arg(key ? QStringLiteral("is key-coloured")
                                                  : QStringLiteral("should be key-coloured"))));
            }
        }
        QCOMPARE(keyPixels, 48);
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

    void LastBackIsThePauseSkin() {
        QFile back(Art + QStringLiteral("/hatlapok/3.bmp"));
        QFile skin(Art + QStringLiteral("/skins/pause.bmp"));
        QVERIFY(back.open(QIODevice::ReadOnly) && skin.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), skin.readAll());
    }
};

QTEST_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
