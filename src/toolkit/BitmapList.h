#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace Toolkit {

// Reads a picture into 32-bit RGB. Uncompressed 24-bit bitmaps, the form every
// picture of the program is embedded in, are decoded directly: much faster than
// the general image reader, which matters at start-up.
QImage LoadBitmap(const QString& path);

// An ordered, unchanging list of pictures addressed by zero-based index.
class BitmapList {
public:
    BitmapList() = default;
    explicit BitmapList(QList<QImage> items) : FItems(std::move(items)) {}

    // Loads "<prefix><index>.bmp" for each index, zero-padded to the width of the last one.
    static BitmapList Load(const QString& prefix, int count);

    int Count() const { return int(FItems.size()); }
    // The picture of item i; i must be in range.
    const QImage& Item(int i) const { return FItems.at(i); }

private:
    QList<QImage> FItems;
};

} // namespace Toolkit
