#pragma once

#include "Form1.h"

#include <memory>

// Creates every window of the program in its fixed order: the main window first
// (which sets up the game), then the dialogs, hidden and owned by it.
std::unique_ptr<TForm1> CreateWindows();
