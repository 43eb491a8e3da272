// The colours Qt draws its own selections in (selected text in edits, a drop-down list's current
// item, the calendar's chosen day and header), taken from the system colours.
#pragma once

// Gives the whole program the system's highlight colours for Qt-drawn selections, the highlight
// shaded (its hue kept) where its text would not read at 4.5:1 with a selection's margin. Runs again
// whenever the system colours change; does nothing when the program already has these colours.
void ApplySelectionColors();
