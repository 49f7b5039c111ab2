#pragma once

#include "artgen.h"

#include <QImage>
#include <QPointF>

// One card face: its word and where its creature comes from.
struct Creature {
    const char* Word;
    char32_t Emoji;                // a glyph of the colour emoji font, or 0
    const char* Drawing;           // else an SVG file below assets/creatures/
    void (*Recolour)(QImage& art); // optional touch-up of the emoji's colours
    qreal Size;                    // the larger side on the card, in pixels
    QPointF Offset;                // from the disc's centre to the creature's centre
    int HaloAlpha = 90;            // how dark the halo that lifts it off the disc is
};

// The 25 faces in list order; 0 is the unicorn.
const Creature& CreatureAt(int index);
// The creature drawn large with alpha, trimmed to what it covers.
QImage RenderCreature(const ArtContext& ctx, const Creature& creature);
