// TToolBar and TToolButton: a row of flat buttons with pictures from the bar's image list, hints,
// and drop-down buttons whose arrow opens a pop-up menu (its OnPopup runs first). The bar lays its
// visible buttons out from the left in the order they were added.
#pragma once

#include "platform/gfx/ImageList.h"
#include "platform/ui/kernel/Control.h"
#include "platform/ui/kernel/WinControl.h"

#include <vector>

class TPopupMenu;
class TToolBar;

enum TToolButtonStyle { tbsButton, tbsDropDown };

// A button of a tool bar.
class TToolButton : public TGraphicControl {
public:
    explicit TToolButton(TComponent *owner);

    TToolButtonStyle Style() const { return FStyle; }
    void SetStyle(TToolButtonStyle style);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    void SetDropdownMenu(TPopupMenu *menu);
    TToolBar *ToolBar() const;
    // Opens the drop-down menu under the button, as a press on its arrow does.
    void CheckMenuDropdown();

    void Click() override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void Notification(TComponent *component, TOperation operation) override;

protected:
    void Dispatch(TMessage &message) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    bool InArrow(int x) const;

    TToolButtonStyle FStyle = tbsButton;
    int FImageIndex = -1;
    bool FHot = false;
    bool FPressed = false;
    TPopupMenu *FDropdownMenu = nullptr;
};

// A tool bar.
class TToolBar : public TCustomControl {
public:
    explicit TToolBar(TComponent *owner);

    TImageList *Images() const { return FImages; }
    void SetImages(TImageList *images);  // not owned
    // Places the visible buttons side by side.
    void ArrangeButtons();

    void InsertControl(TControl *control) override;
    void RemoveControl(TControl *control) override;

protected:
    void Paint() override;

private:
    TImageList *FImages = nullptr;
    bool FArranging = false;
};
