#pragma once

#include "Form1.h"

#include <memory>

// Creates every window of the program in its fixed order: the main window first
// (which sets up the game), then the dialogs, hidden and owned by it.
std::unique_ptr<TForm1> CreateWindows();

// The game's start: the main window now; the sound libraries on a thread of their own
// at the first input (the pointer moved, a key or a button pressed) while the sound is
// on, or at the first clip wanted, and the player once they are in, with the clips wanted
// meanwhile. Each dialog is made when it is first wanted.
std::unique_ptr<TForm1> StartWindows();

// Creates the dialogs not yet made, in their order; later calls do nothing.
void CreateDialogs(TForm1& form1);
// Creates the first dialog of the order not yet made; false when every one exists.
bool CreateNextDialog(TForm1& form1);
// Makes the dialogs made so far afresh, in the language loaded now: a dialog says its
// words when it is made. None may be open.
void RemakeDialogs(TForm1& form1);
