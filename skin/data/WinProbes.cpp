/*
 * Every version probe decodes one packed value through GetVersion and GetWindowsVersion, so
 * SetReportedWindowsVersion changes all of them at once until ResetReportedWindowsVersion restores
 * kReported. The remaining functions are thin wrappers over the layered-window, monitor and
 * scroll-bar calls.
 */
#include "skin/data/WinProbes.h"

#include <algorithm>

#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/CreateParams.h"
#include "platform/ui/kernel/WindowFunctions.h"

namespace {

// GetVersion's answer: the build in the high word, then minor and major version bytes.
constexpr uint32_t kReported = (uint32_t(Win32BuildNumber) << 16) | (Win32MinorVersion << 8) | Win32MajorVersion;

uint32_t reportedVersion = kReported;

}  // namespace

uint32_t GetVersion() { return reportedVersion; }

void GetWindowsVersion(int &major, int &minor)
{
    const uint32_t v = GetVersion();
    // A low word of 0x0106 gives major 6 and minor 1.
    major = v & 0xFF;
    minor = (v >> 8) & 0xFF;
}

bool IsNT() { return Win32Platform == VER_PLATFORM_WIN32_NT; }

bool IsWindowsVistaOrLater()
{
    int major, minor;
    GetWindowsVersion(major, minor);
    return major >= 6;
}

bool IsWindowsXPOrLater()
{
    int major, minor;
    GetWindowsVersion(major, minor);
    // 5.1 passes, 5.0 and 5.2 fail, and any 6.x passes.
    return major > 5 || (major == 5 && minor == 1);
}

bool IsWindows2000OrLater()
{
    int major, minor;
    GetWindowsVersion(major, minor);
    // 4.x fails, 5.0 through 5.2 pass, 5.3 fails, and any 6.x passes.
    return major > 5 || (major == 5 && minor >= 0 && minor <= 2);
}

void SetReportedWindowsVersion(int major, int minor)
{
    // The build in the high word is kept; each argument is cut to its low byte, so major 6 and
    // minor 1 give a low word of 0x0106.
    reportedVersion = (reportedVersion & 0xFFFF0000u) | ((minor & 0xFF) << 8) | (major & 0xFF);
}

void ResetReportedWindowsVersion() { reportedVersion = kReported; }

void SetAlphaBlendTransparent(HWND window, int alpha)
{
    // Alpha is clamped before the byte cast, so 300 becomes 255 and -5 becomes 0 instead of
    // wrapping.
    SetLayeredWindowAttributes(window, 0, static_cast<uint8_t>(std::clamp(alpha, 0, 255)), LWA_ALPHA);
}

void SetWindowLayered(HWND window, bool layered)
{
    const long exStyle = GetWindowLong(window, GWL_EXSTYLE);
    const long wanted = layered ? exStyle | long(WS_EX_LAYERED) : exStyle & ~long(WS_EX_LAYERED);
    // The style is written only when the layered bit actually changes.
    if (wanted != exStyle) SetWindowLong(window, GWL_EXSTYLE, wanted);
}

bool IsMultiMonitor() { return GetSystemMetrics(SM_CMONITORS) >= 2; }

void GetScreenWorkArea(bool workArea, TRect &r)
{
    if (workArea)
        SystemParametersInfo(SPI_GETWORKAREA, 0, &r, 0);
    else
        r = Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

void GetMonitorWorkArea(HWND window, bool workArea, TRect &r)
{
    if (!IsMultiMonitor()) {
        GetScreenWorkArea(workArea, r);
        return;
    }
    // From here on several monitors exist; a missing window, or a failing GetMonitorInfo, leaves r
    // as the caller passed it.
    if (!IsWindow(window))
        return;
    MONITORINFO info;
    if (GetMonitorInfo(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), info))
        r = workArea ? info.rcWork : info.rcMonitor;
}

int CallGetScrollBarInfo(HWND window, int32_t objectId, SCROLLBARINFO &info)
{
    if (GetScrollBarInfo(window, objectId, info))
        return 1;
    // On failure the first state entry is set so that callers reading rgstate[0] see an invisible
    // bar.
    info.rgstate[0] = STATE_SYSTEM_INVISIBLE;
    return 0;
}
