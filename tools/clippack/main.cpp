// clippack OUTDIR WAVE...   writes each WAVE file <name>.wav as a pack of its own,
// OUTDIR/<name>.pack, so that the game unpacks a clip only when it plays it
#include "ClipPack.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: clippack OUTDIR WAVE...\n");
        return 2;
    }
    const QDir out(args[1]);
    QDir().mkpath(out.path());
    for (const QString& path : args.mid(2)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "clippack: cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QList<QByteArray> wave{file.readAll()};
        const QByteArray pack = PackClips(wave);
        // What the game will unpack is checked here, so a fault never reaches its sound.
        if (UnpackClips(pack) != wave) {
            std::fprintf(stderr, "clippack: %s does not unpack as it was\n", qPrintable(path));
            return 1;
        }
        QSaveFile target(
            out.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".pack")));
        if (!target.open(QIODevice::WriteOnly) || target.write(pack) != pack.size() ||
            !target.commit()) {
            std::fprintf(stderr, "clippack: cannot write %s\n", qPrintable(target.fileName()));
            return 1;
        }
    }
    return 0;
}
