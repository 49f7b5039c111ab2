#pragma once

#include "Form3.h"
#include "Form4.h"
#include "scores/HighScoreList.h"
#include "scores/SettingsStore.h"

#include <QTimer>

// Fills the table dialog from the table, row i with entry i and the board's size beside
// the button, and shows it. The countdown
// stands still while it is open and runs again only when it is closed with its button.
void ShowHighScores(TForm3& form3, const THighScoreList& table, QTimer& timer1);

// Asks for the name under which score enters the table, pre-filled with the last name
// entered. OK stores the name as the last one entered, then enters it into the table and
// saves the table; any other close records nothing. A failing store never costs the score:
// the entry joins the table all the same, and the failure is reported here, once, saying
// that the score is kept until the game ends. Nothing is thrown.
//
// A failing read of the last name offers "Anonymous".
// The report of a save that failed: the store's message, then what became of the score.
QString ScoreKeptText(const QString& failure);

void EnterHighScore(TForm4& form4, const TSettingsStore& store, THighScoreList& table,
                    qint32 score);
