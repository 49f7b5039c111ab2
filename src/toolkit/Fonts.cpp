/*
 * Resolves font families to installed faces and caches the answers in a table shared by all
 * threads under one mutex.
 */
#include "Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QMutex>

namespace Toolkit {

namespace {

QMutex ResolvedLock;
QHash<QString, QString> Resolved;

} // namespace

QString ResolvedFamily(const QString& family) {
    // Held during the look-up too, so a second thread asking meanwhile waits for the answer and
    // does not repeat the work.
    const QMutexLocker lock(&ResolvedLock);
    if (const auto found = Resolved.constFind(family); found != Resolved.cend())
        return *found;
    // Qt picks the fallback by family alone; size and weight then choose within it.
    QString face = QFontInfo(QFont(family)).family();
    if (face.isEmpty())
        face = family;
    Resolved.insert(family, face);
    return face;
}

QFont ResolvedFont(const QString& family, int pixelSize, bool bold) {
    QFont font(ResolvedFamily(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void PrepareFonts(const QStringList& families) {
    // Called for its side effect of loading the font list; the result is dropped.
    QFontDatabase::families();
    for (const QString& family : families)
        ResolvedFamily(family);
}

} // namespace Toolkit
