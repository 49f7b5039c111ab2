#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

namespace Toolkit {

// Reads a picture into 32-bit RGB: an embedded one from the pack the build put it in
// (see tools/artpack), any other from its file. 24-bit bitmaps, the form every picture
// of the program has, are decoded directly: much faster than the general image reader,
// which matters at start-up. The picture names the copy "<name>@2x.<ext>" that may lie
// beside it (see SharpPicture), unread.
QImage LoadBitmap(const QString& path);

// A picture the program makes rather than reads: LoadBitmap(path) gives what `make`
// gives, made each time it is read. A path with "@2x" before its extension names the copy
// at twice the density, as for a file.
void RegisterMadePicture(const QString& path, std::function<QImage()> make);

// The text key of a picture that names its copy at twice the density.
inline constexpr QLatin1StringView SharpKey("tumbalo-2x");

// The copy at twice the density that the picture names, decoded when first asked
// for; null if it names none, the copy is missing or it is not twice the size. Small pictures,
// which many controls share, are decoded once for the run.
QImage SharpPicture(const QImage& picture);

// An ordered, unchanging list of pictures addressed by zero-based index.
class BitmapList {
public:
    BitmapList() = default;
    explicit BitmapList(QList<QImage> items) : FItems(std::move(items)) {}

    // Loads "<prefix><index>.bmp" for each index, zero-padded to the width of the last one.
    // An embedded picture packed apart from the list's first one (as one the same as a
    // skin is) is decoded when first asked for, so loading the list unpacks one pack.
    static BitmapList Load(const QString& prefix, int count);
    // Like Load, but each picture is read when it is first asked for, and kept.
    static BitmapList LoadWhenAsked(const QString& prefix, int count);

    int Count() const { return int(FItems.size()); }
    // The picture of item i; i must be in range.
    const QImage& Item(int i) const;

private:
    static QString Name(int i, int count);

    mutable QList<QImage> FItems;
    // Paths of the items not decoded yet; empty for the others.
    mutable QList<QString> FLater;
};

} // namespace Toolkit
