// The names as a child hears them in the real game: the executable on a private X server,
// heard through a private sound server's null sink, played with the mouse.
#include "PulseFixture.h"
#include "SoundClips.h"
#include "sound/Synthesizer.h"
#include "x11/BoardReader.h"
#include "x11/X11Fixture.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

constexpr int Rate = TRecorder::Rate;

const char* const Words[25] = {
    "Unicorn", "Ant",       "Bee",      "Cat",     "Deer",  "Elephant", "Fox",  "Goose",   "Hippo",
    "Iguana",  "Jellyfish", "Kangaroo", "Lizard",  "Mouse", "Narwhal",  "Owl",  "Penguin", "Quail",
    "Rabbit",  "Snail",     "Turtle",   "Vulture", "Wolf",  "Yak",      "Zebra"};

// How long the game's name for a face lasts in the recording, in its frames.
qint64 NameFrames(int face) {
    static TSynthesizer synthesizer;
    return qint64(synthesizer
                      .Render(QString::fromLatin1(Words[face]) + QLatin1Char('!'),
                              QStringLiteral("en"))
                      .size()) *
           Rate / TSynthesizer::Rate;
}

// Pings a window the way a window manager does and times the answer.
class TPinger {
public:
    TPinger() {
        FC = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(FC))
            return;
        FRoot = xcb_setup_roots_iterator(xcb_get_setup(FC)).data->root;
        // The answer comes back to the root window.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(FC, FRoot, XCB_CW_EVENT_MASK, &mask);
        FProtocols = Atom("WM_PROTOCOLS");
        FPing = Atom("_NET_WM_PING");
    }
    ~TPinger() {
        if (FC)
            xcb_disconnect(FC);
    }
    // The slowest answer while pinging for ms milliseconds, or -1 when one never came.
    int Worst(const QString& window, int ms) {
        const xcb_window_t id = window.toUInt();
        int worst = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            const int took = Ping(id, 1000);
            if (took < 0)
                return -1;
            worst = qMax(worst, took);
            QThread::msleep(10);
        }
        return worst;
    }

private:
    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            FC, xcb_intern_atom(FC, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    }
    int Ping(xcb_window_t window, int timeoutMs) {
        const uint32_t serial = ++FSerial;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = FProtocols;
        message.data.data32[0] = FPing;
        message.data.data32[1] = serial;
        message.data.data32[2] = window;
        xcb_send_event(FC, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(FC);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(FC)) {
                const auto* m = reinterpret_cast<xcb_client_message_event_t*>(event);
                const bool answer = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                                    m->data.data32[0] == FPing && m->data.data32[1] == serial;
                std::free(event);
                if (answer)
                    return int(waited.elapsed());
            }
            QThread::msleep(1);
        }
        return -1;
    }

    xcb_connection_t* FC = nullptr;
    xcb_window_t FRoot = 0;
    xcb_atom_t FProtocols = 0, FPing = 0;
    uint32_t FSerial = 0;
};

// A socket that takes connections into its queue and never answers them.
class TMuteSocket {
public:
    explicit TMuteSocket(const QString& path) : FPath(path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (size_t(name.size()) >= sizeof(address.sun_path))
            return;
        memcpy(address.sun_path, name.constData(), size_t(name.size()));
        FFd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (FFd >= 0 && (bind(FFd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0 ||
                         listen(FFd, 16) < 0)) {
            close(FFd);
            FFd = -1;
        }
    }
    ~TMuteSocket() {
        if (FFd >= 0)
            close(FFd);
    }
    bool Listening() const { return FFd >= 0; }
    QString Path() const { return FPath; }

private:
    QString FPath;
    int FFd = -1;
};

// The game's visible dialog of that title, other than its main window; empty when none.
QString DialogNamed(TGameProcess& game, const QString& title) {
    if (!game.Running())
        return {};
    const QStringList ids =
        Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(game.Process().processId()), QStringLiteral("--name"),
                 QStringLiteral("^%1$").arg(title)})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The search also finds a window by a title it had before.
    for (const QString& id : ids)
        if (id != game.Window() && Xdotool({QStringLiteral("getwindowname"), id}) == title)
            return id;
    return {};
}

void ClickIn(const QString& window, QPoint at) {
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
             QString::number(at.x()), QString::number(at.y())});
    Settle(50);
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

// A turn that cleared the board ended the round: its name entry and then the table hold
// the main window until they are answered, as a player answers them (OK, Close).
bool AnswerRoundEnd(TGameProcess& game) {
    for (const auto& [title, button] :
         {std::pair{QStringLiteral("Tumbalo"), QPoint(112 + 37, 138 + 12)},
          std::pair{QStringLiteral("High Scores"), QPoint(102 + 50, 256 + 12)}}) {
        QString dialog;
        if (!WaitUntil([&] { return !(dialog = DialogNamed(game, title)).isEmpty(); }, 10000))
            return false;
        Settle(200); // painted
        ClickIn(dialog, button);
        if (!WaitUntil([&] { return DialogNamed(game, title).isEmpty(); }, 5000))
            return false;
    }
    return true;
}

QString UnicornDialog() {
    return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), QStringLiteral("^Form5$")});
}

} // namespace

class SpeechGameTest : public QObject {
    Q_OBJECT

    TPulseServer FServer;
    std::unique_ptr<TRecorder> FRecorder;

    QStringList ClientEnvironment() const { return FServer.ClientEnvironment().toStringList(); }

    // Waits until the last 400 ms recorded are silent.
    bool WaitForQuiet() {
        return WaitUntil([&] {
            const qint64 end = FRecorder->Frames();
            if (end < Rate)
                return false;
            for (qint64 i = end - Rate * 2 / 5; i < end; ++i)
                if (FRecorder->Sample(i, 0) != 0 || FRecorder->Sample(i, 1) != 0)
                    return false;
            return true;
        });
    }

    // A fresh game with the settings given; started and its board painted (its sound module
    // comes with the first input).
    bool StartGame(TGameProcess& game, const QByteArray& settings,
                   const QStringList& environment = {}, const QString& program = {},
                   const QStringList& arguments = {}) {
        QDir(game.ConfigDir()).mkpath(QStringLiteral("Quarnhelm"));
        QFile file(game.ConfigDir() + QStringLiteral("/Quarnhelm/Tumbalo.conf"));
        if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
            return false;
        file.close();
        if (!game.Start(ClientEnvironment() + environment, program, arguments))
            return false;
        Settle(800); // the board on the screen
        return true;
    }

    // Ends the game with its exit button, as a child does; its exit status.
    static int ExitByButton(TGameProcess& game) {
        game.ClickAt(731, 26);
        QElapsedTimer clock;
        clock.start();
        const int status = game.WaitForExit(5000);
        qInfo("ended %lld ms after the click", clock.elapsed());
        return status;
    }

private slots:
    void initTestCase() {
        if (!TPulseServer::Installed())
            QSKIP("pulseaudio and pulseaudio-utils are not installed");
        QString error;
        QVERIFY2(FServer.Start(&error), qPrintable(error));
        FRecorder = std::make_unique<TRecorder>(FServer);
        QVERIFY2(FRecorder->Start(&error), qPrintable(error));
    }
    void cleanupTestCase() {
        if (FRecorder)
            FRecorder->Stop();
        FServer.Stop();
    }

    // Turn after turn, with the names on: the first card's click is heard whole, both names
    // follow in full, one after the other, and a pair's chime (or the unicorn's tune)
    // comes after the second name, whole and with nothing over it. Played until a
    // mismatch, a pair and the unicorn have each come at least once.
    void namesComeBetweenClickAndChime() {
        TGameProcess game;
        QVERIFY(StartGame(game, "[Settings]\nSayNames=1\n"));
        const TScreenReader reader(game);
        TMemoryPlayer player(game, reader);
        const QByteArray click = Streamed(0);
        bool mismatch = false, pair = false, unicorn = false;
        while (!(mismatch && pair && unicorn) && player.CardsLeft() > 0) {
            QVERIFY(WaitForQuiet());
            const qint64 mark = FRecorder->Frames();
            const auto turn = player.PlayTurn(false);
            QVERIFY(turn);
            // With two long names queued the turn's wait lasts up to about 2.3 s, longer
            // than the board reader's usual patience.
            QElapsedTimer outcome;
            outcome.start();
            const int expected = turn->Pair() ? Empty : Back;
            for (int n : {turn->First, turn->Second})
                QVERIFY(reader.WaitFor(
                    n, [expected](int shown) { return shown == expected; }, 6000));
            const qint64 waited = outcome.elapsed();
            if (turn->Unicorns()) {
                QTRY_VERIFY_WITH_TIMEOUT(!UnicornDialog().isEmpty(), 5000);
            }
            QVERIFY(WaitForQuiet());
            const QString what = QStringLiteral("%1 and %2")
                                     .arg(QLatin1String(Words[turn->FirstFace]),
                                          QLatin1String(Words[turn->SecondFace]));

            const qint64 clickAt = FRecorder->Find(click, mark);
            QVERIFY2(clickAt >= 0, qPrintable(what + QStringLiteral(": first click")));
            const qint64 namesFrom = clickAt + click.size() / 4;
            qint64 namesTo = FRecorder->Frames();
            if (turn->Pair()) {
                const QByteArray tune = Streamed(turn->Unicorns() ? 2 : 1);
                const qint64 tuneAt = FRecorder->Find(tune, mark);
                const auto [startAt, kept] = FRecorder->LongestStart(tune, mark);
                QVERIFY2(tuneAt > namesFrom,
                         qPrintable(QStringLiteral("%1: the clip whole after the names; its "
                                                   "longest whole start %2 ms at %3 ms, the "
                                                   "names from %4 ms")
                                        .arg(what)
                                        .arg(kept * 1000 / Rate)
                                        .arg((startAt - clickAt) * 1000 / Rate)
                                        .arg((namesFrom - clickAt) * 1000 / Rate)));
                namesTo = tuneAt;
                // Nothing after the clip but silence.
                QVERIFY(FRecorder->Segments(tuneAt + tune.size() / 4 + Rate / 100).isEmpty());
            }
            QList<TSegment> names;
            for (const TSegment& s : FRecorder->Segments(namesFrom, Rate / 20))
                if (s.Start < namesTo)
                    names.append(s);
            QVERIFY2(!names.isEmpty(), qPrintable(what + QStringLiteral(": no names")));
            const qint64 heard = qMin(names.last().End, namesTo) - names.first().Start;
            const qint64 both = NameFrames(turn->FirstFace) + NameFrames(turn->SecondFace);
            QVERIFY2(heard >= both * 95 / 100,
                     qPrintable(QStringLiteral("%1: %2 ms heard, the names last %3 ms")
                                    .arg(what)
                                    .arg(heard * 1000 / Rate)
                                    .arg(both * 1000 / Rate)));
            qInfo("%s: names %lld ms heard of %lld ms; the turn ended %lld ms after the second "
                  "face showed",
                  qPrintable(what), heard * 1000 / Rate, both * 1000 / Rate, waited);
            if (turn->Pair())
                QVERIFY2(namesTo - names.last().End < Rate * 2 / 5,
                         qPrintable(what + QStringLiteral(": the clip follows the name")));
            if (turn->Unicorns()) {
                const QString dialog = UnicornDialog();
                Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), dialog,
                         QStringLiteral("151"), QStringLiteral("143")});
                Settle(50);
                Xdotool({QStringLiteral("click"), QStringLiteral("1")});
                QTRY_VERIFY_WITH_TIMEOUT(UnicornDialog().isEmpty(), 5000);
            }
            (turn->Unicorns() ? unicorn : turn->Pair() ? pair : mismatch) = true;
        }
        QVERIFY(mismatch && pair && unicorn);
        // The unicorn pair may be the board's last.
        if (player.CardsLeft() == 0)
            QVERIFY2(AnswerRoundEnd(game), "the round's end is answered");
        QCOMPARE(ExitByButton(game), 0);
    }

    // With the names off (as they are at first), or with sound off, a turn sounds as it did
    // before there were names: clicks and the chime, or nothing at all.
    void offMeansNoNames_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("sound");
        QTest::newRow("names never switched on") << QByteArray() << true;
        QTest::newRow("names switched off") << QByteArray("[Settings]\nSayNames=0\n") << true;
        QTest::newRow("sound off") << QByteArray("[Settings]\nSayNames=1\nSound=0\n") << false;
    }
    void offMeansNoNames() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, sound);
        TGameProcess game;
        QVERIFY(StartGame(game, settings));
        const TScreenReader reader(game);
        TMemoryPlayer player(game, reader);
        for (int turns = 0; turns < 3; ++turns) {
            QVERIFY(WaitForQuiet());
            const qint64 mark = FRecorder->Frames();
            const auto turn = player.PlayTurn(true);
            QVERIFY(turn);
            QVERIFY(player.WaitForOutcome(*turn));
            QVERIFY(WaitForQuiet());
            const QList<TSegment> heard = FRecorder->Segments(mark, Rate / 50);
            if (!sound) {
                QVERIFY(heard.isEmpty());
                continue;
            }
            QVERIFY(!heard.isEmpty());
            // Clicks (49 ms) and, for a pair, the chime: nothing as long as a name in between.
            const qint64 tuneAt = turn->Pair() ? FRecorder->Find(Streamed(1), mark) : -1;
            for (const TSegment& s : heard)
                if (tuneAt < 0 || s.End < tuneAt)
                    QVERIFY2(
                        s.End - s.Start < Rate / 10,
                        qPrintable(
                            QStringLiteral("%1 ms of sound").arg((s.End - s.Start) * 1000 / Rate)));
        }
        QCOMPARE(ExitByButton(game), 0);
    }

    // No speech engine (the engines' libraries shadowed by empty files) and a speech
    // service whose socket never answers: the game starts, plays its clicks and chimes
    // without names, answers its window at once throughout, says why on stderr in one
    // line, and ends as usual.
    void noEngineAndDeadServiceStaySilent() {
        QTemporaryDir shadow;
        for (const char* name :
             {"libespeak-ng.so.1", "libflite.so.1", "libflite_cmu_us_slt.so.1"}) {
            QFile empty(shadow.filePath(QLatin1String(name)));
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(shadow.path()).mkpath(QStringLiteral("run/speech-dispatcher")));
        const TMuteSocket mute(
            shadow.filePath(QStringLiteral("run/speech-dispatcher/speechd.sock")));
        QVERIFY(mute.Listening());
        const QString errors = shadow.filePath(QStringLiteral("stderr.txt"));
        TGameProcess game;
        QElapsedTimer started;
        started.start();
        QVERIFY(
            StartGame(game, "[Settings]\nSayNames=1\n",
                      {QStringLiteral("LD_LIBRARY_PATH=") + shadow.path(),
                       QStringLiteral("SPEECHD_ADDRESS=unix_socket:") + mute.Path(),
                       QStringLiteral("XDG_RUNTIME_DIR=") + shadow.filePath(QStringLiteral("run"))},
                      QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("exec \"$0\" 2>\"$1\""),
                       QStringLiteral(TUMBALO_EXE), errors}));
        TPinger pinger;
        QVERIFY(pinger.Worst(game.Window(), 300) >= 0);
        const TScreenReader reader(game);
        int worst = 0;
        for (int turn = 0; turn < 3; ++turn) {
            QVERIFY(WaitForQuiet());
            const qint64 mark = FRecorder->Frames();
            game.ClickAt(CardCentre(2 * turn + 1).x(), CardCentre(2 * turn + 1).y());
            worst = qMax(worst, pinger.Worst(game.Window(), 300));
            game.ClickAt(CardCentre(2 * turn + 2).x(), CardCentre(2 * turn + 2).y());
            const int during = pinger.Worst(game.Window(), 1500);
            QVERIFY2(during >= 0, "the window stopped answering");
            worst = qMax(worst, during);
            QVERIFY(WaitForQuiet());
            QVERIFY2(FRecorder->Find(Streamed(0), mark) >= 0, "the click is heard");
            for (const TSegment& s : FRecorder->Segments(mark, Rate / 50))
                if (FRecorder->Find(Streamed(1), mark) < 0 ||
                    s.End < FRecorder->Find(Streamed(1), mark))
                    QVERIFY(s.End - s.Start < Rate / 10);
        }
        QVERIFY2(worst < 100, qPrintable(QStringLiteral("answered after %1 ms").arg(worst)));
        QCOMPARE(ExitByButton(game), 0);
        QFile file(errors);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLocal8Bit(file.readAll())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .filter(QStringLiteral("spoken names"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(QLatin1String("tumbalo: no spoken names: ")),
                 qPrintable(lines[0]));
        Q_UNUSED(reader);
    }
};

TUMBALO_X11_MAIN(SpeechGameTest)
#include "tst_game.moc"
