// The window functions the skinned parts call, one table of cases on one small window (a frameless
// form with a 3-pixel border and a 20-pixel caption, a panel and a pop-up), and the pop-up window,
// the frame redrawn in part and a child's sizing grip through real input.
#include "platform/gfx/Canvas.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/kernel/WindowFunctions.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Rectangles print as "Left,Top,Right,Bottom" and points as "X,Y", so each case can return one
// string to compare.
std::string Str(const TRect &r)
{
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}
std::string Str(const TPoint &p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }

// A pop-up of the program's own, as the skinned menus and hints make theirs.
class Popup : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    // Only WM_TIMER and WM_CAPTURECHANGED are kept, in the order they arrive, for the capture and
    // timer cases.
    std::vector<UINT> Seen;

protected:
    // A WS_POPUP with WS_EX_TOOLWINDOW; the pop-up test expects this to end up as a top-level
    // Qt::ToolTip window.
    void CreateParams(TCreateParams &params) override
    {
        TCustomControl::CreateParams(params);
        params.Style = WS_POPUP;
        params.ExStyle = WS_EX_TOOLWINDOW;
    }
    void Dispatch(TMessage &m) override
    {
        if (m.Msg == WM_TIMER || m.Msg == WM_CAPTURECHANGED) Seen.push_back(m.Msg);
        // MA_NOACTIVATE is answered without passing the message on. A click on the pop-up must
        // then leave the form active and its focus where it was.
        if (m.Msg == WM_MOUSEACTIVATE) {
            m.Result = MA_NOACTIVATE;
            return;
        }
        TCustomControl::Dispatch(m);
    }
};

// Counts the times a shown window is hidden (what making it again with new flags does).
struct HideCounter : QObject {
    // It counts Hide events on the widget and returns false, so the widget still gets every event.
    explicit HideCounter(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide) ++Count;
        return false;
    }
    int Count = 0;
};

// Pop has no owner, so it is not deleted with Form; TearDown releases the capture first, then
// deletes Pop and Form in turn.
struct WindowFunctionsTest : testing::Test {
    TForm *Form = new TForm(Application);
    TPanel *Panel = new TPanel(Form);
    Popup *Pop = new Popup(nullptr);
    std::vector<std::string> Log;

    void SetUp() override
    {
        // The hook draws its own frame: 3 pixels at the left, right and bottom, and 23 at the top
        // (3 of border plus a 20-pixel caption). WM_NCCALCSIZE returns without the saved handler
        // so nothing replaces that rectangle. A 300x200 window thus gets a 294x174 client.
        Form->WindowProc = [this, saved = Form->WindowProc](TMessage &m) {
            switch (m.Msg) {
            case WM_NCCALCSIZE: {
                auto *p = reinterpret_cast<NCCALCSIZE_PARAMS *>(m.LParam);
                p->rgrc[0] = Rect(p->rgrc[0].Left + 3, p->rgrc[0].Top + 23, p->rgrc[0].Right - 3, p->rgrc[0].Bottom - 3);
                return;
            }
            case WM_NCPAINT: {
                auto *canvas = reinterpret_cast<TCanvas *>(m.WParam);
                // The logged clip is the part of the frame being drawn, taken from the canvas in
                // WParam; "none" when no canvas came.
                Log.push_back("ncpaint " + (canvas ? Str(canvas->ClipRect()) : std::string("none")));
                break;
            }
            case WM_PAINT: Log.push_back("paint"); break;
            default: break;
            }
            saved(m);
        };
        // Frameless, so the frame the hook computes is the only one.
        Form->SetFrameless(true);
        Form->SetBounds(100, 100, 300, 200);
        Panel->SetParent(Form);
        Panel->SetBounds(10, 10, 50, 40);
        Form->Show();
        Form->SetFocus();
        // The cases need an active form holding the focus from the start.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form->Widget()));
    }
    void TearDown() override
    {
        ReleaseCapture();
        delete Pop;
        delete Form;
    }
};

TEST_F(WindowFunctionsTest, TableOfWindowFunctions)
{
    struct Case {
        const char *name;
        std::function<std::string(WindowFunctionsTest &)> run;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a part of the frame is redrawn at once and alone", [](WindowFunctionsTest &t) {
             // Paints left over from showing are done first, and the log is cleared, so only the
             // redraw's messages remain.
             t.Form->Widget()->repaint();
             QApplication::processEvents();
             t.Log.clear();
             // Adding the client origin (3,23) turns 250,-20,270,-4 into 253,3,273,19 of the
             // window, the expected clip. A single ncpaint and no "paint" shows that RDW_UPDATENOW
             // drew only that part, at once.
             const TRect button = Rect(250, -20, 270, -4);  // client coordinates: in the caption
             RedrawWindow(t.Form->Handle(), &button, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
             std::string s;
             for (const std::string &line : t.Log) s += line + ";";
             return s;
         }, "ncpaint 253,3,273,19;"},
        {"window and client rectangles of a form", [](WindowFunctionsTest &t) {
             TRect w, c;
             // The window rectangle is in screen coordinates. The client one starts at 0,0 and is
             // 294x174 after the 3/23/3/3 frame.
             GetWindowRect(t.Form->Handle(), w);
             GetClientRect(t.Form->Handle(), c);
             return Str(w) + " " + Str(c);
         }, "100,100,400,300 0,0,294,174"},
        {"window rectangle of a child is on the screen", [](WindowFunctionsTest &t) {
             TRect w;
             // The client origin on screen is 103,123, and the panel at 10,10 adds to it: 113,133.
             // Its 50x40 size puts the far corner at 163,173.
             GetWindowRect(t.Panel->Handle(), w);
             return Str(w);
         }, "113,133,163,173"},
        {"screen to client and back", [](WindowFunctionsTest &t) {
             TPoint p{120, 140};
             // 120,140 minus the panel's screen corner 113,133 gives 7,7; ClientToScreen takes it
             // back.
             ScreenToClient(t.Panel->Handle(), p);
             const std::string inside = Str(p);
             ClientToScreen(t.Panel->Handle(), p);
             return inside + " " + Str(p);
         }, "7,7 120,140"},
        {"SetWindowPos moves and sizes; NOMOVE and NOSIZE keep each", [](WindowFunctionsTest &t) {
             // First the panel is moved and sized to 20,30 and 60x45, giving 80,75. NOMOVE then
             // keeps 20,30 and sizes it to 70x50, giving 90,80. NOSIZE finally keeps 70x50 at 5,6,
             // giving 75,56.
             SetWindowPos(t.Panel->Handle(), 0, 20, 30, 60, 45, SWP_NOZORDER | SWP_NOACTIVATE);
             const std::string both = Str(t.Panel->BoundsRect());
             SetWindowPos(t.Panel->Handle(), 0, 0, 0, 70, 50, SWP_NOZORDER | SWP_NOMOVE);
             const std::string sized = Str(t.Panel->BoundsRect());
             SetWindowPos(t.Panel->Handle(), 0, 5, 6, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
             return both + " " + sized + " " + Str(t.Panel->BoundsRect());
         }, "20,30,80,75 20,30,90,80 5,6,75,56"},
        {"SetWindowPos TOPMOST and NOTOPMOST on a form and on a pop-up", [](WindowFunctionsTest &t) {
             std::string s;
             // If setting the stay-on-top flag made the form's window again, the form would be
             // hidden on the way. "made-again" would then enter the string and the case would
             // fail.
             HideCounter hides(t.Form->Widget());
             // On both the form and the pop-up, TOPMOST must set Qt::WindowStaysOnTopHint and
             // NOTOPMOST clear it.
             for (HWND h : {t.Form->Handle(), t.Pop->Handle()}) {
                 SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                 QWidget *w = FindControl(h)->Widget();
                 s += w->windowFlags() & Qt::WindowStaysOnTopHint ? "top " : "plain ";
                 if (hides.Count) s += "made-again ";
                 SetWindowPos(h, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                 s += w->windowFlags() & Qt::WindowStaysOnTopHint ? "top " : "plain ";
             }
             return s;
         }, "top plain top plain "},
        {"capture: set, read, moved with WM_CAPTURECHANGED, released", [](WindowFunctionsTest &t) {
             // When the capture moves from Pop to Panel, Pop hears WM_CAPTURECHANGED once. After
             // ReleaseCapture no window holds the mouse.
             SetCapture(t.Pop->Handle());
             const bool held = GetCapture() == t.Pop->Handle();
             SetCapture(t.Panel->Handle());
             const bool moved = GetCapture() == t.Panel->Handle() && t.Pop->Seen == std::vector<UINT>{WM_CAPTURECHANGED};
             ReleaseCapture();
             return std::string(held ? "held " : "") + (moved ? "moved " : "") + (GetCapture() == 0 ? "released" : "");
         }, "held moved released"},
        {"window from point finds the child, then the form", [](WindowFunctionsTest &t) {
             // 120,140 lies inside the panel (113..163, 133..173). 300,250 lies inside the form
             // but off the panel.
             return std::string(WindowFromPoint(Point(120, 140)) == t.Panel->Handle() ? "panel " : "other ") +
                    (WindowFromPoint(Point(300, 250)) == t.Form->Handle() ? "form" : "other");
         }, "panel form"},
        {"window timers deliver WM_TIMER until killed", [](WindowFunctionsTest &t) {
             // Timer 7 fires every millisecond; up to 2 seconds are allowed for the first
             // WM_TIMER. Seen is cleared after KillTimer, so the 20 ms wait must bring no new
             // messages.
             SetTimer(t.Pop->Handle(), 7, 1);
             const bool fired = QTest::qWaitFor([&] { return !t.Pop->Seen.empty(); }, 2000);
             const bool killed = KillTimer(t.Pop->Handle(), 7);
             t.Pop->Seen.clear();
             QTest::qWait(20);
             return std::string(fired ? "fired " : "") + (killed ? "killed " : "") + (t.Pop->Seen.empty() ? "quiet" : "");
         }, "fired killed quiet"},
        {"window region shapes the window and goes again", [](WindowFunctionsTest &t) {
             // A 20x10 region must appear as the widget's mask; a null region removes the mask
             // again.
             HRGN r = CreateRectRgn(0, 0, 20, 10);
             SetWindowRgn(t.Panel->Handle(), r, true);
             DeleteObject(r);
             const QRect shaped = t.Panel->Widget()->mask().boundingRect();
             SetWindowRgn(t.Panel->Handle(), nullptr, true);
             return std::to_string(shaped.width()) + "x" + std::to_string(shaped.height()) +
                    (t.Panel->Widget()->mask().isEmpty() ? " whole" : " shaped");
         }, "20x10 whole"},
        {"layered opacity, and opaque again without WS_EX_LAYERED", [](WindowFunctionsTest &t) {
             const HWND h = t.Pop->Handle();
             // An alpha of 51 out of 255 is an opacity of 0.2. Once WS_EX_LAYERED is cleared, the
             // alpha reads 255 and the opacity 1.0.
             SetWindowLong(h, GWL_EXSTYLE, GetWindowLong(h, GWL_EXSTYLE) | WS_EX_LAYERED);
             SetLayeredWindowAttributes(h, 0, 51, LWA_ALPHA);
             std::uint8_t alpha = 0;
             GetLayeredWindowAttributes(h, nullptr, &alpha, nullptr);
             const std::string layered = std::to_string(alpha) + " " + std::to_string(t.Pop->Widget()->windowOpacity());
             SetWindowLong(h, GWL_EXSTYLE, GetWindowLong(h, GWL_EXSTYLE) & ~WS_EX_LAYERED);
             GetLayeredWindowAttributes(h, nullptr, &alpha, nullptr);
             return layered + " " + std::to_string(alpha) + " " + std::to_string(t.Pop->Widget()->windowOpacity());
         }, "51 0.200000 255 1.000000"},
        {"each monitor with its own work area; a window's monitor is the one it lies on most", [](WindowFunctionsTest &t) {
             // The primary screen is 800x600, with the bottom 30 pixels left out of its work area.
             // The second runs from x 800 to 2080, with the top 30 left out. 700..1000 has 100
             // pixels on the first and 200 on the second, so the second wins. 100..400 lies on the
             // first only. 3000,50 lies on neither, so MONITOR_DEFAULTTONEAREST picks the nearer,
             // the second. ResetScreenLayout puts the screens back for the cases and tests after
             // it.
             SetMonitorLayout({{Rect(0, 0, 800, 600), Rect(0, 0, 800, 570), true},
                               {Rect(800, 0, 2080, 1024), Rect(800, 30, 2080, 1024), false}});
             std::string s;
             for (TRect r : {Rect(700, 100, 1000, 300), Rect(100, 100, 400, 300), Rect(3000, 50, 3100, 80)}) {
                 t.Pop->SetBoundsRect(r);
                 MONITORINFO info;
                 GetMonitorInfo(MonitorFromWindow(t.Pop->Handle(), MONITOR_DEFAULTTONEAREST), info);
                 s += Str(info.rcWork) + " ";
             }
             ResetScreenLayout();
             return s;
         }, "800,30,2080,1024 0,0,800,570 800,30,2080,1024 "},
    };
    // The cases share one fixture and run in order, so later cases see the panel that SetWindowPos
    // left at 5,6 and 70x50. On screen that is 108..178, 129..179, which still holds 120,140.
    for (const Case &c : cases) EXPECT_EQ(c.run(*this), c.expected) << c.name;
}

TEST_F(WindowFunctionsTest, PopupShowsWhereItIsPutWithoutTakingTheFocusFromItsForm)
{
    // Without a tab stop the panel could not hold the focus this test checks.
    Panel->SetTabStop(true);
    Panel->SetFocus();
    ASSERT_TRUE(Panel->Focused());
    // SWP_SHOWWINDOW shows the pop-up at 500,60 with a size of 80x120, and SWP_NOACTIVATE leaves
    // the form active.
    SetWindowPos(Pop->Handle(), HWND_TOPMOST, 500, 60, 80, 120, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    QWidget *w = Pop->Widget();
    ASSERT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->geometry(), QRect(500, 60, 80, 120));
    EXPECT_EQ(w->windowType(), Qt::ToolTip) << "no task-bar entry, placed exactly, not by the window manager";
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // The click must reach the pop-up without moving the activation or the panel's focus.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_TRUE(Form->Active());
    EXPECT_TRUE(Panel->Focused());
    EXPECT_EQ(QApplication::activeWindow(), Form->Widget());
}

// A status bar's grip: the child answers a sizing code, and a press there sizes its form.
class Grip : public TPanel {
public:
    using TPanel::TPanel;

protected:
    void Dispatch(TMessage &m) override
    {
        if (m.Msg == WM_NCHITTEST) {
            // The hit point comes in screen coordinates. Within the grip's rightmost 10 pixels it
            // answers HTBOTTOMRIGHT, and elsewhere HTCLIENT.
            const TPoint p = ScreenToClient(Point(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)));
            m.Result = p.X >= Width() - 10 ? HTBOTTOMRIGHT : HTCLIENT;
            return;
        }
        TPanel::Dispatch(m);
    }
};

TEST_F(WindowFunctionsTest, ChildAnsweringASizingCodeSizesItsForm)
{
    auto *grip = new Grip(Form);
    grip->SetParent(Form);
    // Aligned to the bottom, the grip spans the client width, so `at` lies 4 pixels from its right
    // edge, inside the sizing zone.
    grip->SetAlign(alBottom);
    grip->SetHeight(20);
    QWidget *g = grip->Widget();
    const QPoint at(grip->Width() - 4, 10);
    // The press below starts a sizing loop and returns only when the loop ends. This timer runs
    // inside that loop: it moves 30 right and 15 down with the button held, then releases.
    QTimer::singleShot(0, [g, at] {
        QMouseEvent move(QEvent::MouseMove, at + QPoint(30, 15), g->mapToGlobal(at + QPoint(30, 15)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g, &move);
        QMouseEvent up(QEvent::MouseButtonRelease, at, g->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(g, &up);
    });
    QMouseEvent down(QEvent::MouseButtonPress, at, g->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g, &down);
    // The form grows by the drag: a width of 300 + 30 = 330 and a height of 200 + 15 = 215, with
    // its corner kept at 100,100.
    EXPECT_EQ(Form->BoundsRect(), Bounds(100, 100, 330, 215));
}

}  // namespace

namespace {

TEST_F(WindowFunctionsTest, CapturedDragArrivesAsClientInputOverTheClientAndNonClientOverTheFrame)
{
    std::vector<std::string> seen;
    // The hook logs client moves, client releases and frame moves. Its hit test keeps the saved
    // result only where the point falls outside the client, where it answers HTCAPTION.
    Form->WindowProc = [&, saved = Form->WindowProc](TMessage &m) {
        switch (m.Msg) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            seen.push_back((m.Msg == WM_MOUSEMOVE ? "move " : "up ") + Str(Point(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam))));
            break;
        case WM_NCMOUSEMOVE: seen.push_back("ncmove " + Str(Point(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)))); break;
        case WM_NCHITTEST: {  // the fixture's frame: the caption above the client, a border around
            saved(m);
            const TPoint p = Form->ScreenToClient(Point(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)));
            m.Result = PtInRect(Form->ClientRect(), p) ? HTCLIENT : HTCAPTION;
            return;
        }
        default: break;
        }
        saved(m);
    };
    // With the capture on the form, every move reaches it; the hit test then decides whether each
    // comes as client or frame input.
    SetCapture(Form->Handle());
    QWidget *w = Form->Widget();
    const auto send = [w](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    // Points are in the widget, which includes the frame. 150,10 is in the caption and arrives as
    // a frame move at the screen point 250,110. 103,43 minus the client origin 3,23 gives the
    // client point 100,20. The release at 113,53 gives 110,30.
    send(QEvent::MouseMove, QPoint(150, 10), Qt::LeftButton);   // over the caption
    send(QEvent::MouseMove, QPoint(103, 43), Qt::LeftButton);   // over the client: (100, 20) there
    send(QEvent::MouseButtonRelease, QPoint(113, 53), Qt::NoButton);
    EXPECT_EQ(seen, (std::vector<std::string>{"ncmove 250,110", "move 100,20", "up 110,30"}));
}

}  // namespace
