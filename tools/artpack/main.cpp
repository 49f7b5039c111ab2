// artpack ARTDIR OUTDIR PACK=PICTURE,PICTURE... ...
// Writes each PACK as the plain concatenation of its pictures and OUTDIR/index, one
// line "<picture> <pack> <offset> <size>" per picture. Pictures that look alike share a
// pack, so that compressing the pack as a whole stores what they share once; a picture
// identical to one already packed is not stored again.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const QString& text) {
    std::fprintf(stderr, "artpack: %s\n", qPrintable(text));
    std::exit(1);
}

void Write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Fail(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        Fail(QStringLiteral("usage: artpack ARTDIR OUTDIR PACK=PICTURE,PICTURE..."));
    const QDir art(args[1]);
    const QString out = args[2];
    QDir().mkpath(out);
    struct TPlace {
        QString Pack;
        qsizetype Offset;
    };
    QHash<QByteArray, TPlace> stored;
    QByteArray index;
    for (const QString& entry : args.mid(3)) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        if (eq <= 0)
            Fail(QStringLiteral("not PACK=PICTURE,...: %1").arg(entry));
        const QString pack = entry.left(eq);
        QByteArray bytes;
        for (const QString& name : entry.mid(eq + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            QFile file(art.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                Fail(QStringLiteral("cannot read %1").arg(file.fileName()));
            const QByteArray picture = file.readAll();
            TPlace place{pack, bytes.size()};
            if (const auto found = stored.constFind(picture); found != stored.cend())
                place = *found;
            else {
                bytes += picture;
                stored.insert(picture, place);
            }
            index += QStringLiteral("%1 %2 %3 %4\n")
                         .arg(name, place.Pack)
                         .arg(place.Offset)
                         .arg(picture.size())
                         .toUtf8();
        }
        Write(out + QLatin1Char('/') + pack, bytes);
    }
    Write(out + QStringLiteral("/index"), index);
    return 0;
}
