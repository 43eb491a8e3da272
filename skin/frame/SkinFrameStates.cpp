// The window states the frame emulates by moving and sizing the form itself (maximised, minimised,
// rolled up, back to normal) with the normal bounds it keeps meanwhile, the caption buttons'
// commands, and the system menu (shown as a plain pop-up menu).
#include "skin/controls/SkinPanel.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/FrameMDI.h"
#include "skin/frame/FrameMenuKeys.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "skin/frame/SkinMenu.h"

#include <algorithm>

#include "platform/ui/controls/MDIClient.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinValues.h"
#include "skin/data/WinProbes.h"

namespace {

bool IsMainForm(const TForm &form) { return Application->MainForm() == &form; }

}  // namespace

// Unskinned, the int is cast straight to the form's own TWindowState, and FWindowState and the
// frame's own moving and sizing are left alone.
void TbsSkinFrame::SetWindowState(int state)
{
    if (!FSkinnableForm) {
        FForm.SetWindowState(static_cast<TWindowState>(state));
        return;
    }
    // Asking for the current state does nothing, not even a redraw or an event.
    if (state == FWindowState) return;
    const int old = FWindowState;
    // The main form's minimise is left to Application->Minimize, so its FWindowState keeps the
    // state it had. Every other request is recorded before the form is moved.
    if (!(state == kStateMinimized && IsMainForm(FForm))) FWindowState = state;
    switch (state) {
    case kStateNormal:
        // A roll-up made while maximised is dropped on restore and the saved height put back. A
        // roll-up made before maximising (FRollUpBeforeMaximize) stays.
        if (old == kStateMaximized && FRollUpState && !FRollUpBeforeMaximize) {
            FRollUpState = false;
            FMaxRollUpState = false;
            FForm.SetHeight(FOldHeight);
        }
        FRollUpBeforeMaximize = false;
        RestoreForm();
        break;
    case kStateMinimized: MinimizeForm(); break;
    case kStateMaximized:
        // Read back by the normal case above when the form is restored.
        FRollUpBeforeMaximize = FRollUpState;
        MaximizeForm();
        break;
    default: break;
    }
    RedrawFrame();
}

void TbsSkinFrame::MaximizeForm()
{
    // Only an empty FOldBoundsRect is filled, so going from minimised straight to maximised keeps
    // the normal bounds saved before the minimise rather than the minimised ones. RestoreForm
    // empties it again.
    if (IsNullRect(FOldBoundsRect)) FOldBoundsRect = FForm.BoundsRect();
    // An MDI child is maximised inside its client window by FMDI, not over the monitor.
    if (FForm.FormStyle() == fsMDIChild) {
        FMDI->MaximizeChild();
        SwitchStatusBarGrip(false);
        if (OnMaximize) OnMaximize(this);
        return;
    }
    TRect monitor, target;
    // monitor is asked for with false and target with true. When they match in size and monitor is
    // the whole screen, no task bar takes space.
    GetMonitorWorkArea(FForm.Handle(), false, monitor);
    GetMonitorWorkArea(FForm.Handle(), true, target);
    // MaximizeOnFullScreen uses the rect asked for with false. In the other branch, a 1920×1080
    // screen with no task bar gives a target of (1, 1, 1919, 1079), which is 1918×1078.
    if (MaximizeOnFullScreen) {
        target = monitor;
    } else if (target.Width() == monitor.Width() && target.Height() == monitor.Height() && monitor == ScreenRect()) {
        // No task bar shows: a pixel is left free on every side so that one can still be reached.
        InflateRect(target, -1, -1);
    }
    FForm.SetBounds(target.Left, target.Top, target.Width(), target.Height());
    SwitchStatusBarGrip(false);
    if (OnMaximize) OnMaximize(this);
}

// A maximised form cannot be sized from its status bar's grip.
void TbsSkinFrame::SwitchStatusBarGrip(bool active)
{
    // Does nothing when there is no status bar or when it has no grip.
    if (FStatusBar && FStatusBar->SizeGrip()) FStatusBar->SetSizeGripActive(active);
}

// Gives the area the form's edges are drawn to, in screen coordinates. For an MDI child of the
// main form, the MDI work area is shifted by the client window's screen origin: an area of (0, 0,
// 800, 600) with origin (100, 80) becomes (100, 80, 900, 680). Other forms get the monitor's work
// area.
TRect TbsSkinFrame::MagneticArea() const
{
    TForm *mdiForm = Application->MainForm();
    if (FForm.FormStyle() == fsMDIChild && mdiForm && mdiForm->MDIClient()) {
        TRect area = GetMDIWorkArea();
        const TPoint origin = mdiForm->MDIClient()->ClientOrigin();
        OffsetRect(area, origin.X, origin.Y);
        return area;
    }
    TRect area;
    GetMonitorWorkArea(FForm.Handle(), true, area);
    return area;
}

// Lists the forms whose minimised slots this form must avoid. For an MDI child these are the main
// form's other MDI children; otherwise they are every form except this one, the main form and MDI
// children.
std::vector<TForm *> TbsSkinFrame::MinimizedPlaceNeighbours() const
{
    std::vector<TForm *> out;
    TForm *mainForm = Application->MainForm();
    if (FForm.FormStyle() == fsMDIChild) {
        for (int i = 0; mainForm && i < mainForm->MDIChildCount(); ++i)
            if (mainForm->MDIChildren(i) != &FForm) out.push_back(mainForm->MDIChildren(i));
        return out;
    }
    // MDI children stand in their client window's coordinates, not the screen's.
    for (int i = 0; i < Application->FormCount(); ++i)
        if (TForm *form = Application->Forms(i); form != &FForm && form != mainForm && form->FormStyle() != fsMDIChild)
            out.push_back(form);
    return out;
}

// Slots are filled from the area's bottom-left corner, left to right, then row by row upwards.
// Example with area (0, 0, 1000, 700) and a 160×25 minimised size: the slots run (0, 675), (160,
// 675) … (800, 675); (960, 675) would pass the right edge, so the next row starts at (0, 650).
// Once the rows run past the top, (0, 675) is used even though it is taken.
TPoint TbsSkinFrame::GetMinimizedPos() const
{
    TRect area;
    if (FForm.FormStyle() == fsMDIChild)
        area = Rect(0, 0, GetMDIWorkArea().Width(), GetMDIWorkArea().Height());
    else
        GetMonitorWorkArea(FForm.Handle(), true, area);
    const int w = GetMinWidth(), h = GetMinHeight();
    int x = area.Left, y = area.Bottom - h;
    const std::vector<TForm *> neighbours = MinimizedPlaceNeighbours();
    // A slot counts as taken only when a visible neighbour sits exactly on it and carries a frame
    // that reports itself minimised.
    const auto taken = [&](int px, int py) {
        for (TForm *form : neighbours) {
            if (!form->Visible()) continue;
            for (int c = 0; c < form->ComponentCount(); ++c) {
                auto *frame = dynamic_cast<TbsSkinFrame *>(form->Components(c));
                if (frame && frame->WindowState() == kStateMinimized && form->Left() == px && form->Top() == py)
                    return true;
            }
        }
        return false;
    };
    while (taken(x, y)) {
        x += w;
        if (x + w > area.Right) {
            x = area.Left;
            y -= h;
            if (y < area.Top) {
                y = area.Bottom - h;
                break;
            }
        }
    }
    return Point(x, y);
}

void TbsSkinFrame::MinimizeForm()
{
    // The main form minimises the whole application and keeps its bounds. Any other form saves its
    // normal bounds once and shrinks to the minimised size in a free slot.
    if (IsMainForm(FForm)) {
        Application->Minimize();
    } else {
        if (IsNullRect(FOldBoundsRect)) FOldBoundsRect = FForm.BoundsRect();
        const TPoint at = GetMinimizedPos();
        FForm.SetBounds(at.X, at.Y, GetMinWidth(), GetMinHeight());
        if (FForm.FormStyle() == fsMDIChild) FMDI->NotifyMDIForm(WM_MDICHILDRESTORE);
    }
    if (OnMinimize) OnMinimize(this);
}

void TbsSkinFrame::RestoreForm()
{
    FMaxRollUpState = false;
    const TRect before = FForm.BoundsRect();
    // On the first restore with a monitor position other than bspDefault, the saved size is
    // centred by CentredBounds instead of going back to the saved place. Clearing FFirstShow lets
    // later restores use the saved rect.
    if (FFirstShow && PositionInMonitor != bspDefault && !IsNullRect(FOldBoundsRect)) {
        FFirstShow = false;
        const TRect r = CentredBounds(FOldBoundsRect.Width(), FOldBoundsRect.Height());
        FForm.SetBounds(r.Left, r.Top, r.Width(), r.Height());
    } else if (!IsNullRect(FOldBoundsRect)) {
        FForm.SetBounds(FOldBoundsRect.Left, FOldBoundsRect.Top, FOldBoundsRect.Width(), FOldBoundsRect.Height());
    }
    if (FForm.Width() == before.Width() && FForm.Height() == before.Height()) NudgeWidth();
    FForm.Invalidate();
    if (FForm.FormStyle() == fsMDIChild) FMDI->NotifyMDIForm(WM_MDICHILDRESTORE);
    // Emptied so that the next maximise or minimise saves the bounds the form has at that time.
    FOldBoundsRect = TRect{};
    FHoverTimer->SetEnabled(HoverPollNeeded());
    // Turns the grip back on whenever a status bar is set, without SwitchStatusBarGrip's check for
    // a grip.
    if (FStatusBar) FStatusBar->SetSizeGripActive(true);
    if (OnRestore) OnRestore(this);
}

void TbsSkinFrame::SetRollUpState(bool value)
{
    // Rolling up what is rolled up already would take the rolled height for the real one.
    if (value == FRollUpState) return;
    // Rolling up needs the roll-up border icon and a form that is not minimised.
    if (!(FBorderIcons & biRollUp) || FWindowState == kStateMinimized) return;
    // A form rolled up before it was maximised cannot be unrolled while it is maximised; only a
    // roll-up made in the maximised state (FMaxRollUpState) can.
    if (FRollUpState && FWindowState == kStateMaximized && !FMaxRollUpState) return;
    if (FWindowState == kStateMaximized) FMaxRollUpState = value;
    FRollUpState = value;
    if (value) {
        // The full height is saved first. Unrolling then puts back ClientHeight when that is
        // non-zero, and this height otherwise.
        FOldHeight = FForm.Height();
        FForm.SetHeight(GetMinHeight());
    } else if (ClientHeight != 0) {
        FForm.SetClientHeight(ClientHeight);
    } else {
        FForm.SetHeight(FOldHeight);
    }
    RedrawFrame();
    if (OnChangeRollUpState) OnChangeRollUpState(this);
}

// Returns the saved bounds, or the current ones when none are saved. A rolled-up normal form
// reports its unrolled height: a top of 100 with FOldHeight 400 gives a bottom of 500.
TRect TbsSkinFrame::RestoredBounds() const
{
    TRect r = IsNullRect(FOldBoundsRect) ? FForm.BoundsRect() : FOldBoundsRect;
    if (FRollUpState && FWindowState == kStateNormal) r.Bottom = r.Top + FOldHeight;
    return r;
}

void TbsSkinFrame::RunCommand(TbsStdCommand command)
{
    switch (command) {
    case cmClose: CloseForm(); break;
    case cmMaximize: SetWindowState(FWindowState == kStateMaximized ? kStateNormal : kStateMaximized); break;
    case cmMinimize:
        // A minimised form is restored; otherwise Minimize may send the form to the tray instead.
        if (FWindowState == kStateMinimized)
            SetWindowState(kStateNormal);
        else
            Minimize();
        break;
    case cmRollUp: SetRollUpState(!FRollUpState); break;
    case cmMinimizeToTray: MinimizeToTray(); break;
    default: break;  // custom buttons have nothing to run here
    }
}

// As the system's own close button: the form decides what a close means (the main window of a tray
// program hides; any other form's default handling of SC_CLOSE closes it).
void TbsSkinFrame::CloseForm() { FForm.Perform(WM_SYSCOMMAND, SC_CLOSE, 0); }

// --- system menu ------------------------------------------------------------------------------------------------

void TbsSkinFrame::BuildSystemMenu(TMenuItem *root)
{
    // Each item is owned by root and captioned from the skin's texts under key, with fallback used
    // when the skin has no texts. The click is moved into the item's OnClick.
    const auto item = [&](const char *name, const char *key, const char *fallback, std::function<void()> click) {
        auto *i = new TMenuItem(root);
        i->SetName(name);
        i->SetCaption(MenuCaption(key, fallback));
        i->OnClick = [click = std::move(click)](TObject *) { click(); };
        return i;
    };
    std::vector<TMenuItem *> top;
    // An entry appears only when it would change the state and, for minimise, maximise, roll-up
    // and tray, only when its border icon is set.
    if (FWindowState != kStateMinimized && (FBorderIcons & biMinimize))
        top.push_back(item("BSF_MINITEM", "MI_MINCAPTION", "Mi&nimize", [this] { Minimize(); }));
    if (FWindowState != kStateMaximized && (FBorderIcons & biMaximize))
        top.push_back(item("BSF_MAXITEM", "MI_MAXCAPTION", "Ma&ximize", [this] { SetWindowState(kStateMaximized); }));
    if (FWindowState != kStateNormal || FRollUpState)
        top.push_back(item("BSF_RESTORE", "MI_RESTORECAPTION", "&Restore", [this] {
            // Unrolls a form rolled up while maximised or in the normal state; in any other case
            // the window state goes back to normal.
            if (FMaxRollUpState || (FRollUpState && FWindowState == kStateNormal))
                SetRollUpState(false);
            else
                SetWindowState(kStateNormal);
        }));
    if ((FBorderIcons & biRollUp) && !FRollUpState && FWindowState != kStateMinimized && !IsMaximizedMDIChild())
        top.push_back(item("BSF_ROLLUP", "MI_ROLLUPCAPTION", "Ro&llUp", [this] { SetRollUpState(true); }));
    if (FBorderIcons & biMinimizeToTray)
        top.push_back(item("BSF_MINTOTRAY", "MI_MINTOTRAYCAPTION", "Minimize to &Tray", [this] { MinimizeToTray(); }));
    auto *close = item("BSF_CLOSE", "MI_CLOSECAPTION", "&Close", [this] { CloseForm(); });
    // Alt+F4 for a form, Ctrl+F4 for an MDI child.
    close->ShortCut = CloseShortCut();
    // The frame's own menu gets the entries, then a separator only if any entry was made, then
    // Close. A program's menu gets the entries inserted at its top and Close at its end.
    if (root == FSystemMenu->Items()) {
        for (TMenuItem *i : top) root->Add(i);
        if (!top.empty()) {
            auto *line = new TMenuItem(root);
            line->SetCaption("-");
            root->Add(line);
        }
        root->Add(close);
    } else {
        // Above the program's own entries they read Minimize, Restore, Maximize, Roll up, Minimize to tray.
        const auto rank = [](const TMenuItem *i) {
            const std::string &n = i->Name();
            return n == "BSF_MINITEM" ? 0 : n == "BSF_RESTORE" ? 1 : n == "BSF_MAXITEM" ? 2 : n == "BSF_ROLLUP" ? 3 : 4;
        };
        // Inserting the sorted list from its back at index 0 leaves the entries in rank order. For
        // example, [Min, Max, Restore] sorts to [Min, Restore, Max], and inserting Max, Restore
        // and then Min at 0 puts Min, Restore, Max above the program's items.
        std::stable_sort(top.begin(), top.end(), [&](auto *a, auto *b) { return rank(a) < rank(b); });
        for (auto it = top.rbegin(); it != top.rend(); ++it) root->Insert(0, *it);
        root->Add(close);
    }
}

TMenuItem *TbsSkinFrame::GetSystemMenuItems()
{
    if (SystemMenu) {
        TMenuItem *root = SystemMenu->Items();
        if (UseDefaultSysMenu) {
            // The frame's entries from the previous popup are found by name and deleted, from the
            // end so that the indices still to visit stay valid, then built again for the current
            // state. Without UseDefaultSysMenu the program's menu is shown as it is.
            for (int i = root->Count() - 1; i >= 0; --i) {
                const std::string &name = root->Items(i)->Name();
                if (name == "BSF_MINITEM" || name == "BSF_MAXITEM" || name == "BSF_CLOSE" || name == "BSF_MINTOTRAY" ||
                    name == "BSF_ROLLUP" || name == "BSF_RESTORE")
                    root->Delete(i);
            }
            BuildSystemMenu(root);
        }
        return root;
    }
    // The frame's own menu is cleared and rebuilt on every popup.
    FSystemMenu->Items()->Clear();
    BuildSystemMenu(FSystemMenu->Items());
    return FSystemMenu->Items();
}

void TbsSkinFrame::ShowSystemMenuAt(int x, int y) { PopupSystemMenuAt(Rect(x, y, x, y)); }

void TbsSkinFrame::PopupSystemMenuAt(const TRect &r) { PopupItemsAt(GetSystemMenuItems(), nullptr, r, false); }

void TbsSkinFrame::PopupObjectMenu(TMenuItem *item, const TRect &r, bool popupUp)
{
    // Items of a skinned pop-up menu open through that menu. Other items open through the shared
    // engine, using the skin data of a skinned main menu when they belong to one.
    TMenu *menu = item->GetParentMenu();
    if (auto *popup = dynamic_cast<TbsSkinPopupMenu *>(menu)) {
        popup->PopupFromRect(r, popupUp);
        return;
    }
    auto *mainMenu = dynamic_cast<TbsSkinMainMenu *>(menu);
    PopupItemsAt(item, mainMenu ? mainMenu->SkinData() : nullptr, r, popupUp);
}

void TbsSkinFrame::PopupItemsAt(TMenuItem *items, TbsSkinData *skin, const TRect &r, bool popupUp)
{
    // The engine belongs to FMDI's menu host, so an open menu is closed before the next one shows.
    TbsSkinFrame &host = FMDI->MenuHost();
    TbsSkinMenu &engine = *host.FSkinMenu;
    if (engine.Active()) engine.CloseAll();
    SkinMenuOpen();
    // Skin data comes from the caller, else from the host's MenusSkinData, else from the host's
    // own skin data.
    if (!skin) skin = host.MenusSkinData ? host.MenusSkinData : host.FSD;
    engine.Popup(nullptr, skin, popupUp, items, r, 0);
    if (&host == this) return;
    // The host's engine closes the menu; this frame hears of it to leave its menu state.
    if (engine.Active())
        engine.OnMenuClose = [this](TObject *) { SkinMenuClose(); };
    else
        SkinMenuClose();
}

void TbsSkinFrame::ApplyMenuSettings()
{
    TbsSkinMenu &engine = *FSkinMenu;
    engine.UseSkinFont = UseSkinFontInMenu;
    engine.DefaultMenuItemFont = DefMenuItemFont;
    engine.AlphaBlend = MenusAlphaBlend;
    engine.AlphaBlendAnimation = MenusAlphaBlendAnimation;
    engine.AlphaBlendValue = MenusAlphaBlendValue;
}

void TbsSkinFrame::SkinMenuOpen()
{
    ApplyMenuSettings();
    if (!FMenuKeys->BarMode()) FMenuKeys->HookAppMessages();
    // OnSkinMenuOpen fires only when no menu was open, because FInMenu stays set across nested
    // pop-ups.
    if (!FInMenu && OnSkinMenuOpen) OnSkinMenuOpen(this);
    FInMenu = true;
}

void TbsSkinFrame::SkinMenuClose()
{
    // The whole sequence runs even with the in-menu flag already off (a bar menu closed by Esc
    // clears it): a caption button may still hang down from the menu it opened.
    FInMenu = false;
    for (const auto &object : FObjects) {
        if (auto *button = dynamic_cast<TbsSkinButtonObject *>(object.get()); button && button->HasMenu && button->Down) {
            button->HasMenu = false;
            button->SetDown(false);
        }
        if (auto *animate = dynamic_cast<TbsSkinAnimateObject *>(object.get()); animate && animate->MenuOpen) {
            animate->MenuOpen = false;
            animate->Down = false;
            // Back to the first frame by running there from the last, the look its open menu showed.
            animate->FrameIndex = animate->CountFrames;
            animate->Start(false);
        }
    }
    RedrawFrame();
    // Application messages are unhooked before OnSkinMenuClose runs, and bar mode is left last.
    FMenuKeys->UnhookAppMessages();
    if (OnSkinMenuClose) OnSkinMenuClose(this);
    if (FMenuKeys->BarMode()) FMenuKeys->LeaveMenuBarMode();
}
