#pragma once

#include "Form1.h"

#include <memory>

class QThread;

// Creates every window of the program in its fixed order: the main window first
// (which sets up the game), then the dialogs, hidden and owned by it.
std::unique_ptr<TForm1> CreateWindows();

// The same order for the game's start: the main window now; the sound player and the
// dialogs one at a time while the loop is idle, once the board has first been painted
// and the helper (a thread preparing fonts and sound, if any) has finished, so they hold
// back neither the first picture nor the first click. They start 250 ms after start-up
// at the latest; a dialog wanted before then makes all at once.
std::unique_ptr<TForm1> StartWindows(QThread* helper = nullptr);

// Creates the dialogs once; later calls do nothing.
void CreateDialogs(TForm1& form1);
// Creates the next dialog in the order; false when every one exists.
bool CreateNextDialog(TForm1& form1);
