// The frame's geometry: metrics at the current size, size limits, hit tests in the skin and in the
// built-in look, the window's shape from the skin's mask, and placement on the monitor.
#include "skin/frame/SkinFrame.h"

#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/data/MaskRegion.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinMessages.h"
#include "skin/data/SkinValues.h"
#include "skin/data/WinProbes.h"

// Recomputes FMetrics for the pending size FNewWidth by FNewHeight. A zero in either is first
// replaced by the form's current dimension and written back, so a frame that has had no WM_SIZE
// yet still lays out at its real size. Without a loaded skin, FMetrics keeps its old value.
void TbsSkinFrame::CalcSkinMetrics()
{
    if (!FSkinLoaded) return;
    if (FNewWidth == 0) FNewWidth = FForm.Width();
    if (FNewHeight == 0) FNewHeight = FForm.Height();
    FMetrics = ::CalcSkinMetrics(*FSD, FNewWidth, FNewHeight);
}

// The order matters. Metrics come first because button layout and SetFormRegion read FMetrics. The
// region is set before the redraw so the frame paints into its new shape. Buttons are laid out
// again only when the size actually changed.
void TbsSkinFrame::ApplyFrameSize(bool resized)
{
    if (!FSkinLoaded) return;
    if (FSkinnableForm) CalcSkinMetrics();
    if (FSkinnableForm && resized) LayoutSkinButtons();
    SetFormRegion(resized);
    RedrawFrame();
    // With StretchEffect the background scales with the window, so the form and each windowed
    // child repaint; the child learns this from WM_PARENTBACKCHANGED. Controls that are not
    // TWinControl fail the cast and are skipped.
    if (FSD->Frame.StretchEffect) {
        FForm.Invalidate();
        for (int i = 0; i < FForm.ControlCount(); ++i)
            if (auto *child = dynamic_cast<TWinControl *>(FForm.Controls(i))) child->Perform(WM_PARENTBACKCHANGED);
    }
}

void TbsSkinFrame::NudgeWidth()
{
    // The layer places synchronously: working the non-client area out again for the same bounds
    // re-applies the frame, which is what a width nudge is for.
    FForm.FrameChanged();
}

// Both bsToolWindow and bsSizeToolWin get the tool caption height; every other border style gets
// the normal one. GetDefButtonSize below uses the same rule.
int TbsSkinFrame::GetDefCaptionHeight() const
{
    const TFormBorderStyle style = FForm.BorderStyle();
    return style == bsToolWindow || style == bsSizeToolWin ? kDefToolCaptionHeight : kDefCaptionHeight;
}

int TbsSkinFrame::GetDefButtonSize() const
{
    const TFormBorderStyle style = FForm.BorderStyle();
    return style == bsToolWindow || style == bsSizeToolWin ? kDefToolButtonSize : kDefButtonSize;
}

// Without a skin, the result is MinWidth, or kDefMinWidth when MinWidth is below 1. With a skin, a
// MinWidth wider than the frame picture wins unless the form is minimised; otherwise the skin's
// FormMinWidth is used when set, else the picture width. Example: picture 200, MinWidth 300 gives
// 300 when normal; minimised, it gives FormMinWidth, or 200 when FormMinWidth is unset.
int TbsSkinFrame::GetMinWidth() const
{
    if (!FSkinLoaded) return MinWidth < 1 ? kDefMinWidth : MinWidth;
    const int pictureWidth = FSD->Picture->Width();
    if (pictureWidth < MinWidth && FWindowState != kStateMinimized) return MinWidth;
    if (FSD->FormMinWidth >= 1) return FSD->FormMinWidth;
    return pictureWidth;
}

int TbsSkinFrame::GetMinHeight() const
{
    // The frame's own height, meaning everything outside the client area. Example: a picture 120
    // high with a client rect 80 high gives 40. A larger MinHeight raises it, except when rolled
    // up or minimised, where only the frame shows.
    const int h =
        FSkinLoaded ? FSD->Picture->Height() - FSD->Frame.ClientRect.Height() : GetDefCaptionHeight() + 2 * kDefBorder;
    if (h >= MinHeight || FRollUpState || FWindowState == kStateMinimized) return h;
    return MinHeight;
}

int TbsSkinFrame::GetMaxWidth() const
{
    // The area comes from the monitor the form stands on, with the flag taken from
    // MaximizeOnFullScreen. A nonzero MaxWidth caps it: an area 1920 wide with MaxWidth 1600 gives
    // 1600, and MaxWidth 0 gives 1920. GetMaxHeight works the same way.
    TRect area;
    GetMonitorWorkArea(FForm.Handle(), !MaximizeOnFullScreen, area);
    const int width = area.Width();
    return MaxWidth != 0 ? std::min(width, MaxWidth) : width;
}

int TbsSkinFrame::GetMaxHeight() const
{
    TRect area;
    GetMonitorWorkArea(FForm.Handle(), !MaximizeOnFullScreen, area);
    const int height = area.Height();
    return MaxHeight != 0 ? std::min(height, MaxHeight) : height;
}

LRESULT TbsSkinFrame::HitTestDefault(const TPoint &p) const
{
    const int w = FNewWidth, h = FNewHeight;
    // Only a normal, unrolled, sizeable window gets sizing edges, each kDefBorder thick. A hovered
    // object is answered first, so a button close to the edge is not taken for a resize grip.
    // Corners are tested before sides, so a point in two bands resolves to the corner.
    if (FWindowState == kStateNormal && !FRollUpState && Sizeable()) {
        if (FActiveObject >= 0) return HTOBJECT;
        const bool left = p.X < kDefBorder, top = p.Y < kDefBorder;
        const bool right = p.X >= w - kDefBorder, bottom = p.Y >= h - kDefBorder;
        if (left && top) return HTTOPLEFT;
        if (right && top) return HTTOPRIGHT;
        if (left && bottom) return HTBOTTOMLEFT;
        if (right && bottom) return HTBOTTOMRIGHT;
        if (left) return HTLEFT;
        if (top) return HTTOP;
        if (right) return HTRIGHT;
        if (bottom) return HTBOTTOM;
    }
    // The caption of the built-in look stops at its buttons, so a press on one never moves.
    TRect caption = DefCaptionRect();
    // The caption keeps the horizontal extent of DefCaptionRect, but its height is forced to the
    // top border plus the caption.
    caption.Bottom = kDefBorder + GetDefCaptionHeight();
    if (PtInRect(caption, p)) return HTCAPTION;
    if (PtInRect(Rect(kDefBorder, GetDefCaptionHeight() + kDefBorder, w - kDefBorder, h - kDefBorder), p)) return HTCLIENT;
    // Anything left over is HTOBJECT: the borders of a non-sizeable, maximised or rolled-up
    // window, and the caption buttons.
    return HTOBJECT;
}

bool TbsSkinFrame::IsMaskPixel(const TPoint &p) const
{
    // Points inside MaskRectArea, the stretched middle, always count as inside. Any other point is
    // read from one of the four band bitmaps that SetFormRegion rebuilds on resize. Each band has
    // its own origin: the top band at the window origin, the bottom band at mask.Bottom, and the
    // side bands at mask.Top. Example: with mask.Bottom 300, the point (10,305) reads the bottom
    // band at (10,5).
    const TRect &mask = FMetrics.MaskRectArea;
    if (PtInRect(mask, p)) return true;
    const TBitmap *band;
    TPoint at;
    if (p.Y <= mask.Top) {
        band = &FMaskTop;
        at = p;
    } else if (p.Y >= mask.Bottom) {
        band = &FMaskBottom;
        at = Point(p.X, p.Y - mask.Bottom);
    } else if (p.X <= mask.Left) {
        band = &FMaskLeft;
        at = Point(p.X, p.Y - mask.Top);
    } else {
        band = &FMaskRight;
        at = Point(p.X - mask.Right, p.Y - mask.Top);
    }
    // A probe outside the band (beyond the window) lies outside the region: nothing is read there.
    if (band->Empty() || at.X < 0 || at.Y < 0 || at.X >= band->Width() || at.Y >= band->Height()) return false;
    // The alpha byte is masked off, so any fully black pixel counts as inside.
    return (band->Image().pixel(at.X, at.Y) & 0xFFFFFF) == 0;  // black: inside
}

LRESULT TbsSkinFrame::HitTestSkin(const TPoint &p) const
{
    const auto inCaption = [&] {
        for (const auto &object : FObjects)
            if (dynamic_cast<const TbsSkinCaptionObject *>(object.get()) && PtInRect(object->ObjectRect, p)) return true;
        return false;
    };
    // A rolled-up or minimised window has no client area and no sizing: it answers only caption or
    // object.
    if (FRollUpState || FWindowState == kStateMinimized) return inCaption() ? HTCAPTION : HTOBJECT;
    const TbsFrameMetrics &m = FMetrics;
    // While an object is hovered, the pointer outside caption and client is kept on that object,
    // but not during a size or move.
    if (FActiveObject >= 0 && !inCaption() && !PtInRect(m.ClientRect, p) && !FInSizeMove) return HTOBJECT;
    if (FWindowState != kStateMaximized && Sizeable()) {
        const int bw = FSD->BorderWidth;
        // A point is on a sizing edge when any probe BorderWidth away falls outside the window's
        // shape. Without a mask, the shape is the window rectangle. Example: width 400, bw 5, p.X
        // 397 gives a probe at 402, so sizing is true. With a mask, points in its middle area
        // never size.
        const TPoint probes[] = {Point(p.X - bw, p.Y), Point(p.X + bw, p.Y), Point(p.X, p.Y - bw), Point(p.X, p.Y + bw)};
        bool sizing = false;
        if (FSD->Mask && !FSD->Mask->Empty()) {
            if (!PtInRect(m.MaskRectArea, p))
                for (const TPoint &probe : probes) sizing = sizing || !IsMaskPixel(probe);
        } else {
            for (const TPoint &probe : probes)
                sizing = sizing || !PtInRect(Rect(0, 0, FNewWidth, FNewHeight), probe);
        }
        // The side is chosen from the metric hit-test points, corners first. A sizing point that
        // matches no side rectangle falls through to client or caption.
        if (sizing) {
            if (p.X <= m.HitTestLTPoint.X && p.Y <= m.HitTestLTPoint.Y) return HTTOPLEFT;
            if (p.X >= m.HitTestRTPoint.X && p.Y <= m.HitTestRTPoint.Y) return HTTOPRIGHT;
            if (p.X <= m.HitTestLBPoint.X && p.Y >= m.HitTestLBPoint.Y) return HTBOTTOMLEFT;
            if (p.X >= m.HitTestRBPoint.X && p.Y >= m.HitTestRBPoint.Y) return HTBOTTOMRIGHT;
            if (PtInRect(Rect(m.HitTestLTPoint.X, 0, m.HitTestRTPoint.X, m.ClientRect.Top), p)) return HTTOP;
            if (PtInRect(Rect(m.HitTestLBPoint.X, m.ClientRect.Bottom, m.HitTestRBPoint.X, FNewHeight), p)) return HTBOTTOM;
            if (PtInRect(Rect(0, m.HitTestLTPoint.Y, m.ClientRect.Left, m.HitTestLBPoint.Y), p)) return HTLEFT;
            if (PtInRect(Rect(m.ClientRect.Right, m.HitTestRTPoint.Y, FNewWidth, m.HitTestRBPoint.Y), p)) return HTRIGHT;
        }
    }
    if (PtInRect(m.ClientRect, p)) return HTCLIENT;
    if (inCaption()) return HTCAPTION;
    return HTOBJECT;
}

void TbsSkinFrame::SetFormRegion(bool resized)
{
    const HWND handle = FForm.Handle();
    // A null region drops any shape, so the whole window rectangle shows.
    if (!FSkinnableForm || !DrawsFrame()) {
        SetWindowRgn(handle, nullptr, true);
        return;
    }
    if (FNewWidth == 0) FNewWidth = FForm.Width();
    if (FNewHeight == 0) FNewHeight = FForm.Height();
    HRGN region = nullptr;
    // Without a mask, the region is the plain rectangle. An unloaded skin also empties the mask
    // bands, so IsMaskPixel reads nothing stale.
    if (!FSkinLoaded || !FSD->Mask || FSD->Mask->Empty()) {
        region = CreateRectRgn(0, 0, FNewWidth, FNewHeight);
        if (!FSkinLoaded) FMaskTop = FMaskLeft = FMaskRight = FMaskBottom = TBitmap();
    } else if (!resized) {
        // On a non-resize call, the region comes from the mask as it stands, and the bands keep
        // their last content.
        CreateRegionFromRects(region, *FSD->Mask);
    } else {
        const TbsSkinModel &skin = *FSD;
        const TRect whole = Rect(0, 0, skin.Mask->Width(), skin.Mask->Height());
        const TbsFrameMetrics &m = FMetrics;
        const TbsNinePart &f = skin.Frame;
        // The bands are rebuilt for the new size first, then the region is stretched from the
        // skin's nine-part points to the points in FMetrics.
        CreateSkinRegionPart(f.LeftTopPoint, f.RightTopPoint, f.LeftBottomPoint, f.RightBottomPoint, skin.MaskRectArea,
                             m.LTPoint, m.RTPoint, m.LBPoint, m.RBPoint, m.MaskRectArea, FNewWidth, FNewHeight, whole,
                             *skin.Mask, FMaskTop, FMaskBottom, FMaskLeft, FMaskRight);
        CreateSkinRegion(region, *skin.Mask, FNewWidth, FNewHeight, whole, f.LeftTopPoint, f.RightTopPoint,
                         f.LeftBottomPoint, f.RightBottomPoint, m.LTPoint, m.RTPoint, m.LBPoint, m.RBPoint,
                         skin.MaskRectArea, m.MaskRectArea);
        // A mask that yields nothing leaves the window whole rather than invisible.
        if (!region) region = CreateRectRgn(0, 0, FNewWidth, FNewHeight);
    }
    SetWindowRgn(handle, region, true);
    if (region) DeleteObject(region);
}

TRect TbsSkinFrame::CentredBounds(int width, int height) const
{
    TRect area;
    GetMonitorWorkArea(FForm.Handle(), PositionInMonitor != bspScreenCenter, area);
    // Halves use integer division. Example: a work area at (0,0) of size 1920 by 1040 and a form
    // of 800 by 600 give left 960 - 400 = 560 and top 520 - 300 = 220. The flag passed is false
    // only for bspScreenCenter.
    return Bounds(area.Left + area.Width() / 2 - width / 2, area.Top + area.Height() / 2 - height / 2, width, height);
}

void TbsSkinFrame::DoPositionInMonitor()
{
    // Only the position changes; the form keeps its current width and height.
    const TRect r = CentredBounds(FForm.Width(), FForm.Height());
    FForm.SetBounds(r.Left, r.Top, r.Width(), r.Height());
}
