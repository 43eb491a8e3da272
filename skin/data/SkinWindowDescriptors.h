// The three descriptors every skin has once, each reading a section of fixed name: the eight skin
// colours [SKINCOLORS], the pop-up menu window [POPUPWINDOW] and the hint window [HINTWINDOW].
#pragma once

#include <string>

#include "platform/core/IniFile.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "skin/data/SkinDescriptorBase.h"

// The skin's eight colours; black until the first clear, the system colours while a skin omits them.
class TbsSkinColors {
public:
    void SetColorsToDefault();
    void LoadFromFile(TCustomIniFile &ini);

    TColor BtnFace = 0;
    TColor BtnText = 0;
    TColor Window = 0;
    TColor WindowText = 0;
    TColor Highlight = 0;
    TColor HighlightText = 0;
    TColor BtnHighlight = 0;
    TColor BtnShadow = 0;
};

// The pop-up menu window: a nine-part picture whose client rectangle (key "itemsrect") is the
// items' area.
class TbsDataSkinPopupWindow : public TbsNinePart {
public:
    void LoadFromFile(TCustomIniFile &ini);

    int WindowPictureIndex = -1;  // into the skin's active pictures; -1 none
    int MaskPictureIndex = -1;    // into the skin's active pictures; -1 none
    TColor ScrollMarkerColor = 0;
    TColor ScrollMarkerActiveColor = 0;
};

// The hint window: a nine-part picture whose client rectangle is the text's area, and the font.
class TbsDataSkinHintWindow : public TbsNinePart {
public:
    void LoadFromFile(TCustomIniFile &ini);

    int WindowPictureIndex = -1;  // into the skin's active pictures; -1 none
    int MaskPictureIndex = -1;    // into the skin's active pictures; -1 none
    std::string FontName = "Arial";
    TFontStyles FontStyle;
    int FontHeight = 12;  // 14 once a skin is loaded without the key
    TColor FontColor = 0;
};
