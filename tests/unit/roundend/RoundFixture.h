#pragma once

#include "FixedRandom.h"
#include "FreshConfig.h"
#include "toolkit/Application.h"
#include "windows/Form1.h"
#include "windows/Form3.h"
#include "windows/Form4.h"
#include "windows/Form5.h"
#include "windows/Form6.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// The main window with its dialogs, on the known layout (card n pairs with card n + 24,
// cards 1 and 25 the unicorns), waits passing fifty times faster than real time, clips
// and error reports recorded.
struct TRoundFixture {
    std::unique_ptr<TFreshConfig> Config = std::make_unique<TFreshConfig>();
    std::unique_ptr<TForm1> Main;
    QList<int> Clips;
    QStringList Errors;
    QTimer Waker;

    // table: the settings file's text before start-up, empty for none.
    explicit TRoundFixture(const QByteArray& file = {}) {
        if (!file.isEmpty())
            Config->Write(file);
        Toolkit::SetErrorReporter([this](const QString& text) { Errors.append(text); });
        Main = std::make_unique<TForm1>();
        Main->EnsureDialogs();
        TGame& game = *Main->Game;
        game.Rng = std::make_unique<TFixedRandom>(0);
        game.Deal();
        Main->ClipPlayer = [this](int n) { Clips.append(n); };
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        Main->Clock.TickCount = [clock] { return quint32(clock->elapsed() * 50); };
        Waker.start(5);
        Main->show();
        Main->move(100, 80);
    }
    ~TRoundFixture() {
        Main.reset();
        Toolkit::SetErrorReporter({});
        Toolkit::ResetTermination();
    }

    TGame& Game() { return *Main->Game; }
    TCardView& Card(int n) { return Main->Board->Card(n); }
    TKartya& State(int n) { return Game().Cards[size_t(n)]; }
    void ClickCard(int n) { QTest::mouseClick(&Card(n), Qt::LeftButton, {}, QPoint(37, 43)); }
    QString SettingsFile() const {
        return Config->Path() + QStringLiteral("/Quarnhelm/Tumbalo.conf");
    }
    QByteArray SettingsBytes() const {
        QFile file(SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Plays the whole board so that the round ends with exactly this score: the unicorns
    // first with the bonus at 0, then the animal pairs, the score set just before the
    // last. The countdown is left as it is.
    void PlayRound(qint32 score) {
        WhenShown(Form5, [] { Form5->Button1->click(); });
        Game().SetBonus(0);
        ClickCard(1);
        ClickCard(25);
        for (int n = 2; n <= 23; ++n) {
            ClickCard(n);
            ClickCard(n + 24);
        }
        Game().SetScore(score - 10);
        ClickCard(24);
        ClickCard(48);
    }

    // Runs act once the dialog is on the screen and active; a dialog still open after
    // five seconds (or `patience` ms) is ended with -1, which fails the test that waited for it.
    static void WhenShown(Toolkit::TDialogFrame* dialog, std::function<void()> act,
                          int patience = 5000) {
        auto* poll = new QTimer(dialog);
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        QObject::connect(poll, &QTimer::timeout, dialog, [dialog, poll, started, act, patience] {
            if (dialog->isVisible() && QTest::qWaitForWindowActive(dialog)) {
                poll->deleteLater();
                act();
            } else if (started->elapsed() > patience) {
                poll->deleteLater();
                dialog->SetModalResult(-1);
            }
        });
        poll->start(10);
    }

    // A key as the keyboard sends it: to the dialog's focused control.
    static void Key(QWidget* dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(dialog->windowHandle(), key, modifiers);
    }
    // Types each character as one key press carrying its text, as a keyboard layout or
    // an input method delivers it.
    static void Type(QWidget* dialog, const QStringList& characters) {
        for (const QString& text : characters) {
            QTest::sendKeyEvent(QTest::KeyAction::Press, dialog->windowHandle(), Qt::Key_unknown,
                                text, {});
            QTest::sendKeyEvent(QTest::KeyAction::Release, dialog->windowHandle(), Qt::Key_unknown,
                                text, {});
        }
    }
    // The close command a window manager sends.
    static void CloseCommand(QWidget* dialog) { dialog->close(); }

    // Every card face down and on the board: a fresh round.
    bool FreshBoard() {
        for (int n = 1; n <= 48; ++n)
            if (Card(n).isHidden() || State(n).FaceUp || !State(n).Active ||
                Card(n).Picture() != *Card(n).BackBitmap)
                return false;
        return Game().CardsLeft == 48 && Game().OpenCount == 0 && Game().Score == 0 &&
               Game().Bonus == 300 && !Game().Busy;
    }
    bool BoardEmpty() {
        for (int n = 1; n <= 48; ++n)
            if (!Card(n).isHidden())
                return false;
        return Game().CardsLeft == 0;
    }
};

// The settings file's text for a table whose every entry holds the given score.
inline QByteArray TableOf(const QList<qint32>& scores) {
    QByteArray text = "[HighScores]\n";
    for (int i = 0; i < int(scores.size()); ++i)
        text += "nev" + QByteArray::number(i + 1) + "=Player" + QByteArray::number(i + 1) +
                "\npont" + QByteArray::number(i + 1) + "=" + QByteArray::number(scores[i]) + "\n";
    return text;
}
