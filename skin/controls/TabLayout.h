// Where a tab control puts its tabs: the layout a native tab control would compute, emulated for
// the skinned page control, which has none under it. Tabs are laid out in strip coordinates: x
// runs along the strip (from its start), y across it (0 at the control's outer edge). Each tab is
// its text plus padding plus the room reserved for an image (a fixed item width replaces that); a
// single line scrolls so that FirstVisible starts the strip; several lines wrap by width and, for
// tabs (not buttons), the line holding the selected tab lies next to the page.
#pragma once

#include <vector>

#include "platform/gfx/Geometry.h"

struct TbsTabLayoutInput {
    std::vector<int> TextWidths;  // per visible tab
    int ItemWidth = 0;            // fixed tab width; 0: by text
    int ItemHeight = 20;
    int ImageRoom = 0;            // reserved beside the text in every tab (image list width)
    int StripLength = 0;          // the control's width (tabs on top or bottom) or height
    bool Buttons = false;         // button-style tabs: spaced, no raised selected tab
    bool MultiLine = false;
    int FirstVisible = 0;         // single line: the tab scrolled to the strip's start
    int Selected = -1;
};

struct TbsTabLayout {
    std::vector<TRect> Tabs;  // strip coordinates, same order as the input
    int Rows = 0;
    int Depth = 0;            // across the strip: from the outer edge to the end of the last row
};

constexpr int kTabPadding = 6;    // text padding on each side of a tab
constexpr int kTabImageGap = 3;   // between the reserved image room and the text
constexpr int kTabStripStart = 2; // tabs begin this far along and across the strip
constexpr int kButtonGap = 3;     // between button-style tabs, and between their rows

TbsTabLayout LayoutTabs(const TbsTabLayoutInput &in);
