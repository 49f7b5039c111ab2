/*
 * Runs the two high-score dialogs: one shows the table while a timer is paused, the other asks for
 * a name and enters the score. Store errors are held back until the entry has been tried, then
 * reported in one message.
 */
#include "HighScoreDialogs.h"

#include "DialogParts.h"

#include "toolkit/Application.h"

#include <optional>

void ShowHighScores(TForm3& form3, const THighScoreList& table, QTimer& timer1) {
    timer1.stop();
    for (int row = 1; row <= TForm3::Rows; ++row) {
        form3.Names[row - 1]->SetCaption(table.Entry(row).Nev);
        form3.Scores[row - 1]->SetCaption(QString::number(table.Entry(row).Pont));
    }
    form3.Board->SetCaption(
        DialogText(QT_TRANSLATE_NOOP("Dialogs", "%1 cards")).arg(table.Cards()));
    // Starting a running QTimer would begin its interval afresh, so one already active is left
    // alone.
    if (form3.ShowModal() == Toolkit::mrOk && !timer1.isActive())
        timer1.start();
}

// The failure text comes before a full stop, so it should not end with one: "Disk full" gives
// "Disk full. The new high score...".
QString ScoreKeptText(const QString& failure) {
    return DialogText(QT_TRANSLATE_NOOP("Dialogs",
                                        "%1. The new high score could not be saved, so the game "
                                        "keeps it in the table until the game ends."))
        .arg(failure);
}

void EnterHighScore(TForm4& form4, const TSettingsStore& store, THighScoreList& table,
                    qint32 score) {
    const QString lastUser = QStringLiteral("Lastuser");
    const QString anonymous = QStringLiteral("Anonymous");
    form4.RxLabel1->SetCaption(QString::number(score));
    QString offered = anonymous;
    // A name the store could not keep is newer than the stored one, so it goes first.
    if (form4.UnsavedName) {
        offered = *form4.UnsavedName;
    } else {
        // A file that cannot be read must not cost the child the score: the name is asked
        // all the same.
        try {
            offered = store.ReadText(SettingsSection, lastUser, anonymous);
        } catch (const ERegistryException&) {
        }
    }
    form4.Edit1->setText(offered);
    form4.Edit1->selectAll();
    // Without OK, neither the name nor the score is recorded.
    if (form4.ShowModal() != Toolkit::mrOk)
        return;
    const QString name = form4.Edit1->text();
    // Every failure is collected, so the entry joins the table whatever the store does.
    std::optional<QString> failure;
    try {
        store.WriteText(SettingsSection, lastUser, name);
        // Reached only when the write did not throw, so a failed write keeps the name for next
        // time.
        form4.UnsavedName.reset();
    } catch (const ERegistryException& e) {
        form4.UnsavedName = name;
        failure = e.Message();
    }
    bool kept = false;
    try {
        table.AddHighScore(name, score);
    } catch (const ERegistryException& e) {
        kept = true;
        // The first failure wins: if both steps fail, the name's error is shown inside the
        // kept-score text.
        if (!failure)
            failure = e.Message();
    }
    if (failure)
        Toolkit::ShowError(kept ? ScoreKeptText(*failure) : *failure);
}
