// The skinned menus of an MDI child: its system menu opens through the MDI form's frame (its menu
// engine and skin), so the keys and the closing of that menu pass between the two frames.
#include "skin/frame/SkinFrame.h"

#include "platform/ui/kernel/Application.h"
#include "skin/frame/SkinMenu.h"

TbsSkinFrame &TbsSkinFrame::MenuHost()
{
    if (FForm.FormStyle() == fsMDIChild)
        if (TbsSkinFrame *host = FindSkinFrame(Application->MainForm()); host && host != this) return *host;
    return *this;
}

TbsSkinFrame *TbsSkinFrame::ActiveMDIChildFrame() const
{
    return FForm.FormStyle() == fsMDIForm ? FindSkinFrame(FForm.ActiveMDIChild()) : nullptr;
}

bool TbsSkinFrame::HostInMenuMode() const
{
    const TbsSkinFrame &host = const_cast<TbsSkinFrame *>(this)->MenuHost();
    return &host != this && (host.FInMenu || host.FMenuBarMode || host.FSkinMenu->Active());
}

void TbsSkinFrame::PopupSystemMenuAt(const TRect &r)
{
    TMenuItem *items = GetSystemMenuItems();
    TbsSkinFrame &host = MenuHost();
    TbsSkinMenu &engine = *host.FSkinMenu;
    if (engine.Active()) engine.CloseAll();
    SkinMenuOpen();
    engine.Popup(nullptr, host.MenusSkinData ? host.MenusSkinData : host.FSD, false, items, r, 0);
    if (&host == this) return;
    // The host's engine closes the menu; this frame hears of it to leave its menu state.
    if (engine.Active())
        engine.OnMenuClose = [this](TObject *) { SkinMenuClose(); };
    else
        SkinMenuClose();
}

void TbsSkinFrame::CloseOpenMenu()
{
    TbsSkinFrame &host = MenuHost();
    if (&host != this && FInMenu && host.FSkinMenu->Active()) host.FSkinMenu->CloseAll();
    if (FInMenu) SkinMenuClose();
}
