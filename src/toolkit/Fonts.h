#pragma once

#include <QFont>
#include <QString>

namespace Toolkit {

// The face that a family name stands for on this system, looked up once per name and
// then reused: "MS Sans Serif" is on no Linux system, and every fresh look-up of a
// missing family asks fontconfig for its fallbacks again.
QString ResolvedFamily(const QString& family);
// A font of the family as resolved, its size in pixels.
QFont ResolvedFont(const QString& family, int pixelSize, bool bold = false);

// Reads the system's font list and resolves the families, on any thread: done beside
// the first frame, the first text the program lays out does not wait for them.
void PrepareFonts(const QStringList& families);

} // namespace Toolkit
