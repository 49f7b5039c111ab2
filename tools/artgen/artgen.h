#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Where the sources are and where the bitmaps go.
struct ArtContext {
    QString Assets; // the assets/ folder
    QString Out;    // the output folder; files are named relative to it
    int Ratio = 1;  // device pixels per picture pixel; 2 writes the "@2x" set
};

// The file name of a picture at the context's ratio: "kepek/00.bmp" or "kepek/00@2x.bmp".
QString AtRatio(const ArtContext& ctx, const QString& relativePath);

inline constexpr QRgb Magenta = qRgb(255, 0, 255);
inline constexpr QRgb SkinMagenta = qRgb(253, 0, 253);
inline constexpr QRgb Cream = qRgb(248, 243, 224);

// Writes the picture as an uncompressed 24-bit BMP, named for the context's
// ratio; exits the tool on failure.
void SaveBmp24(const ArtContext& ctx, const QString& relativePath, const QImage& picture);
// Loads a bitmap written earlier in this run at the context's ratio.
QImage LoadOutput(const ArtContext& ctx, const QString& relativePath);
// Stops the tool with a message (a missing source is a build error).
[[noreturn]] void Fail(const QString& message);

// Paints the 74 x 86 card outline's corners in magenta: 5, 3, 2, 1, 1 pixels
// per corner from the outermost row inward, 48 in all; at a ratio r each of
// them is an r x r block, so the corners keep their exact shape.
void CutCardCorners(QImage& card, int ratio);
// True for the pixels CutCardCorners paints at ratio 1.
bool IsCardCorner(int x, int y);

// Every renderer writes its list's files below ctx.Out.
void RenderFaces(const ArtContext& ctx); // kepek/00.bmp .. kepek/24.bmp
void RenderBacks(const ArtContext& ctx); // hatlapok/0.bmp .. hatlapok/2.bmp
// gombok/00.bmp .. gombok/17.bmp, and settings/0.bmp and 1.bmp (the settings button)
void RenderButtons(const ArtContext& ctx);
void RenderBoards(const ArtContext& ctx); // settings/2.bmp .. 4.bmp: 12, 24 and 48 cards
void RenderDigits(const ArtContext& ctx); // szamjegyek/0.bmp .. szamjegyek/9.bmp
// skins/main.bmp, skins/pause.bmp, skins/info.bmp, skins/question.bmp,
// skins/scores.bmp, skins/about.bmp, skins/settings.bmp, and hatlapok/3.bmp (the pause
// skin again).
void RenderSkins(const ArtContext& ctx);
