// The frame's MDI side: an MDI child's tab on the MDI form's tabs bar follows the child being shown,
// hidden, renamed and activated; a maximised child fills the client window without a frame of its own while the form's caption names it.
#include "skin/frame/SkinFrame.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/MDIClient.h"
#include "platform/ui/kernel/Timer.h"
#include "skin/data/SkinMessages.h"
#include "skin/frame/SkinMDITabsBar.h"
#include "skin/frame/SkinMainMenuBar.h"

// Returns the first TbsSkinFrame among the form's components. A null form, or a form with none,
// gives nullptr, so callers check before use.
TbsSkinFrame *FindSkinFrame(TForm *form)
{
    for (int i = 0; form && i < form->ComponentCount(); ++i)
        if (auto *frame = dynamic_cast<TbsSkinFrame *>(form->Components(i))) return frame;
    return nullptr;
}

void TbsSkinFrame::SetMDITabsBar(TbsSkinMDITabsBar *bar)
{
    // The free notification moves from the old bar to the new one, so the frame hears when the bar
    // it points to is freed. Passing nullptr just detaches the old bar.
    if (FMDITabsBar) FMDITabsBar->RemoveFreeNotification(this);
    FMDITabsBar = bar;
    if (bar) {
        bar->FreeNotification(this);
        bar->bsSkinFrame = this;
    }
}

void TbsSkinFrame::HookMDIClient()
{
    // Hooked once: switching skinning off and on again must not stack a second procedure.
    if (!FMDIClientHook && FForm.MDIClient())
        FMDIClientHook = std::make_unique<TWindowProcHook>(*FForm.MDIClient(), [this](TMessage &cm) { MDIClientProc(cm); });
    NudgeWidth();  // the client window is laid out again through the procedure
}

void TbsSkinFrame::MDIAfter(const TMessage &m)
{
    // An MDI form hooks its client window on first show and refreshes the tabs and menu-bar
    // buttons on activation. It then returns, because the child steps below do not apply to it.
    if (FForm.FormStyle() == fsMDIForm) {
        if (m.Msg == WM_SHOWWINDOW && m.WParam && !FMDIClientHook) HookMDIClient();
        if (m.Msg == WM_ACTIVATE && FMDITabsBar) FMDITabsBar->CheckActive();
        if (m.Msg == WM_ACTIVATE && MainMenuBar) MainMenuBar->UpdateMDIButtons();
        return;
    }
    MDIChildAfter(m);
    // A child destroyed while maximised is reset, and WM_MDICHILDRESTORE makes the MDI form
    // recount its maximised children.
    if (m.Msg == WM_DESTROY && FWindowState != kStateNormal) {
        FWindowState = kStateNormal;  // a maximised child that goes no longer names itself in the caption
        NotifyMDIForm(WM_MDICHILDRESTORE);
    }
    TbsSkinFrame *formFrame = FindSkinFrame(Application->MainForm());  // the MDI form's
    if ((m.Msg == WM_NCACTIVATE || m.Msg == WM_DESTROY) && formFrame && formFrame->MainMenuBar)
        formFrame->MainMenuBar->UpdateMDIButtons();
    // The tabs bar belongs to the main form's frame, so without a skinned main form or a bar there
    // is nothing to update.
    TbsSkinMDITabsBar *bar = formFrame ? formFrame->MDITabsBar() : nullptr;
    if (!bar) return;
    switch (m.Msg) {
    case WM_SHOWWINDOW:
        if (m.WParam)
            bar->AddTab(&FForm);
        else
            bar->DeleteTab(&FForm);
        break;
    case WM_NCACTIVATE:
    case WM_DESTROY: bar->CheckActive(); break;
    case WM_SETTEXT: bar->Invalidate(); break;
    default: break;
    }
}

bool TbsSkinFrame::SkinningSwitchHeld() const
{
    // A child can never switch its skinning here, and an MDI form can only switch while it has no
    // children.
    return FForm.FormStyle() == fsMDIChild || (FForm.FormStyle() == fsMDIForm && FForm.MDIChildCount() > 0);
}

bool TbsSkinFrame::IsMaximizedMDIChild() const
{
    return FForm.FormStyle() == fsMDIChild && FSkinnableForm && FWindowState == kStateMaximized;
}

std::string TbsSkinFrame::CaptionText() const
{
    // When FChildMaximized is set, the first visible child whose frame is a maximised skinned MDI
    // child is named, as in "Main - [Doc1]". Otherwise the form's plain caption is returned.
    for (int i = 0; FChildMaximized && i < FForm.MDIChildCount(); ++i) {
        TForm *child = FForm.MDIChildren(i);
        if (TbsSkinFrame *frame = FindSkinFrame(child); frame && child->Visible() && frame->IsMaximizedMDIChild())
            return FForm.Caption() + " - [" + child->Caption() + "]";
    }
    return FForm.Caption();
}

TRect TbsSkinFrame::GetMDIWorkArea() const
{
    TForm *mdiForm = Application->MainForm();
    TWinControl *client = mdiForm ? mdiForm->MDIClient() : nullptr;
    // Without a main form or an MDI client this is an empty rectangle, so a maximise fills
    // nothing.
    return client ? client->ClientRect() : TRect{};
}

void TbsSkinFrame::NotifyMDIForm(UINT msg)
{
    if (TForm *mdiForm = Application->MainForm(); mdiForm && mdiForm != &FForm) SendMessage(mdiForm->Handle(), msg, 0, 0);
}

void TbsSkinFrame::MaximizeMDIChild()
{
    // Hover polling stops and every object is unhovered; (-1,-1) lies inside no object.
    FHoverTimer->SetEnabled(false);
    TestMouseOverObjects(-1, -1, false);
    const TRect area = GetMDIWorkArea();
    const TRect before = FForm.BoundsRect();
    FForm.SetBounds(0, 0, area.Width(), area.Height());
    // Bounds that did not change raise no WM_SIZE, so NudgeWidth re-applies the frame instead.
    if (FForm.Width() == before.Width() && FForm.Height() == before.Height()) NudgeWidth();
    NotifyMDIForm(WM_MDICHILDMAX);
}

void TbsSkinFrame::ResizeMDIChildren()
{
    for (int i = 0; i < FForm.MDIChildCount(); ++i) {
        TForm *child = FForm.MDIChildren(i);
        child->Perform(WM_MDICHILDRESIZE, 0, 0);
        TbsSkinFrame *frame = FindSkinFrame(child);
        // A child already minimised is moved back to its minimised place after the resize message.
        if (frame && frame->WindowState() == kStateMinimized) {
            const TPoint at = frame->GetMinimizedPos();
            child->SetBounds(at.X, at.Y, child->Width(), child->Height());
        }
    }
}

bool TbsSkinFrame::MDIHandleBefore(TMessage &m)
{
    switch (m.Msg) {
    case WM_MDICHILDRESIZE:
        // Only a maximised skinned child refits to the client area, but the message counts as
        // handled for every form.
        if (IsMaximizedMDIChild()) {
            const TRect area = GetMDIWorkArea();
            FForm.SetBounds(0, 0, area.Width(), area.Height());
        }
        return true;
    case WM_MDICHILDMAX:
        if (FForm.FormStyle() != fsMDIForm) return false;
        FChildMaximized = true;
        RedrawFrame();
        if (MainMenuBar) MainMenuBar->Perform(WM_MDICHILDMAX, 0, 0);
        return true;
    case WM_MDICHILDRESTORE:
        if (FForm.FormStyle() != fsMDIForm) return false;
        FChildMaximized = false;
        // Another child may still be maximised, so the flag is recounted over all children rather
        // than simply cleared.
        for (int i = 0; i < FForm.MDIChildCount(); ++i)
            if (TbsSkinFrame *frame = FindSkinFrame(FForm.MDIChildren(i)); frame && frame->IsMaximizedMDIChild())
                FChildMaximized = true;
        RedrawFrame();
        if (MainMenuBar) MainMenuBar->Perform(WM_MDICHILDRESTORE, 0, 0);
        return true;
    default: return false;
    }
}
