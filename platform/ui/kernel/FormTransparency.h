// A form's transparent colour and the window's shape. Pixels of the transparent colour are cut out
// of the window, so what lies below shows through and clicks reach it, as with a colour-keyed
// layered window. The window mask follows the form's own drawing after each repaint, working out
// again only the rows whose pixels changed, and always lies within the window region that
// SetWindowRgn gave (when it gave one).
#pragma once

#include "platform/gfx/Color.h"

class QRegion;
class QWidget;
class TForm;

// Makes `color` the form's transparent colour (system colours resolve through the fixed table).
void SetTransparentColor(TForm &form, TColor color);
// The form is drawn whole again (within its window region).
void ClearTransparentColor(TForm &form);

// The window region of a top-level widget (window coordinates; nullptr: none), what SetWindowRgn
// sets: the mask itself, or the bounds of the transparent-colour mask when the form has one.
void SetWindowShape(QWidget *window, const QRegion *region);
