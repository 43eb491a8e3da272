/*
 * Base of the menus' pop-up windows: a hidden top-level tool window that stays on top and refuses
 * activation on a mouse click, so the window that had focus keeps it.
 */
#include "skin/frame/MenuPopupBase.h"


#include "skin/data/WinProbes.h"

TbsMenuPopupBase::TbsMenuPopupBase() : TCustomControl(nullptr)
{
    FTopLevel = true;
    FVisible = false;
    MakePopupWindow();
}

void TbsMenuPopupBase::CreateParams(TCreateParams &params)
{
    params.Style = WS_POPUP;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    // The drop shadow is asked for only when the probe reports Windows XP or later.
    params.WindowClassStyle = CS_SAVEBITS | (IsWindowsXPOrLater() ? CS_DROPSHADOW : 0);
}

void TbsMenuPopupBase::Dispatch(TMessage &message)
{
    if (message.Msg == WM_MOUSEACTIVATE) {
        message.Result = MA_NOACTIVATE;
        return;
    }
    TCustomControl::Dispatch(message);
}
