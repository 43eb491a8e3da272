// TbsSkinMDITabsBar: one tab per MDI child of the main form. A click on a tab activates its child, a
// tab's close button closes it (when press and release were both on the button), tabs can be
// dragged into another order, a right click opens the child's skinned system menu, and two small
// menu buttons list every child and the children whose tabs do not fit. The MDI children's frames
// add and remove the tabs as the children are shown and hidden.
#pragma once

#include "platform/gfx/Font.h"
#include "skin/controls/SkinControl.h"
#include "skin/controls/TabSkin.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TForm;
class TbsSkinFrame;
class TbsSkinMenuSpeedButton;
class TbsSkinPopupMenu;
class TbsSkinMDITabsBar;

enum TbsSkinMDITabKind { bstkTab, bstkButton };

// One tab of the bar.
struct TbsMDITab {
    TbsSkinMDITabsBar *TabsBar = nullptr;
    TForm *Child = nullptr;
    bool Active = false;
    bool MouseIn = false;
    bool Visible = false;  // the tab fits on the bar
    TRect TabBounds;
    TRect CloseButtonArea;  // relative to the tab
    bool CloseButtonMouseIn = false;
    bool CloseButtonDown = false;
};

using TbsMDITabEvent = std::function<void(TbsMDITab *tab)>;
using TbsMDITabMouseEvent = std::function<void(TMouseButton button, TShiftState shift, TbsMDITab *tab)>;

// The MDI tabs bar.
class TbsSkinMDITabsBar : public TbsSkinControl {
public:
    static constexpr int kMenuButtonWidth = 15;

    explicit TbsSkinMDITabsBar(TComponent *owner);
    ~TbsSkinMDITabsBar() override;

    bool ShowCloseButtons = false;
    TbsSkinMDITabKind TabKind() const { return FTabKind; }
    void SetTabKind(TbsSkinMDITabKind kind);
    TbsSkinFrame *bsSkinFrame = nullptr;  // the main form's frame: the children's menus open through it
    bool SupportChildMenus = true;
    bool UseSkinSize = true;
    bool UseSkinFont = true;
    bool MoveTabs = true;
    int DefaultHeight() const { return FDefaultHeight; }
    void SetDefaultHeight(int height);
    const TFont &DefaultFont() const { return FDefaultFont; }
    void SetDefaultFont(const TFont &font) { FDefaultFont.Assign(font); }
    int DefaultTabWidth = 100;
    int MinTabWidth = 0;  // 0: tabs are never hidden
    TbsMDITabEvent OnTabMouseEnter, OnTabMouseLeave;
    TbsMDITabMouseEvent OnTabMouseDown, OnTabMouseUp;

    // The frames of the MDI children call these.
    void AddTab(TForm *child);
    void DeleteTab(TForm *child);
    void CheckActive();

    int TabCount() const { return int(FTabs.size()); }
    TbsMDITab *Tabs(int index) const { return FTabs.at(size_t(index)).get(); }
    int HiddenCount() const { return FHiddenCount; }
    int CloseButtonSize() const { return FCloseButtonSize; }
    // The menu buttons, each opening its menu on a press and staying down while it is open.
    TbsSkinMenuSpeedButton *AllChildrenButton() const { return FAllButton; }
    TbsSkinMenuSpeedButton *HiddenChildrenButton() const { return FHiddenButton; }
    // The menus the two buttons show, rebuilt right before they open.
    TbsSkinPopupMenu *AllChildrenMenu() const { return FAllMenu; }
    TbsSkinPopupMenu *HiddenChildrenMenu() const { return FHiddenMenu; }
    void RebuildChildMenu(bool hiddenOnly);

    void CalcTabRects();
    TbsMDITab *TabAt(int x, int y) const;
    void ApplySkinData() override;
    void GetSkinData() override;
    void Notification(TComponent *component, TOperation operation) override;
    // The tab kind's bottom strip is no place for the menu buttons and other aligned children.
    void AdjustClientRect(TRect &rect) const override;

protected:
    void Paint() override;
    void Dispatch(TMessage &m) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void TrackHover(TbsMDITab *over, int x, int y);
    void DrawTab(TCanvas &c, TbsMDITab &tab);
    void DrawDropMark(TCanvas &c, int x);
    int DropTarget() const;
    int StripHeight() const;  // the bottom strip of the tab kind
    void UpdateHiddenButton();
    TbsSkinMenuSpeedButton *MakeMenuButton(TAlign align, TbsSkinPopupMenu *menu, bool hiddenOnly);
    void FreeMenuButton(TbsSkinMenuSpeedButton *&button);
    void ChildMenuItemClick(const std::string &name, const std::string &suffix);
    TFont TabFont() const;

    std::vector<std::unique_ptr<TbsMDITab>> FTabs;
    TbsSkinMDITabKind FTabKind = bstkTab;
    int FDefaultHeight = 21;
    TFont FDefaultFont;
    int FCloseButtonSize = 14;
    int FHiddenCount = 0;
    TbsTabSkin FSkin;
    int FSkinIndex = -1;  // the "tab" descriptor in use, -1 for the default look
    TbsSkinMenuSpeedButton *FAllButton = nullptr;
    TbsSkinMenuSpeedButton *FHiddenButton = nullptr;
    TbsSkinPopupMenu *FAllMenu;
    TbsSkinPopupMenu *FHiddenMenu;
    TbsMDITab *FHot = nullptr;
    bool FMouseIsDown = false;
    bool FDragging = false;
    int FDragIndex = -1;
    int FDownX = 0;
    int FDragDX = 0;
};
