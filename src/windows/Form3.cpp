#include "Form3.h"

#include "DialogParts.h"

TForm3* Form3 = nullptr;

namespace {

int RowTop(int row) {
    return 80 + 16 * (row - 1);
}

} // namespace

TForm3::TForm3(QWidget* owner) : TDialogFrame(owner, QSize(300, 300)) {
    Form3 = this;
    setWindowTitle(DialogText(QT_TRANSLATE_NOOP("Dialogs", "High Scores")));
    CoolForm1 = MakeSkin(this, TSkinId::Scores);
    // Made in the order the rows are filled: names, ranks, scores, each row 1 to 10.
    for (int row = 1; row <= Rows; ++row) {
        auto* name = MakeLabel(this, "", 72, RowTop(row), {});
        name->setObjectName(QStringLiteral("name%1").arg(row));
        // Left-aligned, so a long name is cut at its end, never at its start.
        name->SetAlignment(Qt::AlignLeft);
        name->setMaximumWidth(NameWidth);
        Names[row - 1] = name;
    }
    for (int row = 1; row <= Rows; ++row) {
        auto* rank = MakeLabel(this, "", 48, RowTop(row), QStringLiteral("%1.").arg(row));
        rank->setObjectName(QStringLiteral("RxLabel%1").arg(row));
        rank->setMaximumWidth(NameWidth);
        Ranks[row - 1] = rank;
    }
    for (int row = 1; row <= Rows; ++row) {
        auto* score = MakeLabel(this, "", 232, RowTop(row), {});
        score->setObjectName(QStringLiteral("score%1").arg(row));
        score->SetAlignment(Qt::AlignLeft);
        score->setMaximumWidth(NameWidth);
        Scores[row - 1] = score;
    }
    Button1 =
        MakeButton(this, "Button1", DialogText(QT_TRANSLATE_NOOP("Dialogs", "Continue playing")),
                   Toolkit::mrNone, QRect(102, 256, 100, 25));
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    SetTabOrder({Button1});
    // Made last, so the rows keep their places among the children.
    Board = MakeLabel(this, "Board", 20, 262,
                      DialogText(QT_TRANSLATE_NOOP("Dialogs", "%1 cards")).arg(48));
    Board->SetPixelSize(11);
    Board->SetAlignment(Qt::AlignLeft);
}

TForm3::~TForm3() {
    if (Form3 == this)
        Form3 = nullptr;
}

void TForm3::Button1Click() {
    SetModalResult(Toolkit::mrOk);
    hide();
}
