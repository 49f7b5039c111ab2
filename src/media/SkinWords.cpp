/*
 * Covers a skin's carved English words with bare wood and letters the translated ones there.
 * SkinWords is the shared table: LetteredSkin takes places and sizes from it and fills the
 * outlines LetteringPath makes, while SkinWordsText joins its translations into one text. Its
 * order must match the strips in the bare picture.
 */
#include "SkinWords.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTransform>

QPainterPath LetteringPath(const QString& text, const QFont& font, float centreX, float top,
                           float height, float maxWidth) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Sized by its letters without their accents, which then stand above the top.
    QString letters;
    // Decomposing splits "É" into "E" and a combining accent, which is dropped, so an accented
    // capital is measured as tall as a plain one.
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            letters += c;
    QPainterPath bare;
    bare.addText(0, 0, font, letters);
    const QRectF ink = letters == text ? path.boundingRect() : bare.boundingRect();
    const qreal sy = height / ink.height();
    // Only the width gives way: ink 400 by 40 for height 10 and maxWidth 86 has sy 0.25, but sx
    // 0.215 instead of 0.25.
    const qreal sx = std::min(sy, qreal(maxWidth) / ink.width());
    QTransform t;
    // The steps act on the points in reverse: the ink's corner goes to the origin, is scaled
    // there, then moves into place.
    t.translate(centreX - ink.width() * sx / 2, top);
    t.scale(sx, sy);
    t.translate(-ink.left(), -ink.top());
    return t.map(path);
}

QList<TSkinWord> SkinWords(TWordedSkin skin) {
    // The dialogs' headings stand in the same place on every board.
    if (skin == TWordedSkin::Scores)
        return {{QT_TRANSLATE_NOOP("Skins", "HIGH SCORES"), "Liberation Serif", 150, 53, 22, 250, 0,
                 QRect(20, 48, 260, 32)}};
    if (skin == TWordedSkin::Settings)
        // Its wood reaches higher, for the accents over capitals ("RÉGLAGES").
        return {{QT_TRANSLATE_NOOP("Skins", "SETTINGS"), "Liberation Serif", 150, 53, 22, 250, 0,
                 QRect(20, 42, 260, 38)}};
    return {{QT_TRANSLATE_NOOP("Skins", "UNICORN\nBONUS"), "Liberation Sans", 700, 95, 10, 80, 13,
             QRect(655, 91, 90, 32)},
            {QT_TRANSLATE_NOOP("Skins", "TOTAL SCORE"), "Liberation Sans", 700, 190, 10, 86, 0,
             QRect(653, 186, 94, 19)}};
}

// The newline after each word must match the English text Skins.cpp compares this with, or
// untranslated words would count as translated.
QString SkinWordsText(TWordedSkin skin) {
    QString text;
    for (const TSkinWord& word : SkinWords(skin))
        text += QCoreApplication::translate("Skins", word.English) + QLatin1Char('\n');
    return text;
}

QImage LetteredSkin(const QImage& skin, const QImage& bare, TWordedSkin which, int ratio) {
    QImage out = skin.convertToFormat(QImage::Format_RGB32);
    const qreal density = out.devicePixelRatio();
    out.setDevicePixelRatio(1);
    QPainter p(&out);
    int from = 0;
    for (const TSkinWord& word : SkinWords(which)) {
        // Wood is copied in device pixels, before the painter is scaled. For Main at ratio 2 the
        // first strip is 180 wide, so the second starts at 180 and measures 188 by 38.
        const QRect place(word.Bare.topLeft() * ratio, word.Bare.size() * ratio);
        p.drawImage(place.topLeft(), bare, QRect(QPoint(from, 0), place.size()));
        from += place.width();
    }
    p.scale(ratio, ratio);
    p.setRenderHint(QPainter::Antialiasing);
    for (const TSkinWord& word : SkinWords(which)) {
        QFont font(QString::fromLatin1(word.Family));
        font.setBold(true);
        font.setPixelSize(64);
        const QStringList lines =
            QCoreApplication::translate("Skins", word.English).split(QLatin1Char('\n'));
        QPainterPath path;
        for (int i = 0; i < lines.size(); ++i)
            path.addPath(LetteringPath(lines[i], font, word.CentreX,
                                       word.Top + float(i) * word.LineStep, word.Height,
                                       word.MaxWidth));
        // Cut into the wood: its shadowed lower edge first, then the pale letters.
        p.fillPath(path.translated(0.5, 0.7), QColor(40, 22, 10, 120));
        p.fillPath(path, QColor(244, 230, 192));
    }
    p.end();
    out.setDevicePixelRatio(density);
    return out;
}
