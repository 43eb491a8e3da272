// The theme's colours lent to the plain controls of every window (labels, check boxes, edits, tool
// bars, status bars, pages): they take the skin's face and text in place of the classic grey, so
// no text of theirs stands dark on a dark theme and no grey bar sits in a coloured one.
#pragma once

class TbsSkinData;

// Lends `skin`'s colours (an empty skin gives the classic ones back) and tells every window.
void LendThemeColors(const TbsSkinData &skin);
