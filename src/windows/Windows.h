#pragma once

#include "Form1.h"

#include <memory>

// Creates every window of the program in its fixed order: the main window first
// (which sets up the game), then the dialogs, hidden and owned by it.
std::unique_ptr<TForm1> CreateWindows();

// The same order for the game's start: the main window now, the dialogs right after
// it has first painted the board (or earlier, the moment one is needed), so the
// dialogs' text and fonts do not hold back the first picture.
std::unique_ptr<TForm1> StartWindows();

// Creates the dialogs once; later calls do nothing.
void CreateDialogs(TForm1& form1);
