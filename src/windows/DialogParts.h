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
// A push button carrying a result.
Toolkit::TDialogButton* MakeButton(QWidget* dialog, const char* name, const QString& caption,
                                   int result, const QRect& place);
