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

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>

namespace {

void ClickCard(TForm1& form, int n) {
    QTest::mouseClick(&form.Board->Card(n), Qt::LeftButton, {}, QPoint(37, 43));
}

// Runs an action when a mouse button is released over the watched object.
class TOnRelease : public QObject {
public:
    explicit TOnRelease(std::function<void()> action) : FAction(std::move(action)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            FAction();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FAction;
};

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
        // Unpacked with the sound player, after the first frame.
        QCOMPARE(form.hangok.Count(), 0);
        QCOMPARE(form.ub[0]->Picture(), form.Lists.szamjegyek.Item(3));
        QCOMPARE(form.ts[2]->Picture(), form.Lists.szamjegyek.Item(0));
    }

    // At the game's start the dialogs come after the board's first paint, one at a
    // time, in their order, and only once; a click sent as the board appears is
    // answered before they are all made.
    void DialogsFollowTheFirstPaint() {
        QElapsedTimer sinceStart;
        sinceStart.start();
        const auto form = StartWindows();
        QVERIFY(form->findChildren<Toolkit::TDialogFrame*>().isEmpty());
        QCOMPARE(Form2, nullptr);
        bool painted = false;
        int madeAtPaint = -1;
        qint64 paintedAfter = 0;
        QObject::connect(form.get(), &TForm1::FirstPainted, [&] {
            painted = true;
            madeAtPaint = form->DialogsMade;
            paintedAfter = sinceStart.elapsed();
            TCardView* card = &form->Board->Card(1);
            const QPoint at(37, 43);
            const QPoint global = card->mapToGlobal(at);
            QCoreApplication::postEvent(card, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                              Qt::LeftButton, Qt::LeftButton, {}));
            QCoreApplication::postEvent(card, new QMouseEvent(QEvent::MouseButtonRelease, at,
                                                              global, Qt::LeftButton, {}, {}));
        });
        int madeAtClick = -1;
        TOnRelease release([&] { madeAtClick = form->DialogsMade; });
        form->Board->Card(1).installEventFilter(&release);
        form->show();
        QTRY_VERIFY(painted);
        QTRY_VERIFY(form->Game->Cards[1].FaceUp);
        // Unless the machine took longer to paint than the fallback waits.
        if (paintedAfter < 200) {
            QCOMPARE(madeAtPaint, 0);
            QVERIFY2(madeAtClick >= 0 && madeAtClick < 8, "the click did not wait for them all");
        }
        QTRY_VERIFY(form->DialogsCreated);
        const auto dialogs = form->findChildren<Toolkit::TDialogFrame*>();
        const QList<Toolkit::TDialogFrame*> order = {Form2, Form3, Form4,  Form5, Form6,
                                                     Form7, Form9, Form10, Form11};
        QCOMPARE(dialogs, order);
        for (auto* dialog : dialogs)
            QVERIFY(!dialog->isVisible());
        form->update();
        QTest::qWait(50);
        QCOMPARE(form->findChildren<Toolkit::TDialogFrame*>().size(), 9);
    }

    // While the start-up helper still holds the font list, the dialogs wait for it
    // after the first paint instead of waiting on it in the middle of the loop.
    void DialogsWaitForTheHelper() {
        QSemaphore release;
        const std::unique_ptr<QThread> helper(QThread::create([&] { release.acquire(); }));
        helper->start();
        QElapsedTimer sinceStart;
        sinceStart.start();
        const auto form = StartWindows(helper.get());
        bool painted = false;
        QObject::connect(form.get(), &TForm1::FirstPainted, [&] { painted = true; });
        form->show();
        QTRY_VERIFY(painted);
        QTest::qWait(20);
        const bool early = sinceStart.elapsed() < 200;
        const int madeWhileHelping = form->DialogsMade;
        release.release();
        QVERIFY(helper->wait(5000));
        QTRY_VERIFY(form->DialogsCreated);
        // Unless the machine was so slow that the fallback came first.
        if (early)
            QCOMPARE(madeWhileHelping, 0);
    }

    // A board that is not painted does not keep the dialogs away.
    void DialogsComeWithoutAPaint() {
        const auto form = StartWindows();
        QVERIFY(!form->DialogsCreated);
        QTRY_VERIFY_WITH_TIMEOUT(form->DialogsCreated, 2000);
        QCOMPARE(form->findChildren<Toolkit::TDialogFrame*>().size(), 9);
    }

    // A dialog wanted before the board has painted is made on the spot.
    void BonusDialogBeforeTheFirstPaint() {
        const auto form = StartWindows();
        QString shown;
        QTimer::singleShot(300, [&] {
            shown = Form5->RxLabel1->Caption();
            Form5->Button1->click();
        });
        form->ShowUnicornBonus(42);
        QCOMPARE(shown, QStringLiteral("42"));
        QCOMPARE(form->findChildren<Toolkit::TDialogFrame*>().size(), 9);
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
