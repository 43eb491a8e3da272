// What lies behind a control, painted into a canvas: the parent's background and the windowless
// siblings below the control, for skinned controls that show their parent through themselves.
#pragma once

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"

class TControl;

// Paints the part of the parent under `control` into `canvas`, whose origin stands for the
// control's top-left corner. Nothing without a parent.
void GetParentImage(TControl *control, TCanvas &canvas);
// The same for the part `r` of the control: the canvas origin stands for r's top-left corner.
void GetParentImage2(TControl *control, const TRect &r, TCanvas &canvas);
