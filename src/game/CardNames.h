#pragma once

#include <QString>
#include <QtGlobal>

class TGame;

// The word printed on face 0 (the unicorn) to 24; empty for any other index.
QString FaceName(qint32 face);
// What card n is called: its face when it is up ("Owl, face up"), else its number
// ("Card 12 of 48, face down"). A gone card keeps the name it had.
QString CardName(const TGame& game, int n);
