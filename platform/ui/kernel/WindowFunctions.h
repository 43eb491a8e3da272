// The platform's window functions on handles, for the parts written against them: placing and
// showing windows (SetWindowPos is one path for every window: HWND_TOPMOST/NOTOPMOST for any
// top-level one, SWP_NOACTIVATE shows without activating), window rectangles and coordinates,
// window regions, style bits and per-window opacity, invalidation (RedrawWindow with RDW_FRAME
// repaints just the part of a frameless form's frame asked for, at once with RDW_UPDATENOW),
// capture (the window losing it hears WM_CAPTURECHANGED, lParam the new holder or 0), window
// timers (WM_TIMER to the window's WindowProc), the window under a point, the monitor of a window,
// system metrics and parameters (answered as Windows 7 would, from the screen seam), and finding
// the task bar.
#pragma once

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Region.h"
#include "platform/ui/kernel/Messages.h"
#include "platform/ui/desktop/Screen.h"

#include <cstdint>

// GetWindowLong and SetWindowLong indexes.
constexpr int GWL_EXSTYLE = -20;  // the extended style (WS_EX_*)
constexpr int GWL_STYLE = -16;    // the style (WS_*)

// SetLayeredWindowAttributes flags.
constexpr UINT LWA_ALPHA = 0x2;  // the alpha applies

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;        // keep the size
constexpr UINT SWP_NOMOVE = 0x0002;        // keep the position
constexpr UINT SWP_NOZORDER = 0x0004;      // keep the stacking order
constexpr UINT SWP_NOREDRAW = 0x0008;      // no repaint
constexpr UINT SWP_NOACTIVATE = 0x0010;    // do not activate
constexpr UINT SWP_FRAMECHANGED = 0x0020;  // recompute the non-client area (WM_NCCALCSIZE)
constexpr UINT SWP_SHOWWINDOW = 0x0040;    // show the window
constexpr UINT SWP_HIDEWINDOW = 0x0080;    // hide the window
constexpr HWND HWND_TOP = 0;               // top of the stacking order
constexpr HWND HWND_TOPMOST = static_cast<HWND>(-1);    // above every ordinary window
constexpr HWND HWND_NOTOPMOST = static_cast<HWND>(-2);  // back among ordinary windows

// WM_SIZING edges.
constexpr WPARAM WMSZ_LEFT = 1;
constexpr WPARAM WMSZ_RIGHT = 2;
constexpr WPARAM WMSZ_TOP = 3;
constexpr WPARAM WMSZ_TOPLEFT = 4;
constexpr WPARAM WMSZ_TOPRIGHT = 5;
constexpr WPARAM WMSZ_BOTTOM = 6;
constexpr WPARAM WMSZ_BOTTOMLEFT = 7;
constexpr WPARAM WMSZ_BOTTOMRIGHT = 8;

// ShowWindow commands.
constexpr int SW_HIDE = 0;        // hide
constexpr int SW_SHOWNORMAL = 1;  // show and restore
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;        // show as it is
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWNA = 8;      // show without activating
constexpr int SW_RESTORE = 9;     // show and restore from minimised or maximised

// RedrawWindow flags.
constexpr UINT RDW_INVALIDATE = 0x0001;   // repaint
constexpr UINT RDW_ERASE = 0x0004;        // with the background
constexpr UINT RDW_FRAME = 0x0400;        // the non-client area too
constexpr UINT RDW_UPDATENOW = 0x0100;    // at once
constexpr UINT RDW_ALLCHILDREN = 0x0080;  // and every child

// GetSystemMetrics indexes.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr int SM_CXMIN = 28;
constexpr int SM_CYMIN = 29;
constexpr int SM_CXSIZE = 30;
constexpr int SM_CYSIZE = 31;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;
constexpr int SM_CMONITORS = 80;

// SystemParametersInfo actions.
constexpr UINT SPI_GETWORKAREA = 0x0030;         // pvParam: TRect *
constexpr UINT SPI_GETDRAGFULLWINDOWS = 0x0026;  // pvParam: bool *; always true here

// Window-position record of WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED.
struct WINDOWPOS {
    HWND hwnd = 0;
    HWND hwndInsertAfter = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};
// Size limits asked with WM_GETMINMAXINFO.
struct MINMAXINFO {
    TPoint ptReserved;
    TPoint ptMaxSize;
    TPoint ptMaxPosition;
    TPoint ptMinTrackSize;
    TPoint ptMaxTrackSize;
};
// WM_NCCALCSIZE: rgrc[0] comes in as the new window rectangle and goes out as the client rectangle
// (both in the coordinates of the window's parent, the screen for a form).
struct NCCALCSIZE_PARAMS {
    TRect rgrc[3];
    WINDOWPOS *lppos = nullptr;
};

bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
bool ShowWindow(HWND window, int command);  // the application handle minimises or restores the program
bool GetWindowRect(HWND window, TRect &rect);  // screen coordinates
bool GetClientRect(HWND window, TRect &rect);  // (0, 0, client width, client height)
bool ScreenToClient(HWND window, TPoint &point);
bool ClientToScreen(HWND window, TPoint &point);
// Shapes the window by `region` (window coordinates; nullptr removes the shape). The region is
// copied: the caller keeps its handle and deletes it when it likes.
int SetWindowRgn(HWND window, HRGN region, bool redraw);
bool InvalidateRect(HWND window, const TRect *rect, bool erase);
bool RedrawWindow(HWND window, const TRect *rect, HRGN region, UINT flags);
bool UpdateWindow(HWND window);
HWND SetCapture(HWND window);
bool ReleaseCapture();
HWND GetCapture();
HWND WindowFromPoint(const TPoint &point);
bool SetForegroundWindow(HWND window);
// Window timers: WM_TIMER with wParam `id` goes to the window's WindowProc every `ms` milliseconds.
UINT SetTimer(HWND window, UINT id, UINT ms);
UINT GetDoubleClickTime();  // ms within which a second click makes a double click
bool KillTimer(HWND window, UINT id);
// The window's style or extended style (its window parameters); setting gives the old value.
long GetWindowLong(HWND window, int index);
long SetWindowLong(HWND window, int index, long value);
// The whole window drawn with opacity alpha / 255 (with LWA_ALPHA); false for no window.
bool SetLayeredWindowAttributes(HWND window, TColor key, std::uint8_t alpha, UINT flags);
bool GetLayeredWindowAttributes(HWND window, TColor *key, std::uint8_t *alpha, UINT *flags);
// The monitor sharing most of the window's rectangle (see MonitorFromRect).
HMONITOR MonitorFromWindow(HWND window, UINT flags);
int GetSystemMetrics(int index);
bool SystemParametersInfo(UINT action, UINT param, void *pvParam, UINT winIni);
// FindWindow("Shell_TrayWnd", nullptr) answers a handle whose GetWindowRect is the task-bar rectangle.
HWND FindWindow(const char *className, const char *windowName);
