#pragma once

#include <QString>

class TForm1;
class TCardView;

// Installs what tells assistive technology about the main window (the toolkit's part
// included): each card on the board is a button named by what it shows ("Card 12 of 48,
// face down", "Owl, face up") that presses like a click, a removed card is not there,
// and the bonus and score displays are static texts with their numbers. Done before the
// program starts; later calls do nothing.
void InstallBoardAccessibility();

// The accessible name of a card, and of the bonus and score displays.
// A card not (or no longer) on form's board has the name of its number all the same.
QString CardName(const TForm1& form, const TCardView& card);
QString BonusName(const TForm1& form);
QString ScoreName(const TForm1& form);
