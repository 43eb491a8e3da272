/*
 * Runs one drag at a time, held in a single optional State. Begin fills it, HandleMouse passes the
 * source's mouse messages through the threshold into Track, and EndAt clears it before calling
 * out. An EscapeWatch is active only from Started until the drag ends. Forget keeps a destroyed
 * source or target from being reached.
 */
#include "platform/ui/kernel/Drag_p.h"

#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/kernel/EscapeWatch_p.h"
#include "platform/ui/desktop/Screen.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <optional>

namespace drag {

namespace {

constexpr int kThreshold = 5;  // pixels the mouse moves before a pending drag starts

struct State {
    TControl *source = nullptr;
    bool started = false;
    TPoint start;
    TControl *target = nullptr;
    bool accepted = false;
};

std::optional<State> &Current()
{
    static std::optional<State> state;
    return state;
}

// Esc during a running drag ends it without a drop.
EscapeWatch &Escape()
{
    // Created once and kept for the program's run; its callback ends the drag at the cursor
    // without a drop.
    static auto *watch = new EscapeWatch([] { End(false); });
    return *watch;
}

void Started(TControl *source)
{
    Current()->started = true;
    Escape().Start();
    if (source->OnStartDrag) source->OnStartDrag(source);
}

TControl *ControlAt(const TPoint &screen)
{
    QWidget *w = QApplication::widgetAt(ToQPoint(screen));
    return w ? bridge::ControlOfWidget(w) : nullptr;
}

void Track(const TPoint &screen)
{
    State &s = *Current();
    TControl *over = ControlAt(screen);
    // The previous target hears dsDragLeave only while it still exists. For example, moving from A
    // to B sends A a leave and then B an enter.
    if (over != s.target && bridge::IsLive(s.target)) {
        bool ignored = false;
        const TPoint p = s.target->ScreenToClient(screen);
        s.target->DragOver(s.source, p.X, p.Y, dsDragLeave, ignored);
    }
    // The same control as last time gets dsDragMove. Acceptance is reset, so the target must
    // accept again on each move.
    const TDragState state = over == s.target ? dsDragMove : dsDragEnter;
    s.target = over;
    s.accepted = false;
    if (over) {
        const TPoint p = over->ScreenToClient(screen);
        over->DragOver(s.source, p.X, p.Y, state, s.accepted);
    }
    if (s.source->Widget()) s.source->Widget()->setCursor(s.accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

}  // namespace

void Begin(TControl *source, bool immediately)
{
    Current() = State{source, false, CursorPos(), nullptr, false};
    if (immediately) Started(source);
}

void EndAt(const TPoint &screen, bool drop)
{
    if (!Current()) return;
    // Copied and cleared before any handler runs, so a DragDrop or OnEndDrag that begins a new
    // drag finds no old state.
    State s = *Current();
    Current().reset();
    if (!s.started) return;
    Escape().Stop();
    if (bridge::IsLive(s.source) && s.source->Widget()) s.source->Widget()->unsetCursor();
    // A drop lands only where the last DragOver accepted. Otherwise OnEndDrag gets a null target
    // and the point (0,0).
    TControl *target = (drop && s.accepted && bridge::IsLive(s.target)) ? s.target : nullptr;
    const TPoint p = target ? target->ScreenToClient(screen) : TPoint{};
    if (target) target->DragDrop(s.source, p.X, p.Y);
    if (bridge::IsLive(s.source) && s.source->OnEndDrag) s.source->OnEndDrag(s.source, target, p.X, p.Y);
}

void End(bool drop)
{
    EndAt(CursorPos(), drop);
}

bool IsDragging(const TControl *source)
{
    return Current() && Current()->source == source;
}

bool HandleMouse(TControl *source, const TMessage &m)
{
    // Requires a pending or running drag.
    State &s = *Current();
    const TPoint screen = source->ClientToScreen(Point(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)));
    switch (m.Msg) {
    case WM_MOUSEMOVE:
        if (!s.started) {
            // Both axes must stay under 5 pixels: moving 4 right and 4 down keeps it pending,
            // while 5 on either axis starts it.
            if (std::abs(screen.X - s.start.X) < kThreshold && std::abs(screen.Y - s.start.Y) < kThreshold) return false;
            Started(source);
        }
        Track(screen);
        return true;
    case WM_LBUTTONUP: {
        if (!s.started) {
            Current().reset();  // released before moving: an ordinary click
            return false;
        }
        Track(screen);
        EndAt(screen, true);
        return true;
    }
    case WM_RBUTTONDOWN:
        EndAt(screen, false);
        return true;
    default:
        // Once started, every other mouse message of the source is taken; while pending, they pass
        // on.
        return s.started;
    }
}

void SourceMessage(TControl *source, const TMessage &m)
{
    // The release will never come to the source, or it can take no more input: the drag ends
    // where it stands, dropping nothing.
    if (m.Msg == WM_CANCELMODE || (m.Msg == CM_ENABLEDCHANGED && !source->Enabled()) ||
        (m.Msg == CM_VISIBLECHANGED && !source->Visible()))
        End(false);
}

void Forget(const TControl *control)
{
    if (!Current()) return;
    // A pending or running drag of the source ends without any event. A departing target is only
    // forgotten, so it hears no leave.
    if (Current()->source == control) {
        if (Current()->started) Escape().Stop();
        Current().reset();
    }
    else if (Current()->target == control) Current()->target = nullptr;
}

}  // namespace drag
