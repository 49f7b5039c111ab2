// The main window wires the rules to its controls and dialogs.
#include "FixedRandom.h"
#include "FreshConfig.h"
#include "windows/Form1.h"
#include "windows/Form10.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/Form4.h"
#include "windows/Form5.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form9.h"
#include "windows/Windows.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {

void ClickCard(TForm1& form, int n) {
    QTest::mouseClick(&form.Board->Card(n), Qt::LeftButton, {}, QPoint(37, 43));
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

    // At the game's start the dialogs come right after the board's first paint, in
    // their order, and only once.
    void DialogsFollowTheFirstPaint() {
        QElapsedTimer sinceStart;
        sinceStart.start();
        const auto form = StartWindows();
        QVERIFY(form->findChildren<Toolkit::TDialogFrame*>().isEmpty());
        QCOMPARE(Form2, nullptr);
        bool painted = false, createdAtPaint = false;
        qint64 paintedAfter = 0;
        QObject::connect(form.get(), &TForm1::FirstPainted, [&] {
            painted = true;
            createdAtPaint = form->DialogsCreated;
            paintedAfter = sinceStart.elapsed();
        });
        form->show();
        QTRY_VERIFY(painted);
        // The next round of events brings them.
        QCoreApplication::processEvents();
        QVERIFY(form->DialogsCreated);
        // Unless the machine took longer to paint than the fallback waits.
        if (paintedAfter < 200)
            QVERIFY(!createdAtPaint);
        const auto dialogs = form->findChildren<Toolkit::TDialogFrame*>();
        const QList<Toolkit::TDialogFrame*> order = {Form2, Form3, Form4, Form5,
                                                     Form6, Form7, Form9, Form10};
        QCOMPARE(dialogs, order);
        for (auto* dialog : dialogs)
            QVERIFY(!dialog->isVisible());
        form->update();
        QTest::qWait(50);
        QCOMPARE(form->findChildren<Toolkit::TDialogFrame*>().size(), 8);
    }

    // A board that is not painted does not keep the dialogs away.
    void DialogsComeWithoutAPaint() {
        const auto form = StartWindows();
        QVERIFY(!form->DialogsCreated);
        QTRY_VERIFY_WITH_TIMEOUT(form->DialogsCreated, 2000);
        QCOMPARE(form->findChildren<Toolkit::TDialogFrame*>().size(), 8);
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
        QCOMPARE(form->findChildren<Toolkit::TDialogFrame*>().size(), 8);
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
