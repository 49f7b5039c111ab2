// The end of a round: the round-won dialog or the name entry and the table, then the
// next round or the end of the program.
#include "RoundFixture.h"

#include "windows/Form3.h"
#include "windows/Form4.h"

#include <QDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Something that keeps the settings from being saved, for as long as it lives.
class TFault {
public:
    // full: the settings on a tiny file system with no room left; blocked: a file where the
    // settings folder goes; locked: another copy holding the save lock; read-only: the
    // settings on a file system mounted read-only. Null where this needs root and the test
    // has not got it.
    static std::unique_ptr<TFault> Make(const QString& kind, const QString& config,
                                        const QByteArray& settings) {
        auto fault = std::unique_ptr<TFault>(new TFault);
        const QString folder = config + QStringLiteral("/Quarnhelm");
        if (kind == "blocked") {
            QDir(folder).removeRecursively();
            QFile blocker(folder);
            fault->FActive = blocker.open(QIODevice::WriteOnly);
            fault->FBlocker = folder;
            fault->FRestore = settings;
        } else if (kind == "locked") {
            fault->FLock = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
            fault->FActive = fault->FLock >= 0 && ::flock(fault->FLock, LOCK_EX) == 0;
        } else {
            if (::geteuid() != 0)
                return {};
            // Mounted over the settings folder, with the settings file on it.
            fault->FMount = QFile::encodeName(folder);
            if (::mount("tumbalo-test", fault->FMount.constData(), "tmpfs", 0, "size=64k") != 0)
                return {};
            fault->FMounted = true;
            QFile file(folder + QStringLiteral("/Tumbalo.conf"));
            if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
                return fault;
            file.close();
            if (kind == "full") {
                QFile filler(folder + QStringLiteral("/.filler"));
                if (!filler.open(QIODevice::WriteOnly))
                    return fault;
                const QByteArray block(4096, 'x');
                while (filler.write(block) == block.size() && filler.flush()) {
                }
                fault->FFiller = filler.fileName();
                fault->FActive = true;
            } else {
                fault->FActive = ::mount(nullptr, fault->FMount.constData(), nullptr,
                                         MS_REMOUNT | MS_RDONLY, nullptr) == 0;
            }
        }
        return fault;
    }
    ~TFault() {
        // The settings folder under the mount still holds the file as it was.
        if (!FFiller.isEmpty())
            QFile::remove(FFiller);
        if (FMounted)
            ::umount2(FMount.constData(), MNT_DETACH);
        if (!FBlocker.isEmpty()) {
            QFile::remove(FBlocker);
            QDir().mkpath(FBlocker);
            QFile file(FBlocker + QStringLiteral("/Tumbalo.conf"));
            if (file.open(QIODevice::WriteOnly))
                file.write(FRestore);
        }
        if (FLock >= 0)
            ::close(FLock);
    }
    bool Active() const { return FActive; }

private:
    TFault() = default;
    bool FActive = false;
    bool FMounted = false;
    QByteArray FMount;
    QString FFiller;
    QString FBlocker;
    QByteArray FRestore;
    int FLock = -1;
};

} // namespace

class RoundEndTest : public QObject {
    Q_OBJECT

private slots:
    // A score equal to the tenth entry's asks for a name; one point less does not.
    void WhichDialog_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint32>("score");
        QTest::addColumn<bool>("asksName");
        QTest::newRow("default table, tenth") << QByteArray() << 40 << true;
        QTest::newRow("default table, below") << QByteArray() << 39 << false;
        const QByteArray stored = TableOf({500, 480, 460, 440, 420, 400, 380, 360, 340, 251});
        QTest::newRow("stored table, tenth") << stored << 251 << true;
        QTest::newRow("stored table, below") << stored << 250 << false;
        QTest::newRow("stored table, top") << stored << 530 << true;
        // Out of order in the file: the tenth is the lowest once sorted.
        const QByteArray unsorted = TableOf({100, 900, 800, 700, 600, 500, 400, 300, 200, 90});
        QTest::newRow("unsorted table, tenth") << unsorted << 90 << true;
        QTest::newRow("unsorted table, below") << unsorted << 89 << false;
    }
    void WhichDialog() {
        QFETCH(QByteArray, file);
        QFETCH(qint32, score);
        QFETCH(bool, asksName);
        TRoundFixture f(file);
        bool nameAsked = false, wonShown = false;
        QString shownScore;
        TRoundFixture::WhenShown(Form4, [&] {
            nameAsked = true;
            shownScore = Form4->RxLabel1->Caption();
            Form4->Button1->click();
        });
        TRoundFixture::WhenShown(Form3, [] { Form3->Button1->click(); });
        TRoundFixture::WhenShown(Form6, [&] {
            wonShown = true;
            shownScore = Form6->RxLabel1->Caption();
            Form6->Button1->click();
        });
        f.PlayRound(score);
        QCOMPARE(nameAsked, asksName);
        QCOMPARE(wonShown, !asksName);
        QCOMPARE(shownScore, QString::number(score));
        QVERIFY(f.FreshBoard());
        QVERIFY(f.Errors.isEmpty());
    }

    // Quit ends the program: a request to terminate, no new deal, nothing written.
    void QuitEndsTheProgram() {
        TRoundFixture f(TableOf({999, 999, 999, 999, 999, 999, 999, 999, 999, 999}));
        const QByteArray before = f.SettingsBytes();
        TRoundFixture::WhenShown(Form6, [] { Form6->Button2->click(); });
        f.PlayRound(230);
        QVERIFY(Toolkit::Terminated());
        QVERIFY(f.BoardEmpty());
        QCOMPARE(f.Game().Score, 230);
        QCOMPARE(f.SettingsBytes(), before);
        QVERIFY(f.Clips.indexOf(3) < 0);
    }

    // The close command on the round-won dialog is the same as Quit.
    void CloseCommandOnRoundWonQuits() {
        TRoundFixture f(TableOf({999, 999, 999, 999, 999, 999, 999, 999, 999, 999}));
        TRoundFixture::WhenShown(Form6, [] { TRoundFixture::CloseCommand(Form6); });
        f.PlayRound(100);
        QVERIFY(Toolkit::Terminated());
        QVERIFY(f.BoardEmpty());
    }

    // Play again: the cards where they stood, face down, new faces, 300 and 000, the
    // countdown running from the moment the dialog closed.
    void PlayAgainDealsAFreshRound() {
        TRoundFixture f(TableOf({999, 999, 999, 999, 999, 999, 999, 999, 999, 999}));
        QList<QPoint> places;
        for (int n = 1; n <= 48; ++n)
            places.append(f.Card(n).pos());
        TRoundFixture::WhenShown(Form6, [&f] {
            // The next deal draws another layout.
            f.Game().Rng = std::make_unique<TFixedRandom>(7);
            Form6->Button1->click();
        });
        f.Game().Timer1Off();
        f.PlayRound(120);
        QVERIFY(!Toolkit::Terminated());
        QVERIFY(f.FreshBoard());
        QVERIFY(f.Main->Clock.Timer1.isActive());
        QCOMPARE(f.Main->ub[0]->Picture(), f.Main->Lists.szamjegyek.Item(3));
        QCOMPARE(f.Main->ts[2]->Picture(), f.Main->Lists.szamjegyek.Item(0));
        bool moved = false, sameLayout = true;
        for (int n = 1; n <= 48; ++n) {
            moved |= f.Card(n).pos() != places[n - 1];
            sameLayout &= f.State(n).Tag == (n == 1 || n == 25 ? 0 : (n - 1) % 24 + 1);
        }
        QVERIFY(!moved);
        QVERIFY(!sameLayout);
        // And the new round plays: its first pair scores.
        int a = 1, b = 0;
        for (int n = 2; n <= 48 && !b; ++n)
            if (f.State(n).Tag == f.State(a).Tag)
                b = n;
        QVERIFY(b);
        if (f.State(a).Tag == 0)
            TRoundFixture::WhenShown(Form5, [] { Form5->Button1->click(); });
        f.ClickCard(a);
        f.ClickCard(b);
        QCOMPARE(f.Game().CardsLeft, 46);
    }

    // A high score: the name, clip 3, the table with the new entry, then a fresh round.
    void HighScoreIsEnteredAndShown() {
        TRoundFixture f;
        QStringList tableNames;
        QStringList tableScores;
        bool timerDuringTable = true;
        int clipsWhenTableOpened = -1;
        TRoundFixture::WhenShown(Form4, [] {
            Form4->Edit1->setText(QStringLiteral("Mia"));
            Form4->Button1->click();
        });
        TRoundFixture::WhenShown(Form3, [&] {
            for (int row = 0; row < TForm3::Rows; ++row) {
                tableNames.append(Form3->Names[row]->Caption());
                tableScores.append(Form3->Scores[row]->Caption());
            }
            timerDuringTable = f.Main->Clock.Timer1.isActive();
            clipsWhenTableOpened = int(f.Clips.size());
            Form3->Button1->click();
        });
        f.Game().Timer1On();
        f.PlayRound(250);
        QCOMPARE(tableNames.value(4), QStringLiteral("Mia"));
        QCOMPARE(tableScores.value(4), QStringLiteral("250"));
        QCOMPARE(tableScores.value(9), QStringLiteral("80")); // 40 has left the table
        QVERIFY(!timerDuringTable);
        QCOMPARE(f.Clips.value(clipsWhenTableOpened - 1), 3);
        QVERIFY(f.FreshBoard());
        QVERIFY(f.Main->Clock.Timer1.isActive());
        // Stored: the name entered and the table as shown.
        QSettings stored(f.SettingsFile(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("Settings/Lastuser")).toString(),
                 QStringLiteral("Mia"));
        QCOMPARE(stored.value(QStringLiteral("HighScores/nev5")).toString(), QStringLiteral("Mia"));
        QCOMPARE(stored.value(QStringLiteral("HighScores/pont5")).toString(),
                 QStringLiteral("250"));
        QCOMPARE(stored.value(QStringLiteral("HighScores/pont10")).toString(),
                 QStringLiteral("80"));
    }

    // Closing the name entry other than by OK records nothing, yet clip 3, the table and
    // the new round follow; the table closed other than by its button leaves the
    // countdown stopped.
    void NameEntryClosedOtherwise() {
        TRoundFixture f;
        bool tableShown = false;
        TRoundFixture::WhenShown(Form4, [] {
            Form4->Edit1->setText(QStringLiteral("Nobody"));
            TRoundFixture::CloseCommand(Form4);
        });
        TRoundFixture::WhenShown(Form3, [&] {
            tableShown = true;
            QCOMPARE(Form3->Names[9]->Caption(), QStringLiteral("Quarnhelm"));
            QCOMPARE(Form3->Scores[9]->Caption(), QStringLiteral("40"));
            TRoundFixture::CloseCommand(Form3);
        });
        f.PlayRound(300);
        QVERIFY(tableShown);
        QVERIFY(f.Clips.contains(3));
        QVERIFY(f.FreshBoard());
        QVERIFY(!f.Main->Clock.Timer1.isActive());
        QCOMPARE(f.SettingsBytes(), QByteArray()); // nothing was ever written
        QCOMPARE(f.Main->HighScoreList->Entry(10).Pont, 40);
    }

    // A store that cannot take the save costs no score: the name is asked, the report says
    // what failed and that the score is kept, the entry shows in the table, the next board is
    // dealt; once the store works again, the next save stores the kept entry too.
    void FailingStoreKeepsTheScore_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("failure");
        const QString lastUser = QStringLiteral("Failed to set data for 'Lastuser'");
        QTest::newRow("full file system") << "full" << lastUser;
        QTest::newRow("file where the folder goes")
            << "blocked"
            << QStringLiteral("Failed to create key Software\\Quarnhelm\\Tumbalo\\Settings");
        QTest::newRow("another copy saving for too long") << "locked" << lastUser;
        QTest::newRow("folder that refuses writes") << "read-only" << lastUser;
    }
    void FailingStoreKeepsTheScore() {
        QFETCH(QString, fault);
        QFETCH(QString, failure);
        TRoundFixture f(TableOf({500, 480, 460, 440, 420, 400, 380, 360, 340, 320}));
        const QString config = f.Config->Path();
        const QString folder = config + QStringLiteral("/Quarnhelm");
        const QByteArray before = f.SettingsBytes();
        std::unique_ptr<TFault> made = TFault::Make(fault, config, before);
        if (!made)
            QSKIP("this fault needs root, to mount a file system");
        QVERIFY(made->Active());

        // Ticks of a timer while the save waits: the window stays alive.
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(50);
        QStringList names, scores;
        bool dialogsAsked = false;
        TRoundFixture::WhenShown(Form4, [&] {
            dialogsAsked = true;
            Form4->Edit1->setText(QStringLiteral("Mia"));
            Form4->Button1->click();
        });
        TRoundFixture::WhenShown(
            Form3,
            [&] {
                for (int row = 0; row < TForm3::Rows; ++row) {
                    names.append(Form3->Names[row]->Caption());
                    scores.append(Form3->Scores[row]->Caption());
                }
                Form3->Button1->click();
            },
            20000);
        QElapsedTimer took;
        took.start();
        f.PlayRound(470);
        QVERIFY(dialogsAsked);
        QCOMPARE(f.Errors,
                 QStringList{failure +
                             QStringLiteral(". The new high score could not be saved, so the "
                                            "game keeps it in the table until the game ends.")});
        QCOMPARE(names.value(2), QStringLiteral("Mia"));
        QCOMPARE(scores.value(2), QStringLiteral("470"));
        QCOMPARE(scores.value(9), QStringLiteral("340"));
        QVERIFY(f.Clips.contains(3));
        QVERIFY(f.FreshBoard());
        if (fault == "locked")
            QVERIFY2(ticks >= took.elapsed() / 50 / 2, qPrintable(QString::number(ticks)));
        if (fault != "blocked")
            QCOMPARE(f.SettingsBytes(), before);

        // The store works again: the next high score stores both.
        made.reset();
        f.Errors.clear();
        f.Game().Rng = std::make_unique<TFixedRandom>(0);
        f.Game().ResetBoard();
        f.Game().Deal();
        QString offered;
        TRoundFixture::WhenShown(Form4, [&] {
            offered = Form4->Edit1->text();
            Form4->Edit1->setText(QStringLiteral("Ben"));
            Form4->Button1->click();
        });
        TRoundFixture::WhenShown(Form3, [] { Form3->Button1->click(); });
        f.PlayRound(450);
        QCOMPARE(f.Errors, QStringList());
        QCOMPARE(offered, QStringLiteral("Mia")); // the name typed, though it was not stored
        QSettings stored(f.SettingsFile(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("HighScores/nev3")).toString(), QStringLiteral("Mia"));
        QCOMPARE(stored.value(QStringLiteral("HighScores/pont3")).toString(),
                 QStringLiteral("470"));
        QCOMPARE(stored.value(QStringLiteral("HighScores/nev5")).toString(), QStringLiteral("Ben"));
        QCOMPARE(stored.value(QStringLiteral("HighScores/pont10")).toString(),
                 QStringLiteral("360"));
        QCOMPARE(stored.value(QStringLiteral("Settings/Lastuser")).toString(),
                 QStringLiteral("Ben"));
    }

    // Settings that are not text read as missing: no report at start or at the round end,
    // the name is asked with the default offered, and the score is stored as text.
    void SettingsNotTextStillStoreTheScore_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("offered");
        QTest::newRow("byte arrays")
            << QByteArray("[Settings]\nLastuser=@ByteArray(Kid)\nSound=@ByteArray(0)\n"
                          "[HighScores]\nnev1=@ByteArray(Al)\npont1=@ByteArray(900)\n")
            << "Anonymous";
        QTest::newRow("variants")
            << QByteArray("[Settings]\nLastuser=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
                          "Sound=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0)\n"
                          "[HighScores]\npont10=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n")
            << "Anonymous";
    }
    void SettingsNotTextStillStoreTheScore() {
        QFETCH(QByteArray, file);
        TRoundFixture f(file);
        QVERIFY(f.Game().SoundOn);
        QCOMPARE(f.Main->HighScoreList->Entry(1).Pont, 400);
        QString offered;
        TRoundFixture::WhenShown(Form4, [&] {
            offered = Form4->Edit1->text();
            Form4->Edit1->setText(QStringLiteral("Kid"));
            Form4->Button1->click();
        });
        TRoundFixture::WhenShown(Form3, [] { Form3->Button1->click(); });
        f.PlayRound(410);
        QTEST(offered, "offered");
        QCOMPARE(f.Errors, QStringList());
        QVERIFY(f.FreshBoard());
        QSettings stored(f.SettingsFile(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("Settings/Lastuser")),
                 QVariant(QStringLiteral("Kid")));
        QCOMPARE(stored.value(QStringLiteral("HighScores/nev1")), QVariant(QStringLiteral("Kid")));
        QCOMPARE(stored.value(QStringLiteral("HighScores/pont1")), QVariant(QStringLiteral("410")));
    }

    // Two rounds one after the other, each reaching the table: both entries are kept.
    void SeveralRoundsInARow() {
        TRoundFixture f;
        QStringList names = {QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Cy")};
        for (int round = 0; round < 3; ++round) {
            f.Game().Rng = std::make_unique<TFixedRandom>(0);
            f.Game().ResetBoard();
            f.Game().Deal();
            TRoundFixture::WhenShown(Form4, [&, round] {
                Form4->Edit1->setText(names[round]);
                Form4->Button1->click();
            });
            TRoundFixture::WhenShown(Form3, [] { Form3->Button1->click(); });
            f.PlayRound(410 + round);
            QVERIFY(f.FreshBoard());
        }
        const THighScoreList& table = *f.Main->HighScoreList;
        QCOMPARE(table.Entry(1).Nev, QStringLiteral("Cy"));
        QCOMPARE(table.Entry(2).Nev, QStringLiteral("Ben"));
        QCOMPARE(table.Entry(3).Nev, QStringLiteral("Ann"));
        QCOMPARE(table.Entry(4).Pont, 400);
        QSettings stored(f.SettingsFile(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("HighScores/nev1")).toString(), QStringLiteral("Cy"));
        QCOMPARE(stored.value(QStringLiteral("Settings/Lastuser")).toString(),
                 QStringLiteral("Cy"));
    }
};

QTEST_MAIN(RoundEndTest)
#include "tst_roundend.moc"
