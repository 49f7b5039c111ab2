#pragma once

#include <QFont>
#include <QString>
#include <memory>

class QThread;

namespace Toolkit {

// The face that a family name stands for on this system, looked up once per name and
// then reused: "MS Sans Serif" is on no Linux system, and every fresh look-up of a
// missing family asks fontconfig for its fallbacks again.
QString ResolvedFamily(const QString& family);
// A font of the family as resolved, its size in pixels.
QFont ResolvedFont(const QString& family, int pixelSize, bool bold = false);

// Reads the system's font list and resolves the given families on a thread of its own,
// so that the first text the program lays out does not wait for them. The program's
// own font look-ups wait for it where they need it; the object waits for the thread
// when it goes.
class TFontPreparation {
public:
    explicit TFontPreparation(const QStringList& families);
    ~TFontPreparation();
    TFontPreparation(const TFontPreparation&) = delete;
    TFontPreparation& operator=(const TFontPreparation&) = delete;

private:
    std::unique_ptr<QThread> FThread;
};

} // namespace Toolkit
