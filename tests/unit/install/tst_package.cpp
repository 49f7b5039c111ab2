// The Debian package: it builds, lintian finds no error in it, it holds every file in
// its standard place with dependencies worked out from the binaries, and the game
// unpacked from it starts, finds its sound module and shows the board.
#include "InstallFixture.h"
#include "x11/BoardReader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The package is built once in initTestCase, and each test then reads that same file: its control
// fields, its listing, lintian's report and finally the unpacked game. None of them changes the
// package, so they can also be run singly.
class PackageTest : public QObject {
    Q_OBJECT

    QTemporaryDir FWork;
    // Full path of the built package, set at the end of initTestCase. It lies in FWork and is
    // deleted along with it.
    QString FDeb;

    // Asked for a single field, dpkg-deb prints just the value and a newline, which is trimmed
    // off. If the call fails the result is empty, so a comparison with the expected text fails
    // too.
    QString Field(const QString& name) const {
        return QString::fromLocal8Bit(
                   RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), FDeb, name}).Out)
            .trimmed();
    }

private slots:
    // A skip in this slot skips the whole test, so a machine without the Debian tools reports the
    // tool it lacks and no failures.
    void initTestCase() {
        for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps", "lintian", "appstreamcli"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        QVERIFY(FWork.isValid());
        // The package goes into the empty work folder, not the build folder, so no older package
        // can be picked up. Building and compressing gets three minutes in place of the usual one.
        const TRun cpack =
            RunProgram(QStringLiteral(TUMBALO_CPACK),
                       {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                        QStringLiteral(TUMBALO_BINARY_DIR "/CPackConfig.cmake"),
                        QStringLiteral("-B"), FWork.path()},
                       180000);
        QVERIFY2(cpack.Finished && cpack.Status == 0, cpack.Out + cpack.Err);
        const QStringList debs =
            QDir(FWork.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // Exactly one, which also makes the first() below valid. A build split into several
        // packages would be caught here.
        QCOMPARE(debs.size(), 1);
        FDeb = FWork.filePath(debs.first());
    }

    void controlFields() {
        QCOMPARE(Field(QStringLiteral("Package")), QStringLiteral("tumbalo"));
        QCOMPARE(Field(QStringLiteral("Version")), QStringLiteral(TUMBALO_VERSION));
        QCOMPARE(Field(QStringLiteral("Section")), QStringLiteral("games"));
        QCOMPARE(Field(QStringLiteral("Homepage")), QStringLiteral(TUMBALO_HOMEPAGE));
        // Worked out from the executable and the module, with versions.
        const QString depends = Field(QStringLiteral("Depends"));
        // The " (>=" is part of the match: it is there only if a lowest version was worked out for
        // the library. The last two names are looked for without a version.
        for (const char* library : {"libqt6widgets6 (>=", "libpulse0 (>=", "libc6 (>=",
                                    "qt6-qpa-plugins", "fonts-liberation2"})
            QVERIFY2(depends.contains(QLatin1String(library)), qPrintable(depends));
        // What a family's disk gives the game, in KiB as the package states it.
        if (TUMBALO_BUILT_FOR_SIZE) {
            // The flag tells a real number from a missing field. toInt() gives 0 for unreadable
            // text, and 0 would pass the limit below.
            bool number = false;
            const int installed = Field(QStringLiteral("Installed-Size")).toInt(&number);
            QVERIFY(number);
            QVERIFY2(installed <= 4000, qPrintable(QString::number(installed)));
        }
    }

    void everyFileInItsStandardPlace() {
        // One line for each entry in the manner of "tar -tv": mode, owner and group, size, date
        // and time, then the path starting with "./".
        const QString listing = QString::fromLocal8Bit(
            RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), FDeb}).Out);
        const QString id = QStringLiteral(TUMBALO_APP_ID);
        QStringList expected = {
            QStringLiteral("./usr/games/tumbalo"),
            QStringLiteral("./usr/" TUMBALO_MODULEDIR "/libtumbalo-sound.so"),
            QStringLiteral("./usr/share/applications/%1.desktop").arg(id),
            QStringLiteral("./usr/share/metainfo/%1.metainfo.xml").arg(id),
            QStringLiteral("./usr/share/icons/hicolor/scalable/apps/%1.svg").arg(id),
            QStringLiteral("./usr/share/man/man6/tumbalo.6.gz"),
            QStringLiteral("./usr/share/man/de/man6/tumbalo.6.gz"),
            QStringLiteral("./usr/share/man/pt_BR/man6/tumbalo.6.gz"),
            QStringLiteral("./usr/share/doc/tumbalo/copyright"),
            QStringLiteral("./usr/share/doc/tumbalo/changelog.gz"),
        };
        // Both %1 take the size and %2 the id, so a size of 48 gives "48x48/apps/".
        for (const int size : {TUMBALO_ICON_SIZES})
            expected.append(
                QStringLiteral("./usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id));
        // The space before and the newline after pin the match to the whole path, so
        // "./usr/games/tumbalo" is not satisfied by a longer name that starts the same.
        for (const QString& path : expected)
            QVERIFY2(listing.contains(QStringLiteral(" ") + path + QLatin1Char('\n')),
                     qPrintable(path));
        // Owned by root, nothing writable by others, and the module on no library path.
        QVERIFY(!listing.contains(QRegularExpression(QStringLiteral("^\\S+ (?!root/root)"),
                                                     QRegularExpression::MultilineOption)));
        // The mode has ten characters: the type, then rwx for owner, group and others. Eight
        // characters are passed over and the ninth is the write bit for others, as in
        // "-rw-rw-rw-".
        QVERIFY(!listing.contains(
            QRegularExpression(QStringLiteral("^\\S{8}w"), QRegularExpression::MultilineOption)));
        // Matches a library lying directly in usr/lib. One in a folder of its own below it has
        // another slash before the ".so" and does not match.
        QVERIFY(!listing.contains(QRegularExpression(QStringLiteral("usr/lib/[^/]+\\.so"))));
    }

    void lintianFindsNoError() {
        // A limit of 0 makes lintian print every occurrence of a tag instead of cutting the list
        // short.
        const TRun lintian =
            RunProgram(QStringLiteral("lintian"),
                       {QStringLiteral("--tag-display-limit"), QStringLiteral("0"), FDeb}, 180000);
        QVERIFY(lintian.Finished);
        const QString report = QString::fromLocal8Bit(lintian.Out);
        // The whole report goes to the test log, so warnings can be read there although they do
        // not fail the test by their text.
        for (const QString& line : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            qInfo("lintian: %s", qPrintable(line));
        QVERIFY2(!report.contains(QRegularExpression(QStringLiteral("^E: "),
                                                     QRegularExpression::MultilineOption)),
                 qPrintable(report));
        QVERIFY2(lintian.Status == 0, qPrintable(report));
    }

    // Unpacking needs no root rights and runs none of the package's install scripts, so the game
    // has to work from the files alone, in a folder it was not built for.
    void unpackedGameStarts() {
        const QString root = FWork.filePath(QStringLiteral("root"));
        const TRun unpack =
            RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), FDeb, root});
        QVERIFY2(unpack.Finished && unpack.Status == 0, unpack.Err);
        const TRun tree = RunProgram(QStringLiteral("appstreamcli"),
                                     {QStringLiteral("validate-tree"), QStringLiteral("--no-net"),
                                      QStringLiteral("--no-color"), root},
                                     30000);
        QVERIFY2(tree.Finished && tree.Status == 0, tree.Out + tree.Err);

        // The entry must name the path the package installs to, not the folder it is unpacked in
        // here. The newlines on both sides make it the whole line, without further arguments.
        QFile entry(root + QStringLiteral("/usr/share/applications/" TUMBALO_APP_ID ".desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("\nExec=/usr/games/tumbalo\n"));

        const QString errors = FWork.filePath(QStringLiteral("stderr"));
        TGameProcess game;
        QVERIFY(StartKeepingErrors(game, root + QStringLiteral("/usr/games/tumbalo"), errors));
        const TScreenReader reader(game);
        // The card has to be seen face down before the click. Otherwise a face found afterwards
        // would not show that the click did anything.
        QCOMPARE(reader.CardAt(1), Back);
        QCOMPARE(reader.Bonus().size(), 3);
        game.ClickAt(CardCentre(1).x(), CardCentre(1).y());
        Settle(500);
        QVERIFY(reader.CardAt(1) >= 0);
        QVERIFY(game.Running());
        // The game is ended before its errors are read, so the file is complete by then.
        game.Stop();
        QFile err(errors);
        QVERIFY(err.open(QIODevice::ReadOnly));
        // The module was found in the unpacked layout.
        const QByteArray said = err.readAll();
        QVERIFY2(!said.contains("is missing"), said.constData());
    }
};

TUMBALO_X11_MAIN(PackageTest)
#include "tst_package.moc"
