/*
 * Runs the two high-score dialogs: one copies the table into the form's captions, the other takes
 * a name and hands it with the score to the table.
 */
#include "HighScoreDialogs.h"

void ShowHighScores(TForm3& form3, const THighScoreList& table, QTimer& timer1) {
    timer1.stop();
    // Rows must not exceed the table's ten entries, since Entry indexes the list directly.
    for (int row = 1; row <= TForm3::Rows; ++row) {
        form3.Names[row - 1]->SetCaption(table.Entry(row).Nev);
        form3.Scores[row - 1]->SetCaption(QString::number(table.Entry(row).Pont));
    }
    form3.Board->SetCaption(QStringLiteral("%1 cards").arg(table.Cards()));
    // Starting a running timer would begin its interval again, hence the isActive test.
    if (form3.ShowModal() == Toolkit::mrOk && !timer1.isActive())
        timer1.start();
}

void EnterHighScore(TForm4& form4, const TSettingsStore& store, THighScoreList& table,
                    qint32 score) {
    const QString lastUser = QStringLiteral("Lastuser");
    form4.RxLabel1->SetCaption(QString::number(score));
    form4.Edit1->setText(store.ReadText(SettingsSection, lastUser, QStringLiteral("Anonymous")));
    form4.Edit1->selectAll();
    if (form4.ShowModal() != Toolkit::mrOk)
        return;
    const QString name = form4.Edit1->text();
    store.WriteText(SettingsSection, lastUser, name);
    table.AddHighScore(name, score);
}
