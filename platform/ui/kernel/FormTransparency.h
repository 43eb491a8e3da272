// A form's transparent colour, the window's shape and its clip to a part of the screen. Pixels of the transparent colour are cut out
// of the window, so what lies below shows through and clicks reach it, as with a colour-keyed
// layered window. The window mask follows the form's own drawing after each repaint, working out
// again only the rows whose pixels changed, and always lies within the window region that
// SetWindowRgn gave (when it gave one).
#pragma once

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

class QRegion;
class QWidget;
class TForm;

// Makes `color` the form's transparent colour (system colours resolve through the fixed table).
void SetTransparentColor(TForm &form, TColor color);
// The form is drawn whole again (within its window region).
void ClearTransparentColor(TForm &form);

// Only the part of the form's window inside `screenRect` (screen coordinates) is shown and takes
// clicks, wherever the window moves; nothing of it when none is inside. nullptr: the whole window.
// (A window that slides out from behind a panel is cut at the panel's edge.)
void SetWindowClip(TForm &form, const TRect *screenRect);

// The window region of a top-level widget (window coordinates; nullptr: none), what SetWindowRgn
// sets: the mask itself, or the bounds of the transparent-colour mask when the form has one.
void SetWindowShape(QWidget *window, const QRegion *region);
