/*
 * Stretches a skin's frame geometry to one window size. dx and dy are how much wider and taller
 * the window is than the frame picture, and each point or rectangle moves or grows by them
 * depending on the edge it is tied to.
 */
#include "skin/frame/FrameMetrics.h"

#include "skin/data/SkinModel.h"
#include "skin/data/SkinValues.h"

namespace {

TPoint Moved(const TPoint &p, int dx, int dy) { return {p.X + dx, p.Y + dy}; }

}  // namespace

TbsFrameMetrics CalcSkinMetrics(const TbsSkinModel &skin, int width, int height)
{
    // Without a picture, dx and dy are the full width and height.
    const int pw = skin.Picture ? skin.Picture->Width() : 0;
    const int ph = skin.Picture ? skin.Picture->Height() : 0;
    const int dx = width - pw, dy = height - ph;
    TbsFrameMetrics m;
    const TbsNinePart placed = skin.Frame.Grown(dx, dy);
    m.LTPoint = placed.LeftTopPoint;
    m.RTPoint = placed.RightTopPoint;
    m.LBPoint = placed.LeftBottomPoint;
    m.RBPoint = placed.RightBottomPoint;
    m.ClientRect = placed.ClientRect;
    m.CaptionRect = skin.CaptionRect;
    // The caption grows with the width. The buttons move right only when they start past the
    // picture's middle: with a picture 200 wide, Left 150 moves by dx, and Left 10 stays.
    if (!IsNullRect(m.CaptionRect)) m.CaptionRect.Right += dx;
    m.ButtonsRect = skin.ButtonsRect;
    if (pw / 2 < m.ButtonsRect.Left) OffsetRect(m.ButtonsRect, dx, 0);
    m.ButtonsOffset = skin.ButtonsOffset;
    m.ButtonsInLeft = skin.ButtonsInLeft;
    m.HitTestLTPoint = skin.HitTestLTPoint;
    // Right-hand hit-test points follow the width, and bottom ones follow the height.
    m.HitTestRTPoint = Moved(skin.HitTestRTPoint, dx, 0);
    m.HitTestLBPoint = Moved(skin.HitTestLBPoint, 0, dy);
    m.HitTestRBPoint = Moved(skin.HitTestRBPoint, dx, dy);
    m.MaskRectArea = Rect(skin.MaskRectArea.Left, skin.MaskRectArea.Top, skin.MaskRectArea.Right + dx,
                          skin.MaskRectArea.Bottom + dy);
    return m;
}

TbsNinePart TbsFrameMetrics::Placed(const TbsNinePart &frame) const
{
    return frame.WithCorners(LTPoint, RTPoint, LBPoint, RBPoint, ClientRect);
}
