// The command column from the keyboard: Tab round board and column, Enter on a
// command, and the shortcuts, each with the timer rule of its button.
#include "KeyFixture.h"
#include "windows/Form10.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/Form7.h"
#include "windows/Form9.h"

namespace {

// How a command ended: what it opened and what it left behind.
struct TCommandOutcome {
    QString Dialog;
    bool TimerRuns = false;
    bool SoundOn = false;
    bool Terminated = false;
    qint32 Score = -1;
    bool operator==(const TCommandOutcome&) const = default;
};

QList<Toolkit::TDialogFrame*> Dialogs() {
    return {Form2, Form3, Form7, Form9, Form10};
}

QPoint CentreOf(const QWidget* control) {
    return control->geometry().center();
}

} // namespace

class CommandKeysTest : public QObject {
    Q_OBJECT

private slots:
    // Tab goes from the board down the column and back to the board, Shift+Tab the
    // other way; in the column Up and Down move, Left goes back to the board. Each
    // stop shows the ring around its control.
    void TabGoesRoundBoardAndColumn() {
        TKeyFixture f;
        QVERIFY(f.Active);
        TForm1& form = *f.Form;
        const QList<QWidget*> column = {form.SettingsButton, form.new_,         form.LMDMMButton4,
                                        form.Image3,         form.LMDMMButton3, form.LMDMMButton1,
                                        form.LMDMMButton2};
        f.Key(Qt::Key_Right);
        f.Key(Qt::Key_Right);
        QCOMPARE(f.Keys().Current(), 2);
        for (QWidget* command : column) {
            f.Key(Qt::Key_Tab);
            QCOMPARE(form.focusWidget(), command);
            QVERIFY(f.Keys().Ring().isVisible());
            QCOMPARE(f.Keys().Ring().Target(), command->geometry());
        }
        f.Key(Qt::Key_Tab);
        QCOMPARE(form.focusWidget(), &f.Card(2));
        QCOMPARE(f.Keys().Ring().Target(), f.Card(2).geometry());
        f.Key(Qt::Key_Backtab);
        QCOMPARE(form.focusWidget(), form.LMDMMButton2);
        f.Key(Qt::Key_Down); // the last one: stays
        QCOMPARE(form.focusWidget(), form.LMDMMButton2);
        f.Key(Qt::Key_Up);
        f.Key(Qt::Key_Up);
        QCOMPARE(form.focusWidget(), form.LMDMMButton3);
        // The ring is seen around the round button too.
        const int m = Toolkit::TFocusRing::Outside;
        const QRect g = form.LMDMMButton3->geometry();
        const QImage ringed = form.grab(g.adjusted(-m, -m, m, m)).toImage();
        QCOMPARE(ringed.pixel(m - 2, ringed.height() / 2) & 0xFFFFFF, qRgb(255, 176, 0) & 0xFFFFFF);
        f.Key(Qt::Key_Left);
        QCOMPARE(form.focusWidget(), &f.Card(2));
        f.Key(Qt::Key_Right);
        QCOMPARE(f.Keys().Current(), 3);
        // Tab from the board comes back to its own place, not to the first card.
        f.Key(Qt::Key_Backtab);
        QCOMPARE(form.focusWidget(), form.LMDMMButton2);
        f.Key(Qt::Key_Tab);
        QCOMPARE(form.focusWidget(), &f.Card(3));
        // The mouse takes the ring away, wherever it is.
        f.Key(Qt::Key_Tab);
        f.MouseMove(QPoint(300, 300));
        QVERIFY(!f.Keys().Ring().isVisible());
    }

    // Enter or Space on a command is its click.
    void EnterRunsTheFocusedCommand() {
        TKeyFixture f;
        QVERIFY(f.Active);
        const bool sound = f.Game().SoundOn;
        for (int i = 0; i < 4; ++i)
            f.Key(Qt::Key_Tab);
        QCOMPARE(f.Form->focusWidget(), f.Form->Image3);
        f.Key(Qt::Key_Return);
        QCOMPARE(f.Game().SoundOn, !sound);
        f.Key(Qt::Key_Space);
        QCOMPARE(f.Game().SoundOn, sound);
        f.Key(Qt::Key_Down); // Pause
        bool paused = false;
        WhenShown(Form2, [&] {
            paused = true;
            QTest::keyClick(Form2->windowHandle(), Qt::Key_Return);
        });
        f.Key(Qt::Key_Space);
        QVERIFY(paused);
        QTRY_VERIFY(QGuiApplication::focusWindow() == f.Window());
        QCOMPARE(f.Form->focusWidget(), f.Form->LMDMMButton3);
    }

    // A shortcut does just what a click on its control does, the countdown's rule
    // included; the dialog's answer is given the same way both times.
    void ShortcutsAsTheirButtons_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("answer"); // what the dialog ends with; 0: by its close command
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("timerRuns");
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("new game, resumed")
            << int(Qt::Key_N) << ctrl << "new" << 0 << "Form9" << true;
        QTest::newRow("new game, new board")
            << int(Qt::Key_N) << ctrl << "new" << int(Toolkit::mrOk) << "Form9" << true;
        QTest::newRow("high scores, continued")
            << int(Qt::Key_H) << ctrl << "LMDMMButton4" << int(Toolkit::mrOk) << "Form3" << true;
        QTest::newRow("high scores, closed")
            << int(Qt::Key_H) << ctrl << "LMDMMButton4" << 0 << "Form3" << false;
        QTest::newRow("pause, resumed")
            << int(Qt::Key_P) << 0 << "LMDMMButton3" << int(Toolkit::mrOk) << "Form2" << true;
        QTest::newRow("pause, closed")
            << int(Qt::Key_P) << 0 << "LMDMMButton3" << 0 << "Form2" << false;
        QTest::newRow("about, closed")
            << int(Qt::Key_F1) << 0 << "LMDMMButton1" << 0 << "Form7" << true;
        QTest::newRow("sound") << int(Qt::Key_M) << 0 << "Image3" << 0 << QString() << true;
        QTest::newRow("quit") << int(Qt::Key_Q) << ctrl << "gomb_kilep" << 0 << QString() << true;
        QTest::newRow("settings, OK") << int(Qt::Key_Comma) << ctrl << "SettingsButton"
                                      << int(Toolkit::mrOk) << "Form10" << true;
        QTest::newRow("settings, closed")
            << int(Qt::Key_Comma) << ctrl << "SettingsButton" << 0 << "Form10" << true;
    }
    void ShortcutsAsTheirButtons() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, control);
        QFETCH(int, answer);
        QFETCH(QString, dialog);
        QFETCH(bool, timerRuns);
        TCommandOutcome outcome[2];
        for (const bool byKey : {false, true}) {
            TKeyFixture f;
            QVERIFY(f.Active);
            f.Game().SetScore(7);
            f.Game().Timer1On();
            TCommandOutcome& o = outcome[byKey];
            for (Toolkit::TDialogFrame* frame : Dialogs())
                WhenShown(frame, [&o, frame, answer] {
                    o.Dialog = frame->objectName().isEmpty()
                                   ? QString::fromLatin1(frame->metaObject()->className())
                                   : frame->objectName();
                    if (answer)
                        frame->SetModalResult(answer);
                    else
                        frame->close();
                });
            if (byKey) {
                f.Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            } else {
                auto* target = f.Form->findChild<QWidget*>(control);
                QVERIFY(target);
                QTest::mouseClick(f.Window(), Qt::LeftButton, {}, CentreOf(target));
            }
            o.TimerRuns = f.Form->Clock.Timer1.isActive();
            o.SoundOn = f.Game().SoundOn;
            o.Terminated = Toolkit::Terminated();
            o.Score = f.Game().Score;
        }
        QCOMPARE(outcome[0].Dialog, dialog.isEmpty() ? QString() : "T" + dialog);
        QCOMPARE(outcome[0].TimerRuns, timerRuns);
        QCOMPARE(outcome[1].Dialog, outcome[0].Dialog);
        QCOMPARE(outcome[1].TimerRuns, outcome[0].TimerRuns);
        QCOMPARE(outcome[1].SoundOn, outcome[0].SoundOn);
        QCOMPARE(outcome[1].Terminated, outcome[0].Terminated);
        QCOMPARE(outcome[1].Score, outcome[0].Score);
    }

    // While a dialog is open no shortcut of the main window acts, whichever window
    // the key is pressed in; the dialog keeps its own keys.
    void NoShortcutWhileADialogIsOpen() {
        TKeyFixture f;
        QVERIFY(f.Active);
        const bool sound = f.Game().SoundOn;
        QStringList opened;
        for (Toolkit::TDialogFrame* frame : Dialogs())
            if (frame != Form2)
                WhenShown(frame, [&opened, frame] {
                    opened.append(QString::fromLatin1(frame->metaObject()->className()));
                    frame->close();
                });
        bool tried = false;
        WhenShown(Form2, [&] {
            for (QWindow* window : {f.Window(), Form2->windowHandle()}) {
                QTest::keyClick(window, Qt::Key_M);
                QTest::keyClick(window, Qt::Key_F1);
                QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
                QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
                QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
            }
            tried = true;
            QVERIFY(Form2->isVisible());
            QTest::keyClick(Form2->windowHandle(), Qt::Key_Space); // "Resume"
        });
        f.Key(Qt::Key_P);
        QVERIFY(tried);
        QVERIFY(!Form2->isVisible());
        QCOMPARE(f.Game().SoundOn, sound);
        QVERIFY(!Toolkit::Terminated());
        QTest::qWait(50);
        QCOMPARE(opened, QStringList{});
    }
};

QTEST_MAIN(CommandKeysTest)
#include "tst_commandkeys.moc"
