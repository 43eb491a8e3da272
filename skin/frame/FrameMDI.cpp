/*
 * Splits the frame's MDI work by form style. An MDI form hooks its client window to paint the
 * skinned background and lay out its children again on a resize. It also tracks whether any child
 * is maximised, for its caption, and updates the tabs bar and menu bar. An MDI child keeps its own
 * active flag, its window-menu entry and its tab, fills the MDI client while maximised, and opens
 * its menus through the main form's frame. HandleBefore runs before the form's procedure and After
 * runs once that procedure has finished.
 */
#include "skin/frame/FrameMDI.h"

#include "platform/ui/controls/MDIClient.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "platform/ui/kernel/WindowProcHook.h"
#include "platform/ui/menus/Menus.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinMessages.h"
#include "skin/data/WinProbes.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinMDITabsBar.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "skin/frame/SkinMenu.h"

namespace {

// Appended to the child form's Name to name its window-menu entry.
const char *const kWindowMenuSuffix = "_BSFCHILDITEM";

// The MDI form the children live in: the application's main form.
TForm *MDIFormOf(const TForm &child)
{
    // The main form counts only when it is another form with the MDI form style. Otherwise the
    // result is null and callers skip their MDI work.
    TForm *form = Application->MainForm();
    return form && form != &child && form->FormStyle() == fsMDIForm ? form : nullptr;
}

}  // namespace

void ShowMDIChild(TForm *child)
{
    // A minimised skinned child is put back to normal before it is shown and made the MDI form's
    // active child.
    if (TbsSkinFrame *frame = FindSkinFrame(child); frame && frame->WindowState() == kStateMinimized)
        frame->SetWindowState(kStateNormal);
    child->Show();
    if (TForm *main = Application->MainForm()) main->MDIActivate(child);
}

TbsFrameMDI::TbsFrameMDI(TbsSkinFrame &frame) : FFrame(frame) {}

TbsFrameMDI::~TbsFrameMDI() = default;

void TbsFrameMDI::SetTabsBar(TbsSkinMDITabsBar *bar)
{
    // The frame stops watching the old bar and registers for the new bar's freeing, so Forget can
    // clear the pointer in time.
    if (FTabsBar) FTabsBar->RemoveFreeNotification(&FFrame);
    FTabsBar = bar;
    if (bar) {
        bar->FreeNotification(&FFrame);
        bar->bsSkinFrame = &FFrame;
    }
}

void TbsFrameMDI::Forget(const TComponent *component)
{
    // Compares pointers only: the component is being freed, so nothing is called on it.
    if (FTabsBar && component == FTabsBar) FTabsBar = nullptr;
    if (component == FWindowMenuItem) FWindowMenuItem = nullptr;
}

// --- the MDI form and its client window --------------------------------------------------------------

void TbsFrameMDI::HookClient()
{
    TForm &form = FFrame.FForm;
    // Hooked once: switching skinning off and on again must not stack a second procedure.
    if (!FClientHook && form.MDIClient())
        FClientHook = std::make_unique<TWindowProcHook>(*form.MDIClient(), [this](TMessage &cm) { ClientProc(cm); });
    FFrame.NudgeWidth();  // the client window is laid out again through the procedure
}

void TbsFrameMDI::ClientProc(TMessage &m)
{
    // The background is painted here in full, with WParam taken as the canvas. Result 1 reports it
    // erased, so the previous procedure never erases the client itself.
    if (m.Msg == WM_ERASEBKGND) {
        if (auto *canvas = reinterpret_cast<TCanvas *>(m.WParam)) PaintBackground(*canvas);
        m.Result = 1;
        return;
    }
    // Every other message runs the client's own procedure first, so on WM_SIZE the children are
    // laid out against the client's new size.
    FClientHook->CallPrevious(m);
    if (m.Msg == WM_SIZE) {
        ResizeChildren();
        // Only a logo or a stretched picture depends on size; other backgrounds are left to normal
        // repainting.
        if (ClientRedrawsOnSize()) RedrawClient();
    }
}

void TbsFrameMDI::PaintBackground(TCanvas &canvas)
{
    TbsSkinFrame &f = FFrame;
    // With no skin loaded, the workspace colour and the logo are used.
    if (!f.FSkinLoaded) {
        PaintBGDefault(canvas);
        return;
    }
    // Falls back in this order: the MDI picture with its own stretch settings, then the form's
    // background picture with the frame's settings, then the frame's client-part painting.
    const TRect client = f.FForm.MDIClient()->ClientRect();
    // A picture index that names no picture falls through to the next choice rather than to nothing.
    if (const TBitmap *picture = f.FSD->GetActivePicture(f.FSD->MDIBGPictureIndex))
        PaintBGSkin(canvas, *picture);
    else if (const TBitmap *formPicture = f.FSD->GetActivePicture(f.FSD->BGPictureIndex))
        f.FillWithPicture(canvas, *formPicture, client, f.FSD->Frame.StretchEffect, f.FSD->Frame.StretchType);
    else
        f.PaintBGClientPart(canvas, client);
}

void TbsFrameMDI::PaintBGSkin(TCanvas &canvas, const TBitmap &picture)
{
    TbsSkinFrame &f = FFrame;
    f.FillWithPicture(canvas, picture, f.FForm.MDIClient()->ClientRect(), f.FSD->MDIBGStretchEffect,
                      f.FSD->MDIBGStretchType);
}

void TbsFrameMDI::PaintBGDefault(TCanvas &canvas)
{
    const TRect client = FFrame.FForm.MDIClient()->ClientRect();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clAppWorkSpace;
    canvas.FillRect(client);
    // The logo goes on top of the filled workspace.
    FFrame.PaintLogo(canvas, client);
}

bool TbsFrameMDI::ClientRedrawsOnSize() const
{
    const TbsSkinFrame &f = FFrame;
    // A logo forces a redraw even without a skin. Otherwise the stretch flag follows the picture
    // choice: the frame's flag when the MDI index is -1, and the MDI flag for any other index.
    if (!f.LogoBitMap.Empty()) return true;
    if (!f.FSkinLoaded) return false;
    return f.FSD->MDIBGPictureIndex == -1 ? f.FSD->Frame.StretchEffect : f.FSD->MDIBGStretchEffect;
}

void TbsFrameMDI::RedrawClient()
{
    if (TWinControl *client = FFrame.FForm.MDIClient())
        RedrawWindow(client->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void TbsFrameMDI::ResizeChildren()
{
    TForm &form = FFrame.FForm;
    for (int i = 0; i < form.MDIChildCount(); ++i) {
        TForm *child = form.MDIChildren(i);
        // Each child fits itself through WM_MDICHILDRESIZE; a maximised one refills the work area
        // in HandleBefore. A minimised skinned child is then moved back to its minimised position,
        // keeping its size.
        child->Perform(WM_MDICHILDRESIZE, 0, 0);
        TbsSkinFrame *frame = FindSkinFrame(child);
        if (frame && frame->WindowState() == kStateMinimized) {
            const TPoint at = frame->GetMinimizedPos();
            child->SetBounds(at.X, at.Y, child->Width(), child->Height());
        }
    }
}

TRect TbsFrameMDI::WorkArea() const
{
    // Measured from the main form's client window rather than this frame's form, so a child gets
    // its MDI form's area. The result is an empty rectangle when there is none.
    TForm *mdiForm = Application->MainForm();
    TWinControl *client = mdiForm ? mdiForm->MDIClient() : nullptr;
    return client ? client->ClientRect() : TRect{};
}

std::string TbsFrameMDI::CaptionText() const
{
    const TForm &form = FFrame.FForm;
    // Searched only while FChildMaximized is set. The first visible maximised child names itself;
    // a form "Editor" with child "Doc1" gives "Editor - [Doc1]".
    for (int i = 0; FChildMaximized && i < form.MDIChildCount(); ++i) {
        TForm *child = form.MDIChildren(i);
        if (TbsSkinFrame *frame = FindSkinFrame(child); frame && child->Visible() && frame->IsMaximizedMDIChild())
            return form.Caption() + " - [" + child->Caption() + "]";
    }
    return form.Caption();
}

bool TbsFrameMDI::SwitchHeld() const
{
    const TForm &form = FFrame.FForm;
    return form.FormStyle() == fsMDIChild || (form.FormStyle() == fsMDIForm && form.MDIChildCount() > 0);
}

// --- the MDI child ----------------------------------------------------------------------------------

bool TbsFrameMDI::IsMaximizedChild() const
{
    // All three are needed: the MDI child style, a skinnable form, and the frame's maximised
    // state.
    return FFrame.FForm.FormStyle() == fsMDIChild && FFrame.FSkinnableForm && FFrame.FWindowState == kStateMaximized;
}

void TbsFrameMDI::NotifyMDIForm(UINT msg)
{
    // Skipped when this form is the main form itself, so an MDI form never sends these to itself.
    if (TForm *mdiForm = Application->MainForm(); mdiForm && mdiForm != &FFrame.FForm)
        SendMessage(mdiForm->Handle(), msg, 0, 0);
}

void TbsFrameMDI::MaximizeChild()
{
    TbsSkinFrame &f = FFrame;
    // Hover tracking is stopped and cleared with an off-window point before the bounds change
    // under the mouse.
    f.FHoverTimer->SetEnabled(false);
    f.TestMouseOverObjects(-1, -1, false);
    const TRect area = WorkArea();
    const TRect before = f.FForm.BoundsRect();
    f.FForm.SetBounds(0, 0, area.Width(), area.Height());
    // When the size stayed the same, the width is nudged so the frame is laid out again anyway.
    if (f.FForm.Width() == before.Width() && f.FForm.Height() == before.Height()) f.NudgeWidth();
    // The MDI form handles this in HandleBefore: it sets FChildMaximized, redraws its frame and
    // passes the message on to its menu bar.
    NotifyMDIForm(WM_MDICHILDMAX);
}

bool TbsFrameMDI::NCActivate(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    // Any menu this frame has open is closed before activation changes.
    CloseOpenMenu();
    FActive = m.WParam != 0;
    // A child lets its previous procedure handle the message; any other form only sets Result to
    // 1.
    if (f.FForm.FormStyle() == fsMDIChild)
        f.FHook.CallPrevious(m);
    else
        m.Result = 1;
    // A maximised child has no caption of its own to animate or repaint.
    if (IsMaximizedChild() || !f.HasBorder()) {
        f.SetCaptionActive(false);
    } else {
        f.SetCaptionActive(true);
        f.RedrawFrame();
    }
    // Once a child's activation has changed, every sibling's window-menu check is brought in line
    // with the active child.
    if (f.FForm.FormStyle() == fsMDIChild) CheckWindowMenuItems();
    return true;
}

void TbsFrameMDI::MouseActivate()
{
    TForm *mdiForm = MDIFormOf(FFrame.FForm);
    // Acts only for the MDI form's active child whose own flag still says inactive, and marks it
    // active.
    if (!mdiForm || mdiForm->ActiveMDIChild() != &FFrame.FForm || FActive) return;
    FActive = true;
    FFrame.SetCaptionActive(!IsMaximizedChild());
    if (FFrame.DrawsFrame()) FFrame.RedrawFrame();
}

void TbsFrameMDI::ChildAfter(const TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    switch (m.Msg) {
    case WM_SHOWWINDOW:
        // Hiding the child deletes its window-menu entry; showing a skinnable child adds the entry
        // or refreshes it.
        if (!m.WParam)
            RemoveWindowMenuItem();
        else if (f.FSkinnableForm)
            AddWindowMenuItem();
        break;
    case WM_SETTEXT:
        if (!f.FSkinnableForm) break;
        if (FWindowMenuItem) FWindowMenuItem->SetCaption(f.FForm.Caption());
        // The MDI form's caption names its maximised child.
        if (TForm *mdiForm = MDIFormOf(f.FForm); mdiForm && IsMaximizedChild())
            SendMessage(mdiForm->Handle(), WM_NCPAINT, 0, 0);
        break;
    default: break;
    }
}

void TbsFrameMDI::AddWindowMenuItem()
{
    TForm &form = FFrame.FForm;
    TForm *mdiForm = MDIFormOf(form);
    TMenuItem *menu = mdiForm ? mdiForm->WindowMenu() : nullptr;
    if (!menu) return;
    if (!FWindowMenuItem) {
        // Owned by the frame: the entry goes with the child even when the child is freed unhidden.
        FWindowMenuItem = new TMenuItem(&FFrame);
        FWindowMenuItem->FreeNotification(&FFrame);
        FWindowMenuItem->SetName(form.Name() + kWindowMenuSuffix);
        // Clicking the entry restores, shows and activates this child through ShowMDIChild.
        FWindowMenuItem->OnClick = [&form](TObject *) { ShowMDIChild(&form); };
        menu->Add(FWindowMenuItem);
    }
    FWindowMenuItem->SetCaption(form.Caption());
    // Checked only when this child is the MDI form's active child.
    FWindowMenuItem->SetChecked(mdiForm->ActiveMDIChild() == &form);
}

void TbsFrameMDI::RemoveWindowMenuItem()
{
    // The pointer is cleared before the delete, so a free notification reaching Forget finds
    // nothing left to clear.
    TMenuItem *item = FWindowMenuItem;
    FWindowMenuItem = nullptr;
    delete item;
}

void TbsFrameMDI::CheckWindowMenuItems()
{
    TForm *mdiForm = MDIFormOf(FFrame.FForm);
    for (int i = 0; mdiForm && i < mdiForm->MDIChildCount(); ++i) {
        TForm *child = mdiForm->MDIChildren(i);
        TbsSkinFrame *frame = FindSkinFrame(child);
        if (frame && frame->WindowMenuItem()) frame->WindowMenuItem()->SetChecked(child == mdiForm->ActiveMDIChild());
    }
}

// --- messages ------------------------------------------------------------------------------------------

void TbsFrameMDI::After(const TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    if (f.FForm.FormStyle() == fsMDIForm) {
        // The client hook is made on the first showing of an MDI form that has none yet.
        if (m.Msg == WM_SHOWWINDOW && m.WParam && !FClientHook) HookClient();
        if (m.Msg == WM_ACTIVATE && FTabsBar) FTabsBar->CheckActive();
        if (m.Msg == WM_ACTIVATE && f.MainMenuBar) f.MainMenuBar->UpdateMDIButtons();
        return;
    }
    ChildAfter(m);
    if (m.Msg == WM_DESTROY && f.FWindowState != kStateNormal) {
        f.FWindowState = kStateNormal;  // a maximised child that goes no longer names itself in the caption
        NotifyMDIForm(WM_MDICHILDRESTORE);
    }
    // The MDI form's frame, reached through the main form, carries the menu bar and the tabs bar
    // that list this child.
    TbsSkinFrame *formFrame = FindSkinFrame(Application->MainForm());  // the MDI form's
    if ((m.Msg == WM_NCACTIVATE || m.Msg == WM_DESTROY) && formFrame && formFrame->MainMenuBar)
        formFrame->MainMenuBar->UpdateMDIButtons();
    TbsSkinMDITabsBar *bar = formFrame ? formFrame->MDITabsBar() : nullptr;
    if (!bar) return;
    switch (m.Msg) {
    case WM_SHOWWINDOW:
        // A shown child gets a tab and a hidden one loses it. Activation or destruction rechecks
        // the active tab, and a caption change repaints the bar.
        if (m.WParam)
            bar->AddTab(&f.FForm);
        else
            bar->DeleteTab(&f.FForm);
        break;
    case WM_NCACTIVATE:
    case WM_DESTROY: bar->CheckActive(); break;
    case WM_SETTEXT: bar->Invalidate(); break;
    default: break;
    }
}

bool TbsFrameMDI::HandleBefore(TMessage &m)
{
    TbsSkinFrame &f = FFrame;
    switch (m.Msg) {
    // Always taken. A maximised child refills the work area; any other child keeps its bounds.
    case WM_MDICHILDRESIZE:
        if (IsMaximizedChild()) {
            const TRect area = WorkArea();
            f.FForm.SetBounds(0, 0, area.Width(), area.Height());
        }
        return true;
    case WM_MDICHILDMAX:
        // On a form that is not an MDI form, the message goes on to the form's own procedure.
        if (f.FForm.FormStyle() != fsMDIForm) return false;
        FChildMaximized = true;
        f.RedrawFrame();
        if (f.MainMenuBar) f.MainMenuBar->Perform(WM_MDICHILDMAX, 0, 0);
        return true;
    case WM_MDICHILDRESTORE:
        if (f.FForm.FormStyle() != fsMDIForm) return false;
        FChildMaximized = false;
        // Worked out again from all children rather than simply cleared. With two children
        // maximised, restoring one keeps the caption naming the other.
        for (int i = 0; i < f.FForm.MDIChildCount(); ++i)
            if (TbsSkinFrame *frame = FindSkinFrame(f.FForm.MDIChildren(i)); frame && frame->IsMaximizedMDIChild())
                FChildMaximized = true;
        f.RedrawFrame();
        if (f.MainMenuBar) f.MainMenuBar->Perform(WM_MDICHILDRESTORE, 0, 0);
        return true;
    default: return false;
    }
}

// --- menus across the two frames ---------------------------------------------------------------------------

TbsSkinFrame &TbsFrameMDI::MenuHost()
{
    // A child uses the main form's frame when there is one and it is a different frame; otherwise
    // this frame is its own host.
    if (FFrame.FForm.FormStyle() == fsMDIChild)
        if (TbsSkinFrame *host = FindSkinFrame(Application->MainForm()); host && host != &FFrame) return *host;
    return FFrame;
}

TbsSkinFrame *TbsFrameMDI::ActiveChildFrame() const
{
    const TForm &form = FFrame.FForm;
    return form.FormStyle() == fsMDIForm ? FindSkinFrame(form.ActiveMDIChild()) : nullptr;
}

bool TbsFrameMDI::HostInMenuMode() const
{
    const TbsSkinFrame &host = const_cast<TbsFrameMDI *>(this)->MenuHost();
    // True only when menus are hosted by another frame and that host has a menu in progress in any
    // of the three ways.
    return &host != &FFrame && (host.FInMenu || host.MenuBarMode() || host.FSkinMenu->Active());
}

void TbsFrameMDI::CloseOpenMenu()
{
    TbsSkinFrame &host = MenuHost();
    // The host's menus are closed only while this frame has a menu open, so a menu the host shows
    // for another frame is left alone.
    if (&host != &FFrame && FFrame.FInMenu && host.FSkinMenu->Active()) host.FSkinMenu->CloseAll();
    if (FFrame.FInMenu) FFrame.SkinMenuClose();
}
