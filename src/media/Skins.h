#pragma once

#include <QByteArray>
#include <QImage>

// The skin pictures of the windows. Several windows share one picture.
enum class TSkinId { Main, Pause, Info, Question, Scores, About, Settings };

// A window's skin and the stored shape cut from it.
struct TSkin {
    QImage Picture;   // 24-bit, exactly the window's client size
    QByteArray Mask2; // stored shape: a 32-bit byte count, then region data
};

// The embedded skin and shape of one window; decoded on first use, then shared.
const TSkin& Skin(TSkinId id);
// The shape alone, without decoding the picture.
const QByteArray& SkinShape(TSkinId id);
// The picture decoded afresh, for a window that holds it only while it is shown.
// It names its copy at twice the density and that copy's stored shape.
QImage SkinPicture(TSkinId id);
