/*
 * Shows a main menu as a bar of items, each wrapping one top-level menu entry, and opens the
 * frame's skinned popup menus below them. Rebuild turns the main menu, or a merged menu while the
 * MDI buttons are shown, into items and buttons, then calls Layout. Layout measures captions,
 * disables items that pass the right edge and sets the overflow mark. Pointer input and keyboard
 * menu mode both go through the items' MouseEnter, MouseLeave and MouseDown, which keep the bar's
 * hot index and open menu in step. Two timers drive hover effects, one morphing between the cold
 * and hot faces and one stepping frame animation; Paint reads the state they leave behind.
 */
#include "skin/frame/SkinMainMenuBar.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/DrawText.h"
#include "platform/ui/kernel/Timer.h"
#include "skin/controls/Accelerator.h"
#include "skin/data/GlyphDraw.h"
#include "skin/data/ParentImage.h"
#include "skin/data/SkinImages.h"
#include "skin/data/SkinMessages.h"
#include "skin/data/bsEffects.h"
#include "skin/frame/ActiveSkinObjects.h"
#include "skin/frame/DefaultHighlight.h"
#include "skin/frame/FrameTimer.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinMenu.h"

namespace {

constexpr int kOverflowWidth = 5;
constexpr unsigned kMorphInterval = 25;
constexpr unsigned kAnimateInterval = 25;  // when the skin names none

}  // namespace

// --- the skinned main menu --------------------------------------------------------------------------

TbsSkinMainMenu::~TbsSkinMainMenu()
{
    // Stops the skin data's free notifications from reaching a menu that is gone.
    if (FSkinData) FSkinData->RemoveFreeNotification(this);
}

void TbsSkinMainMenu::SetSkinData(TbsSkinData *value)
{
    // Moves the free-notification link from the old skin data to the new one, so only the data in
    // use can clear FSkinData.
    if (FSkinData) FSkinData->RemoveFreeNotification(this);
    FSkinData = value;
    if (FSkinData) FSkinData->FreeNotification(this);
}

void TbsSkinMainMenu::Notification(TComponent *component, TOperation operation)
{
    TMainMenu::Notification(component, operation);
    if (operation == opRemove && component == FSkinData) FSkinData = nullptr;
}

// --- bar items --------------------------------------------------------------------------------------

TbsSkinMainMenuBarItem::TbsSkinMainMenuBarItem(TbsSkinMainMenuBar &bar, TMenuItem *item)
    : Bar(bar), MenuItem(item), Caption(item->Caption()), SavedEnabled(item->Enabled())
{
    // The item starts as enabled as its menu entry; SavedEnabled keeps that for Layout to restore
    // when an item that did not fit fits again.
    Enabled = SavedEnabled;
}

void TbsSkinMainMenuBarItem::MouseEnter()
{
    const int self = Bar.IndexOf(this);
    for (int i = 0; i < Bar.ItemCount(); ++i) {
        TbsSkinMainMenuBarItem *other = Bar.Item(i);
        // Another item that is down under a different caption means a menu of the bar is open.
        if (other != this && other->Down && other->Caption != Caption) {
            // A menu of the bar is open: it moves to this item.
            other->Down = false;
            other->Active = false;
            other->RestartAnimation(false);
            Bar.RedrawItem(other);
            Active = true;
            RestartAnimation(true);
            Bar.SetHot(self);
            // An item with subitems reopens the menu under itself; a leaf closes the open menu
            // through the frame.
            if (MenuItem->Count() > 0)
                Bar.OpenItemMenu(this);
            else if (Bar.SkinFrame()) {
                Bar.SkinFrame()->SkinMenu().CloseMenu(0);
            }
            return;
        }
    }
    // The previous hot item leaves first, so at most one item is hot.
    if (Bar.HotIndex() >= 0 && Bar.HotIndex() != self && Bar.HotIndex() < Bar.ItemCount())
        Bar.Item(Bar.HotIndex())->MouseLeave();
    Active = true;
    RestartAnimation(true);
    Bar.SetHot(self);
    Bar.RedrawItem(this);
    if (Bar.OnItemMouseEnter) Bar.OnItemMouseEnter(&Bar, MenuItem);
    // The entry's hint goes to the bar.
    Bar.SetHint(MenuItem->Hint);
}

void TbsSkinMainMenuBarItem::MouseLeave()
{
    Active = false;
    RestartAnimation(false);
    Bar.RedrawItem(this);
    if (Bar.OnItemMouseLeave) Bar.OnItemMouseLeave(&Bar, MenuItem);
}

void TbsSkinMainMenuBarItem::RestartAnimation(bool forwards)
{
    // Forwards starts before the first cell; backwards starts one past the last, so AnimateTick
    // counts down through every cell. For example, with FrameCount 4, a fade-out runs 5, 4, 3, 2,
    // 1, 0.
    if (Bar.CanAnimate()) FrameIndex = forwards ? 0 : Bar.FrameCount() + 1;
}

void TbsSkinMainMenuBarItem::MouseDown()
{
    TbsSkinFrame *frame = Bar.SkinFrame();
    // A disabled item or a bar without a frame ignores the press.
    if (!Enabled || !frame) return;
    if (MenuItem->Count() == 0) {
        // A leaf item leaves menu-bar mode, is shown up again, and runs its entry's click.
        if (frame->MenuBarMode()) frame->LeaveMenuBarMode();
        Down = false;
        Bar.RedrawItem(this);
        MenuItem->Click();
        return;
    }
    // An item with subitems opens its menu instead.
    Bar.OpenItemMenu(this);
}

// --- the bar ----------------------------------------------------------------------------------------

TbsSkinMainMenuBar::TbsSkinMainMenuBar(TComponent *owner)
    : TbsSkinControl(owner),
      FMorphTimer(MakeStoppedTimer(this, kMorphInterval, [this] { MorphTick(); })),
      FAnimateTimer(MakeStoppedTimer(this, kAnimateInterval, [this] { AnimateTick(); }))
{
    SetSkinDataName("mainmenubar");
    FDefItemFont.SetName("Arial");
    FDefItemFont.SetHeight(14);
    FDefItemFont.SetColor(clBtnText);
    // A font change only repaints the built-in look.
    FDefItemFont.OnChange = [this] {
        if (!Skinned()) Invalidate();
    };
    SetAlign(alTop);
    SetHeight(FDefaultHeight);
}

TbsSkinMainMenuBar::~TbsSkinMainMenuBar()
{
    // The frame is only released while it still names this bar as its menu bar.
    if (FFrame && FFrame->MainMenuBar == this) {
        FFrame->LeaveMenuBarMode();  // the keys go back to the window, not to a bar that is gone
        FFrame->MainMenuBar = nullptr;
    }
    // Drops the frame's free notification; SetMergedMenu(nullptr) releases any merged menu.
    SetSkinFrame(nullptr);
    SetMergedMenu(nullptr);
    if (FMainMenu) FMainMenu->RemoveFreeNotification(this);
}

void TbsSkinMainMenuBar::Notification(TComponent *component, TOperation operation)
{
    TbsSkinControl::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == FMainMenu) {
        FMainMenu = nullptr;
        // Without a menu the items would point at freed entries, so they are rebuilt at once.
        Rebuild();
    }
    if (component == FMergedMenu) {
        // The bar's items are the merged menu's: they go with it.
        FMergedMenu = nullptr;
        Rebuild();
        Invalidate();
    }
    // The frame's pointer is only cleared here; the items keep it.
    if (component == FFrame) FFrame = nullptr;
}

void TbsSkinMainMenuBar::SetMainMenu(TMainMenu *menu)
{
    if (FMainMenu) FMainMenu->RemoveFreeNotification(this);
    FMainMenu = menu;
    if (FMainMenu) FMainMenu->FreeNotification(this);
    Rebuild();
    Invalidate();
}

void TbsSkinMainMenuBar::SetSkinFrame(TbsSkinFrame *frame)
{
    if (FFrame) FFrame->RemoveFreeNotification(this);
    FFrame = frame;
    if (FFrame) {
        FFrame->FreeNotification(this);
        // The frame learns which bar is its main menu bar.
        FFrame->MainMenuBar = this;
    }
}

void TbsSkinMainMenuBar::GetSkinData()
{
    TbsSkinControl::GetSkinData();
    // Pointers are cleared first, so an early return leaves the built-in look with no stale
    // pictures.
    FBarDescriptor = nullptr;
    FItemDescriptor = nullptr;
    FPicture = FItemPicture = nullptr;
    if (FIndex < 0) return;
    auto *bar = dynamic_cast<TbsDataSkinMainMenuBar *>(Descriptor());
    TBitmap *picture = bar ? SkinData()->GetActivePicture(bar->PictureIndex) : nullptr;
    // The item descriptor is found by the name that the bar descriptor gives in MenuBarItem.
    const int itemIndex = bar ? SkinData()->GetIndex(bar->MenuBarItem) : -1;
    auto *item = itemIndex >= 0 ? dynamic_cast<TbsDataSkinMainMenuItem *>(SkinData()->ObjectList[itemIndex]) : nullptr;
    TBitmap *itemPicture = item ? SkinData()->GetActivePicture(item->ActivePictureIndex) : nullptr;
    // A bar or item without a picture to cut from is drawn in the built-in look.
    if (!picture || !itemPicture || IsRectEmpty(bar->SkinRect) || IsRectEmpty(item->SkinRect)) {
        // The whole bar falls back to the built-in look when any part of the skin is missing.
        FIndex = -1;
        return;
    }
    FBarDescriptor = bar;
    FItemDescriptor = item;
    FPicture = picture;
    FItemPicture = itemPicture;
}

void TbsSkinMainMenuBar::ApplySkinData()
{
    GetSkinData();
    Rebuild();
    // A skinned bar is as high as its skin rectangle; otherwise it uses the default height when
    // that is positive.
    if (FBarDescriptor)
        SetHeight(FBarDescriptor->SkinRect.Height());
    else if (FDefaultHeight > 0)
        SetHeight(FDefaultHeight);
    Invalidate();
}

void TbsSkinMainMenuBar::SetDefaultWidth(int width)
{
    FDefaultWidth = width;
    // The default width only resizes the built-in look.
    if (!Skinned() && width >= 1) SetWidth(width);
}

void TbsSkinMainMenuBar::SetDefaultHeight(int height)
{
    FDefaultHeight = height;
    if (!Skinned() && height >= 1) SetHeight(height);
}

void TbsSkinMainMenuBar::ResetSkinIndex()
{
    TbsSkinControl::ResetSkinIndex();
    FBarDescriptor = nullptr;
    FItemDescriptor = nullptr;
    FPicture = FItemPicture = nullptr;
    // With the skin gone, the items and buttons are dropped too.
    DropObjects();
}

void TbsSkinMainMenuBar::DropObjects()
{
    FItems.clear();
    FButtons.clear();
    // Indexes into the old objects mean nothing now.
    FHot = FOldHot = FPressed = -1;
    FHotButton = FPressedButton = -1;
    // Nothing is left being opened.
    FOpening = nullptr;
}

void TbsSkinMainMenuBar::SetBounds(int left, int top, int width, int height)
{
    GetSkinData();
    // A skinned bar ignores the height it is asked for and keeps its skin's height.
    if (FBarDescriptor) height = FBarDescriptor->SkinRect.Height();
    TbsSkinControl::SetBounds(left, top, width, height);
    // Items are laid out again after every bounds change.
    Layout();
}

void TbsSkinMainMenuBar::Rebuild()
{
    DropObjects();
    // A merged menu is used only while MDI buttons are shown; otherwise any previous one is
    // released.
    SetMergedMenu(FMDIButtonsShown ? MergeSource() : nullptr);
    if (FMergedMenu) {
        AddMergedItems(FMergedMenu);
    } else if (FMainMenu) {
        TMenuItem *items = FMainMenu->Items();
        for (int i = 0; i < items->Count(); ++i)
            if (items->Items(i)->Visible()) FItems.push_back(std::make_unique<TbsSkinMainMenuBarItem>(*this, items->Items(i)));
    }
    if (FMDIButtonsShown) CreateMDIButtons();
    Layout();
}

TFont TbsSkinMainMenuBar::ItemFont() const
{
    TFont f = FDefItemFont;
    // With a skinned item and UseSkinFont, name, style and height come from the skin; the color
    // stays the default font's.
    if (FItemDescriptor && UseSkinFont) {
        f.SetName(FItemDescriptor->FontName);
        f.SetStyle(FItemDescriptor->FontStyle);
        f.SetHeight(FItemDescriptor->FontHeight);
    }
    return f;
}

void TbsSkinMainMenuBar::Layout()
{
    GetSkinData();
    if (FBarDescriptor) {
        const TRect ir = FBarDescriptor->ItemsRect;
        // The skin's right margin is kept at any width: with a SkinRect 300 wide, an
        // ItemsRect.Right of 290 and a bar 800 wide, items end at 790.
        ItemsRect = Rect(ir.Left, ir.Top, Width() - (FBarDescriptor->SkinRect.Width() - ir.Right), ir.Bottom);
    } else {
        ItemsRect = Rect(2, 2, Width() - 2, Height() - 2);
    }
    LayoutMDIButtons();
    // A 1×1 bitmap gives a canvas with the item font for measuring captions.
    TBitmap probe(1, 1);
    probe.Canvas().Font = ItemFont();
    int x = ItemsRect.Left;
    // While the bar scrolls, the overflow mark takes the last kOverflowWidth pixels.
    const int limit = ItemsRect.Right - (Scrolls() ? kOverflowWidth : 0);
    FOverflow = false;
    for (auto &item : FItems) {
        TRect m = Rect(0, 0, 0, 0);
        DrawText(probe.Canvas(), item->Caption, m, DT_CALCRECT | DT_CENTER);
        int w, top = ItemsRect.Top, bottom = ItemsRect.Bottom;
        if (FItemDescriptor) {
            // For example, a caption 40 wide in a SkinRect 60 wide with a TextRect 50 wide gives
            // 40 + 2 + 10 = 52.
            w = m.Width() + 2 + (FItemDescriptor->SkinRect.Width() - FItemDescriptor->TextRect.Width());
            bottom = top + FItemDescriptor->SkinRect.Height();
        } else {
            w = m.Width() + 12;
        }
        item->ObjectRect = Rect(x, top, x + w, bottom);
        x += w;
        const bool fits = item->ObjectRect.Right <= limit;
        // The enabled state is saved once, when an item first stops fitting, and restored once,
        // when it first fits again, so repeated layouts do not overwrite SavedEnabled.
        if (fits && !item->Fits) item->Enabled = item->SavedEnabled;
        if (!fits && item->Fits) {
            item->SavedEnabled = item->Enabled;
            item->Enabled = false;  // never hot while out of sight
        }
        item->Fits = fits;
        if (!fits) FOverflow = true;
    }
}

TRect TbsSkinMainMenuBar::OverflowRect() const
{
    return Rect(ItemsRect.Right - kOverflowWidth, ItemsRect.Top, ItemsRect.Right, ItemsRect.Bottom);
}

int TbsSkinMainMenuBar::IndexOf(const TbsSkinMainMenuBarItem *item) const
{
    for (int i = 0; i < ItemCount(); ++i)
        if (Item(i) == item) return i;
    return -1;
}

int TbsSkinMainMenuBar::ItemAt(int x, int y) const
{
    for (int i = 0; i < ItemCount(); ++i)
        if (Item(i)->Enabled && Item(i)->Fits && PtInRect(Item(i)->ObjectRect, Point(x, y))) return i;
    return -1;
}

bool TbsSkinMainMenuBar::MenuOpen() const { return FFrame && FFrame->SkinMenu().Active(); }

void TbsSkinMainMenuBar::SetHot(int index)
{
    // The previous hot index is kept in FOldHot.
    FOldHot = FHot;
    FHot = index;
}

// --- opening menus ----------------------------------------------------------------------------------

void TbsSkinMainMenuBar::OpenItemMenu(TbsSkinMainMenuBarItem *item)
{
    if (!FFrame) return;
    FBarMode = true;
    item->Down = true;
    // MorphKf is set to 1, so the pressed item shows its full face at once instead of fading.
    item->MorphKf = 1;
    RedrawItem(item);
    // The item's rectangle is turned into screen coordinates for placing the popup.
    const TPoint origin = ClientToScreen(Point(0, 0));
    TRect r = item->ObjectRect;
    OffsetRect(r, origin.X, origin.Y);
    // Menus use the frame's own menu skin when it has one, and its main skin otherwise.
    TbsSkinData *skin = FFrame->MenusSkinData ? FFrame->MenusSkinData : FFrame->SkinData();
    FFrame->SkinMenuOpen();
    FFrame->EnterMainMenuMode();
    // FOpening marks the item while Popup runs, so a WM_CLOSESKINMENU handled during that call
    // does not bring this item up.
    FOpening = item;
    FFrame->SkinMenu().Popup(this, skin, PopupToUp, item->MenuItem, r, 0);
    FOpening = nullptr;
}

void TbsSkinMainMenuBar::OpenOverflow()
{
    if (!FFrame || !FMainMenu) return;
    // Counts the items that fit; the count goes to Popup with the main menu's whole item list.
    int fitting = 0;
    for (const auto &item : FItems)
        if (item->Fits) ++fitting;
    const TPoint origin = ClientToScreen(Point(0, 0));
    TRect r = OverflowRect();
    OffsetRect(r, origin.X, origin.Y);
    TbsSkinData *skin = FFrame->MenusSkinData ? FFrame->MenusSkinData : FFrame->SkinData();
    FFrame->SkinMenuOpen();
    FFrame->EnterMainMenuMode();
    FFrame->SkinMenu().Popup(this, skin, PopupToUp, FMainMenu->Items(), r, fitting);
}

// --- the keyboard menu mode -------------------------------------------------------------------------

int TbsSkinMainMenuBar::NextFitting(int from, int step) const
{
    const int n = ItemCount();
    for (int k = 1; k <= n; ++k) {
        // Wraps in both directions: with n = 4, from -1 and step 1 the search starts at 0; from 0
        // and step -1 it starts at ((-1 % 4) + 4) % 4 = 3.
        const int i = ((from + step * k) % n + n) % n;
        if (Item(i)->Enabled && Item(i)->Fits) return i;
    }
    return -1;
}

bool TbsSkinMainMenuBar::IsAccel(char32_t key)
{
    // Accelerators only count while the frame's form is visible.
    if (!FFrame || !FFrame->Form().Visible()) return false;
    for (int i = 0; i < ItemCount(); ++i) {
        TbsSkinMainMenuBarItem *item = Item(i);
        if (!item->Enabled || !item->Fits || !::IsAccel(key, item->Caption)) continue;
        // With a menu open, MouseEnter moves it to an item that has subitems and leaves that item
        // down; pressing it as well is skipped.
        const bool handOver = MenuOpen() && item->MenuItem->Count() > 0;
        item->MouseEnter();
        if (!handOver || !item->Down) item->MouseDown();
        return true;
    }
    return false;
}

void TbsSkinMainMenuBar::EnterBarMode()
{
    FBarMode = true;
    // Keyboard mode starts on the hot item if there is one, else on the first enabled item that
    // fits.
    int index = FHot >= 0 && FHot < ItemCount() ? FHot : NextFitting(-1, 1);
    if (index >= 0) Item(index)->MouseEnter();
}

void TbsSkinMainMenuBar::LeaveBarMode()
{
    FBarMode = false;
    for (auto &item : FItems)
        if (item->Active || item->Down) {
            item->Active = item->Down = false;
            item->MorphKf = 0;
            item->RestartAnimation(false);
            RedrawItem(item.get());
        }
    // Clears both hot indexes, so the next keyboard or pointer entry starts fresh.
    FHot = FOldHot = -1;
    Invalidate();
}

void TbsSkinMainMenuBar::NextItem()
{
    if (ItemCount() == 0) return;
    const int from = FHot;
    if (from >= 0 && from < ItemCount()) {
        const int next = NextFitting(from, 1);
        // When the current item is the only one that fits, nothing is entered again.
        if (next >= 0 && next != from) Item(next)->MouseEnter();
    } else if (int first = NextFitting(-1, 1); first >= 0) {
        Item(first)->MouseEnter();
    }
}

void TbsSkinMainMenuBar::PreviousItem()
{
    if (ItemCount() == 0) return;
    const int from = FHot;
    if (from >= 0 && from < ItemCount()) {
        const int previous = NextFitting(from, -1);
        if (previous >= 0 && previous != from) Item(previous)->MouseEnter();
    } else if (int last = NextFitting(0, -1); last >= 0) {
        Item(last)->MouseEnter();
    }
}

bool TbsSkinMainMenuBar::PressHotItem()
{
    for (auto &item : FItems) {
        // Picks a leaf that is down, or a hot item not yet pressed while no menu is open.
        if ((item->Down && item->MenuItem->Count() == 0) || (item->Active && !item->Down && !MenuOpen())) {
            item->Active = false;
            item->MouseDown();
            return true;
        }
    }
    return false;
}

// --- messages and the pointer -----------------------------------------------------------------------

void TbsSkinMainMenuBar::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case WM_CLOSESKINMENU:
        // The bar's menu closed: its item comes up, and stays hot while the bar keeps the keys.
        for (auto &item : FItems)
            if (item.get() != FOpening && item->Down) {
                item->Down = false;
                if (!FFrame || !FFrame->MenuBarMode()) item->Active = false;
                RedrawItem(item.get());
            }
        // The system-menu button of the MDI buttons is also brought up if it was down.
        if (TbsSkinMainMenuBarButton *button = MDIButtonOf(kMDISysMenu); button && button->Down) {
            button->Down = false;
            RedrawButton(button);
        }
        return;
    case WM_MDICHILDMAX:
        // A child maximised: its MDI buttons are shown.
        ShowMDIButtons(true);
        return;
    case WM_MDICHILDRESTORE:
        // Another maximised child may still be the active one: then its buttons stay.
        UpdateMDIButtons();
        return;
    case CM_MOUSELEAVE:
        TbsSkinControl::Dispatch(m);
        SetHotButton(-1);
        FOverflowHot = false;
        // In keyboard mode the hot item stays hot when the pointer leaves.
        if (FHot >= 0 && FHot < ItemCount() && !FBarMode) {
            Item(FHot)->MouseLeave();
            FHot = -1;
        }
        Invalidate();
        return;
    case WM_SIZE:
        TbsSkinControl::Dispatch(m);
        // Items are laid out again at the new size.
        Layout();
        return;
    case WM_PARENTBACKCHANGED:
        TbsSkinControl::Dispatch(m);
        if (Transparent()) Invalidate();
        return;
    case WM_MOVE:
        // An aligned bar moves only with a re-layout that repaints it anyway.
        TbsSkinControl::Dispatch(m);
        if (Align() == alNone && Transparent()) Invalidate();
        return;
    default:
        TbsSkinControl::Dispatch(m);
    }
}

void TbsSkinMainMenuBar::MouseMove(TShiftState shift, int x, int y)
{
    TbsSkinControl::MouseMove(shift, x, y);
    // The overflow mark is hot only while there is overflow to show and the pointer is on it.
    const bool overflowHot = FOverflow && Scrolls() && PtInRect(OverflowRect(), Point(x, y));
    if (overflowHot != FOverflowHot) {
        FOverflowHot = overflowHot;
        Invalidate();
    }
    if (FPressed >= 0) return;  // the item holding the button keeps the pointer
    // A move taken by the bar's buttons does not change the items.
    if (ButtonMouseMove(x, y)) return;
    const int index = ItemAt(x, y);
    // In keyboard mode, moving off the items keeps the current hot item.
    if (index < 0 && FBarMode) return;
    if (index == FHot) return;
    if (index < 0) {
        if (FHot >= 0 && FHot < ItemCount()) Item(FHot)->MouseLeave();
        SetHot(-1);
        return;
    }
    Item(index)->MouseEnter();
}

void TbsSkinMainMenuBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TbsSkinControl::MouseDown(button, shift, x, y);
    if (button != mbLeft) return;
    if (ButtonMouseDown(x, y, shift)) return;
    const int index = ItemAt(x, y);
    if (index < 0) {
        if (FOverflow && Scrolls() && PtInRect(OverflowRect(), Point(x, y))) OpenOverflow();
        return;
    }
    if (index != FHot) Item(index)->MouseEnter();
    // The pressed index holds until MouseUp, and MouseMove ignores items until then.
    FPressed = index;
    Item(index)->MouseDown();
}

void TbsSkinMainMenuBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    TbsSkinControl::MouseUp(button, shift, x, y);
    FPressed = -1;
    // Only left releases reach the bar's buttons.
    if (button == mbLeft) ButtonMouseUp(x, y);
}

// --- painting ---------------------------------------------------------------------------------------

void TbsSkinMainMenuBar::RedrawItem(TbsSkinMainMenuBarItem *item)
{
    GetSkinData();
    const bool hot = item->Active || item->Down;
    if (CanAnimate()) {
        item->MorphKf = hot ? 1 : 0;  // an animated item does not morph as well
        // The skin's own animation interval is used when it sets one; otherwise kAnimateInterval.
        const unsigned interval = FItemDescriptor->AnimateInterval > 0 ? FItemDescriptor->AnimateInterval : kAnimateInterval;
        if (FAnimateTimer->Interval() != interval) FAnimateTimer->SetInterval(interval);
        // Without an animation for losing hover, an item that is no longer hot jumps straight to
        // its cold face; otherwise the animation timer steps it.
        if (!FItemDescriptor->InActiveAnimation && !hot)
            item->FrameIndex = 0;  // the cold face at once
        else
            FAnimateTimer->SetEnabled(true);
    } else if (FItemDescriptor && FItemDescriptor->Morphing && SkinEffectsOn() && item->CanMorphing())
        FMorphTimer->SetEnabled(true);
    else
        item->MorphKf = (item->Active || item->Down) ? 1 : 0;
    Invalidate();
}

void TbsSkinMainMenuBar::MorphTick()
{
    bool any = false;
    const auto step = [&any](TbsMenuBarObject &object) {
        if (!object.CanMorphing()) return;
        // Kept on the steps' grid: sums of 0.2 stop short of 0 and one more tick would be needed.
        const double next = object.MorphKf + ((object.Active || object.Down) ? kMorphStep : -kMorphStep);
        // For example, a MorphKf of 0.95 plus a step is snapped to the nearest multiple of
        // kMorphStep and held between 0 and 1.
        object.MorphKf = std::clamp(std::round(next / kMorphStep) * kMorphStep, 0.0, 1.0);
        any = true;
    };
    for (auto &item : FItems) step(*item);
    for (auto &button : FButtons) step(*button);
    // The timer stops on a tick where nothing can morph; it is started again by RedrawItem.
    if (!any) FMorphTimer->SetEnabled(false);
    Invalidate();
}

bool TbsSkinMainMenuBar::CanAnimate() const
{
    // Animation needs an item descriptor with a non-empty animation strip, at least one frame, and
    // skin effects turned on.
    return FItemDescriptor && !IsRectEmpty(FItemDescriptor->AnimateSkinRect) && FItemDescriptor->FrameCount > 0 &&
           SkinEffectsOn();
}

int TbsSkinMainMenuBar::FrameCount() const { return FItemDescriptor ? FItemDescriptor->FrameCount : 0; }

TRect TbsSkinMainMenuBar::AnimationCell(int n) const
{
    const TRect a = FItemDescriptor->AnimateSkinRect;
    const int count = std::max(1, FItemDescriptor->FrameCount);
    // Cells stand one above the other when the strip is taller than an item, else side by side.
    if (a.Height() > FItemDescriptor->SkinRect.Height()) {
        // Frames are numbered from 1. For example, a strip 200 wide with 4 frames gives cells 50
        // wide, and frame 2 covers Left+50 to Left+100.
        const int step = a.Height() / count;
        return Rect(a.Left, a.Top + (n - 1) * step, a.Right, a.Top + n * step);
    }
    const int step = a.Width() / count;
    return Rect(a.Left + (n - 1) * step, a.Top, a.Left + n * step, a.Bottom);
}

void TbsSkinMainMenuBar::AnimateTick()
{
    GetSkinData();
    bool any = false;
    if (CanAnimate()) {
        const int count = FrameCount();
        for (auto &item : FItems) {
            const bool hot = item->Active || item->Down;
            // A hot item counts up to FrameCount + 1, past the last cell, where it shows its plain
            // hot face.
            if (hot && item->FrameIndex <= count) {
                ++item->FrameIndex;
                any = true;
            } else if (!hot && item->FrameIndex >= 1) {
                --item->FrameIndex;
                any = true;
            }
        }
    }
    // The timer stops once no item is still stepping.
    if (!any) FAnimateTimer->SetEnabled(false);
    Invalidate();
}

bool TbsSkinMainMenuBar::Transparent() const
{
    // Transparency is a skin setting, and only applies while a bar descriptor is in use.
    return FBarDescriptor && SkinData() && SkinData()->MainMenuBarTransparent;
}

void TbsSkinMainMenuBar::Paint()
{
    const int w = Width(), h = Height();
    if (w < 1 || h < 1) return;
    // The descriptor and pictures are looked up again: a paint can come while a theme is being
    // replaced, before the bar hears of it, and the old pictures are gone by then.
    GetSkinData();
    TBitmap b(w, h);
    TCanvas &c = b.Canvas();
    if (Transparent()) {
        GetParentImage(this, c);
    } else if (FBarDescriptor) {
        TBitmap strip;
        const TRect sr = FBarDescriptor->SkinRect;
        // The bar's skin is stretched to the bar's size, keeping end caps as wide as the margins
        // around its ItemsRect.
        CreateHSkinImage(FBarDescriptor->ItemsRect.Left, sr.Width() - FBarDescriptor->ItemsRect.Right, strip,
                         FBarDescriptor->StretchEffect, h, w, sr, *FPicture);
        c.Draw(0, 0, strip);
    } else {
        c.Brush.Color = clBtnFace;
        c.FillRect(Rect(0, 0, w, h));
    }
    // What transparent items show: the bar as it is before any object is drawn on it.
    TBitmap background;
    if (FBarDescriptor && FBarDescriptor->ItemTransparent) background = b;
    // Buttons are drawn first, then items, then the overflow arrow.
    for (auto &button : FButtons) button->Draw(c);
    for (auto &item : FItems)
        if (item->Fits) PaintItem(c, *item, background);
    if (FOverflow && Scrolls()) {
        TColor color = FOverflowHot ? clBtnText : clBtnShadow;
        // The skin's track-mark colors replace the system colors when a bar descriptor is present.
        if (FBarDescriptor) color = FOverflowHot ? FBarDescriptor->TrackMarkActiveColor : FBarDescriptor->TrackMarkColor;
        DrawArrowImage(c, OverflowRect(), color, 2);
    }
    Canvas().Draw(0, 0, b);
}

void TbsSkinMainMenuBar::PaintItem(TCanvas &c, TbsSkinMainMenuBarItem &item, TBitmap &background)
{
    const int w = item.ObjectRect.Width(), h = item.ObjectRect.Height();
    if (w <= 0 || h <= 0) return;
    TBitmap b(w, h);
    const bool hot = item.Active, down = item.Down;
    // A frame of the animation is drawn as a hot face; a pressed item shows its pressed face.
    const int frame = CanAnimate() && !down && item.FrameIndex >= 1 && item.FrameIndex <= FrameCount() ? item.FrameIndex : 0;
    // A hot item whose fade-in has not yet taken its first step still wears its cold face: showing
    // the hot one first would flash it before the fade begins.
    const bool waiting = hot && !down && ((CanAnimate() && item.FrameIndex == 0 && FAnimateTimer->Enabled()) ||
                                          (item.MorphKf == 0 && FMorphTimer->Enabled()));
    // Morphing only blends between cold and hot faces; a pressed item or an animation frame is
    // drawn directly.
    const bool morphing = FItemDescriptor && FItemDescriptor->Morphing && SkinEffectsOn() && item.MorphKf > 0 &&
                          item.MorphKf < 1 && !down && frame == 0;
    if (morphing) {
        TBitmap cold(w, h), warm(w, h);
        PaintItemState(cold.Canvas(), item, w, h, false, false, 0, background);
        PaintItemState(warm.Canvas(), item, w, h, true, false, 0, background);
        TbsEffectBmp from(cold), to(warm);
        // The cold face is blended toward the hot one by MorphKf, from 0 (cold) to 1 (hot).
        from.MorphByKind(FItemDescriptor->MorphKind, to, item.MorphKf);
        from.Draw(b.Canvas(), 0, 0);
    } else {
        PaintItemState(b.Canvas(), item, w, h, (hot && !waiting) || frame > 0, down, frame, background);
    }
    c.Draw(item.ObjectRect.Left, item.ObjectRect.Top, b);
}

void TbsSkinMainMenuBar::PaintItemState(TCanvas &c, TbsSkinMainMenuBarItem &item, int w, int h, bool hot, bool down,
                                        int frame, TBitmap &background)
{
    c.Font = ItemFont();
    TRect text = Rect(0, 0, w, h);
    if (FItemDescriptor) {
        const TbsDataSkinMainMenuItem &d = *FItemDescriptor;
        TRect face = d.SkinRect;
        // A pressed face falls back to the hot face and then to the normal face when the skin
        // lacks one.
        if (down)
            face = !IsRectEmpty(d.DownRect) ? d.DownRect : (!IsRectEmpty(d.ActiveSkinRect) ? d.ActiveSkinRect : d.SkinRect);
        else if (frame > 0)
            face = AnimationCell(frame);
        else if (hot && !IsRectEmpty(d.ActiveSkinRect))
            face = d.ActiveSkinRect;
        if (!hot && !down && !background.Empty()) {
            // A transparent item's cold face is the bar under it; hot and pressed it shows its own.
            c.CopyRect(Rect(0, 0, w, h), background.Canvas(), item.ObjectRect);
        } else {
            TBitmap strip;
            // The item's skin is stretched to its width, keeping end caps as wide as the item
            // offsets; the stretch effect applies only to the hot face.
            CreateHSkinImage(d.ItemLeftOffset, d.ItemRightOffset, strip, hot && d.StretchEffect, h, w, face, *FItemPicture);
            c.Draw(0, 0, strip);
        }
        // Text color: a disabled item comes first, then pressed, then hot, then normal.
        c.Font.SetColor(!item.Enabled ? d.UnEnabledFontColor : down ? d.DownFontColor : hot ? d.ActiveFontColor : d.FontColor);
        // The text keeps the skin's right text margin at any width: with a SkinRect 60 wide and a
        // TextRect right of 50, text ends 10 pixels before the item's edge.
        text = Rect(d.TextRect.Left, d.TextRect.Top, w - (d.SkinRect.Width() - d.TextRect.Right), d.TextRect.Bottom);
    } else {
        if (down || hot) {
            DrawDefaultHighlight(c, Rect(0, 0, w, h), down);
        } else {
            c.Brush.Color = clBtnFace;
            c.FillRect(Rect(0, 0, w, h));
        }
        c.Font.SetColor(FDefItemFont.Color());
        // In the built-in look, a pressed caption moves down and right by one pixel.
        if (down) OffsetRect(text, 1, 1);
    }
    c.Brush.Style = bsClear;
    DrawText(c, item.Caption, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
