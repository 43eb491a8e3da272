/*
 * Paints and drives one row of a skinned pop-up level. Each TbsSkinMenuItem belongs to a
 * TbsSkinPopupWindow (Parent) and shows one TMenuItem; mouse and key events set its Active, Down
 * and KeySelected flags and report to the engine through CheckItem, which decides on sub-menus and
 * commands. Draw renders into a row-sized bitmap and copies it to the level's canvas, choosing the
 * built-in look, a skin divider, an animation frame, a steady skin state or a morph blend of cold
 * and hot. The level's effect timer drives animation and morphing: ReDraw sets its interval and
 * starts it, and DoMorphing steps MorphKf towards its target.
 */
#include "skin/frame/SkinMenuItem.h"

#include <algorithm>

#include "platform/gfx/DrawText.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/gfx/ImageList.h"
#include "skin/data/GlyphDraw.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinImages.h"
#include "skin/data/bsEffects.h"
#include "skin/frame/DefaultHighlight.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"

namespace {

constexpr int kArrowSpace = 16;                       // room kept for the sub-menu arrow and short-cut

void Line(TCanvas &c, int x0, int y0, int x1, int y1)
{
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

// A disabled caption such as "-Files-" is shown as a header titled "Files"; a lone "-" is too
// short and stays a separator.
bool HeaderCaption(const std::string &caption)
{
    return caption.size() >= 2 && caption.front() == '-' && caption.back() == '-';
}

// The caption with its first and last character (the dashes) taken off.
std::string HeaderTitle(const std::string &caption) { return caption.substr(1, caption.size() - 2); }

// Glyphs of the frame's own menu items, drawn when the item has no picture of its own.
bool DrawNamedGlyph(TCanvas &c, const std::string &name, int x, int y, TColor color)
{
    // Matched on the menu item's component name, exactly; any other name returns false so the
    // caller can draw a check mark instead.
    if (name == "BSF_CLOSE" || name == "TRAY_BSF_CLOSE")
        DrawCloseGlyph(c, x, y, color);
    else if (name == "BSF_MINITEM")
        DrawMinimizeGlyph(c, x, y, color);
    else if (name == "BSF_MAXITEM")
        DrawMaximizeGlyph(c, x, y, color);
    else if (name == "BSF_RESTORE" || name == "TRAY_BSF_RESTORE")
        DrawRestoreGlyph(c, x, y, color);
    else if (name == "BSF_ROLLUP")
        DrawTriangleUpGlyph(c, x, y, color);
    else if (name == "BSF_MINTOTRAY")
        DrawSquareGlyph(c, x, y, color);
    else
        return false;
    return true;
}

// The caption measured in `room`, moved so that its middle sits on `centreY`, widened by 2.
TRect CaptionRect(TCanvas &c, const std::string &caption, TRect room, int centreY)
{
    TRect r = room;
    // DT_CALCRECT only measures, filling r with the text's extent; the height is then centred, so
    // a caption 14 high on centreY 10 gets top 3 and bottom 17.
    DrawText(c, caption, r, DT_CALCRECT | DT_CENTER);
    const int h = r.Height();
    r.Top = centreY - h / 2;
    r.Bottom = r.Top + h;
    // Left and right come from the room rather than the measure, so the caption may use the full
    // width.
    r.Left = room.Left;
    r.Right = std::max(room.Right, room.Left) + 2;
    return r;
}

void DrawCaptionAndShortCut(TCanvas &c, const TMenuItem &item, const TRect &captionRoom, int centreY, int right)
{
    TRect r = CaptionRect(c, item.Caption(), captionRoom, centreY);
    TRect text = r;
    c.Brush.Style = bsClear;
    DrawText(c, item.Caption(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // The short-cut is measured alone and drawn right-aligned to end at `right`: 60 wide with
    // right 200 spans 140 to 200.
    if (item.ShortCut != 0) {
        const std::string s = ShortCutToText(item.ShortCut);
        TRect m = Rect(0, 0, 0, 0);
        DrawText(c, s, m, DT_CALCRECT);
        TRect sr = Rect(right - m.Width(), r.Top, right, r.Bottom);
        DrawText(c, s, sr, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

}  // namespace

TFont MenuRowFont(const TbsSkinMenu &engine, const TbsDataSkinMenuItem *skinFont, const TbsSkinData *skin)
{
    // Only name, style and height come from the skin; the colour stays the default's until the
    // caller sets it, and the charset follows the skin's string resources when they exist.
    TFont f = engine.DefaultMenuItemFont;
    if (skinFont && engine.UseSkinFont) {
        f.SetName(skinFont->FontName);
        f.SetStyle(skinFont->FontStyle);
        f.SetHeight(skinFont->FontHeight);
    }
    if (skin && skin->ResourceStrData()) f.SetCharset(skin->ResourceStrData()->CharSet);
    return f;
}

void DrawSubMenuArrow(TCanvas &c, int x, int y, TColor color)
{
    c.Pen.Color = color;
    // Four vertical lines, each shorter at both ends than the one before, form a triangle pointing
    // right.
    for (int i = 0; i <= 3; ++i) Line(c, x + i, y + i, x + i, y + 7 - i);
}

void DrawRadioGlyph(TCanvas &c, int x, int y, TColor color)
{
    c.Pen.Color = color;
    c.Brush.Style = bsSolid;
    c.Brush.Color = color;
    // A filled 6-by-6 circle in the glyph colour.
    c.Ellipse(x, y, x + 6, y + 6);
}

TbsDataSkinMenuItem *UsableMenuItemDescriptor(const TbsSkinData *skin)
{
    if (!skin || skin->Empty) return nullptr;
    // Only the first menu-item descriptor in ObjectList is considered; if it lacks a picture with
    // width or a skin rectangle the result is null and later ones are not tried.
    for (const auto &object : skin->ObjectList) {
        auto *d = dynamic_cast<TbsDataSkinMenuItem *>(object.get());
        if (!d) continue;
        const TBitmap *picture = skin->GetActivePicture(d->ActivePictureIndex);
        const bool usable = picture && picture->Width() > 0 && !IsRectEmpty(d->SkinRect);
        return usable ? d : nullptr;
    }
    return nullptr;
}

TbsSkinMenuItem::TbsSkinMenuItem(TbsSkinPopupWindow *parent, TbsDataSkinMenuItem *descriptor, TMenuItem *menuItem)
    : Parent(parent), ItemDescriptor(descriptor), MenuItem(menuItem)
{
    if (!ItemDescriptor) return;
    Picture = Parent->SkinData ? Parent->SkinData->GetActivePicture(ItemDescriptor->ActivePictureIndex) : nullptr;
    if (!Picture) {
        ItemDescriptor = nullptr;  // nothing to cut the rows from: the built-in look
        return;
    }
    FSkinRect = ItemDescriptor->SkinRect;
    // An empty ActiveSkinRect falls back to the normal face, so hot rows use the same cut.
    FActiveSkinRect = IsRectEmpty(ItemDescriptor->ActiveSkinRect) ? FSkinRect : ItemDescriptor->ActiveSkinRect;
}

bool TbsSkinMenuItem::IsSeparator() const { return MenuItem->Caption() == "-"; }

bool TbsSkinMenuItem::IsHeader() const { return !MenuItem->Enabled() && !IsSeparator() && HeaderCaption(MenuItem->Caption()); }

int TbsSkinMenuItem::Height() const
{
    // Skin heights apply only while the level uses its skin look; otherwise a separator is 4 high
    // and other rows take the engine's default.
    if (ItemDescriptor && Parent->SkinLook())
        return IsSeparator() ? ItemDescriptor->DividerRect.Height() : FSkinRect.Height();
    return IsSeparator() ? 4 : Parent->SkinMenu->DefaultMenuItemHeight;
}

bool TbsSkinMenuItem::CanMorph() const
{
    const TbsSkinData *s = Parent->SkinData;
    // Skin data that is absent or Empty, or has effects off, always disables morphing whatever the
    // descriptor asks.
    return ItemDescriptor && ItemDescriptor->Morphing && s && !s->Empty && s->EnableSkinEffects;
}

bool TbsSkinMenuItem::CanAnimate() const
{
    const TbsSkinData *s = Parent->SkinData;
    return ItemDescriptor && !IsRectEmpty(ItemDescriptor->AnimateSkinRect) && ItemDescriptor->FrameCount > 0 && s &&
           !s->Empty && s->EnableSkinEffects;
}

// Frames are numbered from 1. The strip runs downwards when it is taller than a row, otherwise
// across: a strip 300 wide with 5 frames gives cells 60 wide, frame 2 spanning offsets 60 to 120.
TRect TbsSkinMenuItem::AnimationCell(int n) const
{
    const TRect a = ItemDescriptor->AnimateSkinRect;
    const int count = std::max(1, ItemDescriptor->FrameCount);  // a zero count never divides
    if (a.Height() > FSkinRect.Height()) {
        const int step = a.Height() / count;
        return Rect(a.Left, a.Top + (n - 1) * step, a.Right, a.Top + n * step);
    }
    const int step = a.Width() / count;
    return Rect(a.Left + (n - 1) * step, a.Top, a.Left + n * step, a.Bottom);
}

bool TbsSkinMenuItem::CanMorphing()
{
    // A hidden row drops straight to cold and reports no work left.
    if (!Visible) {
        if (MorphKf != 0) {
            Active = Down = false;
            MorphKf = 0;
        }
        return false;
    }
    const bool hot = Active || Down;
    return (hot && MorphKf < 1) || (!hot && MorphKf > 0);
}

void TbsSkinMenuItem::DoMorphing()
{
    // Five steps of 0.2 take a row from cold to hot; the clamp keeps MorphKf within 0 to 1.
    MorphKf = std::clamp(MorphKf + ((Active || Down) ? 0.2 : -0.2), 0.0, 1.0);
    Parent->RedrawRow(this);
}

void TbsSkinMenuItem::ReDraw()
{
    TTimer *effects = Parent->EffectTimer();
    if (ItemDescriptor && CanAnimate()) {
        // A skin interval of 0 or less falls back to 25.
        const unsigned interval = ItemDescriptor->AnimateInterval > 0 ? ItemDescriptor->AnimateInterval : 25;
        if (effects->Interval() != interval) effects->SetInterval(interval);
        // Without inactive animation a cold row shows its resting face at once; otherwise the
        // timer steps its frames.
        if (!ItemDescriptor->InActiveAnimation && !Active) {
            FrameIndex = 0;
            Parent->RedrawRow(this);
        } else {
            effects->SetEnabled(true);
        }
    } else if (ItemDescriptor && CanMorph()) {
        // Morphing always uses an interval of 20.
        if (effects->Interval() != 20) effects->SetInterval(20);
        effects->SetEnabled(true);
    } else {
        // Rows without effects repaint directly.
        Parent->RedrawRow(this);
    }
}

void TbsSkinMenuItem::MouseEnter(bool byKey)
{
    Active = true;
    if (CanAnimate()) FrameIndex = 0;
    // Only one row per level may look pressed: any other Down row, such as the parent of an open
    // sub-menu, is released and repainted.
    for (int i = 0; i < Parent->RowCount(); ++i) {
        TbsSkinMenuItem *other = Parent->Row(i);
        if (other != this && other->Down) {
            other->Down = false;
            other->ReDraw();
        }
    }
    TbsSkinMenu *engine = Parent->SkinMenu;
    // A row already chosen by key that the mouse then crosses only repaints; the engine is not
    // asked again.
    if (KeySelected && !byKey) {
        ReDraw();
    } else if (Down) {
        // The sub-menu is open already: its own deeper levels close and its rows cool.
        const int level = engine->IndexOfPopupWindow(Parent);
        // Level level+1 is this row's own sub-menu; levels from level+2 on belong to deeper
        // sub-menus and close.
        if (level >= 0 && level + 2 < engine->LevelCount()) engine->CloseMenu(level + 2);
        if (level >= 0 && level + 1 < engine->LevelCount()) {
            TbsSkinPopupWindow *next = engine->Level(level + 1);
            for (int i = 0; i < next->RowCount(); ++i) {
                TbsSkinMenuItem *r = next->Row(i);
                if (r->Active || r->Down) {
                    r->Active = r->Down = false;
                    r->ReDraw();
                }
            }
            // -1 leaves the sub-menu with no highlighted row.
            next->ActiveItem = -1;
        }
    } else {
        ReDraw();
        engine->CheckItem(Parent, this, byKey, false);
        return;  // the hint below is not needed when the engine moved on
    }
    if (Parent->Hint() != MenuItem->Hint) Parent->SetHint(MenuItem->Hint);
}

void TbsSkinMenuItem::MouseLeave()
{
    Active = false;
    // FrameCount+1 lies past the last frame, so Draw falls back to the steady face.
    if (CanAnimate()) FrameIndex = ItemDescriptor->FrameCount + 1;
    KeySelected = false;
    // A pressed row keeps its look while its sub-menu stays open.
    if (!Down) ReDraw();
    TbsSkinMenu *engine = Parent->SkinMenu;
    // Leaving the row that waits on the delay stops the timer, so the sub-menu opens only for a
    // row the mouse is still on.
    if (engine->WaitItem() == this) engine->CancelWait();
}

void TbsSkinMenuItem::MouseUp()
{
    KeySelected = false;
    // A pressed row's sub-menu is already open, and a disabled row does nothing on release.
    if (!Down && MenuItem->Enabled()) Parent->SkinMenu->CheckItem(Parent, this, false, true);
}

int TbsSkinMenuItem::GlyphWidth(int fallback) const { return Parent->Images ? Parent->Images->Width() : fallback; }

TPoint TbsSkinMenuItem::GlyphSize() const
{
    const TBitmap &bitmap = MenuItem->Bitmap();
    // The item's own bitmap wins over its image-list entry; an index outside the list gives size
    // 0, which callers take as no glyph.
    if (!bitmap.Empty()) return Point(bitmap.Width(), bitmap.Height());
    const TImageList *images = Parent->Images;
    const int index = MenuItem->ImageIndex;
    if (images && index >= 0 && index < images->Count()) return Point(images->Width(), images->Height());
    return Point(0, 0);
}

// The item's own bitmap (always with its transparent colour left out) before its image-list
// picture, greyed when the item is disabled; a checked item's picture is framed.
void TbsSkinMenuItem::DrawGlyph(TCanvas &c, int x, int y, TColor frameColor)
{
    const TPoint size = GlyphSize();
    if (!MenuItem->Bitmap().Empty()) {
        TBitmap keyed(MenuItem->Bitmap());
        keyed.SetTransparent(true);
        const QImage image = keyed.MaskedImage();
        c.DrawImage(Bounds(x, y, size.X, size.Y), MenuItem->Enabled() ? image : GrayedImage(image),
                    Rect(0, 0, size.X, size.Y));
    } else {
        // Reached only with a valid image-list index, since callers draw a glyph only when
        // GlyphSize is nonzero.
        Parent->Images->Draw(c, x, y, MenuItem->ImageIndex, MenuItem->Enabled());
    }
    if (MenuItem->Checked()) {
        c.Brush.Style = bsSolid;  // the caption left a clear brush, which frames nothing
        c.Brush.Color = frameColor;
        // The frame sits one pixel outside the glyph on every side.
        c.FrameRect(Rect(x - 1, y - 1, x + size.X + 1, y + size.Y + 1));
    }
}

void TbsSkinMenuItem::Draw(TCanvas &canvas)
{
    // Hidden or zero-sized rows paint nothing.
    if (!Visible) return;
    const int w = ObjectRect.Width(), h = ObjectRect.Height();
    if (w <= 0 || h <= 0) return;
    TBitmap b(w, h);
    TCanvas &c = b.Canvas();
    if (!ItemDescriptor || !Parent->SkinLook()) {
        PaintDefault(c, w, h);
    } else if (IsSeparator()) {
        TBitmap strip;
        CreateHSkinImage(ItemDescriptor->DividerLeftOffset, ItemDescriptor->DividerRightOffset, strip,
                         ItemDescriptor->DividerStretchEffect, h, w, ItemDescriptor->DividerRect, *Picture);
        c.Draw(0, 0, strip);
    } else {
        const bool hot = Active || Down;
        // An animation frame is used only while FrameIndex is 1 to FrameCount; 0 or FrameCount+1
        // mean the steady face.
        if (CanAnimate() && FrameIndex >= 1 && FrameIndex <= ItemDescriptor->FrameCount) {
            const TRect cell = AnimationCell(FrameIndex);
            PaintSkinState(c, w, h, true, &cell);
        } else if (!CanMorph() || (hot && MorphKf >= 1) || (!hot && MorphKf <= 0)) {
            PaintSkinState(c, w, h, hot, nullptr);
        } else {
            // Mid-morph both states are painted and blended by MorphKf in the skin's MorphKind.
            TBitmap cold(w, h), warm(w, h);
            PaintSkinState(cold.Canvas(), w, h, false, nullptr);
            PaintSkinState(warm.Canvas(), w, h, true, nullptr);
            TbsEffectBmp from(cold), to(warm);
            from.MorphByKind(ItemDescriptor->MorphKind, to, MorphKf);
            from.Draw(c, 0, 0);
        }
    }
    canvas.Draw(ObjectRect.Left, ObjectRect.Top, b);
}

void TbsSkinMenuItem::PaintFace(TCanvas &c, int w, int h, bool hot, const TRect *cell)
{
    const TbsDataSkinMenuItem &d = *ItemDescriptor;
    TRect face = hot ? FActiveSkinRect : FSkinRect;
    bool stretch = hot ? d.StretchEffect : d.InActiveStretchEffect;
    // A cold row shown on an animation frame borrows the hot stretch setting when only hot rows
    // stretch.
    if (!hot && !d.InActiveStretchEffect && d.StretchEffect && cell) stretch = true;
    if (cell) face = *cell;
    // Transparent cold rows copy the level background under ObjectRect instead of a skin face.
    if (!hot && d.InActiveTransparent && Parent->Background()) {
        c.CopyRect(Rect(0, 0, w, h), Parent->Background()->Canvas(), ObjectRect);
        return;
    }
    TBitmap strip;
    CreateHSkinImage(d.ItemLeftOffset, d.ItemRightOffset, strip, stretch, h, w, face, *Picture);
    c.Draw(0, 0, strip);
}

void TbsSkinMenuItem::PaintSkinState(TCanvas &c, int w, int h, bool hot, const TRect *cell)
{
    const TbsDataSkinMenuItem &d = *ItemDescriptor;
    if (IsHeader() && !MenuItem->OnDrawItem) {
        PaintHeaderSkin(c, w, h);
        return;
    }
    PaintFace(c, w, h, hot, cell);
    // Without an image rectangle in the skin, a glyph column is kept at the text's left; with one,
    // glyphs go there and the caption keeps its full width.
    const int glyphWidth = IsRectEmpty(d.ImageRect) ? GlyphWidth(16) : 0;
    TRect text = d.TextRect;
    // The text's right edge keeps the skin's right margin as the row widens: a face 200 wide with
    // TextRect.Right 180 gives w - 20.
    text.Right = w - (FSkinRect.Width() - d.TextRect.Right);
    c.Font = MenuRowFont(*Parent->SkinMenu, &d, Parent->SkinData);
    // Hot rows use the active colour even when the item is disabled.
    const TColor color = hot ? d.ActiveFontColor : (MenuItem->Enabled() ? d.FontColor : d.UnEnabledFontColor);
    c.Font.SetColor(color);
    if (MenuItem->OnDrawItem) {
        // An owner-drawn row: the handler paints everything on the face.
        MenuItem->OnDrawItem(MenuItem, c, text, hot);
        return;
    }
    // Caption and short-cut end kArrowSpace short of the text edge, leaving room for the arrow.
    DrawCaptionAndShortCut(c, *MenuItem, Rect(text.Left + glyphWidth, 0, text.Right - kArrowSpace, 0),
                           (text.Top + text.Bottom) / 2, text.Right - kArrowSpace);
    TColor glyphColor = color;
    // With UseImageColor the glyph gets its own hot or cold colour; otherwise it matches the text.
    if (d.UseImageColor) glyphColor = hot ? d.ActiveImageColor : d.ImageColor;
    if (MenuItem->Count() > 0) {
        if (!IsRectEmpty(d.ArrowImageRect)) {
            const TRect from = hot ? d.ActiveArrowImageRect : d.ArrowImageRect;
            // The skin arrow is centred in a box at the text's right edge, 5 wider than the arrow
            // picture.
            DrawPictureCentred(c, from, Rect(text.Right - d.ArrowImageRect.Width() - 5, text.Top, text.Right, text.Bottom));
        } else {
            DrawSubMenuArrow(c, text.Right - 7, (text.Top + text.Bottom) / 2 - 4, color);
        }
    }
    DrawGlyphs(c, text, d.ImageRect, hot, glyphColor);
}

void TbsSkinMenuItem::DrawGlyphs(TCanvas &c, const TRect &text, const TRect &imageRect, bool hot, TColor glyphColor)
{
    const int centre = (text.Top + text.Bottom) / 2;
    const bool inImage = !IsRectEmpty(imageRect);
    // Anchor for drawn glyphs: the image rectangle's centre less 4 on each axis, or 2 into the
    // text and 4 above its middle.
    const int gx = inImage ? (imageRect.Left + imageRect.Right) / 2 - 4 : text.Left + 2;
    const int gy = inImage ? (imageRect.Top + imageRect.Bottom) / 2 - 4 : centre - 4;
    if (const TPoint size = GlyphSize(); size.X > 0) {
        const int x = inImage ? imageRect.Left + (imageRect.Width() - size.X) / 2 : text.Left + 2;
        const int y = inImage ? imageRect.Top + (imageRect.Height() - size.Y) / 2 : centre - size.Y / 2;
        DrawGlyph(c, x, y, glyphColor);
        return;
    }
    // The item's picture comes first, then a named frame glyph; only a checked item with neither
    // gets a check or radio mark.
    if (DrawNamedGlyph(c, MenuItem->Name(), gx, gy, glyphColor) || !MenuItem->Checked()) return;
    const TbsDataSkinMenuItem &d = *ItemDescriptor;
    const TRect column = inImage ? imageRect : Rect(text.Left + 2, text.Top, text.Left + 16, text.Bottom);
    const TRect &plain = MenuItem->RadioItem ? d.RadioImageRect : d.CheckImageRect;
    const TRect &active = MenuItem->RadioItem ? d.ActiveRadioImageRect : d.ActiveCheckImageRect;
    // Skin check and radio pictures are preferred, the active one on hot rows when present;
    // without them the marks are drawn in the glyph colour.
    if (!IsRectEmpty(plain))
        DrawPictureCentred(c, hot && !IsRectEmpty(active) ? active : plain, column);
    else if (MenuItem->RadioItem)
        DrawRadioGlyph(c, gx + 1, gy + 1, glyphColor);
    else
        DrawCheckImage(c, gx, gy, glyphColor);
}

void TbsSkinMenuItem::DrawPictureCentred(TCanvas &c, const TRect &from, const TRect &in)
{
    if (IsRectEmpty(from) || !Picture) return;
    // Pictures larger than the box are pinned to its top-left instead of spilling past its edges:
    // 20 wide in a 16-wide box starts at Left.
    const int x = std::max(in.Left, in.Left + (in.Width() - from.Width()) / 2);
    const int y = std::max(in.Top, in.Top + (in.Height() - from.Height()) / 2);
    c.CopyRect(Rect(x, y, x + from.Width(), y + from.Height()), Picture->Canvas(), from);
}

void TbsSkinMenuItem::PaintHeaderSkin(TCanvas &c, int w, int h)
{
    TbsSkinData *s = Parent->SkinData;
    // A "menuheader" skin control is preferred, then "label"; with neither, or no usable picture,
    // the header row leaves its bitmap unpainted.
    int index = s ? s->GetControlIndex("menuheader") : -1;
    if (index < 0 && s) index = s->GetControlIndex("label");
    auto *d = index >= 0 ? dynamic_cast<TbsDataSkinLabelControl *>(s->CtrlList.Items(index)) : nullptr;
    TBitmap *picture = d ? s->GetActivePicture(d->PictureIndex) : nullptr;
    if (!d || !picture || IsRectEmpty(d->SkinRect)) return;
    TBitmap strip;
    // The label's client-rect margins are passed as the strip's left and right offsets, as item
    // rows pass ItemLeftOffset and ItemRightOffset.
    CreateHSkinImage(d->ClientRect.Left, d->SkinRect.Width() - d->ClientRect.Right, strip, d->StretchEffect, h, w,
                     d->SkinRect, *picture);
    // The strip keeps the label's own height and is centred vertically: 16 high in a 20-high row
    // starts at 2.
    const int top = (h - strip.Height()) / 2;
    c.Draw(0, top, strip);
    c.Font.SetName(d->FontName);
    c.Font.SetHeight(d->FontHeight);
    c.Font.SetStyle(d->FontStyle);
    c.Font.SetColor(d->FontColor);
    c.Brush.Style = bsClear;
    // Text sits in the strip's client area, with the label's right margin kept against the row
    // width.
    TRect r = Rect(d->ClientRect.Left, top + d->ClientRect.Top, w - (d->SkinRect.Width() - d->ClientRect.Right), top + strip.Height());
    DrawText(c, HeaderTitle(MenuItem->Caption()), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TbsSkinMenuItem::PaintDefault(TCanvas &c, int w, int h)
{
    // Built-in look: a button-face glyph column of the level's GlyphWidth, a window-coloured text
    // area, and the default highlight on hot rows.
    const int glyphWidth = Parent->GlyphWidth;
    c.Font = MenuRowFont(*Parent->SkinMenu, nullptr, Parent->SkinData);
    // Separators never look hot.
    const bool hot = (Active || Down) && !IsSeparator();
    if (IsHeader()) {
        c.Brush.Color = clBtnShadow;
        c.FillRect(Rect(0, 0, w, h));
        c.Font.SetColor(clBtnHighlight);
        c.Brush.Style = bsClear;
        TRect r = Rect(0, 0, w, h);
        DrawText(c, HeaderTitle(MenuItem->Caption()), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    TColor color = clWindowText;
    if (hot) {
        DrawDefaultHighlight(c, Rect(0, 0, w, h), false);
    } else {
        c.Brush.Color = clBtnFace;
        c.FillRect(Rect(0, 0, glyphWidth, h));
        c.Brush.Color = clWindow;
        c.FillRect(Rect(glyphWidth, 0, w, h));
        if (!MenuItem->Enabled()) color = clBtnShadow;
    }
    if (IsSeparator()) {
        c.Pen.Color = clBtnShadow;
        // The separator line starts after the glyph column, at mid-height.
        Line(c, glyphWidth, h / 2, w, h / 2);
        return;
    }
    c.Font.SetColor(color);
    // Caption and short-cut end 21 pixels from the right edge, clear of the arrow, which is drawn
    // 9 from that edge.
    const int right = w - 2 - 19;
    // For a row 20 high the caption centres on 10.
    DrawCaptionAndShortCut(c, *MenuItem, Rect(2 + glyphWidth, 0, right, 0), (h - 4) / 2 + 2, right);
    if (MenuItem->Count() > 0) DrawSubMenuArrow(c, w - 2 - 7, h / 2 - 4, color);
    if (const TPoint size = GlyphSize(); size.X > 0) {
        DrawGlyph(c, 4, (h - size.Y) / 2, color);
        return;
    }
    // As in skin rows: picture, then named glyph, then a check or radio mark only if the item is
    // checked.
    if (DrawNamedGlyph(c, MenuItem->Name(), 4, h / 2 - 4, color) || !MenuItem->Checked()) return;
    if (MenuItem->RadioItem)
        DrawRadioGlyph(c, 5, h / 2 - 4, color);
    else
        DrawCheckImage(c, 5, h / 2 - 4, color);
}
