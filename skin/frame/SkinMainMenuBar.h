// TbsSkinMainMenuBar: the skinned control that stands in for a form's menu line. It shows the
// top-level items of a main menu as bar items, follows the pointer over them, opens their menus
// through the frame's menu engine (menus follow the pointer along the bar), serves the keyboard
// menu mode the frame starts from Alt, and marks items that do not fit with an overflow arrow whose
// menu lists them. On an MDI form with a maximised child it shows the child's buttons and merges the
// child's menu into its items.
#pragma once

#include <memory>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/ui/menus/Menus.h"
#include "skin/controls/SkinControl.h"
#include "skin/frame/MenuBarObject.h"
#include "skin/frame/SkinMainMenuBarButton.h"

class TbsDataSkinMainMenuBar;
class TbsDataSkinStdButton;
class TbsDataSkinMainMenuItem;
class TbsSkinFrame;
class TForm;
class TTimer;

// A main menu bound to a skin.
class TbsSkinMainMenu : public TMainMenu {
public:
    using TMainMenu::TMainMenu;
    ~TbsSkinMainMenu() override;
    TbsSkinData *SkinData() const { return FSkinData; }
    void SetSkinData(TbsSkinData *value);
    void Notification(TComponent *component, TOperation operation) override;

private:
    TbsSkinData *FSkinData = nullptr;
};

// One object of the bar: a top-level menu item.
class TbsSkinMainMenuBarItem : public TbsMenuBarObject {
public:
    TbsSkinMainMenuBarItem(TbsSkinMainMenuBar &bar, TMenuItem *item);
    void MouseEnter();
    void MouseLeave();
    void MouseDown();
    // Hot again from the first frame, or cooling from past the last (run backwards or cut short
    // as the skin says).
    void RestartAnimation(bool forwards);

    TbsSkinMainMenuBar &Bar;
    TMenuItem *MenuItem;
    std::string Caption;
    bool SavedEnabled = true;  // Enabled while the item does not fit
    bool Fits = true;
    int FrameIndex = 0;  // the animation frame shown, 1..framecount; outside that the state's face
};

using TbsItemEnterEvent = std::function<void(TObject *sender, TMenuItem *item)>;
using TbsItemLeaveEvent = std::function<void(TObject *sender, TMenuItem *item)>;

// The skinned menu bar.
class TbsSkinMainMenuBar : public TbsSkinControl {
public:
    explicit TbsSkinMainMenuBar(TComponent *owner);
    ~TbsSkinMainMenuBar() override;

    void Notification(TComponent *component, TOperation operation) override;
    void GetSkinData() override;
    void ApplySkinData() override;
    void SetBounds(int left, int top, int width, int height) override;

    TMainMenu *MainMenu() const { return FMainMenu; }
    void SetMainMenu(TMainMenu *menu);  // rebuilds the items and repaints
    TbsSkinFrame *SkinFrame() const { return FFrame; }
    void SetSkinFrame(TbsSkinFrame *frame);
    bool ScrollMenu = true;
    bool UseSkinFont = true;
    bool PopupToUp = false;
    // The items' font in the built-in look; a change repaints the bar when it is not skinned.
    const TFont &DefItemFont() const { return FDefItemFont; }
    TFont &DefItemFont() { return FDefItemFont; }
    void SetDefItemFont(const TFont &font) { FDefItemFont = font; }
    // The bar's size in the built-in look: set at once when the bar is not skinned and the value is
    // at least 1 (0, the default width, leaves the width to the bar's alignment).
    int DefaultWidth() const { return FDefaultWidth; }
    void SetDefaultWidth(int width);
    int DefaultHeight() const { return FDefaultHeight; }
    void SetDefaultHeight(int height);
    // The skin is about to change: the descriptors and the objects drawn from them are let go.
    void ResetSkinIndex() override;
    TbsItemEnterEvent OnItemMouseEnter;
    TbsItemLeaveEvent OnItemMouseLeave;

    // --- the frame's keyboard menu mode ---------------------------------------------------------------
    bool IsAccel(char32_t key);  // Alt+letter: the item with that accelerator opens or runs
    void EnterBarMode();
    void LeaveBarMode();
    void NextItem();
    void PreviousItem();
    bool PressHotItem();  // Enter or Down: opens the hot item's menu (or runs it); false when none
    bool BarMode() const { return FBarMode; }

    // --- the MDI side (SkinMainMenuBarMDI.cpp) ---------------------------------------------------------
    // The maximised child's buttons come on WM_MDICHILDMAX and go on WM_MDICHILDRESTORE once no
    // maximised child is active; the frame asks for a check whenever the active child may have changed.
    void UpdateMDIButtons();
    bool MDIButtonsShown() const { return FMDIButtonsShown; }
    int MDIButtonCount() const { return static_cast<int>(FButtons.size()); }
    TbsSkinMainMenuBarButton *MDIButton(int index) const { return FButtons.at(static_cast<size_t>(index)).get(); }
    TbsSkinMainMenuBarButton *MDIButtonOf(int command) const;  // nil when not shown
    // The active MDI child whose buttons the bar shows, and the child's menu merged into the items.
    TForm *MDIChild() const;
    TMainMenu *MergedMenu() const { return FMergedMenu; }
    // Used by the buttons.
    void OpenChildSystemMenu(TbsSkinMainMenuBarButton *button);
    void CloseChildFromSystemMenuButton();
    void RedrawButton(TbsSkinMainMenuBarButton *button);
    // The skin's descriptor the button draws from; nil for the built-in look.
    TbsDataSkinStdButton *ButtonDescriptor(const TbsSkinMainMenuBarButton &button) const;

    int ItemCount() const { return static_cast<int>(FItems.size()); }
    TbsSkinMainMenuBarItem *Item(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    int HotIndex() const { return FHot; }
    bool OverflowShown() const { return FOverflow; }
    TRect OverflowRect() const;
    TRect ItemsRect;
    bool Skinned() const { return FItemDescriptor != nullptr; }  // as of the last look-up

    // Used by the items.
    void OpenItemMenu(TbsSkinMainMenuBarItem *item);
    void RedrawItem(TbsSkinMainMenuBarItem *item);
    int IndexOf(const TbsSkinMainMenuBarItem *item) const;
    bool MenuOpen() const;
    void SetHot(int index);
    void MorphTick();
    // The items' hover animation, as the skin's item describes it: frame n is a cell of its
    // animation strip. Ticks step every item towards its state's face.
    bool CanAnimate() const;
    int FrameCount() const;
    TRect AnimationCell(int n) const;
    void AnimateTick();
    TTimer *AnimateTimer() const { return FAnimateTimer; }

protected:
    void Dispatch(TMessage &m) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void Rebuild();
    void DropObjects();
    void Layout();
    // MDI side
    void ShowMDIButtons(bool shown);
    void CreateMDIButtons();
    void EnableMDIButtons();
    void LayoutMDIButtons();
    int ButtonAt(int x, int y) const;
    void SetHotButton(int index);
    bool ButtonMouseMove(int x, int y);  // true: the buttons took the move
    bool ButtonMouseDown(int x, int y, TShiftState shift);
    void ButtonMouseUp(int x, int y);
    void RunMDICommand(int command);
    TMainMenu *MergeSource() const;
    void AddMergedItems(TMainMenu *merge);
    void SetMergedMenu(TMainMenu *menu);
    bool Scrolls() const { return ScrollMenu && !FMergedMenu; }  // a merged bar shows no overflow
    int ItemAt(int x, int y) const;
    bool Transparent() const;  // the skin shows the parent's background through the bar
    // `background` is the bar's own picture under its items, which transparent items show.
    void PaintItem(TCanvas &c, TbsSkinMainMenuBarItem &item, TBitmap &background);
    void PaintItemState(TCanvas &c, TbsSkinMainMenuBarItem &item, int w, int h, bool hot, bool down, int frame,
                        TBitmap &background);
    TFont ItemFont() const;
    int NextFitting(int from, int step) const;
    void OpenOverflow();

    TFont FDefItemFont;
    int FDefaultWidth = 0;
    int FDefaultHeight = 22;
    TMainMenu *FMainMenu = nullptr;
    TbsSkinFrame *FFrame = nullptr;
    std::vector<std::unique_ptr<TbsSkinMainMenuBarItem>> FItems;
    // Looked up again before every use: a skin change frees them before the bar hears of it.
    TbsDataSkinMainMenuBar *FBarDescriptor = nullptr;
    TbsDataSkinMainMenuItem *FItemDescriptor = nullptr;
    TBitmap *FPicture = nullptr;      // the bar's picture
    TBitmap *FItemPicture = nullptr;  // the items' picture
    int FHot = -1, FOldHot = -1, FPressed = -1;
    bool FBarMode = false;
    bool FOverflow = false;
    bool FOverflowHot = false;
    TbsSkinMainMenuBarItem *FOpening = nullptr;  // the item whose menu is opening now
    TTimer *FMorphTimer;
    TTimer *FAnimateTimer;
    // MDI side: the child's buttons (before the items, in the order of their places) and the
    // child's menu whose items the bar shows.
    std::vector<std::unique_ptr<TbsSkinMainMenuBarButton>> FButtons;
    bool FMDIButtonsShown = false;
    int FHotButton = -1, FPressedButton = -1;
    TMainMenu *FMergedMenu = nullptr;
};
