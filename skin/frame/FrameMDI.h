// The skinned frame's MDI branch. For an MDI form: its client window (background, children laid out
// again on a resize), the tabs bar, and the caption naming a maximised child. For an MDI child: its
// activation drawn from its own flag, its tab and window-menu entry, filling the client window when
// maximised, and its menus opened through the MDI form's frame.
#pragma once

#include <memory>
#include <string>

#include "platform/gfx/Geometry.h"
#include "platform/ui/kernel/Messages.h"

class TBitmap;
class TCanvas;
class TComponent;
class TMenuItem;
class TbsSkinFrame;
class TbsSkinMDITabsBar;
class TWindowProcHook;

// One per frame, owned by it; plain forms pass through it untouched.
class TbsFrameMDI {
public:
    explicit TbsFrameMDI(TbsSkinFrame &frame);
    ~TbsFrameMDI();

    TbsSkinMDITabsBar *TabsBar() const { return FTabsBar; }
    void SetTabsBar(TbsSkinMDITabsBar *bar);
    // The tabs bar or the window-menu entry is being freed: forget it without touching it.
    void Forget(const TComponent *component);
    TMenuItem *WindowMenuItem() const { return FWindowMenuItem; }

    bool IsMaximizedChild() const;
    bool Active() const { return FActive; }  // MDI child or form: its caption is drawn active
    std::string CaptionText() const;
    TRect WorkArea() const;
    void ResizeChildren();
    void MaximizeChild();
    void NotifyMDIForm(UINT msg);  // tells the MDI form (the main form) about this child
    // Skinning is not switched on an MDI child, nor on an MDI form while it has children.
    bool SwitchHeld() const;
    void HookClient();  // once; the client window is laid out again through the hook
    void RedrawClient();

    // Messages: before the form's procedure (true when taken), and after it took its course.
    bool HandleBefore(TMessage &m);
    void After(const TMessage &m);
    bool NCActivate(TMessage &m);
    void MouseActivate();

    // The frame whose skinned menu engine shows this frame's menus: an MDI child's open through
    // its MDI form's frame.
    TbsSkinFrame &MenuHost();
    TbsSkinFrame *ActiveChildFrame() const;  // an MDI form's active child's frame
    bool HostInMenuMode() const;
    void CloseOpenMenu();  // this frame's menu, also where the host shows it

private:
    void ChildAfter(const TMessage &m);
    void AddWindowMenuItem();
    void RemoveWindowMenuItem();
    void CheckWindowMenuItems();
    void ClientProc(TMessage &m);
    void PaintBackground(TCanvas &canvas);
    void PaintBGSkin(TCanvas &canvas, const TBitmap &picture);
    void PaintBGDefault(TCanvas &canvas);
    bool ClientRedrawsOnSize() const;  // a logo or a stretched picture follows the client's size

    TbsSkinFrame &FFrame;
    TbsSkinMDITabsBar *FTabsBar = nullptr;
    std::unique_ptr<TWindowProcHook> FClientHook;  // made once, however often skinning is switched
    bool FChildMaximized = false;  // an MDI form while one of its children is maximised
    bool FActive = false;
    TMenuItem *FWindowMenuItem = nullptr;
};
