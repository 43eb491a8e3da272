/*
 * Implements a skinned push button's keyboard, mouse, focus and painting behaviour. WndProc lets
 * KeyMessage look at key and mouse messages of a focusable button first, and may stop them there.
 * All other messages go through Dispatch, which adds hover, focus, enable and dialog-key handling
 * on top of the base class. FActive, FMouseIn, FMorphProgress and Down() are set by these handlers
 * and read by Paint, which picks one state picture from them. FocusChanged, reached through
 * CM_FOCUSCHANGED, keeps a default button lit while focus sits on a control that is not a skinned
 * button.
 */
#include "skin/controls/SkinButton.h"

#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/controls/Accelerator.h"

namespace {

// Walks up the Parent chain from the control itself and returns the first TForm, or nullptr when
// the chain ends without one.
TForm *FormOf(TControl *control)
{
    for (TControl *c = control; c; c = c->Parent())
        if (auto *form = dynamic_cast<TForm *>(c)) return form;
    return nullptr;
}

}  // namespace

TbsSkinButton::TbsSkinButton(TComponent *owner) : TbsButtonBase(owner)
{
    SetSkinDataName("button");
    SetCanFocused(true);
    // Gives a 75 by 25 default size and keeps the current position.
    SetBounds(Left(), Top(), 75, 25);
}

void TbsSkinButton::SetCanFocused(bool value)
{
    FCanFocused = value;
    SetTabStop(value);
}

void TbsSkinButton::SetDefault(bool value)
{
    FDefault = value;
    // Setting the default also makes the button answer Enter at once, and clearing it stops that.
    FActive = value;
    if (FCanFocused)
        if (TForm *form = FormOf(this)) form->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->ActiveControl()));
}

void TbsSkinButton::SetImageIndex(int value)
{
    SetImageIndexValue(value);
    Repaint();
}

void TbsSkinButton::SetGroupIndex(int value)
{
    SetGroupIndexValue(value);
    // A grouped button gives up focus and tab stop, and with them its modal result, Enter, Esc and
    // accelerator handling.
    if (value != 0) SetCanFocused(false);
}

void TbsSkinButton::ButtonClick()
{
    if (FCanFocused)
        if (TForm *form = FormOf(this)) form->ModalResult = ModalResult;
    TbsButtonBase::ButtonClick();
}

void TbsSkinButton::ApplySkinData()
{
    // Transitions are stopped and progress is reset before the descriptor is read again, so
    // nothing keeps fading with the old pictures.
    StopMorph();
    StopAnimation();
    FMorphProgress = 0;
    TbsButtonBase::ApplySkinData();
    // A button that is already hot starts fully morphed (1), so it shows its active picture with
    // no fade.
    if (MorphEnabled() && ((FCanFocused && Focused()) || FMouseIn)) FMorphProgress = 1;
}

// --- input -----------------------------------------------------------------------------------------

void TbsSkinButton::WndProc(TMessage &m)
{
    // A button that cannot take focus skips KeyMessage, so it gets no Space or Enter clicks and no
    // focus on press.
    if (FCanFocused && KeyMessage(m)) return;
    TbsButtonBase::WndProc(m);
}

bool TbsSkinButton::KeyMessage(TMessage &m)
{
    switch (m.Msg) {
    case WM_KEYDOWN:
        if (m.WParam == VK_SPACE) {
            // A running hover animation is stopped so that the pressed picture shows at once.
            if (FIndex != -1 && !IsNullRect(FSkin.AnimateSkinRect)) StopAnimation();
            SetDown(true);
            // In repeat mode each key-down (the key's own repeat included) clicks; the release then
            // adds none.
            if (RepeatMode) {
                FSpaceClicked = true;
                ButtonClick();
            }
        } else if (m.WParam == VK_RETURN) {
            ButtonClick();
        }
        // Key messages are never consumed here, and the base class still sees them.
        return false;
    case WM_KEYUP:
        if (m.WParam == VK_SPACE && Down()) {
            SetDown(false);
            // std::exchange reads the flag and clears it. In normal mode, pressing Space sets Down
            // and releasing it gives one click. In repeat mode the key-down already clicked, so
            // the release gives none.
            if (!std::exchange(FSpaceClicked, false)) ButtonClick();
        }
        return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!IsDesigning() && !Focused()) {
            // While SetFocus runs, FFocusing makes CN_COMMAND messages be swallowed (see 109).
            FFocusing = true;
            SetFocus();
            FFocusing = false;
            return !Focused();  // a button that could not take the focus ignores the press
        }
        return false;
    case CN_COMMAND:
        return FFocusing;
    default:
        return false;
    }
}

void TbsSkinButton::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case WM_ERASEBKGND:
        // Erased into another control's canvas (a picture of this one), the whole button is painted
        // there. Its own surface is erased just before its paint, which draws it anyway.
        if (m.WParam && reinterpret_cast<TCanvas *>(m.WParam) != &Canvas() && !Painting()) Perform(WM_PAINT, m.WParam, 0);
        m.Result = 1;
        return;
    case CM_MOUSEENTER: {
        TbsButtonBase::Dispatch(m);
        if (!Enabled()) return;
        FMouseIn = true;
        const bool down = Down();
        // An ungrouped button shows the hover effect when it is unfocused or held down, and a
        // grouped one when it is not down. A focused ungrouped button that is up already wears its
        // focus look.
        if ((GroupIndex() == 0 && (!Focused() || down)) || (GroupIndex() != 0 && !down)) {
            ShowPointerEntered();
        }
        RestartRepeatOnEnter();
        return;
    }
    case CM_MOUSELEAVE: {
        TbsButtonBase::Dispatch(m);
        // An active default button that is not focused keeps FMouseIn on leaving, so it stays lit
        // as the default.
        if (!(FDefault && FCanFocused && FActive && !Focused())) FMouseIn = false;
        const bool down = Down();
        if ((GroupIndex() == 0 && (!Focused() || down)) || (GroupIndex() != 0 && !down)) {
            StartAnimation(false);
            Redraw();
        }
        PauseRepeatOnLeave();
        return;
    }
    case WM_SETFOCUS:
        TbsButtonBase::Dispatch(m);
        if (FCanFocused) {
            StartAnimation(true);
            Redraw();
        }
        return;
    case WM_KILLFOCUS:
        StopRepeat();
        // Losing focus lifts an ungrouped button held down by Space through SetDownValue, with no
        // click. The cleared flag makes the next press start fresh.
        if (Down() && GroupIndex() == 0) SetDownValue(false);
        FSpaceClicked = false;
        TbsButtonBase::Dispatch(m);
        if (FCanFocused) {
            StartAnimation(false);
            Redraw();
        }
        return;
    case CM_FOCUSCHANGED:
        FocusChanged(reinterpret_cast<TControl *>(m.LParam));
        TbsButtonBase::Dispatch(m);
        return;
    case CM_ENABLEDCHANGED:
        TbsButtonBase::Dispatch(m);
        if (MorphEnabled()) {
            StopMorph();
            // The morph is dropped at 0 together with hover and any press, so an enable change
            // always repaints from a plain state.
            FMorphProgress = 0;
        }
        FMouseIn = false;
        AbandonPress();
        Repaint();
        return;
    case CM_DIALOGKEY:
        // A default button out of the user's reach (hidden, or on a hidden or disabled panel) does
        // not answer Enter.
        if (m.WParam == VK_RETURN && FActive && CanFocus()) {
            ButtonClick();
            m.Result = 1;
            return;
        }
        if (m.WParam == VK_ESCAPE && Cancel && FCanFocused && !(KeyboardShiftState() & (ssShift | ssCtrl | ssAlt)) &&
            CanFocus()) {
            ButtonClick();
            m.Result = 1;
            return;
        }
        TbsButtonBase::Dispatch(m);
        return;
    case CM_DIALOGCHAR:
        // The accelerator focuses the button before clicking it, and only for a focusable button
        // that can take focus now.
        if (IsAccel(static_cast<char32_t>(m.WParam), Caption()) && CanFocus() && FCanFocused) {
            SetFocus();
            ButtonClick();
            m.Result = 1;
            return;
        }
        TbsButtonBase::Dispatch(m);
        return;
    default:
        TbsButtonBase::Dispatch(m);
    }
}

void TbsSkinButton::FocusChanged(TControl *to)
{
    const bool toButton = dynamic_cast<TbsSkinButton *>(to) != nullptr;
    // Focus on this button makes it active and focus on another skinned button makes it inactive.
    // Focus anywhere else falls back to FDefault: moving focus to an edit box makes a default
    // button answer Enter again.
    FActive = to == this ? true : toButton ? false : FDefault;
    if (!(FCanFocused && FDefault) || to == this) return;
    // Only a focusable default button changes its lit look. It goes dark when another button takes
    // focus and lights at full morph, with no fade, when a non-button takes it.
    if (toButton && FMouseIn) {
        FMouseIn = false;
        Redraw();
    } else if (!toButton && !FMouseIn) {
        if (MorphEnabled()) FMorphProgress = 1;
        FMouseIn = true;
        Redraw();
    }
}

void TbsSkinButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) ReleaseLeft();
    // The base MouseUp runs only while the button is visible; the left-button release comes first
    // either way.
    if (Visible()) TbsButtonBase::MouseUp(button, shift, x, y);
}

// --- painting --------------------------------------------------------------------------------------

bool TbsSkinButton::DrawnDown() const
{
    // Shows the pressed look when the button is down and the pointer is inside, when it is grouped
    // (it stays down), or when it is focused while FPressed is false. A down button with the
    // pointer dragged outside, FPressed set and no group is drawn up.
    return Down() && (FMouseIn || GroupIndex() != 0 || (Focused() && !FPressed));
}

void TbsSkinButton::Paint()
{
    if (Width() < 1 || Height() < 1) return;
    GetSkinData();
    if (FIndex == -1) {
        TbsButtonBase::Paint();  // the default look
        return;
    }
    TBitmap b(Width(), Height());
    const bool focused = FCanFocused && Focused();
    // A morph in progress paints a cross-fade straight onto the canvas and skips the state choice
    // below.
    if (MorphEnabled() && FMorphProgress > 0 && FMorphProgress < 1 && Enabled()) {
        DrawMorph(Canvas(), [this](TBitmap &face, const TRect &r, bool down, bool hot) { DrawStateImage(face, r, down, hot); });
        return;
    }
    // Precedence runs disabled picture, then pressed, then focused picture (not during an
    // animation), then normal, and active otherwise.
    if (!Enabled() && !IsNullRect(FSkin.DisabledSkinRect))
        DrawStateImage(b, FSkin.DisabledSkinRect, false, false);
    else if (DrawnDown())
        DrawStateImage(b, FSkin.DownSkinRect, true, true);
    else if (focused && !IsNullRect(FSkin.FocusedSkinRect) && !AnimationRunning())
        DrawStateImage(b, FSkin.FocusedSkinRect, false, true);
    else if (!focused && !FMouseIn) {
        // A cold button with a morph left at 1, set by FocusChanged or ApplySkinData, keeps its
        // active picture.
        if (MorphEnabled() && FMorphProgress == 1)
            DrawStateImage(b, FActiveRect, false, true);
        else
            DrawStateImage(b, FNormalRect, false, false);
    } else {
        DrawStateImage(b, FActiveRect, false, true);
    }
    Canvas().Draw(0, 0, b);
}

void TbsSkinButton::DrawStateImage(TBitmap &b, const TRect &r, bool down, bool hot)
{
    // The face is drawn first and returns the rectangle for the text, focus rectangle, hook, glyph
    // and caption.
    const TRect textRect = DrawSkinFace(b, r);
    TCanvas &c = b.Canvas();
    SetSkinFont(c, down, hot);
    if (FSkin.ShowFocus && Focused()) {
        c.Brush.Color = SkinData()->SkinColors.BtnFace;
        c.Brush.Style = bsSolid;
        c.DrawFocusRect(textRect);
    }
    bool drawDefault = true;
    if (OnPaint) OnPaint(c, textRect, down, hot, drawDefault);
    // The content takes the pressed offset only when the state is both down and hot.
    if (drawDefault) DrawContent(c, textRect, down, hot, down && hot, Caption());
}

void TbsSkinButton::DrawDefaultImage(TBitmap &b)
{
    TCanvas &c = b.Canvas();
    const bool drawnDown = DrawnDown();
    // The default face looks hot when the pointer is inside or the button has focus.
    DrawDefaultFace(c, ClientRect(), drawnDown, FMouseIn || Focused());
    SetDefaultFont(c);
    bool drawDefault = true;
    // The hook receives Down() and FMouseIn, while the content's pressed offset uses DrawnDown().
    if (OnPaint) OnPaint(c, ClientRect(), Down(), FMouseIn, drawDefault);
    if (drawDefault) DrawContent(c, ClientRect(), Down(), FMouseIn, drawnDown, Caption());
}
