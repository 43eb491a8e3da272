/*
 * Handles the keyboard side of the frame's skinned menus. Key commands and short-cuts arrive at
 * KeyMenuCommand and FormShortCut, which open the system menu, toggle menu-bar mode or click a
 * menu item. While bar mode is on, the application's OnMessage is replaced, so key presses go to
 * MenuKeyDown. That method steers the bar and the open popup levels and, for an MDI child, hands
 * keys to its host frame. Leaving bar mode closes the menus and puts the saved OnMessage handler
 * back.
 */
#include "skin/frame/FrameMenuKeys.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Control.h"
#include "platform/ui/kernel/Messages.h"
#include "skin/controls/Accelerator.h"
#include "skin/frame/ActiveSkinObjects.h"
#include "skin/frame/FrameMDI.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"

namespace {

// The frame's Application.OnMessage handler; its type tells whether the hook in place is ours.
struct TbsMenuMessageHook {
    // The frame part whose AppMessageHook receives the messages.
    TbsFrameMenuKeys *Keys;
    void operator()(TMsg &msg, bool &handled) const { Keys->AppMessageHook(msg, handled); }
};

bool AltHeld(const TWMKey &msg) { return (msg.KeyData & KF_ALTDOWN) != 0; }

// The first item of `items` (at any depth) whose short-cut is `shortCut`. A disabled or hidden
// menu offers none of its rows, so their short-cuts stay out of reach too.
TMenuItem *FindShortCut(TMenuItem *items, TShortCut shortCut)
{
    for (int i = 0; i < items->Count(); ++i) {
        TMenuItem *item = items->Items(i);
        if (!item->Enabled() || !item->Visible()) continue;
        if (item->ShortCut == shortCut) return item;
        if (TMenuItem *deeper = FindShortCut(item, shortCut)) return deeper;
    }
    return nullptr;
}

TShortCut ShortCutOf(const TWMKey &msg)
{
    // The low byte of the char code plus the modifier flags; with Ctrl held, 'S' gives 'S' |
    // scCtrl.
    TShortCut s = msg.CharCode & 0xFF;
    const TShiftState held = KeyboardShiftState();
    if (held & ssShift) s |= scShift;
    if (held & ssCtrl) s |= scCtrl;
    if (AltHeld(msg)) s |= scAlt;
    return s;
}

}  // namespace

bool TbsFrameMenuKeys::HookIsOurs() const
{
    // std::function::target gives null unless the stored callable is exactly this struct type. The
    // Keys comparison then rejects another frame's hook.
    const auto *hook = Application->OnMessage.target<TbsMenuMessageHook>();
    return hook && hook->Keys == this;
}

void TbsFrameMenuKeys::HookAppMessages()
{
    if (!Application) return;
    if (HookIsOurs()) {
        FAppHooked = true;
        return;
    }
    // Saved only when not already hooked; while hooked, the handler saved at the first install is
    // kept.
    if (!FAppHooked) FSavedOnMessage = Application->OnMessage;
    Application->OnMessage = TbsMenuMessageHook{this};
    FAppHooked = true;
}

void TbsFrameMenuKeys::UnhookAppMessages()
{
    if (!FAppHooked) return;
    FAppHooked = false;
    // Only our own hook is taken off; when another stands above it, ours passes messages through
    // until that one puts it back.
    if (Application && HookIsOurs()) Application->OnMessage = std::move(FSavedOnMessage);
}

void TbsFrameMenuKeys::AppMessageHook(TMsg &msg, bool &handled)
{
    // Unhooked but still installed beneath another handler: everything is passed through.
    if (!FAppHooked) {
        if (FSavedOnMessage) FSavedOnMessage(msg, handled);
        return;
    }
    if (msg.message == WM_KEYDOWN) {
        MenuKeyDown(static_cast<int>(msg.wParam));
        // Key downs go to the menus and are zeroed and marked handled, so no control receives
        // them. Wheel messages are swallowed.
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

void TbsFrameMenuKeys::MenuKeyDown(int key)
{
    // An MDI child's keys go to the host frame that shows its menus.
    if (FFrame.FMDI->HostInMenuMode()) {
        FFrame.FMDI->MenuHost().MenuKeyDown(key);
        return;
    }
    TbsSkinMenu &engine = *FFrame.FSkinMenu;
    TbsSkinMainMenuBar *bar = FBarMode ? FFrame.MainMenuBar : nullptr;
    // Escape with no popup open leaves bar mode; with popups open, it falls through to the last
    // popup.
    if (bar && key == VK_ESCAPE && engine.LevelCount() == 0) {
        LeaveMenuBarMode();
        return;
    }
    // Left at the first level or none moves to the previous bar item; deeper levels get the key in
    // their popup.
    if (bar && key == VK_LEFT && engine.LevelCount() <= 1) {
        bar->PreviousItem();
        return;
    }
    if (bar && key == VK_RIGHT) {
        TbsSkinPopupWindow *last = engine.LastLevel();
        // Right moves to the next bar item unless the deepest popup's highlighted row has child
        // items. A negative or out-of-range ActiveItem counts as no row.
        const bool noSub = !last || last->ActiveItem < 0 || last->ActiveItem >= last->RowCount() ||
                           last->Row(last->ActiveItem)->MenuItem->Count() == 0;
        if (noSub) {
            bar->NextItem();
            return;
        }
    }
    // Return or Down stops here only when PressHotItem reports that it acted; otherwise the key
    // goes on.
    if (bar && (key == VK_RETURN || key == VK_DOWN) && bar->PressHotItem()) return;
    // After Alt alone the underlined letter of a bar item opens it, as Alt with the letter does.
    if (bar && engine.LevelCount() == 0 && IsAccelKey(key) && bar->IsAccel(static_cast<char32_t>(key))) return;
    TbsSkinPopupWindow *last = engine.LastLevel();
    if (!last) return;
    last->ProcessKey(key);
    // Once Escape has closed the last level, the menu session ends in the way that matches the
    // mode.
    if (key == VK_ESCAPE && engine.LevelCount() == 0) {
        if (FBarMode)
            MenuBarMenuClosed();
        else
            FFrame.SkinMenuClose();
    }
}

void TbsFrameMenuKeys::ShowSystemMenuFromKeyboard()
{
    TbsActiveSkinObject *button = nullptr;
    // The last system-menu button found in FObjects is the one used.
    for (const auto &object : FFrame.FObjects)
        if (auto *b = dynamic_cast<TbsSkinStdButtonObject *>(object.get()); b && b->Command == cmSysMenu) button = b;
    if (!button || !button->Enabled || !button->Visible) return;
    TRect r = button->ObjectRect;
    const TPoint origin = FFrame.WindowOrigin();
    // Offset by the frame's window origin before the system menu pops up under it.
    OffsetRect(r, origin.X, origin.Y);
    FFrame.PopupSystemMenuAt(r);
}

void TbsFrameMenuKeys::FormShortCut(TWMKey &msg, bool &handled)
{
    // The frame's OnShortCut handler gets the key first; if it sets handled, nothing else runs.
    if (FFrame.OnShortCut) FFrame.OnShortCut(msg, handled);
    if (handled) return;
    if (msg.CharCode == VK_SPACE && AltHeld(msg)) {
        ShowSystemMenuFromKeyboard();
        handled = true;
        return;
    }
    TbsSkinMainMenuBar *bar = FFrame.MainMenuBar;
    if (!bar) return;
    if (AltHeld(msg) && IsAccelKey(msg.CharCode)) {
        if (bar->IsAccel(static_cast<char32_t>(msg.CharCode))) {
            handled = true;
            return;
        }
    }
    // The Alt+letter test above covers a merged child's items too: they are the bar's items then.
    for (TMainMenu *menu : {bar->MainMenu(), bar->MergedMenu()}) {
        if (!menu) continue;
        // The main menu is searched before the merged one, and the first enabled, visible item
        // with this short-cut is clicked.
        if (TMenuItem *item = FindShortCut(menu->Items(), ShortCutOf(msg))) {
            item->Click();
            handled = true;
            return;
        }
    }
}

bool TbsFrameMenuKeys::KeyMenuCommand(TMessage &m)
{
    // A menu hanging from a caption button ends before the keyboard takes over: its button comes up.
    if (!FBarMode) {
        if (FFrame.FSkinMenu->Active())
            FFrame.FSkinMenu->CloseAll();
        else if (FFrame.FInMenu)
            FFrame.SkinMenuClose();
    }
    if (m.LParam == VK_SPACE) {
        ShowSystemMenuFromKeyboard();
        return true;
    }
    TbsSkinMainMenuBar *bar = FFrame.MainMenuBar;
    // LParam 0 is the menu key with no letter: it toggles bar mode while the bar is visible.
    if (m.LParam == 0 && bar && bar->Visible()) {
        if (FBarMode)
            LeaveMenuBarMode();
        else
            EnterMenuBarMode();
        return true;
    }
    return bar != nullptr;  // a letter no item took: no beep, no system menu
}

void TbsFrameMenuKeys::EnterMenuBarMode()
{
    if (!FFrame.MainMenuBar || FBarMode) return;
    FBarMode = true;
    HookAppMessages();
    FFrame.MainMenuBar->EnterBarMode();
    if (FFrame.OnMainMenuEnter) FFrame.OnMainMenuEnter(&FFrame);
}

void TbsFrameMenuKeys::EnterMainMenuMode()
{
    // Hooks even when bar mode is already on, which reinstalls our hook if another handler took
    // OnMessage. Unlike EnterMenuBarMode, it does not put the bar itself into bar mode.
    HookAppMessages();
    if (FBarMode) return;
    FBarMode = true;
    if (FFrame.OnMainMenuEnter) FFrame.OnMainMenuEnter(&FFrame);
}

void TbsFrameMenuKeys::LeaveMenuBarMode()
{
    if (!FBarMode) return;
    FBarMode = false;
    if (FFrame.FSkinMenu->Active()) FFrame.FSkinMenu->CloseMenu(0);
    if (FFrame.MainMenuBar) FFrame.MainMenuBar->LeaveBarMode();
    // FInMenu is cleared and OnMessage restored before OnMainMenuExit runs.
    FFrame.FInMenu = false;
    UnhookAppMessages();
    if (FFrame.OnMainMenuExit) FFrame.OnMainMenuExit(&FFrame);
}

void TbsFrameMenuKeys::MenuBarMenuClosed()
{
    // Only clears FInMenu and fires OnSkinMenuClose; bar mode itself stays on.
    FFrame.FInMenu = false;
    if (FFrame.OnSkinMenuClose) FFrame.OnSkinMenuClose(&FFrame);
}
