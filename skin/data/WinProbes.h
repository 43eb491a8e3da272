// Probes of the running Windows version and of the optional window functions the skinning layer
// looks up at start (layered-window alpha, monitors, scroll-bar information). This platform answers
// as Windows 7 (NT 6.1) with every optional function present, each built on the layer's screen and
// window seams.
#pragma once

#include <cstdint>

#include "platform/gfx/Geometry.h"
#include "platform/ui/kernel/Messages.h"
#include "platform/ui/kernel/ScrollBarInfo.h"

uint32_t GetVersion();  // low byte major, next byte minor, high word the build: 7601, 6.1
void GetWindowsVersion(int &major, int &minor);
bool IsNT();                    // always: the wide text routines draw Unicode directly
bool IsWindowsVistaOrLater();   // major >= 6
bool IsWindowsXPOrLater();      // major > 5, or exactly 5.1 (5.2 is not)
bool IsWindows2000OrLater();    // major > 5, or 5.0 to 5.2
// Test seam: the version the probes answer until ResetReportedWindowsVersion.
void SetReportedWindowsVersion(int major, int minor);
void ResetReportedWindowsVersion();

// The whole window drawn with opacity alpha / 255 (0..255).
void SetAlphaBlendTransparent(HWND window, int alpha);
// WS_EX_LAYERED on or off for the window; taken off, the window is opaque again.
void SetWindowLayered(HWND window, bool layered);

bool IsMultiMonitor();  // two or more monitors
// With `workArea` the screen's work area, else (0, 0, screen width, screen height).
void GetScreenWorkArea(bool workArea, TRect &r);
// The work area (or with `workArea` clear the whole rectangle) of the monitor nearest `window`;
// `r` is left alone when the window does not exist. With one monitor: GetScreenWorkArea.
void GetMonitorWorkArea(HWND window, bool workArea, TRect &r);

// The window's scroll bar `objectId`: nonzero on success; 0 (the bar reported invisible) when the
// window does not exist.
int CallGetScrollBarInfo(HWND window, int32_t objectId, SCROLLBARINFO &info);
