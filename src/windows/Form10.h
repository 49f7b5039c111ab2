#pragma once

#include "media/PictureLists.h"
#include "scores/GameSettings.h"
#include "toolkit/ChoiceButton.h"
#include "toolkit/DialogFrame.h"
#include "toolkit/EditBox.h"
#include "toolkit/ShadowLabel.h"
#include "toolkit/SkinForm.h"

#include <QButtonGroup>
#include <QList>

// One row of the settings window: a setting and how its choices look.
struct TSettingsRow {
    const TSetting* Setting;
    QString Label;
    // One caption for each of the setting's values, in its order.
    QList<QString> Captions;
    // One picture of the settings list for each value, or none: the choices are words.
    QList<int> Pictures;
};

// The rows of the settings window, top to bottom.
const QList<TSettingsRow>& SettingsRows();

// The grown-ups' settings: one row of choices for each setting; OK ends it with OK,
// Cancel with Cancel.
class TForm10 : public Toolkit::TDialogFrame {
    Q_OBJECT
public:
    // Created hidden, owned by the main window.
    TForm10(QWidget* owner, const TPictureLists& lists);
    ~TForm10() override;

    struct TRow {
        const TSettingsRow* Entry;
        Toolkit::TShadowLabel* Label;
        QButtonGroup* Group;
        QList<Toolkit::TChoiceButton*> Choices; // in the setting's order
    };

    Toolkit::TCoolForm* CoolForm1;
    QList<TRow> Rows;
    Toolkit::TEditBox* FirstName;
    Toolkit::TEditBox* SecondName;
    Toolkit::TDialogButton* Button1; // Cancel
    Toolkit::TDialogButton* Button2; // OK

    // Shows the values and names in effect.
    void Fill(const TGrownUpSettings& settings, const TPlayerNames& names);
    // The names as typed.
    TPlayerNames Names() const;
    // What every row shows now: setting name and value.
    QList<std::pair<QString, QString>> Chosen() const;
    // The button of a setting's value; null when there is none.
    Toolkit::TChoiceButton* Choice(const TSetting& setting, const QString& value) const;

private:
    // The computer's memory only against the computer, the second name only for two.
    void ShowWhatMatters();
};

extern TForm10* Form10;

// Shows the settings window with the values and names in effect. OK puts the choices in
// effect and stores them at once (a store error is thrown on, the choices staying in
// effect); Cancel changes nothing. True for OK.
bool EditSettings(TForm10& form10, TGrownUpSettings& settings, TPlayerNames& names,
                  const TSettingsStore& store);
