#include "PictureLists.h"

TPictureLists LoadPictureLists() {
    using Toolkit::BitmapList;
    return TPictureLists{BitmapList::Load(QStringLiteral(":/kepek/"), 25),
                         BitmapList::Load(QStringLiteral(":/hatlapok/"), 4),
                         BitmapList::Load(QStringLiteral(":/gombok/"), 18),
                         BitmapList::Load(QStringLiteral(":/szamjegyek/"), 10),
                         BitmapList::Load(QStringLiteral(":/settings/"), 5)};
}
