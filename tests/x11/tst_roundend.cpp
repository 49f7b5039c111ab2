// A whole round of the real game, to its end: the name typed on the keyboard, the table
// read off the screen, the next round, and the entry still there after a restart.
#include "BoardReader.h"
#include "X11Fixture.h"

#include "scores/HighScoreList.h"
#include "windows/Form3.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// A visible window of the game named exactly so, other than the main window.
QString DialogNamed(const TGameProcess& game, const QString& name) {
    const QStringList ids =
        Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(
                     game.Running() ? const_cast<TGameProcess&>(game).Process().processId() : 0),
                 QStringLiteral("--name"), QStringLiteral("^%1$").arg(name)})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : ids)
        if (id != game.Window())
            return id;
    return {};
}

void ClickIn(const QString& window, QPoint at) {
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
             QString::number(at.x()), QString::number(at.y())});
    Settle(50);
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

QString WaitForDialog(const TGameProcess& game, const QString& name, int ms = 10000) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        const QString id = DialogNamed(game, name);
        if (!id.isEmpty()) {
            Settle(200); // painted
            return id;
        }
        Settle(50);
    }
    return {};
}

// Plays the whole board with the mouse, the unicorn dialog closed by its button; gives
// the score on the screen at the end.
QString PlayWholeBoard(TGameProcess& game) {
    const TScreenReader reader(game);
    TMemoryPlayer player(game, reader);
    while (player.CardsLeft() > 0) {
        const auto turn = player.PlayTurn(true);
        if (!turn)
            return QStringLiteral("a card did not turn");
        if (turn->Unicorns()) {
            const QString dialog = WaitForDialog(game, QStringLiteral("Form5"));
            if (dialog.isEmpty())
                return QStringLiteral("no unicorn dialog");
            ClickIn(dialog, {151, 143});
            QDeadlineTimer gone(5000);
            while (!DialogNamed(game, QStringLiteral("Form5")).isEmpty() && !gone.hasExpired())
                Settle(50);
        }
        // The last pair leads straight into the round end: its dialog is waited for there.
        if (player.CardsLeft() > 0 && !player.WaitForOutcome(*turn))
            return QStringLiteral("a turn did not end");
    }
    return reader.Score();
}

// Puts each keysym on a free key of the keyboard map, so typing them does not depend on
// xdotool binding a spare key on the fly (a race a loaded machine loses now and then).
bool MapKeysyms(const QStringList& keysyms) {
    QProcess list;
    list.start(QStringLiteral("xmodmap"), {QStringLiteral("-pke")});
    if (!list.waitForFinished(10000) || list.exitCode() != 0)
        return false;
    QStringList free;
    for (const QString& line : QString::fromLocal8Bit(list.readAllStandardOutput()).split('\n')) {
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        if (words.size() == 3 && words[0] == QLatin1String("keycode") && words[2] == "=" &&
            words[1].toInt() > 8)
            free.append(words[1]);
    }
    if (free.size() < keysyms.size())
        return false;
    for (int i = 0; i < int(keysyms.size()); ++i)
        if (QProcess::execute(QStringLiteral("xmodmap"),
                              {QStringLiteral("-e"),
                               QStringLiteral("keycode %1 = %2 %2").arg(free[i], keysyms[i])}) != 0)
            return false;
    Settle(500); // the game has heard of the new map
    return true;
}

// Sends the window manager's close request and waits for the program to end.
bool CloseByWindowManager(TGameProcess& game, int* exitCode) {
    QProcess::execute(QStringLiteral("wmctrl"),
                      {QStringLiteral("-i"), QStringLiteral("-c"), game.Window()});
    if (!game.Process().waitForFinished(3000))
        return false;
    *exitCode =
        game.Process().exitStatus() == QProcess::NormalExit ? game.Process().exitCode() : -1;
    return true;
}

// The table as the dialog draws it, made here with the same labels and fonts.
QImage ExpectedRows(const QList<TRekord>& table) {
    TForm3 form(nullptr);
    // Shown, so it takes up its skin, but never mapped on the screen.
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    for (int row = 1; row <= TForm3::Rows; ++row) {
        form.Names[row - 1]->SetCaption(table[row - 1].Nev);
        form.Scores[row - 1]->SetCaption(QString::number(table[row - 1].Pont));
    }
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the table's rows on the screen differ from the rows drawn here.
int RowsDiffering(const QString& tableWindow, const QList<TRekord>& expected) {
    const QImage screen = GrabScreen().copy(WindowGeometry(tableWindow));
    const QImage want = ExpectedRows(expected);
    int differing = 0;
    for (int y = 80; y < 80 + 16 * 10; ++y)
        for (int x = 40; x < 290; ++x)
            differing += screen.pixel(x, y) != want.pixel(x, y);
    if (differing) {
        screen.save(QStringLiteral("roundend-table-screen.png"));
        want.save(QStringLiteral("roundend-table-expected.png"));
    }
    return differing;
}

} // namespace

class RoundEndTest : public QObject {
    Q_OBJECT

private slots:
    void WholeRoundToTheTable() {
        QTemporaryDir config;
        const QString configEnv = QStringLiteral("XDG_CONFIG_HOME=") + config.path();
        auto game = std::make_unique<TGameProcess>();
        QVERIFY(game->Start({configEnv}));
        const QString score = PlayWholeBoard(*game);
        QVERIFY2(score.toInt() >= 40, qPrintable(score));

        const QString entry = WaitForDialog(*game, QStringLiteral("Tumbalo"));
        QVERIFY2(!entry.isEmpty(), "the name entry opens");
        QCOMPARE(WindowGeometry(entry).size(), QSize(300, 180));
        // The pre-filled name is selected: typing replaces it.
        const QString name = QStringLiteral("Zo\u00eb \u03a9\u03bc\u03ad\u03b3\u03b1");
        QVERIFY(MapKeysyms({QStringLiteral("ediaeresis"), QStringLiteral("Greek_OMEGA"),
                            QStringLiteral("Greek_mu"), QStringLiteral("Greek_epsilonaccent"),
                            QStringLiteral("Greek_gamma"), QStringLiteral("Greek_alpha")}));
        Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), name});
        Settle(200);
        ClickIn(entry, {112 + 37, 138 + 12});

        const QString tableWindow = WaitForDialog(*game, QStringLiteral("High Scores"));
        QVERIFY2(!tableWindow.isEmpty(), "the table opens");
        // The table as it must be: the defaults with the new entry in its place.
        QList<TRekord> expected;
        for (int p = 1; p <= 9; ++p)
            expected.append(THighScoreList::DefaultEntry(11 - p));
        expected.append(TRekord(name, score.toInt()));
        std::stable_sort(expected.begin(), expected.end(),
                         [](const TRekord& a, const TRekord& b) { return a.Pont > b.Pont; });
        QCOMPARE(RowsDiffering(tableWindow, expected), 0);
        ClickIn(tableWindow, {102 + 50, 256 + 12});

        // A fresh round on the same board.
        const TScreenReader reader(*game);
        QTRY_COMPARE_WITH_TIMEOUT(reader.Score(), QStringLiteral("000"), 5000);
        QVERIFY(reader.Bonus() == QStringLiteral("300") || reader.Bonus() == QStringLiteral("299"));
        for (int n = 1; n <= 48; ++n)
            QCOMPARE(reader.CardAt(n), Back);

        // Ended as a user ends it, the entry is in the file.
        TWindowManager wm;
        QVERIFY(wm.Start());
        int exitCode = -2;
        QVERIFY2(CloseByWindowManager(*game, &exitCode), "the close command ends the game");
        QCOMPARE(exitCode, 0);
        {
            QSettings stored(config.filePath(QStringLiteral("Quarnhelm/Tumbalo.conf")),
                             QSettings::IniFormat);
            QCOMPARE(stored.value(QStringLiteral("Settings/Lastuser")).toString(), name);
            bool found = false;
            for (int p = 1; p <= 10; ++p)
                found |=
                    stored.value(QStringLiteral("HighScores/nev%1").arg(p)).toString() == name &&
                    stored.value(QStringLiteral("HighScores/pont%1").arg(p)).toString() ==
                        QString::number(score.toInt());
            QVERIFY2(found, "the new entry is stored");
        }
        // Started again, it shows the same table through the High scores button, and ends
        // by the close command as well.
        game = std::make_unique<TGameProcess>();
        QVERIFY(game->Start({configEnv}));
        game->ClickAt(655 + 20, 330 + 20);
        const QString again = WaitForDialog(*game, QStringLiteral("High Scores"));
        QVERIFY2(!again.isEmpty(), "the High scores button opens the table");
        QCOMPARE(RowsDiffering(again, expected), 0);
        ClickIn(again, {102 + 50, 256 + 12});
        QTRY_VERIFY_WITH_TIMEOUT(DialogNamed(*game, QStringLiteral("High Scores")).isEmpty(), 5000);
        QVERIFY2(CloseByWindowManager(*game, &exitCode), "the close command ends the game");
        QCOMPARE(exitCode, 0);
        QSettings reread(config.filePath(QStringLiteral("Quarnhelm/Tumbalo.conf")),
                         QSettings::IniFormat);
        QCOMPARE(reread.value(QStringLiteral("Settings/Lastuser")).toString(), name);
    }

    // Below the table, Quit ends the program at once with status 0 and writes nothing.
    void QuitEndsTheProgram() {
        QTemporaryDir config;
        QDir(config.path()).mkpath(QStringLiteral("Quarnhelm"));
        QByteArray table = "[HighScores]\n";
        for (int p = 1; p <= 10; ++p)
            table +=
                "nev" + QByteArray::number(p) + "=Best\npont" + QByteArray::number(p) + "=999\n";
        const QString file = config.filePath(QStringLiteral("Quarnhelm/Tumbalo.conf"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(table);
        }
        TGameProcess game;
        QVERIFY(game.Start({QStringLiteral("XDG_CONFIG_HOME=") + config.path()}));
        const QString score = PlayWholeBoard(game);
        QVERIFY2(score.toInt() > 0, qPrintable(score));
        const QString won = WaitForDialog(game, QStringLiteral("Form6"));
        QVERIFY2(!won.isEmpty(), "the round-won dialog opens");
        ClickIn(won, {56 + 37, 128 + 12});
        QVERIFY2(game.Process().waitForFinished(2000), "Quit ends the program");
        QCOMPARE(game.Process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.Process().exitCode(), 0);
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), table);
    }
};

TUMBALO_X11_MAIN(RoundEndTest)
#include "tst_roundend.moc"
