#pragma once

#include "toolkit/BitmapList.h"

#include <QString>
#include <functional>

// The four picture lists the main window owns, loaded from the embedded bitmaps.
struct TPictureLists {
    Toolkit::BitmapList kepek;      // 25 card faces, 0 the unicorn
    Toolkit::BitmapList hatlapok;   // 4 card backs; 2 is the one in use
    Toolkit::BitmapList gombok;     // 18 button faces
    Toolkit::BitmapList szamjegyek; // 10 digit glyphs
    // The settings button's glyphs (0 at rest, 1 under the pointer) and the boards of
    // 12, 24 and 48 cards (2 to 4).
    Toolkit::BitmapList Settings;
};

// Decodes every picture once; the result never changes. The card faces are lettered with
// word(face), for faces 0 to 24, in the cards' language, each when first asked for.
TPictureLists LoadPictureLists(const std::function<QString(qint32)>& word);
