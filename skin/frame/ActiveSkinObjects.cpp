/*
 * Drives the frame objects: each one picks a look from the skin pictures, reacts to the non-client
 * mouse, and steps its morph or frame animation. Constructors copy rectangles and flags from a
 * descriptor. After that the frame calls Draw, the Mouse methods and AnimateStep, and the objects
 * call back into the frame through RedrawObject, StartMorph, StartAnimate, the popups and
 * RunCommand, and fire its events. Draw chooses a look from the shared state flags MouseIn,
 * Active, Down, MenuOpen and MorphKf. Those flags are changed only by the mouse handlers and
 * SetDown.
 */
#include "skin/frame/ActiveSkinObjects.h"

#include <algorithm>

#include "platform/ui/menus/Menus.h"
#include "skin/data/GlyphDraw.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinImages.h"
#include "skin/data/SkinObjectDescriptors.h"
#include "skin/data/SkinValues.h"
#include "skin/data/TextDraw.h"
#include "skin/data/bsEffects.h"
#include "skin/frame/DefaultHighlight.h"
#include "skin/frame/SkinFrame.h"

namespace {

// Elapsed counters advance in these units. Any interval shorter than one tick is raised to one
// tick.
constexpr int kAnimateTick = 25;  // ms of one animation step

const TBitmap *ActivePictureOf(TbsSkinData *skin, int index)
{
    // Without skin data there is never an active picture, so every later look drawn from
    // ActivePicture draws nothing.
    return skin ? skin->GetActivePicture(index) : nullptr;
}

// A rectangle `width` wide starting `index` - 1 widths right of `base`.
TRect FrameOf(const TRect &base, int index)
{
    // Example: base (10,0,30,20) and index 3 give w 20 and the rectangle (50,0,70,20), the third
    // frame of the strip. Index 1 gives base itself.
    const int w = base.Width();
    return Rect(base.Left + (index - 1) * w, base.Top, base.Left + index * w, base.Bottom);
}

}  // namespace

void DrawSkinPart(TCanvas &canvas, const TRect &dest, const TBitmap *picture, const TRect &source)
{
    // Only the top-left of dest is used; the size comes from source, so nothing is stretched.
    if (!picture || picture->Empty() || IsNullRect(source)) return;
    // A rectangle reaching outside the picture comes from a faulty skin: nothing is read there.
    if (source.Left < 0 || source.Top < 0 || source.Right > picture->Width() || source.Bottom > picture->Height())
        return;
    canvas.DrawBitmap(Rect(dest.Left, dest.Top, dest.Left + source.Width(), dest.Top + source.Height()), *picture,
                      source);
}

// --- base ----------------------------------------------------------------------------------------------

TbsActiveSkinObject::TbsActiveSkinObject(TbsSkinFrame &frame, const TbsDataSkinObject *data)
    : Parent(frame), SkinData(frame.SkinData())
{
    // The frame picture is taken even without a descriptor, so built-in buttons also get it.
    if (SkinData && SkinData->Picture) Picture = SkinData->Picture.get();
    if (!data) return;
    IDName = data->IDName;
    Hint = data->Hint;
    SkinRectInAPicture = data->SkinRectInAPicture;
    SkinRect = data->SkinRect;
    // The active rectangle is kept only when its picture exists, so a hot look is never chosen
    // while its picture is absent.
    ActivePicture = ActivePictureOf(SkinData, data->ActivePictureIndex);
    ActiveSkinRect = ActivePicture ? data->ActiveSkinRect : TRect{};
    InActiveSkinRect = data->InActiveSkinRect;
    // Without an active look there is nothing to blend towards, so morphing is switched off.
    Morphing = data->Morphing && !IsNullRect(ActiveSkinRect);
    MorphKind = data->MorphKind;
    // ObjectRect starts at the skin place; the frame may move or resize it afterwards.
    ObjectRect = SkinRect;
}

bool TbsActiveSkinObject::CanMorphing() const
{
    return Morphing && SkinData && !SkinData->Empty && SkinData->EnableSkinEffects;
}

bool TbsActiveSkinObject::MorphFinished() const
{
    // A hot object morphs towards 1 and a cold one towards 0; it is finished once it reaches that
    // end. Example: Active with MorphKf 0.6 is not finished, while not Active with MorphKf 0 is.
    return Active ? MorphKf >= 1 : MorphKf <= 0;
}

void TbsActiveSkinObject::ReDraw() { Parent.RedrawObject(this); }

TRect TbsActiveSkinObject::ScreenRect() const
{
    // Window coordinates are shifted by the window's origin to give screen coordinates.
    const TPoint origin = Parent.WindowOrigin();
    TRect r = ObjectRect;
    OffsetRect(r, origin.X, origin.Y);
    return r;
}

void TbsActiveSkinObject::DrawMorph(TCanvas &canvas, const TBitmap *fromPicture, const TRect &from,
                                    const TBitmap *toPicture, const TRect &to)
{
    const int w = ObjectRect.Width(), h = ObjectRect.Height();
    // An empty object would give zero-sized bitmaps, so nothing is drawn.
    if (w < 1 || h < 1) return;
    TBitmap a(w, h), b(w, h);
    // Both looks are drawn at the origin of bitmaps the object's size, so a larger source
    // rectangle is cut to ObjectRect.
    DrawSkinPart(a.Canvas(), Rect(0, 0, w, h), fromPicture, from);
    DrawSkinPart(b.Canvas(), Rect(0, 0, w, h), toPicture, to);
    TbsEffectBmp ea(a), eb(b);
    // MorphKf is clamped, so a value past either end blends no further than the target look.
    ea.MorphByKind(MorphKind, eb, std::clamp(MorphKf, 0.0, 1.0));
    ea.Draw(canvas, ObjectRect.Left, ObjectRect.Top);
}

void TbsActiveSkinObject::Draw(TCanvas &canvas, bool force)
{
    if (!Parent.SkinLoaded()) return;
    // Priority: the inactive look (for an enabled object on an inactive form) wins even over hot
    // and morphing. Next comes a running morph, then the hot look, and last the normal look. The
    // normal look is drawn only when forced or when it lies in the active picture, because
    // otherwise the frame picture already shows it.
    if (Enabled && !Parent.FormIsActive() && !IsNullRect(InActiveSkinRect))
        DrawSkinPart(canvas, ObjectRect, ActivePicture, InActiveSkinRect);
    else if (CanMorphing() && !MorphFinished())
        DrawMorph(canvas, NormalPicture(), SkinRect, ActivePicture, ActiveSkinRect);
    else if (Active && !IsNullRect(ActiveSkinRect))
        DrawSkinPart(canvas, ObjectRect, ActivePicture, ActiveSkinRect);
    else if (force || SkinRectInAPicture)
        DrawSkinPart(canvas, ObjectRect, NormalPicture(), SkinRect);
}

void TbsActiveSkinObject::MouseDown(int x, int y, TMouseButton button)
{
    // The event fires whatever Enabled says; subclasses decide on pressing themselves.
    if (Parent.OnMouseDownEvent) Parent.OnMouseDownEvent(IDName, x, y, ObjectRect, button);
}

void TbsActiveSkinObject::MouseUp(int x, int y, TMouseButton button)
{
    // A release outside the object reports nothing.
    if (MouseIn && Parent.OnMouseUpEvent) Parent.OnMouseUpEvent(IDName, x, y, ObjectRect, button);
}

void TbsActiveSkinObject::MouseMove(int x, int y)
{
    if (Parent.OnMouseMoveEvent) Parent.OnMouseMoveEvent(IDName, x, y, ObjectRect);
}

void TbsActiveSkinObject::MouseEnter()
{
    MouseIn = true;
    Active = true;
    // Only objects with a hot look repaint. With morphing on, the frame's morph takes over the
    // repaint instead of an immediate redraw.
    if (!IsNullRect(ActiveSkinRect)) {
        if (CanMorphing())
            Parent.StartMorph();
        else
            ReDraw();
    }
    if (Parent.OnMouseEnterEvent) Parent.OnMouseEnterEvent(IDName);
}

void TbsActiveSkinObject::MouseLeave()
{
    MouseIn = false;
    Active = false;
    if (!IsNullRect(ActiveSkinRect)) {
        if (CanMorphing())
            Parent.StartMorph();
        else
            ReDraw();
    }
    if (Parent.OnMouseLeaveEvent) Parent.OnMouseLeaveEvent(IDName);
}

// --- user object ---------------------------------------------------------------------------------------

void TbsUserObject::Draw(TCanvas &canvas, bool)
{
    // Nothing of the skin is drawn; the whole look is the program's paint event.
    if (Parent.OnPaintEvent) Parent.OnPaintEvent(IDName, canvas, ObjectRect);
}

// --- button --------------------------------------------------------------------------------------------

TbsSkinButtonObject::TbsSkinButtonObject(TbsSkinFrame &frame, const TbsDataSkinButton *data)
    : TbsActiveSkinObject(frame, data)
{
    if (!data) return;
    DisableSkinRect = data->DisableSkinRect;
    DownSkinRect = data->DownRect;
}

bool TbsSkinButtonObject::MorphFinished() const
{
    // While a menu holds the button down, the morph never counts as finished. So once the pointer
    // leaves, Draw keeps the blend at the current MorphKf rather than the normal look.
    if (HasMenu && Down) return false;
    return TbsActiveSkinObject::MorphFinished();
}

void TbsSkinButtonObject::SetDown(bool value)
{
    Down = value;
    // While hot, the pressed look replaces a half-done blend: MorphKf jumps to the hot end.
    if (CanMorphing() && Active) MorphKf = 1;
    ReDraw();
    // On release, a morph is restarted so the look can fade back if the pointer has left
    // meanwhile.
    if (CanMorphing() && !Down) Parent.StartMorph();
}

void TbsSkinButtonObject::Draw(TCanvas &canvas, bool force)
{
    // Button looks come from the active picture when there is one, else from the frame picture.
    const TBitmap *looks = ActivePicture ? ActivePicture : Picture;
    // Disabled beats pressed. The pressed look shows only while the pointer is still over the
    // button; otherwise the base look rules apply.
    if (!Enabled && !IsNullRect(DisableSkinRect))
        DrawSkinPart(canvas, ObjectRect, looks, DisableSkinRect);
    else if (Down && MouseIn && !IsNullRect(DownSkinRect))
        DrawSkinPart(canvas, ObjectRect, looks, DownSkinRect);
    else
        TbsActiveSkinObject::Draw(canvas, force);
}

void TbsSkinButtonObject::MouseDown(int x, int y, TMouseButton button)
{
    if (Enabled && button == mbLeft && !Down) {
        // An item without children pops nothing up: the button comes up on the release.
        HasMenu = MenuItem && MenuItem->Count() > 0;
        // The button is drawn down before the menu pops up, so it shows pressed while the menu is
        // open.
        SetDown(true);
        if (HasMenu) Parent.PopupObjectMenu(MenuItem, ScreenRect(), PopupUp);
    }
    TbsActiveSkinObject::MouseDown(x, y, button);
}

void TbsSkinButtonObject::MouseUp(int x, int y, TMouseButton button)
{
    // A button with an open menu is not lifted by the release.
    if (Enabled && button == mbLeft && !HasMenu && Down) SetDown(false);
    TbsActiveSkinObject::MouseUp(x, y, button);
}

void TbsSkinButtonObject::MouseEnter()
{
    // Coming back over a held button snaps straight to the pressed look, without morphing.
    if (Down && !IsNullRect(DownSkinRect)) {
        MouseIn = true;
        Active = true;
        MorphKf = 1;
        ReDraw();
        if (Parent.OnMouseEnterEvent) Parent.OnMouseEnterEvent(IDName);
        return;
    }
    TbsActiveSkinObject::MouseEnter();
}

void TbsSkinButtonObject::MouseLeave()
{
    // With its menu open the button keeps Active, so it stays hot while the pointer is away.
    if (Down && HasMenu) {
        MouseIn = false;
        if (Parent.OnMouseLeaveEvent) Parent.OnMouseLeaveEvent(IDName);
        return;
    }
    // Unlike the base, this always repaints or morphs, even without a hot look, so a pressed look
    // cannot linger.
    MouseIn = false;
    Active = false;
    if (CanMorphing())
        Parent.StartMorph();
    else
        ReDraw();
    if (Parent.OnMouseLeaveEvent) Parent.OnMouseLeaveEvent(IDName);
}

// --- standard caption button ---------------------------------------------------------------------------

TbsSkinStdButtonObject::TbsSkinStdButtonObject(TbsSkinFrame &frame, const TbsDataSkinStdButton *data)
    : TbsSkinButtonObject(frame, data), FromDescriptor(data != nullptr)
{
    if (!data) return;
    Command = data->Command;
    RestoreRect = data->RestoreRect;
    RestoreActiveRect = data->RestoreActiveRect;
    RestoreInActiveRect = data->RestoreInActiveRect;
    RestoreDownRect = data->RestoreDownRect;
}

TbsSkinStdButtonObject::TbsSkinStdButtonObject(TbsSkinFrame &frame, const std::string &idName, TbsStdCommand command)
    : TbsSkinButtonObject(frame, nullptr), Command(command)
{
    IDName = idName;
    SkinRectInAPicture = true;
    SkinRect = ObjectRect = Rect(0, 0, 1, 1);
}

bool TbsSkinStdButtonObject::RestoreForm() const
{
    // Only maximise, minimise and roll-up have a second state. Maximise shows restore while
    // maximised, minimise while minimised, and roll-up while rolled up.
    switch (Command) {
    case cmMaximize: return Parent.WindowState() == kStateMaximized;
    case cmMinimize: return Parent.WindowState() == kStateMinimized;
    case cmRollUp: return Parent.RollUpState();
    default: return false;
    }
}

// A descriptor button also falls back to the built-in look while no skin is loaded.
bool TbsSkinStdButtonObject::DrawsDefault() const { return !FromDescriptor || !Parent.SkinLoaded(); }

void TbsSkinStdButtonObject::MouseEnter()
{
    TbsSkinButtonObject::MouseEnter();
    // Entering redraws only a button with a hot picture; the built-in hot face has none, and was
    // seen only when another button's leaving repainted the frame.
    if (DrawsDefault()) ReDraw();
}

void TbsSkinStdButtonObject::Draw(TCanvas &canvas, bool force)
{
    if (DrawsDefault()) {
        DrawDefault(canvas);
        return;
    }
    // A disabled skinned standard button draws nothing, leaving the frame picture's look.
    if (!Enabled) return;
    // The system-menu button shows the form's small icon in place of its skin look.
    if (Command == cmSysMenu && Parent.ShowIcon() && SkinRectInAPicture) {
        Parent.Form().DrawSmallIcon(canvas, ObjectRect.Left, ObjectRect.Top);
        return;
    }
    // The restore looks follow the same order as the normal ones, inactive first, and are all cut
    // from the active picture.
    if (RestoreForm() && !IsNullRect(RestoreRect)) {
        if (!Parent.FormIsActive() && !IsNullRect(RestoreInActiveRect))
            DrawSkinPart(canvas, ObjectRect, ActivePicture, RestoreInActiveRect);
        else if (Down && MouseIn && !IsNullRect(RestoreDownRect))
            DrawSkinPart(canvas, ObjectRect, ActivePicture, RestoreDownRect);
        else if (CanMorphing() && !MorphFinished())
            DrawMorph(canvas, ActivePicture, RestoreRect, ActivePicture, RestoreActiveRect);
        else if (Active && !IsNullRect(RestoreActiveRect))
            DrawSkinPart(canvas, ObjectRect, ActivePicture, RestoreActiveRect);
        else
            DrawSkinPart(canvas, ObjectRect, ActivePicture, RestoreRect);
        return;
    }
    TbsSkinButtonObject::Draw(canvas, force);
}

void TbsSkinStdButtonObject::DrawDefault(TCanvas &canvas)
{
    const int w = ObjectRect.Width(), h = ObjectRect.Height();
    if (w < 1 || h < 1) return;
    // The button is composed off-screen and copied once.
    TBitmap b(w, h);
    TCanvas &c = b.Canvas();
    const bool hot = Active && Enabled;
    const bool pressed = hot && Down && MouseIn;
    c.Brush.Style = bsSolid;
    if (hot) {
        DrawDefaultHighlight(c, Rect(0, 0, w, h), pressed);
    } else {
        c.Brush.Color = clBtnFace;
        c.FillRect(Rect(0, 0, w, h));
    }
    const int shift = pressed ? 1 : 0;
    // The glyph's corner sits left of and above the centre, shifted 1 right and down while
    // pressed. Example: an 18×16 button gives (4,4), or (5,5) when pressed.
    const int x = w / 2 - 5 + shift, y = h / 2 - 4 + shift;
    const TColor color = Enabled ? clBtnText : clBtnShadow;
    switch (Command) {
    case cmClose: DrawCloseGlyph(c, x, y, color); break;
    case cmMaximize:
        if (Parent.WindowState() == kStateMaximized)
            DrawRestoreGlyph(c, x, y, color);
        else
            DrawMaximizeGlyph(c, x, y, color);
        break;
    case cmMinimize:
        if (Parent.WindowState() == kStateMinimized)
            DrawRestoreGlyph(c, x, y, color);
        else
            DrawMinimizeGlyph(c, x, y, color);
        break;
    case cmSysMenu:
        if (Parent.ShowIcon())
            Parent.Form().DrawSmallIcon(c, (w - GetSystemMetrics(SM_CXSMICON)) / 2, (h - GetSystemMetrics(SM_CYSMICON)) / 2);
        else
            DrawHollowBarGlyph(c, x, y, color);
        break;
    case cmRollUp:
        if (Parent.RollUpState())
            DrawTriangleDownGlyph(c, x, y, color);
        else
            DrawTriangleUpGlyph(c, x, y, color);
        break;
    case cmMinimizeToTray: DrawSquareGlyph(c, x, y, color); break;
    default: break;
    }
    canvas.Draw(ObjectRect.Left, ObjectRect.Top, b);
}

void TbsSkinStdButtonObject::MouseDown(int, int, TMouseButton button)
{
    // A standard button fires no OnMouseDownEvent of its own.
    if (!Enabled || button != mbLeft || Down) return;
    // HasMenu is set before SetDown, so the morph and the release treat the button as held by its
    // menu.
    if (Command == cmSysMenu) HasMenu = true;
    SetDown(true);
    if (Command == cmSysMenu) Parent.PopupSystemMenuAt(ScreenRect());
}

void TbsSkinStdButtonObject::MouseUp(int x, int y, TMouseButton button)
{
    // A release with the menu open, or with another button, only reports the event.
    if (!Enabled || button != mbLeft || HasMenu) {
        TbsActiveSkinObject::MouseUp(x, y, button);
        return;
    }
    // The command runs only if the pointer stayed on the button: leaving clears Active, so a
    // release outside does nothing.
    const bool run = Active && Down;
    if (Command == cmClose) {
        // The button comes up before the window may go.
        if (Down) SetDown(false);
        TbsActiveSkinObject::MouseUp(x, y, button);
        if (run) Parent.RunCommand(Command);
        return;
    }
    // Other commands run while the button is still drawn down, and the button comes up afterwards.
    if (run) Parent.RunCommand(Command);
    if (Down) SetDown(false);
    TbsActiveSkinObject::MouseUp(x, y, button);
}

void TbsSkinStdButtonObject::DblClick()
{
    // Double-clicking the system-menu button closes the form.
    if (Command == cmSysMenu) Parent.CloseForm();
}

// --- animate object ------------------------------------------------------------------------------------

TbsSkinAnimateObject::TbsSkinAnimateObject(TbsSkinFrame &frame, const TbsDataSkinAnimate *data)
    : TbsActiveSkinObject(frame, data)
{
    // Animated objects never morph; their looks change frame by frame.
    Morphing = false;
    if (!data) return;
    // Counts from a skin file are taken only within sense: at least one frame, and never a strip
    // wider than the picture it is cut from.
    CountFrames = std::max(1, data->CountFrames);
    // Example: a picture 100 wide, SkinRect left 10 and width 20, and 8 frames requested give
    // (100−10)/20 = 4, so only 4 frames are used.
    if (const TBitmap *p = NormalPicture(); p && SkinRect.Width() > 0)
        CountFrames = std::clamp(CountFrames, 1, std::max(1, (p->Width() - SkinRect.Left) / SkinRect.Width()));
    TimerInterval = std::max(kAnimateTick, data->TimerInterval);
    Cycle = data->Cycle;
    ButtonStyle = data->ButtonStyle;
    Command = data->Command;
    DownSkinRect = data->DownSkinRect;
    RestoreRect = data->RestoreRect;
    RestoreActiveRect = data->RestoreActiveRect;
    RestoreDownRect = data->RestoreDownRect;
    RestoreInActiveRect = data->RestoreInActiveRect;
}

bool TbsSkinAnimateObject::RestoreForm() const
{
    switch (Command) {
    // Unlike the standard button, a restore state counts only when a restore look exists.
    case cmMaximize: return Parent.WindowState() == kStateMaximized && !IsNullRect(RestoreRect);
    case cmMinimize: return Parent.WindowState() == kStateMinimized && !IsNullRect(RestoreRect);
    case cmRollUp: return Parent.RollUpState() && !IsNullRect(RestoreRect);
    default: return false;
    }
}

void TbsSkinAnimateObject::Draw(TCanvas &canvas, bool)
{
    if (!Parent.SkinLoaded()) return;
    const bool restore = RestoreForm();
    const TRect base = restore ? RestoreRect : SkinRect;
    const TRect inactive = restore ? RestoreInActiveRect : InActiveSkinRect;
    const TRect down = restore ? RestoreDownRect : DownSkinRect;
    const TBitmap *picture = NormalPicture();
    // Priority: inactive look, then the open-menu look (down rectangle, else the last frame), then
    // pressed, then the current frame clamped into range.
    if (!Parent.FormIsActive() && !IsNullRect(inactive))
        DrawSkinPart(canvas, ObjectRect, picture, inactive);
    else if (MenuOpen)
        DrawSkinPart(canvas, ObjectRect, picture, IsNullRect(down) ? FrameOf(base, CountFrames) : down);
    else if (Down && MouseIn && !IsNullRect(down))
        DrawSkinPart(canvas, ObjectRect, picture, down);
    else
        DrawSkinPart(canvas, ObjectRect, picture, FrameOf(base, std::clamp(FrameIndex, 1, CountFrames)));
}

void TbsSkinAnimateObject::Start(bool increasing)
{
    Increasing = increasing;
    Running = true;
    // Elapsed restarts at one tick. Example: TimerInterval 100 needs four AnimateStep calls (25,
    // 50, 75, then 100 advances), so one frame every 100 ms.
    Elapsed = kAnimateTick;
    Parent.StartAnimate();
}

bool TbsSkinAnimateObject::AnimateStep()
{
    // A held button pauses the animation and reports no movement.
    if (!Running || Down) return false;
    if (Elapsed < TimerInterval) {
        Elapsed += kAnimateTick;
        return true;
    }
    Elapsed = kAnimateTick;
    if (Increasing) {
        // Forwards, a cycling strip wraps to frame 1 and keeps running; otherwise it stops on the
        // last frame. With a single frame it stops at once.
        ++FrameIndex;
        if (FrameIndex > CountFrames) FrameIndex = Cycle ? 1 : CountFrames;
        if (!Cycle && FrameIndex == CountFrames) Running = false;
    } else {
        // Backwards, the strip always stops on frame 1, cycling or not; a cycling strip only wraps
        // from below 1 to the last frame first.
        --FrameIndex;
        if (FrameIndex < 1) FrameIndex = Cycle ? CountFrames : 1;
        if (FrameIndex == 1) Running = false;
    }
    // Reports movement even on the step that stops the animation, so that final frame is drawn.
    ReDraw();
    return true;
}

void TbsSkinAnimateObject::MouseEnter()
{
    MouseIn = true;
    Active = true;
    // Only a button-style strip animates on hover.
    if (ButtonStyle) Start(true);
    if (Parent.OnMouseEnterEvent) Parent.OnMouseEnterEvent(IDName);
}

void TbsSkinAnimateObject::MouseLeave()
{
    MouseIn = false;
    Active = false;
    // While its menu is open, leaving does not rewind the strip.
    if (ButtonStyle && !MenuOpen) Start(false);
    if (Parent.OnMouseLeaveEvent) Parent.OnMouseLeaveEvent(IDName);
}

void TbsSkinAnimateObject::MouseDown(int x, int y, TMouseButton button)
{
    if (ButtonStyle && Enabled && button == mbLeft) {
        Down = true;
        // With a pressed look, the strip jumps to its last frame, so that frame shows after
        // release.
        if (!IsNullRect(DownSkinRect)) FrameIndex = CountFrames;
        ReDraw();
        if (Command == cmSysMenu) {
            MenuOpen = true;
            // The system menu pops up on press, not on release.
            Parent.PopupSystemMenuAt(ScreenRect());
        }
    }
    TbsActiveSkinObject::MouseDown(x, y, button);
}

void TbsSkinAnimateObject::MouseUp(int x, int y, TMouseButton button)
{
    if (ButtonStyle && Enabled && button == mbLeft && Down && !MenuOpen) {
        Down = false;
        ReDraw();
        // The command runs only when the release happens over the button. The system menu has
        // already been handled on press.
        const bool run = MouseIn;
        TbsActiveSkinObject::MouseUp(x, y, button);
        if (!run || Command == cmSysMenu) return;
        if (Command != cmDefault) {
            Parent.RunCommand(Command);
        } else if (MenuItem && MenuItem->Count() > 0) {
            MenuOpen = true;
            ReDraw();
            Parent.PopupObjectMenu(MenuItem, ScreenRect(), false);
        }
        return;
    }
    TbsActiveSkinObject::MouseUp(x, y, button);
}

void TbsSkinAnimateObject::DblClick()
{
    if (ButtonStyle && Command == cmSysMenu) Parent.CloseForm();
}

// --- caption -------------------------------------------------------------------------------------------

TbsSkinCaptionObject::TbsSkinCaptionObject(TbsSkinFrame &frame, const TbsDataSkinCaption *data)
    : TbsActiveSkinObject(frame, data), Data(*data)
{
}

void TbsSkinCaptionObject::MouseEnter()
{
    // The caption changes no look on hover: Active and the redraw are left alone.
    MouseIn = true;
    if (Parent.OnMouseEnterEvent) Parent.OnMouseEnterEvent(IDName);
}

void TbsSkinCaptionObject::MouseLeave()
{
    MouseIn = false;
    if (Parent.OnMouseLeaveEvent) Parent.OnMouseLeaveEvent(IDName);
}

bool TbsSkinCaptionObject::AnimateStep()
{
    if (!AnimationRunning) return false;
    // Intervals work as in the animated strip: one frame per interval, counted in 25 ms steps.
    const int interval = std::max(kAnimateTick, Data.AnimateInterval);
    if (Elapsed < interval) {
        Elapsed += kAnimateTick;
        return true;
    }
    Elapsed = kAnimateTick;
    // Frames run from 0 (no overlay) to FrameCount; a negative count is treated as 0.
    const int last = std::max(0, Data.FrameCount);
    // An active form plays the caption forwards to FrameCount and an inactive one backwards to 0.
    // Each direction stops at its end.
    if (Parent.FormIsActive()) {
        if (FrameIndex < last) ++FrameIndex;
        AnimationRunning = FrameIndex < last;
    } else {
        if (FrameIndex > 0) --FrameIndex;
        AnimationRunning = FrameIndex > 0;
    }
    ReDraw();
    return true;
}

void TbsSkinCaptionObject::Draw(TCanvas &canvas, bool) { DrawFace(canvas, true); }

void TbsSkinCaptionObject::DrawBehindLetters(TCanvas &canvas) { DrawFace(canvas, false); }

void TbsSkinCaptionObject::DrawLetters(TCanvas &canvas)
{
    if (!Parent.SkinLoaded() || ObjectRect.Width() < 1 || ObjectRect.Height() < 1) return;
    TRect text = TextRect();
    // TextRect is in caption coordinates, so it is moved back into window coordinates, where this
    // canvas draws.
    OffsetRect(text, ObjectRect.Left, ObjectRect.Top);
    DrawText(canvas, text, false, true);
}

TRect TbsSkinCaptionObject::TextRect() const
{
    // The text rectangle follows the caption's right edge and never reaches left of it.
    TRect text = Data.TextRect;
    text.Right += ObjectRect.Right - SkinRect.Right;
    text.Left = std::max(text.Left, ObjectRect.Left);
    // Without caption buttons nothing stands at either end of the caption (no system menu icon
    // either): the text may start as near its left end as it ends near the right one.
    if (Parent.HideCaptionButtons())
        text.Left = ObjectRect.Left + std::max(0, SkinRect.Right - Data.TextRect.Right);
    OffsetRect(text, -ObjectRect.Left, -SkinRect.Top);  // into the caption's own coordinates
    return text;
}

void TbsSkinCaptionObject::DrawFace(TCanvas &canvas, bool letters)
{
    if (!Parent.SkinLoaded()) return;
    const int w = ObjectRect.Width(), h = ObjectRect.Height();
    if (w < 1 || h < 1) return;
    const bool active = Parent.FormIsActive();
    // An inactive frame is cut from the inactive picture: the caption's look comes from there too.
    const TBitmap *normalPicture = NormalPicture();
    if (!active && !SkinRectInAPicture && SkinData->InActivePicture && !SkinData->InActivePicture->Empty())
        normalPicture = SkinData->InActivePicture.get();
    // Each look is built over a copy of what the canvas already shows under the caption. Gaps in
    // the look, a missing picture or a null rectangle therefore leave the frame showing.
    const auto look = [&](const TBitmap *picture, const TRect &source, TBitmap &into) {
        into.SetSize(w, h);
        // What lies under the caption in the frame already is the background of the text.
        into.Canvas().CopyRect(Rect(0, 0, w, h), canvas, ObjectRect);
        if (!picture || IsNullRect(source)) return;
        if (Data.StretchEffect) {
            TBitmap strip;
            CreateHSkinImage(0, 0, strip, true, h, w, source, *picture);
            into.Canvas().Draw(0, 0, strip);
        } else {
            DrawSkinPart(into.Canvas(), Rect(0, 0, w, h), picture, source);
        }
    };
    TBitmap face;
    // A morph blends the normal and the active looks, both built over the same background.
    if (CanMorphing() && !MorphFinished()) {
        TBitmap to;
        look(normalPicture, SkinRect, face);
        look(ActivePicture, ActiveSkinRect, to);
        TbsEffectBmp ea(face), eb(to);
        ea.MorphByKind(MorphKind, eb, std::clamp(MorphKf, 0.0, 1.0));
        ea.AssignTo(face);
    } else if (active && !IsNullRect(ActiveSkinRect)) {
        look(ActivePicture, ActiveSkinRect, face);
    } else {
        look(normalPicture, SkinRect, face);
    }
    // Frame 0 of the caption animation draws no overlay.
    if (Data.FrameCount > 0 && !IsNullRect(Data.AnimateSkinRect) && FrameIndex > 0)
        DrawSkinPart(face.Canvas(), Rect(0, 0, w, h), ActivePicture ? ActivePicture : Picture,
                     FrameOf(Data.AnimateSkinRect, FrameIndex));
    // Text and plate are drawn in caption coordinates into the face, and the face goes out in one
    // copy.
    DrawText(face.Canvas(), TextRect(), true, letters);
    canvas.Draw(ObjectRect.Left, ObjectRect.Top, face);
}

void TbsSkinCaptionObject::DrawText(TCanvas &canvas, const TRect &textRect, bool plate, bool letters)
{
    const bool active = Parent.FormIsActive();
    // A paint handler replaces the skin's text and plate entirely. It is called only in the pass
    // that draws letters.
    if (Parent.OnCaptionPaint) {
        if (letters) Parent.OnCaptionPaint(canvas, textRect, active);
        return;
    }
    std::string text = Parent.CaptionText();
    if (textRect.Width() < 1) return;
    TFont font;
    font.SetName(Data.FontName);
    font.SetHeight(Data.FontHeight);
    font.SetStyle(Data.FontStyle);
    if (SkinData && SkinData->ResourceStrData()) font.SetCharset(SkinData->ResourceStrData()->CharSet);
    canvas.Font = font;
    const int th = canvas.TextHeight(text);
    // Example: textRect top 2, height 16 and text height 13 give y = 3.
    const int y = textRect.Top + (textRect.Height() - th) / 2;
    const TBitmap *framePicture = ActivePicture ? ActivePicture : Picture;
    const bool framed = !IsNullRect(Data.FrameRect) && framePicture;
    // The frame behind the text, `width` wide with its left end at `left`.
    const auto drawFrame = [&](int left, int width) {
        // The active plate look is used only when the skin has one.
        const TRect source = active && !IsNullRect(Data.ActiveFrameRect) ? Data.ActiveFrameRect : Data.FrameRect;
        TBitmap strip;
        CreateHSkinImage(Data.FrameLeftOffset, Data.FrameRightOffset, strip, false, source.Height(), std::max(1, width),
                         source, *framePicture);
        // The plate is raised by its text area's top, so the letters sit inside that area.
        canvas.Draw(left, y - Data.FrameTextRect.Top, strip);
    };
    // A full frame's size and place owe nothing to the text: it belongs to the caption bar, which
    // keeps its look when the caption is empty.
    if (plate && framed && Data.FullFrame) {
        const int offset = Parent.Metrics().ButtonsOffset;
        // A full plate spans the caption less ButtonsOffset at each end.
        drawFrame(offset, ObjectRect.Width() - 2 * offset);
    }
    // Behind the letters only a plate hugging the text needs the text measured.
    const bool plateAtText = plate && framed && !Data.FullFrame;
    // An empty caption, or a pass that draws neither letters nor a text-hugging plate, stops
    // before measuring.
    if (text.empty() || (!letters && !plateAtText)) return;
    // CorrectTextByWidth may shorten the text to fit the rectangle's width before it is measured.
    CorrectTextByWidth(canvas, text, textRect.Width());
    const int tw = canvas.TextWidth(text);
    int x = textRect.Left;
    if (Data.Alignment == taRightJustify)
        x = textRect.Right - tw;
    else if (Data.Alignment == taCenter)
        x = textRect.Left + textRect.Width() / 2 - tw / 2;
    // A clear brush stops the letters from painting a background over the face.
    canvas.Brush.Style = bsClear;
    if (plateAtText) {
        // Example: FrameRect 40 wide with FrameTextRect left 8 and width 24 gives margins of 16.
        // Text 60 wide at x 100 then gets a plate from 92, 76 wide.
        const int margins = Data.FrameRect.Width() - Data.FrameTextRect.Width();
        drawFrame(x - Data.FrameTextRect.Left, tw + margins);
    }
    if (!letters) return;
    // The light copy goes one pixel up-left and the shadow one pixel down-right; the main colour
    // is drawn last, on top of both.
    if (Data.Light) {
        canvas.Font.SetColor(active ? Data.ActiveLightColor : Data.LightColor);
        canvas.TextOut(x - 1, y - 1, text);
    }
    if (Data.Shadow) {
        canvas.Font.SetColor(active ? Data.ActiveShadowColor : Data.ShadowColor);
        canvas.TextOut(x + 1, y + 1, text);
    }
    canvas.Font.SetColor(active ? Data.ActiveFontColor : Data.FontColor);
    canvas.TextOut(x, y, text);
}
