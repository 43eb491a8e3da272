/*
 * Maps every field of the three descriptors to an ini key and a default through static key tables,
 * then loads each descriptor from its own section. The colour table's defaults are the matching
 * system colours, which SetColorsToDefault applies without reading any file. The pop-up and hint
 * windows read their own keys first and then, from the same section, the keys of their TbsNinePart
 * base, whose two lists differ only in the name handed to NinePartKeys.
 */
#include "skin/data/SkinWindowDescriptors.h"

#include "skin/data/SkinKeyTable_p.h"

namespace {

const char *const kColorsSection = "SKINCOLORS";
const char *const kPopupSection = "POPUPWINDOW";
const char *const kHintSection = "HINTWINDOW";

const TbsSkinKeyList<TbsSkinColors> &ColorKeys()
{
    using C = TbsSkinColors;
    // A function-local static: the table is built on the first call, once even across threads, and
    // the same object is returned on every later call.
    static const TbsSkinKeyList<C> keys = {
        {"cbtnface", &C::BtnFace, clBtnFace},
        {"cbtntext", &C::BtnText, clBtnText},
        {"cwindow", &C::Window, clWindow},
        {"cwindowtext", &C::WindowText, clWindowText},
        {"chighlight", &C::Highlight, clHighlight},
        {"chighlighttext", &C::HighlightText, clHighlightText},
        {"cbtnhighlight", &C::BtnHighlight, clBtnHighlight},
        {"cbtnshadow", &C::BtnShadow, clBtnShadow},
    };
    return keys;
}

const TbsSkinKeyList<TbsDataSkinPopupWindow> &PopupKeys()
{
    using C = TbsDataSkinPopupWindow;
    static const TbsSkinKeyList<C> keys = {
        {"windowpictureindex", &C::WindowPictureIndex, -1},
        {"maskpictureindex", &C::MaskPictureIndex, -1},
        {"scrollmarkercolor", &C::ScrollMarkerColor},
        {"scrollmarkeractivecolor", &C::ScrollMarkerActiveColor},
    };
    return keys;
}

const TbsSkinKeyList<TbsDataSkinHintWindow> &HintKeys()
{
    using C = TbsDataSkinHintWindow;
    // The "fontheight" default in this table is 14, while the member initializer in the class is
    // 12.
    static const TbsSkinKeyList<C> keys = {
        {"windowpictureindex", &C::WindowPictureIndex, -1},
        {"maskpictureindex", &C::MaskPictureIndex, -1},
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
    };
    return keys;
}

const TbsSkinKeyList<TbsNinePart> &PopupNinePartKeys()
{
    static const TbsSkinKeyList<TbsNinePart> keys = NinePartKeys("itemsrect");
    return keys;
}

const TbsSkinKeyList<TbsNinePart> &HintNinePartKeys()
{
    static const TbsSkinKeyList<TbsNinePart> keys = NinePartKeys("clientrect");
    return keys;
}

}  // namespace

// Takes the defaults from ColorKeys alone; no ini file is involved.
void TbsSkinColors::SetColorsToDefault() { ApplyKeyDefaults(*this, ColorKeys()); }

void TbsSkinColors::LoadFromFile(TCustomIniFile &ini) { LoadKeys(*this, ini, kColorsSection, ColorKeys()); }

void TbsDataSkinPopupWindow::LoadFromFile(TCustomIniFile &ini)
{
    LoadKeys(*this, ini, kPopupSection, PopupKeys());
    // The explicit template argument makes LoadKeys treat *this as its TbsNinePart base and use
    // the nine-part list; it runs after the window's own keys, from the same section.
    LoadKeys<TbsNinePart>(*this, ini, kPopupSection, PopupNinePartKeys());
}

void TbsDataSkinHintWindow::LoadFromFile(TCustomIniFile &ini)
{
    LoadKeys(*this, ini, kHintSection, HintKeys());
    LoadKeys<TbsNinePart>(*this, ini, kHintSection, HintNinePartKeys());
}
