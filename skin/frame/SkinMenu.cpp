/*
 * Runs a form's skinned menu. Popup2 opens the first level through Open and AddLevel, and each
 * row's hover or click reaches CheckItem, which starts the sub-menu timer, opens the next level at
 * once, or ends the menu and runs the chosen item's Click. CloseMenu pops levels off FPopupList,
 * hides them and parks them in FClosed until a queued call frees them. FAlive is a shared flag
 * whose weak copies let code that runs after a user Click or a queued call tell whether the engine
 * itself was destroyed meanwhile. TbsSkinPopupMenu finds the skinned frame of its form and hands
 * its items to that frame's engine.
 */
#include "skin/frame/SkinMenu.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/Messages.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/kernel/WinControl.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinMessages.h"
#include "skin/data/WinProbes.h"
#include "skin/frame/FrameTimer.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinMenuItem.h"
#include "skin/frame/SkinPopupWindow.h"

namespace {

// Interval given to the sub-menu timer, the wait before a hovered parent row opens its sub-menu.
constexpr unsigned kSubMenuDelay = 500;

// Windowed controls get the message through their handle, windowless ones through Perform.
void Tell(TControl *control, UINT msg)
{
    if (auto *windowed = dynamic_cast<TWinControl *>(control))
        SendMessage(windowed->Handle(), msg, 0, 0);
    else
        control->Perform(msg, 0, 0);
}

}  // namespace

bool IsMenuCloseMessage(UINT msg)
{
    // Covers moves, resizes, activation and focus changes, cancel-mode, and any button press in
    // the client or non-client area. WM_PARENTNOTIFY also counts; a parent gets it when a child
    // window is created, destroyed or clicked.
    switch (msg) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_ACTIVATE:
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
    case WM_MOUSEACTIVATE:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_PARENTNOTIFY: return true;
    default: return false;
    }
}

TbsSkinFrame *GetSkinFormComponent(TComponent *owner)
{
    if (!owner) return nullptr;
    // Returns on the first match in component order, so a form holding two frames always gets the
    // earlier one; a null owner or one without a frame yields nullptr.
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (auto *frame = dynamic_cast<TbsSkinFrame *>(owner->Components(i))) return frame;
    return nullptr;
}

// --- the engine -----------------------------------------------------------------------------------

TbsSkinMenu::TbsSkinMenu(TComponent *owner, TForm *form)
    : TComponent(owner),
      FForm(form),
      FTimer(MakeStoppedTimer(this, kSubMenuDelay, [this] { SubMenuTimerTick(); })),
      FAlive(std::make_shared<bool>(true))
{
    // Built-in row font: used whole when UseSkinFont is off or there is no item descriptor, and
    // the base that MenuRowFont starts from otherwise.
    DefaultMenuItemFont.SetName("Arial");
    DefaultMenuItemFont.SetHeight(14);
    DefaultMenuItemFont.SetColor(clWindowText);
}

TbsSkinMenu::~TbsSkinMenu()
{
    // Marks the component as going away first, so Notification calls raised by the teardown below
    // skip CloseAll.
    Destroying();
    FTimer->SetEnabled(false);
    FWaitItem = nullptr;
    // Open levels are deleted directly; parked ones are freed by their unique_ptrs on clear, and a
    // free still queued finds FAlive expired and does nothing.
    for (TbsSkinPopupWindow *level : FPopupList) delete level;
    FPopupList.clear();
    FClosed.clear();
    // Releasing the three watched pointers through their setters drops the free notifications
    // registered on them.
    SetPopupCtrl(nullptr);
    SetDispatchTarget(nullptr);
    SetDispatchItem(nullptr);
}

void TbsSkinMenu::Notification(TComponent *component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == FDispatchTarget) FDispatchTarget = nullptr;
    if (component == FDispatchItem) FDispatchItem = nullptr;
    if (component == FPopupCtrl) {
        // The control that opened the menu is going: the menu goes with it, and it hears nothing.
        FPopupCtrl = nullptr;
        if (FActive && !IsDestroying()) CloseAll();
    }
}

void TbsSkinMenu::SetPopupCtrl(TControl *control)
{
    if (FPopupCtrl == control) return;
    // FPopupCtrl and FDispatchTarget can name the same control; the shared free notification is
    // kept while the other field still holds it, or that field would be left unwatched.
    if (FPopupCtrl && FPopupCtrl != FDispatchTarget) FPopupCtrl->RemoveFreeNotification(this);
    FPopupCtrl = control;
    if (FPopupCtrl) FPopupCtrl->FreeNotification(this);
}

void TbsSkinMenu::SetDispatchTarget(TControl *control)
{
    if (FDispatchTarget == control) return;
    if (FDispatchTarget && FDispatchTarget != FPopupCtrl) FDispatchTarget->RemoveFreeNotification(this);
    FDispatchTarget = control;
    if (FDispatchTarget) FDispatchTarget->FreeNotification(this);
}

void TbsSkinMenu::SetDispatchItem(TMenuItem *item)
{
    if (FDispatchItem == item) return;
    if (FDispatchItem) FDispatchItem->RemoveFreeNotification(this);
    FDispatchItem = item;
    if (FDispatchItem) FDispatchItem->FreeNotification(this);
}

TRect TbsSkinMenu::GetWorkArea() const
{
    TRect r;
    GetMonitorWorkArea(FForm ? FForm->Handle() : 0, true, r);
    return r;
}

int TbsSkinMenu::IndexOfPopupWindow(const TbsSkinPopupWindow *window) const
{
    for (int i = 0; i < LevelCount(); ++i)
        if (FPopupList[static_cast<size_t>(i)] == window) return i;
    return -1;
}

bool TbsSkinMenu::Open(TControl *popupCtrl, TbsSkinData *skinData)
{
    // FFirstLevel records whether no menu was open when this one began; Popup2 clears it once the
    // first level is added.
    FFirstLevel = !FActive;
    // The old menu closes first, telling its own opener; only then is the new opener recorded.
    if (FActive || !FPopupList.empty()) CloseMenu(0);
    // CloseMenu(0) has just made the old opener the dispatch target; clearing it means that opener
    // gets only its close notice and no later WM_AFTERDISPATCH.
    SetDispatchTarget(nullptr);
    SetPopupCtrl(popupCtrl);
    // Refreshed on every open, so a form moved to another monitor gets that monitor's work area.
    WorkArea = GetWorkArea();
    FSkinData = skinData;
    return true;
}

void TbsSkinMenu::Popup(TControl *popupCtrl, TbsSkinData *skinData, bool popupUp, TMenuItem *item, const TRect &r,
                        int startIndex)
{
    Popup2(popupCtrl, skinData, popupUp, item, nullptr, r, startIndex);
}

void TbsSkinMenu::Popup2(TControl *popupCtrl, TbsSkinData *skinData, bool popupUp, TMenuItem *item,
                         TMenuItem *item2, const TRect &r, int startIndex)
{
    Open(popupCtrl, skinData);
    // Rows on offer come from both items, e.g. 3 + 2 = 5, so a startIndex of 5 or more shows
    // nothing.
    const int total = (item ? item->Count() : 0) + (item2 ? item2->Count() : 0);
    // item itself must have children; children of item2 alone never open a level.
    if (item && item->Count() > 0 && startIndex < total) {
        FActive = true;
        AddLevel(r, item, item2, popupUp, false, startIndex);
        FFirstLevel = false;
    }
    // A menu that shows nothing closes at once, so its opener does not stay pressed.
    if (!FActive || FPopupList.empty() || FPopupList.front()->RowCount() == 0) {
        // CloseAll clears FActive again and tells the opener and the form.
        FActive = true;
        CloseAll();
    }
}

void TbsSkinMenu::AddLevel(const TRect &r, TMenuItem *item, TMenuItem *item2, bool popupUp, bool side,
                           int startIndex)
{
    // Skin data that is missing or Empty gives the level a null descriptor.
    TbsDataSkinPopupWindow *descriptor = (FSkinData && !FSkinData->Empty) ? &FSkinData->PopupWindow : nullptr;
    auto *level = new TbsSkinPopupWindow(this, descriptor);
    // Pushed before Show2, so LevelCount and LastLevel already include the level while it shows.
    FPopupList.push_back(level);
    level->Show2(r, item, item2, popupUp, side, startIndex);
}

void TbsSkinMenu::StopWaiting()
{
    FTimer->SetEnabled(false);
    FWaitItem = nullptr;
}

void TbsSkinMenu::CancelWait() { StopWaiting(); }

void TbsSkinMenu::CheckItem(TbsSkinPopupWindow *level, TbsSkinMenuItem *row, bool byKey, bool click)
{
    const int l = IndexOfPopupWindow(level);
    if (l < 0) return;  // a level already closed
    TMenuItem *item = row->MenuItem;
    const bool children = item->Count() > 0;
    // Four cases: a leaf hovered closes deeper levels; a leaf clicked ends the menu and runs its
    // item; a parent hovered by mouse waits for the timer; a parent clicked opens its sub-menu
    // now. A parent reached by key without a click matches no branch and does nothing.
    if (!children && !click) {
        StopWaiting();
        if (l + 1 < LevelCount()) CloseMenu(l + 1);
    } else if (!children) {
        StopWaiting();
        // Closing frees nothing now, but the item is taken first all the same: the handlers below
        // may rebuild the menu, and nothing of the closed levels is read after CloseAll.
        SetDispatchItem(item);
        CloseAll();
        if (FDispatchItem) {
            TMenuItem *chosen = FDispatchItem;
            SetDispatchItem(nullptr);
            // The weak copy tells, after Click returns, whether its handler freed this engine; if
            // so no member may be touched.
            const std::weak_ptr<bool> alive = FAlive;
            chosen->Click();
            if (alive.expired()) return;
        }
        // CloseMenu(0) made the opener the dispatch target; it hears WM_AFTERDISPATCH after the
        // command ran, and the field is cleared before the message so any handler finds it empty.
        if (FDispatchTarget) {
            TControl *target = FDispatchTarget;
            SetDispatchTarget(nullptr);
            Tell(target, WM_AFTERDISPATCH);
        }
    } else if (!click && !byKey) {
        StopWaiting();
        if (l + 1 < LevelCount()) CloseMenu(l + 1);
        // Kept for SubMenuTimerTick, which replays the row as a click once the delay passes.
        FWaitItem = row;
        FTimer->SetEnabled(true);
    } else if (click) {
        const std::weak_ptr<bool> alive = FAlive;
        item->Click();  // a handler may fill the sub-menu now
        if (alive.expired()) return;
        StopWaiting();
        // Click may have closed the level, removed the row or emptied the sub-menu; any of these
        // means no sub-menu opens.
        if (IndexOfPopupWindow(level) < 0 || level->IndexOfRow(row) < 0 || item->Count() == 0) return;
        if (l + 1 < LevelCount()) CloseMenu(l + 1);
        // The parent row stays pressed while its sub-menu is open; MouseEnter relies on Down to
        // keep that sub-menu.
        row->Down = true;
        row->ReDraw();
        const TRect o = row->ObjectRect;
        // Row rectangles are relative to their level, so the level's position turns them into a
        // screen anchor: a row at 0,40 to 150,60 on a level at 300,200 anchors at 300,240 to
        // 450,260.
        const TRect anchor = Rect(level->Left() + o.Left, level->Top() + o.Top, level->Left() + o.Right,
                                  level->Top() + o.Bottom);
        AddLevel(anchor, item, nullptr, false, true, 0);
    }
}

void TbsSkinMenu::SubMenuTimerTick()
{
    // Stopped and the row taken before CheckItem, which may start the timer again for another row.
    FTimer->SetEnabled(false);
    TbsSkinMenuItem *row = FWaitItem;
    FWaitItem = nullptr;
    // row->Parent is the level the row was on; if that level has closed, CheckItem finds index -1
    // and returns.
    if (row) CheckItem(row->Parent, row, false, true);
}

void TbsSkinMenu::CloseMenu(int level)
{
    // Negative levels count as 0 and close the whole menu.
    if (level < 0) level = 0;
    // Levels close from the deepest up: CloseMenu(1) with three open pops level 2, then level 1.
    while (LevelCount() > level) {
        TbsSkinPopupWindow *last = FPopupList.back();
        FPopupList.pop_back();
        // The row waiting for the sub-menu delay may be on this level.
        if (FWaitItem && FWaitItem->Parent == last) StopWaiting();
        last->HideAtOnce();
        // Ownership moves into FClosed; the window stays allocated until FreeClosedLevels runs.
        FClosed.emplace_back(last);
    }
    ScheduleFree();
    // Only closing from the first level ends the menu; a partial close stops here.
    if (level != 0) return;
    FActive = false;
    StopWaiting();
    // The opener becomes the dispatch target before it stops being the popup control, so its free
    // notification stays registered throughout.
    SetDispatchTarget(FPopupCtrl);
    if (TControl *opener = FPopupCtrl) {
        SetPopupCtrl(nullptr);
        Tell(opener, WM_CLOSESKINMENU);
    }
    // Moved out and cleared before the call, so a handler that opens another menu and sets a new
    // OnMenuClose does not have it wiped.
    TNotifyEvent closed = std::move(OnMenuClose);
    OnMenuClose = nullptr;
    if (closed) closed(this);
}

void TbsSkinMenu::CloseAll()
{
    CloseMenu(0);
    StopWaiting();
    // The form hears WM_CLOSESKINMENU after the opener was told by CloseMenu.
    if (FForm) SendMessage(FForm->Handle(), WM_CLOSESKINMENU, 0, 0);
}

// Closed levels are hidden at once and freed only when the event loop runs again: the handler that
// closed them may still be running on one of them.
void TbsSkinMenu::ScheduleFree()
{
    // At most one free is queued at a time; levels closed before it runs join the same batch.
    if (FClosed.empty() || FFreeScheduled) return;
    FFreeScheduled = true;
    const std::weak_ptr<bool> alive = FAlive;
    // The callback holds a weak flag rather than ownership, so it is skipped for an engine
    // destroyed before the queue runs.
    Application->QueueCall([this, alive] {
        if (alive.expired()) return;
        FreeClosedLevels();
    });
}

void TbsSkinMenu::FreeClosedLevels()
{
    FFreeScheduled = false;
    // Clearing the vector deletes every parked level window through its unique_ptr.
    FClosed.clear();
}

// --- the pop-up menu ------------------------------------------------------------------------------

TbsSkinPopupMenu::TbsSkinPopupMenu(TComponent *owner) : TPopupMenu(owner) {}

TbsSkinPopupMenu::~TbsSkinPopupMenu()
{
    if (FSkinData) FSkinData->RemoveFreeNotification(this);
}

void TbsSkinPopupMenu::Notification(TComponent *component, TOperation operation)
{
    TPopupMenu::Notification(component, operation);
    if (operation == opRemove && component == FSkinData) FSkinData = nullptr;
}

void TbsSkinPopupMenu::SetSkinData(TbsSkinData *value)
{
    if (FSkinData) FSkinData->RemoveFreeNotification(this);
    FSkinData = value;
    if (FSkinData) FSkinData->FreeNotification(this);
}

TbsSkinFrame *TbsSkinPopupMenu::FindFrame() const
{
    TbsSkinFrame *frame = nullptr;
    // The frame is sought on FormReference, else on the owning form, else on the owner's owner
    // when that is a form, e.g. a menu owned by a component that a form owns.
    if (FormReference)
        frame = GetSkinFormComponent(FormReference);
    else if (auto *form = dynamic_cast<TForm *>(Owner()))
        frame = GetSkinFormComponent(form);
    else if (Owner() && dynamic_cast<TForm *>(Owner()->Owner()))
        frame = GetSkinFormComponent(Owner()->Owner());
    // An MDI child's menus open through its MDI form's frame, as its system menu does; a child
    // without a framed MDI form keeps its own rather than showing nothing.
    if (frame && frame->Form().FormStyle() == fsMDIChild)
        if (TbsSkinFrame *host = FindSkinFrame(Application->MainForm())) frame = host;
    return frame;
}

void TbsSkinPopupMenu::Popup(int x, int y)
{
    // OnPopup runs before the frame is looked up, so its handler can still change Items or
    // SkinData.
    if (OnPopup) OnPopup(this);
    Show(nullptr, Rect(x, y, x, y), false);
}

void TbsSkinPopupMenu::PopupFromRect(const TRect &r, bool popupUp)
{
    if (OnPopup) OnPopup(this);
    Show(nullptr, r, popupUp);
}

void TbsSkinPopupMenu::PopupFromRect2(TControl *popupCtrl, const TRect &r, bool popupUp)
{
    if (OnPopup) OnPopup(this);
    Show(popupCtrl, r, popupUp);
}

void TbsSkinPopupMenu::Show(TControl *popupCtrl, const TRect &r, bool popupUp)
{
    TbsSkinFrame *frame = FindFrame();
    if (!frame) {
        // Nothing can show it: the opener must not wait for a closing notice that never comes.
        if (popupCtrl) Tell(popupCtrl, WM_CLOSESKINMENU);
        return;
    }
    // Skin precedence: the menu's own SkinData, then the frame's MenusSkinData, then the frame's
    // SkinData.
    TbsSkinData *skin = FSkinData ? FSkinData : (frame->MenusSkinData ? frame->MenusSkinData : frame->SkinData());
    TbsSkinMenu &engine = frame->SkinMenu();
    // A menu already open on this frame is closed through the frame before the new one opens.
    if (engine.Active()) frame->SkinMenuClose();
    frame->SkinMenuOpen();
    // Records the rectangle's top-left; for Popup(x, y) that is the given point.
    PopupPoint = Point(r.Left, r.Top);
    engine.Popup(popupCtrl, skin, popupUp, Items(), r, 0);
    // The close handler is passed on only when the menu really opened; a menu that closed at once
    // never calls it.
    if (OnMenuClose && engine.Active()) engine.OnMenuClose = OnMenuClose;
}
