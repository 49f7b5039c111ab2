// Every board size in the window: each card within reach of the mouse, the keys and a
// screen reader, the keys stopping at the board's own edges.
#include "unit/keys/KeyFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

class BoardSizesTest : public QObject {
    Q_OBJECT

private slots:
    void EveryCardWithinReach_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("12") << 3 << 4;
        QTest::newRow("24") << 4 << 6;
        QTest::newRow("48") << 6 << 8;
    }
    void EveryCardWithinReach() {
        QFETCH(int, rows);
        QFETCH(int, columns);
        TKeyFixture f;
        QVERIFY(f.Active);
        f.Game().SetShape(TBoardShape{rows, columns});
        const int count = rows * columns;
        QCOMPARE(f.Form->Board->Count(), count);

        // The mouse: a click on each card turns that card; so does a screen reader's press.
        for (int n = 1; n <= count; ++n) {
            f.Click(n);
            QVERIFY2(f.Up(n), qPrintable(QString::number(n)));
            f.Game().ResetBoard();
            QAccessibleInterface* card = QAccessible::queryAccessibleInterface(&f.Card(n));
            card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTRY_VERIFY2(f.Up(n), qPrintable(QString::number(n)));
            f.Game().ResetBoard();
        }

        // The keys: Home, then Right through every card in reading order to the last,
        // where the board ends.
        f.Key(Qt::Key_Home); // shows where the board's place is
        f.Key(Qt::Key_Home);
        QCOMPARE(f.Keys().Current(), 1);
        for (int n = 2; n <= count; ++n) {
            f.Key(Qt::Key_Right);
            QCOMPARE(f.Keys().Current(), n);
            QCOMPARE(f.Form->focusWidget(), &f.Card(n));
            QCOMPARE(f.Keys().Ring().Target(), f.Card(n).geometry());
        }
        f.Key(Qt::Key_Right);
        QCOMPARE(f.Keys().Current(), count);
        f.Key(Qt::Key_Down); // the bottom row
        QCOMPARE(f.Keys().Current(), count);
        f.Key(Qt::Key_Up);
        QCOMPARE(f.Keys().Current(), count - columns);
        f.Key(Qt::Key_Home);
        f.Key(Qt::Key_Up); // the top row
        QCOMPARE(f.Keys().Current(), 1);
        f.Key(Qt::Key_Left);
        QCOMPARE(f.Keys().Current(), 1);
        f.Key(Qt::Key_End);
        QCOMPARE(f.Keys().Current(), count);
        f.Key(Qt::Key_Return);
        QVERIFY(f.Up(count));
        QCOMPARE(QAccessible::queryAccessibleInterface(&f.Card(1))->text(QAccessible::Name),
                 QStringLiteral("Card 1 of %1, face down").arg(count));
    }
};

QTEST_MAIN(BoardSizesTest)
#include "tst_boardsizes.moc"
