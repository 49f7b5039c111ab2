// Pictures on dense screens: each embedded picture names its copy at twice the
// density, which is read only when a control is drawn at a ratio above 1.
#include "game/CardNames.h"
#include "media/PictureLists.h"
#include "media/Skins.h"
#include "toolkit/ImageControl.h"
#include "toolkit/KeyColour.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

const QString Art = QStringLiteral(TUMBALO_ART_DIR);

QImage FromFile(const QString& relative) {
    return QImage(Art + QLatin1Char('/') + relative).convertToFormat(QImage::Format_RGB32);
}

// The picture with its key colour left out, laid over a plain colour, pixel for pixel.
QImage Over(QImage picture, QRgb ground) {
    picture.setDevicePixelRatio(1);
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(ground);
    QPainter p(&out);
    p.drawImage(0, 0, Toolkit::TransparentPixmap(picture).toImage());
    return out;
}

} // namespace

class SharpTest : public QObject {
    Q_OBJECT

private slots:
    // A list picture names its copy and SharpPicture reads it; a picture without
    // one, or with a copy of the wrong size, has none.
    void EachPictureNamesItsCopy() {
        const TPictureLists lists = LoadPictureLists(FaceName);
        const QImage face = lists.kepek.Item(5);
        const QImage sharp = Toolkit::SharpPicture(face);
        QCOMPARE(sharp.size(), QSize(148, 172));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp, FromFile(QStringLiteral("kepek/05@2x.bmp")));
        QVERIFY(Toolkit::SharpPicture(Toolkit::SharpPicture(face)).isNull());

        QTemporaryDir dir;
        const QImage small = FromFile(QStringLiteral("szamjegyek/1.bmp"));
        QVERIFY(small.save(dir.filePath(QStringLiteral("alone.bmp"))));
        QVERIFY(Toolkit::SharpPicture(Toolkit::LoadBitmap(dir.filePath("alone.bmp"))).isNull());
        QVERIFY(small.save(dir.filePath(QStringLiteral("odd.bmp"))));
        QVERIFY(small.save(dir.filePath(QStringLiteral("odd@2x.bmp"))));
        const QImage odd = Toolkit::LoadBitmap(dir.filePath("odd.bmp"));
        QVERIFY(!odd.text(Toolkit::SharpKey).isEmpty());
        QVERIFY(Toolkit::SharpPicture(odd).isNull());
    }

    // What a control draws at each ratio covers the picture's logical size in
    // device pixels; at 1 it is the picture itself, at 2 exactly its copy.
    void PixmapsAtEachRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("transparent");
        for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
            for (bool transparent : {false, true})
                QTest::addRow("%g %s", ratio, transparent ? "transparent" : "opaque")
                    << ratio << transparent;
    }
    void PixmapsAtEachRatio() {
        QFETCH(qreal, ratio);
        QFETCH(bool, transparent);
        const QImage face = LoadPictureLists(FaceName).kepek.Item(0);
        const QPixmap drawn = Toolkit::PicturePixmap(face, transparent, ratio);
        QCOMPARE(drawn.size(), QSize(int(std::lround(74 * ratio)), int(std::lround(86 * ratio))));
        QCOMPARE(drawn.devicePixelRatio(), ratio);
        const QImage image = drawn.toImage().convertToFormat(QImage::Format_ARGB32);
        // The corners are left out, the middle is not.
        QCOMPARE(qAlpha(image.pixel(0, 0)), transparent ? 0 : 255);
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
        if (ratio == 1) {
            QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
                     transparent ? Toolkit::TransparentPixmap(face).toImage().convertToFormat(
                                       QImage::Format_RGB32)
                                 : face);
        } else if (ratio == 2) {
            const QImage sharp = FromFile(QStringLiteral("kepek/00@2x.bmp"));
            for (int y = 0; y < sharp.height(); ++y)
                for (int x = 0; x < sharp.width(); ++x)
                    if (!transparent || qAlpha(image.pixel(x, y)) != 0)
                        QCOMPARE(image.pixel(x, y) & 0xFFFFFF, sharp.pixel(x, y) & 0xFFFFFF);
        }
    }

    // A skin resized to a fractional ratio keeps its key colour out of its edge:
    // no pixel is a blend of the wood and the magenta around it. Drawn transparently
    // it is either wholly there or not at all, so no compositor shows a seam.
    void ResizedSkinsHaveNoKeyFringe() {
        for (TSkinId id : {TSkinId::Main, TSkinId::Pause, TSkinId::About})
            for (bool transparent : {false, true}) {
                const QImage skin = SkinPicture(id);
                const QImage drawn = Toolkit::PicturePixmap(skin, transparent, 1.5)
                                         .toImage()
                                         .convertToFormat(QImage::Format_ARGB32);
                QCOMPARE(drawn.size(), skin.size() * 1.5);
                const QRgb key = Toolkit::KeyColour(skin);
                int tinted = 0, partial = 0, holes = 0;
                for (int y = 0; y < drawn.height(); ++y)
                    for (int x = 0; x < drawn.width(); ++x) {
                        const QRgb c = drawn.pixel(x, y);
                        const int a = qAlpha(c);
                        partial += a != 0 && a != 255;
                        holes += a == 0;
                        const QRgb rgb = c & 0xFFFFFF;
                        tinted += a == 255 && rgb != key && qRed(c) > 180 && qBlue(c) > 150 &&
                                  qGreen(c) < 90;
                    }
                QCOMPARE(tinted, 0);
                QCOMPARE(partial, 0);
                QCOMPARE(holes > 0, transparent);
            }
    }

    // This program runs scaled by 2: a transparent control draws the sharp copy,
    // device pixel for device pixel, over its parent.
    void ControlDrawsTheSharpCopy() {
        QWidget parent;
        parent.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(10, 120, 60));
        parent.setPalette(palette);
        parent.resize(100, 100);
        Toolkit::ImageControl card(&parent);
        card.setGeometry(10, 6, 74, 86);
        const QImage face = LoadPictureLists(FaceName).kepek.Item(12);
        card.SetPicture(face);
        card.SetTransparent(true);
        QCOMPARE(card.devicePixelRatioF(), 2.0);
        QCOMPARE(card.Picture(), face);
        const QImage whole = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(whole.size(), QSize(200, 200));
        QImage shown = whole.copy(20, 12, 148, 172);
        shown.setDevicePixelRatio(1);
        QCOMPARE(shown, Over(FromFile(QStringLiteral("kepek/12@2x.bmp")), qRgb(10, 120, 60)));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    SharpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharp.moc"
