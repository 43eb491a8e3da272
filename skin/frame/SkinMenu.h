// The skinned menu engine of one form, and the pop-up menu that shows through it. TbsSkinMenu opens
// the first level of a menu at a screen rectangle, keeps the stack of open levels, opens sub-menus
// on hover after a delay or at once on a click or key, runs the chosen command and closes levels,
// telling the control that opened the menu and the form. Levels that close leave the screen at once
// and are freed only after the handler that closed them has returned, so no command or key handler
// ever runs on a freed level. The control that opened the menu is watched: freed while its menu is
// open, it closes the menu and is told nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/kernel/Component.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/kernel/Messages.h"

class TControl;
class TForm;
class TTimer;
class TbsSkinData;
class TbsSkinFrame;
class TbsSkinMenuItem;
class TbsSkinPopupWindow;

// Messages on which a frame closes an open skinned menu.
bool IsMenuCloseMessage(UINT msg);
// The first skinned frame among the owner's components, nil when there is none.
TbsSkinFrame *GetSkinFormComponent(TComponent *owner);

// The skinned menu engine of a form.
class TbsSkinMenu : public TComponent {
public:
    TbsSkinMenu(TComponent *owner, TForm *form);
    ~TbsSkinMenu() override;

    void Notification(TComponent *component, TOperation operation) override;

    // Opens the children of `item` from `startIndex` as the first level at `r` (screen).
    void Popup(TControl *popupCtrl, TbsSkinData *skinData, bool popupUp, TMenuItem *item, const TRect &r,
               int startIndex);
    // The first level lists the children of `item` and then those of `item2`.
    void Popup2(TControl *popupCtrl, TbsSkinData *skinData, bool popupUp, TMenuItem *item, TMenuItem *item2,
                const TRect &r, int startIndex);
    void CheckItem(TbsSkinPopupWindow *level, TbsSkinMenuItem *row, bool byKey, bool click);
    void CloseMenu(int level);  // the levels from `level` on; 0 ends the menu
    void CloseAll();            // ends the menu and tells the form
    int IndexOfPopupWindow(const TbsSkinPopupWindow *window) const;
    TRect GetWorkArea() const;

    int LevelCount() const { return static_cast<int>(FPopupList.size()); }
    TbsSkinPopupWindow *Level(int index) const { return FPopupList.at(static_cast<size_t>(index)); }
    TbsSkinPopupWindow *LastLevel() const { return FPopupList.empty() ? nullptr : FPopupList.back(); }
    bool Active() const { return FActive; }
    bool FirstLevelOpening() const { return FFirstLevel; }
    TbsSkinData *SkinData() const { return FSkinData; }
    TControl *PopupCtrl() const { return FPopupCtrl; }
    TForm *Form() const { return FForm; }
    TbsSkinMenuItem *WaitItem() const { return FWaitItem; }
    TTimer *SubMenuTimer() const { return FTimer; }
    void SubMenuTimerTick();
    void CancelWait();  // the pending sub-menu row is left: the delay stops
    // The level windows closed but not yet freed: freed when control is back in the event loop.
    int PendingFreeCount() const { return static_cast<int>(FClosed.size()); }
    void FreeClosedLevels();

    bool UseSkinFont = true;
    int DefaultMenuItemHeight = 20;
    TFont DefaultMenuItemFont;
    bool AlphaBlend = false;
    int AlphaBlendValue = 150;
    bool AlphaBlendAnimation = false;
    int MaxMenuItemsInWindow = 0;  // 0: no limit
    TNotifyEvent OnMenuClose;      // one shot: cleared each time the menu closes
    TRect WorkArea;

private:
    void SetPopupCtrl(TControl *control);
    void SetDispatchTarget(TControl *control);
    void SetDispatchItem(TMenuItem *item);
    void AddLevel(const TRect &r, TMenuItem *item, TMenuItem *item2, bool popupUp, bool side, int startIndex);
    void StopWaiting();
    void ScheduleFree();
    bool Open(TControl *popupCtrl, TbsSkinData *skinData);

    TForm *FForm;
    bool FFirstLevel = false;
    bool FActive = false;
    TControl *FPopupCtrl = nullptr;
    TControl *FDispatchTarget = nullptr;
    TMenuItem *FDispatchItem = nullptr;  // the chosen item, watched until its command runs
    TTimer *FTimer;
    TbsSkinMenuItem *FWaitItem = nullptr;
    TbsSkinData *FSkinData = nullptr;
    std::vector<TbsSkinPopupWindow *> FPopupList;
    std::vector<std::unique_ptr<TbsSkinPopupWindow>> FClosed;
    bool FFreeScheduled = false;
    std::shared_ptr<bool> FAlive;
};

// A pop-up menu whose Popup shows its items through the skinned frame of the form it belongs to.
class TbsSkinPopupMenu : public TPopupMenu {
public:
    explicit TbsSkinPopupMenu(TComponent *owner);
    ~TbsSkinPopupMenu() override;

    void Notification(TComponent *component, TOperation operation) override;
    void Popup(int x, int y) override;
    void PopupFromRect(const TRect &r, bool popupUp);
    void PopupFromRect2(TControl *popupCtrl, const TRect &r, bool popupUp);

    TbsSkinData *SkinData() const { return FSkinData; }
    void SetSkinData(TbsSkinData *value);
    TForm *FormReference = nullptr;  // the form whose frame shows the menu
    TNotifyEvent OnMenuClose;
    TPoint PopupPoint{-1, -1};

private:
    TbsSkinFrame *FindFrame() const;
    void Show(TControl *popupCtrl, const TRect &r, bool popupUp);

    TbsSkinData *FSkinData = nullptr;
};
