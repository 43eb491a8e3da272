// An MDI child's frame beside its MDI form's: the caption drawn active from the frame's own flag
// (an MDI child is activated within its form, apart from the form's window), the child's entry in
// the MDI form's window menu, and the MDI form's caption following the name of its maximised child.
#include "skin/frame/SkinFrame.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/menus/Menus.h"
#include "skin/frame/SkinMenu.h"

namespace {

const char *const kWindowMenuSuffix = "_BSFCHILDITEM";

// The MDI form the children live in: the application's main form.
TForm *MDIFormOf(const TForm &child)
{
    TForm *form = Application->MainForm();
    return form && form != &child && form->FormStyle() == fsMDIForm ? form : nullptr;
}

}  // namespace

void ShowMDIChild(TForm *child)
{
    if (TbsSkinFrame *frame = FindSkinFrame(child); frame && frame->WindowState() == kStateMinimized)
        frame->SetWindowState(kStateNormal);
    child->Show();
    if (TForm *main = Application->MainForm()) main->MDIActivate(child);
}

bool TbsSkinFrame::MDINCActivate(TMessage &m)
{
    CloseOpenMenu();
    FMDIActive = m.WParam != 0;
    if (FForm.FormStyle() == fsMDIChild)
        FHook.CallPrevious(m);
    else
        m.Result = 1;
    // A maximised child has no caption of its own to animate or repaint.
    if (IsMaximizedMDIChild() || !HasBorder()) {
        SetCaptionActive(false);
    } else {
        SetCaptionActive(true);
        RedrawFrame();
    }
    if (FForm.FormStyle() == fsMDIChild) CheckWindowMenuItems();
    return true;
}

void TbsSkinFrame::MDIMouseActivate()
{
    TForm *mdiForm = MDIFormOf(FForm);
    if (!mdiForm || mdiForm->ActiveMDIChild() != &FForm || FMDIActive) return;
    FMDIActive = true;
    SetCaptionActive(!IsMaximizedMDIChild());
    if (DrawsFrame()) RedrawFrame();
}

void TbsSkinFrame::MDIChildAfter(const TMessage &m)
{
    switch (m.Msg) {
    case WM_SHOWWINDOW:
        if (!m.WParam)
            RemoveWindowMenuItem();
        else if (FSkinnableForm)
            AddWindowMenuItem();
        break;
    case WM_SETTEXT:
        if (!FSkinnableForm) break;
        if (FWindowMenuItem) FWindowMenuItem->SetCaption(FForm.Caption());
        // The MDI form's caption names its maximised child.
        if (TForm *mdiForm = MDIFormOf(FForm); mdiForm && IsMaximizedMDIChild()) SendMessage(mdiForm->Handle(), WM_NCPAINT, 0, 0);
        break;
    default: break;
    }
}

void TbsSkinFrame::AddWindowMenuItem()
{
    TForm *mdiForm = MDIFormOf(FForm);
    TMenuItem *menu = mdiForm ? mdiForm->WindowMenu() : nullptr;
    if (!menu) return;
    if (!FWindowMenuItem) {
        // Owned by this frame: the entry goes with the child even when the child is freed unhidden.
        FWindowMenuItem = new TMenuItem(this);
        FWindowMenuItem->FreeNotification(this);
        FWindowMenuItem->SetName(FForm.Name() + kWindowMenuSuffix);
        FWindowMenuItem->OnClick = [this](TObject *) { ShowMDIChild(&FForm); };
        menu->Add(FWindowMenuItem);
    }
    FWindowMenuItem->SetCaption(FForm.Caption());
    FWindowMenuItem->SetChecked(mdiForm->ActiveMDIChild() == &FForm);
}

void TbsSkinFrame::RemoveWindowMenuItem()
{
    TMenuItem *item = FWindowMenuItem;
    FWindowMenuItem = nullptr;
    delete item;
}

void TbsSkinFrame::CheckWindowMenuItems()
{
    TForm *mdiForm = MDIFormOf(FForm);
    for (int i = 0; mdiForm && i < mdiForm->MDIChildCount(); ++i) {
        TForm *child = mdiForm->MDIChildren(i);
        TbsSkinFrame *frame = FindSkinFrame(child);
        if (frame && frame->FWindowMenuItem) frame->FWindowMenuItem->SetChecked(child == mdiForm->ActiveMDIChild());
    }
}
