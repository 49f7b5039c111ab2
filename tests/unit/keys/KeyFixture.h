#pragma once

#include "FixedRandom.h"
#include "FreshConfig.h"
#include "toolkit/Application.h"
#include "windows/BoardKeys.h"
#include "windows/Form1.h"
#include "windows/Windows.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// The main window with its dialogs, on screen and active, dealt in order: card n pairs
// with card n + 24, cards 1 and 25 are the unicorns, card n shows face n otherwise.
struct TKeyFixture {
    TFreshConfig Config;
    std::unique_ptr<TForm1> Form = CreateWindows();
    QList<int> Clips;
    bool Active = false;

    TKeyFixture() {
        TGame& game = *Form->Game;
        Form->ClipPlayer = [this](int n) { Clips.append(n); };
        game.Rng = std::make_unique<TFixedRandom>(0);
        game.Deal();
        game.Timer1Off(); // ticks only where a test wants them
        Form->move(40, 30);
        Form->show();
        Active = QTest::qWaitForWindowActive(Form.get());
    }
    ~TKeyFixture() { Toolkit::ResetTermination(); }

    TGame& Game() const { return *Form->Game; }
    TBoardKeys& Keys() const { return *Form->Keys; }
    TCardView& Card(int n) const { return Form->Board->Card(n); }
    bool Up(int n) const { return Form->Game->Cards[size_t(n)].FaceUp; }
    QWindow* Window() const { return Form->windowHandle(); }

    // A key as the player presses it: to the window, which hands it to its focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(Window(), key, modifiers);
    }
    QPoint Centre(int n) const { return Card(n).geometry().center(); }
    void Click(int n) const { QTest::mouseClick(Window(), Qt::LeftButton, {}, Centre(n)); }
    void MouseMove(QPoint at) const { QTest::mouseMove(Window(), at); }

    // Walks the board's place to card n with the arrow keys: a row at a time while the
    // card a row away is there, else along the cards' order. False if it never gets there.
    bool WalkTo(int n) const {
        for (int steps = 0; steps < 200; ++steps) {
            const int at = Keys().Current();
            if (at == n)
                return true;
            if (n >= at + 8 && !Card(at + 8).isHidden())
                Key(Qt::Key_Down);
            else if (n <= at - 8 && !Card(at - 8).isHidden())
                Key(Qt::Key_Up);
            else
                Key(n > at ? Qt::Key_Right : Qt::Key_Left);
        }
        return false;
    }

    // Makes the turns' waits pass fifty times faster; a frequent timer wakes them.
    QTimer Waker;
    void FastTicks() {
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        Form->Clock.TickCount = [clock] { return quint32(clock->elapsed() * 50); };
        Waker.start(2);
    }
};

// Runs act once, as soon as the dialog is on screen and active: from inside its modal
// loop when it is shown modally. A check that fails in act returns from act only, so the
// dialog is closed then: else the modal loop, and the test, would wait forever.
inline void WhenShown(QWidget* dialog, std::function<void()> act) {
    auto* poll = new QTimer(dialog);
    QObject::connect(poll, &QTimer::timeout, dialog, [poll, dialog, act] {
        if (!dialog->isVisible() || QGuiApplication::focusWindow() != dialog->windowHandle())
            return;
        poll->stop();
        poll->deleteLater();
        act();
        if (QTest::currentTestFailed() && dialog->isVisible())
            dialog->close();
    });
    poll->start(5);
}
