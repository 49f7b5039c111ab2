#include "ScoresFixture.h"
#include "scores/HighScoreList.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <sys/file.h>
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

} // namespace

class TestScoreFaults : public QObject {
    Q_OBJECT
    std::unique_ptr<TConfigFolder> FConfig;
    TSettingsStore FStore;

    // Ten entries "entry 1001" to "entry 1010".
    void SeedTable() {
        THighScoreList list(FStore);
        for (qint32 score = 1001; score <= 1010; ++score)
            list.AddHighScore(EntryName(score), score);
    }

private slots:
    void init() { FConfig = std::make_unique<TConfigFolder>(); }
    void cleanup() { FConfig.reset(); }

    // Killed at any moment, a save has happened wholly or not at all.
    void killedDuringSavesLeavesWholeTables() {
        SeedTable();
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator rng(seed);
        QElapsedTimer spent;
        spent.start();
        qint32 lastTop = 1010;
        int rounds = 0;
        int readsWhileSaving = 0;
        while (rounds < 60 && (rounds < 10 || spent.elapsed() < 3000)) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(Child(), {"save-loop"});
            QVERIFY(child.waitForStarted());
            // A lock left by the killed child would stop this one here.
            QVERIFY2(child.waitForReadyRead(20000), "the saving child never saved");
            QCOMPARE(child.readAll(), QByteArray("ready\n"));
            // The kill comes after a random number of reads, each racing the child's saves: a
            // read takes a small part of a save, so this spans from the first save to dozens.
            const int reads = int(rng.bounded(2) ? rng.bounded(40) : rng.bounded(2000));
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
                     qPrintable(QStringLiteral("round %1: %2").arg(rounds).arg(flaw)));
            QVERIFY(top > lastTop); // the first save of each round is kept
            lastTop = top;
            ++rounds;
        }
        const QStringList left = QDir(FConfig->MakerFolder()).entryList(QDir::Files);
        qInfo("%d rounds, %d saves, %d reads during saves, files left: %s", rounds, lastTop - 1010,
              readsWhileSaving, qPrintable(left.join(' ')));

        // The store still takes a save after all those kills.
        THighScoreList list(FStore);
        list.LoadHighScores();
        list.AddHighScore(EntryName(lastTop + 1), lastTop + 1);
        QCOMPARE(LoadFlaw(FStore, true), QString());
    }

    // Two copies of the game, each with its own table, saving in turn: the last to save decides,
    // wholly, what is stored.
    void twoCopiesSavingInTurn() {
        SeedTable();
        THighScoreList first(FStore), second(FStore);
        first.LoadHighScores();
        second.LoadHighScores();
        for (qint32 round = 0; round < 12; ++round) {
            THighScoreList& saver = round % 2 ? second : first;
            const qint32 score = 2000 + round;
            saver.AddHighScore(EntryName(score), score);
            THighScoreList stored(FStore);
            stored.LoadHighScores();
            for (int p = 1; p <= 10; ++p) {
                QCOMPARE(stored.Entry(p).Nev, saver.Entry(p).Nev);
                QCOMPARE(stored.Entry(p).Pont, saver.Entry(p).Pont);
            }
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
        // Read in another folder: Qt tells a changed file by its size and its time in
        // milliseconds, and these saves come faster than that.
        TConfigFolder fresh;
        QVERIFY(QDir().mkpath(fresh.MakerFolder()));
        QVERIFY(QFile::copy(FConfig->File(), fresh.File()));
        qint32 top = 0;
        QCOMPARE(LoadFlaw(FStore, false, &top), QString());
        QVERIFY(top == 2118 || top == 2119); // the last save of one of them
    }

    // A lock file that a killed writer left empty does not hold up the next write; one that a
    // live writer holds does.
    void emptyLockFile_data() {
        QTest::addColumn<bool>("held");
        QTest::newRow("left by a killed writer") << false;
        QTest::newRow("held by a live writer") << true;
    }
    void emptyLockFile() {
        QFETCH(bool, held);
        FConfig->WriteFile("[Settings]\nSound=1\n");
        QFile lock(FConfig->File() + ".lock");
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-5),
                                 QFileDevice::FileModificationTime));
        if (held)
            QCOMPARE(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
        else
            lock.close();

        QProcess child;
        child.start(Child(), {"write", "Sound", "0"});
        if (held) {
            QVERIFY(!child.waitForFinished(500));
            QVERIFY(lock.exists());
            QCOMPARE(FConfig->ReadFile(), QByteArray("[Settings]\nSound=1\n"));
            child.kill();
            child.waitForFinished();
        } else {
            // Qt alone would wait here for 30 s.
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.readAll(), QByteArray("ok\n"));
            QCOMPARE(FConfig->ReadFile(), QByteArray("[Settings]\nSound=0\n"));
        }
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
    // (Qt then reports the damage and not the failed write).
    void unwritableFileRaises_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("sound file") << QByteArray("[Settings]\nSound=1\n");
        QTest::newRow("damaged section name") << QByteArray("[Settings\nSound=1\n");
        QTest::newRow("damaged line") << QByteArray("[Settings]\nSound=1\nno equals sign\n");
    }
    void unwritableFileRaises() {
        QFETCH(QByteArray, file);
        FConfig->WriteFile(file);
        const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto exec = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(FConfig->File(), readOnly));
        QVERIFY(QFile::setPermissions(FConfig->MakerFolder(), readOnly | exec));

        QString outcome;
        if (::geteuid() != 0) {
            try {
                FStore.WriteText(SettingsSection, "Sound", "0");
                outcome = "ok";
            } catch (const ERegistryException& e) {
                outcome = e.Message();
            }
        } else {
            // Root writes anywhere, so the write runs in a child without root's rights.
            const QString setpriv = QStandardPaths::findExecutable("setpriv");
            if (setpriv.isEmpty())
                QSKIP("running as root without setpriv");
            QVERIFY(QFile::setPermissions(FConfig->Path(),
                                          QFile::permissions(FConfig->Path()) | readOnly | exec));
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups", Child(),
                                  "write", "Sound", "0"});
            QVERIFY(child.waitForFinished());
            outcome = QString::fromUtf8(child.readAll()).trimmed();
        }
        QFile::setPermissions(FConfig->MakerFolder(), QFile::permissions(FConfig->Path()));
        QCOMPARE(outcome, "Failed to set data for 'Sound'");
        QCOMPARE(FConfig->ReadFile(), file);
    }
};

QTEST_GUILESS_MAIN(TestScoreFaults)
#include "tst_scorefaults.moc"
