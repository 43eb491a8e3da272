// Horizontal text alignment, with the framework's order of values (stored skins write the words of
// these values, and controls take them as their Alignment).
#pragma once

enum TAlignment {
    taLeftJustify,   // 0: text starts at the left edge
    taRightJustify,  // 1: text ends at the right edge
    taCenter         // 2: text centred
};
