/*
 * Implements the windowed skinned-control bases. TbsSkinControl covers every paint itself, so it
 * skips background erase, and it marks the time spent inside WM_PAINT. TbsSkinCustomControl shapes
 * its window from the skin's mask, through SkinShapeChanged calling UpdateRegion, and keeps the
 * region handle in FRegion. It also paints border mode strip by strip and tells its children when
 * the background behind them changes.
 */
#include "skin/controls/SkinControl.h"

#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/data/MaskRegion.h"
#include "skin/data/SkinImages.h"

TbsSkinControl::TbsSkinControl(TComponent *owner) : TbsSkinBinding(owner) {}

void TbsSkinControl::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case WM_ERASEBKGND:
        m.Result = 1;  // the paint covers the whole control
        return;
    case WM_PAINT:
        // The flag spans the base paint, which is what Painting() reports to descendants.
        FPainting = true;
        TbsSkinBinding::Dispatch(m);
        FPainting = false;
        return;
    case WM_PARENTBACKCHANGED:
        // This message ends here and is not passed to the base.
        ParentBackgroundChanged();
        return;
    default:
        TbsSkinBinding::Dispatch(m);
    }
}

TbsSkinCustomControl::TbsSkinCustomControl(TComponent *owner) : TbsSkinCustomBinding(owner) {}

TbsSkinCustomControl::~TbsSkinCustomControl() { DeleteObject(FRegion); }

void TbsSkinCustomControl::BroadcastParentBackChanged()
{
    for (int i = 0; i < ControlCount(); ++i) {
        TControl *child = Controls(i);
        // Windowed children get the message through their window handle, and windowless ones
        // directly through Perform.
        if (auto *win = dynamic_cast<TWinControl *>(child))
            SendMessage(win->Handle(), WM_PARENTBACKCHANGED, 0, 0);
        else
            child->Perform(WM_PARENTBACKCHANGED, 0, 0);
    }
}

void TbsSkinCustomControl::SkinBoundsSet()
{
    // Only a stretching skin changes what lies behind the children when the bounds change.
    if (Geometry.StretchEffect) BroadcastParentBackChanged();
}

void TbsSkinCustomControl::UpdateRegion()
{
    if (!Parent()) return;
    // Without a mask picture or a descriptor, any region in place is removed and freed.
    if (!Geometry.MaskPicture || FIndex == -1) {
        if (FRegion) {
            SetWindowRgn(Handle(), nullptr, true);
            DeleteObject(FRegion);
            FRegion = nullptr;
        }
        return;
    }
    int w = Width(), h = Height();
    // CalcSkinSize moves Geometry's New points and client to the current size, and the nine-part
    // region uses them.
    CalcSkinSize(w, h);
    const TbsSkinGeometry &g = Geometry;
    HRGN region = nullptr;
    if (g.ResizeMode == rmFixed) {
        CreateRegionFromRects(region, *g.MaskPicture);
    } else {
        // Example for a horizontal skin: with an 80-wide skin, a 100-wide control and RBPoint
        // (60,20), dW is 20 and newRB becomes (80,20).
        const int dW = Width() - g.SkinRect.Width(), dH = Height() - g.SkinRect.Height();
        TPoint newRT = g.NewRTPoint, newLB = g.NewLBPoint, newRB = g.NewRBPoint;
        if (g.ResizeMode == rmHorizontal) {
            newRB = Point(g.RBPoint.X + dW, g.RBPoint.Y);
        } else if (g.ResizeMode == rmVertical) {
            newRB = Point(g.RBPoint.X, g.RBPoint.Y + dH);
        }
        CreateSkinRegion(region, *g.MaskPicture, Width(), Height(), Rect(0, 0, g.SkinRect.Width(), g.SkinRect.Height()),
                         g.LTPoint, g.RTPoint, g.LBPoint, g.RBPoint, g.NewLTPoint, newRT, newLB, newRB, g.ClRect,
                         g.NewClRect);
    }
    SetWindowRgn(Handle(), region, true);
    DeleteObject(FRegion);
    FRegion = region;
}

void TbsSkinCustomControl::Paint()
{
    if (Width() < 1 || Height() < 1) return;
    GetSkinData();
    int w = Width(), h = Height();
    if (FIndex != -1) CalcSkinSize(w, h);
    // Border mode applies only to nine-part skins, and everything else paints off-screen through
    // the base.
    if (FIndex == -1 || !BorderMode || Geometry.ResizeMode != rmNinePart) {
        TbsSkinCustomBinding::Paint();
        return;
    }
    // Border mode: four strips and the client filled in place, no full-size image.
    const TbsSkinGeometry &g = Geometry;
    TbsBorderImages bands;
    CreateNinePartBorders(bands, Width(), Height(), g.Part(), g.Placed(), g.SkinRect, *g.Picture);
    TBitmap &top = bands.Top, &left = bands.Left, &right = bands.Right, &bottom = bands.Bottom;
    DrawBorderTop(top);
    TCanvas &c = Canvas();
    // The client is filled before the strips, which are drawn over its edges: top at the origin,
    // left and right under the top, and bottom at the bottom edge.
    if (FillClientPart) g.FillClient(c);
    c.Draw(0, 0, top);
    c.Draw(0, top.Height(), left);
    c.Draw(Width() - right.Width(), top.Height(), right);
    c.Draw(0, Height() - bottom.Height(), bottom);
}

TbsGraphicSkinControl::TbsGraphicSkinControl(TComponent *owner) : TbsSkinBinding(owner)
{
    // csOpaque marks the windowless control as covering its whole area.
    SetControlStyle(ControlStyle() | csOpaque);
}
