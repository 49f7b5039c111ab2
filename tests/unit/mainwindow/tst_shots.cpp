// A played board looks pixel for pixel as it did before the round became a model of its
// own.
//
// The pictures in shots/ were taken from the game at commit fd02eae, the last one before
// that change, built with this tree's artwork (assets/ and tools/artgen/), by a throwaway
// test on that commit's own API playing the same deal and clicks as below and saving the
// same grabs. They are not taken from the code they check. When the artwork or the
// board's look changes on purpose, a failed run leaves what it saw in the build folder's
// shots-failed/, to be looked at before it replaces a picture here.
//
// The window draws no text of its own (the names on the faces come with the pictures,
// which the build draws with the fonts scripts/setup installs), and the screen is the
// offscreen one at a scale of 1.
#include "FixedRandom.h"
#include "FreshConfig.h"
#include "windows/Form1.h"
#include "windows/Form5.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

// Tells when a widget has been shown, once the show has finished: a modal dialog is then
// in its own loop.
class TShowWatch : public QObject {
public:
    std::function<void()> OnShow;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && OnShow)
            QMetaObject::invokeMethod(this, OnShow, Qt::QueuedConnection);
        return false;
    }
};

QString ShotsDir() {
    return QStringLiteral(TUMBALO_SOURCE_DIR "/tests/unit/mainwindow/shots");
}

// Empty when the two are the same; else what differs, with the shot and a map of the
// differing pixels left in the build folder.
QString Difference(const QString& name, const QImage& shot) {
    const QImage expected = QImage(QDir(ShotsDir()).filePath(name + QStringLiteral(".png")))
                                .convertToFormat(QImage::Format_RGB32);
    if (expected == shot)
        return {};
    const QDir failed(QStringLiteral(TUMBALO_BINARY_DIR "/shots-failed"));
    failed.mkpath(QStringLiteral("."));
    shot.save(failed.filePath(name + QStringLiteral(".png")));
    if (expected.isNull() || expected.size() != shot.size())
        return QStringLiteral("%1: expected a %2x%3 picture in shots/")
            .arg(name)
            .arg(shot.width())
            .arg(shot.height());
    QImage map = expected;
    int count = 0;
    QRect where;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb seen = shot.pixel(x, y), wanted = expected.pixel(x, y);
            if (seen == wanted) {
                map.setPixel(x, y, qRgb(qGray(wanted) / 3, qGray(wanted) / 3, qGray(wanted) / 3));
                continue;
            }
            map.setPixel(x, y, qRgb(255, 0, 0));
            where |= QRect(x, y, 1, 1);
            ++count;
        }
    map.save(failed.filePath(name + QStringLiteral("-diff.png")));
    return QStringLiteral("%1: %2 pixels differ in %3x%4 at (%5, %6)")
        .arg(name)
        .arg(count)
        .arg(where.width())
        .arg(where.height())
        .arg(where.x())
        .arg(where.y());
}

} // namespace

class ShotsTest : public QObject {
    Q_OBJECT
    TFreshConfig Config;

private slots:
    // Dealt in order (card n pairs with card n + 24, cards 1 and 25 the unicorns): a pair
    // found with a third card up, a mismatch while it is shown, the unicorn with its
    // dialog open, and the board down to three pairs with one card up.
    void PlayedBoardLooksAsBefore() {
        TForm1 form;
        form.EnsureDialogs();
        form.Game->Rng = std::make_unique<TFixedRandom>(0);
        form.Game->Deal();
        form.ClipPlayer = [](int) {};
        quint32 now = 0;
        // Every look at the clock is a second later: a wait ends after one pass of events.
        form.Clock.TickCount = [&now] { return now += 1000; };
        form.show();
        // Showing starts the countdown; the bonus stays at 300.
        form.Game->Timer1Off();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.Game->Bonus, 300);
        QCOMPARE(form.devicePixelRatio(), 1.0);

        QStringList differences;
        const auto check = [&](const QString& name) {
            const QPixmap grabbed = form.grab();
            QCOMPARE(grabbed.devicePixelRatio(), 1.0);
            const QImage shot = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shot.size(), QSize(760, 564));
            if (const QString difference = Difference(name, shot); !difference.isEmpty())
                differences << difference;
        };
        const auto click = [&](int n) {
            QTest::mouseClick(&form.Board->Card(n), Qt::LeftButton, {}, QPoint(37, 43));
        };

        click(2);
        click(26);
        click(3);
        check(QStringLiteral("pair"));

        // Posted before the click, so it runs in the first pass of the mismatch's wait.
        bool seen = false;
        QMetaObject::invokeMethod(
            &form,
            [&] {
                QCOMPARE(int(form.Game->OpenCount), 2);
                check(QStringLiteral("mismatch"));
                seen = true;
            },
            Qt::QueuedConnection);
        click(4);
        QVERIFY(seen);
        QCOMPARE(form.Game->Score, 9);

        TShowWatch watch;
        seen = false;
        watch.OnShow = [&] {
            check(QStringLiteral("unicorn"));
            seen = true;
            Form5->Button1->click();
        };
        Form5->installEventFilter(&watch);
        click(1);
        click(25);
        QVERIFY(seen);
        QCOMPARE(form.Game->Score, 309);

        for (int n = 5; n <= 23; ++n) {
            click(n);
            click(n + 24);
        }
        click(24);
        QCOMPARE(form.Game->Score, 499);
        QCOMPARE(form.Game->CardsLeft, 6);
        check(QStringLiteral("cleared"));

        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
    }
};

int main(int argc, char** argv) {
    // The pictures are of one screen: whatever scale the caller's environment asks for
    // would change every pixel.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI"})
        qunsetenv(name);
    QApplication app(argc, argv);
    ShotsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shots.moc"
