/*
 * Exercises one score table of ten entries: its defaults, loading, admission, saving and joining
 * with what is stored. Tests write a raw [HighScores] section or add entries, then compare the
 * whole table as name and score pairs, often a second time through a new THighScoreList that has
 * to load from the store. Memory is kept highest first, while a file may hold its numbered keys in
 * any order of score, so many expected tables are worked out from the default of a key and the
 * position it sorts to. Each test and data row gets its own folder from init().
 */
#include "ScoresFixture.h"
#include "scores/HighScoreList.h"

#include <QTest>
#include <memory>

using TTable = QList<std::pair<QString, qint32>>;
// The alias is needed here: written out, the comma inside the pair type would split the macro's
// argument in two.
Q_DECLARE_METATYPE(TTable)

TTable Entries(const THighScoreList& list) {
    // Keeps the table's own order without sorting, so a comparison with this result checks the
    // order as well as the content.
    TTable table;
    for (int position = 1; position <= list.Count(); ++position)
        table.append({list.Entry(position).Nev, list.Entry(position).Pont});
    return table;
}

// Position 1 holds 400 and position 10 holds 40. The stored keys default the other way round:
// pontN defaults to 40 * N, so key N without a stored score belongs at index 10 - N here. For
// example, pont3 is 120, at index 7.
TTable DefaultTable() {
    TTable table;
    for (int score = 400; score >= 40; score -= 40)
        table.append({"Quarnhelm", score});
    return table;
}

// The HighScores section as a file holding the given values, in the order given.
QByteArray StoredTable(const QList<std::pair<QByteArray, QByteArray>>& values) {
    // Values go in unescaped, so a caller gives them exactly as they should stand in the file,
    // quotes and backslashes included.
    QByteArray file = "[HighScores]\n";
    for (const auto& [name, value] : values)
        file += name + '=' + value + '\n';
    return file;
}

class TestHighScores : public QObject {
    Q_OBJECT
    std::unique_ptr<TConfigFolder> FConfig;
    TSettingsStore FStore;

    // Entries 1000, 990, ... 910 named "P1" to "P10", saved and loaded.
    void SaveTenEntries(THighScoreList& list) {
        // Writes the file directly rather than through AddHighScore(), replacing all it held.
        // Scores follow 1010 - 10 * n, so P1 has 1000 and P10 has 910; key 1 is the highest here,
        // unlike in the defaults.
        QList<std::pair<QByteArray, QByteArray>> values;
        for (int n = 1; n <= 10; ++n) {
            values.append({"nev" + QByteArray::number(n), "P" + QByteArray::number(n)});
            values.append({"pont" + QByteArray::number(n), QByteArray::number(1010 - 10 * n)});
        }
        FConfig->WriteFile(StoredTable(values));
        list.LoadHighScores();
    }

private slots:
    void init() { FConfig = std::make_unique<TConfigFolder>(); }
    void cleanup() { FConfig.reset(); }

    void emptyStoreGivesDefaultsAndWritesNothing() {
        THighScoreList list(FStore);
        // The constructor alone already has to give a full table.
        QCOMPARE(Entries(list), DefaultTable()); // before loading, too
        list.LoadHighScores();
        QCOMPARE(Entries(list), DefaultTable());
        QCOMPARE(FStore.ReadSwitch(SettingsSection, "Sound", true), true);
        QCOMPARE(FStore.ReadText(SettingsSection, "Lastuser", "Anonymous"), "Anonymous");
        // Neither the construction, the load nor the two reads with defaults may have created
        // anything.
        QCOMPARE(FConfig->Contents(), QStringList());
    }

    void loadSortsAndFillsGaps_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<TTable>("expected");

        // The two lowest defaults, 80 and 40, give way to the stored values, which leaves 500,
        // then 400 down to 120, then 10.
        TTable outOfOrder = DefaultTable();
        outOfOrder.removeLast(); // pont1: 10 instead of 40
        outOfOrder.removeLast(); // pont2: 500 instead of 80
        outOfOrder.insert(0, {"Quarnhelm", 500});
        outOfOrder.append({"Quarnhelm", 10});
        QTest::newRow("out of order")
            << StoredTable({{"pont1", "10"}, {"pont2", "500"}}) << outOfOrder;

        TTable mixed = DefaultTable();
        mixed[7].first = "Cy"; // nev3 belongs to 120, in position 8
        // An empty stored name counts as stored, so it must not be replaced by the default name.
        mixed[0].first = "";   // nev10 with 400, stored empty
        QTest::newRow("some values stored")
            << StoredTable({{"nev3", "Cy"}, {"nev10", ""}}) << mixed;

        // None of "abc", "" and "1e3" is accepted as a whole number, so pont1 to pont3 fall back
        // to 40, 80 and 120. The good nev3 beside a bad pont3 is still used.
        TTable malformed = DefaultTable();
        malformed[7].first = "Cy";
        QTest::newRow("malformed scores take their defaults")
            << StoredTable({{"pont3", "abc"}, {"nev3", "Cy"}, {"pont1", ""}, {"pont2", "1e3"}})
            << malformed;

        // Scores are not clamped, and they sort as signed numbers across the full 32-bit range. A
        // quoted leading space and a plus sign are accepted, giving 12 and 3.
        QTest::newRow("beyond the game's range, unchanged")
            << StoredTable({{"pont1", "-5"},
                            {"pont2", "5000"},
                            {"pont3", "0"},
                            {"pont4", "-2147483648"},
                            {"pont5", "2147483647"},
                            {"pont6", "999"},
                            {"pont7", "1000"},
                            {"pont8", "-1"},
                            {"pont9", "\" 12\""},
                            {"pont10", "+3"}})
            << TTable{{"Quarnhelm", 2147483647}, {"Quarnhelm", 5000}, {"Quarnhelm", 1000},
                      {"Quarnhelm", 999},        {"Quarnhelm", 12},   {"Quarnhelm", 3},
                      {"Quarnhelm", 0},          {"Quarnhelm", -1},   {"Quarnhelm", -5},
                      {"Quarnhelm", -2147483648}};
    }
    void loadSortsAndFillsGaps() {
        QFETCH(QByteArray, file);
        FConfig->WriteFile(file);
        THighScoreList list(FStore);
        list.LoadHighScores();
        QTEST(Entries(list), "expected");
    }

    void admission() {
        THighScoreList list(FStore);
        SaveTenEntries(list);
        // The tenth entry has 910, so this score is let in by equality and 909 just misses.
        QVERIFY(list.Admits(910));
        QVERIFY(!list.Admits(909));
        // The lowest 32-bit value would overflow in a check that subtracts the tenth score from
        // it.
        QVERIFY(!list.Admits(-2147483648));

        // Equal to the tenth: enters below it, and the old tenth leaves.
        list.AddHighScore("Tie", 910);
        QCOMPARE(list.Entry(10).Nev, "Tie");
        QCOMPARE(list.Entry(9).Nev, "P9");
        for (int position = 1; position <= 10; ++position)
            QVERIFY(list.Entry(position).Nev != "P10");
    }

    void newTopEntryMovesOthersDown() {
        THighScoreList list(FStore);
        SaveTenEntries(list);
        // Taken before the entry is added, so the expected table is derived from the old one: P10
        // drops off the end and the rest move down one place.
        TTable expected = Entries(list);
        expected.removeLast();
        expected.prepend({"Top", 1001});

        list.AddHighScore("Top", 1001);
        QCOMPARE(Entries(list), expected);
        THighScoreList reloaded(FStore);
        reloaded.LoadHighScores();
        QCOMPARE(Entries(reloaded), expected);
    }

    void entryInTheMiddle() {
        THighScoreList list(FStore);
        SaveTenEntries(list);
        // 955 falls between P5 and P6, so P1 to P5 stay in place, P6 to P9 move down and P10
        // leaves.
        list.AddHighScore("Mid", 955);
        QCOMPARE(list.Entry(5).Nev, "P5"); // 960
        QCOMPARE(list.Entry(6).Nev, "Mid");
        QCOMPARE(list.Entry(7).Nev, "P6"); // 950
        QCOMPARE(list.Entry(10).Nev, "P9");
    }

    // Every position is rewritten, in the stored order of the table in memory.
    void saveWritesAllTwentyValues() {
        // With pont1 at 10 the loaded table runs from 400 to 80 and ends in "Low". Adding 390
        // pushes "Low" out, so its stored pair has to be overwritten.
        FConfig->WriteFile("[Settings]\nSound=0\n" +
                           StoredTable({{"pont1", "10"}, {"nev1", "Low"}, {"other", "kept"}}));
        THighScoreList list(FStore);
        list.LoadHighScores();
        list.AddHighScore("New", 390);

        const QList<QByteArray> lines = FConfig->ReadFile().split('\n');
        const TTable table = Entries(list);
        // After a save, key n holds position n, highest first, whatever order the keys had before.
        // The names here need no escaping, so whole lines can be looked up as plain text.
        for (int n = 1; n <= 10; ++n) {
            const QByteArray number = QByteArray::number(n);
            QVERIFY(lines.contains("nev" + number + '=' + table[n - 1].first.toUtf8()));
            QVERIFY(
                lines.contains("pont" + number + '=' + QByteArray::number(table[n - 1].second)));
        }
        // A save must keep keys it does not own, both inside its section and in other sections.
        QVERIFY(lines.contains("other=kept"));
        QVERIFY(lines.contains("Sound=0"));
        QCOMPARE(table.first(), std::make_pair(QString("Quarnhelm"), 400));
        QCOMPARE(table[1], std::make_pair(QString("New"), 390));
        QCOMPARE(table.last(), std::make_pair(QString("Quarnhelm"), 80)); // pont1 held 10
    }

    void namesRoundTripExactly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plainInFile"); // stored as its own UTF-8 bytes

        // False only means that the raw bytes are not checked, as names like these may be escaped
        // or quoted in the file. The round trip is checked for both kinds.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("comma") << "Smith, Jo" << false;
        QTest::newRow("quotes") << "\"Jo\" 'Bo'" << false;
        QTest::newRow("backslashes") << "C:\\Jo\\" << false;
        QTest::newRow("leading and trailing spaces") << "  Jo  " << false;
        QTest::newRow("semicolon") << "Jo; Bo" << false;
        QTest::newRow("equals") << "a=b" << false;
        QTest::newRow("brackets") << "[Settings]" << false;
        QTest::newRow("hash") << "#1" << false;
        QTest::newRow("at sign") << "@Variant(x)" << false;
        QTest::newRow("line break and tab") << "Jo\nBo\tX" << false;
        // The 12 characters repeated 17 times make 204, cut to 200.
        QTest::newRow("200 characters") << QString("Annabel-Lee ").repeated(17).left(200) << false;
        QTest::newRow("Greek") << QString::fromUtf8("Αλέξανδρος") << true;
        QTest::newRow("Cyrillic") << QString::fromUtf8("Анастасия") << true;
        QTest::newRow("CJK") << QString::fromUtf8("山田太郎") << true;
        QTest::newRow("emoji") << QString::fromUtf8("Mia 🦄🐙") << true;
        QTest::newRow("accents") << QString::fromUtf8("Zoë Ørsted Łucja") << true;
        QTest::newRow("200 Greek letters") << QString::fromUtf8("αβγδε").repeated(40) << true;
    }
    void namesRoundTripExactly() {
        QFETCH(QString, name);
        QFETCH(bool, plainInFile);
        THighScoreList list(FStore);
        // The list is not loaded first. 500 beats the highest default, 400, so the name is at
        // position 1 both here and after reloading.
        list.AddHighScore(name, 500);
        QCOMPARE(list.Entry(1).Nev, name);
        if (plainInFile)
            QVERIFY(FConfig->ReadFile().contains(name.toUtf8()));

        // Read back in another folder, so nothing comes from what Qt still holds of the file.
        TConfigFolder fresh;
        // QFile::copy() does not create folders, so the target's folder has to exist first.
        QVERIFY(QDir().mkpath(fresh.MakerFolder()));
        QVERIFY(QFile::copy(FConfig->File(), fresh.File()));
        THighScoreList reloaded(FStore);
        reloaded.LoadHighScores();
        QCOMPARE(reloaded.Entry(1).Nev, name);
        QCOMPARE(reloaded.Entry(1).Pont, 500);
        QCOMPARE(Entries(reloaded), Entries(list));
    }

    // A value that is not text is a missing one: its default, no report, and the next save
    // puts text in its place.
    void valuesNotTextTakeDefaults_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<TTable>("expected");

        // The doubled backslashes put single ones in the file, where QSettings takes @Variant(...)
        // as a serialized value and not as text.
        const QByteArray number = "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)";
        TTable one = DefaultTable();
        one[6] = {"Di", 160}; // pont4 unreadable: its default, with its stored name
        // pont7 would default to 280, at index 3. With 250 it is still above the 240 of pont6, so
        // it keeps that place.
        one[3] = {"Quarnhelm", 250};
        QTest::newRow("one score")
            << StoredTable({{"pont4", number}, {"nev4", "Di"}, {"pont7", "250"}}) << one;

        // Just two names differ from the defaults: nev2 is unreadable, nev9 is a list because of
        // its comma, and pont2 stores the 80 it would default to anyway.
        TTable two = DefaultTable();
        two[9].first = "Bo"; // nev1, with pont1's default 40
        two[7].first = "Cy"; // nev3, with pont3's default 120
        QTest::newRow("first in reading order is named") << StoredTable({{"pont3", "@ByteArray(1)"},
                                                                         {"nev2", number},
                                                                         {"nev9", "x, y"},
                                                                         {"pont2", "80"},
                                                                         {"nev3", "Cy"},
                                                                         {"nev1", "Bo"}})
                                                         << two;

        QList<std::pair<QByteArray, QByteArray>> everything;
        for (int n = 1; n <= 10; ++n) {
            everything.append({"nev" + QByteArray::number(n), "@ByteArray(z)"});
            everything.append({"pont" + QByteArray::number(n), number});
        }
        QTest::newRow("every value") << StoredTable(everything) << DefaultTable();
        QTest::newRow("undecodable value")
            << StoredTable({{"pont2", "@Invalid()"}}) << DefaultTable();
    }
    void valuesNotTextTakeDefaults() {
        QFETCH(QByteArray, file);
        FConfig->WriteFile(file);
        THighScoreList list(FStore);
        list.LoadHighScores(); // throws nothing
        QTEST(Entries(list), "expected");
        // Has to be checked before the entry is added, since that save rewrites the file.
        QCOMPARE(FConfig->ReadFile(), file); // nothing written

        list.AddHighScore("Kid", 990);
        // No name in this table contains an @, so one found now would be a leftover of an
        // unreadable value.
        QVERIFY2(!FConfig->ReadFile().contains('@'), FConfig->ReadFile().constData());
        THighScoreList reloaded(FStore);
        reloaded.LoadHighScores();
        QCOMPARE(Entries(reloaded), Entries(list));
        QCOMPARE(reloaded.Entry(1).Nev, "Kid");
    }

    void failedSaveKeepsTheEntryInMemory() {
        // Creates the file's own path as a folder, so loading finds no settings there and saving
        // cannot write them.
        QVERIFY(QDir().mkpath(FConfig->File())); // a folder where the file should be
        THighScoreList list(FStore);
        list.LoadHighScores();
        // Stays empty if nothing is thrown, and then the comparison with the expected text fails.
        QString message;
        try {
            list.AddHighScore("Kept", 1000);
        } catch (const ERegistryException& e) {
            message = e.Message();
        }
        QCOMPARE(message, "Failed to set data for 'nev1'");
        // The entry is placed in the table even though the save throws, and the table still has
        // ten entries.
        QCOMPARE(list.Entry(1).Nev, "Kept");
        QCOMPARE(list.Count(), 10);
    }

    // A copy that loaded long ago adds to the table as stored now: a score that no longer
    // reaches it is not stored, and the copy's table becomes the stored one.
    void staleCopyAddsToTheStoredTable_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("stored");
        // The stale copy's tenth is 910 and the stored tenth is 920, so 915 passes only the old
        // limit. 960 equals P5, and 920 equals the stored tenth and takes its place.
        QTest::newRow("reaches the stored table") << 960 << true;
        QTest::newRow("equal to its tenth") << 920 << true;
        QTest::newRow("reached only the stale one") << 915 << false;
    }
    void staleCopyAddsToTheStoredTable() {
        QFETCH(int, score);
        QFETCH(bool, stored);
        THighScoreList stale(FStore);
        SaveTenEntries(stale); // 1000 ... 910
        THighScoreList other(FStore);
        other.LoadHighScores();
        other.AddHighScore("Other", 1005); // the stored tenth is 920 now
        // Holds for all three rows, so the difference between them comes from the table as stored.
        QVERIFY(stale.Admits(score));

        stale.AddHighScore("Late", score);
        THighScoreList reloaded(FStore);
        reloaded.LoadHighScores();
        // Has to hold for the refused score too: the stale copy then takes over "Other" and drops
        // its own P10.
        QCOMPARE(Entries(stale), Entries(reloaded));
        QCOMPARE(Entries(reloaded).first(), std::make_pair(QString("Other"), 1005));
        QCOMPARE(Entries(reloaded).contains({"Late", score}), stored);
    }

    // Saving a whole table adds what it has to the stored one and keeps the ten best; equal
    // entries count as often as they occur.
    void saveJoinsTheStoredTable() {
        THighScoreList mine(FStore);
        SaveTenEntries(mine); // P1 1000 ... P10 910
        mine.AddHighScore("Mine", 955);
        mine.AddHighScore("Twice", 945);
        // The table in memory now ends P6 950, Twice 945, Twice 945, P7 940.
        mine.AddHighScore("Twice", 945);
        // Replaces the file behind the list's back. Keys 3 to 10 are missing, so they take
        // defaults of at most 400, too low to reach the joined table.
        FConfig->WriteFile(StoredTable(
            {{"nev1", "Theirs"}, {"pont1", "2000"}, {"nev2", "Twice"}, {"pont2", "945"}}));
        mine.SaveHighScores();
        // "Theirs" moves everything down one place and P7 drops out. If equal entries were merged
        // into one, P7 with 940 would be tenth instead.
        const TTable expected = {{"Theirs", 2000}, {"P1", 1000},  {"P2", 990},   {"P3", 980},
                                 {"P4", 970},      {"P5", 960},   {"Mine", 955}, {"P6", 950},
                                 {"Twice", 945},   {"Twice", 945}};
        QCOMPARE(Entries(mine), expected);
        THighScoreList reloaded(FStore);
        reloaded.LoadHighScores();
        QCOMPARE(Entries(reloaded), expected);
    }

    void compareByScore_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("result");
        // The greater score gives -1, which means it comes first when used as a sort order, so
        // tables run from high to low.
        QTest::newRow("greater") << 5 << 4 << -1;
        QTest::newRow("equal") << 7 << 7 << 0;
        QTest::newRow("lower") << 4 << 5 << 1;
        QTest::newRow("signed") << 0 << -1 << -1;
        // Written as a subtraction to stay an int: 2147483648 does not fit one, so its negation
        // would have a wider type than the column. Comparing these two by subtraction would
        // overflow.
        QTest::newRow("extremes") << -2147483647 - 1 << 2147483647 << 1;
    }
    void compareByScore() {
        QFETCH(int, a);
        QFETCH(int, b);
        // The names differ in every row, so the "equal" row also shows that a name does not break
        // a tie.
        QTEST(CompareByScore(TRekord("a", a), TRekord("b", b)), "result");
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included after
// the class because Q_OBJECT is used inside a source file.
QTEST_GUILESS_MAIN(TestHighScores)
#include "tst_highscores.moc"
