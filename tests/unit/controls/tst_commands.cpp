// The main window's seven controls and the six commands, driven through the window as
// the pointer drives them: faces, glyphs, hints, and the countdown around each dialog.
#include "FixedRandom.h"
#include "FreshConfig.h"
#include "scores/SettingsStore.h"
#include "toolkit/Application.h"
#include "windows/Commands.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form7.h"
#include "windows/Form9.h"
#include "windows/NoBrowserDialog.h"
#include "windows/Windows.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

enum class TAnswer { Ok, Cancel, AltF4 };

// The game as at start-up, on screen, with a board whose pairs are known and a desktop
// that records what it is asked to open.
struct TMainFixture {
    TFreshConfig Config;
    std::unique_ptr<TForm1> Main;
    QList<QUrl> Opened;
    bool OpenWorks = true;
    bool Exposed = false;

    TMainFixture() {
        Main = CreateWindows();
        Main->OpenUrl = [this](const QUrl& url) {
            Opened << url;
            return OpenWorks;
        };
        Main->Game->Rng = std::make_unique<TFixedRandom>(0);
        Main->ClipPlayer = [](int) {};
        Main->Game->Deal();
        Main->show();
        Main->move(40, 20);
        Exposed = QTest::qWaitForWindowExposed(Main.get());
        // A move to where the pointer already is would be dropped as a repeat.
        QTest::mouseMove(Main->windowHandle(), {1, 300});
    }
    ~TMainFixture() {
        Toolkit::ResetTermination();
        Main.reset();
    }

    QWindow* Window() const { return Main->windowHandle(); }
    TCardView& Card(int n) const { return Main->Board->Card(n); }
    QPoint At(QWidget* control, QPoint at) const { return control->mapTo(Main.get(), at); }
    void Move(QWidget* control, QPoint at = {20, 20}) {
        QTest::mouseMove(Window(), At(control, at));
    }
    // A click as the pointer makes it, through the window, so a modal dialog stops it.
    void Click(QWidget* control, QPoint at = {20, 20}) {
        Move(control, at);
        QTest::mouseClick(Window(), Qt::LeftButton, {}, At(control, at));
    }

    // What the countdown did while the command's dialog was open.
    struct TDuring {
        QWidget* Dialog = nullptr;
        bool TimerRan = true;
        qint32 Bonus = -1;
    };
    // Clicks control; once the dialog it opens is active, runs act in it and then answers.
    TDuring Command(QWidget* control, TAnswer answer,
                    const std::function<void(QWidget*)>& act = {}) {
        TDuring during;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !QTest::qWaitForWindowActive(dialog))
                return;
            poll.stop();
            during.Dialog = dialog;
            during.TimerRan = Main->Clock.Timer1.isActive();
            during.Bonus = Main->Game->Bonus;
            if (act)
                act(dialog);
            Answer(dialog, answer);
        });
        poll.start();
        Click(control);
        return during;
    }
    static void Answer(QWidget* dialog, TAnswer answer) {
        QPushButton* button = nullptr;
        if (answer != TAnswer::AltF4) {
            const int wanted = answer == TAnswer::Ok ? Toolkit::mrOk : Toolkit::mrCancel;
            for (auto* b : dialog->findChildren<Toolkit::TDialogButton*>())
                if (b->ModalResult == wanted)
                    button = b;
            // The table's button sets its result in its own handler.
            if (!button && answer == TAnswer::Ok)
                button = dialog->findChild<Toolkit::TDialogButton*>(QStringLiteral("Button1"));
        }
        if (button)
            QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                              button->mapTo(dialog, button->rect().center()));
        else
            QTest::keyClick(dialog->windowHandle(), Qt::Key_F4, Qt::AltModifier);
    }
};

// Counts the times a window is shown, however briefly.
struct TShowSpy : QObject {
    int Shown = 0;
    explicit TShowSpy(QWidget* window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        Shown += event->type() == QEvent::Show;
        return false;
    }
};

QString StoredSound(const TFreshConfig& config) {
    QSettings file(config.Path() + QStringLiteral("/Quarnhelm/Tumbalo.conf"), QSettings::IniFormat);
    return file.value(QStringLiteral("Settings/Sound")).toString();
}

} // namespace

Q_DECLARE_METATYPE(TAnswer)

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Every control at its place, with its faces and hint; the cards lie above them all.
    void Layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("hint");
        QTest::newRow("exit") << "gomb_kilep" << QRect(721, 16, 20, 20) << 0 << QString();
        QTest::newRow("minimise") << "gomb_kicsinyit" << QRect(699, 16, 20, 20) << 2 << QString();
        // Face -1: the cog of its own list.
        QTest::newRow("settings") << "SettingsButton" << QRect(677, 16, 20, 20) << -1
                                  << "Settings for grown-ups";
        QTest::newRow("New game") << "new" << QRect(655, 287, 40, 40) << 11 << "New game";
        QTest::newRow("High scores")
            << "LMDMMButton4" << QRect(655, 330, 40, 40) << 7 << "High scores";
        QTest::newRow("Sound") << "Image3" << QRect(655, 373, 40, 40) << 15 << "Sound on/off";
        QTest::newRow("Pause") << "LMDMMButton3" << QRect(655, 417, 40, 40) << 13 << "Pause";
        QTest::newRow("About") << "LMDMMButton1" << QRect(655, 460, 40, 40) << 5 << "About...";
        QTest::newRow("Visit homepage")
            << "LMDMMButton2" << QRect(655, 504, 40, 40) << 9 << "Visit homepage";
    }
    void Layout() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(int, face);
        QFETCH(QString, hint);
        TMainFixture fix;
        auto* control = fix.Main->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), place);
        QCOMPARE(fix.Main->LMDShapeHint1->Hint(control), hint);
        const QImage& expected =
            face < 0 ? fix.Main->Lists.Settings.Item(0) : fix.Main->Lists.gombok.Item(face);
        if (auto* small = qobject_cast<Toolkit::TSmallButton*>(control))
            QCOMPARE(small->Glyph(), expected);
        else
            QCOMPARE(qobject_cast<Toolkit::ImageControl*>(control)->Picture(), expected);
        const auto children = fix.Main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(children.indexOf(fix.Main->CoolForm1) < children.indexOf(control));
        QVERIFY(children.indexOf(control) < children.indexOf(&fix.Card(1)));
        QCOMPARE(fix.Main->Game->Busy, false);
    }

    // The stored switch decides the sound picture at start-up.
    void SoundPictureFromTheStore() {
        TFreshConfig config;
        config.Write("[Settings]\nSound=0\n");
        TForm1 form;
        QVERIFY(!form.Game->SoundOn);
        QCOMPARE(form.Image3->Picture(), form.Lists.gombok.Item(17));
    }

    // The small buttons' glyphs follow the pointer; a press shifts the glyph, anywhere
    // on the square, and moves no window.
    void SmallButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rest");
        QTest::addColumn<int>("over");
        QTest::newRow("exit") << "gomb_kilep" << 0 << 1;
        QTest::newRow("minimise") << "gomb_kicsinyit" << 2 << 3;
    }
    void SmallButtons() {
        QFETCH(QString, name);
        QFETCH(int, rest);
        QFETCH(int, over);
        TMainFixture fix;
        QVERIFY(fix.Exposed);
        auto* button = fix.Main->findChild<Toolkit::TSmallButton*>(name);
        const auto& gombok = fix.Main->Lists.gombok;
        fix.Move(button, {0, 0});
        QCOMPARE(button->Glyph(), gombok.Item(over));
        fix.Move(button, {10, -3});
        QCOMPARE(button->Glyph(), gombok.Item(rest));
        fix.Move(button, {19, 19});
        QCOMPARE(button->Glyph(), gombok.Item(over));
        const QPoint place = fix.Main->pos();
        QTest::mousePress(fix.Window(), Qt::LeftButton, {}, fix.At(button, {19, 19}));
        QVERIFY(button->Held());
        const QImage held = fix.Main->grab(button->geometry()).toImage();
        const QImage glyph = gombok.Item(over).convertToFormat(held.format());
        QCOMPARE(held.pixel(11, 11), glyph.pixel(10, 10));
        fix.Move(button, {60, 50});
        QTest::mouseRelease(fix.Window(), Qt::LeftButton, {}, fix.At(button, {60, 50}));
        QVERIFY(!button->Held());
        QCOMPARE(button->Glyph(), gombok.Item(rest));
        QCOMPARE(fix.Main->pos(), place);
        QVERIFY(!Toolkit::Terminated());
        QVERIFY(!fix.Main->isMinimized());
    }

    // Minimising leaves the countdown running.
    void MinimiseKeepsCounting() {
        TMainFixture fix;
        QVERIFY(fix.Exposed);
        fix.Click(fix.Main->gomb_kicsinyit, {10, 10});
        QVERIFY(fix.Main->windowState() & Qt::WindowMinimized);
        QVERIFY(fix.Main->Clock.Timer1.isActive());
        QVERIFY(!Toolkit::Terminated());
    }

    // A command button reacts on its round part only: a press on a corner neither
    // presses it nor moves the window, while one on the bare skin does move it.
    void PressOnACorner_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("moves");
        QTest::newRow("New game corner") << "new" << QPoint(1, 1) << false;
        QTest::newRow("Pause corner") << "LMDMMButton3" << QPoint(38, 38) << false;
        QTest::newRow("About corner") << "LMDMMButton1" << QPoint(38, 1) << false;
        QTest::newRow("bare skin beside the column") << "new" << QPoint(-10, 20) << true;
    }
    void PressOnACorner() {
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        QFETCH(bool, moves);
        TMainFixture fix;
        QVERIFY(fix.Exposed);
        auto* button = fix.Main->findChild<Toolkit::TPictureButton*>(name);
        const QPoint place = fix.Main->pos();
        const QPoint press = fix.At(button, at);
        const QPoint target = fix.Main->mapToGlobal(press + QPoint(30, 20));
        fix.Move(button, at);
        QCOMPARE(button->State(), Toolkit::TPictureButton::TState::Rest);
        QTest::mousePress(fix.Window(), Qt::LeftButton, {}, press);
        QCOMPARE(button->State(), Toolkit::TPictureButton::TState::Rest);
        QTest::mouseMove(fix.Window(), press + QPoint(30, 20));
        // Released where the pointer is, wherever the window went.
        QTest::mouseRelease(fix.Window(), Qt::LeftButton, {}, fix.Main->mapFromGlobal(target));
        QCOMPARE(fix.Main->pos(), moves ? place + QPoint(30, 20) : place);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The pointer-over face on the round part; the rest face off it.
    void CommandFaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rest");
        QTest::addColumn<int>("over");
        QTest::newRow("New game") << "new" << 11 << 10;
        QTest::newRow("High scores") << "LMDMMButton4" << 7 << 6;
        QTest::newRow("Pause") << "LMDMMButton3" << 13 << 12;
        QTest::newRow("About") << "LMDMMButton1" << 5 << 4;
        QTest::newRow("Visit homepage") << "LMDMMButton2" << 9 << 8;
    }
    void CommandFaces() {
        QFETCH(QString, name);
        QFETCH(int, rest);
        QFETCH(int, over);
        TMainFixture fix;
        QVERIFY(fix.Exposed);
        auto* button = fix.Main->findChild<Toolkit::TPictureButton*>(name);
        const auto& gombok = fix.Main->Lists.gombok;
        fix.Move(button);
        QCOMPARE(button->Picture(), gombok.Item(over));
        fix.Move(button, {1, 1});
        QCOMPARE(button->Picture(), gombok.Item(rest));
        fix.Move(button);
        QCOMPARE(button->Picture(), gombok.Item(over));
        fix.Move(fix.Main->CoolForm1, {600, 300});
        QCOMPARE(button->Picture(), gombok.Item(rest));
    }

    // Each command's dialog, its answer, and the countdown: stopped while the dialog is
    // open, afterwards running (its next tick a full second on) or stopped by the rule.
    void TimerRules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("runningBefore");
        QTest::addColumn<TAnswer>("answer");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("runsAfter");
        const struct {
            const char* Row;
            const char* Name;
            const char* Dialog;
            bool RunsOnOk, RunsOnCancel;
        } commands[] = {
            {"New game", "new", "TForm9", true, true},
            {"High scores", "LMDMMButton4", "TForm3", true, false},
            {"Pause", "LMDMMButton3", "TForm2", true, false},
            {"About", "LMDMMButton1", "TForm7", true, true},
            {"Visit homepage", "LMDMMButton2", "TForm2", true, false},
        };
        for (const auto& c : commands) {
            // The pause dialog and About have no Cancel button.
            const bool hasCancel = QByteArray(c.Dialog) == "TForm9";
            QTest::addRow("%s OK", c.Row)
                << c.Name << true << TAnswer::Ok << c.Dialog << c.RunsOnOk;
            if (hasCancel)
                QTest::addRow("%s Cancel", c.Row)
                    << c.Name << true << TAnswer::Cancel << c.Dialog << c.RunsOnCancel;
            QTest::addRow("%s Alt+F4", c.Row)
                << c.Name << true << TAnswer::AltF4 << c.Dialog << c.RunsOnCancel;
            QTest::addRow("%s OK, stopped before", c.Row)
                << c.Name << false << TAnswer::Ok << c.Dialog << c.RunsOnOk;
        }
    }
    void TimerRules() {
        QFETCH(QString, name);
        QFETCH(bool, runningBefore);
        QFETCH(TAnswer, answer);
        QFETCH(QString, dialog);
        QFETCH(bool, runsAfter);
        TMainFixture fix;
        QVERIFY(fix.Exposed);
        TGame& game = *fix.Main->Game;
        game.SetBonus(250);
        if (!runningBefore)
            game.Timer1Off();
        auto* button = fix.Main->findChild<QWidget*>(name);
        const auto during = fix.Command(button, answer);
        QVERIFY(during.Dialog);
        QCOMPARE(during.Dialog->metaObject()->className(), dialog);
        QVERIFY(!during.Dialog->isVisible());
        QVERIFY(!during.TimerRan);
        QCOMPARE(fix.Main->Clock.Timer1.isActive(), runsAfter);
        if (runsAfter)
            QVERIFY2(fix.Main->Clock.Timer1.remainingTime() > 700,
                     qPrintable(QString::number(fix.Main->Clock.Timer1.remainingTime())));
        // A new game starts the countdown from 300.
        const qint32 bonus = dialog == QLatin1String("TForm9") && answer == TAnswer::Ok ? 300 : 250;
        QCOMPARE(game.Bonus, bonus);
        if (runsAfter)
            QTRY_COMPARE_WITH_TIMEOUT(game.Bonus, bonus - 1, 3000);
    }

    // New game answered "New game" deals a fresh board, even with a card face up;
    // answered "Resume" or closed it leaves everything as it was.
    void NewGameWithACardUp_data() {
        QTest::addColumn<TAnswer>("answer");
        QTest::newRow("New game") << TAnswer::Ok;
        QTest::newRow("Resume") << TAnswer::Cancel;
        QTest::newRow("Alt+F4") << TAnswer::AltF4;
    }
    void NewGameWithACardUp() {
        QFETCH(TAnswer, answer);
        TMainFixture fix;
        QVERIFY(fix.Exposed);
        TGame& game = *fix.Main->Game;
        // Cards 1 and 25 are the unicorn, n and n + 24 a pair; one pair gone, one card up.
        fix.Click(&fix.Card(2), {37, 43});
        fix.Click(&fix.Card(26), {37, 43});
        QTRY_VERIFY_WITH_TIMEOUT(!fix.Card(2).isVisible(), 3000);
        fix.Click(&fix.Card(3), {37, 43});
        QVERIFY(game.Cards[3].FaceUp);
        game.SetBonus(123);
        fix.Command(fix.Main->new_, answer);
        const bool fresh = answer == TAnswer::Ok;
        QCOMPARE(game.Cards[3].FaceUp, !fresh);
        QCOMPARE(fix.Card(2).isVisible(), fresh);
        QCOMPARE(game.OpenCount, quint8(fresh ? 0 : 1));
        QCOMPARE(game.CardsLeft, fresh ? 48 : 46);
        QCOMPARE(game.Score, fresh ? 0 : 10);
        QCOMPARE(game.Bonus, fresh ? 300 : 123);
        QVERIFY(fix.Main->Clock.Timer1.isActive());
        int up = 0;
        for (int n = 1; n <= 48; ++n) {
            up += fix.Card(n).isVisible() && game.Cards[size_t(n)].FaceUp ? 1 : 0;
            QVERIFY(game.Cards[size_t(n)].Active);
        }
        QCOMPARE(up, fresh ? 0 : 1);
        // The turn goes on from where the board stands: after a new deal two cards make a
        // turn, otherwise the card already up pairs with the next.
        if (fresh)
            fix.Click(&fix.Card(4), {37, 43});
        fix.Click(&fix.Card(fresh ? 28 : 27), {37, 43});
        QTRY_VERIFY_WITH_TIMEOUT(!fix.Card(fresh ? 28 : 27).isVisible(), 3000);
        QCOMPARE(game.Score, fresh ? 10 : 20);
    }

    // While a pair is being evaluated New game does nothing at all.
    void NewGameIgnoredWhileEvaluating() {
        TMainFixture fix;
        QVERIFY(fix.Exposed);
        TGame& game = *fix.Main->Game;
        int shown = 0;
        struct TCount : QObject {
            int* Shown;
            explicit TCount(int* shown) : Shown(shown) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Show)
                    ++*Shown;
                return false;
            }
        } count(&shown);
        Form9->installEventFilter(&count);
        bool tried = false, timerRan = false, busy = false;
        QTimer::singleShot(300, [&] {
            busy = fix.Main->Game->Busy;
            fix.Click(fix.Main->new_);
            timerRan = fix.Main->Clock.Timer1.isActive();
            tried = true;
        });
        fix.Click(&fix.Card(5), {37, 43});
        fix.Click(&fix.Card(6), {37, 43}); // a mismatch: a second's wait
        QVERIFY(tried);
        QVERIFY(busy);
        QCOMPARE(shown, 0);
        QVERIFY(timerRan);
        QVERIFY(fix.Main->Clock.Timer1.isActive());
        QVERIFY(!game.Cards[5].FaceUp && !game.Cards[6].FaceUp);
        QCOMPARE(game.Score, 0);
        QCOMPARE(fix.Main->Game->Busy, false);
        Form9->removeEventFilter(&count);
    }

    // Pause closed with Alt+F4 leaves the countdown stopped until About is closed.
    void PauseClosedThenAbout() {
        TMainFixture fix;
        QVERIFY(fix.Exposed);
        fix.Command(fix.Main->LMDMMButton3, TAnswer::AltF4);
        QVERIFY(!fix.Main->Clock.Timer1.isActive());
        fix.Command(fix.Main->LMDMMButton1, TAnswer::AltF4);
        QVERIFY(fix.Main->Clock.Timer1.isActive());
    }

    // The sound switch: every click, corners included, turns it over, shows it and
    // stores it at once. The countdown is left alone.
    void SoundTwice() {
        TMainFixture fix;
        QVERIFY(fix.Exposed);
        TGame& game = *fix.Main->Game;
        const auto& gombok = fix.Main->Lists.gombok;
        game.Timer1Off();
        QVERIFY(game.SoundOn);
        fix.Click(fix.Main->Image3, {1, 1});
        QVERIFY(!game.SoundOn);
        QCOMPARE(fix.Main->Image3->Picture(), gombok.Item(17));
        QCOMPARE(StoredSound(fix.Config), QStringLiteral("0"));
        fix.Click(fix.Main->Image3);
        QVERIFY(game.SoundOn);
        QCOMPARE(fix.Main->Image3->Picture(), gombok.Item(15));
        QCOMPARE(StoredSound(fix.Config), QStringLiteral("1"));
        QVERIFY(!fix.Main->Clock.Timer1.isActive());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A store that cannot be written throws after the switch and its picture changed.
    void SoundStoreFails() {
        TMainFixture fix;
        QFile blocker(fix.Config.Path() + QStringLiteral("/Quarnhelm"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder belongs
        blocker.close();
        QVERIFY_THROWS_EXCEPTION(ERegistryException, fix.Main->Image3Click());
        QVERIFY(!fix.Main->Game->SoundOn);
        QCOMPARE(fix.Main->Image3->Picture(), fix.Main->Lists.gombok.Item(17));
        // Clicked, the general error report shows it and the game goes on.
        QStringList reports;
        Toolkit::SetErrorReporter([&](const QString& text) { reports << text; });
        fix.Click(fix.Main->Image3);
        Toolkit::SetErrorReporter({});
        QCOMPARE(reports, QStringList{QStringLiteral(
                              "Failed to create key Software\\Quarnhelm\\Tumbalo\\Settings.")});
        QVERIFY(fix.Main->Game->SoundOn);
        QCOMPARE(fix.Main->Image3->Picture(), fix.Main->Lists.gombok.Item(15));
    }

    // Visit homepage hands the fixed address to the desktop before pausing. A desktop
    // that cannot open it (no browser) brings a message naming the address first; the
    // pause follows all the same, and "Resume" starts the countdown.
    void Homepage_data() {
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << true;
        QTest::newRow("cannot be opened") << false;
    }
    void Homepage() {
        QFETCH(bool, opens);
        TMainFixture fix;
        QVERIFY(fix.Exposed);
        fix.OpenWorks = opens;
        QList<QWidget*> dialogs;
        QList<QList<QUrl>> openedBefore;
        QString named;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || (!dialogs.isEmpty() && dialogs.last() == dialog) ||
                !QTest::qWaitForWindowActive(dialog))
                return;
            dialogs << dialog;
            openedBefore << fix.Opened;
            if (auto* message = qobject_cast<TNoBrowserDialog*>(dialog))
                named = message->Address->Caption();
            TMainFixture::Answer(dialog, TAnswer::Ok);
        });
        poll.start();
        fix.Click(fix.Main->LMDMMButton2);
        poll.stop();
        QCOMPARE(dialogs.size(), opens ? 1 : 2);
        QCOMPARE(dialogs.last(), Form2);
        if (!opens) {
            QVERIFY(qobject_cast<TNoBrowserDialog*>(dialogs.first()));
            QCOMPARE(named, HomepageAddress().toString());
        }
        for (const auto& opened : openedBefore)
            QCOMPARE(opened, QList<QUrl>{HomepageAddress()});
        QCOMPARE(fix.Opened.size(), 1);
        QVERIFY(fix.Main->Clock.Timer1.isActive());
    }

    // Asked to end while the no-browser message is up (the system's close command), the
    // game ends there: no pause comes up after the message.
    void HomepageMessageWhileEnding() {
        TMainFixture fix;
        QVERIFY(fix.Exposed);
        fix.OpenWorks = false;
        bool messageShown = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (qobject_cast<TNoBrowserDialog*>(dialog) && !messageShown) {
                messageShown = true;
                Toolkit::Terminate();
            }
        });
        poll.start();
        QVERIFY(Form2);
        TShowSpy pause(Form2);
        fix.Click(fix.Main->LMDMMButton2);
        QVERIFY(messageShown);
        QCOMPARE(pause.Shown, 0);
        QVERIFY(!Form2->isVisible());
    }

    // Only a web address is ever handed on.
    void WebAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("web");
        QTest::newRow("built in") << HomepageAddress().toString() << true;
        QTest::newRow("https") << "https://example.org/games" << true;
        QTest::newRow("http") << "http://example.org" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("no host") << "https:///x" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("program") << "/usr/bin/xterm" << false;
        QTest::newRow("empty") << "" << false;
    }
    void WebAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, web);
        QCOMPARE(IsWebAddress(QUrl(address, QUrl::StrictMode)), web);
    }

    // While a dialog is open the controls react neither to the pointer nor to presses,
    // and no hint shows.
    void NothingWhileADialogIsOpen() {
        TMainFixture fix;
        QVERIFY(fix.Exposed);
        const auto& gombok = fix.Main->Lists.gombok;
        int modalAfter = -1;
        bool stayed = false, soundKept = false, glyphKept = false, noHint = false;
        fix.Command(fix.Main->LMDMMButton3, TAnswer::Ok, [&](QWidget* dialog) {
            fix.Move(fix.Main->gomb_kilep, {10, 10});
            glyphKept = fix.Main->gomb_kilep->Glyph() == gombok.Item(0);
            fix.Move(fix.Main->new_);
            QTest::qWait(800);
            noHint = !fix.Main->LMDShapeHint1->Window().isVisible();
            stayed = fix.Main->new_->Picture() == gombok.Item(11);
            fix.Click(fix.Main->Image3);
            soundKept = fix.Main->Game->SoundOn;
            fix.Click(fix.Main->new_);
            modalAfter = QApplication::activeModalWidget() == dialog ? 1 : 0;
        });
        QVERIFY(glyphKept);
        QVERIFY(noHint);
        QVERIFY(stayed);
        QVERIFY(soundKept);
        QCOMPARE(modalAfter, 1);
        // Afterwards they do.
        QVERIFY(QTest::qWaitForWindowActive(fix.Main.get()));
        fix.Move(fix.Main->LMDMMButton1);
        QCOMPARE(fix.Main->LMDMMButton1->Picture(), gombok.Item(4));
        QTRY_VERIFY_WITH_TIMEOUT(fix.Main->LMDShapeHint1->Showing() == fix.Main->LMDMMButton1,
                                 3000);
        QCOMPARE(fix.Main->LMDShapeHint1->Window().Text(), QStringLiteral("About..."));
    }
};

QTEST_MAIN(CommandsTest)
#include "tst_commands.moc"
