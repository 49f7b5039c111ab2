#include "PictureLists.h"

#include "CardWord.h"

#include <QUrl>

namespace {

// The faces lettered with the words: made where a list asks for them, the sharp copies
// only where a screen needs them. Named by their words, so faces in another language
// are other pictures.
QString LetteredFaces(const std::function<QString(qint32)>& word) {
    QString words;
    for (qint32 face = 0; face < 25; ++face)
        words += word(face) + QLatin1Char('\n');
    const QString prefix =
        QStringLiteral("made:/kepek/%1/").arg(QString::fromLatin1(QUrl::toPercentEncoding(words)));
    for (qint32 face = 0; face < 25; ++face) {
        const QString name = QStringLiteral("%1").arg(face, 2, 10, QLatin1Char('0'));
        for (const int ratio : {1, 2}) {
            const QString sharp = ratio == 2 ? QStringLiteral("@2x") : QString();
            const QString blank =
                QStringLiteral(":/blank/kepek/") + name + sharp + QLatin1String(".bmp");
            Toolkit::RegisterMadePicture(
                prefix + name + sharp + QLatin1String(".bmp"), [blank, text = word(face), ratio] {
                    const QImage face = Toolkit::LoadBitmap(blank);
                    return face.isNull() ? face : LetteredFace(face, text, ratio);
                });
        }
    }
    return prefix;
}

} // namespace

TPictureLists LoadPictureLists(const std::function<QString(qint32)>& word) {
    using Toolkit::BitmapList;
    // A face is lettered when a card first shows it.
    return TPictureLists{BitmapList::LoadWhenAsked(LetteredFaces(word), 25),
                         BitmapList::Load(QStringLiteral(":/hatlapok/"), 4),
                         BitmapList::Load(QStringLiteral(":/gombok/"), 18),
                         BitmapList::Load(QStringLiteral(":/szamjegyek/"), 10),
                         BitmapList::Load(QStringLiteral(":/settings/"), 5)};
}
