// The frame's side of its objects: making them from the skin, which of them take part, where they
// stand at the current size, which one is hot, and the mouse, morph and animation routing.
#include "skin/frame/SkinHint.h"
#include "skin/frame/SkinFrame.h"

#include <algorithm>

#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinObjectDescriptors.h"
#include "skin/data/SkinValues.h"

namespace {

// Returns the object's pointer as a T, or null when the object is not a T, so callers can test a
// kind and use it in one step.
template <class T>
T *As(const std::unique_ptr<TbsActiveSkinObject> &object)
{
    return dynamic_cast<T *>(object.get());
}

// Only standard buttons and animate objects carry a command. Every other kind, such as captions,
// plain buttons and user objects, reports cmDefault, so a switch on the result treats them like
// custom buttons.
TbsStdCommand CommandOf(const TbsActiveSkinObject &object)
{
    if (auto *button = dynamic_cast<const TbsSkinStdButtonObject *>(&object)) return button->Command;
    if (auto *animate = dynamic_cast<const TbsSkinAnimateObject *>(&object)) return animate->Command;
    return cmDefault;
}

// A caption button whose place the button row decides.
bool IsRowButton(const TbsActiveSkinObject &object)
{
    // Standard buttons always belong to the row. Animate objects belong only when ButtonStyle is
    // set.
    if (dynamic_cast<const TbsSkinStdButtonObject *>(&object)) return true;
    auto *animate = dynamic_cast<const TbsSkinAnimateObject *>(&object);
    return animate && animate->ButtonStyle;
}

// Where a rectangle of the frame picture stands once the frame is dx wider and dy higher: by the
// corner areas its corners lie in.
TRect MoveObjectRect(const TRect &r, const TbsSkinModel &skin, int dx, int dy)
{
    // The four corner areas come from the skin's frame points and the picture's own size. The
    // checks run in order: rectangles lying wholly in one corner come first, then rectangles that
    // span two corners. A rectangle that matches none is returned unchanged.
    const int pw = skin.Picture->Width(), ph = skin.Picture->Height();
    const TRect lt = Rect(0, 0, skin.Frame.LeftTopPoint.X, skin.Frame.LeftTopPoint.Y);
    const TRect rt = Rect(skin.Frame.RightTopPoint.X, 0, pw, skin.Frame.RightTopPoint.Y);
    const TRect lb = Rect(0, skin.Frame.LeftBottomPoint.Y, skin.Frame.LeftBottomPoint.X, ph);
    const TRect rb = Rect(skin.Frame.RightBottomPoint.X, skin.Frame.RightBottomPoint.Y, pw, ph);
    TRect m = r;
    const auto in = [](const TRect &area, int x, int y) { return PointInRect(area, Point(x, y)); };
    const auto whole = [&](const TRect &area) { return RectInRect(r, area); };
    const bool tlInLT = in(lt, r.Left, r.Top), tlInLB = in(lb, r.Left, r.Top), tlInRT = in(rt, r.Left, r.Top);
    const bool brInRB = in(rb, r.Right, r.Bottom), brInRT = in(rt, r.Right, r.Bottom), brInLB = in(lb, r.Right, r.Bottom);
    // The left-top corner never moves when the frame grows, so a rectangle wholly inside it keeps
    // its place.
    if (whole(lt)) return m;
    if (whole(rt)) {
        // With dx 50 and dy 0, a rectangle wholly in the right-top area moves 50 to the right and
        // keeps its size.
        OffsetRect(m, dx, 0);
    } else if (whole(lb)) {
        OffsetRect(m, 0, dy);
    } else if (whole(rb)) {
        OffsetRect(m, dx, dy);
    } else if (tlInLT && brInRB) {
        m.Right += dx;
        m.Bottom += dy;
    } else if (tlInLT && brInRT) {
        m.Right += dx;
    } else if (tlInLB && brInRB) {
        // Spanning the bottom edge, the rectangle widens by dx and moves down by dy.
        m.Right += dx;
        OffsetRect(m, 0, dy);
    } else if (tlInLT && brInLB) {
        m.Bottom += dy;
    } else if (tlInRT && brInRB) {
        OffsetRect(m, dx, 0);
        m.Bottom += dy;
    }
    return m;
}

}  // namespace

void TbsSkinFrame::CreateObjects()
{
    // Clearing first also resets the hot and captured indices, which point into FObjects and would
    // otherwise refer to objects that no longer exist.
    ClearObjects();
    for (const auto &descriptor : FSD->ObjectList) {
        TbsDataSkinObject *d = descriptor.get();
        // Menu parts belong to the menus, not to the frame.
        if (dynamic_cast<TbsDataSkinMenuItem *>(d) || dynamic_cast<TbsDataSkinMainMenuItem *>(d) ||
            dynamic_cast<TbsDataSkinMainMenuBarButton *>(d))
            continue;
        // Standard buttons are tested before plain buttons, so a descriptor that is both becomes a
        // standard button. Objects keep the skin's order, and hit-testing later picks the first
        // match in that order.
        if (auto *std = dynamic_cast<TbsDataSkinStdButton *>(d))
            FObjects.push_back(std::make_unique<TbsSkinStdButtonObject>(*this, std));
        else if (auto *button = dynamic_cast<TbsDataSkinButton *>(d))
            FObjects.push_back(std::make_unique<TbsSkinButtonObject>(*this, button));
        else if (auto *caption = dynamic_cast<TbsDataSkinCaption *>(d))
            FObjects.push_back(std::make_unique<TbsSkinCaptionObject>(*this, caption));
        else if (auto *animate = dynamic_cast<TbsDataSkinAnimate *>(d))
            FObjects.push_back(std::make_unique<TbsSkinAnimateObject>(*this, animate));
        else if (dynamic_cast<TbsDataUserObject *>(d))
            FObjects.push_back(std::make_unique<TbsUserObject>(*this, d));
    }
}

void TbsSkinFrame::CreateDefaultObjects()
{
    ClearObjects();
    // These are the built-in look's six buttons. They are all created here, and
    // UpdateObjectsVisibility decides afterwards which of them show.
    const std::pair<const char *, TbsStdCommand> buttons[] = {
        {"closebutton", cmClose},   {"maxbutton", cmMaximize},     {"minbutton", cmMinimize},
        {"rollupbutton", cmRollUp}, {"sysmenubutton", cmSysMenu}, {"traybutton", cmMinimizeToTray}};
    for (const auto &[name, command] : buttons)
        FObjects.push_back(std::make_unique<TbsSkinStdButtonObject>(*this, name, command));
}

void TbsSkinFrame::ClearObjects()
{
    // -1 means no object. All three indices are reset before the vector empties.
    FActiveObject = FOldActiveObject = FMouseCaptureObject = -1;
    FObjects.clear();
}

void TbsSkinFrame::UpdateObjectsVisibility()
{
    for (const auto &object : FObjects) {
        auto *animate = As<TbsSkinAnimateObject>(object);
        // Only row buttons are considered: standard buttons and button-style animate objects.
        // Captions and other objects keep their own state.
        if (!As<TbsSkinStdButtonObject>(object) && !(animate && animate->ButtonStyle)) continue;
        TbsActiveSkinObject &o = *object;
        if (FHideCaptionButtons) {
            o.Enabled = false;
            // With caption buttons hidden, every row button is disabled. Those drawn from the
            // skin's frame picture are hidden, and the others stay visible.
            o.Visible = !o.SkinRectInAPicture;
            continue;
        }
        const TbsStdCommand command = CommandOf(o);
        switch (command) {
        case cmMinimizeToTray: o.Enabled = (FBorderIcons & biMinimizeToTray) != 0; break;
        case cmRollUp: o.Enabled = (FBorderIcons & biRollUp) != 0; break;
        case cmMaximize: o.Enabled = (FBorderIcons & biMaximize) != 0; break;
        case cmMinimize: o.Enabled = (FBorderIcons & biMinimize) != 0; break;
        case cmSysMenu: o.Enabled = (FBorderIcons & biSystemMenu) != 0 && !FDisableSystemMenu; break;
        case cmDefault: {
            bool visible = false;
            // Custom buttons show only when a handler sets visible. With no handler they stay
            // hidden. Their Enabled flag is left as it was.
            if (OnActivateCustomObject) OnActivateCustomObject(o.IDName, visible);
            o.Visible = visible;
            continue;
        }
        default: continue;  // the close button always takes part
        }
        // Buttons cut from the frame picture show only while enabled. Other buttons always show,
        // even when disabled.
        o.Visible = o.SkinRectInAPicture ? o.Enabled : true;
    }
    UpdateObjectHints();
}

void TbsSkinFrame::UpdateObjectHints()
{
    // Hints are only set when default hints are wanted and skin data exists. Otherwise each object
    // keeps its current hint.
    if (!UseDefaultObjectHint || !FSD) return;
    const TbsResourceStrData *texts = FSD->ResourceStrData();
    for (const auto &object : FObjects) {
        if (!As<TbsSkinStdButtonObject>(object) && !As<TbsSkinAnimateObject>(object)) continue;
        const char *key = nullptr;
        const char *fallback = nullptr;
        switch (CommandOf(*object)) {
        // When the skin has resource strings, the key is looked up in them. The English fallback
        // is used only when the skin has none.
        case cmClose: key = "CLOSEBUTTON_HINT", fallback = "Close"; break;
        case cmMaximize: key = "MAXBUTTON_HINT", fallback = "Maximize"; break;
        case cmMinimize: key = "MINBUTTON_HINT", fallback = "Minimize"; break;
        case cmSysMenu: key = "MENUBUTTON_HINT", fallback = "System menu"; break;
        case cmRollUp: key = "ROLLUPBUTTON_HINT", fallback = "Roll Up"; break;
        case cmMinimizeToTray: key = "TRAYBUTTON_HINT", fallback = "Minimize to Tray"; break;
        // Objects with any other command keep whatever hint they already have.
        default: continue;
        }
        object->Hint = texts ? texts->GetResStr(key) : fallback;
    }
}

void TbsSkinFrame::LayoutSkinButtons()
{
    if (!FSkinLoaded) return;
    const TbsSkinModel &skin = *FSD;
    // dx and dy are how much the window exceeds the skin picture. For example, a 300-wide picture
    // in a 500-wide window gives dx 200.
    const int dx = FNewWidth - skin.Picture->Width(), dy = FNewHeight - skin.Picture->Height();
    TbsSkinCaptionObject *caption = nullptr;
    for (const auto &object : FObjects) {
        // Objects whose rectangle is not set from the frame picture are placed by the corner
        // rules. The first caption found is kept for the adjustments below.
        if (!object->SkinRectInAPicture) object->ObjectRect = MoveObjectRect(object->SkinRect, skin, dx, dy);
        if (!caption) caption = As<TbsSkinCaptionObject>(object);
    }
    const bool alongButtons = !IsNullRect(FMetrics.ButtonsRect);
    const TRect row = alongButtons ? FMetrics.ButtonsRect : FMetrics.CaptionRect;
    // When the skin gives neither a buttons rectangle nor a caption rectangle, only the corner
    // placement above applies.
    if (IsNullRect(row)) return;
    // Collects the visible row buttons cut from the frame picture that carry one command, in
    // FObjects order. Several buttons can share a command.
    const auto rowButton = [&](TbsStdCommand command) -> std::vector<TbsActiveSkinObject *> {
        std::vector<TbsActiveSkinObject *> found;
        for (const auto &object : FObjects)
            if (IsRowButton(*object) && object->Visible && object->SkinRectInAPicture && CommandOf(*object) == command)
                found.push_back(object.get());
        return found;
    };
    // From the row's start: close, maximise, minimise on the right, as the desktop the program comes
    // from has them; close, minimise, maximise on the left, as the desktop whose look such a skin
    // takes (Mac) has them, not the right-hand order mirrored.
    const TbsStdCommand rightOrder[] = {cmClose, cmMaximize, cmMinimize, cmRollUp, cmMinimizeToTray, cmDefault};
    const TbsStdCommand leftOrder[] = {cmClose, cmMinimize, cmMaximize, cmRollUp, cmMinimizeToTray, cmDefault};
    std::vector<TbsActiveSkinObject *> order;
    for (TbsStdCommand command : FMetrics.ButtonsInLeft ? leftOrder : rightOrder)
        for (TbsActiveSkinObject *o : rowButton(command)) order.push_back(o);
    const int offset = FMetrics.ButtonsOffset;
    // x is the moving edge: it runs rightwards from the row's left, or leftwards from the row's
    // right. For example, with row.Right 480, two buttons 20 wide and an offset of 2, the first
    // button covers 460 to 480 and the second 438 to 458, leaving x at 436.
    int x = FMetrics.ButtonsInLeft ? row.Left : row.Right;
    for (TbsActiveSkinObject *o : order) {
        const int w = o->SkinRect.Width(), h = o->SkinRect.Height();
        if (FMetrics.ButtonsInLeft) {
            o->ObjectRect = Bounds(x, row.Top, w, h);
            x += w + offset;
        } else {
            o->ObjectRect = Bounds(x - w, row.Top, w, h);
            x -= w + offset;
        }
    }
    // x + offset is the left edge of the leftmost button, so in the example above the caption ends
    // at 438.
    if (!alongButtons && caption && !FMetrics.ButtonsInLeft) caption->ObjectRect.Right = x + offset;
    // Buttons the form does not show leave their room to the caption's text, at the skin's own
    // distance from the first button shown.
    if (alongButtons && caption && !FMetrics.ButtonsInLeft) {
        // gap is the skin's own space between the caption and the buttons rectangle. The caption's
        // right edge only ever grows here. For example, with gap 5 and the leftmost button at 438,
        // the caption reaches 433. A negative gap, where they overlap, changes nothing.
        const int gap = FMetrics.ButtonsRect.Left - caption->ObjectRect.Right;
        if (gap >= 0) caption->ObjectRect.Right = std::max(caption->ObjectRect.Right, x + offset - gap);
    }
    // Buttons on the left (Mac) that the form does not show leave their room there.
    if (alongButtons && caption && FMetrics.ButtonsInLeft && FHideCaptionButtons)
        caption->ObjectRect.Left = std::min(caption->ObjectRect.Left, row.Left);
    // A system-menu button beside a row on the left follows the buttons shown, at the skin's own
    // distance from the row, rather than leaving the room of those not shown between them.
    TRect sysMenuPlace = FMetrics.CaptionRect;
    if (alongButtons && FMetrics.ButtonsInLeft && !FHideCaptionButtons) {
        // After the left-hand loop, x - offset is the right edge of the last button shown. For
        // example, starting at row.Left 10 with two buttons 12 wide and an offset of 3, x ends at
        // 40, and with a distance of 6 the menu button starts at 43.
        const int distance = FMetrics.CaptionRect.Left - FMetrics.ButtonsRect.Right;
        if (distance >= 0) sysMenuPlace.Left = order.empty() ? row.Left : x - offset + distance;
    }
    for (TbsActiveSkinObject *o : rowButton(cmSysMenu)) {
        const TRect r = sysMenuPlace;
        // With FShowIcon the button takes the system's small-icon size; otherwise it keeps its
        // skin size. The caption then starts at its right edge, and if several menu buttons exist,
        // the last one decides.
        o->ObjectRect = FShowIcon ? Bounds(r.Left, r.Top, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON))
                                  : Bounds(r.Left, r.Top, o->SkinRect.Width(), o->SkinRect.Height());
        if (caption) caption->ObjectRect.Left = o->ObjectRect.Right;
    }
}

void TbsSkinFrame::LayoutDefaultObjects()
{
    // This layout is only for the built-in look. Skinned frames use LayoutSkinButtons instead.
    if (FSkinLoaded) return;
    const int size = GetDefButtonSize();
    // Buttons are packed from the right border leftwards, in a fixed command order, with no gap
    // between them and all at y 4. Hidden buttons take no room, so the next visible button moves
    // over.
    int right = FNewWidth - kDefBorder;
    for (TbsStdCommand command : {cmClose, cmMaximize, cmMinimize, cmRollUp, cmMinimizeToTray}) {
        for (const auto &object : FObjects) {
            if (!object->Visible || CommandOf(*object) != command) continue;
            object->ObjectRect = Rect(right - size, 4, right, 4 + size);
            right -= size;
        }
    }
    for (const auto &object : FObjects)
        if (CommandOf(*object) == cmSysMenu)
            object->ObjectRect = FShowIcon ? Bounds(kDefBorder, 4, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON))
                                           : Rect(kDefBorder, 4, kDefBorder + size, 4 + size);
}

// The rectangle starts between the borders. A visible system-menu button pushes its left edge
// right, and every other visible object pulls its right edge left to that object's left edge.
TRect TbsSkinFrame::DefCaptionRect() const
{
    TRect r = Rect(kDefBorder, kDefBorder, FNewWidth - kDefBorder, GetDefCaptionHeight());
    for (const auto &object : FObjects) {
        if (!object->Visible) continue;
        if (CommandOf(*object) == cmSysMenu)
            r.Left = std::max(r.Left, object->ObjectRect.Right);
        else
            r.Right = std::min(r.Right, object->ObjectRect.Left);
    }
    return r;
}

void TbsSkinFrame::SetCaptionActive(bool animate)
{
    const bool active = FormIsActive();
    for (const auto &object : FObjects) {
        auto *caption = As<TbsSkinCaptionObject>(object);
        // Captions already in the form's state are skipped. The break means only the first caption
        // that changes is updated on each call.
        if (!caption || caption->Active == active) continue;
        caption->Active = active;
        if (animate) {
            if (FSD && FSD->EnableSkinEffects && FSkinLoaded && !IsNullRect(caption->Data.AnimateSkinRect)) {
                // Activation starts the animation at frame 1. Deactivation starts at the last
                // frame when the skin animates the inactive change, and at frame 0 otherwise.
                caption->FrameIndex = active ? 1 : (caption->Data.InActiveAnimation ? caption->Data.FrameCount : 0);
                caption->Elapsed = 25;
                caption->AnimationRunning = true;
                StartAnimate();
            }
            if (caption->CanMorphing()) StartMorph();
        } else {
            // Without animation, the morph jumps straight to its end value instead of being
            // stepped by the timer.
            caption->MorphKf = active ? 1 : 0;
        }
        break;
    }
    // The activate and deactivate events fire on every call, even when no caption changed.
    if (active) {
        if (OnActivate) OnActivate(this);
    } else if (OnDeActivate) {
        OnDeActivate(this);
    }
}

void TbsSkinFrame::ResetObjectStates()
{
    for (const auto &object : FObjects) {
        // Captions keep their Active flag because it follows the form's activation, which
        // SetCaptionActive manages.
        if (As<TbsSkinCaptionObject>(object)) continue;
        object->MouseIn = false;
        object->Active = false;
        if (auto *button = As<TbsSkinButtonObject>(object)) button->Down = false;
        if (auto *animate = As<TbsSkinAnimateObject>(object)) animate->Down = false;
    }
    FActiveObject = FOldActiveObject = FMouseCaptureObject = -1;
}

// --- hot object and mouse routing --------------------------------------------------------------------------

void TbsSkinFrame::TestMouseOverObjects(int x, int y, bool inside)
{
    if (FObjects.empty()) return;
    // When the form is inactive and nothing is hot, there is nothing to leave or enter.
    if (!FormIsActive() && FActiveObject < 0) return;
    int hot = -1;
    if (inside && FormIsActive()) {
        for (int i = 0; i < static_cast<int>(FObjects.size()); ++i) {
            const TbsActiveSkinObject &o = *FObjects[static_cast<size_t>(i)];
            // The first enabled, visible object under the point wins, in FObjects order.
            if (o.Enabled && o.Visible && PtInRect(o.ObjectRect, Point(x, y))) {
                hot = i;
                break;
            }
        }
        // While an object holds the mouse no other becomes hot.
        if (FMouseCaptureObject >= 0 && hot != FMouseCaptureObject) hot = -1;
    }
    // When the hot object is unchanged, no leave or enter events are sent.
    if (hot == FActiveObject) return;
    FOldActiveObject = FActiveObject;
    FActiveObject = hot;
    const bool hints = ShowObjectHint && FSkinHint;
    // The old index is checked against the size before use. The old object only gets MouseLeave,
    // and its hint hidden, if it is still enabled and visible.
    if (FOldActiveObject >= 0 && FOldActiveObject < static_cast<int>(FObjects.size())) {
        TbsActiveSkinObject &old = *FObjects[static_cast<size_t>(FOldActiveObject)];
        if (old.Enabled && old.Visible) {
            old.MouseLeave();
            if (hints && !old.Hint.empty()) FSkinHint->HideHint2();
        }
    }
    if (FActiveObject >= 0) {
        TbsActiveSkinObject &now = *FObjects[static_cast<size_t>(FActiveObject)];
        now.MouseEnter();
        if (hints && !now.Hint.empty()) FSkinHint->ActivateHint2(now.Hint);
    }
}

void TbsSkinFrame::ObjectsMouseMove(int x, int y)
{
    // The captured object keeps receiving moves even when the pointer is off it. Without a
    // capture, the hot object receives them.
    const int index = FMouseCaptureObject >= 0 ? FMouseCaptureObject : FActiveObject;
    if (index >= 0 && index < static_cast<int>(FObjects.size())) FObjects[static_cast<size_t>(index)]->MouseMove(x, y);
}

void TbsSkinFrame::ObjectsMouseDown(int x, int y, TMouseButton button)
{
    if (FActiveObject < 0 || FActiveObject >= static_cast<int>(FObjects.size())) return;
    // Only the hot object can be pressed. Its index becomes the capture that the matching
    // ObjectsMouseUp ends.
    FMouseCaptureObject = FActiveObject;
    TbsActiveSkinObject *object = FObjects[static_cast<size_t>(FActiveObject)].get();
    // A caption object is never captured: the window can still be dragged by it.
    if (!dynamic_cast<TbsSkinCaptionObject *>(object)) SetCapture(FForm.Handle());
    object->MouseDown(x, y, button);
}

void TbsSkinFrame::ObjectsMouseUp(int x, int y, TMouseButton button)
{
    const int index = FMouseCaptureObject;
    // The capture is cleared before any check, so a release with a bad index still leaves no
    // capture behind.
    FMouseCaptureObject = -1;
    if (index < 0 || index >= static_cast<int>(FObjects.size())) return;
    TbsActiveSkinObject *object = FObjects[static_cast<size_t>(index)].get();
    // Mouse capture is released only when the form holds it; caption objects never took it.
    if (!dynamic_cast<TbsSkinCaptionObject *>(object) && GetCapture() == FForm.Handle()) ReleaseCapture();
    object->MouseUp(x, y, button);
}

bool TbsSkinFrame::AbandonObjectPress()
{
    if (FMouseCaptureObject < 0 || FMouseCaptureObject >= static_cast<int>(FObjects.size())) return false;
    // A caption is never captured: the move loop holds the mouse and ends it.
    if (As<TbsSkinCaptionObject>(FObjects[static_cast<size_t>(FMouseCaptureObject)])) return false;
    // As a release off the button: it leaves, then comes up with nothing to run.
    TestMouseOverObjects(-1, -1, false);
    ObjectsMouseUp(-1, -1, mbLeft);
    return true;
}

void TbsSkinFrame::ObjectsDblClick()
{
    if (FActiveObject >= 0 && FActiveObject < static_cast<int>(FObjects.size()))
        FObjects[static_cast<size_t>(FActiveObject)]->DblClick();
}

bool TbsSkinFrame::HoverPollNeeded() const
{
    if (!FForm.Visible() || !FormIsActive() || FInSizeMove) return false;
    if (FActiveObject >= 0) return true;
    const TPoint p = WindowPoint(MAKELPARAM(CursorPos().X, CursorPos().Y));
    // The cursor position is packed as an lParam and turned by WindowPoint into a point checked
    // against the window's 0 to Width and 0 to Height. Polling is needed only while the pointer is
    // inside the window but outside the client area, which is over the frame.
    return PtInRect(Rect(0, 0, FForm.Width(), FForm.Height()), p) && !PtInRect(FForm.ClientRectInWindow(), p);
}

void TbsSkinFrame::HoverTimerProc()
{
    // Polling stops during size or move loops and while the form is hidden.
    if (FInSizeMove || !FForm.Visible()) {
        FHoverTimer->SetEnabled(false);
        return;
    }
    const TPoint p = WindowPoint(MAKELPARAM(CursorPos().X, CursorPos().Y));
    // A pointer over the client area counts as leaving every object.
    if (PtInRect(FForm.ClientRectInWindow(), p))
        TestMouseOverObjects(-1, -1, false);
    else
        TestMouseOverObjects(p.X, p.Y, true);
    // The poll stops once nothing is hot and the pointer is off the frame.
    if (!HoverPollNeeded()) FHoverTimer->SetEnabled(false);
}

void TbsSkinFrame::StartMorph() { FMorphTimer->SetEnabled(true); }

void TbsSkinFrame::StartAnimate() { FAnimateTimer->SetEnabled(true); }

void TbsSkinFrame::MorphTimerProc()
{
    bool stepped = false;
    for (const auto &object : FObjects) {
        if (!object->CanMorphing() || object->MorphFinished()) continue;
        // Each tick moves the blend value by kMorphStep, towards 1 for active objects and towards
        // 0 for the others, clamped to 0 to 1.
        object->MorphKf = std::clamp(object->MorphKf + (object->Active ? kMorphStep : -kMorphStep), 0.0, 1.0);
        stepped = true;
    }
    // The frame is redrawn only when something moved. The timer stops on the first tick where no
    // object stepped.
    if (stepped)
        RedrawFrame();
    else
        FMorphTimer->SetEnabled(false);
}

void TbsSkinFrame::AnimateTimerProc()
{
    bool stepped = false;
    for (const auto &object : FObjects) {
        // With |= every object still steps on each tick, even after one has already reported
        // progress. The timer stops when none does.
        if (auto *animate = As<TbsSkinAnimateObject>(object)) stepped |= animate->AnimateStep();
        if (auto *caption = As<TbsSkinCaptionObject>(object)) stepped |= caption->AnimateStep();
    }
    if (!stepped) FAnimateTimer->SetEnabled(false);
}
