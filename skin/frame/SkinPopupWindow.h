// TbsSkinPopupWindow: one open level of a skinned menu, a pop-up window of the layer that never
// takes the focus. It lists the visible children of one menu item (or of two, one after the other)
// as rows, sizes and places itself inside the work area, draws the skin's pop-up window picture or
// a built-in look, scrolls when the rows do not fit, follows the pointer with a 50 ms timer and
// serves the keys of the open menu. The menu engine makes one per level and frees it when the level
// closes.
#pragma once

#include <memory>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "skin/data/NinePart.h"
#include "platform/gfx/Region.h"
#include "skin/frame/MenuPopupBase.h"
#include "skin/frame/SkinMenuItem.h"

class TMenuItem;
class TTimer;
class TbsDataSkinPopupWindow;
class TbsSkinData;
class TImageList;
class TbsSkinMenu;

constexpr int kMenuScrollZone = 10;  // height of the scroll zones at the top and bottom

// One level of an open skinned menu.
class TbsSkinPopupWindow : public TbsMenuPopupBase {
public:
    // `popupDescriptor` nil: the built-in look.
    TbsSkinPopupWindow(TbsSkinMenu *engine, TbsDataSkinPopupWindow *popupDescriptor);
    ~TbsSkinPopupWindow() override;

    // Builds the rows of `item`'s children from `startIndex`, sizes, places against `anchor`
    // (screen) and shows. `side`: a sub-menu beside its row.
    void Show(const TRect &anchor, TMenuItem *item, bool popupUp, bool side, int startIndex);
    // The same with the children of `item2` after those of `item`.
    void Show2(const TRect &anchor, TMenuItem *item, TMenuItem *item2, bool popupUp, bool side, int startIndex);
    void ProcessKey(int key);
    void TestMouse();              // the 50 ms pointer poll
    void TestActive(int x, int y); // the pointer at a client point
    void HideAtOnce();             // leaves the screen now; the engine frees the window later

    int RowCount() const { return static_cast<int>(FRows.size()); }
    TbsSkinMenuItem *Row(int index) const { return FRows.at(static_cast<size_t>(index)).get(); }
    int IndexOfRow(const TbsSkinMenuItem *row) const;
    int ActiveItem = -1;
    int TopIndex = 0;
    int VisibleCount = 0;
    bool ScrollMode() const { return FScrollMode; }
    int ScrollDirection() const { return FScrollDirection; }
    TRect ItemsRect;

    TbsSkinMenu *SkinMenu;
    TbsSkinData *SkinData;
    TbsDataSkinPopupWindow *PopupDescriptor;
    TbsDataSkinMenuItem *ItemDescriptor = nullptr;
    TBitmap *WindowPicture = nullptr;  // not owned
    TBitmap *MaskPicture = nullptr;    // not owned
    const TImageList *Images = nullptr;  // the menu's, for the rows' glyphs; not owned
    int GlyphWidth = 19;               // of the built-in look
    TBitmap *Background() const { return FBackground.get(); }
    bool SkinLook() const { return PopupDescriptor && ItemDescriptor && WindowPicture; }

    TTimer *TrackingTimer() const { return FTrackingTimer; }
    TTimer *EffectTimer() const { return FEffectTimer; }
    void EffectTick();
    void ScrollTick();             // one step of the 100 ms scroll timer
    void RedrawRow(TbsSkinMenuItem *row);  // repaints the row's area

protected:
    void Paint() override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void Build(TMenuItem *item, TMenuItem *item2, int startIndex);
    void CalcSize(bool twoLists);
    void Place(const TRect &anchor, bool popupUp, bool side);
    void ArrangeRows();
    void PaintWindow(TCanvas &c, TBitmap *into);
    TRect UpZone() const;
    TRect DownZone() const;
    void DrawScrollZone(TCanvas &c, const TRect &zone, int kind, bool active);
    bool CanScrollUp() const { return TopIndex > 0; }
    bool CanScrollDown() const { return TopIndex + VisibleCount - 1 < RowCount() - 1; }
    void StartScroll(int direction);
    void StopScroll();
    void ScrollUp(bool wrap);
    void ScrollDown(bool wrap);
    int MaxTopIndex() const;
    int RowAt(int x, int y) const;
    void Hover(int index, bool byKey);
    bool Choosable(int index) const;
    bool SkinLookPossible() const;
    TFont RowFont() const;

    std::vector<std::unique_ptr<TbsSkinMenuItem>> FRows;
    bool FScrollMode = false;
    bool FScrollLimited = false;
    int FScrollDirection = 0;
    TbsNinePart FPlaced;  // the window picture's geometry at the window's size
    TPoint FLastPointer{-1, -1};
    TTimer *FTrackingTimer;
    TTimer *FEffectTimer;
    TTimer *FScrollTimer;
    TTimer *FFadeTimer;
    int FFadeAlpha = 0;
    std::unique_ptr<TBitmap> FBackground;
};
