/*
 * Lays out a fixed 300 by 180 dialog from top to bottom: the message, the address under it, then
 * the OK button, each label shrunk and centred before anything is placed from its height.
 */
#include "NoBrowserDialog.h"

#include "DialogParts.h"

namespace {

constexpr int Width = 300;
constexpr int Margin = 24;

// Centred across the dialog, in smaller letters where a long address needs them.
void Centre(Toolkit::TShadowLabel* label) {
    // The text must fit 300 - 2 * 24 = 252 pixels. Sizes are tried from 12 down to 8 and no lower,
    // so a still longer address runs past both margins.
    for (int pixels = 13; label->width() > Width - 2 * Margin && pixels > 8; --pixels)
        label->SetPixelSize(pixels - 1);
    label->move((Width - label->width()) / 2, label->y());
}

} // namespace

TNoBrowserDialog::TNoBrowserDialog(QWidget* owner, const QString& address)
    : TDialogFrame(owner, QSize(Width, 180)) {
    setObjectName(QStringLiteral("NoBrowserDialog"));
    setWindowTitle(DialogText(QT_TRANSLATE_NOOP("Dialogs", "No web browser")));
    CoolForm1 = MakeSkin(this, TSkinId::Info);
    Message = MakeLabel(
        this, "Message", 0, 52,
        DialogText(QT_TRANSLATE_NOOP("Dialogs", "No web browser was found.\nThe homepage is at")));
    Centre(Message);
    Address = MakeLabel(this, "Address", 0, 52 + Message->height() + 2, address);
    Address->SetColour(QColor(255, 255, 128));
    Centre(Address);
    Button1 = MakeButton(this, "Button1", DialogText(QT_TRANSLATE_NOOP("Dialogs", "OK")),
                         Toolkit::mrOk, QRect(113, 128, 74, 25));
    SetTabOrder({Button1});
}
