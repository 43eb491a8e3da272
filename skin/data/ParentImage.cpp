#include "skin/data/ParentImage.h"

#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/WinControl.h"

namespace {

// The parent's picture of the area `area` (parent coordinates), drawn with the area's top-left at
// the canvas's origin.
void PaintParentArea(TControl *control, const TRect &area, TCanvas &canvas)
{
    TWinControl *parent = control->Parent();
    if (!parent)
        return;
    const int saved = canvas.SaveDC();
    canvas.OffsetOrigin(-area.Left, -area.Top);
    canvas.IntersectClipRect(parent->ClientRect());
    // The parent's background, and for a plain control its own painting over it (a form paints
    // nothing of its own but its background).
    // An MDI form's background is its client window's: that window is the one that erases it.
    auto *form = dynamic_cast<TForm *>(parent);
    TWinControl *eraser = form && form->FormStyle() == fsMDIForm && form->MDIClient() ? form->MDIClient() : parent;
    eraser->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&canvas));
    if (!form)
        parent->Perform(WM_PAINT, reinterpret_cast<WPARAM>(&canvas));
    canvas.RestoreDC(saved);

    // Windowless siblings below the control, bottom first.
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl *sibling = parent->Controls(i);
        if (sibling == control)
            break;
        if (dynamic_cast<TWinControl *>(sibling) || !sibling->Visible())
            continue;
        TRect common;
        if (!IntersectRect(common, sibling->BoundsRect(), area))
            continue;
        const int state = canvas.SaveDC();
        canvas.OffsetOrigin(sibling->Left() - area.Left, sibling->Top() - area.Top);
        canvas.IntersectClipRect(Rect(0, 0, sibling->Width(), sibling->Height()));
        sibling->Perform(WM_PAINT, reinterpret_cast<WPARAM>(&canvas));
        canvas.RestoreDC(state);
    }
}

}  // namespace

void GetParentImage(TControl *control, TCanvas &canvas)
{
    if (control)
        PaintParentArea(control, control->BoundsRect(), canvas);
}

void GetParentImage2(TControl *control, const TRect &r, TCanvas &canvas)
{
    if (!control)
        return;
    TRect area = r;
    OffsetRect(area, control->Left(), control->Top());
    PaintParentArea(control, area, canvas);
}
