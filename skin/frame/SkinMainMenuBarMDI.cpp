// The menu bar's MDI side: while the active child of the frame's MDI form is maximised, the bar
// shows the child's buttons (its system menu at the left end; minimise, restore and close at the
// right) and lists the child's menu merged with its own.
#include <algorithm>

#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/Timer.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinValues.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "skin/frame/SkinMenu.h"

// --- which child ----------------------------------------------------------------------------------------

TForm *TbsSkinMainMenuBar::MDIChild() const
{
    if (!FFrame || FFrame->Form().FormStyle() != fsMDIForm) return nullptr;
    TForm *child = FFrame->Form().ActiveMDIChild();
    if (!child || child->IsDestroying() || !child->Visible()) return nullptr;
    TbsSkinFrame *frame = FindSkinFrame(child);
    return frame && frame->IsMaximizedMDIChild() ? child : nullptr;
}

TbsSkinMainMenuBarButton *TbsSkinMainMenuBar::MDIButtonOf(int command) const
{
    for (const auto &button : FButtons)
        if (button->Command == command) return button.get();
    return nullptr;
}

void TbsSkinMainMenuBar::ShowMDIButtons(bool shown)
{
    FMDIButtonsShown = shown;
    Rebuild();
    Invalidate();
}

void TbsSkinMainMenuBar::UpdateMDIButtons()
{
    if (!MDIChild()) {
        if (FMDIButtonsShown) ShowMDIButtons(false);
        return;
    }
    // Another child maximised in its place brings its own menu.
    if (!FMDIButtonsShown || MergeSource() != FMergedMenu)
        ShowMDIButtons(true);
    else
        EnableMDIButtons();
}

// --- the buttons ----------------------------------------------------------------------------------------

void TbsSkinMainMenuBar::CreateMDIButtons()
{
    struct Role {
        const char *defaultName;
        std::string TbsDataSkinMainMenuBar::*skinName;
        int command;
    };
    // In the order of their places: the system menu at the left end, then close, restore and
    // minimise from the right end leftwards.
    static const Role roles[] = {{"SysMenuButton", &TbsDataSkinMainMenuBar::SysMenuButton, kMDISysMenu},
                                 {"CloseButton", &TbsDataSkinMainMenuBar::CloseButton, kMDIClose},
                                 {"MaxButton", &TbsDataSkinMainMenuBar::MaxButton, kMDIRestore},
                                 {"MinButton", &TbsDataSkinMainMenuBar::MinButton, kMDIMinimize}};
    GetSkinData();
    for (const Role &role : roles) {
        auto button = std::make_unique<TbsSkinMainMenuBarButton>(
            *this, FBarDescriptor ? FBarDescriptor->*role.skinName : role.defaultName, role.command);
        if (TbsDataSkinStdButton *d = ButtonDescriptor(*button)) button->Command = d->Command;
        FButtons.push_back(std::move(button));
    }
    EnableMDIButtons();
}

void TbsSkinMainMenuBar::EnableMDIButtons()
{
    TForm *child = MDIChild();
    TbsSkinFrame *frame = FindSkinFrame(child);
    const TBorderIcons icons = frame ? frame->BorderIcons() : child ? child->BorderIcons() : ~TBorderIcons{0};
    for (auto &button : FButtons) {
        button->Enabled = true;
        if (button->Command == kMDIMinimize && !(icons & biMinimize)) button->Enabled = false;
        if (button->Command == kMDISysMenu && !(icons & biSystemMenu)) button->Enabled = false;
    }
    Invalidate();
}

TbsDataSkinStdButton *TbsSkinMainMenuBar::ButtonDescriptor(const TbsSkinMainMenuBarButton &button) const
{
    if (!FBarDescriptor) return nullptr;
    const int index = SkinData()->GetIndex(button.IDName);
    auto *d = index >= 0 ? dynamic_cast<TbsDataSkinStdButton *>(SkinData()->ObjectList[index]) : nullptr;
    // A name the skin does not hold, or a descriptor with nothing to cut, leaves the button in the
    // built-in look rather than invisible and out of reach.
    if (!d || IsNullRect(d->SkinRect) || !SkinData()->GetActivePicture(d->ActivePictureIndex)) return nullptr;
    return d;
}

void TbsSkinMainMenuBar::LayoutMDIButtons()
{
    for (auto &button : FButtons) {
        int w = ItemsRect.Height(), h = ItemsRect.Height(), top = ItemsRect.Top;
        if (TbsDataSkinStdButton *d = ButtonDescriptor(*button)) {
            w = d->SkinRect.Width();
            h = d->SkinRect.Height();
            top = ItemsRect.Top + (ItemsRect.Height() - h) / 2;
        }
        if (button->Command == kMDISysMenu) {
            button->ObjectRect = Rect(ItemsRect.Left, top, ItemsRect.Left + w, top + h);
            ItemsRect.Left += w + 2;
        } else {
            button->ObjectRect = Rect(ItemsRect.Right - w, top, ItemsRect.Right, top + h);
            ItemsRect.Right -= w + 2;
        }
    }
}

void TbsSkinMainMenuBar::RedrawButton(TbsSkinMainMenuBarButton *button)
{
    GetSkinData();
    TbsDataSkinStdButton *d = ButtonDescriptor(*button);
    if (d && d->Morphing && !IsNullRect(d->ActiveSkinRect) && SkinEffectsOn() && button->CanMorphing())
        FMorphTimer->SetEnabled(true);
    else
        button->MorphKf = (button->Active || button->Down) ? 1 : 0;
    Invalidate();
}

// --- the pointer on the buttons -------------------------------------------------------------------------

int TbsSkinMainMenuBar::ButtonAt(int x, int y) const
{
    for (int i = 0; i < MDIButtonCount(); ++i)
        if (MDIButton(i)->Enabled && PtInRect(MDIButton(i)->ObjectRect, Point(x, y))) return i;
    return -1;
}

void TbsSkinMainMenuBar::SetHotButton(int index)
{
    if (index == FHotButton) return;
    if (FHotButton >= 0 && FHotButton < MDIButtonCount()) MDIButton(FHotButton)->MouseLeave();
    FHotButton = index;
    if (index >= 0) MDIButton(index)->MouseEnter();
}

bool TbsSkinMainMenuBar::ButtonMouseMove(int x, int y)
{
    const int at = ButtonAt(x, y);
    if (FPressedButton >= 0) {
        // The pressed button is the only one that can be hot until the mouse button comes up.
        SetHotButton(at == FPressedButton ? at : -1);
        return true;
    }
    SetHotButton(at);
    if (at < 0) return false;
    if (!FBarMode && FHot >= 0 && FHot < ItemCount()) {
        Item(FHot)->MouseLeave();
        SetHot(-1);
    }
    return true;
}

bool TbsSkinMainMenuBar::ButtonMouseDown(int x, int y, TShiftState shift)
{
    const int at = ButtonAt(x, y);
    if (at < 0) return false;
    ButtonMouseMove(x, y);
    TbsSkinMainMenuBarButton *button = MDIButton(at);
    FPressedButton = at;
    button->MouseDown();
    if (FPressedButton != at) return true;  // the bar was rebuilt meanwhile
    // The system-menu button is held down by its menu, not by the mouse.
    if (button->Command == kMDISysMenu) FPressedButton = -1;
    if (shift & ssDouble) button->DblClick();
    return true;
}

void TbsSkinMainMenuBar::ButtonMouseUp(int x, int y)
{
    if (FPressedButton < 0 || FPressedButton >= MDIButtonCount()) return;
    const int pressed = FPressedButton;
    // The release decides by where it happens, whatever moves were reported before it.
    SetHotButton(ButtonAt(x, y) == pressed ? pressed : -1);
    FPressedButton = -1;
    TbsSkinMainMenuBarButton *button = MDIButton(pressed);
    const int command = button->Command;
    if (button->MouseUp()) RunMDICommand(command);  // may rebuild the bar: the button is not used after
}

// --- what the buttons do --------------------------------------------------------------------------------

void TbsSkinMainMenuBar::RunMDICommand(int command)
{
    TForm *child = MDIChild();
    TbsSkinFrame *frame = FindSkinFrame(child);
    if (!frame) return;
    switch (command) {
    case kMDIClose: child->Close(); break;
    case kMDIRestore: frame->SetWindowState(kStateNormal); break;
    case kMDIMinimize: frame->SetWindowState(kStateMinimized); break;
    default: break;
    }
}

void TbsSkinMainMenuBar::OpenChildSystemMenu(TbsSkinMainMenuBarButton *button)
{
    TbsSkinFrame *childFrame = FindSkinFrame(MDIChild());
    if (!FFrame || !childFrame) return;
    TbsSkinMenu &engine = FFrame->SkinMenu();
    if (engine.Active()) engine.CloseAll();
    TMenuItem *items = childFrame->GetSystemMenuItems();
    const TPoint origin = ClientToScreen(Point(0, 0));
    TRect r = button->ObjectRect;
    OffsetRect(r, origin.X, origin.Y);
    FFrame->SkinMenuOpen();
    engine.Popup(this, FFrame->MenusSkinData ? FFrame->MenusSkinData : FFrame->SkinData(), PopupToUp, items, r, 0);
    // Set after the popup: opening it closes any menu before, which releases the button.
    button->Down = engine.Active();
    RedrawButton(button);
}

void TbsSkinMainMenuBar::CloseChildFromSystemMenuButton()
{
    if (FFrame) {
        if (FFrame->SkinMenu().Active()) FFrame->SkinMenu().CloseAll();
        FFrame->SkinMenuClose();
    }
    if (TForm *child = MDIChild()) child->Close();
}

// --- the merged menu ------------------------------------------------------------------------------------

TMainMenu *TbsSkinMainMenuBar::MergeSource() const
{
    TForm *child = FMainMenu ? MDIChild() : nullptr;
    for (int i = 0; child && i < child->ComponentCount(); ++i)
        if (auto *menu = dynamic_cast<TMainMenu *>(child->Components(i)); menu && !menu->IsDestroying()) return menu;
    return nullptr;
}

void TbsSkinMainMenuBar::SetMergedMenu(TMainMenu *menu)
{
    if (menu == FMergedMenu) return;
    if (FMergedMenu) FMergedMenu->RemoveFreeNotification(this);
    FMergedMenu = menu;
    if (FMergedMenu) FMergedMenu->FreeNotification(this);
}

void TbsSkinMainMenuBar::AddMergedItems(TMainMenu *merge)
{
    TMenuItem *own = FMainMenu->Items(), *theirs = merge->Items();
    const auto childHasGroup = [theirs](int group) {
        for (int i = 0; i < theirs->Count(); ++i)
            if (theirs->Items(i)->GroupIndex == group) return true;
        return false;
    };
    // The child's items take the places of the bar's items of their groups.
    std::vector<TMenuItem *> entries;
    for (int i = 0; i < own->Count(); ++i)
        if (!childHasGroup(own->Items(i)->GroupIndex)) entries.push_back(own->Items(i));
    for (int i = 0; i < theirs->Count(); ++i) entries.push_back(theirs->Items(i));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TMenuItem *a, const TMenuItem *b) { return a->GroupIndex < b->GroupIndex; });
    for (TMenuItem *entry : entries)
        if (entry->Visible()) FItems.push_back(std::make_unique<TbsSkinMainMenuBarItem>(*this, entry));
}
