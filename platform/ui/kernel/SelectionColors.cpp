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
    const QColor text = ToQColor(clHighlightText);
    const QColor fill = ToQColor(ReadableFill(clHighlight, clHighlightText, kSelectionContrast));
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
