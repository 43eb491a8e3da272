// TbsSkinImagesMenu: a drop-down grid of image-list pictures (a palette or symbol picker) under a
// tool button. The grid is a pop-up window of the layer that never takes the focus; while it is
// open it holds the mouse capture and filters the application's messages, so a key, a click
// elsewhere or a move of the window closes it. Closing hides the grid at once and frees it only
// after the handler that closed it has returned. A size grip at the grid's bottom-right corner
// drags the grid wider or narrower by whole columns; the menu keeps the count for its next popup.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/kernel/Application.h"
#include "skin/frame/MenuPopupBase.h"

class TTimer;
class TbsSkinData;
class TbsSkinHint;
class TbsSkinImagesMenu;
class TbsImagesMenuLook;

// One cell of the grid.
class TbsImagesMenuItem {
public:
    explicit TbsImagesMenuItem(TbsSkinImagesMenu *owner = nullptr) : FOwner(owner) {}
    virtual ~TbsImagesMenuItem() = default;
    TbsImagesMenuItem(const TbsImagesMenuItem &) = delete;
    TbsImagesMenuItem &operator=(const TbsImagesMenuItem &) = delete;

    // The picture and caption; a change shows at once in an open grid.
    int ImageIndex() const { return FImageIndex; }
    virtual void SetImageIndex(int index);
    const std::string &Caption() const { return FCaption; }
    virtual void SetCaption(const std::string &caption);
    // Takes the picture, caption, hint, kind and click handler of `source`.
    void Assign(const TbsImagesMenuItem &source);

    std::string Hint;
    bool Button = false;  // the cell spans a whole row
    bool Header = false;  // a caption row that cannot be chosen
    TNotifyEvent OnClick;
    TRect ItemRect;       // laid out by the grid

private:
    TbsSkinImagesMenu *FOwner;
    int FImageIndex = -1;
    std::string FCaption;
};

// The open grid.
class TbsSkinImagesMenuPopupWindow : public TbsMenuPopupBase {
public:
    explicit TbsSkinImagesMenuPopupWindow(TbsSkinImagesMenu &owner);
    ~TbsSkinImagesMenuPopupWindow() override;

    void Show(const TRect &anchor);
    // Closes the grid: hidden now, the menu told (with or without a choice).
    void Hide(bool selected);
    void ProcessKey(int key);
    void HookAppMessage();
    void UnhookAppMessage();
    void AppMessage(TMsg &msg, bool &handled);
    int HotIndex() const { return FHot; }
    void SetHot(int index);
    const TRect &GripRect() const { return FGrip; }
    void Relayout();  // the cells changed: laid out and drawn again
    void FadeStep();  // one step of the fade-in (the fade timer's tick)

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void Layout();
    void PaintCell(TCanvas &c, const TbsImagesMenuLook &look, const TbsImagesMenuItem &item, bool hot, bool selected);
    int CellAt(int x, int y) const;
    bool Choosable(int index) const;
    int Step(int from, int direction) const;  // next or previous choosable cell, wrapping
    int Vertical(int from, int direction) const;
    void SetGripHot(bool hot);
    // The grip dragged to x: the nearest whole column count that keeps the grid on the work area.
    void SizeTo(int x);
    bool FitsWorkArea() const;

    // The hot cell's hint through the menu's skinned hint, or none.
    void ShowCellHint();

    TbsSkinImagesMenu &FMenu;
    TTimer *FFadeTimer;
    int FFadeAlpha = 0;
    int FHot = -1;
    TRect FGrip;
    bool FGripHot = false;
    bool FSizing = false;
    int FSizeFromX = 0, FSizeFromColumns = 1;
    TRect FWorkArea;
    bool FClosing = false;
    bool FHooked = false;
    TMessageEvent FSavedOnMessage;
};

// The component.
class TbsSkinImagesMenu : public TComponent {
public:
    explicit TbsSkinImagesMenu(TComponent *owner);
    ~TbsSkinImagesMenu() override;

    // A freed skin or skinned hint is let go.
    void Notification(TComponent *component, TOperation operation) override;
    void Popup(const TRect &anchor);  // closes an open grid first
    void ProcessEvents(bool selected);
    TbsImagesMenuItem *GetSelectedItem() const;
    TbsImagesMenuItem *AddItem();
    bool IsOpen() const { return FPopup != nullptr; }
    TbsSkinImagesMenuPopupWindow *PopupWindow() const { return FPopup; }
    void ItemChanged();  // a cell's picture or caption changed: an open grid shows it

    // The cells' pictures; not owned. A list freed while the grid is open closes the grid.
    TGuardedImageList Images{[this] { ImagesFreed(); }};
    std::vector<std::unique_ptr<TbsImagesMenuItem>> ImagesItems;
    int ItemIndex = -1;
    int ColumnsCount() const { return FColumnsCount; }
    void SetColumnsCount(int value) { FColumnsCount = value < 1 ? 1 : value; }  // a zero count is one column
    TbsSkinData *SkinData() const { return FSkinData; }
    void SetSkinData(TbsSkinData *value);  // not owned
    // Shows the cells' hints while ShowHints is on; not owned.
    TbsSkinHint *SkinHint() const { return FSkinHint; }
    void SetSkinHint(TbsSkinHint *value);
    TFont DefaultFont;
    bool UseSkinFont = true;
    bool ShowHints = true;
    bool ShowSelectedItem = true;
    bool AlphaBlend = false;
    bool AlphaBlendAnimation = false;  // with AlphaBlend: the grid fades in up to AlphaBlendValue
    int AlphaBlendValue = 200;
    TNotifyEvent OnItemClick, OnChange, OnMenuPopup, OnMenuClose;
    // For the owning button, fired beside OnMenuClose and OnChange.
    std::function<void()> CloseHook, ChangeHook;

private:
    void ImagesFreed();

    TbsSkinData *FSkinData = nullptr;
    TbsSkinHint *FSkinHint = nullptr;
    int FColumnsCount = 1;
    TbsSkinImagesMenuPopupWindow *FPopup = nullptr;
    std::vector<std::unique_ptr<TbsSkinImagesMenuPopupWindow>> FClosed;
    int FOldItemIndex = -1;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};
