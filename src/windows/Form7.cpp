/*
 * Builds the About dialog from a version line, an OK button and a description in a memo. The
 * button both carries the OK result and calls Button1Click, which only hides the window.
 */
#include "Form7.h"

#include "DialogParts.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(QWidget* owner) : TDialogFrame(owner, QSize(300, 300)) {
    Form7 = this;
    setWindowTitle(DialogText(QT_TRANSLATE_NOOP("Dialogs", "About...")));
    CoolForm1 = MakeSkin(this, TSkinId::About);

    name1 = new Toolkit::TShadowLabel(this);
    name1->setObjectName(QStringLiteral("name1"));
    name1->SetPixelSize(11);
    name1->SetAlignment(Qt::AlignRight);
    name1->SetCaption(QStringLiteral("Tumbalo v1.0"));
    // Keeps the right edge at 286 whatever the text's width: a label 60 wide starts at 226. The
    // font size and caption must be set first, because they decide that width.
    name1->move(286 - name1->width(), 207);

    Button1 = MakeButton(this, "Button1", DialogText(QT_TRANSLATE_NOOP("Dialogs", "OK")),
                         Toolkit::mrOk, QRect(212, 261, 72, 25));
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);

    LMDMemo1 = new Toolkit::TAboutMemo(this);
    LMDMemo1->setObjectName(QStringLiteral("LMDMemo1"));
    LMDMemo1->setGeometry(15, 80, 273, 121);
    // The adjacent literals join into one string, so the whole description is a single text to
    // translate, and editing any part of it changes the text that translations are looked up by.
    LMDMemo1->SetText(DialogText(QT_TRANSLATE_NOOP(
        "Dialogs",
        "Card matching memory game for children (age 4+). Match up pairs of beautiful animal "
        "pictures! It's really easy to play. Just click on the cards to flip them over and try "
        "to find the pairs. Your main goal is to find the legendary unicorn as fast as you can. "
        "In this way you can earn bonus points. Rate yourself on the High Scores table! It also "
        "helps to learn the ABC while playing. Ideal preschool or first former educational game "
        "for kids - with children's friendly interface and cutting edge graphics. Have fun!\n")));
    SetTabOrder({Button1, LMDMemo1});
}

TForm7::~TForm7() {
    if (Form7 == this)
        Form7 = nullptr;
}

void TForm7::Button1Click() {
    hide();
}
