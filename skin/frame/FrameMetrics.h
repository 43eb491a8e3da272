// The geometry of a skinned frame at one window size: the skin's [FORMINFO] points and rectangles
// moved by how much the window is larger than the frame picture, and the fixed geometry of the
// built-in look used when no skin is loaded.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/ui/kernel/Messages.h"
#include "skin/data/NinePart.h"

class TbsSkinModel;

// Built-in look: a three-pixel border round a caption bar.
constexpr int kDefBorder = 3;
constexpr int kDefCaptionHeight = 19;
constexpr int kDefToolCaptionHeight = 15;  // tool windows
constexpr int kDefButtonSize = 17;
constexpr int kDefToolButtonSize = 13;
constexpr int kDefMinWidth = 120;  // the minimum width of a default frame without MinWidth
constexpr LRESULT HTOBJECT = 19;   // a frame point with no system meaning: the frame's objects

// The skin's frame geometry stretched to a W x H window.
struct TbsFrameMetrics {
    TPoint LTPoint, RTPoint, LBPoint, RBPoint;  // corner points
    TRect ClientRect;                           // the client area in window coordinates
    TRect CaptionRect;
    TRect ButtonsRect;
    int ButtonsOffset = 0;
    bool ButtonsInLeft = false;
    TPoint HitTestLTPoint, HitTestRTPoint, HitTestLBPoint, HitTestRBPoint;
    TRect MaskRectArea;

    // `frame` (the skin's) with its corner points and client rectangle placed at this size.
    TbsNinePart Placed(const TbsNinePart &frame) const;
};

// The metrics of `skin` (its frame picture loaded) for a window of width x height.
TbsFrameMetrics CalcSkinMetrics(const TbsSkinModel &skin, int width, int height);
