/*
 * Reads a tab descriptor's values into a TbsTabSkin, filling empty rects from others. It also
 * builds the font the tabs draw with and draws a tab's close button. The button is drawn one of
 * three ways: a built-in box when there is no skin, a "resizetoolbutton" face when the tab has no
 * close rects, or the tab's own close rects.
 */
#include "skin/controls/TabSkin.h"

#include "skin/controls/SkinGeometry.h"
#include "skin/data/GlyphDraw.h"
#include "skin/data/SkinControlDescriptors.h"
#include "skin/data/SkinValues.h"

namespace {

constexpr TColor HotFrame = 0x800000;  // the built-in hot and pressed look
constexpr TColor PressedFill = 0xB59385;

} // namespace

int LoadTabSkin(TbsSkinData *sd, const std::string &name, TbsTabSkin &skin)
{
    // The values are reset first, so every -1 return leaves them at their defaults.
    skin = TbsTabSkin();
    // With no skin, or an empty one, no lookup is made.
    const int index = (!sd || sd->Empty) ? -1 : sd->GetControlIndex(name);
    auto *d = index >= 0 ? dynamic_cast<TbsDataSkinTabControl *>(sd->CtrlList[index]) : nullptr;
    TBitmap *picture = d ? sd->GetActivePicture(d->PictureIndex) : nullptr;
    if (!d || !picture) return -1;  // another kind of descriptor, or no picture: the default look
    // Close-button fall-backs are resolved in the descriptor itself, so every later read sees them.
    if (IsNullRect(d->CloseButtonActiveRect)) d->CloseButtonActiveRect = d->CloseButtonRect;
    // The fall-backs chain: with both the hot and pressed rects empty, both end up as the normal
    // close rect.
    if (IsNullRect(d->CloseButtonDownRect)) d->CloseButtonDownRect = d->CloseButtonActiveRect;
    skin.Picture = picture;
    skin.SkinRect = d->SkinRect;
    skin.ClRect = d->ClientRect;
    skin.TabRect = d->TabRect;
    skin.ActiveTabRect = IsNullRect(d->ActiveTabRect) ? d->TabRect : d->ActiveTabRect;
    // The focus rect falls back to the descriptor's own ActiveTabRect. If both are empty, the
    // focus rect stays empty instead of taking TabRect.
    skin.FocusTabRect = IsNullRect(d->FocusTabRect) ? d->ActiveTabRect : d->FocusTabRect;
    skin.MouseInTabRect = d->MouseInTabRect;
    skin.TabsBGRect = d->TabsBGRect;
    skin.LTPoint = d->LeftTopPoint;
    skin.RTPoint = d->RightTopPoint;
    skin.LBPoint = d->LeftBottomPoint;
    skin.RBPoint = d->RightBottomPoint;
    skin.TabLeftOffset = d->TabLeftOffset;
    skin.TabRightOffset = d->TabRightOffset;
    skin.FontName = d->FontName;
    skin.FontStyle = d->FontStyle;
    skin.FontHeight = d->FontHeight;
    skin.FontColor = d->FontColor;
    skin.ActiveFontColor = d->ActiveFontColor;
    skin.FocusFontColor = d->FocusFontColor;
    skin.MouseInFontColor = d->MouseInFontColor;
    skin.UpDownName = d->UpDown;
    skin.BGPictureIndex = d->BGPictureIndex;
    skin.TabStretchEffect = d->TabStretchEffect;
    skin.ShowFocus = d->ShowFocus;
    skin.FocusOffsetX = d->FocusOffsetX;
    skin.FocusOffsetY = d->FocusOffsetY;
    skin.LeftStretch = d->LeftStretch;
    skin.TopStretch = d->TopStretch;
    skin.RightStretch = d->RightStretch;
    skin.BottomStretch = d->BottomStretch;
    skin.StretchEffect = d->StretchEffect;
    skin.StretchType = d->StretchType;
    skin.CloseButtonRect = d->CloseButtonRect;
    skin.CloseButtonActiveRect = d->CloseButtonActiveRect;
    skin.CloseButtonDownRect = d->CloseButtonDownRect;
    skin.ButtonTransparent = d->ButtonTransparent;
    skin.ButtonTransparentColor = d->ButtonTransparentColor;
    return index;
}

TFont TabSkinFont(const TFont &base, const TbsTabSkin &skin, bool useSkin)
{
    TFont font = base;
    // The handler is cleared so the changes below do not fire it.
    font.OnChange = nullptr;
    if (useSkin) {
        font.SetName(skin.FontName);
        font.SetHeight(skin.FontHeight);
        font.SetStyle(skin.FontStyle);
    }
    return font;
}

TRect DrawTabCloseButton(TCanvas &c, const TRect &r, bool hot, bool pressed, TbsSkinData *sd, const TbsTabSkin &skin,
                         int size)
{
    if (!sd) {
        // Example: r.Top 0 and a height of 20 put the 14 x 14 box at top 3.
        const TRect box = Bounds(r.Left, r.Top + r.Height() / 2 - 7, 14, 14);
        if (hot) {
            c.Brush.Style = bsSolid;
            c.Brush.Color = pressed ? HotFrame : PressedFill;
            c.FillRect(box);
            c.Brush.Color = HotFrame;
            c.FrameRect(box);
        }
        // The glyph sits 2 pixels inside the box, white while hot.
        DrawCloseGlyph(c, box.Left + 2, box.Top + 2, hot ? clWhite : clBlack);
        return box;
    }
    if (IsNullRect(skin.CloseButtonRect)) {
        TBitmap face(size, size);
        TColor colour = 0;
        // Without a "resizetoolbutton" descriptor nothing is drawn, and the empty rect tells the
        // caller there is no button.
        if (!DrawButtonDescriptor(*sd, "resizetoolbutton", hot, pressed, size, size, face, colour)) return NullRect();
        // Example: with a size of 16, the glyph is drawn at 3, 3 of the face.
        DrawCloseGlyph(face.Canvas(), size / 2 - 5, size / 2 - 5, colour);
        const TRect box = Bounds(r.Left, r.Top + r.Height() / 2 - size / 2, size, size);
        c.Draw(box.Left, box.Top, face);
        return box;
    }
    // Pressed wins over hot.
    const TRect state = pressed ? skin.CloseButtonDownRect : hot ? skin.CloseButtonActiveRect : skin.CloseButtonRect;
    TBitmap face(RectWidth(state), RectHeight(state));
    CopyFromPicture(face.Canvas(), 0, 0, *skin.Picture, state);
    if (skin.ButtonTransparent) {
        // With ButtonTransparent set, the skin's transparent colour is keyed out, so the tab shows
        // through the button.
        face.SetTransparentColor(skin.ButtonTransparentColor);
        face.SetTransparent(true);
    }
    // The box is centred on the face's own height, which can differ from `size`.
    const TRect box = Bounds(r.Left, r.Top + r.Height() / 2 - face.Height() / 2, face.Width(), face.Height());
    c.Draw(box.Left, box.Top, face);
    return box;
}
