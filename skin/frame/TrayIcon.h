// TbsTrayIcon: one icon in the notification area. It reports clicks (a single click only once the
// double-click time has passed without a second), double clicks and buttons as events, pops up its
// (skinned) menu, cycles through an image list, and hides the application to the tray when it is
// minimised. The notification area's reports arrive as the icon's own callback message; the desktop
// tray reports no mouse moves and no middle button, so those events never fire.
#pragma once

#include "platform/gfx/AlphaImage.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/kernel/Component.h"
#include "platform/ui/kernel/Control.h"
#include "platform/ui/kernel/Messages.h"
#include "platform/ui/kernel/WindowProcHook.h"
#include "skin/data/SkinMessages.h"
#include "skin/frame/EventHook.h"

#include <functional>
#include <memory>
#include <string>

class TForm;
class TTimer;
class TbsSkinPopupMenu;
class TrayBackend;
enum class TrayActivation;

constexpr int kTrayTipLength = 127;  // characters of the hint the notification area gets

using TbsCycleEvent = std::function<void(TObject *sender, int nextIndex)>;

// The notification-area icon with the skinned menu.
class TbsTrayIcon : public TComponent {
public:
    explicit TbsTrayIcon(TComponent *owner);
    ~TbsTrayIcon() override;
    // With MinimizedOnStart the application starts hidden in the tray.
    void Loaded() override;
    void Notification(TComponent *component, TOperation operation) override;

    // Showing the icon while the program is designed; the program is never designed at run
    // time, where IconVisible alone decides whether the icon shows.
    bool DesignPreview() const { return FDesignPreview; }
    void SetDesignPreview(bool value) { FDesignPreview = value; }
    const TImageList *IconList() const { return FIconList; }
    void SetIconList(const TImageList *list);  // not owned, let go when freed; IconIndex goes back to 0
    bool CycleIcons() const { return FCycleIcons; }
    void SetCycleIcons(bool value);
    unsigned AnimateTimerInterval() const { return FAnimateTimerInterval; }
    void SetAnimateTimerInterval(unsigned ms);
    bool Enabled = true;  // the notification area's reports are handled only while true
    const std::string &Hint() const { return FHint; }
    void SetHint(const std::string &hint);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    const TAlphaImage &Icon() const { return FIcon; }
    void SetIcon(const TAlphaImage &icon);
    bool IconVisible() const { return FIconVisible; }
    void SetIconVisible(bool visible);
    int IconIndex() const { return FIconIndex; }
    // Kept within the list (0 when it is empty) and its image taken as the icon.
    void SetIconIndex(int index);
    TbsSkinPopupMenu *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TbsSkinPopupMenu *menu);  // not owned
    bool PopupByLeftButton = false;
    bool MinimizedOnStart = false;
    bool MinimizeToTray = true;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;  // x, y: the cursor in screen coordinates
    TMouseEvent OnMouseUp;
    TbsCycleEvent OnCycle;

    // What the notification area shows as the tip: the hint cut to its length, empty when not shown.
    const std::string &Tip() const { return FTip; }

    virtual bool LoadDefaultIcon();  // true: an empty icon takes the application's
    virtual bool ShowIcon();
    virtual bool HideIcon();
    virtual bool ModifyIcon();
    // The main form back from the tray (restored when it was minimised), and hidden to it.
    void ShowMainForm();
    void HideMainForm();

    // The icon's callback (WM_TRAYICONNOTIFY with the mouse message on the icon in lParam).
    void HandleIconMessage(TMessage &message);
    void ClickTimerProc();  // the double-click time after a left press has passed
    void CycleTimerProc();  // the next animation step
    bool ClickTimerRunning() const;

protected:
    virtual void Click();
    virtual void DblClick();
    virtual void CycleIcon();
    virtual void MouseDown(TMouseButton button);
    virtual void MouseUp(TMouseButton button);
    virtual void DoMinimizeToTray();

private:
    void InitIconData();
    void Activated(TrayActivation how);
    void PopupAtCursor();
    void ClickDefaultItem();
    void ParentProc(TMessage &message);
    TForm *OwnerForm() const;

    std::unique_ptr<TrayBackend> FBackend;
    bool FDesignPreview = false;
    TGuardedImageList FIconList;
    bool FCycleIcons = false;
    unsigned FAnimateTimerInterval = 0;
    std::string FHint;
    bool FShowHint = true;
    TAlphaImage FIcon;
    bool FIconVisible = false;
    int FIconIndex = 0;
    TbsSkinPopupMenu *FPopupMenu = nullptr;
    std::string FTip;
    TTimer *FCycleTimer;
    TTimer *FClickTimer;
    bool FClickPending = false;
    bool FClickWaiting = false;
    bool FDblClicked = false;
    TEventHook<TNotifyEvent> FMinimizeHook;
    std::unique_ptr<TWindowProcHook> FParentHook;
};
