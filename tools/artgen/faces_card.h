#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

inline constexpr int CardWidth = 74;
inline constexpr int CardHeight = 86;

// A blank card at the given ratio: the cream (or given) panel with its bevelled
// rim, rounded against the board's wood so the corners show no fringe once
// they are cut.
QImage NewCardPanel(QRgb panel, int ratio);
// Makes the painter draw in card pixels on a picture of the given ratio.
void ScaleTo(QPainter& p, int ratio);
// The panel's inner area, inside the rim.
QRectF CardInner();
// Cuts the key-coloured corners and keeps the key colour out of everything else.
void FinishCard(QImage& card, int ratio);
