// The frame's share of the skinned menus: the keyboard (Alt+Space, Alt with a letter, Alt alone for
// the menu bar), the Application.OnMessage hook that feeds keys to the open menu, and the menu-bar
// mode.
#include <QApplication>

#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Messages.h"
#include "skin/frame/ActiveSkinObjects.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"

namespace {

// The frame's Application.OnMessage handler; its type tells whether the hook in place is ours.
struct TbsMenuMessageHook {
    // The frame whose AppMessageHook receives the messages; HookIsOurs compares it so that one
    // frame's hook is never taken for another's.
    TbsSkinFrame *Frame;
    void operator()(TMsg &msg, bool &handled) const { Frame->AppMessageHook(msg, handled); }
};

// target returns null unless the installed handler is a TbsMenuMessageHook, so a handler set by
// other code, or a hook installed by another frame, counts as not ours.
bool HookIsOurs(const TbsSkinFrame *frame)
{
    const auto *hook = Application->OnMessage.target<TbsMenuMessageHook>();
    return hook && hook->Frame == frame;
}

bool AltHeld(const TWMKey &msg) { return (msg.KeyData & KF_ALTDOWN) != 0; }

// The first item of `items` (at any depth) whose short-cut is `shortCut`.
TMenuItem *FindShortCut(TMenuItem *items, TShortCut shortCut)
{
    // Depth-first: each item is tested before its children, so the first match in menu order wins.
    // Children of a disabled or hidden item are still searched.
    for (int i = 0; i < items->Count(); ++i) {
        TMenuItem *item = items->Items(i);
        if (item->ShortCut == shortCut && item->Enabled() && item->Visible()) return item;
        if (TMenuItem *deeper = FindShortCut(item, shortCut)) return deeper;
    }
    return nullptr;
}

// Builds the short-cut value: the low byte of the character code, plus Shift and Ctrl from Qt's
// current modifier state and Alt from the message. For example, Ctrl+S with CharCode 0x53 gives
// 0x53 | scCtrl.
TShortCut ShortCutOf(const TWMKey &msg)
{
    TShortCut s = msg.CharCode & 0xFF;
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers();
    if (mods & Qt::ShiftModifier) s |= scShift;
    if (mods & Qt::ControlModifier) s |= scCtrl;
    if (AltHeld(msg)) s |= scAlt;
    return s;
}

}  // namespace

// Copies the frame's menu properties onto its menu engine; FSkinMenu must be set.
void TbsSkinFrame::ApplyMenuSettings()
{
    TbsSkinMenu &engine = *FSkinMenu;
    engine.UseSkinFont = UseSkinFontInMenu;
    engine.DefaultMenuItemHeight = DefMenuItemHeight;
    engine.DefaultMenuItemFont = DefMenuItemFont;
    engine.AlphaBlend = MenusAlphaBlend;
    engine.AlphaBlendAnimation = MenusAlphaBlendAnimation;
    engine.AlphaBlendValue = MenusAlphaBlendValue;
}

// Can be called again safely. The previous handler is saved only when the frame is not already
// hooked, so the saved one stays the handler that was in place before this frame hooked.
void TbsSkinFrame::HookAppMessages()
{
    if (!Application) return;
    if (HookIsOurs(this)) {
        FAppHooked = true;
        return;
    }
    if (!FAppHooked) FSavedOnMessage = Application->OnMessage;
    Application->OnMessage = TbsMenuMessageHook{this};
    FAppHooked = true;
}

void TbsSkinFrame::UnhookAppMessages()
{
    // The flag is cleared first. If another handler has replaced ours, AppMessageHook then sees
    // the flag off and only forwards messages to the saved handler.
    if (!FAppHooked) return;
    FAppHooked = false;
    // Only our own hook is taken off; when another stands above it, ours passes messages through
    // until that one puts it back.
    if (Application && HookIsOurs(this)) Application->OnMessage = std::move(FSavedOnMessage);
}

// While hooked, every key press goes to MenuKeyDown and is swallowed (the message is zeroed and
// marked handled), and mouse-wheel messages are dropped. All other messages go to the saved
// handler.
void TbsSkinFrame::AppMessageHook(TMsg &msg, bool &handled)
{
    if (!FAppHooked) {
        if (FSavedOnMessage) FSavedOnMessage(msg, handled);
        return;
    }
    if (msg.message == WM_KEYDOWN) {
        MenuKeyDown(static_cast<int>(msg.wParam));
        msg.message = 0;
        handled = true;
        return;
    }
    if (msg.message == WM_MOUSEWHEEL) {
        handled = true;
        return;
    }
    if (FSavedOnMessage) FSavedOnMessage(msg, handled);
}

// An MDI child whose host frame is in a menu mode hands the key to the host, whose engine holds
// the open menu.
void TbsSkinFrame::MenuKeyDown(int key)
{
    if (HostInMenuMode()) {
        MenuHost().MenuKeyDown(key);
        return;
    }
    TbsSkinMenu &engine = *FSkinMenu;
    TbsSkinMainMenuBar *bar = FMenuBarMode ? MainMenuBar : nullptr;
    // Escape with no pop-up level open leaves bar mode. Left moves to the previous bar item only
    // while at most one level is open.
    if (bar && key == VK_ESCAPE && engine.LevelCount() == 0) {
        LeaveMenuBarMode();
        return;
    }
    if (bar && key == VK_LEFT && engine.LevelCount() <= 1) {
        bar->PreviousItem();
        return;
    }
    if (bar && key == VK_RIGHT) {
        TbsSkinPopupWindow *last = engine.LastLevel();
        // Right moves to the next bar item unless the active row of the deepest level has a
        // submenu. For example, ActiveItem -1 counts as no submenu, so the bar moves on; otherwise
        // the pop-up opens the submenu.
        const bool noSub = !last || last->ActiveItem < 0 || last->ActiveItem >= last->RowCount() ||
                           last->Row(last->ActiveItem)->MenuItem->Count() == 0;
        if (noSub) {
            bar->NextItem();
            return;
        }
    }
    // Return or Down opens the bar's hot item when it has one; otherwise the key falls through to
    // the open pop-up.
    if (bar && (key == VK_RETURN || key == VK_DOWN) && bar->PressHotItem()) return;
    TbsSkinPopupWindow *last = engine.LastLevel();
    if (!last) return;
    last->ProcessKey(key);
    // An Escape that closed the last level ends only the menu in bar mode (the bar stays
    // keyboard-driven); outside bar mode it ends the frame's menu state.
    if (key == VK_ESCAPE && engine.LevelCount() == 0) {
        if (FMenuBarMode)
            MenuBarMenuClosed();
        else
            SkinMenuClose();
    }
}

// The loop does not stop at a match, so the last system-menu button found is used. Its rectangle
// is moved by WindowOrigin before the menu opens there.
void TbsSkinFrame::ShowSystemMenuFromKeyboard()
{
    TbsActiveSkinObject *button = nullptr;
    for (const auto &object : FObjects)
        if (auto *b = dynamic_cast<TbsSkinStdButtonObject *>(object.get()); b && b->Command == cmSysMenu) button = b;
    if (!button || !button->Enabled || !button->Visible) return;
    TRect r = button->ObjectRect;
    const TPoint origin = WindowOrigin();
    OffsetRect(r, origin.X, origin.Y);
    PopupSystemMenuAt(r);
}

// Order: the form's OnShortCut, then Alt+Space for the system menu, then the bar's Alt+letter
// accelerators, then item short-cuts.
void TbsSkinFrame::FormShortCut(TWMKey &msg, bool &handled)
{
    if (OnShortCut) OnShortCut(msg, handled);
    if (handled) return;
    if (msg.CharCode == VK_SPACE && AltHeld(msg)) {
        ShowSystemMenuFromKeyboard();
        handled = true;
        return;
    }
    if (!MainMenuBar) return;
    // Alt+F4 and the Alt key itself are never offered to the bar's accelerators.
    if (AltHeld(msg) && msg.CharCode != VK_F4 && msg.CharCode != VK_MENU) {
        if (MainMenuBar->IsAccel(static_cast<char32_t>(msg.CharCode))) {
            handled = true;
            return;
        }
    }
    // The Alt+letter test above covers a merged child's items too: they are the bar's items then.
    for (TMainMenu *menu : {MainMenuBar->MainMenu(), MainMenuBar->MergedMenu()}) {
        if (!menu) continue;
        if (TMenuItem *item = FindShortCut(menu->Items(), ShortCutOf(msg))) {
            item->Click();
            handled = true;
            return;
        }
    }
}

// LParam carries the key: VK_SPACE opens the system menu, and 0 (Alt alone) toggles bar mode when
// the bar is visible.
bool TbsSkinFrame::KeyMenuCommand(TMessage &m)
{
    if (m.LParam == VK_SPACE) {
        ShowSystemMenuFromKeyboard();
        return true;
    }
    if (m.LParam == 0 && MainMenuBar && MainMenuBar->Visible()) {
        if (FMenuBarMode)
            LeaveMenuBarMode();
        else
            EnterMenuBarMode();
        return true;
    }
    return MainMenuBar != nullptr;  // a letter no item took: no beep, no system menu
}

// Does nothing without a bar or when already in bar mode. The hook goes in so that keys reach
// MenuKeyDown.
void TbsSkinFrame::EnterMenuBarMode()
{
    if (!MainMenuBar || FMenuBarMode) return;
    FMenuBarMode = true;
    HookAppMessages();
    MainMenuBar->EnterBarMode();
    if (OnMainMenuEnter) OnMainMenuEnter(this);
}

// Hooks even when the mode is already on, since hooking twice is harmless. Unlike
// EnterMenuBarMode, it does not put the bar into its bar mode.
void TbsSkinFrame::EnterMainMenuMode()
{
    HookAppMessages();
    if (FMenuBarMode) return;
    FMenuBarMode = true;
    if (OnMainMenuEnter) OnMainMenuEnter(this);
}

// The flag is cleared first, so a second call does nothing. The open menu, the bar's mode and the
// hook are all undone before OnMainMenuExit runs.
void TbsSkinFrame::LeaveMenuBarMode()
{
    if (!FMenuBarMode) return;
    FMenuBarMode = false;
    if (FSkinMenu->Active()) FSkinMenu->CloseMenu(0);
    if (MainMenuBar) MainMenuBar->LeaveBarMode();
    FInMenu = false;
    UnhookAppMessages();
    if (OnMainMenuExit) OnMainMenuExit(this);
}

// Only the menu state ends here; bar mode and the message hook stay on.
void TbsSkinFrame::MenuBarMenuClosed()
{
    FInMenu = false;
    if (OnSkinMenuClose) OnSkinMenuClose(this);
}
