/*
 * Checks the settings store against real files: a test puts bytes, or an obstacle, where the
 * settings file belongs, calls the store, then compares the value read, the bytes on disk or the
 * message of the error thrown. Methods ending in _data supply rows for the test of the same name,
 * which Qt Test runs once per row. The store object lives through the whole run while the
 * configuration folder is new for each row. The environment and the working folder belong to the
 * whole process, so tests that change HOME put it back before the comparisons, because a failed
 * QCOMPARE leaves the method at once.
 */
#include "ScoresFixture.h"
#include "scores/SettingsStore.h"

#include <QTest>
#include <memory>
#include <pwd.h>
#include <unistd.h>

// What a read gives: a value, or the message of the error it throws.
template <typename Read> QString Outcome(Read read) {
    try {
        // QVariant turns text, int and bool into one comparable form: 45 becomes "45" and true
        // becomes "true".
        return QVariant(read()).toString();
    } catch (const ERegistryException& e) {
        // The prefix matches no expected value in the table, so an unexpected throw shows up as a
        // failed comparison that carries its message.
        return QStringLiteral("error: ") + e.Message();
    }
}

// Gives the message of the error a write throws, or an empty string when the write goes through.
// Every message expected in writeFailures has text, so a write that wrongly succeeds fails the
// comparison there.
template <typename Write> QString Failure(Write write) {
    try {
        write();
        return QString();
    } catch (const ERegistryException& e) {
        return e.Message();
    }
}

class TestSettingsStore : public QObject {
    Q_OBJECT
    std::unique_ptr<TConfigFolder> FConfig;
    // Qt Test runs all tests on one instance of this class, so a value the store remembered from
    // an earlier row would surface as a wrong answer in a later one.
    TSettingsStore FStore;

private slots:
    // Runs before each row, not just once per method, so no row finds files left by another.
    void init() { FConfig = std::make_unique<TConfigFolder>(); }
    // Without this, the assignment in init would build the new folder first and destroy the old
    // one afterwards, with both alive for a moment.
    void cleanup() { FConfig.reset(); }

    // Each row is one stored value and what four reads make of it. A number may have leading
    // spaces and one sign, then needs plain decimal digits up to the end and a result that fits an
    // int; otherwise the default is given. A switch follows the number: zero is off, any other
    // number is on, and what is not a number gives the default.
    void readingRules_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("switchOnByDefault");
        QTest::addColumn<QString>("switchOffByDefault");

        // Defaults: text "none", number 120, switch as named.
        QTest::newRow("word") << QByteArray("abc") << "abc"
                              << "120"
                              << "true"
                              << "false";
        // A value that is present but empty still counts as text, so the text read gives "" and
        // not "none", while the number and the switch fall back to their defaults.
        QTest::newRow("empty") << QByteArray("") << ""
                               << "120"
                               << "true"
                               << "false";
        QTest::newRow("quoted empty") << QByteArray("\"\"") << ""
                                      << "120"
                                      << "true"
                                      << "false";
        // The quotes keep the spaces, which the INI format drops around an unquoted value. The
        // last column is what shows that the switch really read 45, since its default there is
        // false.
        QTest::newRow("leading spaces") << QByteArray("\"  45\"") << "  45"
                                        << "45"
                                        << "true"
                                        << "true";
        QTest::newRow("trailing space") << QByteArray("\"45 \"") << "45 "
                                        << "120"
                                        << "true"
                                        << "false";
        // A negative number is not zero, so it turns the switch on as well.
        QTest::newRow("negative") << QByteArray("-3") << "-3"
                                  << "-3"
                                  << "true"
                                  << "true";
        QTest::newRow("plus sign") << QByteArray("+8") << "+8"
                                   << "8"
                                   << "true"
                                   << "true";
        QTest::newRow("two signs") << QByteArray("--8") << "--8"
                                   << "120"
                                   << "true"
                                   << "false";
        QTest::newRow("space after sign") << QByteArray("\"- 8\"") << "- 8"
                                          << "120"
                                          << "true"
                                          << "false";
        // This row and the next three pin both ends of the int range. 2147483647 is accepted;
        // 2147483648 gives the default 120 and is neither clamped nor wrapped to -2147483648.
        QTest::newRow("largest") << QByteArray("2147483647") << "2147483647"
                                 << "2147483647"
                                 << "true"
                                 << "true";
        QTest::newRow("one past largest") << QByteArray("2147483648") << "2147483648"
                                          << "120"
                                          << "true"
                                          << "false";
        QTest::newRow("smallest") << QByteArray("-2147483648") << "-2147483648"
                                  << "-2147483648"
                                  << "true"
                                  << "true";
        QTest::newRow("one below smallest") << QByteArray("-2147483649") << "-2147483649"
                                            << "120"
                                            << "true"
                                            << "false";
        // Twenty nines do not fit 64 bits either, so parsing into a wider type and checking the
        // int range afterwards is not enough unless that parse reports its own overflow.
        QTest::newRow("far too large")
            << QByteArray("99999999999999999999") << "99999999999999999999"
            << "120"
            << "true"
            << "false";
        QTest::newRow("leading zeros") << QByteArray("007") << "007"
                                       << "7"
                                       << "true"
                                       << "true";
        // The whole text must be a number. A parser that stopped at the x would give 0 and turn
        // the switch off, where the default is expected.
        QTest::newRow("hex") << QByteArray("0x10") << "0x10"
                             << "120"
                             << "true"
                             << "false";
        // The bytes are UTF-8 for U+0663, which Unicode classes as a decimal digit. It reads back
        // as text but is no number, so a digit test that accepts all of Unicode would break this
        // row.
        QTest::newRow("other digits") << QByteArray("\xd9\xa3") << QString(QChar(0x663)) << "120"
                                      << "true"
                                      << "false";
        QTest::newRow("two") << QByteArray("2") << "2"
                             << "2"
                             << "true"
                             << "true";
        QTest::newRow("minus one") << QByteArray("-1") << "-1"
                                   << "-1"
                                   << "true"
                                   << "true";
        // The one row where a switch that is on by default reads as off.
        QTest::newRow("zero") << QByteArray("0") << "0"
                              << "0"
                              << "false"
                              << "false";
        QTest::newRow("x") << QByteArray("x") << "x"
                           << "120"
                           << "true"
                           << "false";
        // QSettings marks its special values with a leading @ and doubles the sign when it is
        // plain text, so the stored "@@5" means the text "@5".
        QTest::newRow("at sign kept") << QByteArray("@@5") << "@5"
                                      << "120"
                                      << "true"
                                      << "false";
        // Not text: no setting of ours, so each reads as missing.
        const QList<std::pair<const char*, QByteArray>> notText = {
            {"variant number", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)"},
            {"byte array", "@ByteArray(Kid)"},
            {"list", "1, 2"},
            {"size", "@Size(1 2)"},
            {"no data", "@Invalid()"},
            {"undecodable variant", "@Variant(\\x1\\x2)"},
        };
        // The rows share one expectation, the default from every read. The backslashes above are
        // doubled for C++, so the file holds escapes such as \0, and "1, 2" is a list because its
        // comma is not quoted.
        for (const auto& [row, stored] : notText)
            QTest::newRow(row) << stored << "none"
                               << "120"
                               << "true"
                               << "false";
    }
    void readingRules() {
        QFETCH(QByteArray, stored);
        // The bytes go into the file as they are, without the store's own writing, so each row
        // decides its quoting and escapes.
        FConfig->WriteFile("[Settings]\nSound=" + stored + "\n");

        const QString& s = SettingsSection;
        const QString n = QStringLiteral("Sound");
        // QTEST compares with the named column of the current row. Both switch defaults are tried
        // below because one alone could not tell a stored value from a default that happens to
        // equal it.
        QTEST(Outcome([&] { return FStore.ReadText(s, n, QStringLiteral("none")); }), "text");
        QTEST(Outcome([&] { return FStore.ReadNumber(s, n, 120); }), "number");
        QTEST(Outcome([&] { return FStore.ReadSwitch(s, n, true); }), "switchOnByDefault");
        QTEST(Outcome([&] { return FStore.ReadSwitch(s, n, false); }), "switchOffByDefault");
    }

    void missingGivesDefault_data() {
        QTest::addColumn<QByteArray>("file"); // null: no file at all
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("empty file") << QByteArray("");
        // Holds the same value names under another section: a read that ignored the section would
        // give 0 and "Bo" in place of the defaults.
        QTest::newRow("other section only") << QByteArray("[HighScores]\nSound=0\nLastuser=Bo\n");
        QTest::newRow("section without the values") << QByteArray("[Settings]\nOther=0\n");
    }
    void missingGivesDefault() {
        QFETCH(QByteArray, file);
        // The test is for null, not for empty: QByteArray("") is empty but not null, so the "empty
        // file" row still creates its file.
        if (!file.isNull())
            FConfig->WriteFile(file);
        const QStringList before = FConfig->Contents();

        QCOMPARE(FStore.ReadText(SettingsSection, "Lastuser", "Anonymous"), "Anonymous");
        QCOMPARE(FStore.ReadNumber(SettingsSection, "Sound", 120), 120);
        QCOMPARE(FStore.ReadSwitch(SettingsSection, "Sound", true), true);
        QCOMPARE(FStore.ReadSwitch(SettingsSection, "Sound", false), false);
        QCOMPARE(FConfig->Contents(), before); // reading creates nothing
    }

    // A place that cannot be read as a settings file counts as a missing key.
    void unreadablePlaceGivesDefault_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("fileIsFolder");
        QTest::newRow("folder where the file should be") << SettingsSection << true;
        QTest::newRow("path outside Software") << QStringLiteral("Quarnhelm\\Tumbalo\\X") << false;
        // Begins with Software like a good path but steps back out of it with "..", so looking at
        // the first part alone would not be enough to refuse it.
        QTest::newRow("climbing path")
            << QStringLiteral("Software\\..\\Tumbalo\\Settings") << false;
    }
    void unreadablePlaceGivesDefault() {
        QFETCH(QString, section);
        QFETCH(bool, fileIsFolder);
        // Makes a folder under the file's own name, parents included, so there is something at the
        // path but nothing that can be read as a file.
        if (fileIsFolder)
            QVERIFY(QDir().mkpath(FConfig->File()));
        QCOMPARE(FStore.ReadText(section, "Lastuser", "Anonymous"), "Anonymous");
        QCOMPARE(FStore.ReadSwitch(section, "Sound", true), true);
    }

    void firstWriteCreatesFileAndFolders() {
        // Makes sure the folder is not there yet; otherwise the checks below would say nothing
        // about the store creating it.
        QVERIFY(!QFileInfo::exists(FConfig->MakerFolder()));
        FStore.WriteText(SettingsSection, "Lastuser", "Ann");
        QVERIFY(QFileInfo(FConfig->File()).isFile());
        QCOMPARE(FConfig->ReadFile(), QByteArray("[Settings]\nLastuser=Ann\n"));

        // The other section joins the same file and leaves the first alone.
        FStore.WriteNumber(HighScoresSection, "pont1", 400);
        QCOMPARE(FStore.ReadText(SettingsSection, "Lastuser", "Anonymous"), "Ann");
        QCOMPARE(FStore.ReadNumber(HighScoresSection, "pont1", 0), 400);
    }

    void writesStoreText_data() {
        QTest::addColumn<int>("kind"); // 0 text, 1 number, 2 switch
        // Text for all three kinds, so one column serves them; the test converts it with toInt()
        // or by comparing with "true".
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("sound off") << 2 << "false" << QByteArray("Sound=0");
        QTest::newRow("sound on") << 2 << "true" << QByteArray("Sound=1");
        QTest::newRow("zero") << 1 << "0" << QByteArray("Sound=0");
        QTest::newRow("negative") << 1 << "-2147483648" << QByteArray("Sound=-2147483648");
        QTest::newRow("empty text") << 0 << "" << QByteArray("Sound=");
        // The leading space has to be stored in quotes, or the next read would give "7" instead of
        // " 7".
        QTest::newRow("text like a number") << 0 << " 7" << QByteArray("Sound=\" 7\"");
    }
    void writesStoreText() {
        QFETCH(int, kind);
        QFETCH(QString, value);
        QFETCH(QByteArray, line);
        // Stored before with another kind, which the write replaces.
        FConfig->WriteFile("[Settings]\nSound=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
        // Shows that the old value does not read as text, so the text found after the write can
        // come only from the write.
        QCOMPARE(FStore.ReadText(SettingsSection, "Sound", "none"), "none");

        if (kind == 0)
            FStore.WriteText(SettingsSection, "Sound", value);
        else if (kind == 1)
            FStore.WriteNumber(SettingsSection, "Sound", value.toInt());
        else
            FStore.WriteSwitch(SettingsSection, "Sound", value == "true");

        // The whole file is compared, so the old line must be gone and not merely joined by a
        // second one.
        QCOMPARE(FConfig->ReadFile(), "[Settings]\n" + line + "\n");
        // A switch is stored as 1 or 0, so reading it as text gives "1" for true, while text and
        // numbers come back as they were passed in.
        QCOMPARE(FStore.ReadText(SettingsSection, "Sound", "none"),
                 kind == 2 ? QString(value == "true" ? "1" : "0") : value);
    }

    void writeFailures_data() {
        QTest::addColumn<QString>("blocker"); // what stands in the way
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("message");
        const QString createKey =
            QStringLiteral("Failed to create key Software\\Quarnhelm\\Tumbalo\\Settings");
        QTest::newRow("file where the maker's folder should be")
            << "maker" << SettingsSection << createKey;
        QTest::newRow("file where the configuration folder should be")
            << "config" << SettingsSection << createKey;
        // Here the error names the value and not the key, unlike the rows where a folder cannot be
        // made or the path is refused.
        QTest::newRow("folder where the file should be")
            << "file" << SettingsSection << "Failed to set data for 'Sound'";
        QTest::newRow("path outside Software")
            << ""
            << "Quarnhelm\\Tumbalo\\Settings"
            << "Failed to create key Quarnhelm\\Tumbalo\\Settings";
    }
    void writeFailures() {
        QFETCH(QString, blocker);
        QFETCH(QString, section);
        QFETCH(QString, message);
        if (blocker == "maker") {
            // Opening for writing creates an empty file, which stays after the object closes it at
            // the end of the block and takes the name the folder needs.
            QFile file(FConfig->MakerFolder());
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (blocker == "config") {
            QFile file(FConfig->Path() + "/config");
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Points the configuration folder at the file itself, so no folder can be made below
            // it.
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(file.fileName()));
        } else if (blocker == "file") {
            QVERIFY(QDir().mkpath(FConfig->File()));
        }
        // Taken after the blocker is in place, so the comparison at the end shows only what the
        // four failed writes left behind.
        const QStringList before = FConfig->Contents();

        QCOMPARE(Failure([&] { FStore.WriteSwitch(section, "Sound", false); }), message);
        QCOMPARE(Failure([&] { FStore.WriteNumber(section, "Sound", 1); }), message);
        QCOMPARE(Failure([&] { FStore.WriteText(section, "Sound", "x"); }), message);
        // In the "file" row the batch has to fail with 'Sound', the value added first, although
        // Lastuser comes before it by name.
        TSettingsBatch batch;
        batch.WriteText("Sound", "1");
        batch.WriteText("Lastuser", "Ann");
        QCOMPARE(Failure([&] { FStore.WriteBatch(section, batch); }), message);
        QCOMPARE(FConfig->Contents(), before);
    }

    void batchWritesAllValues() {
        FConfig->WriteFile("[Settings]\nSound=0\nLastuser=Old\n");
        TSettingsBatch batch;
        batch.WriteText("Lastuser", "New");
        batch.WriteNumber("Count", -4);
        batch.WriteSwitch("Sound", true);
        FStore.WriteBatch(SettingsSection, batch);
        // The lines come out sorted by name, not in the order the batch received them. The two
        // existing values are replaced, the new one is added, and each kind is stored in the same
        // form as by a single write.
        QCOMPARE(FConfig->ReadFile(), QByteArray("[Settings]\nCount=-4\nLastuser=New\nSound=1\n"));
    }

    // The store keeps nothing: an edit made behind its back is what the next read sees.
    void readsSeeTheFileAsItIsNow() {
        // Writes and reads once first, so there is an earlier state that a later read could
        // wrongly answer from.
        FStore.WriteSwitch(SettingsSection, "Sound", true);
        QCOMPARE(FStore.ReadSwitch(SettingsSection, "Sound", false), true);
        // Same size, most likely the same millisecond: Qt alone would answer from what it
        // read before.
        for (const char* stored : {"0", "1", "0"}) {
            FConfig->WriteFile(QByteArray("[Settings]\nSound=") + stored + "\n");
            // For a stored 0 the expected false differs from the default true, so it can come only
            // from the file as it is now.
            QCOMPARE(FStore.ReadSwitch(SettingsSection, "Sound", true), *stored == '1');
        }
        QFile::remove(FConfig->File());
        QCOMPARE(FStore.ReadSwitch(SettingsSection, "Sound", false), false);
    }

    // Where the file is: $XDG_CONFIG_HOME only when it is an absolute path (the XDG rules),
    // else ~/.config; with no usable $HOME, the home the password database gives.
    void configurationFolder_data() {
        QTest::addColumn<QByteArray>("config"); // null: unset
        QTest::addColumn<QByteArray>("home");   // null: unset
        QTest::addColumn<QString>("folder");    // "~" for the test's home, "pw" for the database's
        QTest::newRow("absolute") << QByteArray("/x/cfg") << QByteArray("/h") << "/x/cfg";
        // The doubled and the trailing slash must be gone from the result, since the test compares
        // plain strings.
        QTest::newRow("absolute, untidy") << QByteArray("/x//cfg/") << QByteArray("/h") << "/x/cfg";
        QTest::newRow("relative is ignored")
            << QByteArray("cfg") << QByteArray("/h") << "/h/.config";
        QTest::newRow("dot-relative is ignored")
            << QByteArray("./cfg") << QByteArray("/h") << "/h/.config";
        QTest::newRow("empty") << QByteArray("") << QByteArray("/h/") << "/h/.config";
        QTest::newRow("unset") << QByteArray() << QByteArray("/h") << "/h/.config";
        // Joining "/" and "/.config" without tidying would give "//.config".
        QTest::newRow("home is the root") << QByteArray() << QByteArray("/") << "/.config";
        QTest::newRow("no home") << QByteArray() << QByteArray() << "pw";
        QTest::newRow("empty home") << QByteArray() << QByteArray("") << "pw";
        // Both variables are relative, so both are passed over and the password database decides.
        QTest::newRow("relative home") << QByteArray("cfg") << QByteArray("h") << "pw";
    }
    void configurationFolder() {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, home);
        QFETCH(QString, folder);
        const QByteArray oldHome = qgetenv("HOME");
        // Null removes the variable and empty sets it to nothing. The rows treat these as separate
        // cases, though both must lead to the same folder.
        const auto set = [](const char* name, const QByteArray& value) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("XDG_CONFIG_HOME", config);
        set("HOME", home);
        // Must be called while the row's environment is in force; the result is kept so that
        // everything can be put back before it is compared.
        const QString file = TSettingsStore::FileOf(SettingsSection);
        qputenv("HOME", oldHome);
        FConfig->Use();
        if (folder == "pw") {
            // The entry belongs to the C library and must not be freed; a later lookup may
            // overwrite it.
            const passwd* entry = ::getpwuid(::getuid());
            QVERIFY(entry);
            folder = QDir::cleanPath(QString::fromLocal8Bit(entry->pw_dir) + "/.config");
        }
        QCOMPARE(file, folder + "/Quarnhelm/Tumbalo.conf");
        // Both sections share one file, which is why a write to one has to leave the other alone.
        QCOMPARE(TSettingsStore::FileOf(HighScoresSection),
                 TSettingsStore::FileOf(SettingsSection));
    }

    // The file goes to ~/.config, and nothing appears in the working folder.
    void relativeConfigFolderIsNotUsed() {
        const QByteArray oldHome = qgetenv("HOME");
        const QString work = QDir::currentPath();
        // With the test's folder as working folder, a relative "cfg" would land inside it, where
        // the Contents() check below would find it.
        QVERIFY(QDir::setCurrent(FConfig->Path()));
        qputenv("HOME", QFile::encodeName(FConfig->Path() + "/home"));
        qputenv("XDG_CONFIG_HOME", "cfg");
        QString failure;
        // The error is caught and kept instead of ending the test here, so the lines that restore
        // HOME and the working folder still run.
        try {
            FStore.WriteText(SettingsSection, "Lastuser", "Ann");
        } catch (const ERegistryException& e) {
            failure = e.Message();
        }
        // Read before the environment is restored, so that it looks for the file in the same place
        // as the write did.
        const QString read = FStore.ReadText(SettingsSection, "Lastuser", "Anonymous");
        qputenv("HOME", oldHome);
        QDir::setCurrent(work);
        FConfig->Use();
        // Compared first, so that a failed write is reported with its own message and not as a
        // wrong value or a missing file.
        QCOMPARE(failure, QString());
        QCOMPARE(read, "Ann");
        QCOMPARE(FConfig->Contents(), QStringList({"home"}));
        // The path is spelled out and the file opened directly, so this check does not depend on
        // where the store says its file is.
        QFile file(FConfig->Path() + "/home/.config/Quarnhelm/Tumbalo.conf");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[Settings]\nLastuser=Ann\n"));
    }
};

// Supplies a main() with a QCoreApplication, so the tests need no display. The include below
// brings in the meta-object code that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
