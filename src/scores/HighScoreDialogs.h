#pragma once

#include "Form3.h"
#include "Form4.h"
#include "HighScoreList.h"
#include "SettingsStore.h"

#include <QTimer>

// Fills the table dialog from the table, row i with entry i and the board's size beside
// the button, and shows it. The countdown
// stands still while it is open and runs again only when it is closed with its button.
void ShowHighScores(TForm3& form3, const THighScoreList& table, QTimer& timer1);

// Asks for the name under which score enters the table, pre-filled with the last name
// entered. OK stores the name as the last one entered, then enters it into the table and
// saves the table; any other close records nothing. A store error is passed on: a failing
// read stops before the dialog, a failing write of the name before the table changes.
void EnterHighScore(TForm4& form4, const TSettingsStore& store, THighScoreList& table,
                    qint32 score);
