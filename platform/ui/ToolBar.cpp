/*
 * Implements tool buttons and the tool bar that lays them out in one row. The bar finds its
 * buttons by scanning its child controls for TToolButton. ArrangeButtons places each visible
 * button left to right from Indent, using the bar's button size, a fixed width for separators and
 * extra room for a drop-down arrow. Buttons call ArrangeButtons when their style, visibility or
 * caption changes; the bar calls it when children come or go and when its settings change. A
 * button tracks hover, press and down state, paints its frame, image, caption and arrow, and opens
 * its drop-down menu from the arrow part.
 */
#include "platform/ui/ToolBar.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/DrawText.h"
#include "platform/ui/Bevel_p.h"
#include "platform/ui/ControlBridge_p.h"
#include "platform/ui/Menus.h"

namespace {

constexpr int kArrowWidth = 12;     // the drop-down part of a drop-down button
constexpr int kSeparatorWidth = 8;  // a separator's gap

}  // namespace

TToolButton::TToolButton(TComponent *owner) : TGraphicControl(owner)
{
    SetBounds(0, 0, 23, 22);
}

TToolBar *TToolButton::ToolBar() const
{
    // Null when the parent is not a tool bar, so every caller checks before asking the bar to
    // arrange.
    return dynamic_cast<TToolBar *>(Parent());
}

void TToolButton::SetStyle(TToolButtonStyle style)
{
    FStyle = style;
    if (TToolBar *bar = ToolBar()) bar->ArrangeButtons();
    Invalidate();
}

void TToolButton::SetImageIndex(int index)
{
    FImageIndex = index;
    Invalidate();
}

void TToolButton::SetDown(bool down)
{
    // An unchanged state returns early, which skips the repaint and the group pass.
    if (down == FDown) return;
    FDown = down;
    // One button of a group is down at a time.
    if (down && Grouped && FStyle == tbsCheck)
        if (TToolBar *bar = ToolBar())
            for (int i = 0; i < bar->ButtonCount(); ++i) {
                TToolButton *b = bar->Buttons(i);
                if (b != this && b->Grouped && b->FStyle == tbsCheck) {
                    // The field is written directly rather than through SetDown, so clearing a
                    // peer does not rerun this loop. Only grouped check buttons on the same bar
                    // are affected.
                    b->FDown = false;
                    b->Invalidate();
                }
            }
    Invalidate();
}

void TToolButton::SetDropdownMenu(TPopupMenu *menu)
{
    // Free notification moves to the new menu, so Notification can clear the pointer when that
    // menu is destroyed.
    if (FDropdownMenu) FDropdownMenu->RemoveFreeNotification(this);
    FDropdownMenu = menu;
    if (menu) menu->FreeNotification(this);
}

void TToolButton::Notification(TComponent *component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == FDropdownMenu) FDropdownMenu = nullptr;
}

void TToolButton::SetVisible(bool visible)
{
    TGraphicControl::SetVisible(visible);
    if (TToolBar *bar = ToolBar()) bar->ArrangeButtons();
}

void TToolButton::SetEnabled(bool enabled)
{
    TGraphicControl::SetEnabled(enabled);
    Invalidate();
}

void TToolButton::SetTextValue(const std::string &text)
{
    TGraphicControl::SetTextValue(text);
    // Layout is redone only while the bar shows captions.
    if (TToolBar *bar = ToolBar(); bar && bar->ShowCaptions()) bar->ArrangeButtons();
}

bool TToolButton::InArrow(int x) const
{
    // Example: a drop-down button 35 wide treats x from 23 to 34 as the arrow.
    return FStyle == tbsDropDown && x >= Width() - kArrowWidth;
}

void TToolButton::CheckMenuDropdown()
{
    if (!FDropdownMenu) return;
    // The menu opens below the button's bottom-left corner, converted to screen coordinates.
    const TPoint p = ClientToScreen(Point(0, Height()));
    FDropdownMenu->PopupComponent = this;
    FDropdownMenu->Popup(p.X, p.Y);
}

void TToolButton::Click()
{
    if (!Enabled()) return;
    // A grouped check button only goes down on click, so clicking one that is already down keeps
    // it down. Ungrouped check buttons toggle.
    if (FStyle == tbsCheck) SetDown(Grouped ? true : !FDown);
    TGraphicControl::Click();
}

void TToolButton::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case CM_MOUSEENTER:
        FHot = true;
        Invalidate();
        break;
    case CM_MOUSELEAVE:
        // Leaving also cancels the pressed look, so dragging off the button shows it raised again.
        FHot = false;
        FPressed = false;
        Invalidate();
        break;
    default:
        break;
    }
    TGraphicControl::Dispatch(m);
}

void TToolButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft && Enabled()) {
        if (InArrow(x)) {
            FClickPending = false;  // the arrow opens the menu instead of clicking
            CheckMenuDropdown();
        } else {
            FPressed = true;
            Invalidate();
        }
    }
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TToolButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // Any mouse release clears the press, whichever button was used.
    FPressed = false;
    Invalidate();
    TGraphicControl::MouseUp(button, shift, x, y);
}

void TToolButton::Paint()
{
    TCanvas &c = Canvas();
    TRect r = ClientRect();
    // Separators draw nothing. Dividers draw a 2-pixel etched vertical line in the middle, 2
    // pixels from the top and bottom.
    if (FStyle == tbsSeparator || FStyle == tbsDivider) {
        if (FStyle == tbsDivider) {
            TRect line = Rect(r.Width() / 2 - 1, 2, r.Width() / 2 + 1, r.Height() - 2);
            Frame3D(c, line, clBtnShadow, clBtnHighlight);
        }
        return;
    }
    // The frame is sunken when pressed or down, raised when hovered, and flat otherwise; a
    // disabled button is always flat.
    if (Enabled() && (FPressed || FDown))
        Frame3D(c, r, clBtnShadow, clBtnHighlight);
    else if (Enabled() && FHot)
        Frame3D(c, r, clBtnHighlight, clBtnShadow);
    TToolBar *bar = ToolBar();
    TImageList *images = bar ? bar->Images() : nullptr;
    // Example: a drop-down button 35 wide has contentWidth 23, so a 16-wide image lands at
    // x=(23-16)/2=3, or 4 while pressed.
    const int contentWidth = Width() - (FStyle == tbsDropDown ? kArrowWidth : 0);
    const int shift = (FPressed || FDown) ? 1 : 0;
    int textTop = 3;
    if (images && FImageIndex >= 0 && FImageIndex < images->Count()) {
        const int x = (contentWidth - images->Width()) / 2 + shift;
        // With captions the image sits near the top, leaving room for text below; without them it
        // is centred vertically.
        const int y = (bar->ShowCaptions() ? 3 : (Height() - images->Height()) / 2) + shift;
        images->Draw(c, x, y, FImageIndex, Enabled());
        // The caption starts one pixel below the image, or at 3 when no image is drawn.
        textTop = y + images->Height() + 1;
    }
    if (bar && bar->ShowCaptions() && !Caption().empty()) {
        c.Font = Font();
        if (!Enabled()) c.Font.SetColor(clGrayText);
        c.Brush.Style = bsClear;
        TRect t = Rect(0, textTop, contentWidth, Height());
        DrawText(c, Caption(), t, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (FStyle == tbsDropDown) {
        // A small downward triangle in the arrow part.
        const int cx = Width() - kArrowWidth / 2, cy = Height() / 2;
        c.Pen.Color = Enabled() ? clBtnText : clGrayText;
        // Each row is one pixel lower and one pixel shorter at each end than the row above.
        for (int i = 0; i < 3; ++i) {
            c.MoveTo(cx - 2 + i, cy - 1 + i);
            c.LineTo(cx + 3 - i, cy - 1 + i);
        }
    }
}

TToolBar::TToolBar(TComponent *owner) : TCustomControl(owner)
{
    FControlStyle |= csAcceptsControls;
    SetShowHint(false);
    SetBounds(0, 0, 150, 29);
    // Docks to the top of its parent by default.
    SetAlign(alTop);
}

void TToolBar::SetImages(TImageList *images)
{
    FImages = images;
    ArrangeButtons();
    Invalidate();
}

void TToolBar::SetButtonWidth(int width)
{
    FButtonWidth = width;
    ArrangeButtons();
}

void TToolBar::SetButtonHeight(int height)
{
    FButtonHeight = height;
    ArrangeButtons();
}

void TToolBar::SetShowCaptions(bool show)
{
    FShowCaptions = show;
    ArrangeButtons();
}

int TToolBar::ButtonCount() const
{
    int n = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (dynamic_cast<TToolButton *>(Controls(i))) ++n;
    return n;
}

TToolButton *TToolBar::Buttons(int index) const
{
    for (int i = 0; i < ControlCount(); ++i)
        if (auto *b = dynamic_cast<TToolButton *>(Controls(i)); b && index-- == 0) return b;
    return nullptr;
}

void TToolBar::InsertControl(TControl *control)
{
    TCustomControl::InsertControl(control);
    if (auto *b = dynamic_cast<TToolButton *>(control); b && b->ParentShowHint()) b->SetParentShowHint(true);
    ArrangeButtons();
}

void TToolBar::RemoveControl(TControl *control)
{
    TCustomControl::RemoveControl(control);
    // Children removed while the bar is being destroyed do not trigger a layout.
    if (!IsDestroying()) ArrangeButtons();
}

void TToolBar::ArrangeButtons()
{
    // A nested call made while buttons are being placed returns at once.
    if (FArranging) return;
    FArranging = true;
    int x = Indent;
    for (int i = 0; i < ButtonCount(); ++i) {
        TToolButton *b = Buttons(i);
        if (!b->Visible()) continue;
        int width = FButtonWidth;
        // Example: with ButtonWidth 23 and Indent 0, a normal button, a drop-down button and a
        // separator land at x=0 (23 wide), 23 (35 wide) and 58 (8 wide), all at y=2.
        if (b->Style() == tbsSeparator || b->Style() == tbsDivider) width = kSeparatorWidth;
        if (b->Style() == tbsDropDown) width += kArrowWidth;
        b->SetBounds(x, 2, width, FButtonHeight);
        x += width;
    }
    FArranging = false;
}

void TToolBar::Paint()
{
    TCanvas &c = Canvas();
    c.Brush.Color = Color();
    c.Brush.Style = bsSolid;
    // Only the background is painted here; each button paints itself.
    c.FillRect(ClientRect());
}
