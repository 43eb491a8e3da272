/*
 * Lays out and paints two containers for child controls: a bevelled panel and an etched group box.
 * A TPanel is drawn as an outer bevel, then a border, then an inner bevel, each eating into the
 * client rectangle. AdjustClientRect subtracts the same widths so aligned children sit inside the
 * frame. Setters that change a width realign before repainting. TGroupBox reserves a caption band
 * above a frame drawn in two passes.
 */
#include "platform/ui/Panel.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/DrawText.h"
#include "platform/ui/Bevel_p.h"

#include <cstdlib>

TPanel::TPanel(TComponent *owner) : TCustomControl(owner)
{
    FControlStyle |= csAcceptsControls;
    SetBounds(0, 0, 185, 41);
}

void TPanel::Relayout()
{
    // Realign runs first so children move to the new inset before the repaint shows it.
    Realign();
    Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut cut)
{
    FBevelOuter = cut;
    Relayout();
}

void TPanel::SetBevelInner(TBevelCut cut)
{
    FBevelInner = cut;
    Relayout();
}

void TPanel::SetBevelWidth(int width)
{
    FBevelWidth = width;
    Relayout();
}

void TPanel::SetBorderWidth(int width)
{
    FBorderWidth = width;
    Relayout();
}

void TPanel::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    Invalidate();
}

void TPanel::AdjustClientRect(TRect &rect) const
{
    // Example: border 2 with raised outer and inner bevels of width 1 gives an inset of 4, so a
    // 185x41 client becomes 177x33.
    int inset = FBorderWidth;
    if (FBevelOuter != bvNone) inset += FBevelWidth;
    if (FBevelInner != bvNone) inset += FBevelWidth;
    InflateRect(rect, -inset, -inset);
}

void TPanel::Paint()
{
    TCanvas &c = Canvas();
    TRect r = ClientRect();
    auto edge = [&](TBevelCut cut) {
        if (cut == bvNone) return;
        // bvSpace leaves a blank gap of the bevel width with no lines, yet still counts toward the
        // inset.
        if (cut == bvSpace) {
            InflateRect(r, -FBevelWidth, -FBevelWidth);
            return;
        }
        const bool raised = cut == bvRaised;
        // Raised and lowered cuts use the same two colours in opposite order.
        Frame3D(c, r, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight, FBevelWidth);
    };
    edge(FBevelOuter);
    c.Pen.Color = Color();
    // The border is drawn in the panel's own colour, so it shows as plain padding between the
    // bevels.
    Frame3D(c, r, Color(), Color(), FBorderWidth);
    edge(FBevelInner);
    c.Brush.Color = Color();
    c.Brush.Style = bsSolid;
    c.FillRect(r);
    if (Caption().empty()) return;
    c.Brush.Style = bsClear;
    c.Font = Font();
    // The caption is one line, centred vertically, and '&' is drawn literally. Left alignment adds
    // no horizontal flag.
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
    // Example: a font height of -11 gives captionHeight 15, so a 185x105 rectangle becomes (2, 15,
    // 183, 103). abs handles negative font heights.
    rect = Rect(rect.Left + 2, rect.Top + captionHeight, rect.Right - 2, rect.Bottom - 2);
}

void TGroupBox::Paint()
{
    TCanvas &c = Canvas();
    c.Font = Font();
    const int textHeight = c.TextHeight("0");
    // The frame starts half-way down the caption text, so its top edge runs through the caption
    // line.
    TRect r = Rect(0, textHeight / 2 - 1, Width(), Height());
    c.Brush.Style = bsClear;
    TRect outer = r;
    Frame3D(c, outer, clBtnShadow, clBtnHighlight, 1);
    // The second pass reverses the first pass's colours, which gives the etched look.
    Frame3D(c, outer, clBtnHighlight, clBtnShadow, 1);
    if (Caption().empty()) return;
    TRect t = Rect(8, 0, 8 + c.TextWidth(Caption()) + 4, textHeight);
    c.Brush.Color = Color();
    c.Brush.Style = bsSolid;
    // The caption band sits 8 pixels in with 2 pixels of padding on each side. It is filled with
    // the box colour to hide the frame line behind the text.
    c.FillRect(t);
    c.Brush.Style = bsClear;
    c.TextOut(t.Left + 2, 0, Caption());
}
