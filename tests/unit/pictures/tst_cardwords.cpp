// The cards' words lettered at run time: a face drawn without its word and lettered with
// its English word is, pixel for pixel, the picture the build makes, at both ratios.
#include "game/CardNames.h"
#include "media/CardWord.h"
#include "toolkit/BitmapList.h"

#include <QTest>

namespace {

QString ArtFile(const QString& folder, int face, int ratio) {
    return QStringLiteral(TUMBALO_ART_DIR "/%1/%2%3.bmp")
        .arg(folder)
        .arg(face, 2, 10, QLatin1Char('0'))
        .arg(ratio == 2 ? QStringLiteral("@2x") : QString());
}

// How many pixels differ, and by how much at most in one channel.
std::pair<int, int> Difference(const QImage& a, const QImage& b) {
    int pixels = 0, most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            pixels += d > 0;
            most = std::max(most, d);
        }
    return {pixels, most};
}

} // namespace

class CardWordsTest : public QObject {
    Q_OBJECT

private slots:
    void englishAsBuilt_data() {
        QTest::addColumn<int>("ratio");
        QTest::newRow("ratio 1") << 1;
        QTest::newRow("ratio 2") << 2;
    }
    void englishAsBuilt() {
        QFETCH(int, ratio);
        for (int face = 0; face < 25; ++face) {
            const QImage built = Toolkit::LoadBitmap(ArtFile(QStringLiteral("kepek"), face, ratio));
            const QImage blank =
                Toolkit::LoadBitmap(ArtFile(QStringLiteral("blank/kepek"), face, ratio));
            QCOMPARE(built.size(), QSize(74, 86) * ratio);
            QCOMPARE(blank.size(), built.size());
            // The blank face really lacks the word, so the lettering is what makes it.
            QVERIFY2(Difference(blank, built).first > 40 * ratio, qPrintable(FaceName(face)));
            const QImage lettered = LetteredFace(blank, FaceName(face), ratio);
            const auto [pixels, most] = Difference(lettered, built);
            QVERIFY2(pixels == 0, qPrintable(QStringLiteral("%1: %2 pixels differ, by up to %3")
                                                 .arg(FaceName(face))
                                                 .arg(pixels)
                                                 .arg(most)));
        }
    }

    // The initial is red and the rest dark brown-grey, whatever the word.
    void initialInRed() {
        const QImage blank = Toolkit::LoadBitmap(ArtFile(QStringLiteral("blank/kepek"), 1, 1));
        const QImage face = LetteredFace(blank, QStringLiteral("Ümit"), 1);
        int red = 0, ink = 0;
        for (int y = 70; y < 86; ++y)
            for (int x = 0; x < 74; ++x) {
                const QRgb p = face.pixel(x, y);
                red += p == qRgb(217, 52, 2) && x < 37;
                ink += p == qRgb(64, 55, 19) && x > 20;
                QVERIFY(!(p == qRgb(217, 52, 2) && x > 37));
            }
        QVERIFY(red > 5);
        QVERIFY(ink > 10);
    }
};

QTEST_MAIN(CardWordsTest)
#include "tst_cardwords.moc"
