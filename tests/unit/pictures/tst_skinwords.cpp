// The skins' words carved at run time, as a translation needs them: the English words carved
// over the bare wood look as the build carved them, with the same groove, light and shadow,
// at both ratios.
#include "media/SkinWords.h"
#include "toolkit/BitmapList.h"

#include <QPainter>
#include <QTest>

namespace {

QString SkinFile(const char* name, const char* kind, int ratio) {
    return QStringLiteral(TUMBALO_ART_DIR "/skins/%1%2%3.bmp")
        .arg(QLatin1String(name), QLatin1String(kind),
             ratio == 2 ? QStringLiteral("@2x") : QString());
}

struct TDifference {
    double Mean = 0; // per channel, over the words' wood
    int Most = 0;    // in one channel of one pixel
};

TDifference Difference(const QImage& a, const QImage& b, const QList<TSkinWord>& words, int ratio) {
    TDifference d;
    qint64 sum = 0, count = 0;
    for (const TSkinWord& word : words) {
        const QRect place(word.Bare.topLeft() * ratio, word.Bare.size() * ratio);
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                for (const int c : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))}) {
                    sum += c;
                    d.Most = std::max(d.Most, c);
                    ++count;
                }
            }
    }
    d.Mean = double(sum) / double(count);
    return d;
}

} // namespace

class SkinWordsTest : public QObject {
    Q_OBJECT

private slots:
    void carvedAsBuilt_data() {
        QTest::addColumn<int>("skin");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ratio");
        const std::pair<TWordedSkin, const char*> skins[] = {{TWordedSkin::Main, "main"},
                                                             {TWordedSkin::Scores, "scores"},
                                                             {TWordedSkin::Settings, "settings"}};
        for (const auto& [skin, name] : skins)
            for (const int ratio : {1, 2})
                QTest::addRow("%s at ratio %d", name, ratio)
                    << int(skin) << QString::fromLatin1(name) << ratio;
    }
    void carvedAsBuilt() {
        QFETCH(int, skin);
        QFETCH(QString, name);
        QFETCH(int, ratio);
        const auto which = TWordedSkin(skin);
        const QByteArray file = name.toLatin1();
        const QImage built = Toolkit::LoadBitmap(SkinFile(file.constData(), "", ratio));
        // The wood the build made without the words, each word's side by side.
        const QImage strip = Toolkit::LoadBitmap(SkinFile(file.constData(), "-bare", ratio));
        QVERIFY(!built.isNull() && !strip.isNull());
        const QList<TSkinWord> words = SkinWords(which);
        QStringList english;
        for (const TSkinWord& word : words)
            english.append(QString::fromUtf8(word.English));

        const QImage carved = CarvedSkin(built, strip, which, ratio, english);
        const TDifference d = Difference(carved, built, words, ratio);
        // Lettered flat, without the groove's light and shadow, for comparison.
        QImage flat = CarvedSkin(built, strip, which, ratio, {});
        flat.setDevicePixelRatio(1);
        {
            QPainter p(&flat);
            p.scale(ratio, ratio);
            p.setRenderHint(QPainter::Antialiasing);
            for (qsizetype i = 0; i < words.size(); ++i)
                p.fillPath(SkinWordPath(words[i], english[i]), QColor(244, 230, 192));
        }
        const TDifference f = Difference(flat, built, words, ratio);
        qInfo("%s: carved differs by %.2f on average (at most %d), flat by %.2f (at most %d)",
              QTest::currentDataTag(), d.Mean, d.Most, f.Mean, f.Most);
        // Measured: 0.07 to 0.11 on average, 2 at most; lettered flat, 5.5 to 10 and about 80.
        QVERIFY(d.Mean < 0.5);
        QVERIFY(d.Most <= 6);
        QVERIFY(f.Mean > 10 * d.Mean);
    }
};

QTEST_MAIN(SkinWordsTest)
#include "tst_skinwords.moc"
