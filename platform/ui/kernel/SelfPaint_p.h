// Private: how a control that paints itself through a canvas of its own (TGraphicControl,
// TCustomControl, forms) gets its paint: Qt's paint of its surface becomes WM_ERASEBKGND and
// WM_PAINT, and WM_PAINT reaches its Paint.
#pragma once

#include "platform/ui/kernel/Messages.h"

#include <functional>

class QWidget;
class TCanvas;
class TControl;

namespace bridge {

// Bitmaps made from now on are drawn at `surface`'s scale (its device pixels per pixel, whole),
// so the buffers a paint draws through are as sharp as the surface.
void SetSurfaceScaleOf(QWidget *surface);

// Qt paints `surface`: `canvas` draws on it, set to the control's font and colour, first through
// WM_ERASEBKGND when `erase` (then set again), then through WM_PAINT.
void PaintSurface(TControl *control, QWidget *surface, TCanvas &canvas, bool erase);

// WM_PAINT: `paint` draws through `canvas` into the canvas the message carries (a parent's picture
// of its children) or, during a paint of the surface, on the surface; otherwise the control is
// painted at the next paint.
void PaintMessage(TControl *control, TCanvas *&canvas, const TMessage &message, const std::function<void()> &paint);

}  // namespace bridge
