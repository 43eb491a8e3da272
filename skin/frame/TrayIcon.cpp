/*
 * Keeps an application icon in the notification area through a tray backend and turns the
 * backend's activations into mouse, click and double-click events. It also opens an assigned
 * skinned pop-up menu at the cursor, cycles the icon through an image list on a timer, and can
 * hide the main form to the tray when the application minimises. Activated feeds synthesized
 * messages into HandleIconMessage. There the click timer, FClickPending, FClickWaiting and
 * FDblClicked together decide whether a press becomes a click or part of a double click. Loaded,
 * which runs after the properties are read, applies MinimizedOnStart and the final icon data.
 */
#include "skin/frame/TrayIcon.h"

#include "platform/core/Text.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/desktop/Tray.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/frame/SkinMenu.h"

#include <algorithm>

namespace {

// The mouse messages the icon's callback carries.
constexpr LPARAM kMouseMove = 0x200, kLeftDown = 0x201, kLeftUp = 0x202, kLeftDouble = 0x203,
                 kRightDown = 0x204, kRightUp = 0x205, kMiddleDown = 0x207, kMiddleUp = 0x208;

// Any button other than left or right is reported as the middle one.
TShiftState ShiftNow(TMouseButton button)
{
    // The tray's report comes from outside the program's input: the keys are asked for now.
    const TShiftState shift = HeldKeysNow();
    return shift | (button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle);
}

// Routes a synthesized click through the same handler, and the same Enabled check, as any icon
// message.
void Notify(TbsTrayIcon &icon, LPARAM mouse)
{
    TMessage m;
    m.Msg = WM_TRAYICONNOTIFY;
    m.LParam = mouse;
    icon.HandleIconMessage(m);
}

} // namespace

// Both timers start disabled. The click timer's interval is the system's double-click time, which
// is the window in which a second click turns into a double click.
TbsTrayIcon::TbsTrayIcon(TComponent *owner)
    : TComponent(owner), FBackend(MakeTrayBackend()), FCycleTimer(new TTimer(this)), FClickTimer(new TTimer(this)),
      FMinimizeHook(Application->OnMinimize)
{
    FCycleTimer->SetEnabled(false);
    FCycleTimer->SetOnTimer([this](TObject *) { CycleTimerProc(); });
    FClickTimer->SetEnabled(false);
    FClickTimer->SetInterval(GetDoubleClickTime());
    FClickTimer->SetOnTimer([this](TObject *) { ClickTimerProc(); });
    FBackend->OnActivated = [this](TrayActivation how) { Activated(how); };
    // At design time no default icon is loaded, no hooks are installed and no icon is shown.
    if (IsDesigning()) return;
    if (FIcon.Empty()) LoadDefaultIcon();
    // The minimize hook runs the tray behaviour first and then calls the handler that was
    // installed before it, so both still run.
    FMinimizeHook.Install([this](TObject *sender) {
        if (MinimizeToTray) DoMinimizeToTray();
        if (FMinimizeHook.Previous()) FMinimizeHook.Previous()(sender);
    });
    // The window hook exists only when the owner is a form; ParentProc relies on that.
    if (auto *form = OwnerForm())
        FParentHook = std::make_unique<TWindowProcHook>(*form, [this](TMessage &m) { ParentProc(m); });
    SetIconVisible(true);
}

// The icon is hidden and the backend's callback cleared, so the backend no longer calls Activated;
// then both hooks are removed.
TbsTrayIcon::~TbsTrayIcon()
{
    SetIconVisible(false);
    FBackend->OnActivated = nullptr;
    FMinimizeHook.Remove();
    if (FParentHook) FParentHook->Unhook();
}

TForm *TbsTrayIcon::OwnerForm() const { return dynamic_cast<TForm *>(Owner()); }

// With MinimizedOnStart on a form, the program starts in the tray: the icon is visible, minimising
// goes to the tray, and neither the main form nor the application window is shown.
void TbsTrayIcon::Loaded()
{
    TComponent::Loaded();
    if (OwnerForm() && MinimizedOnStart && !IsDesigning()) {
        FIconVisible = true;
        MinimizeToTray = true;
        Application->ShowMainForm = false;
        ShowWindow(Application->Handle(), SW_HIDE);
    }
    ModifyIcon();
    SetIconVisible(FIconVisible);
}

void TbsTrayIcon::Notification(TComponent *component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Pairs with the FreeNotification in SetPopupMenu, so a freed menu is never used through
    // FPopupMenu.
    if (operation == opRemove && component == FPopupMenu) FPopupMenu = nullptr;
}

// --- the icon in the notification area ---------------------------------------------------------------

bool TbsTrayIcon::LoadDefaultIcon()
{
    // Takes the application's 16-pixel icon; if that is empty, the current icon stays. It always
    // reports success.
    const TAlphaImage programIcon = Application->Icon(16);
    if (!programIcon.Empty()) FIcon = programIcon;
    return true;
}

void TbsTrayIcon::InitIconData()
{
    // The tip is empty unless a hint exists and ShowHint is on. Otherwise it is the hint's ANSI
    // form cut to kTrayTipLength bytes, so the backend never gets more than the tray allows.
    FTip = !FHint.empty() && FShowHint ? FromAnsi(AnsiCutBytes(ToAnsi(FHint), kTrayTipLength)) : std::string();
    FBackend->SetIcon(FIcon);
    FBackend->SetHint(FTip);
}

// Every change to the icon's data goes through InitIconData, which sends both the icon and the tip
// to the backend.
bool TbsTrayIcon::ShowIcon()
{
    FIconVisible = true;
    InitIconData();
    FBackend->SetVisible(true);
    return true;
}

bool TbsTrayIcon::HideIcon()
{
    FIconVisible = false;
    FBackend->SetVisible(false);
    return true;
}

bool TbsTrayIcon::ModifyIcon()
{
    InitIconData();
    return true;
}

void TbsTrayIcon::SetIcon(const TAlphaImage &icon)
{
    FIcon = icon;
    ModifyIcon();
}

void TbsTrayIcon::SetIconVisible(bool visible)
{
    if (visible)
        ShowIcon();
    else
        HideIcon();
}

void TbsTrayIcon::SetHint(const std::string &hint)
{
    FHint = hint;
    ModifyIcon();
}

void TbsTrayIcon::SetShowHint(bool value)
{
    FShowHint = value;
    ModifyIcon();
}

void TbsTrayIcon::SetIconList(const TImageList *list)
{
    FIconList = list;
    SetIconIndex(0);
}

void TbsTrayIcon::SetIconIndex(int index)
{
    // Kept inside the list, so that neither a stored index nor cycling reads past it.
    const int count = FIconList ? FIconList->Count() : 0;
    // With 4 images, an index of 7 becomes 3 and -1 becomes 0. With no list, the index is 0 and
    // the current icon is kept.
    FIconIndex = count > 0 ? std::clamp(index, 0, count - 1) : 0;
    if (count > 0) FIcon = TAlphaImage(FIconList->Image(FIconIndex));
    ModifyIcon();
}

void TbsTrayIcon::SetCycleIcons(bool value)
{
    FCycleIcons = value;
    // Turning cycling on restarts it from the first image.
    if (value) SetIconIndex(0);
    FCycleTimer->SetEnabled(value);
}

void TbsTrayIcon::SetAnimateTimerInterval(unsigned ms)
{
    FAnimateTimerInterval = ms;
    FCycleTimer->SetInterval(ms);
}

void TbsTrayIcon::SetPopupMenu(TbsSkinPopupMenu *menu)
{
    if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = menu;
    if (menu) menu->FreeNotification(this);
}

// Shows the image at the current index, tells OnCycle which index comes next, and then advances
// with wrap-around. With 3 images at index 2, image 2 is shown, OnCycle gets 0, and the index
// becomes 0.
void TbsTrayIcon::CycleTimerProc()
{
    const int count = FIconList ? FIconList->Count() : 0;
    if (count == 0) return;
    FIcon = TAlphaImage(FIconList->Image(FIconIndex));
    CycleIcon();
    ModifyIcon();
    FIconIndex = FIconIndex >= count - 1 ? 0 : FIconIndex + 1;
}

void TbsTrayIcon::CycleIcon()
{
    const int count = FIconList ? FIconList->Count() : 0;
    const int next = count == 0 || FIconIndex >= count - 1 ? 0 : FIconIndex + 1;
    if (OnCycle) OnCycle(this, next);
}

// --- clicks --------------------------------------------------------------------------------------------

// The notification area reports whole clicks; they reach the icon as the presses and releases that
// make them.
void TbsTrayIcon::Activated(TrayActivation how)
{
    switch (how) {
    case TrayActivation::Click:
        Notify(*this, kLeftDown);
        Notify(*this, kLeftUp);
        break;
    case TrayActivation::DoubleClick:
        Notify(*this, kLeftDouble);
        Notify(*this, kLeftUp);
        break;
    case TrayActivation::ContextMenu:
        Notify(*this, kRightDown);
        Notify(*this, kRightUp);
        break;
    }
}

// A disabled icon ignores everything. A left press starts the double-click timer. If the release
// comes while that timer runs, the click waits for ClickTimerProc. If the timer has already run
// out, the click is reported at once.
void TbsTrayIcon::HandleIconMessage(TMessage &message)
{
    if (message.Msg != WM_TRAYICONNOTIFY || !Enabled) return;
    switch (message.LParam) {
    case kMouseMove: break;  // the desktop tray reports none
    case kLeftDown:
        FClickTimer->SetEnabled(true);
        MouseDown(mbLeft);
        FClickPending = true;
        if (PopupByLeftButton) PopupAtCursor();
        break;
    case kLeftUp:
        if (FClickPending) {
            FClickWaiting = true;
            // The press outlasted the double-click time: the click is reported now.
            if (!FClickTimer->Enabled()) {
                FClickWaiting = false;
                FClickPending = false;
                Click();
            }
        }
        FClickPending = false;
        MouseUp(mbLeft);
        break;
    case kLeftDouble:
        // A double click cancels the waiting single click, and FDblClicked keeps ClickTimerProc
        // from reporting one.
        FClickWaiting = false;
        FDblClicked = true;
        DblClick();
        // When the menu does not open on the left button, a double click runs its default item.
        if (FPopupMenu && FPopupMenu->AutoPopup && !PopupByLeftButton) ClickDefaultItem();
        break;
    case kRightDown:
        MouseDown(mbRight);
        PopupAtCursor();
        break;
    case kRightUp: MouseUp(mbRight); break;
    case kMiddleDown: MouseDown(mbMiddle); break;
    case kMiddleUp: MouseUp(mbMiddle); break;
    }
}

// Runs once per press. It reports the waiting click unless a double click came in between, then
// clears the double-click mark for the next press.
void TbsTrayIcon::ClickTimerProc()
{
    FClickTimer->SetEnabled(false);
    if (!FDblClicked && FClickWaiting) {
        FClickWaiting = false;
        Click();
    }
    FDblClicked = false;
}

bool TbsTrayIcon::ClickTimerRunning() const { return FClickTimer->Enabled(); }

void TbsTrayIcon::Click()
{
    if (OnClick) OnClick(this);
}

void TbsTrayIcon::DblClick()
{
    if (OnDblClick) OnDblClick(this);
}

void TbsTrayIcon::MouseDown(TMouseButton button)
{
    const TPoint p = CursorPos();
    if (OnMouseDown) OnMouseDown(this, button, ShiftNow(button), p.X, p.Y);
}

void TbsTrayIcon::MouseUp(TMouseButton button)
{
    const TPoint p = CursorPos();
    if (OnMouseUp) OnMouseUp(this, button, ShiftNow(button), p.X, p.Y);
}

// Only the top-level items are searched, and only the first one marked Default is clicked.
void TbsTrayIcon::ClickDefaultItem()
{
    TMenuItem *items = FPopupMenu->Items();
    for (int i = 0; i < items->Count(); ++i)
        if (items->Items(i)->Default) {
            items->Items(i)->Click();
            return;
        }
}

void TbsTrayIcon::PopupAtCursor()
{
    if (!FPopupMenu || !FPopupMenu->AutoPopup) return;
    // The cursor is read before the message queue runs, so the menu opens where the user pressed
    // even if the pointer moves meanwhile.
    const TPoint p = CursorPos();
    Application->ProcessMessages();
    if (!FPopupMenu) return;  // freed while the queue ran
    // A visible owner form is brought to the foreground before the menu opens.
    if (TForm *form = OwnerForm(); form && form->Visible()) SetForegroundWindow(form->Handle());
    FPopupMenu->PopupComponent = this;
    FPopupMenu->Popup(p.X, p.Y);
    // A message of its own after the menu, so that the menu closes when the user clicks elsewhere.
    if (TForm *form = OwnerForm()) PostMessage(form->Handle(), WM_NULL, 0, 0);
}

// --- the application and the owner form -----------------------------------------------------------------

void TbsTrayIcon::DoMinimizeToTray()
{
    // With no notification area nothing could bring the program back: it stays minimised instead.
    if (!FBackend->HostAvailable()) return;
    HideMainForm();
    SetIconVisible(true);
}

// Does nothing unless the icon belongs to a form and a main form exists; a minimised main form is
// restored to normal.
void TbsTrayIcon::ShowMainForm()
{
    TForm *main = Application->MainForm();
    if (!OwnerForm() || !main) return;
    ShowWindow(Application->Handle(), SW_RESTORE);
    main->SetVisible(true);
    if (main->WindowState() == wsMinimized) main->SetWindowState(wsNormal);
}

void TbsTrayIcon::HideMainForm()
{
    if (TForm *main = Application->MainForm()) main->SetVisible(false);
    ShowWindow(Application->Handle(), SW_HIDE);
}

// Watches the owner form's messages. Afterwards it always hands each message to the window
// procedure that was installed before it.
void TbsTrayIcon::ParentProc(TMessage &m)
{
    TForm *form = OwnerForm();
    if (m.Msg == WM_ACTIVATE && (m.WParam == WA_ACTIVE || m.WParam == WA_CLICKACTIVE)) {
        // Back from the tray's menu: the focus returns to the control that had it.
        TWinControl *active = form->ActiveControl();
        if (active && active->CanFocus()) active->SetFocus();
    } else if (m.Msg == WM_SHOWWINDOW && m.WParam == 1 && m.LParam == 0) {
        ShowWindow(Application->Handle(), SW_RESTORE);
        Application->BringToFront();
        form->BringToFront();
    }
    FParentHook->CallPrevious(m);
}
