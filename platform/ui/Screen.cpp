/*
 * Reports screen geometry and the cursor position from Qt unless a test has fixed them. Two
 * function-local optionals hold the fixed layout and the fixed cursor; while set, readings return
 * them instead of asking Qt. TaskBarRect derives the task bar from whichever edge the work area
 * falls short of. TScreen forwards its form list to the application and keeps at most one override
 * cursor of its own on Qt's stack.
 */
#include "platform/ui/Screen.h"

#include "platform/ui/Application.h"
#include "platform/ui/ControlBridge_p.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <optional>

TScreen *const Screen = new TScreen;  // lives as long as the program

namespace {

struct Layout {
    TRect screen;
    TRect workArea;
};

std::optional<Layout> &FixedLayout()
{
    // A function-local static is built on first use, so the seams work whatever order static
    // objects elsewhere are created in.
    static std::optional<Layout> layout;
    return layout;
}

std::optional<TPoint> &FixedCursor()
{
    static std::optional<TPoint> cursor;
    return cursor;
}

}  // namespace

TRect ScreenRect()
{
    if (FixedLayout()) return FixedLayout()->screen;
    if (QScreen *s = QGuiApplication::primaryScreen()) return FromQRect(s->geometry());
    // Fallback size used when Qt reports no primary screen.
    return Rect(0, 0, 1024, 768);
}

TRect WorkAreaRect()
{
    if (FixedLayout()) return FixedLayout()->workArea;
    if (QScreen *s = QGuiApplication::primaryScreen()) return FromQRect(s->availableGeometry());
    return Rect(0, 0, 1024, 768);
}

TRect TaskBarRect()
{
    const TRect s = ScreenRect(), w = WorkAreaRect();
    // Edges are tried bottom, top, left, right, and the first match wins. Example: screen
    // (0,0,1920,1080) with work area (0,0,1920,1040) gives the band (0,1040,1920,1080).
    if (w.Bottom < s.Bottom) return Rect(s.Left, w.Bottom, s.Right, s.Bottom);
    if (w.Top > s.Top) return Rect(s.Left, s.Top, s.Right, w.Top);
    if (w.Left > s.Left) return Rect(s.Left, s.Top, w.Left, s.Bottom);
    if (w.Right < s.Right) return Rect(w.Right, s.Top, s.Right, s.Bottom);
    return Rect(s.Left, s.Bottom, s.Right, s.Bottom);
}

int MonitorCount()
{
    // A fixed layout describes one screen. Otherwise the count is at least 1, even when Qt lists
    // no screens.
    if (FixedLayout()) return 1;
    return std::max<int>(1, static_cast<int>(QGuiApplication::screens().size()));
}

void SetScreenLayout(const TRect &screen, const TRect &workArea)
{
    FixedLayout() = Layout{screen, workArea};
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
    // Always succeeds; the result is true in every case.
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

TForm *TScreen::Forms(int index) const
{
    return Application->Forms(index);
}

void TScreen::SetCursor(TCursor cursor)
{
    if (cursor == FCursor) return;
    // Qt override cursors stack, so any cursor pushed earlier is popped before a new one is
    // pushed. crDefault pushes none.
    const bool wasOverridden = FCursor != crDefault;
    FCursor = cursor;
    if (wasOverridden) QApplication::restoreOverrideCursor();
    if (cursor != crDefault) QApplication::setOverrideCursor(bridge::QtCursor(cursor));
}
