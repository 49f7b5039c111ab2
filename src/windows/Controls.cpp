// The main window's own buttons and the command column beside the board.
#include "Form1.h"

#include "toolkit/Application.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace {

constexpr QRgb Magenta = qRgb(255, 0, 255);

} // namespace

// Lists must be filled before this runs, as the pictures are taken from it at once. TBoardKeys
// reads the button members in its constructor and passes over null ones, so made earlier it would
// leave these controls without keys.
void TForm1::BuildControls() {
    const Toolkit::BitmapList& gombok = Lists.gombok;
    // Held as a replaceable function: Image5Click skips the opening when it is empty and shows the
    // no-browser dialog when it returns false.
    OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

    // The glyph is the main window's to change, as the pointer comes and goes.
    const auto small = [this, &gombok](const char* name, int left, int glyph,
                                       void (TForm1::*click)(), void (TForm1::*enter)(),
                                       void (TForm1::*exit)()) {
        auto* button = new Toolkit::TSmallButton(this);
        button->setObjectName(QLatin1String(name));
        button->move(left, 16);
        button->SetFace(gombok.Item(0));
        // A negative glyph means the first picture of Lists.Settings, as for SettingsButton; any
        // other is an index into gombok.
        button->SetGlyph(glyph < 0 ? Lists.Settings.Item(0) : gombok.Item(glyph));
        connect(button, &Toolkit::TSmallButton::Clicked, this, click);
        connect(button, &Toolkit::TSmallButton::PointerMoved, this, enter);
        connect(button, &Toolkit::TSmallButton::PointerLeft, this, exit);
        return button;
    };
    // The glyph given here is the rest one and must match what the exit handler puts back: 0 here,
    // 2 for gomb_kicsinyit.
    gomb_kilep = small("gomb_kilep", 721, 0, &TForm1::gomb_kilepClick,
                       &TForm1::gomb_kilepMouseEnter, &TForm1::gomb_kilepMouseExit);
    gomb_kicsinyit = small("gomb_kicsinyit", 699, 2, &TForm1::gomb_kicsinyitClick,
                           &TForm1::gomb_kicsinyitMouseEnter, &TForm1::gomb_kicsinyitMouseExit);

    SettingsButton = small("SettingsButton", 677, -1, &TForm1::SettingsButtonClick,
                           &TForm1::SettingsButtonMouseEnter, &TForm1::SettingsButtonMouseExit);

    LMDShapeHint1 = new Toolkit::THintStyle(this);
    LMDShapeHint1->SetHint(SettingsButton,
                           QCoreApplication::translate("MainWindow", "Settings for grown-ups"));

    // Button points to the form's member, so the loop can store each new button there. Rest and
    // Over are indexes into gombok.
    struct TCommandButton {
        Toolkit::TPictureButton** Button;
        const char* Name;
        int Top, Rest, Over;
        const char* Hint;
        void (TForm1::*Handler)();
    };
    // The over picture comes just before the rest one: New game has 11 at rest and 10 under the
    // pointer. The gap between tops 330 and 417 is the place of Image3, at 373. QT_TRANSLATE_NOOP
    // only marks the hints for the translation files; the loop translates them, and both must name
    // the same context.
    const TCommandButton column[] = {
        {&new_, "new", 287, 11, 10, QT_TRANSLATE_NOOP("MainWindow", "New game"), &TForm1::newClick},
        {&LMDMMButton4, "LMDMMButton4", 330, 7, 6, QT_TRANSLATE_NOOP("MainWindow", "High scores"),
         &TForm1::Image1Click},
        {&LMDMMButton3, "LMDMMButton3", 417, 13, 12, QT_TRANSLATE_NOOP("MainWindow", "Pause"),
         &TForm1::Image2Click},
        {&LMDMMButton1, "LMDMMButton1", 460, 5, 4, QT_TRANSLATE_NOOP("MainWindow", "About..."),
         &TForm1::LMDMMButton1Click},
        {&LMDMMButton2, "LMDMMButton2", 504, 9, 8,
         QT_TRANSLATE_NOOP("MainWindow", "Visit homepage"), &TForm1::Image5Click},
    };
    for (const TCommandButton& c : column) {
        auto* button = new Toolkit::TPictureButton(this);
        button->setObjectName(QLatin1String(c.Name));
        button->move(655, c.Top);
        // Held down, a command button shows its rest face.
        button->SetFaces(gombok.Item(c.Rest), gombok.Item(c.Over), gombok.Item(c.Rest));
        button->SetInertColour(Magenta);
        LMDShapeHint1->SetHint(button, QCoreApplication::translate("MainWindow", c.Hint));
        connect(button, &Toolkit::ImageControl::Clicked, this, c.Handler);
        *c.Button = button;
    }

    Image3 = new Toolkit::ImageControl(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(655, 373, 40, 40);
    // Starts with the sound-on picture whatever Game->SoundOn says; ShowSoundSwitch sets the one
    // that fits.
    Image3->SetPicture(gombok.Item(15));
    Image3->SetTransparent(true);
    LMDShapeHint1->SetHint(Image3, QCoreApplication::translate("MainWindow", "Sound on/off"));
    connect(Image3, &Toolkit::ImageControl::Clicked, this, &TForm1::Image3Click);
}

// Reads the switch from the game, so Image3Click flips Game->SoundOn before it calls this.
void TForm1::ShowSoundSwitch() {
    Image3->SetPicture(Lists.gombok.Item(Game->SoundOn ? 15 : 17));
}

void TForm1::gomb_kilepClick() {
    Toolkit::Terminate();
}

void TForm1::gomb_kilepMouseEnter() {
    gomb_kilep->SetGlyph(Lists.gombok.Item(1));
}

void TForm1::gomb_kilepMouseExit() {
    gomb_kilep->SetGlyph(Lists.gombok.Item(0));
}

// Adding the flag to the present state keeps the others, so a maximised window is still maximised
// when restored.
void TForm1::gomb_kicsinyitClick() {
    // Timer1 runs on: the countdown goes on while the window is minimised.
    setWindowState(windowState() | Qt::WindowMinimized);
}

void TForm1::gomb_kicsinyitMouseEnter() {
    gomb_kicsinyit->SetGlyph(Lists.gombok.Item(3));
}

void TForm1::gomb_kicsinyitMouseExit() {
    gomb_kicsinyit->SetGlyph(Lists.gombok.Item(2));
}

// These glyphs come from Lists.Settings, not gombok: 0 at rest, 1 under the pointer.
void TForm1::SettingsButtonMouseEnter() {
    SettingsButton->SetGlyph(Lists.Settings.Item(1));
}

void TForm1::SettingsButtonMouseExit() {
    SettingsButton->SetGlyph(Lists.Settings.Item(0));
}
