#pragma once

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QString>

// The words carved into the skins: the main window's "UNICORN BONUS" and "TOTAL SCORE",
// the high-score table's "HIGH SCORES", the settings window's "SETTINGS". The skins are built with
// the English words; in another language the game lays the bare wood over them and letters its own
// words.

// The outline of a text with its ink `height` pixels tall from `top`, centred on
// `centreX` and narrowed to `maxWidth` if it is wider; accents stand above.
QPainterPath LetteringPath(const QString& text, const QFont& font, float centreX, float top,
                           float height, float maxWidth);

// One carved word: the place of its bare wood in the skin, and how it is lettered.
struct TSkinWord {
    const char* English; // marked for translation in the context "Skins"; "\n" breaks it
    const char* Family;
    float CentreX, Top, Height, MaxWidth, LineStep;
    QRect Bare; // in skin pixels, clear of every other carving
};

// The skins with carved words.
enum class TWordedSkin { Main, Scores, Settings };

QList<TSkinWord> SkinWords(TWordedSkin skin);

// The words in the language loaded now, as one text; the same as English's when nothing
// is translated.
QString SkinWordsText(TWordedSkin skin);

// The skin with its words in the language loaded now: `bare` holds the wood without them
// for each word's Bare rectangle, side by side in the order of SkinWords. `ratio` is the
// skin's device pixels per skin pixel.
QImage LetteredSkin(const QImage& skin, const QImage& bare, TWordedSkin which, int ratio);
