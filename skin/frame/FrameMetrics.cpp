#include "skin/frame/FrameMetrics.h"

#include "skin/data/SkinModel.h"
#include "skin/data/SkinValues.h"

namespace {

TPoint Moved(const TPoint &p, int dx, int dy) { return {p.X + dx, p.Y + dy}; }

}  // namespace

TbsFrameMetrics CalcSkinMetrics(const TbsSkinModel &skin, int width, int height)
{
    const int pw = skin.Picture ? skin.Picture->Width() : 0;
    const int ph = skin.Picture ? skin.Picture->Height() : 0;
    const int dx = width - pw, dy = height - ph;
    TbsFrameMetrics m;
    m.LTPoint = skin.LTPoint;
    m.RTPoint = Moved(skin.RTPoint, dx, 0);
    m.LBPoint = Moved(skin.LBPoint, 0, dy);
    m.RBPoint = Moved(skin.RBPoint, dx, dy);
    m.ClientRect = Rect(skin.ClientRect.Left, skin.ClientRect.Top, skin.ClientRect.Right + dx,
                        skin.ClientRect.Bottom + dy);
    m.CaptionRect = skin.CaptionRect;
    if (!IsNullRect(m.CaptionRect)) m.CaptionRect.Right += dx;
    m.ButtonsRect = skin.ButtonsRect;
    if (pw / 2 < m.ButtonsRect.Left) OffsetRect(m.ButtonsRect, dx, 0);
    m.ButtonsOffset = skin.ButtonsOffset;
    m.ButtonsInLeft = skin.ButtonsInLeft;
    m.HitTestLTPoint = skin.HitTestLTPoint;
    m.HitTestRTPoint = Moved(skin.HitTestRTPoint, dx, 0);
    m.HitTestLBPoint = Moved(skin.HitTestLBPoint, 0, dy);
    m.HitTestRBPoint = Moved(skin.HitTestRBPoint, dx, dy);
    m.MaskRectArea = Rect(skin.MaskRectArea.Left, skin.MaskRectArea.Top, skin.MaskRectArea.Right + dx,
                          skin.MaskRectArea.Bottom + dy);
    return m;
}
