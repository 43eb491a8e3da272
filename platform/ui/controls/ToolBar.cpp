/*
 * Lays out and draws tool buttons on a bar. Each button finds its bar through its parent. Changing
 * a button's style or visibility, or inserting or removing a control, makes the bar place its
 * visible buttons side by side through ArrangeButtons. Buttons track hover and press from mouse
 * messages to pick their frame and draw their picture from the bar's image list. A drop-down
 * button splits off an arrow strip that pops up its menu instead of pressing.
 */
#include "platform/ui/controls/ToolBar.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/controls/Bevel.h"
#include "platform/ui/menus/Menus.h"

namespace {

constexpr int kButtonWidth = 23;   // a button's picture part
constexpr int kButtonHeight = 22;  // every button's height
constexpr int kArrowWidth = 12;    // the drop-down part of a drop-down button

}  // namespace

TToolButton::TToolButton(TComponent *owner) : TGraphicControl(owner)
{
    SetBounds(0, 0, kButtonWidth, kButtonHeight);
}

TToolBar *TToolButton::ToolBar() const
{
    return dynamic_cast<TToolBar *>(Parent());
}

void TToolButton::SetStyle(TToolButtonStyle style)
{
    FStyle = style;
    // A drop-down button is wider by the arrow strip, so the bar's layout changes.
    if (TToolBar *bar = ToolBar()) bar->ArrangeButtons();
    Invalidate();
}

void TToolButton::SetImageIndex(int index)
{
    FImageIndex = index;
    Invalidate();
}

void TToolButton::SetDropdownMenu(TPopupMenu *menu)
{
    // The free notification lets Notification clear the pointer if the menu is destroyed first.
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

bool TToolButton::InArrow(int x) const
{
    // The rightmost kArrowWidth pixels of a drop-down button; no other style has an arrow.
    return FStyle == tbsDropDown && x >= Width() - kArrowWidth;
}

void TToolButton::CheckMenuDropdown()
{
    if (!FDropdownMenu) return;
    // The menu opens under the button's bottom-left corner, in screen coordinates.
    const TPoint p = ClientToScreen(Point(0, Height()));
    FDropdownMenu->PopupComponent = this;
    FDropdownMenu->Popup(p.X, p.Y);
}

void TToolButton::Click()
{
    // A disabled button gives no click even when one is requested.
    if (!Enabled()) return;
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
        FHot = false;
        // Leaving the button also drops the pressed look until the next press.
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
    // A release of any button clears the press, not only a left-button release.
    FPressed = false;
    Invalidate();
    TGraphicControl::MouseUp(button, shift, x, y);
}

void TToolButton::Paint()
{
    TCanvas &c = Canvas();
    TRect r = ClientRect();
    if (Enabled() && FPressed)
        Frame3D(c, r, clBtnShadow, clBtnHighlight);
    else if (Enabled() && FHot)
        Frame3D(c, r, clBtnHighlight, clBtnShadow);
    TToolBar *bar = ToolBar();
    TImageList *images = bar ? bar->Images() : nullptr;
    if (images && FImageIndex >= 0 && FImageIndex < images->Count()) {
        // The image is centred in the part left of the arrow and shifted one pixel down and right
        // while pressed: a 35-wide drop-down button with 16-wide images draws it at x 3, or 4 when
        // pressed.
        const int contentWidth = Width() - (FStyle == tbsDropDown ? kArrowWidth : 0);
        const int shift = FPressed ? 1 : 0;
        const int x = (contentWidth - images->Width()) / 2 + shift;
        const int y = (Height() - images->Height()) / 2 + shift;
        images->Draw(c, x, y, FImageIndex, Enabled());
    }
    if (FStyle == tbsDropDown) {
        // A small downward triangle in the arrow part.
        const int cx = Width() - kArrowWidth / 2, cy = Height() / 2;
        c.Pen.Color = Enabled() ? clBtnText : clGrayText;
        // Three rows, each starting one pixel further right and lower and ending one further left,
        // narrow to a point near the middle of the arrow strip.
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
    SetAlign(alTop);
}

void TToolBar::SetImages(TImageList *images)
{
    FImages = images;
    Invalidate();
}

void TToolBar::InsertControl(TControl *control)
{
    TCustomControl::InsertControl(control);
    if (auto *b = dynamic_cast<TToolButton *>(control); b && b->ParentShowHint()) b->SetParentShowHint(true);
    // Every inserted control triggers a new layout.
    ArrangeButtons();
}

void TToolBar::RemoveControl(TControl *control)
{
    TCustomControl::RemoveControl(control);
    // While the bar is being destroyed, the remaining controls are not laid out again.
    if (!IsDestroying()) ArrangeButtons();
}

void TToolBar::ArrangeButtons()
{
    // The guard makes a nested call, made while buttons are being moved, return at once instead of
    // restarting the layout.
    if (FArranging) return;
    FArranging = true;
    int x = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        auto *b = dynamic_cast<TToolButton *>(Controls(i));
        if (!b || !b->Visible()) continue;
        const int width = kButtonWidth + (b->Style() == tbsDropDown ? kArrowWidth : 0);
        // Visible buttons are packed in control order from x 0 at y 2; other controls keep their
        // bounds. A normal, a drop-down and a normal button land at x 0, 23 and 58.
        b->SetBounds(x, 2, width, kButtonHeight);
        x += width;
    }
    FArranging = false;
}

void TToolBar::Paint()
{
    TCanvas &c = Canvas();
    c.Brush.Color = Color();
    c.Brush.Style = bsSolid;
    c.FillRect(ClientRect());
}
