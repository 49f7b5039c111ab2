// The command line: help and version anywhere, anything else refused before a window
// opens, and a plain line instead of a crash when there is no display to open one on.
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The defaults describe a game that could not be started. Finished is false then, so a case that
// checks Finished first fails there and does not go on to judge an empty answer.
struct TResult {
    bool Finished = false;
    bool Crashed = false;
    int Status = -1;
    QString Out, Err;
};

// Runs the game with the given environment changes ("NAME=value" sets, "-NAME" removes);
// the display and language variables are removed first, so only what a case sets is
// there, in English unless the case chooses a language.
TResult Run(const QStringList& arguments, const QStringList& environment) {
    // Starts from the test's own environment, so PATH, HOME and the like stay as they are. What is
    // taken out below would otherwise let the developer's desktop decide the language or the
    // display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    // Applied in order after the removals, so an entry can put back a variable just taken out. The
    // name ends at the first '=' and the rest is the value: "LANGUAGE=sr:pl" sets LANGUAGE to
    // "sr:pl", and a value may itself hold a '='.
    for (const QString& entry : environment) {
        if (entry.startsWith(QLatin1Char('-')))
            env.remove(entry.mid(1));
        else
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    }
    QProcess p;
    // Must come before start(), since the child gets its environment when it is launched.
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TUMBALO_EXE), arguments);
    TResult r;
    if (!p.waitForStarted(5000))
        return r;
    // Long enough for any answer; a game that opened its window would still be running.
    r.Finished = p.waitForFinished(10000);
    // Finished keeps its false through the kill, which is how a case tells a game that went on
    // running from one that answered. The second wait lets the killed process end before its
    // status and output are read.
    if (!r.Finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    // The exit code means something only after a normal exit, so the cases look at Crashed before
    // they compare Status. A game killed above counts as crashed too.
    r.Crashed = p.exitStatus() != QProcess::NormalExit;
    r.Status = p.exitCode();
    r.Out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.Err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

bool HasQtTranslation(const QString& language) {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_%1.qm").arg(language));
}

} // namespace

// Each case starts a new process with its own environment through Run, so no case depends on
// another and their order does not matter. Most come as a pair: the _data slot fills a table and
// the slot of the same name runs once for each row.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // expected in stdout
        QTest::addColumn<QString>("err"); // expected in stderr (empty: stderr empty)

        // Looked for anywhere in stdout, so the usage line may be followed by the list of options.
        // The version text carries its newline, so a longer version number beginning with the same
        // digits would not match.
        const QString usage = QStringLiteral("Usage: tumbalo [options]");
        const QString version = QStringLiteral("tumbalo " TUMBALO_VERSION "\n");
        // No display at all: these never need one.
        QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << 0 << usage
                                << QString();
        QTest::newRow("-h") << QStringList{"-h"} << QStringList{} << 0 << usage << QString();
        QTest::newRow("--version")
            << QStringList{"--version"} << QStringList{} << 0 << version << QString();
        QTest::newRow("-v") << QStringList{"-v"} << QStringList{} << 0 << version << QString();

        // With a platform that would show the game, refusals must end before it starts.
        const QStringList offscreen{"QT_QPA_PLATFORM=offscreen"};
        // Status 2 marks a refused command line, as against 1 for a game that cannot open its
        // display and 0 for an answer.
        QTest::newRow("unknown option")
            << QStringList{"--fullscreen"} << offscreen << 2 << QString()
            << QStringLiteral("tumbalo: Unknown option 'fullscreen'.");
        // The whole word must be named in the refusal. Read as a bundle of short options,
        // "-platform" would be reported by single letters, and Qt's GUI start would take
        // "-platform xcb" for itself if it saw the arguments first.
        QTest::newRow("one-dash word")
            << QStringList{"-platform", "xcb"} << offscreen << 2 << QString()
            << QStringLiteral("tumbalo: Unknown option 'platform'.");
        QTest::newRow("argument") << QStringList{"scores.txt"} << offscreen << 2 << QString()
                                  << QStringLiteral("tumbalo: unexpected argument 'scores.txt'.");
        QTest::newRow("help wins over a start")
            << QStringList{"--help"} << offscreen << 0 << usage << QString();
    }
    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const TResult r = Run(arguments, environment);
        // Checked first, because a killed game also counts as crashed and the reason would be lost
        // behind the next check.
        QVERIFY2(r.Finished, "still running: the game started instead of answering");
        QVERIFY(!r.Crashed);
        QCOMPARE(r.Status, status);
        // An empty expectation is a check as well: nothing at all may be printed on that stream.
        // So an error leaves stdout empty and an answer leaves stderr empty, which matters to
        // scripts that read one of them.
        if (out.isEmpty())
            QCOMPARE(r.Out, QString());
        else
            QVERIFY2(r.Out.contains(out), qPrintable(r.Out));
        // The message must stand at the very start, so a warning from Qt printed before it fails
        // the case. What follows it is left open here.
        if (err.isEmpty())
            QCOMPARE(r.Err, QString());
        else
            QVERIFY2(r.Err.startsWith(err), qPrintable(r.Err));
        // Every refusal also points to the help, whatever its first sentence says.
        if (status == 2)
            QVERIFY(r.Err.contains(QStringLiteral("tumbalo --help")));
    }

    // With no changes given, Run leaves neither a display nor a language set, so this is the
    // English help from a bare environment.
    void helpNamesBothOptions() {
        const TResult r = Run({QStringLiteral("--help")}, {});
        QVERIFY(r.Out.contains(QStringLiteral("--help")));
        QVERIFY(r.Out.contains(QStringLiteral("--version")));
    }

    // The language comes from the environment as in every gettext program: LANGUAGE (a
    // list), then LC_ALL, LC_MESSAGES, LANG; the C locale means English.
    void helpInTheDesktopsLanguage_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language"); // of Qt's own texts; empty for English
        QTest::addColumn<QString>("usage");    // the first line, ours
        QTest::addColumn<QString>("options");  // the heading, Qt's

        const QString english = QStringLiteral("Usage: tumbalo [options]");
        // The territory and encoding are dropped to find the translation: de_DE.UTF-8 leads to
        // "de". The language column holds the name by which Qt's own file is looked up, so it
        // follows the translation chosen and not the variable.
        QTest::newRow("LANG de") << QStringList{"LANG=de_DE.UTF-8"} << "de"
                                 << "Aufruf: tumbalo [Optionen]"
                                 << "Optionen:";
        QTest::newRow("LANGUAGE fr over LANG")
            << QStringList{"LANGUAGE=fr", "LANG=de_DE.UTF-8"} << "fr"
            << "Utilisation : tumbalo [options]"
            << "Options :";
        QTest::newRow("LC_ALL es over LANG")
            << QStringList{"LC_ALL=es_ES.UTF-8", "LANG=de_DE.UTF-8"} << "es"
            << "Uso: tumbalo [opciones]"
            << "Opciones:";
        QTest::newRow("LC_MESSAGES it over LANG")
            << QStringList{"LC_MESSAGES=it_IT.UTF-8", "LANG=de_DE.UTF-8"} << "it"
            << "Utilizzo: tumbalo [opzioni]"
            << "Opzioni:";
        // Here the territory belongs to the name of the translation: it is pt_BR, not pt.
        QTest::newRow("LANG pt_BR") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR"
                                    << "Uso: tumbalo [opções]"
                                    << "Opções:";
        QTest::newRow("LANG pt_PT: the only Portuguese")
            << QStringList{"LANG=pt_PT.UTF-8"} << "pt_BR"
            << "Uso: tumbalo [opções]"
            << "Opções:";
        // C.UTF-8 in LANG does not switch translation off, so LANGUAGE still counts. Compare the
        // row further down where LC_ALL is plain C and LANGUAGE is ignored.
        QTest::newRow("LANGUAGE nl with LANG C.UTF-8")
            << QStringList{"LANGUAGE=nl", "LANG=C.UTF-8"} << "nl"
            << "Gebruik: tumbalo [opties]"
            << "Opties:";
        // The list is tried from the left: "sr" has no translation, so the search moves on to "pl"
        // and does not fall back to English at the first miss.
        QTest::newRow("LANGUAGE list, first not shipped")
            << QStringList{"LANGUAGE=sr:pl", "LANG=pl_PL.UTF-8"} << "pl"
            << "Sposób użycia: tumbalo [opcje]"
            << "Opcje:";
        QTest::newRow("LANG hu") << QStringList{"LANG=hu_HU.UTF-8"} << "hu"
                                 << "Használat: tumbalo [kapcsolók]"
                                 << "Kapcsolók:";
        // English needs no translation file but still counts as a match. If "en" were passed over
        // as not found, the search would go on to "de" and show German to someone who put English
        // first.
        QTest::newRow("LANGUAGE en before de") << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"}
                                               << QString() << english << "Options:";
        QTest::newRow("LC_ALL C silences LANGUAGE")
            << QStringList{"LC_ALL=C", "LANGUAGE=de"} << QString() << english << "Options:";
        QTest::newRow("LANG not translated")
            << QStringList{"LANG=ja_JP.UTF-8"} << QString() << english << "Options:";
        QTest::newRow("nothing set") << QStringList{} << QString() << english << "Options:";
    }
    void helpInTheDesktopsLanguage() {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QFETCH(QString, usage);
        QFETCH(QString, options);
        const TResult r = Run({QStringLiteral("--help")}, environment);
        QVERIFY(r.Finished && !r.Crashed);
        QCOMPARE(r.Status, 0);
        QCOMPARE(r.Err, QString());
        // value(0) gives an empty string when there is no such line, so missing output fails the
        // comparison instead of reading past the list.
        const QStringList lines = r.Out.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), usage);
        // The heading is Qt's text. English is built in and can be expected anywhere, while
        // another language is checked only where Qt's file for it is installed. The usage line
        // above is the game's own and is required in either case.
        if (language.isEmpty() || HasQtTranslation(language))
            QVERIFY2(lines.contains(options), qPrintable(r.Out));
        // The options and the description are translated too, not only the first line.
        QVERIFY(r.Out.contains(QStringLiteral("-h, --help")));
        // The English description must be gone when a translation was chosen, which also holds
        // without Qt's file.
        if (!language.isEmpty())
            QVERIFY2(!r.Out.contains(QStringLiteral("Show this help")), qPrintable(r.Out));
    }

    // Errors in German: Qt's own, ours, and those said before or while Qt starts.
    void errorsInTheDesktopsLanguage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::addColumn<bool>("qtText");
        const QString more = QStringLiteral("Mit „tumbalo --help“ erfahren Sie mehr.\n");
        const QStringList german{"LANG=de_DE.UTF-8", "QT_QPA_PLATFORM=offscreen"};
        // The one row whose sentence comes from Qt, hence the true at its end: without Qt's German
        // file it cannot be expected. The second line is the game's own.
        QTest::newRow("unknown option")
            << QStringList{"--fullscreen"} << german << 2
            << "tumbalo: Unbekannte Option 'fullscreen'.\n" + more << true;
        QTest::newRow("argument") << QStringList{"stray.txt"} << german << 2
                                  << "tumbalo: unerwartetes Argument „stray.txt“.\n" + more
                                  << false;
        // QT_QPA_PLATFORM is left out on purpose in this row and the next, since the offscreen
        // platform needs no display and the game would start.
        QTest::newRow("no display")
            << QStringList{} << QStringList{"LANG=de_DE.UTF-8"} << 1
            << QStringLiteral("tumbalo: Start nicht möglich: keine Anzeige gefunden (weder "
                              "DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n")
            << false;
        QTest::newRow("X display not there")
            << QStringList{} << QStringList{"LANG=de_DE.UTF-8", "DISPLAY=:4987"} << 1
            << QStringLiteral(
                   "tumbalo: Start nicht möglich: die Anzeige „:4987“ lässt sich nicht öffnen.\n")
            << false;
    }
    void errorsInTheDesktopsLanguage() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, status);
        QFETCH(QString, err);
        QFETCH(bool, qtText);
        if (qtText && !HasQtTranslation(QStringLiteral("de")))
            QSKIP("Qt's own German translation is not installed");
        // An X server for display 4987 would listen on this socket. The game could then open its
        // window, and the row that counts on a missing display would prove nothing.
        if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X4987")))
            QSKIP("an X server runs on display :4987");
        const TResult r = Run(arguments, environment);
        QVERIFY(r.Finished && !r.Crashed);
        QCOMPARE(r.Status, status);
        // The whole of stderr is compared, newline included, so an extra line from Qt before or
        // after the sentence fails the case.
        QCOMPARE(r.Err, err);
        QCOMPARE(r.Out, QString());
    }

    // One plain sentence and status 1, never Qt's abort.
    void noDisplay_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("says");
        QTest::newRow("nothing set") << QStringList{} << QStringLiteral("no display found");
        // A display number no server listens on.
        QTest::newRow("X display not there")
            << QStringList{"DISPLAY=:4987"}
            << QStringLiteral("the display \":4987\" cannot be opened");
        // A Wayland client looks for its socket by the display's name in XDG_RUNTIME_DIR, here
        // /tmp/tumbalo-no-such-display. The platform is named so that Qt goes for Wayland and not
        // for X.
        QTest::newRow("Wayland display not there")
            << QStringList{"WAYLAND_DISPLAY=tumbalo-no-such-display", "QT_QPA_PLATFORM=wayland",
                           "XDG_RUNTIME_DIR=/tmp"}
            << QStringLiteral("the Wayland display \"tumbalo-no-such-display\" cannot be opened");
    }
    void noDisplay() {
        QFETCH(QStringList, environment);
        QFETCH(QString, says);
        if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X4987")))
            QSKIP("an X server runs on display :4987");
        const TResult r = Run({}, environment);
        QVERIFY(r.Finished);
        // Left to itself, Qt aborts when no platform can be opened, which ends the process by a
        // signal and shows up here as a crash.
        QVERIFY2(!r.Crashed, qPrintable(r.Err));
        QCOMPARE(r.Status, 1);
        QVERIFY2(r.Err.startsWith(QStringLiteral("tumbalo: cannot start: ")), qPrintable(r.Err));
        QVERIFY2(r.Err.contains(says), qPrintable(r.Err));
        // One newline in all, together with the ending checked next, means exactly one line that
        // closes with a full stop.
        QCOMPARE(r.Err.count(QLatin1Char('\n')), 1);
        QVERIFY(r.Err.endsWith(QStringLiteral(".\n")));
        QCOMPARE(r.Out, QString());
    }
};

// Runs without a GUI application, so the test itself needs no display and can take it away from
// the game.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
