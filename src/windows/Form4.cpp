/*
 * Builds the name entry dialog, whose main work is fitting the score label into the heading. The
 * heading ends in ten spaces and the separate score label lies over them. English text uses fixed
 * positions, while a translation is measured and both labels are moved to suit.
 */
#include "Form4.h"

#include "DialogParts.h"
#include "toolkit/Fonts.h"

#include <QFontMetrics>

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* owner) : TDialogFrame(owner, QSize(300, 180)) {
    Form4 = this;
    setWindowTitle(QStringLiteral("Tumbalo"));
    CoolForm1 = MakeSkin(this, TSkinId::Info);
    // The score stands at the end of the first line, over its ten spaces.
    const char* heading = QT_TRANSLATE_NOOP("Dialogs", "NEW HIGH SCORE:");
    const char* request = QT_TRANSLATE_NOOP("Dialogs", "Please enter your name!");
    const QString spaces(10, QLatin1Char(' '));
    const auto caption = [&spaces](const QString& first, const QString& second) {
        return first + spaces + QLatin1String("\r\n") + second;
    };
    // The English text goes in first even when a translation follows, because its width gives the
    // centre used below.
    name1 = MakeLabel(this, "name1", 66, 60,
                      caption(QString::fromUtf8(heading), QString::fromUtf8(request)));
    RxLabel1 = new Toolkit::TShadowLabel(this);
    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->SetNumberStyle();
    RxLabel1->move(191, 55);
    RxLabel1->SetCaption(QStringLiteral("123"));
    // Either text differing from the English is enough to lay the labels out again, as the wider
    // line may be the translated one.
    const QString translatedHeading = DialogText(heading);
    if (translatedHeading != QString::fromUtf8(heading) ||
        DialogText(request) != QString::fromUtf8(request)) {
        // Centred where the English stands; the score just after the heading's last letter
        // and a space, as in English.
        const int centre = name1->x() + name1->width() / 2;
        name1->SetCaption(caption(translatedHeading, DialogText(request)));
        name1->move(CentredLeft(this, centre, name1->width()), name1->y());
        const QFontMetrics metrics(name1->font());
        // This width includes the ten trailing spaces, since they count when the line is centred
        // in the label.
        const int firstLine = metrics.horizontalAdvance(name1->Lines().first());
        // Finds where the first line starts inside the centred label: with a label 181 wide and a
        // line of 150, it is (181 - 1 - 150) / 2 = 15 pixels from the label's left edge.
        const int lineLeft = name1->x() + (name1->width() - 1 - firstLine) / 2;
        RxLabel1->move(lineLeft + metrics.horizontalAdvance(translatedHeading + QLatin1Char(' ')),
                       RxLabel1->y());
    }

    Edit1 = new Toolkit::TEditBox(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(57, 103, 185, 24);
    Edit1->SetMaxTyped(MaxName);
    Edit1->setAccessibleName(DialogText(QT_TRANSLATE_NOOP("Dialogs", "Your name")));
    Edit1->setFont(Toolkit::ResolvedFont(QStringLiteral("MS Sans Serif"), 13, true));
    // Changes a copy of the palette, so the box keeps its other colours.
    QPalette green = Edit1->palette();
    green.setColor(QPalette::Text, QColor(0, 128, 0));
    Edit1->setPalette(green);

    Button1 = MakeButton(this, "Button1", DialogText(QT_TRANSLATE_NOOP("Dialogs", "OK")),
                         Toolkit::mrOk, QRect(112, 138, 75, 25));
    SetTabOrder({Edit1, Button1});
}

TForm4::~TForm4() {
    if (Form4 == this)
        Form4 = nullptr;
}
