/*
 * Draws one tab per MDI child of the main form and turns clicks, drags and right clicks on them
 * into activating, closing, reordering and opening menus. The children's frames call AddTab,
 * DeleteTab and CheckActive. Each tab also registers for its child's free notification, so a freed
 * child drops its tab through Notification. Paint lays the tabs out again through CalcTabRects,
 * then creates or frees the hidden-children menu button from the hidden count that layout leaves.
 * A drag runs from MouseDown, through MouseMove, which only records how far the pointer has moved,
 * to MouseUp, which moves the tab to its new place in FTabs. Each menu button rebuilds its popup
 * menu just before that menu opens.
 */
#include "skin/frame/SkinMDITabsBar.h"

#include "platform/gfx/DrawText.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/desktop/Screen.h"
#include "skin/data/ParentImage.h"
#include "skin/data/SkinImages.h"
#include "skin/data/SkinValues.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinMenuSpeedButton.h"

#include <algorithm>

namespace {

// Fill used in the built-in look for a tab under the pointer that is not the active one;
// kActiveFill is used for the active tab.
constexpr TColor kHotFill = 0xD2BDB6;
constexpr TColor kActiveFill = 0xB59385;
// Appended to a child's name to name its item in a menu; ChildMenuItemClick cuts the suffix off
// again to find the child.
const std::string kAllSuffix = "_BSFCHILDITEMBAR";
const std::string kHiddenSuffix = "_BSFCHILDITEMBARHIDE";

} // namespace

// Both popup menus are created with the bar as owner and live as long as it does; the menu buttons
// that show them are made only when needed.
TbsSkinMDITabsBar::TbsSkinMDITabsBar(TComponent *owner)
    : TbsSkinControl(owner), FAllMenu(new TbsSkinPopupMenu(this)), FHiddenMenu(new TbsSkinPopupMenu(this))
{
    // Size and font of the built-in look; a skin can replace both in ApplySkinData and TabFont.
    SetWidth(150);
    SetHeight(21);
    SetSkinDataName("tab");
    FDefaultFont.SetName("Arial");
    FDefaultFont.SetHeight(14);
    FDefaultFont.SetStyle({});
}

TbsSkinMDITabsBar::~TbsSkinMDITabsBar()
{
    // Unregisters from each child still held, so a child freed later does not notify a bar that no
    // longer exists.
    for (auto &tab : FTabs)
        if (tab->Child) tab->Child->RemoveFreeNotification(this);
}

void TbsSkinMDITabsBar::Notification(TComponent *component, TOperation operation)
{
    TbsSkinControl::Notification(component, operation);
    // Only removals matter: a child that is being freed must lose its tab before its pointer
    // dangles.
    if (operation != opRemove) return;
    // Compared as components: by now the child is no longer a whole form.
    for (auto &tab : FTabs)
        if (static_cast<TComponent *>(tab->Child) == component) {
            // DeleteTab erases from FTabs, so the loop must not go on after it.
            DeleteTab(tab->Child);
            return;
        }
}

// --- tabs ----------------------------------------------------------------------------------------------

void TbsSkinMDITabsBar::AddTab(TForm *child)
{
    // Adding a child that already has a tab does nothing.
    for (auto &tab : FTabs)
        if (tab->Child == child) return;
    auto tab = std::make_unique<TbsMDITab>();
    tab->TabsBar = this;
    tab->Child = child;
    FTabs.push_back(std::move(tab));
    // A freed child takes its tab with it, whatever its frame managed to say.
    child->FreeNotification(this);
    // The all-children button appears with the first tab and is freed in DeleteTab when the last
    // tab goes.
    if (!FAllButton) FAllButton = MakeMenuButton(alLeft, FAllMenu, false);
    // A new tab starts inactive, so the active flags are worked out again from the main form's
    // active child.
    CheckActive();
}

void TbsSkinMDITabsBar::DeleteTab(TForm *child)
{
    const auto at = std::find_if(FTabs.begin(), FTabs.end(), [&](auto &tab) { return tab->Child == child; });
    if (at == FTabs.end()) return;
    // The hot pointer must not outlive its tab, so the leave event is raised first and then the
    // pointer is cleared.
    if (FHot == at->get()) {
        if (OnTabMouseLeave) OnTabMouseLeave(FHot);
        FHot = nullptr;
    }
    // A press or drag in progress is dropped, because FDragIndex may refer to a different tab once
    // this one is erased.
    if (FDragging || FMouseIsDown) {
        FDragging = FMouseIsDown = false;
        FDragIndex = -1;
    }
    // A child that is already being destroyed is not asked to unregister.
    if (!child->IsDestroying()) child->RemoveFreeNotification(this);
    FTabs.erase(at);
    if (FTabs.empty()) FreeMenuButton(FAllButton);
    Invalidate();
}

void TbsSkinMDITabsBar::CheckActive()
{
    TForm *main = Application->MainForm();
    // Without a main form no child is active, so every tab ends up inactive.
    TForm *active = main ? main->ActiveMDIChild() : nullptr;
    for (auto &tab : FTabs) tab->Active = tab->Child == active;
    Invalidate();
}

// --- skin ----------------------------------------------------------------------------------------------

void TbsSkinMDITabsBar::GetSkinData()
{
    FSkinIndex = LoadTabSkin(SkinData(), SkinDataName(), FSkin);
    // A skin with no hover face shows the normal tab face under the pointer.
    if (FSkinIndex != -1 && IsNullRect(FSkin.MouseInTabRect)) FSkin.MouseInTabRect = FSkin.TabRect;
}

// The skin's ClRect.Top is taken as the height of a strip kept at the bottom, but only for the
// skinned tab kind; buttons and the built-in look have none.
int TbsSkinMDITabsBar::StripHeight() const { return FSkinIndex != -1 && FTabKind == bstkTab ? FSkin.ClRect.Top : 0; }

void TbsSkinMDITabsBar::AdjustClientRect(TRect &rect) const
{
    TbsSkinControl::AdjustClientRect(rect);
    rect.Bottom -= StripHeight();
}

void TbsSkinMDITabsBar::ApplySkinData()
{
    GetSkinData();
    // The close button is 14 pixels wide unless the skin gives a close-button picture, whose width
    // is used instead.
    FCloseButtonSize = FSkinIndex == -1 || IsNullRect(FSkin.CloseButtonRect) ? 14 : RectWidth(FSkin.CloseButtonRect);
    // For example, with a skin, UseSkinSize set, a TabRect 20 high and a strip of 3, the bar
    // becomes 23 high; without a skin the default height is used when it is positive.
    if ((FSkinIndex == -1 || !UseSkinSize) && FDefaultHeight > 0)
        SetHeight(FDefaultHeight);
    else if (FSkinIndex != -1)
        SetHeight(RectHeight(FSkin.TabRect) + StripHeight());
    if (FAllButton) FAllButton->SetSkinData(SkinData());
    if (FHiddenButton) FHiddenButton->SetSkinData(SkinData());
    FAllMenu->SetSkinData(SkinData());
    FHiddenMenu->SetSkinData(SkinData());
    Invalidate();
    Realign();  // the bottom strip the menu buttons keep clear of may have changed
}

void TbsSkinMDITabsBar::SetTabKind(TbsSkinMDITabKind kind)
{
    FTabKind = kind;
    // The tab kind only changes the skinned drawing, so the built-in look needs no repaint.
    if (FSkinIndex != -1) Invalidate();
}

void TbsSkinMDITabsBar::SetDefaultHeight(int height)
{
    FDefaultHeight = height;
    // Without a skin the height takes effect at once; with one it is applied on the next
    // ApplySkinData, and only if UseSkinSize is off.
    if (FSkinIndex == -1 && height >= 1) SetHeight(height);
}

TFont TbsSkinMDITabsBar::TabFont() const
{
    // The skin's font replaces the default only when a skin is loaded and UseSkinFont is set; the
    // charset comes from the skin's resource strings when they exist.
    TFont font = TabSkinFont(FDefaultFont, FSkin, FSkinIndex != -1 && UseSkinFont);
    if (SkinData() && SkinData()->ResourceStrData()) font.SetCharset(SkinData()->ResourceStrData()->CharSet);
    return font;
}

// --- layout ----------------------------------------------------------------------------------------------

void TbsSkinMDITabsBar::CalcTabRects()
{
    FHiddenCount = 0;
    const int count = TabCount();
    if (count == 0) return;
    // The all-children button takes the leftmost kMenuButtonWidth pixels, and tabs start after it.
    int available = Width() - kMenuButtonWidth;
    const int height = Height() - StripHeight();
    // For example, with a width of 315 and 4 tabs, available is 300 and w is min(75, 100) = 75;
    // with a width of 415, w is 100.
    const int w = std::min(available / count, DefaultTabWidth);
    // A MinTabWidth of 0 never hides tabs: every tab is shrunk to whatever width it gets.
    if (MinTabWidth == 0 || w >= MinTabWidth) {
        for (int i = 0; i < count; ++i) {
            FTabs[size_t(i)]->TabBounds = Rect(kMenuButtonWidth + i * w, 0, kMenuButtonWidth + (i + 1) * w, height);
            FTabs[size_t(i)]->Visible = true;
        }
        // Shrunk tabs leave the rounding rest at the right, so the last tab is stretched to the
        // bar's edge. For example, with 3 tabs in 301 pixels, w is 100 and the last tab ends at
        // the edge.
        if (w < DefaultTabWidth) FTabs.back()->TabBounds.Right = Width();
    } else {
        // Once tabs are hidden, the hidden-children button on the right also needs room. For
        // example, with a width of 315 and MinTabWidth 80, available is 285, fit is 3, tabs 0 to 2
        // are 80 wide and tab 3 is hidden.
        available = Width() - 2 * kMenuButtonWidth;
        const int fit = available / MinTabWidth;
        for (int i = 0; i < count; ++i) {
            TbsMDITab &tab = *FTabs[size_t(i)];
            tab.Visible = i < fit;
            tab.TabBounds = tab.Visible ? Rect(kMenuButtonWidth + i * MinTabWidth, 0,
                                               kMenuButtonWidth + (i + 1) * MinTabWidth, height)
                                        : NullRect();
            if (!tab.Visible) ++FHiddenCount;
        }
    }
    // The dragged tab is drawn and hit-tested where the pointer has taken it: it moves by the
    // horizontal distance from the press.
    if (FDragging && FDragIndex >= 0 && FDragIndex < count) OffsetRect(FTabs[size_t(FDragIndex)]->TabBounds, FDragDX, 0);
}

TbsMDITab *TbsSkinMDITabsBar::TabAt(int x, int y) const
{
    for (auto &tab : FTabs) {
        const TRect &r = tab->TabBounds;
        // Edges count as inside, so a point on the border shared by two tabs hits the earlier one.
        if (tab->Visible && x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom) return tab.get();
    }
    return nullptr;
}

// --- mouse -----------------------------------------------------------------------------------------------

void TbsSkinMDITabsBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TbsSkinControl::MouseDown(button, shift, x, y);
    TbsMDITab *tab = TabAt(x, y);
    if (!tab) return;
    if (button == mbLeft) {
        // A left press activates the child at once, before any drag or close-button check.
        ShowMDIChild(tab->Child);
        FMouseIsDown = true;
        // Without MoveTabs, FDragIndex stays -1, and MouseMove never starts a drag.
        if (MoveTabs) {
            FDragIndex = int(std::find_if(FTabs.begin(), FTabs.end(), [&](auto &t) { return t.get() == tab; }) - FTabs.begin());
            FDownX = x;
            FDragDX = 0;
        }
        if (OnTabMouseDown) OnTabMouseDown(button, shift, tab);
        if (ShowCloseButtons) {
            // CloseButtonArea is stored relative to the tab by DrawTab, so it is moved into bar
            // coordinates before the test.
            TRect area = tab->CloseButtonArea;
            OffsetRect(area, tab->TabBounds.Left, tab->TabBounds.Top);
            if (PtInRect(area, Point(x, y))) {
                // A press on the close button cancels the drag, and only sets the button's pressed
                // state for MouseUp.
                FMouseIsDown = false;
                FDragIndex = -1;
                tab->CloseButtonMouseIn = tab->CloseButtonDown = true;
                Invalidate();
            }
        }
    } else if (button == mbRight) {
        // The child's system menu opens at the screen cursor, only when the bar has the main
        // form's frame and the child has a skin frame of its own.
        if (SupportChildMenus && bsSkinFrame)
            if (TbsSkinFrame *childFrame = FindSkinFrame(tab->Child)) {
                const TPoint p = CursorPos();
                childFrame->ShowSystemMenuAt(p.X, p.Y);
            }
        if (OnTabMouseDown) OnTabMouseDown(button, shift, tab);
    }
}

void TbsSkinMDITabsBar::MouseMove(TShiftState shift, int x, int y)
{
    TbsSkinControl::MouseMove(shift, x, y);
    // A drag starts on the first move to a different x after a press on a draggable tab; from then
    // on, every move updates it, whatever the x.
    if (FMouseIsDown && FDragIndex != -1 && (FDragging || x != FDownX)) {
        FDragging = true;
        FDragDX = x - FDownX;
        Invalidate();
        // While dragging, hover and close-button tracking are skipped.
        return;
    }
    TrackHover(TabAt(x, y), x, y);
}

void TbsSkinMDITabsBar::TrackHover(TbsMDITab *over, int x, int y)
{
    bool changed = false;
    if (over != FHot) {
        // A tab that is hidden by layout gets no leave event, only a visible one does.
        if (FHot && FHot->Visible) {
            FHot->MouseIn = false;
            if (OnTabMouseLeave) OnTabMouseLeave(FHot);
        }
        FHot = over;
        if (FHot) {
            FHot->MouseIn = true;
            if (OnTabMouseEnter) OnTabMouseEnter(FHot);
        }
        changed = true;
    }
    // The hot tab tracks whether the pointer is over its close button; when the hot tab changes,
    // every other tab's close button loses its hover and pressed state.
    if (ShowCloseButtons) {
        for (auto &tab : FTabs) {
            if (tab.get() == FHot) {
                TRect area = tab->CloseButtonArea;
                OffsetRect(area, tab->TabBounds.Left, tab->TabBounds.Top);
                const bool in = PtInRect(area, Point(x, y));
                changed |= in != tab->CloseButtonMouseIn;
                tab->CloseButtonMouseIn = in;
            } else if (changed) {
                tab->CloseButtonMouseIn = tab->CloseButtonDown = false;
            }
        }
    }
    if (changed) Invalidate();
}

int TbsSkinMDITabsBar::DropTarget() const
{
    // Returns the index the dragged tab would take, or -1 when no valid tab is being dragged. It
    // reads the TabBounds left by CalcTabRects, including the drag offset.
    if (FDragIndex < 0 || FDragIndex >= TabCount()) return -1;
    const TRect dragged = FTabs[size_t(FDragIndex)]->TabBounds;
    int target = FDragIndex;
    if (FDragDX > 0) {
        for (int i = FDragIndex + 1; i < TabCount(); ++i) {
            const TRect &r = FTabs[size_t(i)]->TabBounds;
            // For example, tabs at 15–115, 115–215 and 215–315, with tab 0 dragged by +120, span
            // 135–235. Tab 1's middle, 165, is left of 235, so it is passed; tab 2's middle, 265,
            // is not, so the target is 1.
            if (FTabs[size_t(i)]->Visible && (r.Left + r.Right) / 2 < dragged.Right) target = i;
        }
    } else if (FDragDX < 0) {
        for (int i = FDragIndex - 1; i >= 0; --i) {
            const TRect &r = FTabs[size_t(i)]->TabBounds;
            if (FTabs[size_t(i)]->Visible && (r.Left + r.Right) / 2 > dragged.Left) target = i;
        }
    }
    return target;
}

void TbsSkinMDITabsBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    TbsSkinControl::MouseUp(button, shift, x, y);
    FMouseIsDown = false;
    if (FDragging) {
        // Layout is redone with the current drag offset so that DropTarget measures the final drop
        // position.
        CalcTabRects();
        const int target = DropTarget();
        if (target != -1 && target != FDragIndex) {
            // Erasing then inserting at target puts the tab in that slot: dragging A of [A,B,C] to
            // 1 gives [B,A,C].
            auto moved = std::move(FTabs[size_t(FDragIndex)]);
            FTabs.erase(FTabs.begin() + FDragIndex);
            FTabs.insert(FTabs.begin() + target, std::move(moved));
        }
        FDragging = false;
        FDragIndex = -1;
        FDragDX = 0;
        Invalidate();
        return;
    }
    // A release without a drag ends any press; tab events and the close button are handled below.
    FDragIndex = -1;
    TbsMDITab *tab = TabAt(x, y);
    if (tab && OnTabMouseUp) OnTabMouseUp(button, shift, tab);
    // Only a left release can complete a close-button press.
    if (!ShowCloseButtons || button != mbLeft) return;
    for (auto &t : FTabs) {
        if (!t->CloseButtonDown) continue;
        t->CloseButtonDown = false;
        TRect area = t->CloseButtonArea;
        OffsetRect(area, t->TabBounds.Left, t->TabBounds.Top);
        // Every tab with a pressed close button is released and repainted, even when the release
        // lands elsewhere.
        Invalidate();
        // Closed only when the release is on the button that was pressed.
        if (t.get() == tab && PtInRect(area, Point(x, y))) {
            // Returns straight after Close without touching FTabs again.
            t->Child->Close();
            return;
        }
    }
}

void TbsSkinMDITabsBar::Dispatch(TMessage &m)
{
    if (m.Msg == CM_MOUSELEAVE) {
        TbsSkinControl::Dispatch(m);
        // The pointer has left the bar, so the hot tab is cleared; the point (-1,-1) lies outside
        // every close button.
        TrackHover(nullptr, -1, -1);
        return;
    }
    // A transparent skinned bar shows its parent's image, so it repaints when that background
    // changes or when it moves while visible.
    if ((m.Msg == WM_PARENTBACKCHANGED || (m.Msg == WM_MOVE && Visible())) && FSkinIndex != -1 && SkinData()->MDITabsTransparent) {
        TbsSkinControl::Dispatch(m);
        Invalidate();
        return;
    }
    TbsSkinControl::Dispatch(m);
}

// --- menus of the children --------------------------------------------------------------------------------

void TbsSkinMDITabsBar::RebuildChildMenu(bool hiddenOnly)
{
    TbsSkinPopupMenu *menu = hiddenOnly ? FHiddenMenu : FAllMenu;
    const std::string &suffix = hiddenOnly ? kHiddenSuffix : kAllSuffix;
    // The menu is filled from scratch on each rebuild; the hidden-only menu lists just the tabs
    // left invisible by the last layout.
    menu->Items()->Clear();
    for (auto &tab : FTabs) {
        if (hiddenOnly && tab->Visible) continue;
        auto *item = new TMenuItem(menu);
        item->SetName(tab->Child->Name() + suffix);
        item->SetCaption(tab->Child->Caption());
        item->RadioItem = true;
        // A radio check marks the active child's entry.
        item->SetChecked(tab->Active);
        const std::string name = item->Name();
        // The item's name and suffix are captured by value, so the click handler does not depend
        // on the item or the tab after the menu is rebuilt.
        item->OnClick = [this, name, suffix](TObject *) { ChildMenuItemClick(name, suffix); };
        menu->Items()->Add(item);
    }
}

void TbsSkinMDITabsBar::ChildMenuItemClick(const std::string &name, const std::string &suffix)
{
    // For example, a child named Doc1 gives an item named Doc1_BSFCHILDITEMBAR, and cutting off
    // the suffix's length gives Doc1 back. The child is then found by name among the main form's
    // MDI children.
    const std::string childName = name.substr(0, name.size() - suffix.size());
    TForm *main = Application->MainForm();
    for (int i = 0; main && i < main->MDIChildCount(); ++i)
        if (main->MDIChildren(i)->Name() == childName) {
            ShowMDIChild(main->MDIChildren(i));
            return;
        }
}

void TbsSkinMDITabsBar::UpdateHiddenButton()
{
    // The hidden-children button sits on the right, and exists exactly while the last layout hid
    // at least one tab.
    if (FHiddenCount >= 1 && !FHiddenButton)
        FHiddenButton = MakeMenuButton(alRight, FHiddenMenu, true);
    else if (FHiddenCount == 0 && FHiddenButton)
        FreeMenuButton(FHiddenButton);
}

TbsSkinMenuSpeedButton *TbsSkinMDITabsBar::MakeMenuButton(TAlign align, TbsSkinPopupMenu *menu, bool hiddenOnly)
{
    auto *button = new TbsSkinMenuSpeedButton(this);
    button->SetSkinDataName("resizetoolbutton");
    button->SetWidth(kMenuButtonWidth);
    button->SetAlign(align);
    button->SetParent(this);
    button->SetSkinData(SkinData());
    button->SetSkinPopupMenu(menu);
    // The menu is rebuilt each time the button is about to show it, so its entries match the tabs
    // of that moment.
    button->OnShowTrackMenu = [this, hiddenOnly](TObject *) { RebuildChildMenu(hiddenOnly); };
    return button;
}

void TbsSkinMDITabsBar::FreeMenuButton(TbsSkinMenuSpeedButton *&button)
{
    // A menu the button opened must not stay up after its button is gone.
    if (TbsSkinFrame *frame = FindSkinFrame(GetParentForm(this)); frame && frame->SkinMenu().Active())
        frame->SkinMenu().CloseAll();
    delete button;
    // The pointer is passed by reference, so FAllButton or FHiddenButton is cleared here and later
    // checks see no button.
    button = nullptr;
}

// --- painting ----------------------------------------------------------------------------------------------

void TbsSkinMDITabsBar::Paint()
{
    GetSkinData();
    // Skin data and layout are refreshed on every paint; the hidden count, the hit tests and
    // DropTarget then read these bounds.
    CalcTabRects();
    const int w = Width(), h = Height();
    // A bar of zero width or height has nothing to draw, and a bitmap of that size is not made.
    if (w < 1 || h < 1) return;
    // Everything is drawn into an off-screen bitmap, then copied once to the bar's canvas.
    TBitmap buffer(w, h);
    TCanvas &c = buffer.Canvas();
    if (FSkinIndex == -1) {
        c.Brush.Color = clBtnFace;
        c.Brush.Style = bsSolid;
        c.FillRect(Rect(0, 0, w, h));
    } else if (SkinData()->MDITabsTransparent) {
        GetParentImage(this, c);
    } else if (!IsNullRect(FSkin.TabsBGRect)) {
        // The skin's background strip is tiled across the width, and cut to the bar's height when
        // it is taller.
        for (int x = 0; x < w; x += RectWidth(FSkin.TabsBGRect))
            CopyFromPicture(c, x, 0, *FSkin.Picture, Rect(FSkin.TabsBGRect.Left, FSkin.TabsBGRect.Top,
                                                           FSkin.TabsBGRect.Right,
                                                           FSkin.TabsBGRect.Top + std::min(h, RectHeight(FSkin.TabsBGRect))));
    }
    for (int i = 0; i < TabCount(); ++i)
        if (i != (FDragging ? FDragIndex : -1) && FTabs[size_t(i)]->Visible) DrawTab(c, *FTabs[size_t(i)]);
    if (FDragging && FDragIndex >= 0 && FDragIndex < TabCount()) {
        DrawTab(c, *FTabs[size_t(FDragIndex)]);
        const int target = DropTarget();
        if (target != -1 && target != FDragIndex) {
            const TRect &r = FTabs[size_t(target)]->TabBounds;
            // The mark goes on the side of the target tab that faces the drag: its right edge when
            // moving right, its left edge when moving left.
            DrawDropMark(c, FDragDX > 0 ? r.Right : r.Left);
        }
    }
    Canvas().Draw(0, 0, buffer);
    // Comes after CalcTabRects has updated FHiddenCount during this paint.
    UpdateHiddenButton();
}

void TbsSkinMDITabsBar::DrawDropMark(TCanvas &c, int x)
{
    const int h = Height();
    // An inverting pen keeps the mark visible on any background; the pen mode is set back to copy
    // afterwards.
    c.Pen.Mode = pmNot;
    for (int dx = -1; dx <= 1; ++dx) {
        c.MoveTo(x + dx, 0);
        c.LineTo(x + dx, h);
    }
    // Two small arrowheads, one on each side of the line, point towards it at mid-height.
    for (int side : {1, -1}) {
        c.MoveTo(x + 2 * side, h / 2);
        c.LineTo(x + 5 * side, h / 2 - 3);
        c.MoveTo(x + 2 * side, h / 2);
        c.LineTo(x + 5 * side, h / 2 + 3);
    }
    c.Pen.Mode = pmCopy;
}

void TbsSkinMDITabsBar::DrawTab(TCanvas &c, TbsMDITab &tab)
{
    const int tw = tab.TabBounds.Width(), th = tab.TabBounds.Height();
    if (tw < 1 || th < 1) return;
    // The active tab keeps its active look under the pointer; only inactive tabs show hover.
    const bool hot = tab.MouseIn && !tab.Active;
    TBitmap b(tw, th);
    TCanvas &bc = b.Canvas();
    bc.Font = TabFont();
    TRect text = Rect(2, 0, tw - 2, th);
    if (FSkinIndex == -1) {
        bc.Brush.Style = bsSolid;
        bc.Brush.Color = hot ? kHotFill : tab.Active ? kActiveFill : clBtnFace;
        bc.FillRect(Rect(0, 0, tw, th));
        bc.Font.SetColor(FDefaultFont.Color());
    } else {
        // Face choice: hover wins over active, which wins over normal.
        const TRect state = hot ? FSkin.MouseInTabRect : tab.Active ? FSkin.ActiveTabRect : FSkin.TabRect;
        // Skinned tabs with UseSkinSize keep their end caps and stretch the middle; other cases
        // build the image around the client part between the offsets.
        if (FTabKind == bstkTab && UseSkinSize) {
            CreateHSkinImage(FSkin.TabLeftOffset, FSkin.TabRightOffset, b, FSkin.TabStretchEffect, th, tw, state,
                             *FSkin.Picture);
        } else {
            CreateSkinImageByClient(b, *FSkin.Picture, state, true,
                                    Rect(state.Left + FSkin.TabLeftOffset, state.Top,
                                         state.Right - FSkin.TabRightOffset, state.Bottom));
        }
        if (!UseSkinFont) bc.Font = FDefaultFont;
        bc.Font.SetColor(hot ? FSkin.MouseInFontColor : tab.Active ? FSkin.ActiveFontColor : FSkin.FontColor);
        text = Rect(FSkin.TabLeftOffset, 0, tw - FSkin.TabRightOffset, th);
    }
    if (ShowCloseButtons) {
        // With close buttons the text stops short of the button at the right; the box drawn is
        // kept as CloseButtonArea for hit tests in tab coordinates.
        text = Rect(2, 0, tw - FCloseButtonSize - 5, th);
        const TRect box = DrawTabCloseButton(bc, Rect(text.Right, 0, tw, th), tab.CloseButtonMouseIn,
                                             tab.CloseButtonDown && tab.CloseButtonMouseIn,
                                             FSkinIndex == -1 ? nullptr : SkinData(), FSkin, FCloseButtonSize);
        tab.CloseButtonArea = box;
    }
    bc.Brush.Style = bsClear;
    // Captions are centered on one line, cut with an ellipsis when too long, and an ampersand is
    // shown as it is.
    DrawText(bc, tab.Child->Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    c.Draw(tab.TabBounds.Left, tab.TabBounds.Top, b);
}
