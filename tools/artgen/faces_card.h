#pragma once

#include <QImage>
#include <QRectF>

inline constexpr int CardWidth = 74;
inline constexpr int CardHeight = 86;

// A blank card: the cream (or given) panel with its bevelled rim, rounded
// against the board's wood so the corners show no fringe once they are cut.
QImage NewCardPanel(QRgb panel);
// The panel's inner area, inside the rim.
QRectF CardInner();
// Cuts the key-coloured corners and keeps the key colour out of everything else.
void FinishCard(QImage& card);
