// The main window wires the rules to its controls and dialogs.
#include "FixedRandom.h"
#include "FreshConfig.h"
#include "windows/Form1.h"
#include "windows/Form10.h"
#include "windows/Form11.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/Form4.h"
#include "windows/Form5.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form9.h"
#include "windows/Windows.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

void ClickCard(TForm1& form, int n) {
    QTest::mouseClick(&form.Board->Card(n), Qt::LeftButton, {}, QPoint(37, 43));
}

// The pointer over card n; two moves, as a move to where it already is comes to nothing.
void MovePointer(TForm1& form, int n) {
    QTest::mouseMove(&form.Board->Card(n), QPoint(10, 10));
    QTest::mouseMove(&form.Board->Card(n), QPoint(20, 20));
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
    TFreshConfig Config;

private slots:
    void CreatedAsAtStartUp() {
        TForm1 form;
        QCOMPARE(Form1, &form);
        QCOMPARE(form.size(), QSize(760, 564));
        QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(form.windowTitle(), QStringLiteral("Tumbalo"));
        QVERIFY(!form.Game->Busy);
        QCOMPARE(form.hangok.Count(), 4);
        QCOMPARE(form.ub[0]->Picture(), form.Lists.szamjegyek.Item(3));
        QCOMPARE(form.ts[2]->Picture(), form.Lists.szamjegyek.Item(0));
    }

    // A click sent as the board first appears is answered before any sound is loaded;
    // the player follows, and no dialog is made until it is wanted.
    void ClickAtTheFirstPaintComesFirst() {
        const auto form = StartWindows();
        bool painted = false;
        bool soundAtPaint = true;
        QObject::connect(form.get(), &TForm1::FirstPainted, [&] {
            painted = true;
            soundAtPaint = form->SoundOpened();
            TCardView* card = &form->Board->Card(1);
            const QPoint at(37, 43);
            const QPoint global = card->mapToGlobal(at);
            QCoreApplication::postEvent(card, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                              Qt::LeftButton, Qt::LeftButton, {}));
            QCoreApplication::postEvent(card, new QMouseEvent(QEvent::MouseButtonRelease, at,
                                                              global, Qt::LeftButton, {}, {}));
        });
        form->show();
        QTRY_VERIFY(painted);
        QVERIFY(!soundAtPaint);
        QTRY_VERIFY(form->Game->Cards[1].FaceUp);
        QTRY_VERIFY(form->SoundOpened());
        form->update();
        QTest::qWait(300);
        QCOMPARE(form->DialogsMade, 0);
        QVERIFY(form->findChildren<Toolkit::TDialogFrame*>().isEmpty());
    }

    // A board nobody plays loads no sound; the first input does, while the sound is on,
    // and only then: the pointer moving over the board, or a key.
    void SoundComesWithTheFirstInput_data() {
        QTest::addColumn<bool>("key");
        QTest::addColumn<bool>("soundOn");
        QTest::newRow("pointer moved") << false << true;
        QTest::newRow("key pressed") << true << true;
        QTest::newRow("pointer moved, sound off") << false << false;
    }
    void SoundComesWithTheFirstInput() {
        QFETCH(bool, key);
        QFETCH(bool, soundOn);
        const auto form = StartWindows();
        form->Game->SoundOn = soundOn;
        bool painted = false;
        QObject::connect(form.get(), &TForm1::FirstPainted, [&] { painted = true; });
        form->show();
        QTRY_VERIFY(painted);
        QTest::qWait(400);
        QVERIFY(!form->SoundOpened());
        if (key)
            QTest::keyClick(form.get(), Qt::Key_Shift);
        else
            MovePointer(*form, 5);
        if (soundOn) {
            QTRY_VERIFY(form->SoundOpened());
        } else {
            QTest::qWait(400);
            QVERIFY(!form->SoundOpened());
        }
        // Nothing was turned for it.
        QCOMPARE(form->Game->OpenCount, 0);
    }

    // A card turned before the sound player is loaded shows at once; the player and the
    // card's clip follow, also on a board never painted.
    void ClickBeforeTheSoundDoesNotWaitForIt() {
        const auto form = StartWindows();
        ClickCard(*form, 1);
        QVERIFY(form->Game->Cards[1].FaceUp);
        QVERIFY(!form->SoundOpened());
        QTRY_VERIFY(form->SoundOpened());
    }

    // Each way to a dialog makes that dialog alone, on its first use, also before the
    // board has painted; the next use finds the same one.
    void EachDialogIsMadeOnItsFirstUse_data() {
        QTest::addColumn<int>("use");
        const char* uses[] = {"New game", "High scores", "Pause", "About",       "Settings",
                              "Unicorn",  "Play again",  "Name",  "Round of two"};
        for (int i = 0; i < int(std::size(uses)); ++i)
            QTest::newRow(uses[i]) << i;
    }
    void EachDialogIsMadeOnItsFirstUse() {
        QFETCH(int, use);
        const auto form = StartWindows();
        const std::function<void()> uses[] = {
            [&] { form->newClick(); },
            [&] { form->Image1Click(); },
            [&] { form->Image2Click(); },
            [&] { form->LMDMMButton1Click(); },
            [&] { form->SettingsButtonClick(); },
            [&] { form->ShowUnicornBonus(42); },
            [&] { form->PlayAgain(12); },
            [&] { form->EnterHighScore(12); },
            [&] {
                form->PlayAgainTogether({30, 20});
            },
        };
        const std::function<Toolkit::TDialogFrame*()> dialogs[] = {
            [] { return Form9; }, [] { return Form3; },  [] { return Form2; },
            [] { return Form7; }, [] { return Form10; }, [] { return Form5; },
            [] { return Form6; }, [] { return Form4; },  [] { return Form11; },
        };
        // Whatever dialog opens is answered Cancel once it shows.
        QList<QWidget*> opened;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<Toolkit::TDialogFrame*>(QApplication::activeModalWidget());
            if (dialog && dialog->isVisible()) {
                opened.append(dialog);
                dialog->SetModalResult(Toolkit::mrCancel);
            }
        });
        answer.start();
        QCOMPARE(form->DialogsMade, 0);
        uses[use]();
        Toolkit::TDialogFrame* made = dialogs[use]();
        QVERIFY(made);
        QCOMPARE(form->findChildren<Toolkit::TDialogFrame*>(), QList<Toolkit::TDialogFrame*>{made});
        QCOMPARE(opened, QList<QWidget*>{made});
        QCOMPARE(form->DialogsMade, 1);
        uses[use]();
        QCOMPARE(dialogs[use](), made);
        QCOMPARE(form->DialogsMade, 1);
        QCOMPARE(opened, (QList<QWidget*>{made, made}));
        // Those not yet made come after it, all of them, once.
        form->EnsureDialogs();
        QVERIFY(form->DialogsCreated);
        QCOMPARE(form->findChildren<Toolkit::TDialogFrame*>().size(), 9);
        QCOMPARE(dialogs[use](), made);
        for (const auto& dialog : dialogs)
            QCOMPARE(dialog()->parentWidget(), form.get());
    }

    // The unicorn pair opens the bonus dialog with the bonus gained; the round goes on
    // once it is closed.
    void UnicornPairShowsTheBonusDialog() {
        TForm1 form;
        form.EnsureDialogs();
        TForm5& dialog = *Form5;
        form.Game->Rng = std::make_unique<TFixedRandom>(0);
        form.Game->Deal();
        form.Game->Timer1Off();
        form.Game->SetBonus(187);
        form.show();
        QString shown;
        bool wasOpen = false;
        QTimer::singleShot(900, [&] {
            wasOpen = dialog.isVisible();
            shown = dialog.RxLabel1->Caption();
            QVERIFY(form.Game->Busy); // still evaluating
            dialog.Button1->click();
        });
        ClickCard(form, 1);
        ClickCard(form, 25);
        QVERIFY(wasOpen);
        QCOMPARE(shown, QStringLiteral("187"));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(form.Game->Score, 187);
        QCOMPARE(form.Game->Bonus, 0);
        QVERIFY(!form.Game->Busy);
        QCOMPARE(form.Game->CardsLeft, 46);
        QCOMPARE(form.ts[0]->Picture(), form.Lists.szamjegyek.Item(1));
        QCOMPARE(form.ub[2]->Picture(), form.Lists.szamjegyek.Item(0));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main.moc"
