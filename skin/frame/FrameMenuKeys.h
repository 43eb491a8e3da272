// The skinned frame's menu keyboard mode: the form's short-cuts (Alt+Space, Alt with a letter, the
// menu bar's items' short-cuts), Alt alone entering and leaving the menu bar's mode, and the
// Application.OnMessage hook that feeds key presses to the open menu while a menu mode is on.
#pragma once

#include "platform/ui/kernel/Application.h"

class TbsSkinFrame;

// One per frame, owned by it.
class TbsFrameMenuKeys {
public:
    explicit TbsFrameMenuKeys(TbsSkinFrame &frame) : FFrame(frame) {}

    bool BarMode() const { return FBarMode; }
    void FormShortCut(TWMKey &msg, bool &handled);
    // SC_KEYMENU: Alt+Space, Alt alone, or Alt with a letter no item took; true when taken.
    bool KeyMenuCommand(TMessage &m);
    void ShowSystemMenuFromKeyboard();
    void HookAppMessages();
    void UnhookAppMessages();
    void AppMessageHook(TMsg &msg, bool &handled);
    void MenuKeyDown(int key);
    void EnterMenuBarMode();
    void EnterMainMenuMode();
    void LeaveMenuBarMode();
    void MenuBarMenuClosed();

private:
    bool HookIsOurs() const;

    TbsSkinFrame &FFrame;
    bool FBarMode = false;
    bool FAppHooked = false;
    TMessageEvent FSavedOnMessage;
};
