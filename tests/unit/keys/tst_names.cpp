// What a screen reader finds in the windows: names, roles, the tree and the actions.
#include "KeyFixture.h"
#include "windows/BoardAccessible.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/Form4.h"
#include "windows/Form5.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form9.h"

#include "game/CardNames.h"

#include <QAccessible>
#include <QFile>
#include <QRegularExpression>

namespace {

// The interface belongs to Qt's accessibility cache, so callers must not delete it. It can be null
// where an object has none, and most callers here use the result unchecked.
QAccessibleInterface* Of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The names come in child index order, so a test can compare the whole list with an expected one
// and not only look for single names.
QStringList ChildNames(QAccessibleInterface* parent) {
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names.append(parent->child(i)->text(QAccessible::Name));
    return names;
}

} // namespace

// Apart from the check of the face names, the tests read the interfaces Qt hands to a screen
// reader and compare them with the live widgets and game state of a fixture built anew for each
// run. Actions started through an interface take effect later, so their results are polled or
// waited for. Anything to be done inside a modal dialog is registered with WhenShown before the
// dialog opens.
class NamesTest : public QObject {
    Q_OBJECT

private slots:
    // The names said for the faces are the words the pictures print.
    void FaceNamesAreTheWordsOnTheFaces() {
        // The catalogue is read as source text when the test runs, so the source tree must still
        // be at the path compiled in.
        QFile catalogue(QStringLiteral(TUMBALO_SOURCE_DIR "/tools/artgen/faces_creatures.cpp"));
        QVERIFY(catalogue.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(catalogue.readAll());
        // Matches an opening brace, a quoted word of letters only, a comma and a space, so {"Owl",
        // gives Owl. An entry laid out in another way, or a name with a space in it, would be
        // passed over and show up in the count below.
        static const QRegularExpression entry(QStringLiteral("\\{\"([A-Za-z]+)\", "));
        QStringList words;
        for (const auto& match : entry.globalMatch(text))
            words.append(match.captured(1));
        // Checked before the loop, because a failed QCOMPARE leaves the function and so keeps
        // words[face] within the list.
        QCOMPARE(words.size(), 25);
        for (int face = 0; face < 25; ++face)
            QCOMPARE(FaceName(face), words[face]);
        // Valid faces run from 0 to 24; the values just outside on either side must give an empty
        // name.
        QCOMPARE(FaceName(-1), QString());
        QCOMPARE(FaceName(25), QString());
    }

    // The window lists the cards on the board in their order, then its other controls;
    // a removed card is not there until it is dealt again.
    void TreeHoldsTheCardsOnTheBoard() {
        TKeyFixture f;
        QVERIFY(f.Active);
        f.FastTicks();
        QAccessibleInterface* window = Of(f.Form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tumbalo"));
        const QStringList names = ChildNames(window);
        for (int n = 1; n <= 48; ++n) {
            // Cards count from 1 and children from 0: card 1 is child 0 and card 48 is child 47,
            // with the other controls after them.
            QAccessibleInterface* card = window->child(n - 1);
            QCOMPARE(card->object(), &f.Card(n));
            QCOMPARE(card->role(), QAccessible::Button);
            QCOMPARE(card->text(QAccessible::Name),
                     QStringLiteral("Card %1 of 48, face down").arg(n));
            QCOMPARE(card->parent()->object(), f.Form.get());
        }
        QVERIFY(names.contains(QStringLiteral("Unicorn bonus: 300")));
        QVERIFY(names.contains(QStringLiteral("Total score: 0")));
        // Nothing that shows nothing to read: no skin, no ring, one text per display.
        for (QWidget* silent :
             {static_cast<QWidget*>(f.Form->CoolForm1), static_cast<QWidget*>(f.Form->ub[1]),
              static_cast<QWidget*>(f.Form->ts[2]),
              static_cast<QWidget*>(const_cast<Toolkit::TFocusRing*>(&f.Keys().Ring()))})
            QCOMPARE(window->indexOfChild(Of(silent)), -1);
        // Counted while all 48 cards are there, so the pair taken next must make it exactly two
        // fewer.
        const int all = window->childCount();

        f.Click(15);
        f.Click(39);
        QCOMPARE(window->childCount(), all - 2);
        QCOMPARE(window->indexOfChild(Of(&f.Card(15))), -1);
        QCOMPARE(window->indexOfChild(Of(&f.Card(39))), -1);
        // Cards 1 to 14 keep indexes 0 to 13, so card 16 moves up into index 14, which card 15
        // had.
        QCOMPARE(window->child(14)->object(), &f.Card(16));
        QVERIFY(ChildNames(window).contains(QStringLiteral("Total score: 10")));
        // Showing the widget is enough to list it again, without a new deal, and it returns to its
        // place by number, not to the end.
        f.Card(15).show();
        QCOMPARE(window->indexOfChild(Of(&f.Card(15))), 14);
    }

    // A card is named by what a child sees on it.
    void CardNamesFollowWhatIsShown_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("up");
        QTest::newRow("unicorn") << 25 << QStringLiteral("Unicorn, face up");
        QTest::newRow("a creature") << 2 << QStringLiteral("Bee, face up");
        QTest::newRow("owl") << 15 << QStringLiteral("Owl, face up");
        QTest::newRow("last creature") << 48 << QStringLiteral("Zebra, face up");
    }
    void CardNamesFollowWhatIsShown() {
        QFETCH(int, card);
        QFETCH(QString, up);
        TKeyFixture f;
        QVERIFY(f.Active);
        f.FastTicks();
        // Fetched once and asked again after each click, so the name has to be worked out when it
        // is read and not kept from before.
        QAccessibleInterface* it = Of(&f.Card(card));
        f.Click(card);
        QCOMPARE(it->text(QAccessible::Name), up);
        // The second card must be neither the same card nor its mate, or no mismatch follows. Card
        // 2 serves for 25, 15 and 48, whose mates are 1, 39 and 24; card 2 itself takes 3.
        f.Click(card == 2 ? 3 : 2); // a mismatch turns it back
        QCOMPARE(it->text(QAccessible::Name), QStringLiteral("Card %1 of 48, face down").arg(card));
    }

    // Pressing a card through its action is a click, later and only where a click
    // would reach it.
    void PressActionIsAClick() {
        TKeyFixture f;
        QVERIFY(f.Active);
        QAccessibleActionInterface* action = Of(&f.Card(15))->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!f.Up(15)); // answered first, turned afterwards
        QTRY_VERIFY(f.Up(15));
        // Comparing the whole list also shows that one action made one turn: a second click would
        // have to leave no further clip.
        QCOMPARE(f.Clips, QList<int>{0});

        bool tried = false;
        // ShowModal does not return until a result is set, so the press and the closing both have
        // to happen in this callback.
        WhenShown(Form2, [&] {
            Of(&f.Card(16))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            // Lets events run while the dialog is still open, so that a delayed click would have
            // its chance to arrive here.
            QTest::qWait(20);
            tried = true;
            Form2->SetModalResult(Toolkit::mrOk);
        });
        Form2->ShowModal();
        QVERIFY(tried);
        // A second wait, now with the dialog closed, catches a press that was merely held back
        // until then. Card 15 must still be the only one open.
        QTest::qWait(20);
        QVERIFY(!f.Up(16));
        QCOMPARE(f.Game().OpenCount, quint8(1));
    }

    // The command buttons are named by their hints, the window's own buttons by what
    // they do; the sound switch is a check box that is checked while sound is on.
    void ColumnIsNamedByItsHints() {
        TKeyFixture f;
        QVERIFY(f.Active);
        const QStringList names = ChildNames(Of(f.Form.get()));
        for (const char* name : {"New game", "High scores", "Sound on/off", "Pause", "About...",
                                 "Visit homepage", "Exit", "Minimise"})
            QVERIFY2(names.contains(QLatin1String(name)), name);
        QCOMPARE(Of(f.Form->LMDMMButton3)->role(), QAccessible::Button);
        QAccessibleInterface* sound = Of(f.Form->Image3);
        QCOMPARE(sound->role(), QAccessible::CheckBox);
        QVERIFY(sound->state().checkable);
        // Compared with the game's own setting, so the test does not depend on whether sound
        // starts on or off.
        QCOMPARE(bool(sound->state().checked), f.Game().SoundOn);
        const bool before = f.Game().SoundOn;
        sound->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // The action returns before the switch changes, so the value is polled while events run.
        QTRY_COMPARE(f.Game().SoundOn, !before);
        QCOMPARE(bool(sound->state().checked), !before);
        // A command pressed by its action runs as its click does.
        bool paused = false;
        // Registered before the action, since the pause dialog would otherwise stay open with
        // nothing to close it.
        WhenShown(Form2, [&] {
            paused = true;
            Form2->SetModalResult(Toolkit::mrOk);
        });
        Of(f.Form->LMDMMButton3)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(paused);
    }

    void CountersReadTheirNumbers() {
        TKeyFixture f;
        f.Game().SetScore(42);
        f.Game().SetBonus(7);
        // The first digit's widget answers for the whole display, which is why its name holds the
        // full number.
        QAccessibleInterface* bonus = Of(f.Form->ub[0]);
        QAccessibleInterface* score = Of(f.Form->ts[0]);
        QCOMPARE(bonus->role(), QAccessible::StaticText);
        QCOMPARE(bonus->text(QAccessible::Name), QStringLiteral("Unicorn bonus: 7"));
        QCOMPARE(score->text(QAccessible::Name), QStringLiteral("Total score: 42"));
        // The display is all three digits.
        QCOMPARE(score->rect(), QRect(f.Form->ts[0]->mapToGlobal(QPoint(0, 0)),
                                      f.Form->ts[2]->mapToGlobal(QPoint(15, 19))));
    }

    // Each dialog reads out what it says: its name is its labels' text, its labels are
    // static texts, its buttons buttons; its skin is not there.
    void DialogsReadTheirTexts_data() {
        // The form's number, used as an index into the frames table of the test.
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("children");
        QTest::newRow("pause") << 2
                               << QStringLiteral("The game is PAUSED. Click \"RESUME\" to continue "
                                                 "playing!")
                               << QStringList{QStringLiteral("The game is PAUSED. Click \"RESUME\" "
                                                             "to continue playing!"),
                                              QStringLiteral("Resume")};
        QTest::newRow("unicorn")
            << 5 << QStringLiteral("You have found the legendary unicorn! Your bonus score is: 187")
            << QStringList{QStringLiteral("You have found the legendary unicorn! Your bonus "
                                          "score is:"),
                           QStringLiteral("187"), QStringLiteral("OK")};
        QTest::newRow("round won")
            << 6 << QStringLiteral("YOU WON! Your total score is: 321")
            << QStringList{QStringLiteral("YOU WON! Your total score is:"), QStringLiteral("321"),
                           QStringLiteral("Play again"), QStringLiteral("Quit")};
        // The number is a child of its own, listed after the label, yet the dialog's name reads it
        // in the middle, between the label's two sentences. The edit field and the button are
        // children but add nothing to the name.
        QTest::newRow("name entry")
            << 4 << QStringLiteral("NEW HIGH SCORE: 321 Please enter your name!")
            << QStringList{QStringLiteral("NEW HIGH SCORE: Please enter your name!"),
                           QStringLiteral("321"), QStringLiteral("Your name"),
                           QStringLiteral("OK")};
        QString table;
        // Row 1 gives "1. P1 100 " and row 10 gives "10. P10 10 "; the space at the end parts each
        // row from the next and the last from "48 cards".
        for (int row = 1; row <= 10; ++row)
            table += QStringLiteral("%1. P%1 %2 ").arg(row).arg(110 - 10 * row);
        // Then the board the table belongs to.
        QTest::newRow("high scores") << 3 << table + QStringLiteral("48 cards") << QStringList{};
        QTest::newRow("new game") << 9 << QStringLiteral("Are you sure want to start a new game?")
                                  << QStringList{QStringLiteral("Are you sure want to start a new "
                                                                "game?"),
                                                 QStringLiteral("Resume"),
                                                 QStringLiteral("New game")};
    }
    void DialogsReadTheirTexts() {
        QFETCH(int, dialog);
        QFETCH(QString, name);
        QFETCH(QStringList, children);
        TKeyFixture f;
        // Entries without a dialog stay null, so a new data row needs its form entered here, and a
        // number above 9 needs a larger array.
        Toolkit::TDialogFrame* frames[10] = {};
        frames[2] = Form2;
        frames[5] = Form5;
        frames[6] = Form6;
        frames[9] = Form9;
        frames[3] = Form3;
        frames[4] = Form4;
        Form4->RxLabel1->SetCaption(QStringLiteral("321"));
        // These captions follow the same formula as the expected table, 110 - 10 * row, so the two
        // must be changed together.
        for (int row = 1; row <= 10; ++row) {
            Form3->Names[row - 1]->SetCaption(QStringLiteral("P%1").arg(row));
            Form3->Scores[row - 1]->SetCaption(QString::number(110 - 10 * row));
        }
        Toolkit::TDialogFrame* frame = frames[dialog];
        // The bonus goes in through Tag, not a caption; the unicorn row expects to read it as 187
        // once the dialog is shown.
        Form5->Tag = 187;
        Form6->RxLabel1->SetCaption(QStringLiteral("321"));
        QString said;
        QStringList listed;
        // The callback only collects values, and they are compared after the dialog has closed: a
        // QCOMPARE failing inside would return before SetModalResult and leave the dialog open.
        // NoRole makes the test fail if the callback never ran.
        QAccessible::Role role = QAccessible::NoRole, labelRole = QAccessible::NoRole;
        WhenShown(frame, [&] {
            QAccessibleInterface* it = Of(frame);
            role = it->role();
            said = it->text(QAccessible::Name);
            listed = ChildNames(it);
            labelRole = it->child(0)->role();
            frame->SetModalResult(Toolkit::mrOk);
        });
        frame->ShowModal();
        QCOMPARE(role, QAccessible::Dialog);
        QCOMPARE(labelRole, QAccessible::StaticText);
        QCOMPARE(said, name);
        // An empty list in the data means the children are not compared, as for the high scores.
        if (!children.isEmpty())
            QCOMPARE(listed, children);
    }

    // The About text box has its text; the version line is a text of its own.
    void AboutReadsItsText() {
        TKeyFixture f;
        QAccessibleInterface* about = Of(Form7);
        QStringList names = ChildNames(about);
        QCOMPARE(names.first(), QStringLiteral("Tumbalo v1.0"));
        QAccessibleInterface* memo = Of(Form7->LMDMemo1);
        QVERIFY(memo->textInterface());
        // The expected opening is 38 characters long, so the first 40 are enough to hold it.
        QVERIFY(memo->textInterface()->text(0, 40).startsWith(
            QStringLiteral("Card matching memory game for children")));
    }
};

QTEST_MAIN(NamesTest)
#include "tst_names.moc"
