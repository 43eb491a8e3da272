/*
 * Paints a panel's bevel, background and single-line caption, and a group box's etched frame with
 * its caption set into the top edge. Each insets the client rectangle to match its frame.
 */
#include "platform/ui/controls/Panel.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/DrawText.h"
#include "platform/ui/controls/Bevel.h"

#include <cstdlib>

TPanel::TPanel(TComponent *owner) : TCustomControl(owner)
{
    FControlStyle |= csAcceptsControls;
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut cut)
{
    FBevelOuter = cut;
    // The bevel changes the client inset, so children are realigned.
    Realign();
    Invalidate();
}

void TPanel::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    Invalidate();
}

void TPanel::AdjustClientRect(TRect &rect) const
{
    // Any bevel, bvSpace included, takes one pixel on every side.
    const int inset = FBevelOuter == bvNone ? 0 : 1;
    InflateRect(rect, -inset, -inset);
}

void TPanel::Paint()
{
    TCanvas &c = Canvas();
    TRect r = ClientRect();
    if (FBevelOuter == bvSpace) {
        InflateRect(r, -1, -1);
    } else if (FBevelOuter != bvNone) {
        const bool raised = FBevelOuter == bvRaised;
        Frame3D(c, r, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight);
    }
    c.Brush.Color = Color();
    c.Brush.Style = bsSolid;
    c.FillRect(r);
    if (Caption().empty()) return;
    c.Brush.Style = bsClear;
    c.Font = Font();
    uint32_t flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (FAlignment == taCenter) flags |= DT_CENTER;
    if (FAlignment == taRightJustify) flags |= DT_RIGHT;
    DrawText(c, Caption(), r, flags);
}

TGroupBox::TGroupBox(TComponent *owner) : TCustomControl(owner)
{
    FControlStyle |= csAcceptsControls;
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::AdjustClientRect(TRect &rect) const
{
    // Below the caption line, inside the etched frame.
    const int captionHeight = std::abs(Font().Height()) + 4;
    rect = Rect(rect.Left + 2, rect.Top + captionHeight, rect.Right - 2, rect.Bottom - 2);
}

void TGroupBox::Paint()
{
    TCanvas &c = Canvas();
    c.Font = Font();
    const int textHeight = c.TextHeight("0");
    // The frame starts half a text line down, so the caption straddles its top edge.
    TRect r = Rect(0, textHeight / 2 - 1, Width(), Height());
    c.Brush.Style = bsClear;
    TRect outer = r;
    Frame3D(c, outer, clBtnShadow, clBtnHighlight);
    Frame3D(c, outer, clBtnHighlight, clBtnShadow);
    if (Caption().empty()) return;
    // The caption's box starts 8 pixels in and is 4 pixels wider than the text. Filling it hides
    // the frame line behind the caption.
    TRect t = Rect(8, 0, 8 + c.TextWidth(Caption()) + 4, textHeight);
    c.Brush.Color = Color();
    c.Brush.Style = bsSolid;
    c.FillRect(t);
    c.Brush.Style = bsClear;
    c.TextOut(t.Left + 2, 0, Caption());
}
