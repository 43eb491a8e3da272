// Switching a form's skinning on or off while it is up: a maximised form is taken out of its
// state (the emulated one while skinned, the window manager's while not), switched, and maximised
// again the other way, so that it ends up maximised with its normal bounds kept for the restore.
#include "skin/frame/SkinFrame.h"
#include "skin/frame/FrameMDI.h"

#include "skin/controls/SkinChangeWalk.h"

void TbsSkinFrame::SetSkinnableForm(bool value)
{
    if (FForm.FormStyle() == fsMDIForm && FForm.MDIChildCount() > 0) return;
    const bool maximized = FSkinnableForm ? FWindowState == kStateMaximized : FForm.WindowState() == wsMaximized;
    // Only a form that was up comes up again: a maximised form hidden in the tray stays hidden.
    const bool shown = maximized && FForm.Visible();
    if (maximized) {
        FForm.Hide();
        SetWindowState(kStateNormal);
    }
    FSkinnableForm = value;
    ChangeSkinData();
    ApplySkinDataToControls(&FForm, FSD);
    // The layer keeps the window and the frame's procedure in front of the form's across the
    // switch: what recreating the window gave is the decoration (set by ChangeSkinData) and the
    // non-client area worked out anew.
    if (FForm.FormStyle() == fsMDIForm)
        FMDI->HookClient();
    else
        FForm.RecreateWnd();
    if (maximized) {
        SetWindowState(kStateMaximized);
        if (shown) FForm.Show();
    }
}
