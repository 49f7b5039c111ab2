#pragma once

#include "media/Skins.h"
#include "toolkit/DialogFrame.h"
#include "toolkit/ShadowLabel.h"
#include "toolkit/SkinForm.h"

// The dialog's skin with its shape, lowest on the dialog: CoolForm1.
Toolkit::TCoolForm* MakeSkin(QWidget* dialog, TSkinId skin);
// A label in the dialog label style with its left edge and top at (left, top).
Toolkit::TShadowLabel* MakeLabel(QWidget* dialog, const char* name, int left, int top,
                                 const QString& caption);
// The translation of an English dialog text marked QT_TRANSLATE_NOOP("Dialogs", ...); a
// "\n" in it breaks the line as CR LF does.
QString DialogText(const char* source);
// A label of a translated text. The English text stands with its left edge at `left`, as
// ever; a translation is centred where the English stands, kept inside the dialog and, if
// it would not fit across it, lettered smaller.
Toolkit::TShadowLabel* MakeTextLabel(QWidget* dialog, const char* name, int left, int top,
                                     const char* source);
// Where a label centred as MakeTextLabel does it would have its left edge.
int CentredLeft(const QWidget* dialog, int englishCentre, int width);
// A push button carrying a result.
Toolkit::TDialogButton* MakeButton(QWidget* dialog, const char* name, const QString& caption,
                                   int result, const QRect& place);
