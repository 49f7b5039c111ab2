#include "Skins.h"

#include "SkinWords.h"

#include "toolkit/BitmapList.h"
#include "toolkit/KeyColour.h"

#include <QFile>
#include <QHash>
#include <QUrl>
#include <array>
#include <optional>

namespace {

struct TSkinSource {
    const char* Picture;
    const char* Shape;
};

// The 300 x 180 dialogs share one outline, the 300 x 300 ones another; the settings are
// taller.
constexpr std::array<TSkinSource, 7> Sources{{
    {":/skins/main.bmp", ":/shapes/main.shape"},
    {":/skins/pause.bmp", ":/shapes/small.shape"},
    {":/skins/info.bmp", ":/shapes/small.shape"},
    {":/skins/question.bmp", ":/shapes/small.shape"},
    {":/skins/scores.bmp", ":/shapes/large.shape"},
    {":/skins/about.bmp", ":/shapes/large.shape"},
    {":/skins/settings.bmp", ":/shapes/settings.shape"},
}};

const TSkinSource& Source(TSkinId id) {
    return Sources.at(static_cast<std::size_t>(id));
}

// The words carved in a skin, in the language loaded now; empty for a skin without words
// or where they are the English ones the skin is built with.
std::optional<TWordedSkin> Worded(TSkinId id) {
    switch (id) {
    case TSkinId::Main:
        return TWordedSkin::Main;
    case TSkinId::Scores:
        return TWordedSkin::Scores;
    case TSkinId::Settings:
        return TWordedSkin::Settings;
    default:
        return std::nullopt;
    }
}

QString Words(TSkinId id) {
    const std::optional<TWordedSkin> worded = Worded(id);
    if (!worded)
        return {};
    QString english;
    for (const TSkinWord& word : SkinWords(*worded))
        english += QString::fromUtf8(word.English) + QLatin1Char('\n');
    const QString words = SkinWordsText(*worded);
    return words == english ? QString() : words;
}

// The skin lettered with other words: made when read, its sharp copy where a screen
// needs it. Named by its words, so each language has its own.
QString LetteredPath(TSkinId id, const QString& words) {
    const QString source = QString::fromLatin1(Source(id).Picture);
    const QString stem = source.left(source.lastIndexOf(QLatin1Char('.')));
    const QString name = stem.mid(stem.lastIndexOf(QLatin1Char('/')) + 1);
    const QString made = QStringLiteral("made:/skins/%1/%2")
                             .arg(QString::fromLatin1(QUrl::toPercentEncoding(words)), name);
    const TWordedSkin worded = *Worded(id);
    for (const int ratio : {1, 2}) {
        const QString sharp = ratio == 2 ? QStringLiteral("@2x") : QString();
        const QString bmp = sharp + QStringLiteral(".bmp");
        Toolkit::RegisterMadePicture(made + bmp, [skin = stem + bmp,
                                                  bare = stem + QStringLiteral("-bare") + bmp,
                                                  worded, ratio] {
            const QImage picture = Toolkit::LoadBitmap(skin);
            const QImage wood = Toolkit::LoadBitmap(bare);
            return picture.isNull() || wood.isNull() ? picture
                                                     : LetteredSkin(picture, wood, worded, ratio);
        });
    }
    return made + QStringLiteral(".bmp");
}

QByteArray LoadShape(TSkinId id) {
    QFile shape(QString::fromLatin1(Source(id).Shape));
    return shape.open(QIODevice::ReadOnly) ? shape.readAll() : QByteArray();
}

} // namespace

const TSkin& Skin(TSkinId id) {
    // One for each language its words are in.
    static QHash<QString, TSkin> skins;
    const QString key = QString::number(int(id)) + Words(id);
    auto found = skins.find(key);
    if (found == skins.end())
        found = skins.insert(key, TSkin{SkinPicture(id), SkinShape(id)});
    return *found;
}

const QByteArray& SkinShape(TSkinId id) {
    static std::array<std::optional<QByteArray>, Sources.size()> shapes;
    std::optional<QByteArray>& shape = shapes.at(static_cast<std::size_t>(id));
    if (!shape)
        shape = LoadShape(id);
    return *shape;
}

QImage SkinPicture(TSkinId id) {
    const QString words = Words(id);
    QImage picture = Toolkit::LoadBitmap(words.isEmpty() ? QString::fromLatin1(Source(id).Picture)
                                                         : LetteredPath(id, words));
    // The outline of the copy at twice the density, for windows on dense screens.
    const QString shape = QString::fromLatin1(Source(id).Shape);
    picture.setText(Toolkit::SharpShapeKey,
                    shape.left(shape.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.shape"));
    return picture;
}
