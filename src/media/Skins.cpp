#include "Skins.h"

#include "toolkit/BitmapList.h"

#include <QFile>
#include <array>

namespace {

struct TSkinSource {
    const char* Picture;
    const char* Shape;
};

// The five 300 x 180 dialogs share one outline, the two 300 x 300 ones another.
constexpr std::array<TSkinSource, 6> Sources{{
    {":/skins/main.bmp", ":/shapes/main.shape"},
    {":/skins/pause.bmp", ":/shapes/small.shape"},
    {":/skins/info.bmp", ":/shapes/small.shape"},
    {":/skins/question.bmp", ":/shapes/small.shape"},
    {":/skins/scores.bmp", ":/shapes/large.shape"},
    {":/skins/about.bmp", ":/shapes/large.shape"},
}};

TSkin LoadSkin(const TSkinSource& source) {
    TSkin skin;
    skin.Picture = Toolkit::LoadBitmap(QString::fromLatin1(source.Picture));
    QFile shape(QString::fromLatin1(source.Shape));
    if (shape.open(QIODevice::ReadOnly))
        skin.Mask2 = shape.readAll();
    return skin;
}

} // namespace

const TSkin& Skin(TSkinId id) {
    static const std::array<TSkin, 6> skins = [] {
        std::array<TSkin, 6> loaded;
        for (std::size_t i = 0; i < Sources.size(); ++i)
            loaded[i] = LoadSkin(Sources[i]);
        return loaded;
    }();
    return skins.at(static_cast<std::size_t>(id));
}
