#include "skin/data/WinProbes.h"

#include <algorithm>
#include <climits>

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

#include "platform/core/SysUtils.h"
#include "platform/ui/WinControl.h"
#include "platform/ui/WindowFunctions.h"

namespace {

// GetVersion's answer: the build in the high word, then minor and major version bytes.
constexpr uint32_t kReported = (uint32_t(Win32BuildNumber) << 16) | (Win32MinorVersion << 8) | Win32MajorVersion;

uint32_t reportedVersion = kReported;

// Distance from a point to a rectangle (0 inside).
int64_t DistanceSquared(const QRect &r, const QPoint &p)
{
    const int64_t dx = p.x() < r.left() ? r.left() - p.x() : (p.x() > r.right() ? p.x() - r.right() : 0);
    const int64_t dy = p.y() < r.top() ? r.top() - p.y() : (p.y() > r.bottom() ? p.y() - r.bottom() : 0);
    return dx * dx + dy * dy;
}

// The screen showing most of `r`, else the one nearest its centre.
QScreen *NearestScreen(const TRect &r)
{
    const QRect window = ToQRect(r);
    QScreen *best = nullptr;
    int64_t bestArea = 0;
    for (QScreen *s : QGuiApplication::screens()) {
        const QRect common = s->geometry().intersected(window);
        const int64_t area = int64_t(common.width()) * common.height();
        if (area > bestArea) {
            best = s;
            bestArea = area;
        }
    }
    if (best)
        return best;
    int64_t bestDistance = LLONG_MAX;
    for (QScreen *s : QGuiApplication::screens()) {
        const int64_t d = DistanceSquared(s->geometry(), window.center());
        if (d < bestDistance) {
            best = s;
            bestDistance = d;
        }
    }
    return best;
}

// The scroll bar a window shows for `objectId`: its own when it is a scroll area.
QScrollBar *ScrollBarOf(QWidget *widget, int32_t objectId)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(widget);
    if (!area)
        area = widget ? widget->findChild<QAbstractScrollArea *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!area)
        return nullptr;
    if (objectId == OBJID_VSCROLL)
        return area->verticalScrollBar();
    if (objectId == OBJID_HSCROLL)
        return area->horizontalScrollBar();
    return nullptr;
}

// The platform's GetScrollBarInfo over the window's Qt scroll bar.
bool GetScrollBarInfo(HWND window, int32_t objectId, SCROLLBARINFO &info)
{
    TWinControl *control = FindControl(window);
    if (!control)
        return false;
    info.rcScrollBar = TRect();
    info.dxyLineButton = info.xyThumbTop = info.xyThumbBottom = 0;
    std::fill(std::begin(info.rgstate), std::end(info.rgstate), 0u);
    QScrollBar *bar = ScrollBarOf(control->Widget(), objectId);
    if (!bar || !bar->isVisible()) {
        info.rgstate[0] = STATE_SYSTEM_INVISIBLE;
        return true;
    }
    const QPoint origin = bar->mapToGlobal(QPoint(0, 0));
    info.rcScrollBar = FromQRect(QRect(origin, bar->size()));
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const bool vertical = bar->orientation() == Qt::Vertical;
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, bar);
    info.dxyLineButton = vertical ? arrow.height() : arrow.width();
    info.xyThumbTop = vertical ? thumb.top() : thumb.left();
    info.xyThumbBottom = vertical ? thumb.bottom() + 1 : thumb.right() + 1;
    if (!bar->isEnabled())
        info.rgstate[0] = STATE_SYSTEM_UNAVAILABLE;
    return true;
}

}  // namespace

uint32_t GetVersion() { return reportedVersion; }

void GetWindowsVersion(int &major, int &minor)
{
    const uint32_t v = GetVersion();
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
    return major > 5 || (major == 5 && minor == 1);
}

bool IsWindows2000OrLater()
{
    int major, minor;
    GetWindowsVersion(major, minor);
    return major > 5 || (major == 5 && minor >= 0 && minor <= 2);
}

void SetReportedWindowsVersion(int major, int minor)
{
    reportedVersion = (reportedVersion & 0xFFFF0000u) | ((minor & 0xFF) << 8) | (major & 0xFF);
}

void ResetReportedWindowsVersion() { reportedVersion = kReported; }

void SetAlphaBlendTransparent(HWND window, int alpha)
{
    TWinControl *control = FindControl(window);
    if (control && control->Widget())
        control->Widget()->window()->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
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
    TRect windowRect;
    if (!GetWindowRect(window, windowRect))
        return;
    if (QScreen *screen = NearestScreen(windowRect))
        r = FromQRect(workArea ? screen->availableGeometry() : screen->geometry());
}

int CallGetScrollBarInfo(HWND window, int32_t objectId, SCROLLBARINFO &info)
{
    if (GetScrollBarInfo(window, objectId, info))
        return 1;
    info.rgstate[0] = STATE_SYSTEM_INVISIBLE;
    return 0;
}
