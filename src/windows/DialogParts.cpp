#include "DialogParts.h"

Toolkit::TCoolForm* MakeSkin(QWidget* dialog, TSkinId skin) {
    auto* coolForm = new Toolkit::TCoolForm(dialog);
    coolForm->setObjectName(QStringLiteral("CoolForm1"));
    // A dialog is seldom on the screen: its skin (the size of its client area) is read
    // each time it is shown.
    coolForm->SetPictureSource(dialog->size(), [skin] { return SkinPicture(skin); });
    coolForm->SetMask2(SkinShape(skin));
    return coolForm;
}

Toolkit::TShadowLabel* MakeLabel(QWidget* dialog, const char* name, int left, int top,
                                 const QString& caption) {
    auto* label = new Toolkit::TShadowLabel(dialog);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->SetCaption(caption);
    return label;
}

Toolkit::TDialogButton* MakeButton(QWidget* dialog, const char* name, const QString& caption,
                                   int result, const QRect& place) {
    auto* button = new Toolkit::TDialogButton(caption, result, dialog);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
}
