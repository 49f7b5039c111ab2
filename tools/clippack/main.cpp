// clippack OUT WAVE...   writes the WAVE files, in the order given, as one pack to OUT
#include "ClipPack.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: clippack OUT WAVE...\n");
        return 2;
    }
    QList<QByteArray> waves;
    for (const QString& path : args.mid(2)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "clippack: cannot read %s\n", qPrintable(path));
            return 1;
        }
        waves.append(file.readAll());
    }
    const QByteArray pack = PackClips(waves);
    // What the game will unpack is checked here, so a fault never reaches its sound.
    if (UnpackClips(pack) != waves) {
        std::fprintf(stderr, "clippack: the pack does not give back its clips\n");
        return 1;
    }
    QSaveFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly) || out.write(pack) != pack.size() || !out.commit()) {
        std::fprintf(stderr, "clippack: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
