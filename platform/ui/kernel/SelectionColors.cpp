#include "platform/ui/kernel/SelectionColors.h"

#include "platform/gfx/Color.h"
#include "platform/gfx/Contrast.h"

#include <QApplication>
#include <QPalette>

// Set on the application rather than on each widget: drop-down lists and the calendar open in
// windows of their own, which take the application's palette and not their control's.
void ApplySelectionColors()
{
    if (!qApp) return;
    // Every control asks as it is made: the shading is worked out again only for other colours.
    static TColor shadedFor[2] = {clNone, clNone};
    static TColor shaded = clNone;
    const TColor highlight = ColorToRGB(clHighlight), highlightText = ColorToRGB(clHighlightText);
    if (highlight != shadedFor[0] || highlightText != shadedFor[1]) {
        shaded = ReadableFill(highlight, highlightText, kSelectionContrast);
        shadedFor[0] = highlight;
        shadedFor[1] = highlightText;
    }
    const QColor text = ToQColor(highlightText);
    const QColor fill = ToQColor(shaded);
    QPalette palette = QApplication::palette();
    if (palette.color(QPalette::Active, QPalette::Highlight) == fill &&
        palette.color(QPalette::Active, QPalette::HighlightedText) == text &&
        palette.color(QPalette::Inactive, QPalette::Highlight) == fill &&
        palette.color(QPalette::Inactive, QPalette::HighlightedText) == text)
        return;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, fill);
        palette.setColor(group, QPalette::HighlightedText, text);
    }
    QApplication::setPalette(palette);
}
