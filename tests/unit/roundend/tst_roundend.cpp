// The end of a round: the round-won dialog or the name entry and the table, then the
// next round or the end of the program.
#include "RoundFixture.h"

#include "scores/Form3.h"
#include "scores/Form4.h"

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

    // A store that cannot be written stops the round end at the name: the error is
    // reported, no clip 3, no table, no deal, nothing half-saved, and the emptied board
    // stays playable with the countdown running.
    void StoreErrorStopsTheRoundEnd() {
        TRoundFixture f;
        // A file where the settings folder should be: nothing can be written.
        QFile blocker(f.Config->Path() + QStringLiteral("/Quarnhelm"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        bool tableShown = false;
        TRoundFixture::WhenShown(Form4, [] { Form4->Button1->click(); });
        TRoundFixture::WhenShown(Form3, [&] {
            tableShown = true;
            Form3->Button1->click();
        });
        f.Game().Timer1On();
        f.PlayRound(200);
        QCOMPARE(f.Errors, QStringList{QStringLiteral(
                               "Failed to create key Software\\Quarnhelm\\Tumbalo\\Settings.")});
        QVERIFY(!tableShown);
        QVERIFY(!f.Clips.contains(3));
        QVERIFY(f.BoardEmpty());
        QCOMPARE(f.Game().Score, 200);
        QCOMPARE(f.Main->Game->Busy, false);
        for (int n = 1; n <= 48; ++n)
            QVERIFY(f.State(n).Active);
        QVERIFY(f.Main->Clock.Timer1.isActive());
        QCOMPARE(f.Main->HighScoreList->Entry(10).Pont, 40);
        // New game's own step: a fresh round on the same board.
        f.Game().ResetBoard();
        f.Game().Deal();
        QVERIFY(f.FreshBoard());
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
