/*
 * Runs the score tables of the 12, 24 and 48 card boards, and two settings read from the same
 * store, against a settings file in a folder made anew for each test and data row. Tests set up
 * state either as raw file text or by adding scores through THighScoreTables. Results are then
 * checked through the tables, through newly built objects that have to load from the store, or in
 * the raw bytes of the file. init() has to run before a test touches the store, and cleanup()
 * after it.
 */
#include "ScoresFixture.h"
#include "scores/GameSettings.h"
#include "scores/HighScoreTables.h"

#include <QTest>
#include <memory>

using TScores = QList<qint32>;

// Positions count from 1 up to and including Count(), so an empty list gives an empty result.
TScores Scores(const THighScoreList& list) {
    TScores scores;
    for (int position = 1; position <= list.Count(); ++position)
        scores.append(list.Entry(position).Pont);
    return scores;
}

// Counts down to give the scores in table order, highest first: Steps(10) is 100, 90, ... 10 and
// Steps(40) is 400, 360, ... 40.
TScores Steps(int step) {
    TScores scores;
    for (int n = 10; n >= 1; --n)
        scores.append(n * step);
    return scores;
}

class TestBoardTables : public QObject {
    Q_OBJECT
    std::unique_ptr<TConfigFolder> FConfig;
    // Outlives each folder: init() replaces FConfig while this object stays, so the tests depend
    // on the store following to the new folder.
    TSettingsStore FStore;

private slots:
    void init() { FConfig = std::make_unique<TConfigFolder>(); }
    // Without this, init() would build the new folder while the old one still existed, because
    // make_unique runs before the assignment destroys the old object.
    void cleanup() { FConfig.reset(); }

    void defaultTablesFitTheirBoards_data() {
        QTest::addColumn<int>("cards");
        QTest::addColumn<TScores>("scores");
        QTest::newRow("12") << 12 << Steps(10);
        QTest::newRow("24") << 24 << Steps(20);
        QTest::newRow("48") << 48 << Steps(40);
    }
    void defaultTablesFitTheirBoards() {
        QFETCH(int, cards);
        THighScoreTables tables(FStore);
        tables.LoadHighScores();
        QTEST(Scores(tables.Table(cards)), "scores");
        // A slow first round on the smallest board still makes the table: the last pair
        // alone is worth 10.
        if (cards == 12)
            QVERIFY(tables.Table(cards).Admits(10));
        // Loading defaults must not create a file.
        QCOMPARE(FConfig->Contents(), QStringList());
    }

    void aScoreStaysOnItsBoard() {
        {
            THighScoreTables tables(FStore);
            tables.LoadHighScores();
            tables.Table(12).AddHighScore(QStringLiteral("Ada"), 57);
            tables.Table(24).AddHighScore(QStringLiteral("Bo"), 120);
        }
        // The first object is gone by now, so both names can only come from the store.
        THighScoreTables reloaded(FStore);
        reloaded.LoadHighScores();
        const auto has = [](const THighScoreList& list, const QString& name) {
            for (int position = 1; position <= list.Count(); ++position)
                if (list.Entry(position).Nev == name)
                    return true;
            return false;
        };
        QVERIFY(has(reloaded.Table(12), "Ada") && !has(reloaded.Table(12), "Bo"));
        QVERIFY(has(reloaded.Table(24), "Bo") && !has(reloaded.Table(24), "Ada"));
        QCOMPARE(Scores(reloaded.Table(48)), Steps(40));
        const QByteArray file = FConfig->ReadFile();
        QVERIFY(file.contains("[HighScores12]") && file.contains("[HighScores24]"));
        QVERIFY(!file.contains("[HighScores]")); // the 48-card table was never saved
    }

    void aFileFromBeforeIsThe48CardTable() {
        // Only the first pair is stored. Its 999 takes the place of one default score and sorts to
        // the top, and no Cards key is present.
        FConfig->WriteFile("[Settings]\nSound=0\n[HighScores]\nnev1=Old\npont1=999\n");
        THighScoreTables tables(FStore);
        tables.LoadHighScores();
        QCOMPARE(tables.Table(48).Entry(1).Nev, "Old");
        QCOMPARE(tables.Table(48).Entry(1).Pont, 999);
        QCOMPARE(Scores(tables.Table(12)), Steps(10));
        QCOMPARE(Scores(tables.Table(24)), Steps(20));
        QCOMPARE(ReadBoardSize(FStore), 48);
        // Saving the 48-card table writes the keys it always had.
        tables.Table(48).AddHighScore(QStringLiteral("New"), 500);
        // A list built without a board size reads [HighScores]. The 500 lands second, under 999
        // and above the highest default, 400.
        THighScoreList old(FStore);
        old.LoadHighScores();
        QCOMPARE(old.Entry(1).Nev, "Old");
        QCOMPARE(old.Entry(2).Nev, "New");
    }

    void unknownBoardSizesAre48_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("cards");
        QTest::newRow("none") << QByteArray() << 48;
        QTest::newRow("12") << QByteArray("[Settings]\nCards=12\n") << 12;
        QTest::newRow("24 with a space") << QByteArray("[Settings]\nCards=\" 24\"\n") << 24;
        QTest::newRow("30") << QByteArray("[Settings]\nCards=30\n") << 48;
        QTest::newRow("-12") << QByteArray("[Settings]\nCards=-12\n") << 48;
        QTest::newRow("empty") << QByteArray("[Settings]\nCards=\n") << 48;
        QTest::newRow("words") << QByteArray("[Settings]\nCards=twelve\n") << 48;
        // An unquoted comma makes the value a list for QSettings, so it is not read as the number
        // 12.
        QTest::newRow("a list") << QByteArray("[Settings]\nCards=12, 24\n") << 48;
        QTest::newRow("a variant")
            << QByteArray("[Settings]\nCards=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\f)\n") << 48;
        // The explicit length keeps the zero bytes; a plain string literal would end at the first
        // one, after two bytes.
        QTest::newRow("binary junk")
            << QByteArray("\xff\xfe\0\x01[Settings]\nCards=12\0\n", 24) << 48;
    }
    void unknownBoardSizesAre48() {
        QFETCH(QByteArray, file);
        // The "none" row leaves the file missing, and ReadFile() is then expected to give an empty
        // array.
        if (!file.isEmpty())
            FConfig->WriteFile(file);
        QTEST(ReadBoardSize(FStore), "cards");
        // Reading neither throws nor writes.
        QCOMPARE(FConfig->ReadFile(), file);
    }

    void homepageAllowedUnlessTurnedOff_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("missing") << QByteArray() << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("junk") << QByteArray("maybe") << true;
        QTest::newRow("a list") << QByteArray("0, 0") << true;
    }
    void homepageAllowedUnlessTurnedOff() {
        QFETCH(QByteArray, stored);
        // An empty column means no Homepage key at all, not a key with an empty value.
        if (!stored.isEmpty())
            FConfig->WriteFile("[Settings]\nHomepage=" + stored + "\n");
        QTEST(ReadHomepageAllowed(FStore), "allowed");
    }
};

QTEST_GUILESS_MAIN(TestBoardTables)
#include "tst_boardtables.moc"
