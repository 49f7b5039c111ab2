/*
 * Saves pictures as BMP files under the output folder, reads them back, and cuts the corners of
 * cards. Saving and loading build the file name the same way, so a picture is found again by its
 * relative path as long as the ratio is unchanged. Errors end the program instead of being
 * returned.
 */
#include "artgen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>

// Does not return, so callers carry on after it without handling the failure.
void Fail(const QString& message) {
    std::fprintf(stderr, "artgen: %s\n", qPrintable(message));
    std::exit(1);
}

namespace {

void Put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void Put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

QString AtRatio(const ArtContext& ctx, const QString& relativePath) {
    if (ctx.Ratio == 1)
        return relativePath;
    const qsizetype dot = relativePath.lastIndexOf(QLatin1Char('.'));
    return relativePath.left(dot) + QStringLiteral("@%1x").arg(ctx.Ratio) + relativePath.mid(dot);
}

void SaveBmp24(const ArtContext& ctx, const QString& relativePath, const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    // BMP rows are padded to a multiple of 4 bytes: 74 pixels take 222 bytes, stored as 224.
    const int stride = (w * 3 + 3) & ~3;
    QByteArray bmp;
    bmp.reserve(54 + stride * h);
    bmp.append("BM", 2);
    Put32(bmp, quint32(54 + stride * h));
    Put32(bmp, 0);
    Put32(bmp, 54);
    Put32(bmp, 40);
    Put32(bmp, quint32(w));
    Put32(bmp, quint32(h));
    Put16(bmp, 1);
    Put16(bmp, 24);
    Put32(bmp, 0); // no compression
    Put32(bmp, quint32(stride * h));
    Put32(bmp, 2835);
    Put32(bmp, 2835);
    Put32(bmp, 0);
    Put32(bmp, 0);
    // The positive height in the header means the bottom row comes first.
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row(stride, '\0');
        for (int x = 0; x < w; ++x) {
            row[3 * x] = char(qBlue(line[x]));
            row[3 * x + 1] = char(qGreen(line[x]));
            row[3 * x + 2] = char(qRed(line[x]));
        }
        bmp.append(row);
    }
    const QString path = ctx.Out + QLatin1Char('/') + AtRatio(ctx, relativePath);
    QDir().mkpath(QFileInfo(path).path());
    // Written aside and renamed into place: the build may run two of us at once.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bmp) != bmp.size() || !file.commit())
        Fail(QStringLiteral("cannot write %1").arg(path));
}

QImage LoadOutput(const ArtContext& ctx, const QString& relativePath) {
    QImage image(ctx.Out + QLatin1Char('/') + AtRatio(ctx, relativePath));
    if (image.isNull())
        Fail(QStringLiteral("cannot read %1").arg(relativePath));
    return image.convertToFormat(QImage::Format_RGB32);
}

namespace {
// Pixels cut at each end of a row, counted from the nearer top or bottom edge.
constexpr int CornerRun[5] = {5, 3, 2, 1, 1};
}

bool IsCardCorner(int x, int y) {
    const int w = 74, h = 86;
    // Folds the bottom rows onto the top ones: y = 85 becomes row 0 and y = 83 row 2. Columns fold
    // likewise, so one table serves four corners.
    const int row = y < 5 ? y : (y >= h - 5 ? h - 1 - y : -1);
    if (row < 0)
        return false;
    const int col = x < 5 ? x : (x >= w - 5 ? w - 1 - x : -1);
    return col >= 0 && col < CornerRun[row];
}

void CutCardCorners(QImage& card, int ratio) {
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            if (IsCardCorner(x / ratio, y / ratio))
                card.setPixel(x, y, Magenta);
}
