// The skin pieces an images-menu grid draws from: the pop-up window picture, the "menuitem" cell
// faces (a "menuitembutton" for whole-row buttons when the skin has one), the "label" strip of
// header rows and the "resizebutton" face of the size grip. A piece whose picture index points
// nowhere counts as absent.
#pragma once

#include <string>

#include "platform/gfx/Geometry.h"

class TBitmap;
class TCanvas;
class TbsSkinData;
class TbsDataSkinPopupWindow;
class TbsDataSkinMenuItem;
class TbsDataSkinLabelControl;

class TbsImagesMenuLook {
public:
    explicit TbsImagesMenuLook(const TbsSkinData *skin);

    bool Skinned() const { return FWindow != nullptr; }
    // The items area's distance from each edge of the window.
    TRect Margins() const;
    // The height of a header row: the label strip's, else the given one.
    int HeaderHeight(int fallback) const;
    void PaintWindow(TBitmap &into, int width, int height) const;
    // The face of a hot cell; false when the skin has none for it.
    bool PaintCellFace(TCanvas &c, const TRect &cell, bool button) const;
    // The header's strip and caption; false when the skin has no label strip.
    bool PaintHeader(TCanvas &c, const TRect &row, const std::string &caption) const;
    const TbsDataSkinMenuItem *CellDescriptor(bool button) const { return button && FButton ? FButton : FItem; }
    // The size grip in r: the skin's "resizebutton" face in the state with the grip's lines in that
    // state's font colour; without one, the lines alone, on the built-in highlight while hot or
    // pressed.
    void PaintGrip(TCanvas &c, const TRect &r, bool hot, bool pressed) const;

private:
    const TbsSkinData *FSkin = nullptr;  // set when the grid is skinned
    const TbsDataSkinPopupWindow *FPopup = nullptr;
    const TBitmap *FWindow = nullptr;
    const TbsDataSkinMenuItem *FItem = nullptr, *FButton = nullptr;
    const TBitmap *FItemPicture = nullptr, *FButtonPicture = nullptr;
    const TbsDataSkinLabelControl *FLabel = nullptr;
    const TBitmap *FLabelPicture = nullptr;
};
