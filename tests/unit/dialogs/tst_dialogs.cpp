// The message dialogs in the shared frame: results, keyboard, placing,
// moving, modality and their contents.
#include "DialogFixture.h"
#include "ShapedPicture.h"

#include "media/Skins.h"
#include "toolkit/Fonts.h"

#include <QApplication>

namespace {

using F = TDialogFixture;

// The ways a Results row ends an open dialog: a click on one of its buttons, the Alt+F4 key, or a
// request to the toolkit to end.
enum class TAction { Button1, Button2, AltF4, Terminate };

// Searches the dialog's whole widget tree by object name, so the result doesn't depend on captions
// or tab order. Any n other than 1 means Button2. Returns null when there is no such button, and
// callers use the result unchecked, so a row may name only a button its dialog has: of the dialogs
// laid out below, Form6 and Form9 have two.
QPushButton* Button(Toolkit::TDialogFrame* dialog, int n) {
    const auto buttons = dialog->findChildren<Toolkit::TDialogButton*>();
    const QString name = n == 1 ? QStringLiteral("Button1") : QStringLiteral("Button2");
    for (auto* b : buttons)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

} // namespace

// addColumn and QFETCH carry values through Qt's meta-type system. The macro has to stand at
// global scope, hence its place after the unnamed namespace is closed.
Q_DECLARE_METATYPE(TAction)
Q_DECLARE_METATYPE(TSkinId)

class DialogsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TDialogFixture> Fix;

private slots:
    // Qt Test runs this before every data row, not just once per function, so a row starts with a
    // new fixture. Placing and FocusComesBack rely on this, since both check what happens at a
    // dialog's first showing. If the check fails, the row's test body is not run.
    void init() {
        Fix = std::make_unique<TDialogFixture>();
        QVERIFY(Fix->Exposed);
    }
    // Runs after a failed row too. The old fixture must be gone before the next init, because
    // make_unique builds the new one before the assignment would release the old one.
    void cleanup() { Fix.reset(); }

    void Results_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<TAction>("action");
        QTest::addColumn<int>("result");
        // Makes ten rows, two for each of five dialogs: closing by key and ending by request must
        // both give Cancel, whatever the buttons return.
        for (int n : {2, 5, 6, 7, 9}) {
            QTest::addRow("Form%d Alt+F4", n) << n << TAction::AltF4 << int(Toolkit::mrCancel);
            QTest::addRow("Form%d asked to end", n)
                << n << TAction::Terminate << int(Toolkit::mrCancel);
        }
        QTest::newRow("Form2 Resume") << 2 << TAction::Button1 << int(Toolkit::mrOk);
        QTest::newRow("Form5 OK") << 5 << TAction::Button1 << int(Toolkit::mrOk);
        QTest::newRow("Form6 Play again") << 6 << TAction::Button1 << int(Toolkit::mrOk);
        QTest::newRow("Form6 Quit") << 6 << TAction::Button2 << int(Toolkit::mrCancel);
        QTest::newRow("Form7 OK") << 7 << TAction::Button1 << int(Toolkit::mrOk);
        // Form9 is the reverse of the others: its first button, Resume, gives Cancel and its
        // second gives OK. With Form6 it is the other way round.
        QTest::newRow("Form9 Resume") << 9 << TAction::Button1 << int(Toolkit::mrCancel);
        QTest::newRow("Form9 New game") << 9 << TAction::Button2 << int(Toolkit::mrOk);
    }
    void Results() {
        QFETCH(int, dialog);
        QFETCH(TAction, action);
        QFETCH(int, result);
        Toolkit::TDialogFrame* d = F::Dialog(dialog);
        // Run calls the function while the dialog is open and returns the modal result after it
        // has ended, so every branch has to end the dialog.
        const int got = F::Run(d, [d, action] {
            switch (action) {
            case TAction::Button1:
                F::ClickAt(Button(d, 1));
                break;
            case TAction::Button2:
                F::ClickAt(Button(d, 2));
                break;
            case TAction::AltF4:
                F::Key(d, Qt::Key_F4, Qt::AltModifier);
                break;
            case TAction::Terminate:
                Toolkit::Terminate();
                break;
            }
        });
        QCOMPARE(got, result);
        // A finished dialog is hidden, not destroyed, which is why d can still be used here and
        // why other tests run the same dialog again.
        QVERIFY(!d->isVisible());
    }

    // Asked to end before it was shown, a dialog ends with Cancel at its first event.
    void AskedToEndBeforeShowing() {
        // The request comes before Run and the callback is empty, so nothing but the earlier
        // request can end the dialog.
        Toolkit::Terminate();
        QCOMPARE(F::Run(Form9, [] {}), int(Toolkit::mrCancel));
        QVERIFY(!Form9->isVisible());
    }

    // Escape does nothing: the dialog stays open until a button is pressed.
    void EscapeIsIgnored_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("result");
        QTest::newRow("Form2") << 2 << int(Toolkit::mrOk);
        QTest::newRow("Form5") << 5 << int(Toolkit::mrOk);
        QTest::newRow("Form6") << 6 << int(Toolkit::mrOk);
        QTest::newRow("Form7") << 7 << int(Toolkit::mrOk);
        QTest::newRow("Form9") << 9 << int(Toolkit::mrCancel);
    }
    void EscapeIsIgnored() {
        QFETCH(int, dialog);
        QFETCH(int, result);
        Toolkit::TDialogFrame* d = F::Dialog(dialog);
        bool stayed = false;
        const int got = F::Run(d, [d, &stayed] {
            F::Key(d, Qt::Key_Escape);
            // The first Escape goes through the fixture to the dialog; this one goes straight to
            // the control with the focus, which could handle the key by itself.
            QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
            // Lets anything the key presses have queued take effect before the state is read.
            QCoreApplication::processEvents();
            // Both conditions are needed: a dialog may have its result set already and still be
            // visible until its modal loop ends.
            stayed = d->isVisible() && d->ModalResult() == Toolkit::mrNone;
            // Form9's first button returns Cancel, the same result a closing Escape might give, so
            // the result alone proves nothing there and stayed has to be checked as well.
            F::ClickAt(Button(d, 1));
        });
        QVERIFY(stayed);
        QCOMPARE(got, result);
    }

    // The first showing gives the focus to tab position 0; Enter and Space
    // press the focused button, Tab and the arrows move the focus.
    void Keyboard_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QList<int>>("keys"); // a negative key is sent with Shift
        QTest::addColumn<int>("result");
        const int Enter = Qt::Key_Return, Tab = Qt::Key_Tab;
        QTest::newRow("Form2 Enter") << 2 << QList<int>{Enter} << int(Toolkit::mrOk);
        QTest::newRow("Form5 Enter") << 5 << QList<int>{Enter} << int(Toolkit::mrOk);
        QTest::newRow("Form6 Enter") << 6 << QList<int>{Enter} << int(Toolkit::mrOk);
        QTest::newRow("Form7 Enter") << 7 << QList<int>{Enter} << int(Toolkit::mrOk);
        // Focus starts on Resume, whose result is Cancel. The rows below that expect OK must
        // therefore have moved the focus to New game first.
        QTest::newRow("Form9 Enter") << 9 << QList<int>{Enter} << int(Toolkit::mrCancel);
        QTest::newRow("Form9 keypad Enter")
            << 9 << QList<int>{Qt::Key_Enter} << int(Toolkit::mrCancel);
        QTest::newRow("Form9 Space") << 9 << QList<int>{Qt::Key_Space} << int(Toolkit::mrCancel);
        QTest::newRow("Form9 Tab Enter") << 9 << QList<int>{Tab, Enter} << int(Toolkit::mrOk);
        // Form9 has two tab stops, so the second Tab wraps round from New game to Resume and Enter
        // gives Cancel.
        QTest::newRow("Form9 Tab Tab Enter")
            << 9 << QList<int>{Tab, Tab, Enter} << int(Toolkit::mrCancel);
        // Going backwards from the first button wraps to the last one, New game, hence OK.
        QTest::newRow("Form9 Shift+Tab Enter")
            << 9 << QList<int>{-Tab, Enter} << int(Toolkit::mrOk);
        QTest::newRow("Form9 Right Enter")
            << 9 << QList<int>{Qt::Key_Right, Enter} << int(Toolkit::mrOk);
        // Down goes to New game and Up returns to Resume, so Space gives Cancel. If either arrow
        // were ignored the result would be OK or the focus would not have moved in step.
        QTest::newRow("Form9 Down Up Space")
            << 9 << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Space} << int(Toolkit::mrCancel);
        QTest::newRow("Form6 Tab Enter") << 6 << QList<int>{Tab, Enter} << int(Toolkit::mrCancel);
        QTest::newRow("Form6 Left Space")
            << 6 << QList<int>{Qt::Key_Left, Qt::Key_Space} << int(Toolkit::mrCancel);
        // Enter in the text box does nothing; Tab leads back to OK.
        QTest::newRow("Form7 Tab Enter Tab Enter")
            << 7 << QList<int>{Tab, Enter, Tab, Enter} << int(Toolkit::mrOk);
    }
    void Keyboard() {
        QFETCH(int, dialog);
        QFETCH(QList<int>, keys);
        QFETCH(int, result);
        Toolkit::TDialogFrame* d = F::Dialog(dialog);
        const int got = F::Run(d, [d, keys] {
            for (int key : keys) {
                // Qt reports Shift+Tab as Key_Backtab, so that key is sent instead of Tab with a
                // modifier. Only the sign is looked at: any negative entry would become Backtab,
                // and -Tab is the only one in the rows.
                if (key < 0)
                    F::Key(d, Qt::Key_Backtab, Qt::ShiftModifier);
                else
                    F::Key(d, Qt::Key(key));
            }
        });
        QCOMPARE(got, result);
    }

    // The control that had the focus when the dialog was hidden has it again.
    void FocusComesBack() {
        // The click leaves the focus on Button2, New game. The next Enter therefore gives OK,
        // where a first showing would give Cancel. In the third run Tab wraps to Button1 and Enter
        // gives Cancel, and the fourth run finds the focus still there. The four runs build on one
        // another and can't be reordered.
        QCOMPARE(F::Run(Form9, [] { F::ClickAt(Form9->Button2); }), int(Toolkit::mrOk));
        QCOMPARE(F::Run(Form9, [] { F::Key(Form9, Qt::Key_Return); }), int(Toolkit::mrOk));
        QCOMPARE(F::Run(Form9,
                        [] {
                            F::Key(Form9, Qt::Key_Tab);
                            F::Key(Form9, Qt::Key_Return);
                        }),
                 int(Toolkit::mrCancel));
        QCOMPARE(F::Run(Form9, [] { F::Key(Form9, Qt::Key_Return); }), int(Toolkit::mrCancel));
        // The window that was active before is active again.
        QVERIFY(QTest::qWaitForWindowActive(Fix->Main.get()));
    }

    // First shown centred over the main window's outer rectangle, with
    // integer division and clamped at 0; never centred again.
    void Placing_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QPoint>("mainAt");
        QTest::addColumn<QPoint>("place");
        // The centred offset is (230, 192) for a dialog 300 by 180, so a main window at (100, 80)
        // gives (330, 272). Form7 is 120 taller and so starts 60 higher, at 212.
        QTest::newRow("Form2") << 2 << QPoint(100, 80) << QPoint(330, 272);
        QTest::newRow("Form7 taller") << 7 << QPoint(100, 80) << QPoint(330, 212);
        QTest::newRow("Form9 odd") << 9 << QPoint(-1, -1) << QPoint(229, 191);
        // Here -300 + 230 is -70, which is raised to 0, while 60 + 192 = 252 stays. The two axes
        // are clamped separately.
        QTest::newRow("Form5 left clamped") << 5 << QPoint(-300, 60) << QPoint(0, 252);
        // The mirror case: 40 + 230 = 270 stays and -250 + 192 = -58 becomes 0.
        QTest::newRow("Form6 top clamped") << 6 << QPoint(40, -250) << QPoint(270, 0);
        QTest::newRow("Form7 both clamped") << 7 << QPoint(-500, -400) << QPoint(0, 0);
    }
    void Placing() {
        QFETCH(int, dialog);
        QFETCH(QPoint, mainAt);
        QFETCH(QPoint, place);
        Toolkit::TDialogFrame* d = F::Dialog(dialog);
        Fix->Main->move(mainAt);
        // The expected places are reckoned from the outer corner, so the window must really be
        // where it was put, or the comparisons below would mean nothing.
        QCOMPARE(Fix->Main->frameGeometry().topLeft(), mainAt);
        QPoint shownAt;
        F::Run(d, [d, &shownAt] {
            shownAt = d->frameGeometry().topLeft();
            F::ClickAt(Button(d, 1));
        });
        QCOMPARE(shownAt, place);
        // The second showing must ignore this shift. Centred again, Form2 would open at (387, 303)
        // instead of (330, 272).
        Fix->Main->move(mainAt + QPoint(57, 31));
        F::Run(d, [d, &shownAt] {
            shownAt = d->frameGeometry().topLeft();
            F::ClickAt(Button(d, 1));
        });
        QCOMPARE(shownAt, place);
    }

    // Dragged by its bare skin, a dialog opens where it was left, even after
    // the main window has moved; a press on a label or a button moves nothing.
    void Moving_data() {
        // The press points are in the dialog's own coordinates and have to agree with the
        // rectangles in Layout_data. Form9's (100, 140), for one, lies inside the button at (57,
        // 131) sized 79 by 25.
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("moves");
        QTest::newRow("Form2 bare skin") << 2 << QPoint(20, 150) << true;
        QTest::newRow("Form7 bare skin") << 7 << QPoint(150, 240) << true;
        QTest::newRow("Form2 label") << 2 << QPoint(150, 70) << false;
        QTest::newRow("Form5 number") << 5 << QPoint(140, 105) << false;
        QTest::newRow("Form9 button") << 9 << QPoint(100, 140) << false;
        QTest::newRow("Form7 text box") << 7 << QPoint(100, 140) << false;
    }
    void Moving() {
        QFETCH(int, dialog);
        QFETCH(QPoint, press);
        QFETCH(bool, moves);
        Toolkit::TDialogFrame* d = F::Dialog(dialog);
        QPoint first, after;
        F::Run(d, [d, press, moves, &first, &after] {
            first = d->pos();
            // The mouse events go to the native window, not to a chosen widget, so Qt itself finds
            // the skin, label or button under the point, as with a real mouse. The handle is there
            // because the dialog is shown.
            QWindow* w = d->windowHandle();
            QTest::mousePress(w, Qt::LeftButton, {}, press);
            QTest::mouseMove(w, press + QPoint(-45, 33));
            // Positions are relative to the window. If the window followed the pointer, the
            // pointer is over the pressed point again; if not, it is 45 left and 33 down from it.
            // For the Form9 button that is (55, 173), outside the button, so the release is no
            // click and the dialog stays open.
            QTest::mouseRelease(w, Qt::LeftButton, {}, moves ? press : press + QPoint(-45, 33));
            after = d->pos();
            F::ClickAt(Button(d, 1));
        });
        QCOMPARE(after, moves ? first + QPoint(-45, 33) : first);
        // With the main window elsewhere, a dialog that was centred again would open at another
        // place than the one recorded in after.
        Fix->Main->move(Fix->Main->pos() + QPoint(80, 40));
        QPoint again;
        F::Run(d, [d, &again] {
            again = d->pos();
            F::ClickAt(Button(d, 1));
        });
        QCOMPARE(again, after);
    }

    // While a dialog is open the main window takes no clicks; afterwards it does.
    void MainWindowIgnoresClicks() {
        TCardView* card = &Fix->Main->Board->Card(1);
        // A reference to the live game state of the same card that the view shows, so later reads
        // see the effect of a click.
        const TKartya& state = Fix->Main->Game->Cards[1];
        QVERIFY(!state.FaceUp);
        bool stillDown = false;
        F::Run(Form9, [card, &state, &stillDown] {
            F::ClickAt(card);
            // A click that did get through must have had time to turn the card, otherwise the
            // check would pass too early.
            QCoreApplication::processEvents();
            stillDown = !state.FaceUp;
            F::ClickAt(Form9->Button1);
        });
        QVERIFY(stillDown);
        QVERIFY(QTest::qWaitForWindowActive(Fix->Main.get()));
        // The same click now turns the card, which shows that the earlier one failed because of
        // the open dialog and not because it missed.
        F::ClickAt(card);
        QVERIFY(state.FaceUp);
    }

    // The bonus in Tag is written as shown, left edge staying at 131.
    void Form5ShowsTag_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << QStringLiteral("0");
        QTest::newRow("7") << 7 << QStringLiteral("7");
        QTest::newRow("45") << 45 << QStringLiteral("45");
        QTest::newRow("300") << 300 << QStringLiteral("300");
    }
    void Form5ShowsTag() {
        QFETCH(int, tag);
        QFETCH(QString, shown);
        // The caption before any showing is still the one from the layout. Tag is turned into text
        // only when the dialog is shown, so it must be set before Run.
        QCOMPARE(Form5->RxLabel1->Caption(), QStringLiteral("123"));
        Form5->Tag = tag;
        QString seen;
        // Starts at a value the label can't have here, so the check on 131 fails if the callback
        // never ran.
        int left = -1;
        F::Run(Form5, [&] {
            seen = Form5->RxLabel1->Caption();
            left = Form5->RxLabel1->x();
            F::ClickAt(Form5->Button1);
        });
        QCOMPARE(seen, shown);
        QCOMPARE(left, 131);
        // The label's width follows its text: the advance of the shown number in the label's font
        // plus one pixel. A longer number grows to the right only.
        QCOMPARE(Form5->RxLabel1->width(),
                 QFontMetrics(Form5->RxLabel1->font()).horizontalAdvance(shown) + 1);
    }

    // The About dialog's OK also hides it through Button1Click; the result is OK.
    void Form7ButtonHides() {
        bool hidden = false;
        // Qt calls slots in the order they were connected, so this one runs after the dialog's own
        // click handler and sees what that has done. With Form7 as context the connection ends
        // when the dialog is destroyed.
        QObject::connect(Form7->Button1, &QPushButton::clicked, Form7,
                         [&hidden] { hidden = !Form7->isVisible(); });
        QCOMPARE(F::Run(Form7, [] { F::ClickAt(Form7->Button1); }), int(Toolkit::mrOk));
        QVERIFY(hidden);
        // Hidden by its own handler, the dialog must still open a second time and take Enter.
        QCOMPARE(F::Run(Form7, [] { F::Key(Form7, Qt::Key_Return); }), int(Toolkit::mrOk));
    }

    // A dialog holds its skin's picture only while it is on the screen, and paints it.
    void SkinOnlyWhileShown_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<TSkinId>("id");
        QTest::newRow("Form2") << 2 << TSkinId::Pause;
        QTest::newRow("Form5") << 5 << TSkinId::Info;
        QTest::newRow("Form6") << 6 << TSkinId::Info;
        QTest::newRow("Form7") << 7 << TSkinId::About;
        QTest::newRow("Form9") << 9 << TSkinId::Question;
    }
    void SkinOnlyWhileShown() {
        QFETCH(int, dialog);
        QFETCH(TSkinId, id);
        Toolkit::TDialogFrame* d = F::Dialog(dialog);
        auto* skin = d->findChild<Toolkit::TCoolForm*>();
        QVERIFY(skin->Picture().isNull());
        // The second round shows that a picture dropped on hiding is fetched again at the next
        // showing.
        for (int round = 0; round < 2; ++round) {
            QImage held, painted;
            F::Run(d, [&] {
                // QImage shares its data by reference count, so this copy keeps the pixels after
                // the skin has let go of its own.
                held = skin->Picture();
                // Images of different formats don't compare equal, and the format a grab gives
                // depends on the platform, so it is fixed here.
                painted = skin->grab().toImage().convertToFormat(QImage::Format_ARGB32);
                F::ClickAt(Button(d, 1));
            });
            QCOMPARE(held, Skin(id).Picture);
            QCOMPARE(painted, ShapedPicture(Skin(id).Picture, d->mask()));
            QVERIFY(skin->Picture().isNull());
        }
    }

    // The fonts are looked up once, by family: every dialog looks exactly as it does
    // with each of its fonts looked up afresh by the name the dialog asks for.
    void FontsAreTheFacesTheirNamesStandFor() {
        const auto dialogs = Fix->Main->findChildren<Toolkit::TDialogFrame*>();
        QCOMPARE(dialogs.size(), 9);
        // Maps a resolved family back to the name it was asked for by, so that a widget's present
        // font tells which name to look up again.
        const QHash<QString, QString> named = {
            {Toolkit::ResolvedFamily(QStringLiteral("MS Sans Serif")),
             QStringLiteral("MS Sans Serif")},
            {Toolkit::ResolvedFamily(QStringLiteral("Arial")), QStringLiteral("Arial")}};
        // If both names resolved to one family, the later entry would replace the earlier one and
        // some widgets would be given the wrong name.
        QCOMPARE(named.size(), 2);
        int swapped = 0;
        for (Toolkit::TDialogFrame* d : dialogs) {
            QImage resolved, byName;
            F::Run(d, [&] {
                resolved = d->grab().toImage();
                QList<QWidget*> widgets = d->findChildren<QWidget*>();
                // findChildren returns descendants only, so the dialog itself has to be added.
                widgets.prepend(d);
                for (QWidget* w : widgets) {
                    // Widgets without a font of their own inherit it from their parent and change
                    // along with it.
                    if (!w->testAttribute(Qt::WA_SetFont))
                        continue;
                    const QFont font = w->font();
                    QVERIFY2(named.contains(font.family()), qPrintable(font.family()));
                    // Only the family is looked up anew; pixel size and weight are carried over,
                    // so a difference in the pictures comes from the choice of face.
                    QFont looked(named.value(font.family()));
                    looked.setPixelSize(font.pixelSize());
                    looked.setBold(font.bold());
                    w->setFont(looked);
                    ++swapped;
                }
                // Delivers the events posted by the font changes, so that the second picture shows
                // their full effect.
                QCoreApplication::sendPostedEvents();
                byName = d->grab().toImage();
                // Ends the dialog directly, without depending on it having a button to click.
                d->SetModalResult(Toolkit::mrCancel);
            });
            // Two null images would compare equal, so an empty grab has to be ruled out first.
            QVERIFY(!resolved.isNull());
            QVERIFY2(resolved == byName,
                     qPrintable(d->objectName() + d->metaObject()->className()));
        }
        // Guards against a loop that finds no explicit fonts and so compares unchanged pictures.
        QVERIFY(swapped >= 7);
    }

    // Each dialog as it is laid out: window, skin, texts, buttons.
    void Layout_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("texts");    // label captions, stacking order
        QTest::addColumn<QList<QPoint>>("places"); // their top-left corners
        QTest::addColumn<QStringList>("captions"); // buttons, tab order
        QTest::addColumn<QList<QRect>>("buttons");
        // Plain numbers, where 1 is the OK result and 2 is Cancel, in the same order as the
        // captions. Form9's {2, 1} agrees with its rows in Results_data.
        QTest::addColumn<QList<int>>("results");
        QTest::newRow("Form2")
            << 2 << "Tumbalo" << QSize(300, 180)
            << QStringList{"The game is PAUSED.\r\nClick \"RESUME\" to continue playing!"}
            << QList<QPoint>{{34, 64}} << QStringList{"Resume"} << QList<QRect>{{114, 128, 74, 25}}
            << QList<int>{1};
        QTest::newRow("Form5")
            << 5 << "Form5" << QSize(300, 180)
            << QStringList{"You have found the legendary unicorn!\r\nYour bonus score is:", "123"}
            << QList<QPoint>{{28, 60}, {131, 97}} << QStringList{"OK"}
            << QList<QRect>{{114, 131, 74, 25}} << QList<int>{1};
        QTest::newRow("Form6") << 6 << "Form6" << QSize(300, 180)
                               << QStringList{"YOU WON!\r\nYour total score is:", "123"}
                               << QList<QPoint>{{90, 60}, {132, 97}}
                               << QStringList{"Play again", "Quit"}
                               << QList<QRect>{{178, 129, 74, 25}, {56, 128, 75, 25}}
                               << QList<int>{1, 2};
        // The -1 marks a right-aligned label, whose left edge depends on the width of its text.
        // Only its top, 207, is compared from this table.
        QTest::newRow("Form7") << 7 << "About..." << QSize(300, 300) << QStringList{"Tumbalo v1.0"}
                               << QList<QPoint>{{-1, 207}} << QStringList{"OK"}
                               << QList<QRect>{{212, 261, 72, 25}} << QList<int>{1};
        QTest::newRow("Form9") << 9 << "Form9" << QSize(300, 180)
                               << QStringList{"Are you sure want to start\r\na new game?"}
                               << QList<QPoint>{{62, 69}} << QStringList{"Resume", "New game"}
                               << QList<QRect>{{57, 131, 79, 25}, {167, 131, 84, 25}}
                               << QList<int>{2, 1};
    }
    void Layout() {
        QFETCH(int, dialog);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QStringList, texts);
        QFETCH(QList<QPoint>, places);
        QFETCH(QStringList, captions);
        QFETCH(QList<QRect>, buttons);
        QFETCH(QList<int>, results);
        Toolkit::TDialogFrame* d = F::Dialog(dialog);
        QCOMPARE(d->windowTitle(), title);
        QCOMPARE(d->size(), size);
        QVERIFY(d->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(d->windowModality(), Qt::ApplicationModal);
        QVERIFY(!d->isVisible());

        auto* skin = d->findChild<Toolkit::TCoolForm*>();
        QVERIFY(skin);
        QCOMPARE(skin->geometry(), QRect(QPoint(0, 0), size));
        // The skin lies lowest.
        QCOMPARE(d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).first(), skin);
        QVERIFY(!d->mask().isEmpty());

        QStringList seenTexts;
        QList<QPoint> seenPlaces;
        for (auto* label : d->findChildren<Toolkit::TShadowLabel*>()) {
            seenTexts << label->Caption();
            // Puts the same -1 marker in place of x; the label's fixed right edge at 286 is
            // checked separately below.
            seenPlaces << (label->Alignment() & Qt::AlignRight ? QPoint(-1, label->y())
                                                               : label->pos());
            if (label->Alignment() & Qt::AlignRight)
                QCOMPARE(label->x() + label->width(), 286);
        }
        QCOMPARE(seenTexts, texts);
        QCOMPARE(seenPlaces, places);

        QStringList seenCaptions;
        QList<QRect> seenButtons;
        QList<int> seenResults;
        // From here the focus chain is followed, so the lists compare the buttons in tab order
        // rather than in the order of their creation.
        QWidget* w = Button(d, 1);
        for (int i = 0; i < captions.size(); ++i, w = w->nextInFocusChain()) {
            // Qt's focus chain also holds widgets that Tab never stops at; these are passed over.
            while (!(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
            auto* b = qobject_cast<Toolkit::TDialogButton*>(w);
            // The first tab stops must all be buttons. The loop ends after as many as the row
            // expects, so Form7's text box, which comes after OK, is not reached.
            QVERIFY(b);
            // With no default button, Enter is left to whichever control has the focus, as the
            // Keyboard rows expect.
            QVERIFY(!b->isDefault() && !b->autoDefault());
            seenCaptions << b->text();
            seenButtons << b->geometry();
            seenResults << b->ModalResult;
        }
        QCOMPARE(seenCaptions, captions);
        QCOMPARE(seenButtons, buttons);
        QCOMPARE(seenResults, results);
    }
};

// Creates the application object and runs the private slots in the order declared, with rows from
// the matching _data slot. The moc output is included after it because the Q_OBJECT class is
// defined in a source file, not a header.
QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
