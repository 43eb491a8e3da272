/*
 * Answers the framework's monitor, work-area and cursor questions from Qt's screens, unless a test
 * has fixed the layout or the cursor through function-local statics. Each query rebuilds the list
 * via Monitors(), primary first, and a monitor handle is its position in that list plus one.
 * Rectangles are given with their right and bottom edges pulled in by WithinDevicePixels, so
 * nothing placed against them runs past the device. MonitorFromRect chooses by overlap area and
 * falls back as its flags say. TScreen forwards its forms questions to Application and keeps its
 * own override cursor.
 */
#include "platform/ui/desktop/Screen.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/WinControl.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <cstdint>
#include <algorithm>
#include <cmath>
#include <optional>

// It is never deleted.
TScreen *const Screen = new TScreen;  // lives as long as the program

namespace {

// nullopt means Qt's screens are asked.
std::optional<std::vector<MONITORINFO>> &FixedLayout()
{
    static std::optional<std::vector<MONITORINFO>> layout;
    return layout;
}

std::optional<TPoint> &FixedCursor()
{
    static std::optional<TPoint> cursor;
    return cursor;
}

// A screen's rectangle or work area, on its device pixels.
TRect OnDevice(const QScreen *screen, const QRect &logical)
{
    return WithinDevicePixels(FromQRect(logical), screen->devicePixelRatio());
}

// The monitors now: the fixed layout, else Qt's screens with the primary first.
std::vector<MONITORINFO> Monitors()
{
    if (FixedLayout()) return *FixedLayout();
    std::vector<MONITORINFO> monitors;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        monitors.push_back({OnDevice(primary, primary->geometry()), OnDevice(primary, primary->availableGeometry()), true});
    for (QScreen *s : QGuiApplication::screens())
        if (s != primary) monitors.push_back({OnDevice(s, s->geometry()), OnDevice(s, s->availableGeometry()), false});
    // With no screens, a single 1024×768 primary is given, so front() in ScreenRect and
    // WorkAreaRect never reads an empty list.
    if (monitors.empty()) monitors.push_back({Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 768), true});
    return monitors;
}

int64_t DistanceSquared(const TRect &r, const TPoint &p)
{
    // Right and Bottom are exclusive: for Left 0, Right 100, x 100 gives dx 1 and x -5 gives dx 5.
    const int64_t dx = p.X < r.Left ? r.Left - p.X : (p.X >= r.Right ? p.X - r.Right + 1 : 0);
    const int64_t dy = p.Y < r.Top ? r.Top - p.Y : (p.Y >= r.Bottom ? p.Y - r.Bottom + 1 : 0);
    return dx * dx + dy * dy;
}

}  // namespace

TRect ScreenRect()
{
    return Monitors().front().rcMonitor;
}

TRect WorkAreaRect()
{
    return Monitors().front().rcWork;
}

TRect TaskBarRect()
{
    const TRect s = ScreenRect(), w = WorkAreaRect();
    if (w.Bottom < s.Bottom) return Rect(s.Left, w.Bottom, s.Right, s.Bottom);
    if (w.Top > s.Top) return Rect(s.Left, s.Top, s.Right, w.Top);
    if (w.Left > s.Left) return Rect(s.Left, s.Top, w.Left, s.Bottom);
    if (w.Right < s.Right) return Rect(w.Right, s.Top, s.Right, s.Bottom);
    return Rect(s.Left, s.Bottom, s.Right, s.Bottom);
}

int MonitorCount()
{
    return static_cast<int>(Monitors().size());
}

HMONITOR MonitorFromRect(const TRect &r, UINT flags)
{
    const std::vector<MONITORINFO> monitors = Monitors();
    HMONITOR best = 0;
    int64_t bestArea = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
        TRect common;
        if (!IntersectRect(common, monitors[i].rcMonitor, r)) continue;
        // Areas are 64-bit so large rectangles do not overflow.
        const int64_t area = int64_t(common.Width()) * common.Height();
        // Strictly greater, so a tie keeps the earlier monitor, the primary winning over others.
        if (area > bestArea) {
            best = i + 1;
            bestArea = area;
        }
    }
    if (best || flags == MONITOR_DEFAULTTONULL) return best;
    // The primary is first in the list, so its handle is 1.
    if (flags == MONITOR_DEFAULTTOPRIMARY) return 1;
    // When nothing is touched, the nearest monitor is the one closest to the rectangle's centre.
    const TPoint centre{r.Left + r.Width() / 2, r.Top + r.Height() / 2};
    int64_t bestDistance = INT64_MAX;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const int64_t d = DistanceSquared(monitors[i].rcMonitor, centre);
        if (d < bestDistance) {
            best = i + 1;
            bestDistance = d;
        }
    }
    return best;
}

HMONITOR MonitorFromPoint(const TPoint &p, UINT flags)
{
    return MonitorFromRect(Rect(p.X, p.Y, p.X + 1, p.Y + 1), flags);
}

bool GetMonitorInfo(HMONITOR monitor, MONITORINFO &info)
{
    const std::vector<MONITORINFO> monitors = Monitors();
    // The handle is unsigned, so 0 and anything past the count both fail here.
    if (monitor == 0 || monitor > monitors.size()) return false;
    info = monitors[monitor - 1];
    return true;
}

double DevicePixelRatio()
{
    return qGuiApp->devicePixelRatio();
}

TRect WithinDevicePixels(const TRect &logical, double devicePixelRatio)
{
    if (devicePixelRatio <= 0) return logical;
    // A device edge within a hair of a whole pixel is on it: the ratios are not exact in binary.
    constexpr double hair = 1e-6;
    // Example at 1.5: Right 1067 is 1600.5 device pixels, floored to 1600, which is 1066.67
    // program pixels, floored to 1066. Left and Top stay as they are.
    const auto inwards = [&](int edge) {
        const double device = std::floor(edge * devicePixelRatio + hair);
        return static_cast<int>(std::floor(device / devicePixelRatio + hair));
    };
    return Rect(logical.Left, logical.Top, inwards(logical.Right), inwards(logical.Bottom));
}

TRect KeepInWorkArea(const TRect &window)
{
    TRect work = WorkAreaRect();
    const QPoint centre((window.Left + window.Right) / 2, (window.Top + window.Bottom) / 2);
    if (!FixedLayout())
        if (QScreen *s = QGuiApplication::screenAt(centre)) work = OnDevice(s, s->availableGeometry());
    // The size shrinks first so the clamp bounds stay ordered. Example: work 0–1000, a window 1200
    // wide at Left 300 becomes 1000 wide at Left 0.
    const int width = std::min(window.Width(), work.Width());
    const int height = std::min(window.Height(), work.Height());
    const int left = std::clamp(window.Left, work.Left, work.Right - width);
    const int top = std::clamp(window.Top, work.Top, work.Bottom - height);
    return Rect(left, top, left + width, top + height);
}

void SetScreenLayout(const TRect &screen, const TRect &workArea)
{
    // A single monitor, which is the primary.
    FixedLayout() = std::vector<MONITORINFO>{{screen, workArea, true}};
}

void SetMonitorLayout(const std::vector<MONITORINFO> &monitors)
{
    // An empty list is ignored, and the previous layout stays.
    if (monitors.empty()) return;
    FixedLayout() = monitors;
    // The flags are rewritten so that only the first monitor is primary, whatever the caller
    // passed.
    for (size_t i = 0; i < monitors.size(); ++i) (*FixedLayout())[i].Primary = i == 0;
}

void ResetScreenLayout()
{
    FixedLayout().reset();
}

TPoint CursorPos()
{
    if (FixedCursor()) return *FixedCursor();
    return FromQPoint(QCursor::pos());
}

bool GetCursorPos(TPoint &point)
{
    point = CursorPos();
    // Every call succeeds.
    return true;
}

void SetCursorPosOverride(const TPoint &point)
{
    FixedCursor() = point;
}

void ResetCursorPos()
{
    FixedCursor().reset();
}

int TScreen::FormCount() const
{
    return Application->FormCount();
}

TForm *TScreen::ActiveForm() const
{
    QWidget *active = QApplication::activeWindow();
    // nullptr also when the active window belongs to no control of ours.
    return active ? dynamic_cast<TForm *>(FindControlOfWidget(active)) : nullptr;
}

TForm *TScreen::Forms(int index) const
{
    return Application->Forms(index);
}

void TScreen::SetCursor(TCursor cursor)
{
    if (cursor == FCursor) return;
    // At most one override cursor of ours is on Qt's stack: the old one is popped before a new one
    // is pushed, and crDefault only pops.
    const bool wasOverridden = FCursor != crDefault;
    FCursor = cursor;
    if (wasOverridden) QApplication::restoreOverrideCursor();
    if (cursor != crDefault) QApplication::setOverrideCursor(bridge::QtCursor(cursor));
}
