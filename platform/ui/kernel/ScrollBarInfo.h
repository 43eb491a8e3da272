// GetScrollBarInfo: where a window's scroll bar lies and how its parts stand, read from the Qt
// scroll bar the window shows (its own when it is a scroll area, else that of its first scroll
// area), with the style's own sizes.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/ui/kernel/Messages.h"

#include <cstdint>

constexpr int32_t OBJID_HSCROLL = -6;                  // the window's horizontal scroll bar
constexpr int32_t OBJID_VSCROLL = -5;                  // the window's vertical scroll bar
constexpr uint32_t STATE_SYSTEM_UNAVAILABLE = 0x0001;  // the bar is disabled
constexpr uint32_t STATE_SYSTEM_INVISIBLE = 0x8000;    // the bar is not shown

struct SCROLLBARINFO {
    uint32_t cbSize = sizeof(SCROLLBARINFO);
    TRect rcScrollBar;        // the bar in screen coordinates
    int dxyLineButton = 0;    // length of an arrow button
    int xyThumbTop = 0;       // thumb start, from the bar's start
    int xyThumbBottom = 0;    // thumb end
    int reserved = 0;
    uint32_t rgstate[6] = {};  // [0] the bar, then arrow, page and thumb parts
};

// False when the window does not exist; a bar not shown is reported STATE_SYSTEM_INVISIBLE.
bool GetScrollBarInfo(HWND window, int32_t objectId, SCROLLBARINFO &info);
