#pragma once

#include <QImage>
#include <QString>

class QPainter;

// The word along the bottom edge of a card face, drawn in card pixels by `p`: bold
// sans-serif, capitals on rows 72 to 81, the initial red and the rest dark brown-grey.
// A long word first closes up its letters, then narrows them, so that it always fits.
void PaintCardWord(QPainter& p, const QString& word);

// How much a word is narrowed to fit the card: 1 when it fits as it is.
double CardWordSqueeze(const QString& word);

// A card face drawn without its word, lettered with `word`; `ratio` is its device pixels
// per card pixel. A face lettered with its English word is the picture the build makes.
QImage LetteredFace(const QImage& blank, const QString& word, int ratio);
