/*
 * Turns Qt's paint of a control's surface into WM_ERASEBKGND and WM_PAINT sent through the
 * control's Perform, with the control's canvas attached to a QPainter on the surface for the
 * length of the paint. PaintMessage decides where a WM_PAINT draws: into a canvas the message
 * carries, onto the surface while it is being painted, or at a later paint.
 */
#include "platform/ui/kernel/SelfPaint_p.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/kernel/Control.h"
#include "platform/ui/kernel/ControlBridge_p.h"

#include <QPainter>

#include <cmath>
#include <utility>

namespace {

void Prepare(TControl *control, TCanvas &canvas)
{
    canvas.Font = control->Font();
    canvas.Brush.Color = control->Color();
}

}  // namespace

void bridge::SetSurfaceScaleOf(QWidget *surface)
{
    // The ratio is rounded to a whole number: 1.25 gives 1 and 1.5 gives 2.
    SetSurfaceScale(static_cast<int>(std::lround(surface->devicePixelRatioF())));
}

void bridge::PaintSurface(TControl *control, QWidget *surface, TCanvas &canvas, bool erase)
{
    SetSurfaceScaleOf(surface);
    QPainter painter(surface);
    canvas.Attach(&painter);
    Prepare(control, canvas);
    if (erase) {
        canvas.Brush.Style = bsSolid;
        control->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&canvas), 0);
        // The erase handler may leave another font or brush on the canvas, so both are set again
        // before WM_PAINT.
        Prepare(control, canvas);
        canvas.Brush.Style = bsSolid;
    }
    control->Perform(WM_PAINT, 0, 0);
    canvas.Detach();
}

void bridge::PaintMessage(TControl *control, TCanvas *&canvas, const TMessage &m, const std::function<void()> &paint)
{
    if (m.WParam) {
        TCanvas *target = reinterpret_cast<TCanvas *>(m.WParam);
        // The control's own canvas pointer is swapped for the carried one while `paint` runs and
        // swapped back afterwards, so Paint reaches the carried canvas through the same reference.
        std::swap(canvas, target);
        Guarded(paint);
        std::swap(canvas, target);
    } else if (canvas->HasSurface()) {
        Guarded(paint);
    } else {
        control->Invalidate();  // outside a paint: paint at the next one
    }
}
