/*
 * Lays out and paints a skinned panel and a bottom-aligned status bar. GetSkinData picks up the
 * panel descriptor into FSkin, or drops to the default look (FIndex -1) when the descriptor is of
 * another kind. Paint then takes one of four routes: transparent over the parent's picture, a
 * whole nine-part fill, a stretched background picture, or the base control's painting, which
 * DrawDefaultImage and DrawBorderTop hook into. DrawCaption draws the caption, check box, image
 * and roll-up arrow for both looks. FRealHeight is -1 while unfolded; Roll saves and restores the
 * height, the constraints and each child's visibility. The status bar takes room for a grip off
 * the client rectangle and reports it as a resize corner.
 */
#include "skin/controls/SkinPanel.h"

#include <algorithm>

#include "platform/gfx/DrawText.h"
#include "platform/ui/controls/Bevel.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/data/GlyphDraw.h"
#include "skin/data/ParentImage.h"
#include "skin/data/SkinImages.h"
#include "skin/data/SkinValues.h"

namespace {

constexpr int CheckBoxSize = 13;  // the default look's caption check box

}  // namespace

TbsSkinPanel::TbsSkinPanel(TComponent *owner) : TbsSkinCustomControl(owner)
{
    SetControlStyle(ControlStyle() | csAcceptsControls | csOpaque);
    SetSkinDataName("panel");
    BorderMode = true;
    // Keeps the current position and gives a default size of 150 by 150.
    SetBounds(Left(), Top(), 150, 150);
}

void TbsSkinPanel::GetSkinData()
{
    TbsSkinCustomControl::GetSkinData();
    // FSkin is null whenever FIndex is -1 or the descriptor is not a panel one; later code tests
    // FSkin before reading descriptor fields.
    FSkin = FIndex != -1 ? dynamic_cast<const TbsDataSkinPanelControl *>(Descriptor()) : nullptr;
    if (FIndex != -1 && !FSkin) {
        FIndex = -1;  // another kind of descriptor: the default look
        Geometry.Clear();
    }
}

void TbsSkinPanel::ApplySkinData()
{
    TbsSkinCustomControl::ApplySkinData();
    // For a folded panel the height is worked out again: CalcSkinSize fills Geometry.NewClRect for
    // the real height, and the folded height is the real height less that client height. For
    // example, a real height of 200 with a 160-high client part folds to 40.
    if (FRollUpState && FRealHeight != -1) {
        // The folded height for the new skin: the real height less its client part.
        if (FIndex == -1) {
            SetHeight(FDefaultCaptionHeight + 1);
        } else {
            int w = Width(), h = FRealHeight;
            CalcSkinSize(w, h);
            SetHeight(FRealHeight - RectHeight(Geometry.NewClRect));
        }
    }
    // The children move to the client rectangle of the new look.
    Realign();
}

// --- properties -----------------------------------------------------------------------------------

void TbsSkinPanel::SetCaptionMode(bool value)
{
    FCaptionMode = value;
    Repaint();
    Realign();
}

void TbsSkinPanel::SetDefaultCaptionHeight(int value)
{
    FDefaultCaptionHeight = value;
    // The default caption height is used only by the default look, so a skinned panel needs no
    // redraw here.
    if (FIndex == -1 && FCaptionMode) {
        Repaint();
        Realign();
    }
}

void TbsSkinPanel::SetBorderStyle(TbsSkinBorderStyle value)
{
    FBorderStyle = value;
    // Repaints only in the default look; a skinned panel picks up the new style at its next paint
    // and client-rectangle calculation.
    if (FIndex == -1) {
        Repaint();
        Realign();
    }
}

void TbsSkinPanel::SetChecked(bool value)
{
    FChecked = value;
    // The children follow only when both CheckedMode and AutoEnabledControls are set; OnChecked
    // fires on every call, even when the value is unchanged.
    if (CheckedMode) Repaint();
    if (AutoEnabledControls && CheckedMode)
        for (int i = 0; i < ControlCount(); ++i) Controls(i)->SetEnabled(value);
    if (OnChecked) OnChecked(this);
}

void TbsSkinPanel::SetRollUpState(bool value)
{
    // Without the roll-up button a folded panel can only unfold: left folded, its children would
    // stay hidden for good.
    if (!RollUpMode) value = false;
    if (value == FRollUpState) return;
    FRollUpState = value;
    Roll();
    // The event fires only in RollUpMode, so an unfold forced by turning RollUpMode off raises no
    // event.
    if (OnChangeRollUpState && RollUpMode) OnChangeRollUpState(this);
}

void TbsSkinPanel::Roll()
{
    // FRealHeight of -1 marks an unfolded panel; each branch flips it, so a repeated call changes
    // nothing.
    if (FRollUpState && FRealHeight == -1) {
        // Alignment and AutoSize rest while folded (DisableAlign below). The folded height may lie
        // below the smallest height allowed: the limits rest too and come back when the panel
        // unfolds (saved at every change, they would be lost on the way down).
        FSavedConstraints = Constraints();
        SetConstraints({});
        FRealHeight = Height();
        DisableAlign();
        FChildrenVisible.clear();
        for (int i = 0; i < ControlCount(); ++i) {
            FChildrenVisible.push_back(Controls(i)->Visible());
            Controls(i)->Hide();
        }
        // The descriptor and Geometry are refreshed first. The folded height keeps the borders and
        // caption: a 150-high panel with a 122-high client part folds to 28; the default look
        // folds to the caption height plus 1.
        GetSkinData();
        SetHeight(FIndex == -1 ? FDefaultCaptionHeight + 1 : Height() - RectHeight(Geometry.NewClRect));
    } else if (!FRollUpState && FRealHeight != -1) {
        SetHeight(FRealHeight);
        FRealHeight = -1;
        // The limits come back after the real height is restored; in the loop below, children
        // added while folded lie past the saved list and are shown.
        SetConstraints(FSavedConstraints);
        // Each child gets back its own visibility: one hidden before the roll stays hidden.
        for (int i = 0; i < ControlCount(); ++i)
            Controls(i)->SetVisible(i < static_cast<int>(FChildrenVisible.size()) ? FChildrenVisible[i] : true);
        FChildrenVisible.clear();
        // Pairs with DisableAlign in the folding branch.
        EnableAlign();
    }
}

void TbsSkinPanel::SetGlyph(const TBitmap &glyph)
{
    FGlyph = glyph;
    Repaint();
}

void TbsSkinPanel::SetNumGlyphs(int value)
{
    // The glyph strip holds one or two images; 0 or a negative value becomes 1 and anything above
    // 2 becomes 2.
    FNumGlyphs = std::clamp(value, 1, 2);
    Repaint();
}

void TbsSkinPanel::SetTransparentMode(bool value)
{
    FTransparentMode = value;
    Repaint();
    // Transparent children repaint against the panel's new look.
    if (!IsDesigning()) BroadcastParentBackChanged();
}

// --- geometry and input ---------------------------------------------------------------------------

void TbsSkinPanel::AdjustClientRect(TRect &rect) const
{
    if (FIndex != -1) {
        // The whole control stays client area when Paint fills all of it: a background picture, or
        // a borderless nine-part skin without caption. Otherwise the geometry's client rectangle
        // is used.
        const bool keep = HasBackgroundPicture() ||
                          (FBorderStyle == bvNone && !FCaptionMode && Geometry.ResizeMode == rmNinePart);
        if (!keep) rect = Geometry.NewClRect;
        return;
    }
    // Default look: a 1-pixel inset for any bevel, then the caption bar below it.
    if (FBorderStyle != bvNone) rect = Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
    if (FCaptionMode) rect.Top += FDefaultCaptionHeight;
}

TRect TbsSkinPanel::MappedCaptionRect() const
{
    if (!FSkin) return NullRect();
    const TRect r = FSkin->CaptionRect;
    // A fixed skin is drawn at its own size, so the descriptor's coordinates hold as they are.
    if (Geometry.ResizeMode == rmFixed) return r;
    // Each corner moves with the corner region of the nine-part picture it lies in.
    const int dW = Width() - RectWidth(Geometry.SkinRect), dH = Height() - RectHeight(Geometry.SkinRect);
    // Example: a skin 100 wide with RTPoint.X 80 on a control 160 wide gives dW 60; an edge at 90
    // moves to 150, one at 10 stays. A point of 0 means no right or bottom region, so nothing
    // moves.
    auto x = [&](int v) { return v >= Geometry.RTPoint.X && Geometry.RTPoint.X > 0 ? v + dW : v; };
    auto y = [&](int v) { return v >= Geometry.LBPoint.Y && Geometry.LBPoint.Y > 0 ? v + dH : v; };
    return Rect(x(r.Left), y(r.Top), x(r.Right), y(r.Bottom));
}

TRect TbsSkinPanel::CaptionArea() const
{
    // In the default look this matches the caption bar drawn by DrawDefaultImage when the border
    // is not a frame.
    return FIndex != -1 ? MappedCaptionRect() : Rect(1, 1, Width() - 1, FDefaultCaptionHeight);
}

void TbsSkinPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // A left click in the caption toggles the check and the fold together when both modes are on;
    // the base handler runs either way.
    if (button == mbLeft && FCaptionMode && (CheckedMode || RollUpMode) && PointInRect(CaptionArea(), Point(x, y))) {
        if (CheckedMode) SetChecked(!FChecked);
        if (RollUpMode) SetRollUpState(!FRollUpState);
    }
    TbsSkinCustomControl::MouseUp(button, shift, x, y);
}

void TbsSkinPanel::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case WM_MOVE:
    // Moving, or a change in the parent's background, changes what shows through a transparent
    // panel, so it repaints and passes the notice on to its own children.
    case WM_PARENTBACKCHANGED:
        TbsSkinCustomControl::Dispatch(m);
        if (FTransparentMode) {
            Repaint();
            BroadcastParentBackChanged();
        }
        return;
    case CM_TEXTCHANGED:
        // A new caption only needs a repaint; the message does not go on to the base class.
        Repaint();
        return;
    default:
        TbsSkinCustomControl::Dispatch(m);
    }
}

// --- painting -------------------------------------------------------------------------------------

void TbsSkinPanel::Paint()
{
    // A zero-sized control has nothing to paint.
    if (Width() < 1 || Height() < 1) return;
    GetSkinData();
    if (FIndex == -1) {
        TbsSkinCustomControl::Paint();
        return;
    }
    const TbsSkinGeometry &g = Geometry;
    // The picture is built in a bitmap and copied to the canvas in one step at the end.
    TBitmap b(Width(), Height());
    TCanvas &c = b.Canvas();
    if (FTransparentMode) {
        GetParentImage(this, c);
        // The frame's edges over the parent's picture; its middle stays the parent's.
        const TRect &fr = FSkin->FrameRect;
        if (!IsNullRect(fr)) {
            // With a caption the frame starts halfway down the caption text rectangle, so the
            // caption sits on its top edge: a 16-high text rectangle puts the frame at y 8.
            const int top = FCaptionMode ? RectHeight(FSkin->FrameTextRect) / 2 : 0;
            TBitmap frame(Width(), Height() - top);
            CopyFromPicture(frame.Canvas(), 0, 0, b, Rect(0, top, Width(), Height()));
            CreateSkinImageByClient(frame, *g.Picture, fr, false,
                                    Rect(FSkin->FrameLeftOffset, FSkin->FrameLeftOffset,
                                         RectWidth(fr) - FSkin->FrameRightOffset, RectHeight(fr) - FSkin->FrameRightOffset));
            c.Draw(0, top, frame);
        }
        if (FCaptionMode)
            DrawCaption(c, Rect(FSkin->FrameLeftOffset + FSkin->FrameTextRect.Left, 0,
                                Width() - FSkin->FrameRightOffset, std::max(1, RectHeight(FSkin->FrameTextRect))),
                        true);
    } else if (FBorderStyle == bvNone && g.ResizeMode == rmNinePart && !FCaptionMode) {
        // A copy of the geometry whose client part is the whole control, so the nine-part fill
        // covers everything without changing Geometry.
        TbsSkinGeometry whole = g;
        whole.NewClRect = Rect(0, 0, Width(), Height());
        whole.FillClient(c);
    } else if (HasBackgroundPicture()) {
        if (TBitmap *picture = SkinData()->GetActivePicture(FSkin->BGPictureIndex))
            FillByStretch(c, Rect(0, 0, Width(), Height()), *picture, g.StretchEffect, stFull);
    } else {
        TbsSkinCustomControl::Paint();  // border strips, client fill and the caption on the top strip
        return;
    }
    Canvas().Draw(0, 0, b);
}

void TbsSkinPanel::DrawBorderTop(TBitmap &top)
{
    // In the base painting route the caption is drawn onto the top border strip at its mapped
    // position.
    if (FCaptionMode) DrawCaption(top.Canvas(), MappedCaptionRect(), true);
}

void TbsSkinPanel::DrawCaption(TCanvas &c, const TRect &area, bool skinned)
{
    TRect r = area;
    // An empty area draws nothing, the roll-up arrow included.
    if (r.Width() < 1 || r.Height() < 1) return;
    if (CheckedMode) {
        const int y = r.Top + (r.Height() - CheckBoxSize) / 2;
        // The skinned mark follows the check state; without a mark image or picture the drawn
        // default box is used instead.
        const TRect mark = skinned && FSkin ? (FChecked ? FSkin->CheckImageRect : FSkin->UnCheckImageRect) : NullRect();
        if (skinned && !IsNullRect(mark) && Geometry.Picture) {
            CopyFromPicture(c, r.Left, r.Top + (r.Height() - RectHeight(mark)) / 2, *Geometry.Picture, mark);
            r.Left += RectWidth(mark) + Spacing;
        } else {
            c.Brush.Style = bsSolid;
            c.Brush.Color = clWindow;
            c.FillRect(Bounds(r.Left + 2, y, CheckBoxSize, CheckBoxSize));
            c.Brush.Color = clBtnShadow;
            c.FrameRect(Bounds(r.Left + 2, y, CheckBoxSize, CheckBoxSize));
            if (FChecked) DrawCheckImage(c, r.Left + 4, y + 2, clBtnText);
            // Two pixels of margin, the 13-pixel box and a 5-pixel gap.
            r.Left += 20;
        }
    }
    if (skinned && FSkin) {
        c.Font.SetName(FSkin->FontName);
        c.Font.SetHeight(FSkin->FontHeight);
        c.Font.SetStyle(FSkin->FontStyle);
        c.Font.SetColor(FSkin->FontColor);
    } else {
        c.Font = DefaultFont();
    }
    // With UseSkinFont off the default font replaces the skin's font.
    if (!UseSkinFont) c.Font = DefaultFont();
    const TAlignment alignment = skinned && FSkin ? FSkin->Alignment : DefaultAlignment;
    // An image from the list takes precedence over the glyph when its index is in range.
    const bool hasListImage = CaptionImageList && CaptionImageIndex >= 0 && CaptionImageIndex < CaptionImageList->Count();
    // The glyph strip's width is split by its image count: a 32-wide strip of 2 gives 16.
    const int imageWidth = hasListImage ? CaptionImageList->Width() : !FGlyph.Empty() ? FGlyph.Width() / std::max(1, FNumGlyphs) : 0;
    const int imageHeight = hasListImage ? CaptionImageList->Height() : FGlyph.Height();
    const int textWidth = c.TextWidth(Caption());
    int textLeft = r.Left + 2;
    if (imageWidth > 0 && ImagePosition == bsipLeft) {
        const int ix = r.Left + 2;
        if (hasListImage)
            CaptionImageList->Draw(c, ix, r.Top + (r.Height() - imageHeight) / 2, CaptionImageIndex, Enabled());
        else
            DrawGlyphFromStrip(c, ix, r.Top + (r.Height() - imageHeight) / 2, Enabled() || FNumGlyphs < 2 ? 1 : 2, FNumGlyphs, FGlyph);
        r.Left = ix + imageWidth + Spacing;
        textLeft = r.Left;
    }
    // The block to align is the text plus an inline image and its spacing.
    const int block = textWidth + (imageWidth > 0 && ImagePosition == bsipDefault ? imageWidth + Spacing : 0);
    // The max keeps the text from starting left of the margin when the block is wider than the
    // area; with an area from 0 to 200 and a 60-wide block, the text starts at 70.
    if (alignment == taCenter) textLeft = std::max(textLeft, r.Left + (r.Width() - block) / 2);
    if (alignment == taRightJustify) textLeft = std::max(textLeft, r.Right - 2 - block);
    if (imageWidth > 0 && ImagePosition == bsipDefault) {
        if (hasListImage)
            CaptionImageList->Draw(c, textLeft, r.Top + (r.Height() - imageHeight) / 2, CaptionImageIndex, Enabled());
        else
            DrawGlyphFromStrip(c, textLeft, r.Top + (r.Height() - imageHeight) / 2, Enabled() || FNumGlyphs < 2 ? 1 : 2,
                               FNumGlyphs, FGlyph);
        textLeft += imageWidth + Spacing;
    }
    c.Brush.Style = bsClear;
    // Sixteen pixels on the right are kept for the roll-up arrow.
    TRect text = Rect(textLeft, r.Top, r.Right - (RollUpMode ? 16 : 0), r.Bottom);
    DrawText(c, Caption(), text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
    // The arrow sits at the right end of the original area, not the narrowed one; it points down
    // while folded.
    if (RollUpMode)
        DrawArrowImage(c, Rect(area.Right - 16, area.Top, area.Right, area.Bottom), skinned && FSkin ? FSkin->FontColor : clBtnText,
                       FRollUpState ? kArrowDown : kArrowUp);
}

void TbsSkinPanel::DrawDefaultImage(TBitmap &b)
{
    // The base image is drawn first, then the bevel over its edges.
    TbsSkinCustomControl::DrawDefaultImage(b);
    TCanvas &c = b.Canvas();
    TRect r = Rect(0, 0, Width(), Height());
    switch (FBorderStyle) {
    case bvFrame:
        c.Brush.Color = clBtnShadow;
        c.FrameRect(r);
        break;
    case bvRaised: Frame3D(c, r, clBtnHighlight, clBtnShadow); break;
    case bvLowered: Frame3D(c, r, clBtnShadow, clBtnHighlight); break;
    case bvNone: break;
    }
    if (!FCaptionMode) return;
    TRect bar = Rect(1, 1, Width() - 1, FDefaultCaptionHeight);
    // With a frame, the caption bar is framed from the control's edge; otherwise two 3D passes
    // draw its edge.
    if (FBorderStyle == bvFrame) {
        bar = Rect(0, 0, Width(), FDefaultCaptionHeight);
        c.Brush.Color = clBtnShadow;
        c.FrameRect(bar);
        bar = Rect(bar.Left + 1, bar.Top + 1, bar.Right - 1, bar.Bottom - 1);
        Frame3D(c, bar, clBtnHighlight, clBtnFace);
    } else {
        Frame3D(c, bar, clBtnShadow, clBtnHighlight);
        Frame3D(c, bar, clBtnHighlight, clBtnShadow);
    }
    DrawCaption(c, bar, false);
}

// --- status bar -------------------------------------------------------------------------------------

TbsSkinStatusBar::TbsSkinStatusBar(TComponent *owner) : TbsSkinPanel(owner)
{
    SetSkinDataName("statusbar");
    BorderMode = false;
    SetBorderStyle(bvNone);
    SetAlign(alBottom);
    SetHeight(21);
}

void TbsSkinStatusBar::SetSizeGrip(bool value)
{
    // Realigned because a shown grip takes room from the client rectangle.
    FSizeGrip = value;
    Repaint();
    Realign();
}

void TbsSkinStatusBar::SetSizeGripActive(bool value)
{
    FGripActive = value;
    Repaint();
    Realign();
}

void TbsSkinStatusBar::SetSkinData(TbsSkinData *value)
{
    TbsSkinPanel::SetSkinData(value);
    // Only children of the TbsSkinControl kind receive the skin data.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto *skinned = dynamic_cast<TbsSkinControl *>(Controls(i))) skinned->SetSkinData(value);
}

void TbsSkinStatusBar::AdjustClientRect(TRect &rect) const
{
    TbsSkinPanel::AdjustClientRect(rect);
    // A skinned grip takes its width from the gripper image; the default grip is a square as wide
    // as the client height.
    if (!GripShown()) return;
    const bool skinnedGrip = FIndex != -1 && FSkin && !IsNullRect(FSkin->GripperRect);
    rect.Right -= skinnedGrip ? RectWidth(FSkin->GripperRect) : rect.Height();
}

TRect TbsSkinStatusBar::GripRect() const
{
    if (!GripShown()) return NullRect();
    // The grip sits just right of the adjusted client rectangle. Example: 300 by 21 with no border
    // and no caption gives a client right of 279 and a default grip of (281, 0, 300, 19).
    TRect client = ClientRect();
    AdjustClientRect(client);
    if (FIndex != -1 && FSkin && !IsNullRect(FSkin->GripperRect))
        return Rect(client.Right, client.Bottom - RectHeight(FSkin->GripperRect),
                    client.Right + RectWidth(FSkin->GripperRect), client.Bottom);
    const int size = client.Height();
    return Rect(client.Right + 2, client.Bottom - size, client.Right + size, client.Bottom - 2);
}

void TbsSkinStatusBar::Paint()
{
    TbsSkinPanel::Paint();
    if (GripShown()) DrawGrip(Canvas());
}

void TbsSkinStatusBar::DrawGrip(TCanvas &c)
{
    const TRect g = GripRect();
    if (g.Width() < 1 || g.Height() < 1) return;
    // The skinned grip is cut from the skin picture, with its transparent colour when the
    // descriptor asks for one.
    if (FIndex != -1 && FSkin && !IsNullRect(FSkin->GripperRect) && Geometry.Picture) {
        TBitmap grip(RectWidth(FSkin->GripperRect), RectHeight(FSkin->GripperRect));
        CopyFromPicture(grip.Canvas(), 0, 0, *Geometry.Picture, FSkin->GripperRect);
        if (FSkin->GripperTransparent) grip.SetTransparentColor(FSkin->GripperTransparentColor);
        grip.SetTransparent(FSkin->GripperTransparent);
        c.Draw(g.Left, g.Top, grip);
        return;
    }
    // The drawn grip lines use the skin's colours when skinned, the system colours otherwise.
    const bool skinned = FIndex != -1 && SkinData();
    const TColor shadow = skinned ? SkinData()->SkinColors.BtnShadow : clBtnShadow;
    const TColor light = skinned ? SkinData()->SkinColors.BtnHighlight : clBtnHighlight;
    DrawSizeGripLines(c, g, shadow, light);
}

void TbsSkinStatusBar::Dispatch(TMessage &m)
{
    // While the grip shows, the grip area reports the bottom-right corner so that dragging it
    // resizes the window; any other point reports the client area.
    if (m.Msg == WM_NCHITTEST && !IsDesigning() && GripShown()) {
        const TPoint p = ScreenToClient(Point(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)));
        m.Result = PtInRect(GripRect(), p) ? HTBOTTOMRIGHT : HTCLIENT;
        return;
    }
    TbsSkinPanel::Dispatch(m);
}
