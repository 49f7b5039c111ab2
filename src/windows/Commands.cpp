// The six commands of the column beside the board. Those that open a dialog stop the
// countdown first; each starts it again by its own rule.
#include "Commands.h"

#include "Form1.h"
#include "Form10.h"
#include "Form2.h"
#include "Form7.h"
#include "Form9.h"
#include "NoBrowserDialog.h"

#include "scores/SettingsStore.h"
#include "toolkit/Application.h"

#include "BuildConfig.h"

QUrl HomepageAddress() {
    return QUrl(QString::fromUtf8(BuildConfig::Homepage), QUrl::StrictMode);
}

void TForm1::newClick() {
    // A pair is being evaluated: the board must not be reset under it.
    if (Game->Busy)
        return;
    Game->Timer1Off();
    // On the board the grown-ups chose last, if that is another.
    if (AskNewGame())
        Game->NewRound();
    Game->Timer1On();
}

bool TForm1::AskNewGame() {
    EnsureDialog(TDialog::NewGame);
    return Form9->ShowModal() == Toolkit::mrOk;
}

void TForm1::Image1Click() {
    ShowHighScores();
}

void TForm1::Image3Click() {
    Game->SoundOn = !Game->SoundOn;
    Speaker.SetSoundOn(Game->SoundOn);
    ShowSoundSwitch();
    // A store that cannot be written throws; the general error report shows it.
    SettingsStore->WriteSwitch(SettingsSection, QStringLiteral("Sound"), Game->SoundOn);
}

void TForm1::Image2Click() {
    Game->Timer1Off();
    EnsureDialog(TDialog::Pause);
    if (Form2->ShowModal() == Toolkit::mrOk)
        Game->Timer1On();
}

void TForm1::LMDMMButton1Click() {
    Game->Timer1Off();
    EnsureDialog(TDialog::About);
    Form7->ShowModal();
    Game->Timer1On();
}

void TForm1::Image5Click() {
    // Turned off by a grown-up: the button is gone, and nothing else may open the browser.
    if (!Settings.HomepageAllowed())
        return;
    Game->Timer1Off();
    const QUrl homepage = HomepageAddress();
    // A desktop without a browser would leave the click unanswered: the game says so and
    // names the address. Either way the game pauses.
    if (IsWebAddress(homepage) && OpenUrl && !OpenUrl(homepage)) {
        auto* dialog = findChild<TNoBrowserDialog*>(QString(), Qt::FindDirectChildrenOnly);
        if (!dialog)
            dialog = new TNoBrowserDialog(this, homepage.toString());
        dialog->ShowModal();
        // Closed because the program is ending: no pause to open after it.
        if (Toolkit::Terminated())
            return;
    }
    EnsureDialog(TDialog::Pause);
    if (Form2->ShowModal() == Toolkit::mrOk)
        Game->Timer1On();
}

void TForm1::SettingsButtonClick() {
    Game->Timer1Off();
    EnsureDialog(TDialog::Settings);
    bool chosen = false;
    const QString language = Settings.Language(), cardLanguage = Settings.CardLanguage();
    try {
        chosen = EditSettings(*Form10, Settings, Names, *SettingsStore);
    } catch (const ERegistryException& e) {
        // Not stored, but in effect for this run all the same.
        chosen = true;
        Toolkit::ShowError(e.Message());
    }
    if (chosen) {
        ShowHomepageButton();
        SetSayNames(Settings.SayNames());
        if (Settings.Language() != language)
            ApplyLanguage();
        else if (Settings.CardLanguage() != cardLanguage)
            ApplyCardLanguage();
        // Another board or other players come with the next round; at once if none is
        // under way, or if the player would rather start afresh now.
        const TBoardShape wanted = BoardShapeOf(Settings.BoardSize());
        Game->SetNextShape(wanted);
        ApplyPlayers();
        ShowPlayers();
        if ((wanted != Game->Shape || Game->NextPlayers != Game->Players) && !Game->Busy &&
            (Game->Untouched || AskNewGame()))
            Game->NewRound();
    }
    Game->Timer1On();
}

void TForm1::ShowHomepageButton() {
    if (LMDMMButton2)
        LMDMMButton2->setVisible(Settings.HomepageAllowed());
}

bool IsWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}
