// The screen seam and the screen object: the monitors, each with its rectangle and its own work
// area (Qt's screens unless a test fixes them), the primary screen and work-area rectangles, the
// task-bar rectangle (the primary screen less its work area), the cursor position (replaceable),
// and TScreen with the forms list and the global cursor.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/ui/kernel/Control.h"

#include <vector>

class TForm;

// A monitor handle: 0 is none, monitor n (in the order of the screens, the primary first) is n + 1.
using HMONITOR = std::uintptr_t;
constexpr UINT MONITOR_DEFAULTTONULL = 0;     // no monitor when none is touched
constexpr UINT MONITOR_DEFAULTTOPRIMARY = 1;  // the primary monitor then
constexpr UINT MONITOR_DEFAULTTONEAREST = 2;  // the nearest monitor then
// What GetMonitorInfo tells of a monitor (screen coordinates).
struct MONITORINFO {
    TRect rcMonitor;
    TRect rcWork;  // less its task bars and panels
    bool Primary = false;
};

TRect ScreenRect();    // the primary screen in screen coordinates
TRect WorkAreaRect();  // the part of it not covered by task bars and panels
// The task bar: the band of the screen outside the work area (at the bottom, top, left or right);
// a zero-height band at the bottom edge when the work area is the whole screen.
TRect TaskBarRect();
int MonitorCount();
// `window` moved, and shrunk where it is larger, so that it lies inside the work area of the screen
// holding its centre (the primary one when none does): for windows placed at a fixed position or
// size, on a screen smaller than they were made for.
TRect KeepInWorkArea(const TRect &window);
// `logical` (a screen's rectangle in the program's pixels) with its right and bottom edges moved in
// to the last whole program pixel on the device's pixels at `devicePixelRatio`: at a fractional
// ratio they round outwards (1600 device pixels at 1.5 are 1066.7 program pixels, given as 1067),
// and a window placed against such an edge would run a device pixel past the screen.
TRect WithinDevicePixels(const TRect &logical, double devicePixelRatio);
// The device pixels per program pixel of the program's screens (the highest of them).
double DevicePixelRatio();
// The monitor sharing most of `r` with it; none touched: per `flags`.
HMONITOR MonitorFromRect(const TRect &r, UINT flags);
HMONITOR MonitorFromPoint(const TPoint &p, UINT flags);
bool GetMonitorInfo(HMONITOR monitor, MONITORINFO &info);
// Test seam: fixes the screen and work area (one monitor) until ResetScreenLayout.
void SetScreenLayout(const TRect &screen, const TRect &workArea);
// Test seam: fixes the monitors (the first is the primary) until ResetScreenLayout.
void SetMonitorLayout(const std::vector<MONITORINFO> &monitors);
void ResetScreenLayout();

// The cursor position in screen coordinates; replaceable for tests.
TPoint CursorPos();
bool GetCursorPos(TPoint &point);
void SetCursorPosOverride(const TPoint &point);  // test seam: every reading answers `point`
void ResetCursorPos();

// The screen as the framework's global object sees it.
class TScreen {
public:
    int Width() const { return ScreenRect().Width(); }
    int FormCount() const;
    TForm *Forms(int index) const;
    TForm *ActiveForm() const;  // the form whose window is active; nullptr when no window of ours is
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);  // crDefault lets each control's own cursor show

private:
    TCursor FCursor = crDefault;
};

extern TScreen *const Screen;
