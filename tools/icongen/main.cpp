// icongen OUTDIR NAME SOURCE.svg SMALL.svg SIZE...
// Renders the application icon into OUTDIR/SIZExSIZE/apps/NAME.png for each size: the
// small source, drawn on a 16-pixel grid, for sizes below 24, the full source above.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const QString& message) {
    std::fprintf(stderr, "icongen: %s\n", qPrintable(message));
    std::exit(1);
}

QImage Render(QSvgRenderer& source, int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    source.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

void Save(const QImage& icon, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Quality 0 is the PNG writer's strongest compression: the same pixels, fewer bytes.
    if (!file.open(QIODevice::WriteOnly) || !icon.save(&file, "PNG", 0) || !file.commit())
        Fail(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 6)
        Fail(QStringLiteral("usage: icongen OUTDIR NAME SOURCE.svg SMALL.svg SIZE..."));
    const QString out = args[1], name = args[2];
    QSvgRenderer full(args[3]), small(args[4]);
    if (!full.isValid())
        Fail(QStringLiteral("cannot read %1").arg(args[3]));
    if (!small.isValid())
        Fail(QStringLiteral("cannot read %1").arg(args[4]));
    for (const QString& arg : args.mid(5)) {
        bool ok = false;
        const int size = arg.toInt(&ok);
        if (!ok || size < 8 || size > 1024)
            Fail(QStringLiteral("bad size %1").arg(arg));
        Save(Render(size < 24 ? small : full, size),
             QStringLiteral("%1/%2x%2/apps/%3.png").arg(out).arg(size).arg(name));
    }
    return 0;
}
