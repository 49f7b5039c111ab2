#pragma once

#include "FakeClock.h"
#include "FixedRandom.h"
#include "game/Game.h"

#include <QList>
#include <memory>

// Answers the round's end as a test tells and records what it was asked.
struct TFakeHost : TRoundHost {
    qint32 Threshold = 40; // the default table's tenth entry
    bool Again = true;
    QList<qint32> Asked, Entered;
    QList<TPlayerScores> Together;
    int TablesShown = 0, Quits = 0;
    bool Ends = false;
    std::function<void()> OnEnter;

    bool Admits(qint32 score) override { return score >= Threshold; }
    bool PlayAgain(qint32 score) override {
        Asked.append(score);
        return Again;
    }
    void EnterHighScore(qint32 score) override {
        Entered.append(score);
        if (OnEnter)
            OnEnter();
    }
    void ShowHighScores() override { ++TablesShown; }
    void Quit() override { ++Quits; }
    bool PlayAgainTogether(const TPlayerScores& scores) override {
        Together.append(scores);
        return Again;
    }
    bool Ending() override { return Ends; }
};

// The game alone on a fake clock, dealt in order: card n pairs with card n + 24, cards
// 1 and 25 are the unicorns. The countdown stands still unless a test starts it; clips
// and the unicorn's bonuses are recorded.
struct TModelFixture {
    TFakeClock Clock;
    TFakeHost Host;
    TGame Game;
    QList<int> Clips;
    QList<qint32> Unicorns;

    explicit TModelFixture(TBoardShape shape = StandardBoard) : Game(Clock, &Host, shape) {
        Game.Rng = std::make_unique<TFixedRandom>(0);
        Game.InitGame();
        Game.Timer1Off();
        QObject::connect(&Game, &TGame::ClipWanted, [this](int n) { Clips.append(n); });
        QObject::connect(&Game, &TGame::UnicornFound, [this](qint32 b) { Unicorns.append(b); });
    }
    TKartya& Card(int n) { return Game.Cards[size_t(n)]; }
    // Both cards of a turn.
    void Turn(int first, int second) {
        Game.Click(first);
        Game.Click(second);
    }
};
