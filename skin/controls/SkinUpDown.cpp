/*
 * Two arrow buttons step an integer position: button 0 adds Increment and button 1 subtracts it.
 * LayoutButtons fills both button rects, either from the descriptor or by halving the control.
 * TestActive tracks which button the cursor is over. MouseDown holds a button and arms a 500 ms
 * timer, and Tick then steps the position until MouseUp. MouseUp also steps once when the button
 * is released over the button that was held. A single timer id serves every arming. StopRepeat
 * ends a hold when capture is lost or the control is hidden or disabled.
 */
#include "skin/controls/SkinUpDown.h"

#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/data/GlyphDraw.h"
#include "skin/data/SkinImages.h"
#include "skin/data/SkinValues.h"

namespace {

// The WM_TIMER handler ticks only for this id.
constexpr UINT RepeatTimerId = 1;
constexpr TColor HotFrame = 0x800000;   // the built-in hot and pressed frame
constexpr TColor HotFill = 0xD2BDB6;
constexpr TColor PressedFill = 0xB59385;

}  // namespace

TbsSkinUpDown::TbsSkinUpDown(TComponent *owner) : TbsSkinCustomControl(owner)
{
    // The buttons are laid out at once, so their rects are valid before any skin is read.
    SetSkinDataName("hupdown");
    SetBounds(Left(), Top(), 50, 25);
    LayoutButtons();
}

// Kills the repeat timer in case a button is still held when the control is destroyed.
TbsSkinUpDown::~TbsSkinUpDown() { KillTimer(Handle(), RepeatTimerId); }

void TbsSkinUpDown::SetOrientation(TUDOrientation value)
{
    // There is no equality check, so every call lays out and repaints. Orientation only matters
    // when the button rects come from halving the control.
    FOrientation = value;
    LayoutButtons();
    Repaint();
}

void TbsSkinUpDown::SetPosition(int value)
{
    // Out-of-range values are refused, not clamped. Example: Max 100, Position 99, Increment 5:
    // 104 is refused and the position stays 99. A value equal to the current one is accepted and
    // still fires OnChange.
    if (value > FMax || value < FMin) return;
    FPosition = value;
    if (!IsDesigning() && OnChange) OnChange(this);
}

void TbsSkinUpDown::SetMin(int value)
{
    FMin = value;
    // The position is pulled up without firing OnChange.
    if (FMin > FPosition) FPosition = FMin;
}

void TbsSkinUpDown::SetMax(int value)
{
    FMax = value;
    // The position is pulled down without firing OnChange.
    if (FMax < FPosition) FPosition = FMax;
}

void TbsSkinUpDown::GetSkinData()
{
    TbsSkinCustomControl::GetSkinData();
    if (FIndex != -1) {
        auto *d = dynamic_cast<TbsDataSkinUpDownControl *>(Descriptor());
        // A descriptor of another kind falls back to the default look, and the geometry is
        // cleared.
        if (!d) {
            FIndex = -1;  // another kind of descriptor: drawn in the default look
            Geometry.Clear();
        } else {
            FUpRect = d->UpButtonRect;
            FActiveUpRect = d->ActiveUpButtonRect;
            // An empty pressed rect falls back to the hot rect.
            FDownUpRect = IsNullRect(d->DownUpButtonRect) ? d->ActiveUpButtonRect : d->DownUpButtonRect;
            FDownRect = d->DownButtonRect;
            FActiveDownRect = d->ActiveDownButtonRect;
            FDownDownRect = IsNullRect(d->DownDownButtonRect) ? d->ActiveDownButtonRect : d->DownDownButtonRect;
            Geometry.LTPoint = Geometry.RTPoint = Geometry.LBPoint = Geometry.RBPoint = Point(0, 0);
            // The descriptor itself is changed here, so later reads of it see an empty client
            // rect.
            d->ClientRect = NullRect();
        }
    }
    // The button rects are laid out again after every read, because the skin's rects or FIndex may
    // have changed.
    LayoutButtons();
}

void TbsSkinUpDown::LayoutButtons()
{
    // A skin-sized control takes its button rects from the descriptor. Otherwise the control is
    // halved. Horizontal example, 50 x 25: down is 0..25 and up is 25..50; with an odd width of
    // 51, up gets the extra pixel.
    if (FIndex != -1 && UseSkinSize) {
        FButtons[0].R = FUpRect;
        FButtons[1].R = FDownRect;
        return;
    }
    const int w = Width(), h = Height();
    if (FOrientation == udHorizontal) {
        FButtons[1].R = Rect(0, 0, w / 2, h);
        FButtons[0].R = Rect(w / 2, 0, w, h);
    } else {
        FButtons[0].R = Rect(0, 0, w, h / 2);
        FButtons[1].R = Rect(0, h / 2, w, h);
    }
}

void TbsSkinUpDown::CalcSkinSize(int &width, int &height)
{
    // Without UseSkinSize, the size set on the control is kept.
    if (UseSkinSize) TbsSkinCustomControl::CalcSkinSize(width, height);
}

void TbsSkinUpDown::UpdateRegion()
{
    // Without UseSkinSize, the region is left as it is.
    if (UseSkinSize) TbsSkinCustomControl::UpdateRegion();
}

// --- input ------------------------------------------------------------------------------------------

void TbsSkinUpDown::TestActive(int x, int y)
{
    FOldActiveButton = FActiveButton;
    FActiveButton = -1;
    for (int i = 0; i < 2; ++i)
        if (PointInRect(FButtons[i].R, Point(x, y))) {
            FActiveButton = i;
            break;
        }
    // While a button is held, hovering the other button counts as hovering none, so only the held
    // button can light.
    if (FDownButton != -1 && FActiveButton != FDownButton) FActiveButton = -1;
    // Nothing changes and nothing is repainted while the cursor stays over the same button.
    if (FActiveButton == FOldActiveButton) return;
    if (FOldActiveButton != -1) {
        FButtons[FOldActiveButton].MouseIn = false;
        Repaint();
        // Moving off the held button pauses the repeat. FTimerMode is kept, so Repeating stays
        // true and the hold resumes on return.
        if (FOldActiveButton == FDownButton && Increment != 0) KillTimer(Handle(), RepeatTimerId);
    }
    if (FActiveButton != -1) {
        FButtons[1 - FActiveButton].MouseIn = false;
        FButtons[FActiveButton].MouseIn = true;
        Repaint();
        // Coming back re-arms the timer at 50 ms. If the first tick had not yet come, FFirstTick
        // is still set, so that tick only re-arms at 100 ms.
        if (FActiveButton == FDownButton && Increment != 0) StartTimer(50);
    }
}

void TbsSkinUpDown::StartTimer(unsigned ms) { SetTimer(Handle(), RepeatTimerId, ms); }

void TbsSkinUpDown::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TestActive(x, y);
    if (FActiveButton != -1) FButtons[1 - FActiveButton].MouseIn = false;
    if (button == mbLeft && FActiveButton != -1) {
        FDownButton = FActiveButton;
        FButtons[FDownButton].MouseIn = true;
        FButtons[FDownButton].Down = true;
        Repaint();
        if (Increment != 0) {
            // Button 0 repeats upwards (mode 2), and button 1 downwards (mode 1).
            FTimerMode = FDownButton == 0 ? 2 : 1;
            FFirstTick = true;
            StartTimer(500);
        }
    }
    // The base handler runs after the press is recorded.
    TbsSkinCustomControl::MouseDown(button, shift, x, y);
}

void TbsSkinUpDown::MouseMove(TShiftState shift, int x, int y)
{
    TestActive(x, y);
    TbsSkinCustomControl::MouseMove(shift, x, y);
}

void TbsSkinUpDown::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft && FDownButton != -1) {
        // The index is kept because FDownButton is cleared before the click is handled.
        const int held = FDownButton;
        if (Increment != 0) {
            KillTimer(Handle(), RepeatTimerId);
            FTimerMode = 0;
        }
        FButtons[held].Down = false;
        // A button the cursor is still over stays hot.
        if (FActiveButton != held) FButtons[held].MouseIn = false;
        Repaint();
        FDownButton = -1;
        // The click step counts only when the button is released over the held button, and comes
        // on top of any repeat steps. A press released before 500 ms therefore changes the
        // position by exactly one Increment.
        if (PointInRect(FButtons[held].R, Point(x, y))) {
            if (held == 0) {
                if (Increment != 0) SetPosition(FPosition + Increment);
                if (OnUpButtonClick) OnUpButtonClick(this);
            } else {
                if (Increment != 0) SetPosition(FPosition - Increment);
                if (OnDownButtonClick) OnDownButtonClick(this);
            }
        }
    }
    TbsSkinCustomControl::MouseUp(button, shift, x, y);
}

// Hover flags are left alone; only the hold and the timer end.
void TbsSkinUpDown::StopRepeat()
{
    KillTimer(Handle(), RepeatTimerId);
    FTimerMode = 0;
    if (FDownButton != -1) {
        FButtons[FDownButton].Down = false;
        FDownButton = -1;
        Invalidate();
    }
}

void TbsSkinUpDown::Tick()
{
    // The first tick only re-arms the timer from 500 to 100 ms and steps nothing, so the first
    // repeated step comes 600 ms after the press.
    if (FFirstTick) {
        FFirstTick = false;
        StartTimer(100);  // re-arming the same timer; it is never freed inside its own tick
        return;
    }
    // Steps go through SetPosition, so at a limit the timer keeps ticking while each step is
    // refused.
    if (FTimerMode == 1)
        SetPosition(FPosition - Increment);
    else if (FTimerMode == 2)
        SetPosition(FPosition + Increment);
}

void TbsSkinUpDown::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case WM_TIMER:
        TbsSkinCustomControl::Dispatch(m);
        // The base handles every timer first; only the repeat id steps.
        if (m.WParam == RepeatTimerId) Tick();
        return;
    case WM_SIZE:
        TbsSkinCustomControl::Dispatch(m);
        // The halved button rects follow the new size.
        LayoutButtons();
        return;
    case CM_MOUSEENTER:
        // The hover state is reset so the next TestActive sees a change and repaints.
        FActiveButton = FOldActiveButton = -1;
        TbsSkinCustomControl::Dispatch(m);
        return;
    case CM_MOUSELEAVE:
        FActiveButton = FOldActiveButton = -1;
        TbsSkinCustomControl::Dispatch(m);
        // Hover is cleared on both buttons, but Down is kept, so a held button resumes if the
        // cursor returns.
        for (Button &b : FButtons) b.MouseIn = false;
        Repaint();
        return;
    // A held button lets go when the press is lost, so no modal window leaves it stepping.
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
        StopRepeat();
        TbsSkinCustomControl::Dispatch(m);
        return;
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED:
        TbsSkinCustomControl::Dispatch(m);
        // The base has updated the state by now; a hidden or disabled control drops its hold.
        if (!Visible() || !Enabled()) StopRepeat();
        return;
    default:
        TbsSkinCustomControl::Dispatch(m);
    }
}

// --- painting ---------------------------------------------------------------------------------------

int TbsSkinUpDown::ArrowKind(int index) const
{
    // Horizontally, the up button (index 0) points right and the down button points left.
    if (FOrientation == udHorizontal) return index == 0 ? kArrowRight : kArrowLeft;
    return index == 0 ? kArrowUp : kArrowDown;
}

void TbsSkinUpDown::DrawDefaultButton(TCanvas &c, int index)
{
    const Button &b = FButtons[index];
    TRect r = b.R;
    // The pressed look shows only while the held button is under the cursor.
    const bool pressed = b.Down && b.MouseIn;
    c.Brush.Style = bsSolid;
    c.Brush.Color = pressed ? PressedFill : b.MouseIn ? HotFill : clBtnFace;
    c.FillRect(r);
    c.Brush.Color = pressed || b.MouseIn ? HotFrame : clBtnShadow;
    c.FrameRect(r);
    DrawArrowImage(c, r, clBlack, ArrowKind(index));
}

void TbsSkinUpDown::DrawDefaultImage(TBitmap &b)
{
    // The rects are laid out again before drawing, since the size may have changed.
    LayoutButtons();
    TbsSkinCustomControl::DrawDefaultImage(b);
    for (int i = 0; i < 2; ++i) DrawDefaultButton(b.Canvas(), i);
}

void TbsSkinUpDown::DrawResizedButton(TCanvas &c, int index)
{
    const Button &b = FButtons[index];
    const int w = RectWidth(b.R), h = RectHeight(b.R);
    // An empty button rect is skipped, so no zero-sized bitmap is made.
    if (w < 1 || h < 1) return;
    TBitmap face(w, h);
    const bool pressed = b.Down && b.MouseIn;
    TColor colour = 0;
    // Without a "resizebutton" descriptor the button stays an empty picture of its size.
    if (SkinData() && DrawButtonDescriptor(*SkinData(), "resizebutton", b.MouseIn, pressed, w, h, face, colour)) {
        TRect arrow = Rect(0, 0, w, h);
        if (pressed) {
            // A pressed arrow shifts 2 pixels right and down.
            arrow.Left += 2;
            arrow.Top += 2;
        }
        DrawArrowImage(face.Canvas(), arrow, colour, ArrowKind(index));
    }
    c.Draw(b.R.Left, b.R.Top, face);
}

void TbsSkinUpDown::DrawSkinImage(TBitmap &b)
{
    LayoutButtons();
    // A control not sized by its skin fills with the button-face colour and draws each button from
    // "resizebutton" at its own size.
    if (!UseSkinSize) {
        b.Canvas().Brush.Color = clBtnFace;
        b.Canvas().FillRect(Rect(0, 0, Width(), Height()));
        for (int i = 0; i < 2; ++i) DrawResizedButton(b.Canvas(), i);
        return;
    }
    TbsSkinCustomControl::DrawSkinImage(b);
    const TRect pressedRects[2] = {FDownUpRect, FDownDownRect};
    const TRect hotRects[2] = {FActiveUpRect, FActiveDownRect};
    for (int i = 0; i < 2; ++i) {
        const Button &button = FButtons[i];
        // A held button under the cursor takes the pressed rect, a hovered one the hot rect. An
        // idle button copies nothing, leaving the normal state that the base picture drew.
        const TRect r = button.Down && button.MouseIn ? pressedRects[i] : button.MouseIn ? hotRects[i] : NullRect();
        if (!IsNullRect(r) && Geometry.Picture)
            CopyFromPicture(b.Canvas(), button.R.Left, button.R.Top, *Geometry.Picture, r);
    }
}
