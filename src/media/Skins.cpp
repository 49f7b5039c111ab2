#include "Skins.h"

#include "toolkit/BitmapList.h"
#include "toolkit/KeyColour.h"

#include <QFile>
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

QByteArray LoadShape(TSkinId id) {
    QFile shape(QString::fromLatin1(Source(id).Shape));
    return shape.open(QIODevice::ReadOnly) ? shape.readAll() : QByteArray();
}

} // namespace

const TSkin& Skin(TSkinId id) {
    static std::array<std::optional<TSkin>, Sources.size()> skins;
    std::optional<TSkin>& skin = skins.at(static_cast<std::size_t>(id));
    if (!skin)
        skin = TSkin{SkinPicture(id), SkinShape(id)};
    return *skin;
}

const QByteArray& SkinShape(TSkinId id) {
    static std::array<std::optional<QByteArray>, Sources.size()> shapes;
    std::optional<QByteArray>& shape = shapes.at(static_cast<std::size_t>(id));
    if (!shape)
        shape = LoadShape(id);
    return *shape;
}

QImage SkinPicture(TSkinId id) {
    QImage picture = Toolkit::LoadBitmap(QString::fromLatin1(Source(id).Picture));
    // The outline of the copy at twice the density, for windows on dense screens.
    const QString shape = QString::fromLatin1(Source(id).Shape);
    picture.setText(Toolkit::SharpShapeKey,
                    shape.left(shape.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.shape"));
    return picture;
}
