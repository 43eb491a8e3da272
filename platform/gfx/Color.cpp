#include "platform/gfx/Color.h"

#include <algorithm>
#include <iterator>

namespace {

// Classic Windows standard scheme, by COLOR_* index; 25 is unused by the platform.
constexpr TColor kClassicColors[COLOR_ENDCOLORS + 1] = {
    0xC0C0C0,  // scroll bar
    0x808000,  // desktop
    0x800000,  // active caption
    0x808080,  // inactive caption
    0xC0C0C0,  // menu
    0xFFFFFF,  // window
    0x000000,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0xFFFFFF,  // caption text
    0xC0C0C0,  // active border
    0xC0C0C0,  // inactive border
    0x808080,  // application work space
    0x800000,  // highlight
    0xFFFFFF,  // highlight text
    0xC0C0C0,  // button face
    0x808080,  // button shadow
    0x808080,  // gray text
    0x000000,  // button text
    0xC0C0C0,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x000000,  // 3-D dark shadow
    0xC0C0C0,  // 3-D light
    0x000000,  // info text
    0xE1FFFF,  // info background
    0xB5B5B5,  // unused slot
    0x800000,  // hot light
    0xD08410,  // gradient active caption
    0xB5B5B5,  // gradient inactive caption
    0x800000,  // menu highlight
    0xC0C0C0,  // menu bar
};

TColor gSystemColors[COLOR_ENDCOLORS + 1] = {};
bool gLent = false;

}  // namespace

TColor GetSysColor(int index)
{
    if (index < 0 || index > COLOR_ENDCOLORS)
        return clBlack;
    return gLent ? gSystemColors[index] : kClassicColors[index];
}

void SetSysColor(int index, TColor color)
{
    if (index < 0 || index > COLOR_ENDCOLORS) return;
    if (!gLent) std::copy(std::begin(kClassicColors), std::end(kClassicColors), std::begin(gSystemColors));
    gLent = true;
    gSystemColors[index] = ColorToRGB(color) & 0xFFFFFF;
}

void RestoreSysColors() { gLent = false; }

TColor ColorToRGB(TColor color)
{
    if (color < 0)
        return GetSysColor(color & 0xFF);
    return color;
}

QColor ToQColor(TColor color)
{
    const TColor c = ColorToRGB(color);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor FromQColor(const QColor &color)
{
    return RGB(color.red(), color.green(), color.blue());
}
