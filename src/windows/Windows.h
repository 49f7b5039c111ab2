#pragma once

#include "Form1.h"

#include <memory>

// Creates every window of the program in its fixed order: the main window first
// (which sets up the game), then the dialogs, hidden and owned by it.
std::unique_ptr<TForm1> CreateWindows();

// The same order for the game's start: the main window now, the dialogs (and the sound
// player) right after it has first painted the board, so the dialogs' text and fonts do
// not hold back the first picture. They come 250 ms after start-up at the latest, and
// at once if a dialog is wanted before.
std::unique_ptr<TForm1> StartWindows();

// Creates the dialogs once; later calls do nothing.
void CreateDialogs(TForm1& form1);
