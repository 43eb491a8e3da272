/*
 * Keeps a status bar's panels and paints them left to right as sunken frames, each holding one
 * line of text. Panel setters and list changes invalidate the owning bar. The list owns its panels
 * and deletes them on Clear and on destruction.
 */
#include "platform/ui/controls/StatusBar.h"

#include "platform/core/SysUtils.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/DrawText.h"
#include "platform/ui/controls/Bevel.h"

#include <algorithm>

void TStatusPanel::SetText(const std::string &text)
{
    // Unchanged text skips the repaint.
    if (text == FText) return;
    FText = text;
    FBar->Invalidate();
}

void TStatusPanel::SetWidth(int width)
{
    FWidth = std::max(0, width);
    FBar->Invalidate();
}

void TStatusPanel::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    FBar->Invalidate();
}

TStatusPanels::~TStatusPanels()
{
    Clear();
}

TStatusPanel *TStatusPanels::Items(int index) const
{
    if (index < 0 || index >= Count()) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    return FItems[static_cast<size_t>(index)];
}

TStatusPanel *TStatusPanels::Add()
{
    FItems.push_back(new TStatusPanel(FBar));
    FBar->Invalidate();
    return FItems.back();
}

void TStatusPanels::Clear()
{
    for (TStatusPanel *p : FItems) delete p;
    FItems.clear();
    FBar->Invalidate();
}

TStatusBar::TStatusBar(TComponent *owner) : TCustomControl(owner), FPanels(new TStatusPanels(this))
{
    SetBounds(0, 0, 200, 19);
    SetAlign(alBottom);
}

TStatusBar::~TStatusBar()
{
    delete FPanels;
}

TRect TStatusBar::PanelRect(int index) const
{
    int left = 0;
    for (int i = 0; i < index; ++i) left += FPanels->Items(i)->Width();
    const bool last = index == FPanels->Count() - 1;
    // The widths of the panels before it give the left edge; the last panel runs to the bar's
    // right edge, never narrower than zero. With widths 50, 80 and 50 on a 300-wide bar, panel 2
    // spans 130 to 300.
    const int right = last ? std::max(left, Width()) : left + FPanels->Items(index)->Width();
    return Rect(left, 0, right, Height());
}

void TStatusBar::Paint()
{
    TCanvas &c = Canvas();
    c.Brush.Color = Color();
    c.Brush.Style = bsSolid;
    c.FillRect(ClientRect());
    c.Font = Font();
    for (int i = 0; i < FPanels->Count(); ++i) {
        const TStatusPanel *panel = FPanels->Items(i);
        TRect r = PanelRect(i);
        // Trimming the top and right leaves gaps between the frames; a panel with no width left
        // after the trim is not drawn.
        r.Top += 2;
        r.Right -= 2;
        if (r.Width() <= 0) continue;
        Frame3D(c, r, clBtnShadow, clBtnHighlight);
        c.Brush.Style = bsClear;
        // With no prefix an ampersand shows as itself, and text too long for the panel ends in an
        // ellipsis.
        uint32_t flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
        if (panel->Alignment() == taCenter) flags |= DT_CENTER;
        if (panel->Alignment() == taRightJustify) flags |= DT_RIGHT;
        r.Left += 2;
        DrawText(c, panel->Text(), r, flags);
    }
}
