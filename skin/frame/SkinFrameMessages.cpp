/*
 * Routes the form's messages, before their default handling, to one handler each through a lookup
 * table, and passes unknown messages to the MDI part. A handler that returns true has handled the
 * message itself and set m.Result where one is needed; false lets the message go on. Several
 * handlers call FHook.CallPrevious first so the form's own handling runs, then react to its
 * result. Most act only while FSkinnableForm is set, and all of them read and write the frame's
 * fields directly.
 */
#include "skin/frame/SkinFrameMessages.h"

#include <algorithm>
#include <unordered_map>

#include "skin/frame/SkinFrame.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/controls/SkinChangeWalk.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinMessages.h"
#include "skin/data/WinProbes.h"
#include "skin/frame/FrameFadeIn.h"
#include "skin/frame/FrameMDI.h"
#include "skin/frame/FrameMenuKeys.h"
#include "skin/frame/FrameTray.h"
#include "skin/frame/MagneticSnap.h"
#include "skin/frame/SkinMenu.h"

bool TbsFrameMessages::HandleBefore(TMessage &m)
{
    using Handler = bool (TbsFrameMessages::*)(TMessage &);
    // The table is built once, on the first message, and shared by every frame.
    static const std::unordered_map<UINT, Handler> handlers = {
        {WM_DESTROY, &TbsFrameMessages::OnDestroy},
        {WM_SIZE, &TbsFrameMessages::OnSize},
        {WM_ACTIVATE, &TbsFrameMessages::OnActivate},
        {WM_SETTEXT, &TbsFrameMessages::OnSetText},
        {WM_ERASEBKGND, &TbsFrameMessages::OnEraseBackground},
        {WM_SHOWWINDOW, &TbsFrameMessages::OnShowWindow},
        {WM_SETCURSOR, &TbsFrameMessages::OnSetCursor},
        {WM_GETMINMAXINFO, &TbsFrameMessages::OnGetMinMaxInfo},
        {WM_NCCALCSIZE, &TbsFrameMessages::OnNCCalcSize},
        {WM_NCHITTEST, &TbsFrameMessages::OnNCHitTest},
        {WM_NCPAINT, &TbsFrameMessages::OnNCPaint},
        {WM_MOUSEACTIVATE, &TbsFrameMessages::OnMouseActivate},
        {WM_NCACTIVATE, &TbsFrameMessages::OnNCActivate},
        {WM_SYNCPAINT, &TbsFrameMessages::OnSyncPaint},
        {WM_DISPLAYCHANGE, &TbsFrameMessages::OnDisplayChange},
        {WM_SYSCOMMAND, &TbsFrameMessages::OnSysCommand},
        {WM_SIZING, &TbsFrameMessages::OnSizing},
        {WM_MOVING, &TbsFrameMessages::OnMoving},
        {WM_ENTERSIZEMOVE, &TbsFrameMessages::OnEnterSizeMove},
        {WM_EXITSIZEMOVE, &TbsFrameMessages::OnExitSizeMove},
        {WM_CAPTURECHANGED, &TbsFrameMessages::OnCaptureChanged},
        {WM_BEFORECHANGESKINDATA, &TbsFrameMessages::OnBeforeChangeSkinData},
        {WM_CHANGESKINDATA, &TbsFrameMessages::OnChangeSkinData},
        {WM_AFTERCHANGESKINDATA, &TbsFrameMessages::OnAfterChangeSkinData},
        {WM_CLOSESKINMENU, &TbsFrameMessages::OnCloseSkinMenu},
        {WM_CHANGERESSTRDATA, &TbsFrameMessages::OnChangeResStrData},
        {WM_CHANGEFORMSKINNABLE, &TbsFrameMessages::OnChangeFormSkinnable},
        {WM_CHECKSKINFORM, &TbsFrameMessages::OnCheckSkinForm},
        {WM_CHECKSKINCONTROL, &TbsFrameMessages::OnCheckSkinControl},
        {WM_SKINFRAMEPAINT, &TbsFrameMessages::OnSkinFramePaint},
    };
    const auto handler = handlers.find(m.Msg);
    return handler != handlers.end() ? (this->*handler->second)(m) : FFrame.FMDI->HandleBefore(m);
}

bool TbsFrameMessages::OnDestroy(TMessage &)
{
    TbsSkinFrame &f = FFrame;
    // The timers stop so none of them fires on a window that is going away; returning false lets
    // destruction proceed.
    f.FHoverTimer->SetEnabled(false);
    f.FMorphTimer->SetEnabled(false);
    f.FAnimateTimer->SetEnabled(false);
    return false;
}

bool TbsFrameMessages::OnSize(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    // The skinnable flag is read before the previous handler runs, so a change made during that
    // call does not alter what this resize does.
    const bool on = f.FSkinnableForm;
    f.FHook.CallPrevious(m);
    f.FMagnetic.Clear();
    f.FNewWidth = f.FForm.Width();
    f.FNewHeight = f.FForm.Height();
    if (on) {
        if (!f.FSkinLoaded) {
            f.LayoutDefaultObjects();
            f.SetFormRegion(false);
            f.RedrawFrame();
        } else if (f.FNewWidth >= f.GetMinWidth() && f.FNewHeight >= f.GetMinHeight()) {
            f.ApplyFrameSize(true);
        }
    }
    // A see-through window shows what lies behind it through every part: all of it is drawn anew.
    if (f.FAlphaBlend && f.FAlphaBlendValue != 255) {
        f.RedrawFrame();
        f.FForm.Repaint();
    }
    // The logo stands in the middle of the client area, which has moved.
    if (!f.LogoBitMap.Empty() && f.FForm.FormStyle() != fsMDIForm) f.FForm.Repaint();
    return true;
}

bool TbsFrameMessages::OnActivate(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    if (!f.FSkinnableForm) return false;
    f.FHook.CallPrevious(m);
    // A maximised child has no caption of its own, so it is drawn inactive. Any other form has its
    // object states reset before the caption is drawn active.
    if (f.IsMaximizedMDIChild()) {
        f.SetCaptionActive(false);
    } else {
        f.ResetObjectStates();
        f.SetCaptionActive(true);
    }
    f.RedrawFrame();
    return true;
}

bool TbsFrameMessages::OnSetText(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    if (!f.FSkinnableForm) return false;
    f.FHook.CallPrevious(m);
    if (f.DrawsFrame()) f.RedrawFrame();
    return true;
}

bool TbsFrameMessages::OnEraseBackground(TMessage &m)
{
    if (FFrame.FForm.FormStyle() == fsMDIForm) return false;  // its client window shows the background
    if (auto *canvas = reinterpret_cast<TCanvas *>(m.WParam)) FFrame.PaintBackground(*canvas);
    m.Result = 1;
    return true;
}

bool TbsFrameMessages::OnShowWindow(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    if (m.WParam) {
        if (f.FFirstShow) {
            // The form is placed on the monitor only on its first show; fade-in starts on every
            // show.
            if (f.PositionInMonitor != bspDefault && f.FWindowState == kStateNormal) f.DoPositionInMonitor();
            f.FFirstShow = false;
        }
        f.FFadeIn->Start();
        // The frame draws the menu bar; the form's own would stand in its client area as well.
        if (f.FSkinnableForm && f.FForm.Menu()) f.FForm.SetMenu(nullptr);
    } else {
        // A hidden window (in the tray) polls nothing.
        f.FHoverTimer->SetEnabled(false);
        f.TestMouseOverObjects(-1, -1, false);
        if (f.FAlphaBlend) SetWindowLayered(f.FForm.Handle(), false);
    }
    return false;
}

bool TbsFrameMessages::OnSetCursor(TMessage &m)
{
    const bool on = FFrame.FSkinnableForm;
    if (on && FFrame.UseFormCursorInNCArea) {
        // Every hit code outside the sizing range HTLEFT to HTBOTTOMRIGHT is rewritten to
        // HTCLIENT. The caption and buttons then show the form's cursor, while the borders keep
        // their sizing arrows.
        const int hit = LOWORD(m.LParam);
        if (hit < HTLEFT || hit > HTBOTTOMRIGHT)
            m.LParam = MAKELPARAM(static_cast<int>(HTCLIENT), HIWORD(m.LParam));
    }
    return false;
}

bool TbsFrameMessages::OnGetMinMaxInfo(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    const bool on = f.FSkinnableForm;
    if (on) {
        auto *info = reinterpret_cast<MINMAXINFO *>(m.LParam);
        // The track limits follow the same size limits the frame uses everywhere else.
        info->ptMinTrackSize = Point(f.GetMinWidth(), f.GetMinHeight());
        info->ptMaxTrackSize = Point(f.GetMaxWidth(), f.GetMaxHeight());
    }
    return false;
}

bool TbsFrameMessages::OnNCCalcSize(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    const bool on = f.FSkinnableForm;
    if (!on || !f.DrawsFrame()) return false;
    if (auto *p = reinterpret_cast<NCCALCSIZE_PARAMS *>(m.LParam)) {
        TRect &r = p->rgrc[0];
        if (f.FSkinLoaded) {
            // Metrics are recomputed first because this message comes with a new size.
            f.CalcSkinMetrics();
            const TbsSkinModel &skin = *f.FSD;
            const TRect &client = skin.Frame.ClientRect;
            // Left and top move in by the client rect's offset. Right and bottom move in by the
            // picture's margin beyond the client: with a picture 300 wide and client.Right 290,
            // r.Right moves in by 10.
            r = Rect(r.Left + client.Left, r.Top + client.Top, r.Right + client.Right - skin.Picture->Width(),
                     r.Bottom + client.Bottom - skin.Picture->Height());
        } else {
            r = Rect(r.Left + kDefBorder, r.Top + f.GetDefCaptionHeight() + kDefBorder, r.Right - kDefBorder,
                     r.Bottom - kDefBorder);
        }
        // The clamps keep the client from getting a negative width or height when the window is
        // smaller than the frame.
        r.Right = std::max(r.Right, r.Left);
        r.Bottom = std::max(r.Bottom, r.Top);
    }
    m.Result = 0;
    return true;
}

bool TbsFrameMessages::OnNCHitTest(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    if (!f.FSkinnableForm) return false;
    const TPoint p = f.WindowPoint(m.LParam);
    m.Result = f.FSkinLoaded ? f.HitTestSkin(p) : f.HitTestDefault(p);
    // The first time the pointer lands on an object, the objects are tested at once and hover
    // polling starts.
    if (m.Result == HTOBJECT && !f.FHoverTimer->Enabled()) {
        f.TestMouseOverObjects(p.X, p.Y, true);
        f.FHoverTimer->SetEnabled(true);
    }
    return true;
}

bool TbsFrameMessages::OnNCPaint(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    if (!f.FSkinnableForm) return false;
    // A maximised child's non-client paint is swallowed, because its caption shows on the MDI
    // form.
    if (f.IsMaximizedMDIChild()) return true;
    if (auto *canvas = reinterpret_cast<TCanvas *>(m.WParam))
        f.PaintNC(*canvas);
    else
        f.RedrawFrame();
    return true;
}

bool TbsFrameMessages::OnMouseActivate(TMessage &)
{
    TbsSkinFrame &f = FFrame;
    const bool on = f.FSkinnableForm;
    if (on && f.FForm.FormStyle() == fsMDIChild) f.FMDI->MouseActivate();
    return false;
}

bool TbsFrameMessages::OnNCActivate(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    if (!f.FSkinnableForm) return false;
    // MDI forms and children take their own path.
    if (f.IsMDI()) return f.FMDI->NCActivate(m);
    if (f.FInMenu) f.SkinMenuClose();
    // A result of 1 lets the activation change go through.
    m.Result = 1;
    // A form without border shows no caption: its state changes without animation or paint.
    if (!f.HasBorder()) {
        f.SetCaptionActive(false);
        return true;
    }
    f.SetCaptionActive(true);
    f.RedrawFrame();
    return true;
}

bool TbsFrameMessages::OnSyncPaint(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    const bool on = f.FSkinnableForm;
    // Only a rolled-up window redraws its frame here; every other case falls to the default.
    if (!on || !f.FRollUpState) return false;
    f.RedrawFrame();
    m.Result = 0;
    return true;
}

bool TbsFrameMessages::OnDisplayChange(TMessage &)
{
    TbsSkinFrame &f = FFrame;
    // The frame is re-applied only when the form is now larger than the new maximum size.
    if (f.HasBorder() && (f.GetMaxWidth() < f.FForm.Width() || f.GetMaxHeight() < f.FForm.Height())) f.NudgeWidth();
    return false;
}

bool TbsFrameMessages::OnSysCommand(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    const bool on = f.FSkinnableForm;
    // Win32 keeps the low four bits of the command for its own use, so they are masked before the
    // comparison. Keyboard menu access goes to the menu keys while skinned. OnRestore fires, and
    // the restore still continues afterwards.
    if ((m.WParam & 0xFFF0) == SC_KEYMENU && on) return f.FMenuKeys->KeyMenuCommand(m);
    if ((m.WParam & 0xFFF0) == SC_RESTORE && f.OnRestore) f.OnRestore(&FFrame);
    return false;
}

bool TbsFrameMessages::OnSizing(TMessage &)
{
    FFrame.FMagnetic.Clear();
    return false;
}

bool TbsFrameMessages::OnMoving(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    if (!f.FSkinnableForm) return false;
    if (auto *r = reinterpret_cast<TRect *>(m.LParam)) {
        // A maximised window is held at its current rectangle. Otherwise magnetic snapping moves
        // only left and top, keeping the width and height.
        if (f.FWindowState == kStateMaximized) {
            GetWindowRect(f.FForm.Handle(), *r);
        } else if (f.Magnetic) {
            const TRect area = f.MagneticArea();
            const int width = r->Width(), height = r->Height();
            int left = r->Left, top = r->Top;
            MagneticMove(f.FMagnetic, left, top, width, height, area, CursorPos(), f.MagneticSize);
            *r = Bounds(left, top, width, height);
        }
    }
    return false;
}

bool TbsFrameMessages::OnEnterSizeMove(TMessage &)
{
    TbsSkinFrame &f = FFrame;
    if (!f.FSkinnableForm) return false;
    // Pressed and hovered objects are cleared, so nothing stays highlighted or captured through
    // the drag.
    f.ResetObjectStates();
    f.FHoverTimer->SetEnabled(false);
    f.FActiveObject = f.FMouseCaptureObject = -1;
    f.FInSizeMove = true;
    f.FMagnetic.Clear();
    return false;
}

bool TbsFrameMessages::OnExitSizeMove(TMessage &)
{
    TbsSkinFrame &f = FFrame;
    if (!f.FSkinnableForm) return false;
    f.FHoverTimer->SetEnabled(false);
    // The previous active object is forgotten too, so hovering starts fresh after the drag.
    f.FActiveObject = f.FOldActiveObject = f.FMouseCaptureObject = -1;
    if (f.FSkinLoaded) f.RedrawFrame();
    return false;
}

bool TbsFrameMessages::OnCaptureChanged(TMessage &m)
{
    // The capture taken from a held caption button (a modal window, another window, the form
    // disabled or hidden): its release will never come here.
    if (m.LParam != static_cast<LPARAM>(FFrame.FForm.Handle())) FFrame.AbandonObjectPress();
    return false;
}

bool TbsFrameMessages::OnBeforeChangeSkinData(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    // An open skinned menu draws from the skin about to go.
    auto *going = reinterpret_cast<TbsSkinData *>(m.WParam);
    // The open menu is closed whenever it uses the skin about to change, even if that skin is not
    // this frame's.
    if (f.FSkinMenu->Active() && going == f.FSkinMenu->SkinData()) f.FSkinMenu->CloseAll();
    // Only a change to this frame's own skin unloads it; until ChangeSkinData runs, painting and
    // hit testing take the built-in look.
    if (going == f.FSD && f.FSD) {
        f.FSkinChanging = true;
        f.FSkinLoaded = false;
        f.FHoverTimer->SetEnabled(false);
        f.FMorphTimer->SetEnabled(false);
        f.FAnimateTimer->SetEnabled(false);
        f.ClearObjects();
        ResetSkinIndexOfControls(&f.FForm, f.FSD);
        if (f.OnBeforeChangeSkinData) f.OnBeforeChangeSkinData(&FFrame);
    }
    return false;
}

bool TbsFrameMessages::OnChangeSkinData(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    // FSkinChanging is cleared for every skin change, and the controls get the new skin data
    // whichever skin the message names.
    f.FSkinChanging = false;
    if (reinterpret_cast<TbsSkinData *>(m.WParam) == f.FSD && f.FSD) f.ChangeSkinData();
    ApplySkinDataToControls(&f.FForm, reinterpret_cast<TbsSkinData *>(m.WParam));
    return false;
}

bool TbsFrameMessages::OnAfterChangeSkinData(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    // An MDI form refits its children to the client area, whose size may have changed with the
    // skin.
    if (reinterpret_cast<TbsSkinData *>(m.WParam) == f.FSD && f.FSD && f.FForm.FormStyle() == fsMDIForm)
        f.ResizeMDIChildren();
    if (f.OnAfterChangeSkinData) f.OnAfterChangeSkinData(&FFrame);
    return false;
}

bool TbsFrameMessages::OnCloseSkinMenu(TMessage &)
{
    FFrame.SkinMenuClose();
    return false;
}

bool TbsFrameMessages::OnChangeResStrData(TMessage &)
{
    FFrame.UpdateObjectHints();
    FFrame.FTray->UpdateCaptions();
    return false;
}

bool TbsFrameMessages::OnChangeFormSkinnable(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    // The skinnable setting switches only for this frame's skin, only when it differs from the
    // current one, and only when the MDI part does not hold the switch.
    if (reinterpret_cast<TbsSkinData *>(m.WParam) == f.FSD && f.FSD && f.FSD->SkinnableForm() != f.FSkinnableForm &&
        !f.FMDI->SwitchHeld())
        f.SetSkinnableForm(f.FSD->SkinnableForm());
    return false;
}

bool TbsFrameMessages::OnCheckSkinForm(TMessage &m)
{
    const bool on = FFrame.FSkinnableForm;
    // Without skinning, the unskinned answer is given only from Vista on; earlier systems always
    // get the skinned answer.
    m.Result = on || !IsWindowsVistaOrLater() ? SKINFORM_ANSWER : SKINFORM_UNSKINNED_ANSWER;
    return true;
}

bool TbsFrameMessages::OnCheckSkinControl(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    if (!f.FSkinnableForm) return false;
    // The frame paints into the supplied canvas only when it draws a frame, but it answers
    // whenever it is skinnable.
    if (auto *canvas = reinterpret_cast<TCanvas *>(m.WParam); canvas && f.DrawsFrame()) f.PaintNC(*canvas);
    m.Result = SKINCONTROL_ANSWER;
    return true;
}

bool TbsFrameMessages::OnSkinFramePaint(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    const bool on = f.FSkinnableForm;
    // Only a message with the matching code in LParam is handled here; it is echoed back as the
    // result.
    if (!on || m.LParam != SKINFRAMEPAINT_CODE) return false;
    if (auto *canvas = reinterpret_cast<TCanvas *>(m.WParam); canvas && f.DrawsFrame()) f.PaintNC(*canvas);
    m.Result = SKINFRAMEPAINT_CODE;
    return true;
}
