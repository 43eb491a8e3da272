/*
 * Implements the image grid menu: cells tell their menu of changes, the pop-up window lays them
 * out in columns, places itself on the work area, optionally fades in, and while open holds the
 * mouse capture and sits in Application.OnMessage to handle keys and outside clicks. The size grip
 * changes the menu's column count, which outlives the window. Closing hides the window, parks it
 * in the menu's FClosed list and frees it from a queued call. ProcessEvents then fires the close,
 * click and change callbacks, checking after each that the menu still exists.
 */
#include "skin/frame/SkinImagesMenu.h"

#include <algorithm>

#include "platform/gfx/DrawText.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinImages.h"
#include "skin/data/WinProbes.h"
#include "skin/frame/DefaultHighlight.h"
#include "skin/frame/FrameTimer.h"
#include "skin/frame/ImagesMenuLook.h"
#include "skin/frame/SkinHint.h"
#include "skin/frame/SkinMenu.h"

namespace {

// The built-in look's margin on each side; the bottom one is a pixel less.
constexpr int kMargin = 5;
constexpr unsigned kFadeInterval = 5;  // ms between the fade-in's steps
constexpr int kFadeStep = 10;          // opacity added per step
constexpr int kGripSize = 12;  // the size grip's square, in a row of its own under the cells

// The grid's Application.OnMessage handler; its type tells whether the hook in place is ours.
struct TbsImagesMenuHook {
    // The grid whose AppMessage gets every application message while this hook is installed.
    TbsSkinImagesMenuPopupWindow *Window;
    void operator()(TMsg &msg, bool &handled) const { Window->AppMessage(msg, handled); }
};

// The menu's closing messages, but a left press (a click on a cell) and with the system keys.
bool ClosesGrid(UINT msg)
{
    return (IsMenuCloseMessage(msg) && msg != WM_LBUTTONDOWN) || msg == WM_SYSKEYDOWN || msg == WM_SYSCHAR;
}

}  // namespace

// --- the cells ---------------------------------------------------------------------------------------

void TbsImagesMenuItem::SetImageIndex(int index)
{
    // An item made without a menu has a null owner and only stores the value.
    FImageIndex = index;
    if (FOwner) FOwner->ItemChanged();
}

void TbsImagesMenuItem::SetCaption(const std::string &caption)
{
    FCaption = caption;
    if (FOwner) FOwner->ItemChanged();
}

void TbsImagesMenuItem::Assign(const TbsImagesMenuItem &source)
{
    Hint = source.Hint;
    Button = source.Button;
    Header = source.Header;
    OnClick = source.OnClick;
    FCaption = source.FCaption;
    // The caption is stored directly and the image goes through SetImageIndex last, so an open
    // grid is laid out once, after both have changed.
    SetImageIndex(source.FImageIndex);
}

// --- the grid window --------------------------------------------------------------------------------

TbsSkinImagesMenuPopupWindow::TbsSkinImagesMenuPopupWindow(TbsSkinImagesMenu &owner)
    : FMenu(owner), FFadeTimer(MakeStoppedTimer(this, kFadeInterval, [this] { FadeStep(); }))
{
}

// Unhooking here stops Application.OnMessage from keeping a handler that points at a freed window.
TbsSkinImagesMenuPopupWindow::~TbsSkinImagesMenuPopupWindow() { UnhookAppMessage(); }

void TbsSkinImagesMenuPopupWindow::FadeStep()
{
    // With AlphaBlendValue 200, opacity runs 10, 20 … 200 in 20 ticks of 5 ms; with 195 the min
    // caps the last step at 195 rather than 200.
    FFadeAlpha = std::min(FFadeAlpha + kFadeStep, FMenu.AlphaBlendValue);
    SetAlpha(FFadeAlpha);
    if (FFadeAlpha >= FMenu.AlphaBlendValue) FFadeTimer->SetEnabled(false);
}

void TbsSkinImagesMenuPopupWindow::Relayout()
{
    Layout();
    Invalidate();
}

// Plain cells flow left to right, ColumnsCount to a row; a button or header takes a whole row.
// With 16x16 images a cell is 26x26, rows are 27 apart (a 1-pixel gap), and three columns from
// margin 5 give right = 83 and a window 88 wide.
void TbsSkinImagesMenuPopupWindow::Layout()
{
    const TImageList &images = *FMenu.Images.Get();
    const int cw = images.Width() + 10, ch = images.Height() + 10, step = images.Height() + 11;
    const int columns = FMenu.ColumnsCount();
    const TbsImagesMenuLook look(FMenu.SkinData());
    const TRect margins = look.Skinned() ? look.Margins() : Rect(kMargin, kMargin, kMargin, kMargin - 1);
    const int headerHeight = look.HeaderHeight(ch);
    int x0 = margins.Left, y = margins.Top;
    int column = 0, right = x0 + columns * cw;
    for (auto &item : FMenu.ImagesItems) {
        if (item->Button || item->Header) {
            // A partly filled row of cells is closed before the whole-row item goes under it.
            if (column > 0) {
                y += step;
                column = 0;
            }
            const int h = item->Header ? headerHeight : ch;
            item->ItemRect = Rect(x0, y, right, y + h);
            y += h + 1;
            continue;
        }
        item->ItemRect = Rect(x0 + column * cw, y, x0 + (column + 1) * cw, y + ch);
        if (++column == columns) {
            column = 0;
            y += step;
        }
    }
    // Closes a last, partly filled row so the grip goes below it.
    if (column > 0) y += step;
    FGrip = Rect(right - kGripSize, y, right, y + kGripSize);
    y += kGripSize;
    // Only the size changes here; Show sets the position afterwards.
    SetBounds(Left(), Top(), right + margins.Right, y + margins.Bottom);
}

void TbsSkinImagesMenuPopupWindow::Show(const TRect &anchor)
{
    EnsureCreateParams();
    // Layout comes first so Width and Height are known when the grid is placed.
    Layout();
    TRect area;
    TForm *form = Application->MainForm();
    for (int i = 0; i < Application->FormCount(); ++i)
        if (Application->Forms(i)->Active()) form = Application->Forms(i);
    GetMonitorWorkArea(form ? form->Handle() : 0, true, area);
    FWorkArea = area;
    int x = anchor.Left, y = anchor.Bottom;
    // With too little room below, the grid opens above the anchor: area.Bottom 768, anchor.Bottom
    // 700 and height 150 give 850 > 768, so y = anchor.Top - 150.
    if (y + Height() > area.Bottom) y = anchor.Top - Height();
    if (x + Width() > area.Right) x = area.Right - Width();
    // These clamps come last, so a grid bigger than the work area starts at its left and top
    // edges.
    x = std::max(x, area.Left);
    y = std::max(y, area.Top);
    SetBounds(x, y, Width(), Height());
    const bool layered = FMenu.AlphaBlend && IsWindows2000OrLater();
    const bool fade = layered && FMenu.AlphaBlendAnimation;
    if (layered) {
        // A fading grid starts fully transparent; otherwise it takes the final opacity at once.
        FFadeAlpha = fade ? 0 : FMenu.AlphaBlendValue;
        SetAlpha(FFadeAlpha);
    }
    // Shown topmost without activation, so the focus stays where it was.
    SetWindowPos(Handle(), HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    FVisible = true;
    ShowPopup();
    if (fade) FFadeTimer->SetEnabled(true);
    HookAppMessage();
    // Capture sends the pointer's messages to the grid even outside it; AppMessage decides which
    // of them close it.
    SetCapture(Handle());
}

void TbsSkinImagesMenuPopupWindow::Hide(bool selected)
{
    // Hide can run again (an outside click, ImagesFreed, Popup); only the first call closes. Popup
    // makes a new window each time, so this flag never needs resetting.
    if (FClosing) return;
    FClosing = true;
    FFadeTimer->SetEnabled(false);
    if (FMenu.ShowHints && FMenu.SkinHint()) FMenu.SkinHint()->HideHint2();
    SetWindowPos(Handle(), 0, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    FVisible = false;
    HidePopup();
    UnhookAppMessage();
    if (GetCapture() == Handle()) ReleaseCapture();
    FMenu.ProcessEvents(selected);  // may free the menu: nothing of it or of this window is used after
}

void TbsSkinImagesMenuPopupWindow::HookAppMessage()
{
    if (FHooked || !Application) return;
    // The previous handler is kept so unhandled messages pass on to it and it can be put back.
    FSavedOnMessage = Application->OnMessage;
    Application->OnMessage = TbsImagesMenuHook{this};
    FHooked = true;
}

void TbsSkinImagesMenuPopupWindow::UnhookAppMessage()
{
    if (!FHooked) return;
    FHooked = false;
    // The saved handler is restored only if our hook is still installed; a handler set later by
    // someone else is left in place.
    const auto *hook = Application ? Application->OnMessage.target<TbsImagesMenuHook>() : nullptr;
    if (hook && hook->Window == this) Application->OnMessage = std::move(FSavedOnMessage);
}

void TbsSkinImagesMenuPopupWindow::AppMessage(TMsg &msg, bool &handled)
{
    // Reached through a copy of the hook after unhooking, so the message just goes to the saved
    // handler.
    if (!FHooked) {
        if (FSavedOnMessage) FSavedOnMessage(msg, handled);
        return;
    }
    // Every key press is taken while the grid is open.
    if (msg.message == WM_KEYDOWN) {
        handled = true;
        ProcessKey(static_cast<int>(msg.wParam));
        return;
    }
    const bool click = msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK;
    // A press on the grid itself goes on to MouseDown; a press elsewhere closes without a choice.
    if (ClosesGrid(msg.message) || (click && WindowFromPoint(msg.pt) != Handle())) {
        Hide(false);
        return;
    }
    if (FSavedOnMessage) FSavedOnMessage(msg, handled);
}

bool TbsSkinImagesMenuPopupWindow::Choosable(int index) const
{
    // Headers are never chosen; buttons and plain cells are.
    return index >= 0 && index < static_cast<int>(FMenu.ImagesItems.size()) && !FMenu.ImagesItems[index]->Header;
}

int TbsSkinImagesMenuPopupWindow::CellAt(int x, int y) const
{
    // Headers are skipped, so a point over a header gives -1.
    for (size_t i = 0; i < FMenu.ImagesItems.size(); ++i)
        if (!FMenu.ImagesItems[i]->Header && PtInRect(FMenu.ImagesItems[i]->ItemRect, Point(x, y)))
            return static_cast<int>(i);
    return -1;
}

void TbsSkinImagesMenuPopupWindow::SetHot(int index)
{
    if (index == FHot) return;
    FHot = index;
    Invalidate();
}

int TbsSkinImagesMenuPopupWindow::Step(int from, int direction) const
{
    const int n = static_cast<int>(FMenu.ImagesItems.size());
    if (n == 0) return -1;
    // With nothing hot, stepping starts just outside the list: for n = 5 and direction -1, i
    // starts at 5 and the first step gives 4.
    int i = from < 0 ? (direction > 0 ? -1 : n) : from;
    for (int k = 0; k < n; ++k) {
        // The added n keeps the result non-negative: i + direction = -1 wraps to n - 1.
        i = ((i + direction) % n + n) % n;
        if (Choosable(i)) return i;
    }
    // Only headers remain, so nothing can be hot.
    return -1;
}

// The next choosable cell below (or above) in the same column, or a whole-row button.
int TbsSkinImagesMenuPopupWindow::Vertical(int from, int direction) const
{
    if (from < 0) return Step(from, direction);
    const TRect here = FMenu.ImagesItems[from]->ItemRect;
    const int n = static_cast<int>(FMenu.ImagesItems.size());
    for (int i = from + direction; i >= 0 && i < n; i += direction) {
        const TbsImagesMenuItem &c = *FMenu.ImagesItems[i];
        // Cells in the same row, and headers, are passed over.
        if (!Choosable(i) || c.ItemRect.Top == here.Top) continue;
        // From a cell, the first choosable item in a later row with the same left edge, or a
        // button; from a button, the first choosable item in any other row.
        if (c.Button || c.ItemRect.Left == here.Left || FMenu.ImagesItems[from]->Button) return i;
    }
    // Nothing found in that direction: the hot cell stays.
    return from;
}

void TbsSkinImagesMenuPopupWindow::ProcessKey(int key)
{
    switch (key) {
    case VK_RETURN:
    case VK_SPACE:
        // With no hot cell the grid closes as chosen, but ItemIndex keeps its earlier value.
        if (FHot >= 0) FMenu.ItemIndex = FHot;
        Hide(true);
        return;
    case VK_ESCAPE: Hide(false); return;
    case VK_RIGHT: SetHot(Step(FHot, 1)); return;
    case VK_LEFT: SetHot(Step(FHot, -1)); return;
    case VK_DOWN: SetHot(Vertical(FHot, 1)); return;
    case VK_UP: SetHot(Vertical(FHot, -1)); return;
    default: return;
    }
}

void TbsSkinImagesMenuPopupWindow::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TbsMenuPopupBase::MouseDown(button, shift, x, y);
    if (button != mbLeft || !PtInRect(FGrip, Point(x, y))) return;
    FSizing = true;
    FSizeFromX = x;
    // The drag's start point and column count; SizeTo measures from these.
    FSizeFromColumns = FMenu.ColumnsCount();
    Invalidate();
}

void TbsSkinImagesMenuPopupWindow::SetGripHot(bool hot)
{
    if (hot == FGripHot) return;
    FGripHot = hot;
    SetCursor(hot ? crSizeNWSE : crDefault);
    Invalidate();
}

bool TbsSkinImagesMenuPopupWindow::FitsWorkArea() const
{
    // Only the right and bottom edges are checked, because resizing keeps the top-left corner.
    return Left() + Width() <= FWorkArea.Right && Top() + Height() <= FWorkArea.Bottom;
}

void TbsSkinImagesMenuPopupWindow::SizeTo(int x)
{
    const int cellWidth = FMenu.Images->Width() + 10;
    const int delta = x - FSizeFromX;
    // Rounds the drag to the nearest whole cell, away from zero at half: with cellWidth 26, delta
    // 40 gives 53/26 = 2, -40 gives -53/26 = -2, and 12 gives 0.
    const int steps = (delta + (delta < 0 ? -cellWidth : cellWidth) / 2) / cellWidth;
    int cells = 0;
    // Only plain cells count, since buttons and headers always take a whole row.
    for (const auto &item : FMenu.ImagesItems) cells += item->Button || item->Header ? 0 : 1;
    const int wanted = std::clamp(FSizeFromColumns + steps, 1, std::max(1, cells));
    const int now = FMenu.ColumnsCount();
    if (wanted == now) return;
    // Fewer columns make the grid taller: take the count nearest the pointer that still fits.
    const int back = wanted > now ? -1 : 1;
    // Tries counts from wanted back toward now: with now 3 and wanted 6, it tries 6, 5 and 4 and
    // keeps the first that fits.
    for (int columns = wanted; columns != now; columns += back) {
        FMenu.SetColumnsCount(columns);
        Layout();
        if (FitsWorkArea()) {
            Invalidate();
            return;
        }
    }
    // No count fits, so the old count and layout come back.
    FMenu.SetColumnsCount(now);
    Layout();
}

void TbsSkinImagesMenuPopupWindow::MouseMove(TShiftState shift, int x, int y)
{
    TbsMenuPopupBase::MouseMove(shift, x, y);
    if (FSizing) {
        // While dragging, the hot cell and grip state are not tracked.
        SizeTo(x);
        return;
    }
    SetGripHot(PtInRect(FGrip, Point(x, y)));
    const int cell = CellAt(x, y);
    if (cell == FHot) return;
    SetHot(cell);
    // The hint changes only when the pointer reaches another cell or leaves them all.
    ShowCellHint();
}

void TbsSkinImagesMenuPopupWindow::ShowCellHint()
{
    TbsSkinHint *hint = FMenu.SkinHint();
    if (!FMenu.ShowHints || !hint) return;
    if (FHot >= 0)
        hint->ActivateHint2(FMenu.ImagesItems[FHot]->Hint);
    else
        hint->HideHint2();
}

void TbsSkinImagesMenuPopupWindow::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    TbsMenuPopupBase::MouseUp(button, shift, x, y);
    if (FSizing && button == mbLeft) {
        FSizing = false;
        Invalidate();
        SetGripHot(PtInRect(FGrip, Point(x, y)));
        SetCapture(Handle());  // the grid stays open and keeps the pointer
        return;
    }
    const int cell = CellAt(x, y);
    if (cell < 0) {
        SetCapture(Handle());  // a release elsewhere keeps the grid open and the pointer with it
        return;
    }
    // CellAt skips headers, so a release here chooses a button or a plain cell.
    FMenu.ItemIndex = cell;
    Hide(true);
}

void TbsSkinImagesMenuPopupWindow::Paint()
{
    const int w = Width(), h = Height();
    // A window with no area has nothing to paint.
    if (w <= 0 || h <= 0) return;
    const TbsImagesMenuLook look(FMenu.SkinData());
    // Painted into a bitmap the size of the window, then copied to the screen with a single Draw.
    TBitmap b(w, h);
    TCanvas &c = b.Canvas();
    if (look.Skinned()) {
        look.PaintWindow(b, w, h);
    } else {
        c.Brush.Color = clWindow;
        c.FillRect(Rect(0, 0, w, h));
        c.Brush.Color = clBtnShadow;
        c.FrameRect(Rect(0, 0, w, h));
    }
    for (size_t i = 0; i < FMenu.ImagesItems.size(); ++i) {
        const TbsImagesMenuItem &item = *FMenu.ImagesItems[i];
        const TRect r = item.ItemRect;
        if (item.Header) {
            // PaintHeader returns true when the skin drew the header; otherwise the built-in look
            // draws it.
            if (look.PaintHeader(c, r, item.Caption())) continue;
            c.Font = FMenu.DefaultFont;
            c.Brush.Color = clBtnFace;
            c.FillRect(r);
            c.Brush.Style = bsClear;
            TRect t = r;
            DrawText(c, item.Caption(), t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            continue;
        }
        const bool hot = static_cast<int>(i) == FHot;
        // The chosen cell is marked only while ShowSelectedItem is set.
        const bool selected = FMenu.ShowSelectedItem && static_cast<int>(i) == FMenu.ItemIndex;
        PaintCell(c, look, item, hot, selected);
    }
    // The grip looks hot while the pointer is over it or a drag is on, and pressed only during the
    // drag.
    look.PaintGrip(c, FGrip, FGripHot || FSizing, FSizing);
    Canvas().Draw(0, 0, b);
}

// A cell: its face when hot or selected (the skin's, else the built-in highlight), image and caption.
void TbsSkinImagesMenuPopupWindow::PaintCell(TCanvas &c, const TbsImagesMenuLook &look, const TbsImagesMenuItem &item,
                                             bool hot, bool selected)
{
    const TRect r = item.ItemRect;
    // Without a skin there is no descriptor, and the default highlight and font are used.
    const TbsDataSkinMenuItem *d = look.Skinned() ? look.CellDescriptor(item.Button) : nullptr;
    bool skinnedFace = false;
    if (hot || selected) {
        skinnedFace = d && look.PaintCellFace(c, r, item.Button);
        // The built-in highlight is used when the skin has no face for this kind of item or does
        // not draw it.
        if (!skinnedFace) DrawDefaultHighlight(c, r, selected && !hot);
        if (skinnedFace && selected && !hot) {
            // the chosen cell, not under the pointer, keeps a frame in the skin's hot text colour
            c.Brush.Color = d->ActiveFontColor;
            c.FrameRect(r);
        }
    }
    const TImageList &images = *FMenu.Images.Get();
    if (item.ImageIndex() >= 0 && item.ImageIndex() < images.Count()) {
        // A button's image sits 5 pixels from the left edge; a plain cell's image is centred.
        images.Draw(c, item.Button ? r.Left + 5 : r.Left + (r.Width() - images.Width()) / 2,
                    r.Top + (r.Height() - images.Height()) / 2, item.ImageIndex());
    }
    // Plain cells show only their image.
    if (!item.Button || item.Caption().empty()) return;
    c.Font = FMenu.DefaultFont;
    if (d && FMenu.UseSkinFont) {
        c.Font.SetName(d->FontName);
        c.Font.SetStyle(d->FontStyle);
        c.Font.SetHeight(d->FontHeight);
    }
    // The hot text colour is used only over the skin's own hot face.
    if (d) c.Font.SetColor(hot && skinnedFace ? d->ActiveFontColor : d->FontColor);
    c.Brush.Style = bsClear;
    // The caption starts past the image column: 5 pixels, the image, then 5 more.
    TRect t = Rect(r.Left + images.Width() + 10, r.Top, r.Right, r.Bottom);
    DrawText(c, item.Caption(), t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// --- the component ----------------------------------------------------------------------------------

TbsSkinImagesMenu::TbsSkinImagesMenu(TComponent *owner) : TComponent(owner)
{
    DefaultFont.SetName("Arial");
    DefaultFont.SetHeight(14);
}

TbsSkinImagesMenu::~TbsSkinImagesMenu()
{
    // FPopup is deleted here; closed windows go with FClosed, and FAlive's destruction makes a
    // pending queued clear do nothing.
    Destroying();
    delete FPopup;
}

void TbsSkinImagesMenu::Notification(TComponent *component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == FSkinData) {
        FSkinData = nullptr;
        if (FPopup) FPopup->Relayout();  // the grid drew from the skin: it takes the built-in look
    }
    if (component == FSkinHint) FSkinHint = nullptr;
}

void TbsSkinImagesMenu::SetSkinData(TbsSkinData *value)
{
    // Free notification moves to the new skin, so only the current one can null FSkinData.
    if (FSkinData) FSkinData->RemoveFreeNotification(this);
    FSkinData = value;
    if (FSkinData) FSkinData->FreeNotification(this);
}

void TbsSkinImagesMenu::SetSkinHint(TbsSkinHint *value)
{
    if (FSkinHint) FSkinHint->RemoveFreeNotification(this);
    FSkinHint = value;
    if (FSkinHint) FSkinHint->FreeNotification(this);
}

TbsImagesMenuItem *TbsSkinImagesMenu::AddItem()
{
    // Made with this menu as owner, so changing its picture or caption lays out an open grid
    // again.
    ImagesItems.push_back(std::make_unique<TbsImagesMenuItem>(this));
    return ImagesItems.back().get();
}

void TbsSkinImagesMenu::ImagesFreed()
{
    if (FPopup) FPopup->Hide(false);  // nothing left to draw the cells from
}

void TbsSkinImagesMenu::ItemChanged()
{
    if (FPopup) FPopup->Relayout();
}

TbsImagesMenuItem *TbsSkinImagesMenu::GetSelectedItem() const
{
    // Null for -1 or an index past the cells.
    return ItemIndex >= 0 && ItemIndex < static_cast<int>(ImagesItems.size()) ? ImagesItems[ItemIndex].get() : nullptr;
}

void TbsSkinImagesMenu::Popup(const TRect &anchor)
{
    // Closing an open grid runs ProcessEvents with no choice before the new one opens.
    if (FPopup) FPopup->Hide(false);
    // OnMenuPopup runs before the image check, so a handler can still supply the image list.
    if (OnMenuPopup) OnMenuPopup(this);
    if (!Images || Images->Count() == 0) return;
    // The index when the grid opens; OnChange fires only if the choice differs from it.
    FOldItemIndex = ItemIndex;
    FPopup = new TbsSkinImagesMenuPopupWindow(*this);
    FPopup->Show(anchor);
}

void TbsSkinImagesMenu::ProcessEvents(bool selected)
{
    // The grid is hidden already; it is freed once the handler that closed it has returned.
    if (FPopup) {
        // This window may be the one whose handler is running, so it is kept in FClosed instead of
        // being deleted now.
        FClosed.emplace_back(FPopup);
        FPopup = nullptr;
        const std::weak_ptr<bool> alive = FAlive;
        Application->QueueCall([this, alive] {
            // Frees every closed grid after the current handler returns, unless the menu has been
            // destroyed meanwhile.
            if (!alive.expired()) FClosed.clear();
        });
    }
    // Any callback may destroy the menu, so alive is checked after each one before a member is
    // touched.
    const std::weak_ptr<bool> alive = FAlive;
    if (CloseHook) CloseHook();
    if (alive.expired()) return;
    if (OnMenuClose) OnMenuClose(this);
    // Without a choice, or with ItemIndex -1, only the close callbacks fire.
    if (alive.expired() || !selected || ItemIndex == -1) return;
    if (TbsImagesMenuItem *item = GetSelectedItem(); item && item->OnClick) item->OnClick(this);
    if (alive.expired()) return;
    if (OnItemClick) OnItemClick(this);
    // The change callbacks fire only when the choice differs from the one at popup.
    if (alive.expired() || ItemIndex == FOldItemIndex) return;
    if (ChangeHook) ChangeHook();
    if (alive.expired()) return;
    if (OnChange) OnChange(this);
}
