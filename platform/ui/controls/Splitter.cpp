/*
 * Lets the user drag a bar to resize the neighbouring control that is aligned to the same side. A
 * left-button press records the screen point and the control's size and starts the Esc watch. Each
 * move turns the pointer's travel into a clamped size change through ResizeBy. Release,
 * WM_CANCELMODE, disabling or hiding end the drag through StopSizing, and Esc first restores the
 * size through CancelSizing. OnMoved fires once at each drag's end and after every MoveBy.
 */
#include "platform/ui/controls/Splitter.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/kernel/EscapeWatch_p.h"
#include "platform/ui/kernel/WinControl.h"

#include <algorithm>

TSplitter::TSplitter(TComponent *owner) : TGraphicControl(owner)
{
    FControlStyle &= ~csClickEvents;
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    SetCursor(crHSplit);
    // Esc seen by the watch gives the control back its size at the press and ends the drag; with
    // no drag running CancelSizing returns at once.
    FEscapeWatch = std::make_unique<EscapeWatch>([this] { CancelSizing(); });
}

TSplitter::~TSplitter() = default;

int TSplitter::ResizedSize() const
{
    TControl *c = ResizedControl();
    if (!c) return -1;
    return Align() == alLeft || Align() == alRight ? c->Width() : c->Height();
}

TControl *TSplitter::ResizedControl() const
{
    TWinControl *p = Parent();
    if (!p) return nullptr;
    TControl *best = nullptr;
    for (int i = 0; i < p->ControlCount(); ++i) {
        TControl *c = p->Controls(i);
        // Only visible controls with the same alignment qualify, and the one whose far edge
        // touches the splitter's near edge is taken; if several touch, the last in the parent's
        // order wins because best is overwritten.
        if (c == this || !c->Visible() || c->Align() != Align()) continue;
        switch (Align()) {
        case alLeft:
            if (c->Left() + c->Width() == Left()) best = c;
            break;
        case alRight:
            if (c->Left() == Left() + Width()) best = c;
            break;
        case alTop:
            if (c->Top() + c->Height() == Top()) best = c;
            break;
        case alBottom:
            if (c->Top() == Top() + Height()) best = c;
            break;
        default:
            break;
        }
    }
    return best;
}

void TSplitter::ResizeBy(int delta)
{
    TControl *c = ResizedControl();
    TWinControl *p = Parent();
    if (!c || !p || delta == 0) return;
    const bool horizontal = Align() == alLeft || Align() == alRight;
    // The sign makes a positive delta (pointer moving right or down) grow a left or top control
    // and shrink a right or bottom one.
    const int sign = (Align() == alLeft || Align() == alTop) ? 1 : -1;
    const int current = horizontal ? c->Width() : c->Height();
    const int total = horizontal ? p->ClientWidth() : p->ClientHeight();
    const int self = horizontal ? Width() : Height();
    int wanted = current + sign * delta;
    // The upper bound comes first, then the lower: with client width 400, splitter 3 and MinSize
    // 30, a current 100 plus delta 350 gives 450, which is cut to 367. If the client is too small
    // for both limits, MinSize wins because max runs last.
    wanted = std::min(wanted, total - self - MinSize);
    wanted = std::max(wanted, MinSize);
    if (wanted == current) return;
    if (horizontal)
        c->SetWidth(wanted);
    else
        c->SetHeight(wanted);
}

void TSplitter::MoveBy(int delta)
{
    ResizeBy(delta);
    if (OnMoved) OnMoved(this);
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        FDragging = true;
        FDownAt = ClientToScreen(Point(x, y));
        FSizeAtPress = ResizedSize();
        FEscapeWatch->Start();
    }
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TSplitter::MouseMove(TShiftState shift, int x, int y)
{
    if (FDragging) {
        const TPoint at = ClientToScreen(Point(x, y));
        const bool horizontal = Align() == alLeft || Align() == alRight;
        const int delta = horizontal ? at.X - FDownAt.X : at.Y - FDownAt.Y;
        const TPoint before = BoundsRect().TopLeft();
        ResizeBy(delta);
        // The splitter moved with the control: measure the next step from where it is now.
        const TPoint after = BoundsRect().TopLeft();
        // Example for alLeft: press at X 100, move to 110, delta 10; the control and the splitter
        // both move 10, so FDownAt.X becomes 110 and a move to 112 asks for only 2. When clamping
        // holds the splitter still, FDownAt stays put and the delta keeps counting from it.
        FDownAt.X += after.X - before.X;
        FDownAt.Y += after.Y - before.Y;
    }
    TGraphicControl::MouseMove(shift, x, y);
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) StopSizing();
    TGraphicControl::MouseUp(button, shift, x, y);
}

void TSplitter::StopSizing()
{
    // The guard lets a release after a cancel, or a message after a release, end the drag without
    // a second OnMoved.
    if (!FDragging) return;
    FDragging = false;
    FEscapeWatch->Stop();
    if (OnMoved) OnMoved(this);
}

void TSplitter::CancelSizing()
{
    if (!FDragging) return;
    const int now = ResizedSize();
    // ResizeBy applies the same sign again, so the net change is FSizeAtPress minus now: for
    // alRight pressed at 120 and now 150 the delta is 30 and wanted becomes 150 - 30 = 120. The
    // restore is still clamped by MinSize.
    if (FSizeAtPress >= 0 && now >= 0) ResizeBy((Align() == alLeft || Align() == alTop ? 1 : -1) * (FSizeAtPress - now));
    StopSizing();
}

void TSplitter::Dispatch(TMessage &m)
{
    TGraphicControl::Dispatch(m);
    // A drag whose release will never come here (a modal window, another window, the splitter
    // hidden or disabled) ends where it stands, or the next plain move would go on dragging.
    if (m.Msg == WM_CANCELMODE || (m.Msg == CM_ENABLEDCHANGED && !Enabled()) ||
        (m.Msg == CM_VISIBLECHANGED && !Visible()))
        StopSizing();
}

void TSplitter::Paint()
{
    TCanvas &c = Canvas();
    c.Brush.Color = Color();
    c.Brush.Style = bsSolid;
    c.FillRect(ClientRect());
}
