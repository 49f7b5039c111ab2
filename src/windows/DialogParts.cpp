#include "DialogParts.h"

#include <QCoreApplication>

namespace {

// What a translated text keeps clear of the dialog's edges, where the skin draws its rim.
constexpr int TextMargin = 16;
// The smallest letters a translation that is too wide is given.
constexpr int SmallestPixels = 9;

QString WithLineBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace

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

QString DialogText(const char* source) {
    return WithLineBreaks(QCoreApplication::translate("Dialogs", source));
}

int CentredLeft(const QWidget* dialog, int englishCentre, int width) {
    const int left = englishCentre - width / 2;
    return std::max(TextMargin, std::min(left, dialog->width() - TextMargin - width));
}

Toolkit::TShadowLabel* MakeTextLabel(QWidget* dialog, const char* name, int left, int top,
                                     const char* source) {
    const QString english = WithLineBreaks(QString::fromUtf8(source));
    Toolkit::TShadowLabel* label = MakeLabel(dialog, name, left, top, english);
    const QString text = DialogText(source);
    if (text == english)
        return label;
    const int centre = left + label->width() / 2;
    label->SetCaption(text);
    for (int pixels = label->font().pixelSize();
         label->width() > dialog->width() - 2 * TextMargin && pixels > SmallestPixels; --pixels)
        label->SetPixelSize(pixels - 1);
    label->move(CentredLeft(dialog, centre, label->width()), top);
    return label;
}

Toolkit::TDialogButton* MakeButton(QWidget* dialog, const char* name, const QString& caption,
                                   int result, const QRect& place) {
    auto* button = new Toolkit::TDialogButton(caption, result, dialog);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
}
