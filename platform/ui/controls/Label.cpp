/*
 * Draws a caption with the text-drawing flags. When AutoSize is set, it resizes the label to the
 * text as measured on a scratch bitmap. Text, font and wrap changes measure again; alignment,
 * layout and transparency changes only repaint.
 */
#include "platform/ui/controls/Label.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/DrawText.h"

namespace {

uint32_t Flags(TAlignment alignment, bool wordWrap)
{
    // Tabs are expanded, and & is drawn as itself rather than marking an accelerator.
    uint32_t f = DT_EXPANDTABS | DT_NOPREFIX;
    if (wordWrap) f |= DT_WORDBREAK;
    if (alignment == taCenter) f |= DT_CENTER;
    if (alignment == taRightJustify) f |= DT_RIGHT;
    return f;
}

}  // namespace

TLabel::TLabel(TComponent *owner) : TGraphicControl(owner)
{
    FControlStyle |= csClickEvents;
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool wrap)
{
    FWordWrap = wrap;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetTransparent(bool transparent)
{
    FTransparent = transparent;
    Invalidate();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout layout)
{
    FLayout = layout;
    Invalidate();
}

void TLabel::SetTextValue(const std::string &text)
{
    TGraphicControl::SetTextValue(text);
    AdjustBounds();
}

void TLabel::FontChanged()
{
    TGraphicControl::FontChanged();
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    if (!FAutoSize) return;
    TBitmap probe(1, 1);
    probe.Canvas().Font = Font();
    // With word wrap, the current width is kept and only the height is measured. Without it, a
    // zero width lets the text set its own width.
    TRect r = Rect(0, 0, FWordWrap ? Width() : 0, 0);
    // An empty caption is measured as one space, so the label keeps one line's height instead of
    // collapsing.
    const std::string text = Caption().empty() ? " " : Caption();
    DrawText(probe.Canvas(), text, r, DT_CALCRECT | Flags(FAlignment, FWordWrap));
    SetBounds(Left(), Top(), FWordWrap ? Width() : r.Width(), r.Height());
}

void TLabel::Paint()
{
    TCanvas &c = Canvas();
    TRect r = ClientRect();
    // A label of its parent's colour lets the parent show through: where the parent draws a
    // picture (a skinned form's client) a box of its nominal colour would stand out.
    if (!FTransparent && !ParentColor()) {
        c.Brush.Color = Color();
        c.Brush.Style = bsSolid;
        c.FillRect(r);
    }
    c.Brush.Style = bsClear;
    c.Font = Font();
    if (!Enabled()) c.Font.SetColor(clGrayText);
    uint32_t flags = Flags(FAlignment, FWordWrap);
    // For centred or bottom layout, the text is measured first and shifted down by the leftover
    // height.
    if (FLayout != tlTop) {
        TRect measure = r;
        DrawText(c, Caption(), measure, flags | DT_CALCRECT);
        // A 40-high client and 16-high text give dy = 24: centred moves the text down 12, bottom
        // moves it down 24.
        const int dy = r.Height() - measure.Height();
        r.Top += FLayout == tlCenter ? dy / 2 : dy;
    }
    DrawText(c, Caption(), r, flags);
}
