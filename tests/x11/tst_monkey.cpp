// A monkey at the real game: random clicks, drags, wheel turns and keys at a high rate over
// whatever windows the game shows, now and then a stretch of real play so that rounds end and
// their dialogs come up, and the game's health checked as it goes: the process alive, its
// windows answering, the numbers on the screen sane, no sanitizer report, no spinning.
//
// The suite runs a short monkey; TUMBALO_MONKEY_EVENTS sets a number of events instead (the
// long run, see monkey-long), TUMBALO_MONKEY_SEED a seed.
#include "BoardReader.h"
#include "X11Fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

// Keys a child might press; no Alt or Super, which a window manager takes for itself.
const QList<quint32> KeySyms = {'a',    'b',    'e',    'n',    'q',    'x',    'z',    '0',
                                '1',    '9',    ' ',    0xff0d, 0xff1b, 0xff09, 0xff08, 0xff51,
                                0xff52, 0xff53, 0xff54, 0xff50, 0xff57, 0xff55, 0xff56, 0xffff,
                                0xffbe, 0xffbf, 0xffc0, 0xffc3, 0xffc6, 0xffc9, 0xff8d, 0xff67};
constexpr quint32 ShiftSym = 0xffe1, ControlSym = 0xffe3;

struct TWindow {
    xcb_window_t Id = 0;
    QRect Rect;
};

// Our own connection to the display: windows, synthetic input and pings.
class TDisplay {
public:
    TDisplay() {
        FC = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(FC))
            return;
        const xcb_setup_t* setup = xcb_get_setup(FC);
        FScreen = xcb_setup_roots_iterator(setup).data;
        FRoot = FScreen->root;
        // Qt answers a ping by sending it back to the root window with this mask.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(FC, FRoot, XCB_CW_EVENT_MASK, &mask);
        FPid = Atom("_NET_WM_PID");
        FProtocols = Atom("WM_PROTOCOLS");
        FPing = Atom("_NET_WM_PING");
        FDelete = Atom("WM_DELETE_WINDOW");
        FName = Atom("_NET_WM_NAME");
        FUtf8 = Atom("UTF8_STRING");
        ReadKeyboard(setup);
    }
    ~TDisplay() {
        if (FC)
            xcb_disconnect(FC);
    }
    bool Ok() const { return FC && !xcb_connection_has_error(FC) && FScreen; }
    QSize Size() const { return {FScreen->width_in_pixels, FScreen->height_in_pixels}; }

    // The viewable windows of a process, bottom of the stack first.
    QList<TWindow> WindowsOf(qint64 pid) {
        QList<TWindow> found;
        Collect(FRoot, pid, 0, found);
        return found;
    }

    void Move(QPoint at) {
        Fake(XCB_MOTION_NOTIFY, 0, at);
        ++Events;
    }
    void Button(int button, bool press) {
        Fake(press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, uint8_t(button), {});
        ++Events;
    }
    void Key(quint32 sym, bool press) {
        if (const xcb_keycode_t code = FKeys.value(sym)) {
            Fake(press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code, {});
            ++Events;
        }
    }
    void Flush() { xcb_flush(FC); }

    static constexpr int Gone = -2;

    // Sends a ping and waits for the answer; how long it took, -1 for none, or Gone.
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
        // A dialog deleted since the last look takes no message: not a game that hangs.
        if (xcb_generic_error_t* error = xcb_request_check(
                FC, xcb_send_event_checked(FC, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                           reinterpret_cast<const char*>(&message)))) {
            std::free(error);
            return Gone;
        }
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(FC)) {
                const bool answer =
                    (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                    reinterpret_cast<xcb_client_message_event_t*>(event)->data.data32[0] == FPing &&
                    reinterpret_cast<xcb_client_message_event_t*>(event)->data.data32[1] == serial;
                std::free(event);
                if (answer)
                    return int(waited.elapsed());
            }
            QThread::msleep(2);
        }
        return Exists(window) ? -1 : Gone;
    }

    bool Exists(xcb_window_t window) {
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(FC, xcb_get_window_attributes(FC, window), nullptr);
        std::free(reply);
        return reply != nullptr;
    }

    // What a window manager sends when the user closes a window.
    void Close(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = FProtocols;
        message.data.data32[0] = FDelete;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(FC, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(FC);
    }

    QString Title(xcb_window_t window) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            FC, xcb_get_property(FC, 0, window, FName, FUtf8, 0, 256), nullptr);
        QString title;
        if (reply)
            title = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                      xcb_get_property_value_length(reply));
        std::free(reply);
        return title;
    }

    // Whether a window of another program (a window manager's menu, say) lies over `rect`
    // above the stack's place of the window `ours`.
    bool CoveredByOthers(xcb_window_t ours, const QRect& rect, qint64 pid) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(FC, xcb_query_tree(FC, FRoot), nullptr);
        if (!tree)
            return true;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int n = xcb_query_tree_children_length(tree);
        bool above = false, covered = false;
        for (int i = 0; i < n && !covered; ++i) {
            QList<TWindow> inside;
            Collect(children[i], pid, 1, inside);
            const bool self = children[i] == ours ||
                              std::any_of(inside.begin(), inside.end(),
                                          [ours](const TWindow& w) { return w.Id == ours; });
            if (self) {
                above = true;
                continue;
            }
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                FC, xcb_get_window_attributes(FC, children[i]), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                                  attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
            std::free(attributes);
            covered =
                above && viewable && inside.isEmpty() && Geometry(children[i]).intersects(rect);
        }
        std::free(tree);
        return covered;
    }

    void MoveWindow(xcb_window_t window, QPoint to) {
        const int32_t values[] = {to.x(), to.y()};
        xcb_configure_window(FC, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
        xcb_flush(FC);
    }

    qint64 Events = 0;

private:
    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            FC, xcb_intern_atom(FC, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    void ReadKeyboard(const xcb_setup_t* setup) {
        const uint8_t first = setup->min_keycode;
        const uint8_t count = uint8_t(setup->max_keycode - first + 1);
        xcb_get_keyboard_mapping_reply_t* reply =
            xcb_get_keyboard_mapping_reply(FC, xcb_get_keyboard_mapping(FC, first, count), nullptr);
        if (!reply)
            return;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
        for (int i = 0; i < count; ++i) {
            const xcb_keysym_t sym = syms[i * reply->keysyms_per_keycode];
            if (sym && !FKeys.contains(sym))
                FKeys.insert(sym, xcb_keycode_t(first + i));
        }
        std::free(reply);
    }

    void Fake(uint8_t type, uint8_t detail, QPoint at) {
        xcb_test_fake_input(FC, type, detail, XCB_CURRENT_TIME, FRoot, int16_t(at.x()),
                            int16_t(at.y()), 0);
    }

    // Depth-first in stacking order; a window manager puts client windows into frames.
    void Collect(xcb_window_t parent, qint64 pid, int depth, QList<TWindow>& found) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(FC, xcb_query_tree(FC, parent), nullptr);
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int n = xcb_query_tree_children_length(tree);
        for (int i = 0; i < n; ++i) {
            const xcb_window_t w = children[i];
            xcb_get_window_attributes_reply_t* attributes =
                xcb_get_window_attributes_reply(FC, xcb_get_window_attributes(FC, w), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (!viewable)
                continue;
            xcb_get_property_reply_t* property = xcb_get_property_reply(
                FC, xcb_get_property(FC, 0, w, FPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            const bool ours = property && xcb_get_property_value_length(property) == 4 &&
                              *static_cast<uint32_t*>(xcb_get_property_value(property)) == pid;
            std::free(property);
            if (ours) {
                found.append({w, Geometry(w)});
            } else if (depth < 2) {
                Collect(w, pid, depth + 1, found);
            }
        }
        std::free(tree);
    }

    QRect Geometry(xcb_window_t w) {
        QRect r;
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(FC, xcb_get_geometry(FC, w), nullptr);
        xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
            FC, xcb_translate_coordinates(FC, w, FRoot, 0, 0), nullptr);
        if (g && t)
            r = QRect(t->dst_x, t->dst_y, g->width, g->height);
        std::free(g);
        std::free(t);
        return r;
    }

    xcb_connection_t* FC = nullptr;
    xcb_screen_t* FScreen = nullptr;
    xcb_window_t FRoot = 0;
    xcb_atom_t FPid = 0, FProtocols = 0, FPing = 0, FDelete = 0, FName = 0, FUtf8 = 0;
    uint32_t FSerial = 0;
    QMap<quint32, xcb_keycode_t> FKeys;
};

// CPU seconds the process has used.
double CpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) /
           double(::sysconf(_SC_CLK_TCK));
}

// What the screen shows of the board, read from one picture of it.
class TBoardView {
public:
    TBoardView() {
        for (int i = 0; i < 25; ++i)
            FFaces.append(Art(QStringLiteral("kepek/%1.bmp").arg(i, 2, 10, QLatin1Char('0'))));
        FBack = Art(QStringLiteral("hatlapok/2.bmp"));
    }
    // Card 1 to 48: a face, Back or Empty.
    QList<int> Read(QPoint origin) const {
        const QImage screen = GrabScreen();
        QList<int> cards(49, Empty);
        for (int n = 1; n <= 48; ++n) {
            const QPoint at = origin + CardPlace(n);
            if (Shows(screen, at, FBack)) {
                cards[n] = Back;
                continue;
            }
            for (int i = 0; i < FFaces.size(); ++i)
                if (Shows(screen, at, FFaces[i]))
                    cards[n] = i;
        }
        return cards;
    }

private:
    static bool Shows(const QImage& screen, QPoint at, const QImage& picture) {
        if (!screen.rect().contains(QRect(at, picture.size())))
            return false;
        for (int y = 5; y < picture.height() - 5; y += 3)
            for (int x = 5; x < picture.width() - 5; x += 3)
                if ((screen.pixel(at + QPoint(x, y)) & 0xFFFFFF) !=
                    (picture.pixel(x, y) & 0xFFFFFF))
                    return false;
        return true;
    }
    QList<QImage> FFaces;
    QImage FBack;
};

struct TFigures {
    qint64 Actions = 0, Pings = 0, SlowestPingMs = 0, Restarts = 0, CleanExits = 0, Crashes = 0;
    qint64 DialogShowings = 0, Turns = 0, PairsFound = 0, Readings = 0, Moves = 0, Restores = 0;
    double BusiestIdleCpu = 0;
    QSet<QString> Dialogs; // by title and size, as the windows are made anew at each start
    QStringList Faults;
    QStringList IgnoredCloses; // the dialogs that were open when a close command went unheard
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TDisplay> X;
    std::unique_ptr<TGameProcess> Game;
    QTemporaryDir Logs;
    QProcess WindowManager;
    TFigures F;
    QRandomGenerator Rng;
    QSet<xcb_window_t> Visible; // other windows than the main one, at the last look
    int LastBonus = -1;
    int UnreadableStreak = 0; // checks in a row that could not read the numbers
    QElapsedTimer LastReading;
    bool WithManager = false;

    QStringList Environment() const {
        // Sanitizer reports go to files, so the monkey can count them.
        const QString log = Logs.filePath(QStringLiteral("sanitizer"));
        QStringList env;
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            const QByteArray old = qgetenv(name);
            env << QStringLiteral("%1=%2%3log_path=%4")
                       .arg(QLatin1String(name), QString::fromLocal8Bit(old),
                            old.isEmpty() ? QString() : QStringLiteral(":"), log);
        }
        // The homepage command must not start a browser.
        env << QStringLiteral("BROWSER=true");
        return env;
    }

    int SanitizerReports() const {
        return int(QDir(Logs.path()).entryList({QStringLiteral("sanitizer*")}, QDir::Files).size());
    }

    bool StartGame() {
        Game = std::make_unique<TGameProcess>();
        if (!Game->Start(Environment()))
            return false;
        LastBonus = -1;
        LastReading.invalidate();
        UnreadableStreak = 0;
        Visible.clear();
        return true;
    }

    // The process ended by itself: by the game's own Quit, or by a crash.
    bool Restart() {
        QProcess& p = Game->Process();
        if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
            ++F.CleanExits;
        } else {
            ++F.Crashes;
            F.Faults << QStringLiteral("the game ended with status %1 (%2)")
                            .arg(p.exitCode())
                            .arg(p.exitStatus() == QProcess::CrashExit ? "crash" : "exit");
        }
        ++F.Restarts;
        return StartGame();
    }

    QList<TWindow> Windows() { return X->WindowsOf(Game->Process().processId()); }

    // Whether the game runs, asked of the system: the process object learns of an end only
    // when events are processed, which the monkey's bursts of input do not do.
    bool Alive() {
        if (Game->Running())
            Game->Process().waitForFinished(0);
        return Game->Running();
    }

    QPoint PointIn(const QRect& r) {
        return {r.left() + int(Rng.bounded(std::max(1, r.width()))),
                r.top() + int(Rng.bounded(std::max(1, r.height())))};
    }

    QPoint OnScreen(QPoint p) const {
        const QSize s = X->Size();
        return {std::clamp(p.x(), 0, s.width() - 1), std::clamp(p.y(), 0, s.height() - 1)};
    }

    void Click(QPoint at, int button, int times = 1) {
        X->Move(at);
        for (int i = 0; i < times; ++i) {
            X->Button(button, true);
            X->Button(button, false);
        }
    }

    // One random action on the window on top, now and then on another of the game's.
    void Act(const QList<TWindow>& windows) {
        const TWindow& target =
            Rng.bounded(10) == 0 ? windows[int(Rng.bounded(int(windows.size())))] : windows.last();
        const int what = int(Rng.bounded(100));
        const QPoint at = PointIn(target.Rect);
        if (what < 40) {
            const int button = Rng.bounded(10) < 8 ? 1 : Rng.bounded(2) ? 3 : 2;
            Click(at, button);
        } else if (what < 48) {
            Click(at, 1, 2);
        } else if (what < 58) {
            X->Move(at);
            X->Button(1, true);
            QPoint p = at;
            for (int step = int(Rng.bounded(2, 8)); step > 0; --step) {
                p = OnScreen(p + QPoint(int(Rng.bounded(-60, 61)), int(Rng.bounded(-60, 61))));
                X->Move(p);
            }
            X->Button(1, false);
        } else if (what < 68) {
            X->Move(at);
            const int button = 4 + int(Rng.bounded(4));
            for (int i = int(Rng.bounded(1, 6)); i > 0; --i) {
                X->Button(button, true);
                X->Button(button, false);
            }
        } else if (what < 96) {
            const quint32 modifier =
                Rng.bounded(8) == 0 ? (Rng.bounded(2) ? ShiftSym : ControlSym) : 0;
            const quint32 sym = KeySyms[int(Rng.bounded(int(KeySyms.size())))];
            if (modifier)
                X->Key(modifier, true);
            X->Key(sym, true);
            X->Key(sym, false);
            if (modifier)
                X->Key(modifier, false);
        } else {
            X->Flush();
            QThread::msleep(Rng.bounded(20, 120)); // a child stops to look
        }
        X->Flush();
        ++F.Actions;
    }

    // Notes dialogs that came up; gives the main window when it is on the screen.
    std::optional<TWindow> Look(const QList<TWindow>& windows) {
        std::optional<TWindow> main;
        QSet<xcb_window_t> now;
        for (const TWindow& w : windows) {
            if (QString::number(w.Id) == Game->Window()) {
                main = w;
                continue;
            }
            now.insert(w.Id);
            if (!Visible.contains(w.Id)) {
                ++F.DialogShowings;
                F.Dialogs.insert(QStringLiteral("\"%1\" %2x%3")
                                     .arg(X->Title(w.Id))
                                     .arg(w.Rect.width())
                                     .arg(w.Rect.height()));
            }
        }
        Visible = now;
        return main;
    }

    // Health: the window answers, and with nothing over the board its numbers read sanely.
    void Check(const QList<TWindow>& windows) {
        const std::optional<TWindow> main = Look(windows);
        const xcb_window_t pinged = main ? main->Id : windows.last().Id;
        const int ms = X->Ping(pinged, 5000);
        ++F.Pings;
        if (ms < 0) {
            // The monkey's last clicks may have ended the game while the ping was on its way.
            if (ms == -1 && Alive()) {
                F.Faults << QStringLiteral(
                                "no answer to a ping for 5 s after %1 events (window %2, "
                                "\"%3\")")
                                .arg(X->Events)
                                .arg(pinged)
                                .arg(X->Title(pinged));
                ReportStuck(Game->Process().processId());
            }
            return;
        }
        F.SlowestPingMs = std::max<qint64>(F.SlowestPingMs, ms);
        if (!main || windows.size() != 1 || !QRect(QPoint(), X->Size()).contains(main->Rect))
            return;
        // Looked at as a player does: the pointer off the buttons, so no hint covers them.
        X->Move(main->Rect.topLeft() + QPoint(4, 4));
        X->Flush();
        const TScreenReader reader(*Game);
        QString score, bonus;
        for (int attempt = 0; attempt < 8; ++attempt) {
            Settle(100);
            if (Windows().size() != 1)
                return;
            score = reader.Score();
            bonus = reader.Bonus();
            if (!score.contains('?') && !bonus.contains('?'))
                break;
        }
        if (Windows().size() != 1 ||
            X->CoveredByOthers(main->Id, main->Rect, Game->Process().processId()))
            return; // something came up meanwhile
        ++F.Readings;
        // A window manager may have the window on its way to the taskbar or back for a
        // moment; digits drawn wrong stay wrong.
        if (score.contains('?') || bonus.contains('?')) {
            if (++UnreadableStreak < 3)
                return;
            F.Faults << QStringLiteral("unreadable numbers: score %1, bonus %2, window at %3,%4")
                            .arg(score, bonus)
                            .arg(main->Rect.left())
                            .arg(main->Rect.top());
            return;
        }
        UnreadableStreak = 0;
        // The bonus counts down from 300 by one a second; a new round starts it again.
        const int b = bonus.toInt();
        const qint64 seconds = LastReading.isValid() ? LastReading.elapsed() / 1000 : 0;
        if (b > 300 || (LastBonus >= 0 && b > LastBonus && b < 300 - seconds - 2))
            F.Faults << QStringLiteral("bonus %1 after %2").arg(b).arg(LastBonus);
        LastBonus = b;
        LastReading.start();
    }

    // With no input for a while the game must go quiet, not spin.
    void CheckIdle() {
        QThread::msleep(300);
        const qint64 pid = Game->Process().processId();
        const double before = CpuSeconds(pid);
        QElapsedTimer t;
        t.start();
        QThread::msleep(1000);
        const double after = CpuSeconds(pid);
        if (before < 0 || after < 0 || !Game->Running())
            return;
        const double share = (after - before) / (double(t.elapsed()) / 1000.0);
        F.BusiestIdleCpu = std::max(F.BusiestIdleCpu, share);
        if (share > 0.5)
            F.Faults << QStringLiteral("%1 % of a core with no input").arg(int(share * 100));
    }

    // Keeps the windows on the screen, as a user drags back one that went too far; then the
    // board's numbers can be read.
    void KeepInReach(const QList<TWindow>& windows) {
        const QRect screen(QPoint(), X->Size());
        for (const TWindow& w : windows) {
            if (screen.contains(w.Rect) || w.Rect.width() > screen.width() ||
                w.Rect.height() > screen.height())
                continue;
            X->MoveWindow(w.Id, {std::clamp(w.Rect.left(), 0, screen.width() - w.Rect.width()),
                                 std::clamp(w.Rect.top(), 0, screen.height() - w.Rect.height())});
            ++F.Moves;
        }
    }

    // Plays for real for a while, with a fresh memory of the board: rounds end this way, and
    // the unicorn, round-won, name-entry and table dialogs come up.
    void Play(int turns) {
        const TBoardView view;
        QMap<int, int> seen; // face-down card -> face
        const auto board = [&](QList<int>& cards) {
            const QList<TWindow> windows = Windows();
            const std::optional<TWindow> main = Look(windows);
            if (!main || windows.size() != 1)
                return false;
            cards = view.Read(main->Rect.topLeft());
            return true;
        };
        const auto turnUp = [&](int n, const QRect& rect) -> int {
            Click(rect.topLeft() + CardCentre(n), 1);
            X->Flush();
            QDeadlineTimer deadline(3000);
            QList<int> cards;
            while (!deadline.hasExpired() && board(cards)) {
                if (cards[n] >= 0)
                    return cards[n];
                QThread::msleep(20);
            }
            return -100;
        };
        for (int turn = 0; turn < turns && Game->Running(); ++turn) {
            QList<int> cards;
            // Cards the monkey turned up turn back first.
            QDeadlineTimer settle(2500);
            while (board(cards) &&
                   std::any_of(cards.begin() + 1, cards.end(), [](int c) { return c >= 0; }) &&
                   !settle.hasExpired())
                QThread::msleep(50);
            const QList<TWindow> windows = Windows();
            if (!board(cards) || windows.isEmpty())
                return;
            const QRect rect = windows.last().Rect;
            QList<int> hidden;
            for (int n = 1; n <= 48; ++n)
                if (cards[n] == Back)
                    hidden.append(n);
            for (auto it = seen.begin(); it != seen.end();)
                it = hidden.contains(it.key()) ? std::next(it) : seen.erase(it);
            if (hidden.size() < 2)
                return;
            int first = 0, second = 0;
            for (auto a = seen.begin(); a != seen.end() && !first; ++a)
                for (auto b = std::next(a); b != seen.end(); ++b)
                    if (a.value() == b.value()) {
                        first = a.key();
                        second = b.key();
                        break;
                    }
            const auto unseen = [&](int except) {
                for (int n : hidden)
                    if (n != except && !seen.contains(n))
                        return n;
                for (int n : hidden)
                    if (n != except)
                        return n;
                return 0;
            };
            if (!first)
                first = unseen(0);
            const int firstFace = turnUp(first, rect);
            if (firstFace < 0)
                return;
            if (!second) {
                for (auto it = seen.begin(); it != seen.end(); ++it)
                    if (it.key() != first && it.value() == firstFace)
                        second = it.key();
                if (!second)
                    second = unseen(first);
            }
            const int secondFace = turnUp(second, rect);
            if (secondFace < 0)
                return;
            ++F.Turns;
            if (firstFace == secondFace) {
                ++F.PairsFound;
                seen.remove(first);
                seen.remove(second);
            } else {
                seen[first] = firstFace;
                seen[second] = secondFace;
            }
        }
    }

    void Run(qint64 events, qint64 ms) {
        QElapsedTimer clock;
        clock.start();
        qint64 nextCheck = 0, nextIdle = 4000, nextPlay = 1500;
        while (events > 0 ? X->Events < events : clock.elapsed() < ms) {
            if (!Alive()) {
                QVERIFY2(Restart(), "the game starts again");
                continue;
            }
            QList<TWindow> windows = Windows();
            if (windows.isEmpty()) {
                Settle(200); // between two dialogs, or minimised
                if (Windows().isEmpty() && Game->Running() && WithManager) {
                    // Brought back from the taskbar.
                    QProcess::execute(QStringLiteral("wmctrl"), {"-i", "-a", Game->Window()});
                    ++F.Restores;
                }
                continue;
            }
            if (clock.elapsed() >= nextCheck) {
                Check(windows);
                KeepInReach(windows);
                nextCheck = clock.elapsed() + 500;
                continue;
            }
            if (clock.elapsed() >= nextIdle) {
                CheckIdle();
                nextIdle = clock.elapsed() + 8000;
                continue;
            }
            if (clock.elapsed() >= nextPlay) {
                Play(events > 0 ? 30 : 6);
                nextPlay = clock.elapsed() + (events > 0 ? 25000 : 6000);
                continue;
            }
            for (int i = 0; i < 20; ++i)
                Act(windows);
            QThread::msleep(2);
        }
    }

    // Ends the game the user's way and checks that it went.
    void SendClose(xcb_window_t window) {
        if (WithManager)
            QProcess::execute(QStringLiteral("wmctrl"), {"-i", "-c", QString::number(window)});
        else
            X->Close(window);
    }

    // Ends the game the user's way and checks that it went. Qt drops the close command for a
    // window under a modal dialog; the user then closes the dialog first.
    void Close() {
        if (!Game->Running()) {
            QVERIFY(Restart());
        }
        const xcb_window_t main = Game->Window().toUInt();
        for (int attempt = 0; attempt < 5 && Game->Running(); ++attempt) {
            SendClose(main);
            if (Game->Process().waitForFinished(10000))
                break;
            QStringList open;
            for (const TWindow& w : Windows()) {
                if (w.Id == main)
                    continue;
                open << X->Title(w.Id);
                SendClose(w.Id);
            }
            F.IgnoredCloses << open.join(", ");
            Settle(500);
        }
        QVERIFY2(!Game->Running() || Game->Process().waitForFinished(30000),
                 "the game ends on the close command");
        QCOMPARE(Game->Process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(Game->Process().exitCode(), 0);
    }

private slots:
    void initTestCase() {
        X = std::make_unique<TDisplay>();
        QVERIFY(X->Ok());
        QVERIFY(Logs.isValid());
    }

    void RandomInputEverywhere_data() {
        QTest::addColumn<bool>("manager");
        QTest::newRow("no window manager") << false;
        QTest::newRow("openbox") << true;
    }
    void RandomInputEverywhere() {
        QFETCH(bool, manager);
        WithManager = manager;
        if (manager) {
            if (QStandardPaths::findExecutable("openbox").isEmpty() ||
                QStandardPaths::findExecutable("wmctrl").isEmpty())
                QSKIP("openbox or wmctrl missing");
            WindowManager.start("openbox", {"--sm-disable"});
            QVERIFY(WindowManager.waitForStarted());
            Settle(500);
        }
        const quint32 seed = qEnvironmentVariableIsSet("TUMBALO_MONKEY_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("TUMBALO_MONKEY_SEED"))
                                 : QRandomGenerator::global()->generate();
        Rng.seed(seed);
        F = TFigures();
        X->Events = 0;
        QVERIFY(StartGame());
        QElapsedTimer clock;
        clock.start();
        Run(qEnvironmentVariableIntValue("TUMBALO_MONKEY_EVENTS"), 13000);
        Close();
        if (manager) {
            WindowManager.terminate();
            WindowManager.waitForFinished();
        }

        const int reports = SanitizerReports();
        qInfo("monkey (%s, seed %u): %lld events in %lld actions over %lld s; %lld dialog "
              "showings, %d kinds of dialog (%s); %lld turns played, %lld pairs; %lld pings, "
              "slowest %lld ms; %lld readings of the numbers; %lld exits by the game's own "
              "commands, %lld crashes; %d sanitizer reports; busiest idle second %.1f %% of a "
              "core; %lld windows brought back in reach, %lld from the taskbar",
              manager ? "openbox" : "no window manager", seed, X->Events, F.Actions,
              clock.elapsed() / 1000, F.DialogShowings, int(F.Dialogs.size()),
              qPrintable(QStringList(F.Dialogs.values()).join(", ")), F.Turns, F.PairsFound,
              F.Pings, F.SlowestPingMs, F.Readings, F.CleanExits, F.Crashes, reports,
              F.BusiestIdleCpu * 100, F.Moves, F.Restores);
        if (!F.IgnoredCloses.isEmpty())
            qWarning("the close command went unheard while these were open: %s",
                     qPrintable(F.IgnoredCloses.join("; ")));
        for (const QString& file : QDir(Logs.path()).entryList(QDir::Files)) {
            QFile log(Logs.filePath(file));
            if (log.open(QIODevice::ReadOnly))
                qWarning("%s", log.readAll().left(4000).constData());
        }
        QVERIFY2(F.Faults.isEmpty(), qPrintable(F.Faults.join('\n')));
        QCOMPARE(reports, 0);
        QCOMPARE(F.Crashes, 0);
        QVERIFY(F.Pings > 0);
    }
};

TUMBALO_X11_MAIN(MonkeyTest)
#include "tst_monkey.moc"
