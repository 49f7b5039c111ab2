#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

// The clips as the build stores them: whole WAVE files, their 16-bit samples each replaced
// by what a prediction from the samples before it missed (a short polynomial, or for a long
// clip weights worked out for it). Synthesised sound follows such predictions closely, so
// the misses are small numbers that a general compressor stores in a quarter of the space
// the samples take; unpacking gives back every file byte for byte.
QByteArray PackClips(const QList<QByteArray>& waves);
// The files PackClips was given, or nothing when the bytes are not a whole pack.
std::optional<QList<QByteArray>> UnpackClips(QByteArrayView packed);
