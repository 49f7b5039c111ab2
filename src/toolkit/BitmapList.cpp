#include "BitmapList.h"

namespace Toolkit {

BitmapList BitmapList::Load(const QString& prefix, int count) {
    const int width = int(QString::number(count - 1).size());
    QList<QImage> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        QImage image(prefix + QStringLiteral("%1.bmp").arg(i, width, 10, QLatin1Char('0')));
        // Decoded once here; every control shares these copies.
        items.append(image.convertToFormat(QImage::Format_RGB32));
    }
    return BitmapList(std::move(items));
}

} // namespace Toolkit
