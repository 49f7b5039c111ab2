// Playing the board from the keyboard, and the focus ring that shows where.
#include "KeyFixture.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/Form4.h"
#include "windows/Form5.h"

using TMove = TBoardKeys::TMove;

namespace {

// What a turn left behind, to compare a turn played by keys with one played by mouse.
struct TOutcome {
    qint32 Score = -1, Bonus = -1, CardsLeft = -1;
    int OpenCount = -1;
    QList<int> Clips;
    QList<qint32> UnicornDialogs;
    QList<bool> FaceUp, Hidden;
    bool operator==(const TOutcome&) const = default;
};

QImage RingArea(const TKeyFixture& f, int n) {
    const int m = Toolkit::TFocusRing::Outside;
    return f.Form->grab(f.Card(n).geometry().adjusted(-m, -m, m, m)).toImage();
}

QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace

class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void MovesOverTheBoard_data() {
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<int>("from");
        QTest::addColumn<TMove>("move");
        QTest::addColumn<int>("to");
        const QList<int> none;
        QList<int> column2Below, column2AndRow1, allBut1And42;
        for (int n = 11; n <= 43; n += 8)
            column2Below.append(n);
        column2AndRow1 = column2Below;
        for (int n = 9; n <= 16; ++n)
            column2AndRow1.append(n);
        for (int n = 2; n <= 48; ++n)
            if (n != 42)
                allBut1And42.append(n);
        QTest::newRow("right along a row") << none << 1 << TMove::Right << 2;
        QTest::newRow("right at a row's end: the next row") << none << 8 << TMove::Right << 9;
        QTest::newRow("left at a row's start: the row above") << none << 9 << TMove::Left << 8;
        QTest::newRow("left stops at the first card") << none << 1 << TMove::Left << 1;
        QTest::newRow("right stops at the last card") << none << 48 << TMove::Right << 48;
        QTest::newRow("up stops at the top row") << none << 5 << TMove::Up << 5;
        QTest::newRow("down stops at the bottom row") << none << 44 << TMove::Down << 44;
        QTest::newRow("down in the column") << none << 3 << TMove::Down << 11;
        QTest::newRow("up in the column") << none << 27 << TMove::Up << 19;
        QTest::newRow("right skips removed cards") << QList<int>{2, 3} << 1 << TMove::Right << 4;
        QTest::newRow("left skips removed cards across rows")
            << QList<int>{7, 8, 9} << 10 << TMove::Left << 6;
        QTest::newRow("down skips removed cards") << QList<int>{11, 19} << 3 << TMove::Down << 27;
        QTest::newRow("down, column empty: nearest of the next row")
            << column2Below << 3 << TMove::Down << 10;
        QTest::newRow("down, column and next row empty")
            << column2AndRow1 << 3 << TMove::Down << 18;
        QTest::newRow("up, column empty: nearest of the row above")
            << QList<int>{3, 11} << 19 << TMove::Up << 10;
        QTest::newRow("down to a lone card far away") << allBut1And42 << 1 << TMove::Down << 42;
        QTest::newRow("home: the first card left") << QList<int>{1, 2} << 30 << TMove::First << 3;
        QTest::newRow("end: the last card left") << QList<int>{47, 48} << 5 << TMove::Last << 46;
    }
    void MovesOverTheBoard() {
        QFETCH(QList<int>, removed);
        QFETCH(int, from);
        QFETCH(TMove, move);
        QFETCH(int, to);
        TKeyFixture f;
        for (int n : removed)
            f.Game().Cards[size_t(n)].Gone = true;
        QCOMPARE(f.Keys().Neighbour(from, move), to);
    }

    // The first key only shows the ring where the board's place is; the mouse hides it
    // again and the next key brings it back at the same place.
    void RingComesWithTheKeyboardAndGoesWithTheMouse() {
        TKeyFixture f;
        QVERIFY(f.Active);
        QVERIFY(!f.Keys().Ring().isVisible());
        f.Key(Qt::Key_Return);
        QVERIFY(f.Keys().Ring().isVisible());
        QCOMPARE(f.Keys().Current(), 1);
        QVERIFY(!f.Up(1));
        QVERIFY(f.Clips.isEmpty());
        QCOMPARE(f.Keys().Ring().Target(), f.Card(1).geometry());

        f.Key(Qt::Key_Down);
        f.Key(Qt::Key_Right);
        QCOMPARE(f.Keys().Current(), 10);
        QCOMPARE(f.Keys().Ring().Target(), f.Card(10).geometry());

        f.MouseMove(QPoint(700, 40));
        QVERIFY(!f.Keys().Ring().isVisible());
        f.Key(Qt::Key_Right);
        QVERIFY(f.Keys().Ring().isVisible());
        QCOMPARE(f.Keys().Current(), 10);

        // A click moves the board's place to its card, out of sight.
        f.Click(30);
        QVERIFY(!f.Keys().Ring().isVisible());
        QCOMPARE(f.Keys().Current(), 30);
        QVERIFY(f.Up(30));
        f.Key(Qt::Key_Left);
        QCOMPARE(f.Keys().Current(), 30);
        QCOMPARE(f.Keys().Ring().Target(), f.Card(30).geometry());
    }

    // A dialog opened by a key and closed by a mouse click on its button leaves the
    // ring hidden until the next key; closed by a key, the ring is back at once.
    void RingAfterADialog_data() {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("button clicked") << true;
        QTest::newRow("Return pressed") << false;
    }
    void RingAfterADialog() {
        QFETCH(bool, byMouse);
        TKeyFixture f;
        QVERIFY(f.Active);
        f.Key(Qt::Key_Right);
        f.Key(Qt::Key_Right);
        QVERIFY(f.Keys().Ring().isVisible());
        bool answered = false;
        WhenShown(Form2, [&] {
            QWindow* dialog = Form2->windowHandle();
            if (byMouse)
                QTest::mouseClick(dialog, Qt::LeftButton, {}, Form2->Button1->geometry().center());
            else
                QTest::keyClick(dialog, Qt::Key_Return);
            answered = true;
        });
        f.Key(Qt::Key_P);
        QVERIFY(answered);
        QVERIFY(!Form2->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(f.Form.get()));
        QCOMPARE(f.Keys().Ring().isVisible(), !byMouse);
        f.Key(Qt::Key_Down);
        QVERIFY(f.Keys().Ring().isVisible());
        QCOMPARE(f.Keys().Ring().Target(), f.Card(f.Keys().Current()).geometry());
        QCOMPARE(f.Keys().Current(), byMouse ? 2 : 10);
    }

    // The ring's band is drawn around the card and its inner edge on the card's rim,
    // over backs and faces alike; the card's own picture stays as it was.
    void RingIsSeenOnBacksAndFaces_data() {
        QTest::addColumn<bool>("faceUp");
        QTest::newRow("back") << false;
        QTest::newRow("face") << true;
    }
    void RingIsSeenOnBacksAndFaces() {
        QFETCH(bool, faceUp);
        TKeyFixture f;
        QVERIFY(f.Active);
        if (faceUp) {
            f.Click(12);
        } else {
            f.Key(Qt::Key_Right);
            f.Key(Qt::Key_Down);
            f.MouseMove(QPoint(700, 40));
        }
        QCOMPARE(f.Keys().Current(), faceUp ? 12 : 9);
        const int n = f.Keys().Current();
        QCOMPARE(f.Up(n), faceUp);
        const QImage plain = RingArea(f, n);
        f.Key(Qt::Key_Up); // shows the ring, does not move
        QCOMPARE(f.Keys().Current(), n);
        const QImage ringed = RingArea(f, n);
        QCOMPARE(ringed.size(), plain.size());
        QVERIFY(ringed != plain);

        const int mid = ringed.height() / 2;
        const int m = Toolkit::TFocusRing::Outside;
        QCOMPARE(At(ringed, m - 2, mid), qRgb(255, 176, 0) & 0xFFFFFF); // band, in the gap
        QCOMPARE(At(ringed, m + 1, mid), qRgb(45, 22, 0) & 0xFFFFFF);   // inner edge, on the card
        QCOMPARE(At(ringed, m + 10, mid), At(plain, m + 10, mid));      // inside: untouched
        QCOMPARE(At(ringed, ringed.width() - m + 1, mid), qRgb(255, 176, 0) & 0xFFFFFF);
        QVERIFY(At(plain, m - 2, mid) != At(ringed, m - 2, mid));
        QCOMPARE(f.Card(n).Picture(), faceUp ? *f.Card(n).FaceBitmap() : *f.Card(n).BackBitmap);
    }

    // A game played with the mouse looks exactly as it does with the focus elsewhere.
    void MousePlayShowsNoRing() {
        TKeyFixture f;
        QVERIFY(f.Active);
        f.FastTicks();
        f.Click(4);
        f.Click(30);
        f.Click(7);
        f.Click(31);
        f.Click(9);
        QCOMPARE(f.Game().Score, 10);
        QCOMPARE(f.Form->focusWidget(), &f.Card(9));
        QVERIFY(!f.Keys().Ring().isVisible());
        const QImage played = f.Form->grab().toImage();
        f.Form->focusWidget()->clearFocus();
        QCoreApplication::processEvents();
        QCOMPARE(f.Form->grab().toImage(), played);
    }

    // One turn played by keys leaves just what the same turn played by mouse leaves.
    void TurnsByKeysAsByMouse_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("key");
        QTest::newRow("pair, Enter") << 2 << 26 << int(Qt::Key_Return);
        QTest::newRow("pair, Space") << 30 << 6 << int(Qt::Key_Space);
        QTest::newRow("pair, keypad Enter") << 15 << 39 << int(Qt::Key_Enter);
        QTest::newRow("mismatch") << 2 << 3 << int(Qt::Key_Return);
        QTest::newRow("unicorn pair") << 1 << 25 << int(Qt::Key_Return);
        QTest::newRow("unicorn with an animal") << 25 << 2 << int(Qt::Key_Space);
        QTest::newRow("the face-up card again") << 7 << 7 << int(Qt::Key_Return);
    }
    void TurnsByKeysAsByMouse() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, key);
        TOutcome outcome[2];
        for (const bool byKeys : {false, true}) {
            TKeyFixture f;
            QVERIFY(f.Active);
            f.FastTicks();
            TOutcome& o = outcome[byKeys];
            // The bonus is recorded in place of the dialog.
            QObject::disconnect(f.Form->Game.get(), &TGame::UnicornFound, f.Form.get(), nullptr);
            QObject::connect(f.Form->Game.get(), &TGame::UnicornFound,
                             [&o](qint32 bonus) { o.UnicornDialogs.append(bonus); });
            f.Game().SetScore(5);
            f.Game().SetBonus(200);
            f.Key(Qt::Key_Right); // the ring, in both: the mouse must not care
            for (const int n : {first, second}) {
                if (byKeys) {
                    QVERIFY(f.WalkTo(n));
                    f.Key(Qt::Key(key));
                } else {
                    f.Click(n);
                }
            }
            o.Score = f.Game().Score;
            o.Bonus = f.Game().Bonus;
            o.CardsLeft = f.Game().CardsLeft;
            o.OpenCount = f.Game().OpenCount;
            o.Clips = f.Clips;
            for (int n = 1; n <= 48; ++n) {
                o.FaceUp.append(f.Up(n));
                o.Hidden.append(f.Card(n).isHidden());
            }
        }
        QCOMPARE(outcome[1].Score, outcome[0].Score);
        QCOMPARE(outcome[1].Bonus, outcome[0].Bonus);
        QCOMPARE(outcome[1].Clips, outcome[0].Clips);
        QCOMPARE(outcome[1].UnicornDialogs, outcome[0].UnicornDialogs);
        QVERIFY(outcome[1] == outcome[0]);
        QVERIFY(!outcome[0].Clips.isEmpty());
    }

    // Keys during a turn's wait are ignored as clicks are, and leave nothing turned.
    void KeysDuringTheWaitsAreIgnored_data() {
        QTest::addColumn<int>("second");
        QTest::newRow("pair, half a second") << 26;
        QTest::newRow("mismatch, one second") << 3;
    }
    void KeysDuringTheWaitsAreIgnored() {
        QFETCH(int, second);
        TKeyFixture f;
        QVERIFY(f.Active);
        f.FastTicks();
        f.Key(Qt::Key_Right);
        QVERIFY(f.WalkTo(2));
        f.Key(Qt::Key_Return);
        QVERIFY(f.WalkTo(second));
        bool pressed = false;
        QTimer::singleShot(0, [&] {
            QVERIFY(f.Form->Game->Busy); // evaluating
            f.Key(Qt::Key_Down);
            f.Key(Qt::Key_Return);
            f.Key(Qt::Key_Right);
            f.Key(Qt::Key_Space);
            pressed = true;
        });
        f.Key(Qt::Key_Return);
        QVERIFY(pressed);
        const int moved = f.Keys().Current();
        QVERIFY(moved != 2 && moved != second);
        QVERIFY(!f.Up(moved));
        QCOMPARE(f.Clips.count(0), 2);
        QCOMPARE(f.Game().OpenCount, quint8(0));
        // The board plays on afterwards.
        f.Key(Qt::Key_Return);
        QVERIFY(f.Up(moved));
        QCOMPARE(f.Game().OpenCount, quint8(1));
    }

    // While a dialog is open the main window takes no key; the dialog takes its own.
    void NoKeyActsWhileADialogIsOpen() {
        TKeyFixture f;
        QVERIFY(f.Active);
        f.Key(Qt::Key_Right);
        f.Key(Qt::Key_Right);
        QCOMPARE(f.Keys().Current(), 2);
        bool tried = false;
        WhenShown(Form2, [&] {
            for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Return, Qt::Key_Space})
                f.Key(key);
            tried = true;
            QCOMPARE(f.Keys().Current(), 2);
            QVERIFY(Form2->isVisible());
            QTest::keyClick(Form2->windowHandle(), Qt::Key_Return); // "Resume"
        });
        QCOMPARE(Form2->ShowModal(), int(Toolkit::mrOk));
        QVERIFY(tried);
        QVERIFY(f.Clips.isEmpty());
        for (int n = 1; n <= 48; ++n)
            QVERIFY(!f.Up(n));
        QVERIFY(QTest::qWaitForWindowActive(f.Form.get()));
        f.Key(Qt::Key_Right);
        QCOMPARE(f.Keys().Current(), 3);
    }

    // A whole round from the keyboard alone: every card reached by the arrows, every pair
    // scored, the unicorn dialog answered by its own key, the name for the table typed,
    // the table closed, and the next round played on.
    void WholeRoundByKeys() {
        TKeyFixture f;
        QVERIFY(f.Active);
        f.FastTicks();
        bool named = false, tabled = false;
        WhenShown(Form4, [&] {
            QCOMPARE(Form4->focusWidget(), Form4->Edit1);
            for (const char c : QByteArray("Kim"))
                QTest::keyClick(Form4->windowHandle(), c);
            QTest::keyClick(Form4->windowHandle(), Qt::Key_Tab);
            QTest::keyClick(Form4->windowHandle(), Qt::Key_Return); // "OK"
            named = true;
        });
        WhenShown(Form3, [&] {
            QVERIFY(named);
            QTest::keyClick(Form3->windowHandle(), Qt::Key_Return); // "Continue playing"
            tabled = true;
        });
        f.Key(Qt::Key_Space);
        QList<int> order;
        for (int n = 2; n <= 24; ++n)
            order.append(n);
        order.insert(5, 1); // the unicorn in the middle of the round
        int expected = 0;
        qint32 unicornShown = -1;
        for (const int n : order) {
            if (n == 3) { // one mismatch on the way
                QVERIFY(f.WalkTo(3));
                f.Key(Qt::Key_Return);
                QVERIFY(f.WalkTo(28));
                f.Key(Qt::Key_Return);
                expected -= 1;
                QCOMPARE(f.Game().Score, expected);
                QVERIFY(!f.Up(3) && !f.Up(28));
            }
            QVERIFY(f.WalkTo(n));
            f.Key(Qt::Key_Return);
            QVERIFY(f.Up(n));
            QVERIFY(f.WalkTo(n + 24));
            if (n == 1) {
                WhenShown(Form5, [&] {
                    unicornShown = Form5->Tag;
                    // The board ignores keys meanwhile.
                    const int at = f.Keys().Current();
                    f.Key(Qt::Key_Left);
                    f.Key(Qt::Key_Return);
                    QCOMPARE(f.Keys().Current(), at);
                    QTest::keyClick(Form5->windowHandle(), Qt::Key_Space); // "OK"
                });
                expected += 300;
            } else {
                expected += 10;
            }
            f.Key(Qt::Key_Return);
            if (n != order.last()) {
                QVERIFY(f.Card(n).isHidden() && f.Card(n + 24).isHidden());
                QCOMPARE(f.Game().Score, expected);
            }
        }
        QCOMPARE(unicornShown, 300);
        QVERIFY(named);
        QVERIFY(tabled);
        QCOMPARE(expected, 529);
        QCOMPARE(f.Form->HighScoreList->Entry(1).Nev, QStringLiteral("Kim"));
        QCOMPARE(f.Form->HighScoreList->Entry(1).Pont, 529);
        QCOMPARE(f.Clips.count(0), 50);
        QCOMPARE(f.Clips.count(1), 23);
        QCOMPARE(f.Clips.count(2), 1);
        QCOMPARE(f.Clips.count(3), 1);

        // The next round: a fresh board, and the keyboard is on it again.
        QCOMPARE(f.Game().CardsLeft, 48);
        QCOMPARE(f.Game().Score, 0);
        for (int n = 1; n <= 48; ++n)
            QVERIFY(!f.Card(n).isHidden() && !f.Up(n));
        QVERIFY(QTest::qWaitForWindowActive(f.Form.get()));
        const int at = f.Keys().Current();
        QCOMPARE(f.Form->focusWidget(), &f.Card(at));
        QVERIFY(f.Keys().Ring().isVisible());
        f.Key(Qt::Key_Home);
        QCOMPARE(f.Keys().Current(), 1);
        f.Key(Qt::Key_Return);
        QVERIFY(f.Up(1));
    }
};

QTEST_MAIN(KeysTest)
#include "tst_keys.moc"
