#include "ScoresFixture.h"
#include "scores/HighScoreList.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <cstring>
#include <memory>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QString EntryName(qint32 score) {
    return QStringLiteral("entry %1").arg(score);
}

// Empty when the table is whole: ten entries, highest first, each name the one saved with its
// score; with `consecutive`, also the ten scores one save of the save loop leaves.
QString Flaw(const THighScoreList& list, bool consecutive) {
    if (list.Count() != 10)
        return QStringLiteral("%1 entries").arg(list.Count());
    for (int p = 1; p <= 10; ++p) {
        const TRekord& e = list.Entry(p);
        if (e.Nev != EntryName(e.Pont))
            return QStringLiteral("position %1 holds '%2' with %3").arg(p).arg(e.Nev).arg(e.Pont);
        if (p > 1 && e.Pont >= list.Entry(p - 1).Pont)
            return QStringLiteral("position %1 not below position %2").arg(p).arg(p - 1);
        if (consecutive && p > 1 && e.Pont != list.Entry(p - 1).Pont - 1)
            return QStringLiteral("positions %1 and %2 from different saves").arg(p - 1).arg(p);
    }
    return QString();
}

// Loads a table, turning a reported error into a flaw.
QString LoadFlaw(const TSettingsStore& store, bool consecutive, qint32* top = nullptr) {
    THighScoreList list(store);
    try {
        list.LoadHighScores();
    } catch (const ERegistryException& e) {
        return e.Message();
    }
    if (top)
        *top = list.Entry(1).Pont;
    return Flaw(list, consecutive);
}

QString Child() {
    return QStringLiteral(SCORES_CHILD);
}

template <typename Call> QString Failure(Call call) {
    try {
        call();
        return QString();
    } catch (const ERegistryException& e) {
        return e.Message();
    }
}

} // namespace

class TestScoreFaults : public QObject {
    Q_OBJECT
    std::unique_ptr<TConfigFolder> FConfig;
    TSettingsStore FStore;

    // Everything in the maker's folder but the settings file.
    QStringList Others() const {
        QStringList found =
            QDir(FConfig->MakerFolder())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        found.removeAll("Tumbalo.conf");
        return found;
    }

    // Ten entries "entry 1001" to "entry 1010".
    void SeedTable() {
        THighScoreList list(FStore);
        for (qint32 score = 1001; score <= 1010; ++score)
            list.AddHighScore(EntryName(score), score);
    }

private slots:
    void init() { FConfig = std::make_unique<TConfigFolder>(); }
    void cleanup() { FConfig.reset(); }

    // Killed at any moment, a save has happened wholly or not at all, and whatever it left
    // is gone after the next save.
    void killedDuringSavesLeavesWholeTables() {
        SeedTable();
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator rng(seed);
        qint32 lastTop = 1010;
        int readsWhileSaving = 0;
        for (int round = 0; round < 100; ++round) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(Child(), {"save-loop"});
            QVERIFY(child.waitForStarted());
            // A lock left by the killed child would stop this one here.
            QVERIFY2(child.waitForReadyRead(20000), "the saving child never saved");
            QCOMPARE(child.readAll(), QByteArray("ready\n"));
            // The kill comes after a random number of reads, each racing the child's saves: a
            // read takes a small part of a save, so this spans from the first save to dozens.
            const int reads = int(rng.bounded(2) ? rng.bounded(20) : rng.bounded(200));
            for (int i = 0; i < reads; ++i) {
                const QString flaw = LoadFlaw(FStore, true);
                QVERIFY2(flaw.isEmpty(), qPrintable(flaw));
            }
            readsWhileSaving += reads;
            child.kill();
            QVERIFY(child.waitForFinished());

            qint32 top = 0;
            const QString flaw = LoadFlaw(FStore, true, &top);
            QVERIFY2(flaw.isEmpty(),
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(flaw)));
            QVERIFY(top > lastTop); // the first save of each round is kept
            lastTop = top;
            // A save's file is unnamed until the moment of its rename.
            const QStringList others = Others();
            QVERIFY2(others.size() <= 1, qPrintable(others.join(", ")));
        }
        qInfo("100 rounds, %d saves, %d reads during saves", lastTop - 1010, readsWhileSaving);

        // The store still takes a save after all those kills, and nothing else is left.
        THighScoreList list(FStore);
        list.LoadHighScores();
        list.AddHighScore(EntryName(lastTop + 1), lastTop + 1);
        QCOMPARE(LoadFlaw(FStore, true), QString());
        QCOMPARE(Others(), QStringList());
    }

    // Two copies of the game in one process, each with the table it loaded: each keeps the
    // entries the other saved.
    void twoCopiesKeepEachOthersEntries() {
        SeedTable();
        THighScoreList first(FStore), second(FStore);
        first.LoadHighScores();
        second.LoadHighScores();
        for (qint32 round = 0; round < 10; ++round) {
            THighScoreList& saver = round % 2 ? second : first;
            saver.AddHighScore(EntryName(2000 + round), 2000 + round);
        }
        THighScoreList stored(FStore);
        stored.LoadHighScores();
        for (int p = 1; p <= 10; ++p) {
            QCOMPARE(stored.Entry(p).Pont, 2010 - p);
            QCOMPARE(second.Entry(p).Nev, stored.Entry(p).Nev); // the last saver follows the file
        }
        QCOMPARE(first.Entry(1).Pont, 2008);
    }

    // Two processes that loaded the same table add an entry each at the same moment: both
    // entries are stored.
    void twoProcessesAddingKeepBoth() {
        SeedTable();
        for (qint32 round = 0; round < 10; ++round) {
            const qint32 a = 3000 + 2 * round, b = a + 1;
            QProcess first, second;
            for (auto [child, score] : {std::pair{&first, a}, std::pair{&second, b}}) {
                child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
                child->start(Child(), {"add", QString::number(score)});
            }
            for (QProcess* child : {&first, &second}) {
                QVERIFY(child->waitForReadyRead(20000));
                QCOMPARE(child->readLine(), QByteArray("loaded\n"));
            }
            first.write("go\n");
            second.write("go\n");
            for (QProcess* child : {&first, &second}) {
                QVERIFY(child->waitForFinished(20000));
                QCOMPARE(child->readAll(), QByteArray("ok\n"));
            }
            THighScoreList stored(FStore);
            stored.LoadHighScores();
            QCOMPARE(stored.Entry(1).Pont, b);
            QCOMPARE(stored.Entry(2).Pont, a);
            QCOMPARE(stored.Entry(1).Nev, EntryName(b));
            QCOMPARE(stored.Entry(2).Nev, EntryName(a));
            QCOMPARE(Flaw(stored, false), QString());
        }
    }

    // Two processes saving at the same time, watched by a third reader.
    void twoProcessesSavingNeverDamageTheFile() {
        SeedTable();
        QProcess a, b;
        a.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        b.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        a.start(Child(), {"save-n", "2000", "2", "60"});
        b.start(Child(), {"save-n", "2001", "2", "60"});
        QVERIFY(a.waitForStarted() && b.waitForStarted());
        int reads = 0;
        while (a.state() != QProcess::NotRunning || b.state() != QProcess::NotRunning) {
            const QString flaw = LoadFlaw(FStore, false);
            QVERIFY2(flaw.isEmpty(), qPrintable(flaw));
            ++reads;
            a.waitForFinished(1);
            b.waitForFinished(1);
        }
        qInfo("%d reads while the two saved", reads);
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        // None of the 120 entries is lost to the other's saves: the ten best of all stay.
        THighScoreList stored(FStore);
        stored.LoadHighScores();
        QCOMPARE(Flaw(stored, true), QString());
        QCOMPARE(stored.Entry(1).Pont, 2119);
    }

    // Whatever an earlier version or another program left where Qt keeps its lock is not
    // ours: it stays as it was, and the save goes ahead at once.
    void leftAtTheLockPlace_data() {
        QTest::addColumn<QString>("left");
        QTest::newRow("Qt's lock of a killed writer") << "qt-lock";
        QTest::newRow("Qt's lock and its .rmlock") << "qt-locks";
        QTest::newRow("a lock of garbage") << "garbage";
        QTest::newRow("an empty folder") << "folder";
        QTest::newRow("a folder with files") << "full-folder";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a symbolic link") << "link";
    }
    void leftAtTheLockPlace() {
        QFETCH(QString, left);
        FConfig->WriteFile("[Settings]\nSound=1\n");
        const QString lock = FConfig->File() + ".lock";
        if (left == "garbage") {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\x01\x02 not a lock\n");
        } else if (left == "folder") {
            QVERIFY(QDir().mkpath(lock));
        } else if (left == "full-folder") {
            QVERIFY(QDir().mkpath(lock + "/inside"));
        } else if (left == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        } else if (left == "link") {
            QVERIFY(QFile::link(FConfig->File(), lock));
        } else {
            QProcess holder;
            holder.start(Child(), {"hold", left});
            QVERIFY(holder.waitForReadyRead(20000));
            QCOMPARE(holder.readAll(), QByteArray("ready\n"));
            holder.kill();
            QVERIFY(holder.waitForFinished());
            QVERIFY(QFileInfo::exists(lock));
        }
        const QStringList before =
            QDir(FConfig->MakerFolder())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);

        QProcess child;
        child.start(Child(), {"write", "Sound", "0"});
        QVERIFY(child.waitForFinished(15000));
        QCOMPARE(child.readAll(), QByteArray("ok\n"));
        QCOMPARE(FConfig->ReadFile(), QByteArray("[Settings]\nSound=0\n"));
        QCOMPARE(
            QDir(FConfig->MakerFolder())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            before);
        if (left == "full-folder")
            QVERIFY(QFileInfo::exists(lock + "/inside"));
    }

    // Another copy in the middle of a save is waited for, not overrun: this save goes ahead
    // when that one ends.
    void saveOfALiveWriterIsWaitedFor() {
        FConfig->WriteFile("[Settings]\nSound=1\n");
        QProcess holder;
        holder.start(Child(), {"hold", "folder-lock"});
        QVERIFY(holder.waitForReadyRead(20000));
        QCOMPARE(holder.readAll(), QByteArray("ready\n"));

        QProcess child;
        child.start(Child(), {"write", "Sound", "0"});
        QVERIFY(child.waitForStarted());
        QVERIFY(!child.waitForFinished(500));
        QCOMPARE(FConfig->ReadFile(), QByteArray("[Settings]\nSound=1\n"));
        holder.write("go\n");
        QVERIFY(holder.waitForFinished());
        QVERIFY(child.waitForFinished(15000));
        QCOMPARE(child.readAll(), QByteArray("ok\n"));
        QCOMPARE(FConfig->ReadFile(), QByteArray("[Settings]\nSound=0\n"));
    }

    // Files a user keeps beside the settings, and what other programs (Qt's saves of an
    // earlier version among them) left there, are never touched: not by a start, not by a
    // save, not by saves killed midway. Only a left-over of the store's own goes.
    void filesBesideTheSettingsStay() {
        FConfig->WriteFile("[Settings]\nSound=1\n");
        const QString folder = FConfig->MakerFolder();
        struct TKept {
            QString Name;
            QFile::Permissions Permissions;
            bool OtherOwner;
        };
        const auto rw = QFile::ReadOwner | QFile::WriteOwner;
        const QList<TKept> kept = {
            {"Tumbalo.conf.backup", rw, false},
            {"Tumbalo.conf.BACKUP", rw, false},
            {"Tumbalo.conf.before", rw, false},
            {"Tumbalo.conf.oldver", rw, true},
            {"Tumbalo.conf.QxZrTw", rw, false}, // as Qt's temporary of an earlier version
            {"Tumbalo.conf.locked", QFile::ReadOwner | QFile::ReadOther, false},
            {"Tumbalo.conf.lock", rw, false},
            {".Tumbalo.conf.tumbalo-save-0123456789abcdef", rw, true}, // not this user's
            {".Tumbalo.conf.tumbalo-save-short", rw, false},
        };
        std::vector<std::unique_ptr<TOddFile>> watched;
        for (const TKept& k : kept) {
            const QString path = folder + '/' + k.Name;
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the user's own " + k.Name.toUtf8() + '\n');
            file.close();
            QVERIFY(QFile::setPermissions(path, k.Permissions));
            if (k.OtherOwner)
                QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
            watched.push_back(std::make_unique<TOddFile>("existing", path));
            QVERIFY(watched.back()->Made());
        }
        // A left-over of the store's own, as a save killed between naming and renaming leaves.
        const QString leftover = folder + "/.Tumbalo.conf.tumbalo-save-00000000deadbeef";
        {
            QFile file(leftover);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        THighScoreList start(FStore);
        start.LoadHighScores();
        QCOMPARE(FStore.ReadSwitch(SettingsSection, "Sound", false), true);
        QVERIFY(QFileInfo::exists(leftover)); // reading removes nothing
        FStore.WriteSwitch(SettingsSection, "Sound", false);
        QVERIFY(!QFileInfo::exists(leftover));

        for (int round = 0; round < 20; ++round) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(Child(), {"save-loop"});
            QVERIFY(child.waitForReadyRead(20000));
            QTest::qWait(int(QRandomGenerator::global()->bounded(30)));
            child.kill();
            QVERIFY(child.waitForFinished());
        }
        THighScoreList after(FStore);
        after.LoadHighScores();
        QCOMPARE(Flaw(after, true), QString());
        FStore.WriteSwitch(SettingsSection, "Sound", true);

        for (size_t i = 0; i < watched.size(); ++i)
            QVERIFY2(watched[i]->Change().isEmpty(),
                     qPrintable(kept[int(i)].Name + ": " + watched[i]->Change()));
        QStringList expected = {"Tumbalo.conf"};
        for (const TKept& k : kept)
            expected << k.Name;
        expected.sort();
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                            QDir::System,
                                        QDir::Name),
                 expected);
    }

    // The next read sees what another process wrote a moment ago.
    void readsSeeAnotherProcessWrites() {
        QCOMPARE(FStore.ReadSwitch(SettingsSection, "Sound", true), true);
        for (const char* value : {"0", "1", "0"}) {
            QProcess child;
            child.start(Child(), {"write", "Sound", value});
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.readAll(), QByteArray("ok\n"));
            QCOMPARE(FStore.ReadSwitch(SettingsSection, "Sound", true), *value == '1');
        }
    }

    // A damaged file: whatever can still be read is read, the rest takes its default, there
    // is always a table of ten, and the next save replaces the file by a sound one.
    void damagedFileLoadsWhatItCan_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut at every offset") << "cut";
        QTest::newRow("bytes overwritten with garbage") << "garbage";
        QTest::newRow("binary junk") << "junk";
        QTest::newRow("control characters and odd line ends") << "controls";
    }
    void damagedFileLoadsWhatItCan() {
        QFETCH(QString, damage);
        // A sound file with names that need escaping, as the game writes it.
        THighScoreList saved(FStore);
        const QStringList names = {"Jo, \"Bo\"",
                                   "C:\\x",
                                   "  Mia",
                                   "a=b; [c]",
                                   "@x",
                                   "",
                                   QString::fromUtf8("Αλέξ"),
                                   QString::fromUtf8("山田 🦄"),
                                   QString(120, u'w'),
                                   "Ann"};
        for (int i = 0; i < 10; ++i)
            saved.AddHighScore(names[i], 500 + i);
        const QByteArray sound = FConfig->ReadFile();

        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator rng(seed);
        QList<QByteArray> variants;
        if (damage == "cut") {
            for (qsizetype cut = 0; cut < sound.size(); ++cut)
                variants << sound.left(cut);
        } else if (damage == "garbage") {
            for (int i = 0; i < 150; ++i) {
                QByteArray bytes = sound;
                for (int n = 1 + int(rng.bounded(6)); n > 0; --n)
                    bytes[rng.bounded(int(bytes.size()))] = char(rng.bounded(256));
                variants << bytes;
            }
        } else if (damage == "junk") {
            for (int i = 0; i < 60; ++i) {
                QByteArray bytes(int(rng.bounded(2000)), '\0');
                for (char& c : bytes)
                    c = char(rng.bounded(256));
                variants << (i % 2 ? "[HighScores]\n" + bytes : bytes);
            }
            variants << QByteArray(4096, '\0') << QByteArray(100000, '[')
                     << "[HighScores]\nnev1=" + QByteArray(100000, '"');
        } else {
            QByteArray crlf = sound;
            variants << crlf.replace("\n", "\r\n") << QByteArray(sound).replace('\n', '\r')
                     << QByteArray(sound).replace('=', '\0')
                     << QByteArray(sound).replace('\n', '\0') << "\xef\xbb\xbf" + sound
                     << QByteArray(sound).insert(13, "\x80\xff\xfe\n");
        }

        for (qsizetype v = 0; v < variants.size(); ++v) {
            const QByteArray& bytes = variants[v];
            const QString where = QStringLiteral("%1 variant %2").arg(damage).arg(v);
            FConfig->WriteFile(bytes);
            THighScoreList list(FStore);
            try {
                list.LoadHighScores();
            } catch (const ERegistryException&) {
                // reported once; the table is complete all the same
            }
            QVERIFY2(list.Count() == 10, qPrintable(where));
            for (int p = 2; p <= 10; ++p)
                QVERIFY2(list.Entry(p).Pont <= list.Entry(p - 1).Pont, qPrintable(where));

            if (damage == "cut") {
                // Every line that is still whole reads as it was saved.
                for (int n = 1; n <= 10; ++n) {
                    const QByteArray nev = "\nnev" + QByteArray::number(n) + '=';
                    const qsizetype at = bytes.indexOf(nev);
                    if (at >= 0 && bytes.indexOf('\n', at + 1) >= 0)
                        QVERIFY2(FStore.ReadText(HighScoresSection, "nev" + QString::number(n),
                                                 "?") == saved.Entry(n).Nev,
                                 qPrintable(where));
                }
            }

            // The next save writes a whole file again, with no false alarm from the damage.
            if (v % 5 == 0) {
                THighScoreList reloaded(FStore);
                try {
                    list.AddHighScore("Next", 2000);
                    reloaded.LoadHighScores();
                } catch (const ERegistryException& e) {
                    QFAIL(qPrintable(where + ": " + e.Message()));
                }
                for (int p = 1; p <= 10; ++p) {
                    QVERIFY2(reloaded.Entry(p).Nev == list.Entry(p).Nev, qPrintable(where));
                    QVERIFY2(reloaded.Entry(p).Pont == list.Entry(p).Pont, qPrintable(where));
                }
            }
        }
    }

    // A write that cannot reach the file says so, also when the file it meets is damaged
    // (Qt then reports the damage and not the failed write), and a read after it shows what
    // the file holds, not the value that failed (Qt keeps that and offers it to later reads).
    void unwritableFileRaises_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("sound file") << QByteArray("[Settings]\nSound=1\n");
        QTest::newRow("damaged section name") << QByteArray("[Settings\nSound=1\n");
        QTest::newRow("damaged line") << QByteArray("[Settings]\nSound=1\nno equals sign\n");
    }
    void unwritableFileRaises() {
        QFETCH(QByteArray, file);
        FConfig->WriteFile(file);
        const QString read = FStore.ReadText(SettingsSection, "Sound", "-");
        const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto exec = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(FConfig->File(), readOnly));
        QVERIFY(QFile::setPermissions(FConfig->MakerFolder(), readOnly | exec));

        QStringList command = {Child(), "write-read", "Sound", "0"};
        if (::geteuid() == 0) {
            // Root writes anywhere, so the write runs without root's rights.
            const QString setpriv = QStandardPaths::findExecutable("setpriv");
            if (setpriv.isEmpty())
                QSKIP("running as root without setpriv");
            QVERIFY(QFile::setPermissions(FConfig->Path(),
                                          QFile::permissions(FConfig->Path()) | readOnly | exec));
            command =
                QStringList{setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"} + command;
        }
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(command.takeFirst(), command);
        QVERIFY(child.waitForFinished());
        const QString outcome = QString::fromUtf8(child.readAll());
        QFile::setPermissions(FConfig->MakerFolder(), QFile::permissions(FConfig->Path()));
        QCOMPARE(outcome, "Failed to set data for 'Sound'\n" + read + "\n");
        QCOMPARE(FConfig->ReadFile(), file);
    }

    // Anything but a regular file at the file's place reads as no file, without waiting on it
    // (a FIFO would hold the read for ever), and is never written.
    void placeThatIsNotAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("socket") << "socket";
        QTest::newRow("folder") << "folder";
        QTest::newRow("device") << "device";
    }
    void placeThatIsNotAFile() {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(FConfig->MakerFolder()));
        const TOddFile odd(kind, FConfig->File());
        QVERIFY(odd.Made());
        for (const QStringList& args :
             {QStringList{"read", "Sound"}, QStringList{"write", "Sound", "0"}}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(Child(), args);
            QVERIFY2(child.waitForFinished(10000), qPrintable(args.first() + " never ends"));
            QCOMPARE(child.readAll(), args.first() == "read"
                                          ? QByteArray("-\n")
                                          : QByteArray("Failed to set data for 'Sound'\n"));
        }
        THighScoreList list(FStore);
        list.LoadHighScores();
        QCOMPARE(list.Entry(1).Pont, 400);
        QCOMPARE(odd.Change(), QString());
    }

    // A file far larger than any the game writes is damaged: it is reported once and read
    // as defaults, without reading it into memory, and it is never written.
    void hugeFileIsDamaged() {
        QVERIFY(QDir().mkpath(FConfig->MakerFolder()));
        const TOddFile huge("huge", FConfig->File());
        QVERIFY(huge.Made());
        const qint64 peakBefore = PeakMemoryKb();

        THighScoreList list(FStore);
        QString reported;
        try {
            list.LoadHighScores();
        } catch (const ERegistryException& e) {
            reported = e.Message();
        }
        QCOMPARE(reported, "Failed to get data for 'pont1'");
        QCOMPARE(list.Entry(1).Pont, 400);
        QCOMPARE(list.Entry(10).Pont, 40);
        // Reported: later reads give the defaults.
        QCOMPARE(FStore.ReadSwitch(SettingsSection, "Sound", true), true);
        QCOMPARE(FStore.ReadText(SettingsSection, "Lastuser", "Anonymous"), "Anonymous");
        QString failed;
        try {
            list.AddHighScore("Ann", 500);
        } catch (const ERegistryException& e) {
            failed = e.Message();
        }
        QCOMPARE(failed, "Failed to set data for 'nev1'");
        const qint64 grown = PeakMemoryKb() - peakBefore;
        qInfo("peak memory grew by %lld kB", grown);
        QVERIFY2(grown < 64 * 1024, qPrintable(QString::number(grown)));

        QCOMPARE(huge.Change(), QString());
        QFile file(FConfig->File());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(19), QByteArray("[Settings]\nSound=0\n"));
    }

    // The limit: a file of exactly the largest size is read.
    void fileAtTheLimitIsRead() {
        QByteArray content = "[Settings]\nSound=0\n[Padding]\n";
        while (content.size() < TSettingsStore::MaxFileSize - 8)
            content += "k=v\n";
        content += QByteArray(TSettingsStore::MaxFileSize - content.size() - 1, 'x') + '\n';
        QCOMPARE(content.size(), TSettingsStore::MaxFileSize);
        FConfig->WriteFile(content);
        QCOMPARE(FStore.ReadSwitch(SettingsSection, "Sound", true), false);
        FConfig->WriteFile(content + '\n');
        QCOMPARE(Failure([&] { FStore.ReadSwitch(SettingsSection, "Sound", true); }),
                 "Failed to get data for 'Sound'");
    }
};

QTEST_GUILESS_MAIN(TestScoreFaults)
#include "tst_scorefaults.moc"
