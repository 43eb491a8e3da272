/*
 * Keeps a page control's pages in a vector with one active page, shows only that page and draws
 * the tab strip itself. A sheet joins or leaves through SetPageControl, which calls AddPage or
 * RemovePage, and each side clears the other's link when destroyed. Clicks, arrow, Home and End
 * keys, and the Ctrl+Tab dialog keys all pass through ChangeActivePage, which asks OnChanging
 * first and calls Change after. SetActivePage, the program's path, fires neither event.
 */
#include "platform/ui/controls/PageControl.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/DrawText.h"
#include "platform/ui/controls/Bevel.h"
#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/kernel/Form.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr int TabPadding = 8;  // pixels left and right of a tab's text
constexpr int TabRaise = 2;    // the active tab stands this much higher than the others

}  // namespace

// --- TTabSheet -----------------------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent *owner) : TCustomControl(owner)
{
    FControlStyle |= csAcceptsControls;
    SetVisible(false);  // shown when its page control makes it the active page
}

TTabSheet::~TTabSheet()
{
    // Leaving removes this page from the control's list and lets the control choose a new active
    // page.
    SetPageControl(nullptr);
}

void TTabSheet::SetPageControl(TPageControl *pageControl)
{
    // Joining the control it already has does nothing, so a page is never added twice.
    if (pageControl == FPageControl) return;
    // The old control is left first, so its active page is chosen again before this page moves.
    if (FPageControl) FPageControl->RemovePage(this);
    FPageControl = pageControl;
    if (pageControl) {
        SetParent(pageControl);
        SetAlign(alClient);
        pageControl->AddPage(this);
    }
}

int TTabSheet::PageIndex() const
{
    if (!FPageControl) return -1;
    const auto &pages = FPageControl->FPages;
    auto it = std::find(pages.begin(), pages.end(), this);
    return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

void TTabSheet::Paint()
{
    TCanvas &c = Canvas();
    c.Brush.Color = Color();
    c.Brush.Style = bsSolid;
    c.FillRect(ClientRect());
}

void TTabSheet::SetTextValue(const std::string &text)
{
    TCustomControl::SetTextValue(text);
    // Tab widths depend on the captions, so the whole strip repaints.
    if (FPageControl) FPageControl->Invalidate();
}

// --- TPageControl --------------------------------------------------------------------------------

TPageControl::TPageControl(TComponent *owner) : TCustomControl(owner)
{
    FControlStyle |= csAcceptsControls;
    SetColor(clBtnFace);
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl()
{
    // Pages owned elsewhere outlive this control only as orphans.
    for (TTabSheet *page : FPages) page->FPageControl = nullptr;
}

void TPageControl::AddPage(TTabSheet *page)
{
    FPages.push_back(page);
    page->SetColor(Color());
    // The first page added becomes active.
    if (!FActivePage) FActivePage = page;
    ShowOnlyActive();
    Invalidate();
}

void TPageControl::RemovePage(TTabSheet *page)
{
    auto it = std::find(FPages.begin(), FPages.end(), page);
    if (it == FPages.end()) return;
    const size_t index = static_cast<size_t>(it - FPages.begin());
    FPages.erase(it);
    if (FActivePage == page) {
        // The page that took its place, else the nearest before it; only a page whose tab shows
        // can be active, so with none of those no page shows.
        FActivePage = nullptr;
        for (size_t i = index; i < FPages.size() && !FActivePage; ++i)
            if (TabShown(FPages[i])) FActivePage = FPages[i];
        // Searches backwards from the slot before the removed one; min covers a removed last page.
        // With pages A B C and C active, removing C gives index 2: the first loop checks nothing
        // and the second finds B.
        for (size_t i = std::min(index, FPages.size()); i-- > 0 && !FActivePage;)
            if (TabShown(FPages[i])) FActivePage = FPages[i];
    }
    ShowOnlyActive();
    Invalidate();
}

void TPageControl::SetActivePage(TTabSheet *page)
{
    // No OnChanging or OnChange here: this is the program's change, not the user's.
    if (!page || page->FPageControl != this || page == FActivePage) return;
    FActivePage = page;
    ShowOnlyActive();
    Invalidate();
}

void TPageControl::SetActivePageIndex(int index)
{
    if (index >= 0 && index < PageCount()) SetActivePage(Pages(index));
}

void TPageControl::ShowOnlyActive()
{
    for (TTabSheet *page : FPages) page->SetVisible(page == FActivePage);
}

// TabRect and AdjustClientRect both use this height, so the tabs and the page body stay in step.
int TPageControl::TabStripHeight() const { return QFontMetrics(Font().ToQFont()).height() + 8; }

TRect TPageControl::TabRect(int index) const
{
    const QFontMetrics metrics(Font().ToQFont());
    int left = TabRaise;
    // A tab's left edge is the sum of the widths before it. With padding 8 and captions 30 and 50
    // pixels wide, tab 0 spans 2 to 48 and tab 1 starts at 48.
    for (int i = 0; i < index; ++i)
        left += metrics.horizontalAdvance(QString::fromStdString(Pages(i)->Caption())) + 2 * TabPadding;
    const int width = metrics.horizontalAdvance(QString::fromStdString(Pages(index)->Caption())) + 2 * TabPadding;
    return Rect(left, TabRaise, left + width, TabStripHeight());
}

int TPageControl::IndexOfTabAt(int x, int y) const
{
    for (int i = 0; i < PageCount(); ++i)
        if (PtInRect(TabRect(i), Point(x, y))) return i;
    return -1;
}

void TPageControl::AdjustClientRect(TRect &rect) const
{
    // Children align in the body below the strip, 2 pixels in from every side.
    rect = Rect(rect.Left + 2, rect.Top + TabStripHeight() + 2, rect.Right - 2, rect.Bottom - 2);
}

bool TPageControl::ChangeActivePage(TTabSheet *page)
{
    if (!page || page->FPageControl != this || page == FActivePage) return false;
    bool allowChange = true;
    if (OnChanging) OnChanging(this, allowChange);
    // The handler may have destroyed this control or moved the page to another, so both are
    // checked again.
    if (!allowChange || !bridge::IsLive(this) || page->FPageControl != this) return false;
    // The focus on the page going away moves to the tab strip first, not to wherever hiding the
    // page would throw it.
    const TForm *form = GetParentForm(this);
    if (form && FActivePage && FActivePage->ContainsControl(form->ActiveControl()) && CanFocus()) SetFocus();
    SetActivePage(page);
    Change();
    return true;
}

void TPageControl::SelectNextPage(bool forward, bool wrap)
{
    std::vector<TTabSheet *> shown;
    for (TTabSheet *page : FPages)
        if (TabShown(page)) shown.push_back(page);
    if (shown.empty()) return;
    const auto at = std::find(shown.begin(), shown.end(), FActivePage);
    const int count = static_cast<int>(shown.size());
    // With no shown page active, the step starts at the first shown page whatever the direction.
    int next = at == shown.end() ? 0 : static_cast<int>(at - shown.begin()) + (forward ? 1 : -1);
    if (next < 0 || next >= count) {
        if (!wrap) return;
        // Adding count keeps the result positive: -1 with 4 shown pages becomes 3.
        next = (next + count) % count;
    }
    ChangeActivePage(shown[static_cast<size_t>(next)]);
}

void TPageControl::Change()
{
    if (OnChange) OnChange(this);
}

void TPageControl::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case WM_GETDLGCODE:
        m.Result = DLGC_WANTARROWS;  // Left and Right move between the tabs
        return;
    case CM_DIALOGKEY: {
        // Ctrl+Tab (a dialog key) turns the page wherever the focus is on this control's pages.
        const TShiftState shift = KeyboardShiftState();
        if (m.WParam == VK_TAB || m.WParam == VK_NEXT || m.WParam == VK_PRIOR) {
            const TForm *form = GetParentForm(this);
            const TControl *focused = form ? form->ActiveControl() : nullptr;
            // Shift is allowed and turns Tab backwards; Alt combinations are excluded.
            if ((shift & ssCtrl) && !(shift & ssAlt) && focused && (focused == this || ContainsControl(focused))) {
                const bool forward = m.WParam == VK_TAB ? !(shift & ssShift) : m.WParam == VK_NEXT;
                SelectNextPage(forward, true);
                m.Result = 1;
                return;
            }
        }
        TCustomControl::Dispatch(m);
        return;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        TCustomControl::Dispatch(m);
        // The dispatch may have destroyed the control, so it is checked before repainting.
        if (bridge::IsLive(this)) Invalidate();  // the active tab shows the focus
        return;
    default:
        TCustomControl::Dispatch(m);
    }
}

void TPageControl::KeyDown(int &key, TShiftState shift)
{
    TCustomControl::KeyDown(key, shift);
    // Keys the base handler consumed, and any Ctrl or Alt combination, are left alone.
    if (key == 0 || (shift & (ssCtrl | ssAlt))) return;
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
        SelectNextPage(key == VK_RIGHT, false);
        break;
    case VK_HOME:
    case VK_END: {
        TTabSheet *target = nullptr;
        for (TTabSheet *page : FPages)
            if (TabShown(page) && (!target || key == VK_END)) target = page;
        ChangeActivePage(target);
        break;
    }
    default:
        return;
    }
    key = 0;
}

void TPageControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        const int index = IndexOfTabAt(x, y);
        if (index >= 0) ChangeActivePage(Pages(index));
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TPageControl::Paint()
{
    TCanvas &c = Canvas();
    c.Brush.Color = Color();
    c.Brush.Style = bsSolid;
    c.FillRect(ClientRect());
    TRect body = Rect(0, TabStripHeight(), Width(), Height());
    Frame3D(c, body, clBtnHighlight, clBtnShadow);
    c.Font = Font();
    for (int i = 0; i < PageCount(); ++i) {
        TRect tab = TabRect(i);
        // The active tab widens by TabRaise on each side, rises to the top of the strip and
        // reaches one pixel past its bottom, over the body's top edge.
        if (Pages(i) == FActivePage) tab = Rect(tab.Left - TabRaise, 0, tab.Right + TabRaise, tab.Bottom + 1);
        c.Brush.Color = Color();
        c.FillRect(tab);
        TRect edge = tab;
        // Framed on a copy, so tab stays unchanged for the edge fill and the caption.
        Frame3D(c, edge, clBtnHighlight, clBtnShadow);
        // A tab has no bottom edge: the others stand on the page's top edge, the active one
        // reaches over it and opens into its page.
        c.FillRect(Rect(tab.Left + 1, tab.Bottom - 1, tab.Right - 1, tab.Bottom));
        c.Brush.Style = bsClear;
        DrawText(c, Pages(i)->Caption(), tab, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
        c.Brush.Style = bsSolid;
    }
}
