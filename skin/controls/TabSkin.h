// The values of a "tab" descriptor that the tab controls draw from (the page control, the MDI tabs
// bar), read in one place, and the close button both draw on their tabs.
#pragma once

#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "skin/data/SkinData.h"

// A tab descriptor's values.
struct TbsTabSkin {
    TBitmap *Picture = nullptr;
    TRect SkinRect, ClRect, TabRect, ActiveTabRect, FocusTabRect, MouseInTabRect, TabsBGRect;
    TPoint LTPoint, RTPoint, LBPoint, RBPoint;
    int TabLeftOffset = 0, TabRightOffset = 0;
    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0, ActiveFontColor = 0, FocusFontColor = 0, MouseInFontColor = 0;
    std::string UpDownName;
    int BGPictureIndex = -1;
    bool TabStretchEffect = false, ShowFocus = false;
    int FocusOffsetX = 0, FocusOffsetY = 0;
    bool LeftStretch = false, TopStretch = false, RightStretch = false, BottomStretch = false;
    bool StretchEffect = false;
    TbsStretchType StretchType = stFull;
    TRect CloseButtonRect, CloseButtonActiveRect, CloseButtonDownRect;
    bool ButtonTransparent = false;
    TColor ButtonTransparentColor = 0;
};

// Reads the tab descriptor `name` of the skin: its index, or -1 (and empty values) for the default
// look (no skin, no such descriptor, another kind, or no picture). An empty active rect falls back
// to the tab rect, the close button's hot and pressed rects to the one before them.
int LoadTabSkin(TbsSkinData *sd, const std::string &name, TbsTabSkin &skin);

// The font tabs draw with: `base` (without its change handler), with the descriptor's name, height
// and style when `useSkin`.
TFont TabSkinFont(const TFont &base, const TbsTabSkin &skin, bool useSkin);

// Draws a tab's close button at r's left, centred vertically: the built-in 14 x 14 box without a
// skin (sd nullptr), the skin's "resizetoolbutton" of `size` when the tab has no close rects, else
// the tab's own close rects. Returns the button's box, or an empty rect when none could be drawn.
TRect DrawTabCloseButton(TCanvas &c, const TRect &r, bool hot, bool pressed, TbsSkinData *sd, const TbsTabSkin &skin,
                         int size);
