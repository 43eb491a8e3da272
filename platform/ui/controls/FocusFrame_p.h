// The mark of the keyboard focus on the controls the program draws with the toolkit's style (the
// tree's row, a check box's label, a drop-down list's field): a dotted frame one pixel wide, as the
// desktop the program comes from draws it, in ink the caller picks to stand out from what lies under
// it. The style's own mark was a faint tint, lost on a selection's fill and on most themes' faces.
#pragma once

class QColor;
class QPainter;
class QRect;

// Draws the frame just inside `rect`.
void DrawFocusFrame(QPainter &painter, const QRect &rect, const QColor &ink);
