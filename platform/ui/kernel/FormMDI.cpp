// The MDI side of a form: an MDI form's children and which of them is active, and a child entering
// and leaving its MDI form's client window.
#include "platform/ui/kernel/Form.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/kernel/FormWindow_p.h"
#include "platform/ui/controls/MDIClient.h"
#include "platform/ui/menus/Menus.h"

int TForm::MDIChildCount() const
{
    int count = 0;
    for (int i = 0; i < Application->FormCount(); ++i)
        if (Application->Forms(i)->FMDIForm == this) ++count;
    return count;
}

TForm *TForm::MDIChildren(int index) const
{
    for (int i = 0; i < Application->FormCount(); ++i)
        if (Application->Forms(i)->FMDIForm == this && index-- == 0) return Application->Forms(i);
    return nullptr;
}

// Makes child the active MDI child. It does nothing when child is already active or belongs to
// another MDI form. Passing nullptr clears the active child.
void TForm::MDIActivate(TForm *child)
{
    if (child == FActiveMDIChild || (child && child->FMDIForm != this)) return;
    TForm *previous = FActiveMDIChild;
    FActiveMDIChild = child;
    // Both handles are taken before any handler runs, so the child going and the child coming hear
    // the same wParam/lParam pair.
    const WPARAM going = previous ? static_cast<WPARAM>(previous->Handle()) : 0;
    const LPARAM coming = child ? static_cast<LPARAM>(child->Handle()) : 0;
    if (previous) {
        previous->Activated(false);
        // IsLive is checked after Activated(false), so WM_MDIACTIVATE goes only to a form that is
        // still live.
        if (bridge::IsLive(previous)) previous->Perform(WM_MDIACTIVATE, going, coming);
    }
    // FActiveMDIChild is checked again because the previous child's handlers may have activated
    // another child meanwhile, and then this one is skipped.
    if (child && bridge::IsLive(child) && FActiveMDIChild == child) {
        child->FWindow->raise();
        // The child counts as active only when the MDI form's own window is the active window.
        child->Activated(FWindow->isActiveWindow());
        if (bridge::IsLive(child)) child->Perform(WM_MDIACTIVATE, going, coming);
    }
}

void TForm::SetWindowMenu(TMenuItem *item)
{
    // The free notification moves to the new item, so Notification clears FWindowMenu when that
    // item is destroyed.
    if (FWindowMenu) FWindowMenu->RemoveFreeNotification(this);
    FWindowMenu = item;
    if (item) item->FreeNotification(this);
}

void TForm::Notification(TComponent *component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == FWindowMenu) FWindowMenu = nullptr;
}

bool TForm::MDISystemKey(const TWMKey &msg)
{
    TForm *form = FMDIForm ? FMDIForm : this;
    TForm *child = form->FFormStyle == fsMDIForm ? form->FActiveMDIChild : nullptr;
    // Only Ctrl+F4 with neither Shift nor Alt held qualifies; Ctrl+Shift+F4, for example, returns
    // false.
    if (!child || msg.CharCode != VK_F4 || (KeyboardShiftState() & (ssShift | ssAlt | ssCtrl)) != ssCtrl) return false;
    child->Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

void TForm::EnterMDIForm()
{
    TForm *main = Application->MainForm();
    // A form joins only the application's main form, and only when that form is fsMDIForm, has its
    // client window, and this form has not joined already.
    if (FMDIForm || !main || main == this || main->FFormStyle != fsMDIForm || !main->FMDIClient) return;
    FMDIForm = main;
    FWindow->setParent(main->FMDIClient->Widget());  // a window inside the client window from now on
}

void TForm::LeaveMDIForm()
{
    TForm *form = FMDIForm;
    if (!form) return;
    FMDIForm = nullptr;
    // FMDIForm is cleared first, so ActivateNextMDIChild no longer counts this form among the
    // children.
    if (form->FActiveMDIChild == this) form->ActivateNextMDIChild();
    if (FWindow) FWindow->setParent(nullptr);
}

// FMDIForm must be set before this is called.
void TForm::MDIChildShown(bool visible)
{
    if (visible)
        FMDIForm->MDIActivate(this);
    else if (FMDIForm->FActiveMDIChild == this)
        FMDIForm->ActivateNextMDIChild();
}

void TForm::ActivateNextMDIChild()
{
    TForm *next = nullptr;
    // The scan runs from the newest child backwards and picks the last visible child other than
    // the active one. When none is found, next stays nullptr and the active child is cleared.
    for (int i = MDIChildCount() - 1; i >= 0 && !next; --i)
        if (MDIChildren(i) != FActiveMDIChild && MDIChildren(i)->Visible()) next = MDIChildren(i);
    MDIActivate(next);
}
