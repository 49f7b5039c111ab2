/*
 * Builds the two-player result dialog and refills it for a finished round. The constructor lays
 * out a draw heading and "0 : 0", and ShowResult replaces both from the names and scores, then
 * centres the labels again. It should therefore run before the dialog is shown.
 */
#include "Form11.h"

#include "DialogParts.h"

TForm11* Form11 = nullptr;

TForm11::TForm11(QWidget* owner) : TDialogFrame(owner, QSize(300, 180)) {
    Form11 = this;
    setWindowTitle(QStringLiteral("Form11"));
    CoolForm1 = MakeSkin(this, TSkinId::Info);
    Szoveg = MakeLabel(this, "Szoveg", 90, 60,
                       DialogText(QT_TRANSLATE_NOOP("Dialogs", "IT'S A DRAW!\nThe scores are:")));
    RxLabel1 = new Toolkit::TShadowLabel(this);
    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->SetNumberStyle();
    RxLabel1->move(132, 97);
    RxLabel1->SetCaption(QStringLiteral("0 : 0"));
    Button1 = MakeButton(this, "Button1", DialogText(QT_TRANSLATE_NOOP("Dialogs", "Play again")),
                         Toolkit::mrOk, QRect(178, 129, 74, 25));
    Button2 = MakeButton(this, "Button2", DialogText(QT_TRANSLATE_NOOP("Dialogs", "Quit")),
                         Toolkit::mrCancel, QRect(56, 128, 75, 25));
    SetTabOrder({Button1, Button2});
}

TForm11::~TForm11() {
    // Cleared only while it still points here, so destroying an older dialog leaves a newer one's
    // pointer alone.
    if (Form11 == this)
        Form11 = nullptr;
}

void TForm11::ShowResult(const std::array<QString, 2>& names, const TPlayerScores& scores) {
    // A negative result means a draw; otherwise it is the index into names, so names and scores
    // must be in the same player order.
    const int winner = WinnerOf(scores);
    const QString heading = winner < 0 ? DialogText(QT_TRANSLATE_NOOP("Dialogs", "IT'S A DRAW!"))
                                       // The name in capitals, as the heading is.
                                       : DialogText(QT_TRANSLATE_NOOP("Dialogs", "%1 WON!"))
                                             .arg(names[size_t(winner)].toUpper());
    // Both names go into one arg call, so a name that itself contains "%2" is not filled in a
    // second time.
    Szoveg->SetCaption(
        heading + QStringLiteral("\r\n") +
        DialogText(QT_TRANSLATE_NOOP("Dialogs", "%1 and %2 scored:")).arg(names[0], names[1]));
    RxLabel1->SetCaption(QStringLiteral("%1 : %2").arg(scores[0]).arg(scores[1]));
    // Names of any length stay on the dialog, centred as its picture is.
    Szoveg->move(std::max(8, (width() - Szoveg->width()) / 2), Szoveg->y());
    RxLabel1->move((width() - RxLabel1->width()) / 2, RxLabel1->y());
}
