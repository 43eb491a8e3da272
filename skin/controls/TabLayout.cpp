/*
 * Computes tab rectangles in strip coordinates. First every width is found, from the text or the
 * fixed item width. Then the tabs are placed along one scrolled line, or wrapped into lines with
 * the selected tab's line moved to the last row. Finally each tab gets a rect at its row's offset.
 */
#include "skin/controls/TabLayout.h"

#include <algorithm>

TbsTabLayout LayoutTabs(const TbsTabLayoutInput &in)
{
    TbsTabLayout out;
    const int count = static_cast<int>(in.TextWidths.size());
    // Tabs start 2 in and touch each other; button-style tabs start at 0 with 3 between them.
    const int start = in.Buttons ? 0 : kTabStripStart;
    const int gap = in.Buttons ? kButtonGap : 0;
    const int rowStep = in.ItemHeight + (in.Buttons ? kButtonGap : 0);
    std::vector<int> widths(count);
    // Example: a 40-wide text with a 16-wide image room gives 40 + 12 + 16 + 3 = 71; with no image
    // it gives 52.
    for (int i = 0; i < count; ++i)
        widths[i] = in.ItemWidth > 0 ? in.ItemWidth
                                     : in.TextWidths[i] + 2 * kTabPadding + (in.ImageRoom > 0 ? in.ImageRoom + kTabImageGap : 0);
    std::vector<int> row(count, 0), x(count, 0);
    if (!in.MultiLine) {
        int pos = start;
        // Scrolling example: FirstVisible 2 with widths 52 and 60 starts at 2 − 112 = −110, so tab
        // 2 lands at 2.
        for (int i = 0; i < std::clamp(in.FirstVisible, 0, count); ++i) pos -= widths[i] + gap;
        for (int i = 0; i < count; ++i) {
            x[i] = pos;
            pos += widths[i] + gap;
        }
        out.Rows = count > 0 ? 1 : 0;
    } else {
        int pos = start, r = 0;
        for (int i = 0; i < count; ++i) {
            // A tab wraps only when it is not first on its line, so a tab wider than the strip
            // gets a line to itself.
            if (pos > start && pos + widths[i] > in.StripLength - kTabStripStart) {
                ++r;
                pos = start;
            }
            row[i] = r;
            x[i] = pos;
            pos += widths[i] + gap;
        }
        out.Rows = count > 0 ? r + 1 : 0;
        // Tabs (not buttons) bring the selected tab's line next to the page: lines swap places.
        if (!in.Buttons && in.Selected >= 0 && in.Selected < count && row[in.Selected] != out.Rows - 1) {
            const int selectedRow = row[in.Selected];
            for (int &rr : row)
                if (rr == selectedRow)
                    rr = out.Rows - 1;
                else if (rr == out.Rows - 1)
                    rr = selectedRow;
        }
    }
    const int across = in.Buttons ? 0 : kTabStripStart;
    for (int i = 0; i < count; ++i) {
        const int top = across + row[i] * rowStep;
        out.Tabs.push_back(Rect(x[i], top, x[i] + widths[i], top + in.ItemHeight));
    }
    // Example: ItemHeight 20 with 2 rows of tabs gives 2 + 40 = 42; button-style tabs give 0 + 2 ×
    // 23 = 46.
    out.Depth = across + out.Rows * rowStep;
    return out;
}
