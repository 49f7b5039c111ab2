// The real game started on a real X server with odd things at its settings file's place: it
// shows its board with the defaults, and leaves the thing as it was.
#include "ScoresFixture.h"
#include "x11/BoardReader.h"
#include "x11/X11Fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The game's visible windows.
QStringList Windows(TGameProcess& game) {
    return Xdotool(
               {"search", "--onlyvisible", "--pid", QString::number(game.Process().processId())})
        .split('\n', Qt::SkipEmptyParts);
}

bool Shows(const QImage& screen, QPoint at, const QImage& picture) {
    for (int y = 5; y < picture.height() - 5; y += 2)
        for (int x = 5; x < picture.width() - 5; x += 2)
            if ((screen.pixel(at + QPoint(x, y)) & 0xFFFFFF) != (picture.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

// The three digits of the display at `top`, or "?" for each that shows no digit.
QString Digits(const QImage& screen, QPoint origin, int top) {
    QString text;
    for (int left : {668, 693, 718}) {
        QString digit = "?";
        for (int d = 0; d < 10; ++d)
            if (Shows(screen, origin + QPoint(left, top),
                      Art(QStringLiteral("szamjegyek/%1.bmp").arg(d))))
                digit = QString::number(d);
        text += digit;
    }
    return text;
}

} // namespace

class HostileFilesTest : public QObject {
    Q_OBJECT
    qint64 UsualPeak = 0;

    // Starts the game, answers every error report with OK, and gives the reports' count and
    // the main window once the board is on the screen.
    static std::pair<int, QString> StartAndDismiss(TGameProcess& game) {
        if (!game.Start())
            return {-1, {}};
        int reports = 0;
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && game.Running()) {
            QString main;
            for (const QString& window : Windows(game)) {
                const QRect r = WindowGeometry(window);
                if (r.size() == QSize(760, 564)) {
                    main = window;
                } else if (r.width() > 50 && r.height() > 50) {
                    // An error report (the board is not shown yet).
                    Xdotool({"windowfocus", "--sync", window});
                    Xdotool({"key", "Return"});
                    ++reports;
                    Settle(300);
                }
            }
            if (!main.isEmpty() && Windows(game).size() == 1) {
                Settle(300); // first paint
                return {reports, main};
            }
            Settle(50);
        }
        return {reports, {}};
    }

private slots:
    // The usual figure, from a start with no settings at all.
    void initTestCase() {
        TGameProcess plain;
        const auto [reports, window] = StartAndDismiss(plain);
        QVERIFY(!window.isEmpty());
        QCOMPARE(reports, 0);
        UsualPeak = PeakMemoryKb(plain.Process().processId());
    }

    void ThingsThatAreNotFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("reports");
        QTest::newRow("FIFO") << "fifo" << 0;
        QTest::newRow("socket") << "socket" << 0;
        QTest::newRow("folder") << "folder" << 0;
        QTest::newRow("1 GB sparse file") << "huge" << 1;
    }
    void ThingsThatAreNotFiles() {
        QFETCH(QString, kind);
        QFETCH(int, reports);

        TGameProcess game;
        const QString folder = game.ConfigDir() + "/Quarnhelm";
        const QString file = folder + "/Tumbalo.conf";
        QVERIFY(QDir().mkpath(folder));
        const TOddFile odd(kind, file);
        QVERIFY(odd.Made());

        const auto [shown, window] = StartAndDismiss(game);
        QVERIFY2(!window.isEmpty(), "the board comes up");
        QCOMPARE(shown, reports);
        const qint64 peak = PeakMemoryKb(game.Process().processId());
        qInfo("peak memory %lld kB, %lld kB with no settings", peak, UsualPeak);
        QVERIFY2(peak < UsualPeak * 5 / 4 + 10 * 1024, qPrintable(QString::number(peak)));

        // The defaults: a dealt board of backs, score 0, bonus 300 (or a second less).
        const QImage screen = GrabScreen();
        const QPoint origin = WindowGeometry(window).topLeft();
        const QImage back = Art("hatlapok/2.bmp");
        for (int n = 1; n <= 48; ++n)
            QVERIFY2(Shows(screen,
                           origin + QPoint(78 * ((n - 1) % 8) + 14, 90 * ((n - 1) / 8) + 14), back),
                     qPrintable(QString::number(n)));
        QCOMPARE(Digits(screen, origin, 229), "000");
        QVERIFY(QStringList({"300", "299", "298"}).contains(Digits(screen, origin, 145)));

        game.Stop();
        QCOMPARE(odd.Change(), QString());
    }

    // Files a user keeps beside the settings are left as they are by a start of the game.
    void FilesBesideTheSettingsStay() {
        TGameProcess game;
        const QString folder = game.ConfigDir() + "/Quarnhelm";
        QVERIFY(QDir().mkpath(folder));
        QFile settings(folder + "/Tumbalo.conf");
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Settings]\nSound=0\n");
        settings.close();
        std::vector<std::unique_ptr<TOddFile>> kept;
        for (const char* name :
             {"Tumbalo.conf.backup", "Tumbalo.conf.BACKUP", "Tumbalo.conf.before",
              "Tumbalo.conf.oldver", "Tumbalo.conf.lock"}) {
            QFile file(folder + '/' + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name);
            file.close();
            kept.push_back(std::make_unique<TOddFile>("existing", file.fileName()));
        }
        const auto [reports, window] = StartAndDismiss(game);
        QVERIFY(!window.isEmpty());
        QCOMPARE(reports, 0);
        game.Stop();
        for (const auto& file : kept)
            QCOMPARE(file->Change(), QString());
        QCOMPARE(
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
            6);
    }
};

TUMBALO_X11_MAIN(HostileFilesTest)
#include "tst_hostilefiles.moc"
