/*
 * Resets the system-colour table to the classic colours, lays a non-empty skin's face, text,
 * window, highlight, light and shadow colours over it, mixes disabled text from face and text,
 * then sends CM_SYSCOLORCHANGE to each open form so its controls repaint from the new table.
 */
#include "app/ThemeColors.h"

#include "platform/gfx/Color.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/Messages.h"
#include "skin/data/SkinData.h"

namespace {

// Half way between two colours: disabled text that still shows on the theme's face.
TColor Between(TColor a, TColor b)
{
    // Resolves system-colour values to plain RGB before the channels are split.
    a = ColorToRGB(a);
    b = ColorToRGB(b);
    // Each channel is averaged and rounded down: (30,30,30) and (201,201,201) give (115,115,115).
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

}  // namespace

void LendThemeColors(const TbsSkinData &skin)
{
    RestoreSysColors();  // a skin that leaves a colour out names the classic one
    if (!skin.Empty) {
        const TbsSkinColors c = skin.SkinColors;
        for (int index : {COLOR_BTNFACE, COLOR_MENU, COLOR_MENUBAR, COLOR_3DLIGHT, COLOR_APPWORKSPACE})
            SetSysColor(index, c.BtnFace);
        for (int index : {COLOR_BTNTEXT, COLOR_MENUTEXT})
            SetSysColor(index, c.BtnText);
        SetSysColor(COLOR_WINDOW, c.Window);
        SetSysColor(COLOR_WINDOWTEXT, c.WindowText);
        SetSysColor(COLOR_HIGHLIGHT, c.Highlight);
        SetSysColor(COLOR_HIGHLIGHTTEXT, c.HighlightText);
        SetSysColor(COLOR_BTNHIGHLIGHT, c.BtnHighlight);
        SetSysColor(COLOR_BTNSHADOW, c.BtnShadow);
        SetSysColor(COLOR_GRAYTEXT, Between(c.BtnFace, c.BtnText));
    }
    // Runs for an empty skin too, so the restored classic colours reach the open forms.
    for (int i = 0; i < Application->FormCount(); ++i)
        Application->Forms(i)->Perform(CM_SYSCOLORCHANGE);
}
