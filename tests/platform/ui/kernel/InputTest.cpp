// Mouse input as messages: presses and releases become OnMouseDown/Up and a click, the layer's own
// hit test sends CM_MOUSEENTER/LEAVE (also while a button is held), a right click opens the
// control's pop-up menu, and automatic dragging drops onto the control under the cursor.
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/Panel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sends the event synchronously, so every handler it triggers has run by the time the call
// returns; the global position is derived from the widget, so screen-based hit tests see the same
// point.
void Mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A panel that logs the enter and leave messages it gets.
class Tracked : public TPanel {
public:
    using TPanel::TPanel;
    // Enter and leave messages in the order they arrived, for the tests to compare whole.
    std::vector<UINT> Seen;

protected:
    // Records the message first and then passes it on, so the panel's own handling still runs.
    void Dispatch(TMessage &m) override
    {
        if (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE) Seen.push_back(m.Msg);
        TPanel::Dispatch(m);
    }
};

// Each test gets a shown 300 x 200 form at (50, 60); panels made by Add are owned by it and go
// when TearDown deletes it.
struct InputTest : testing::Test {
    TForm *Form = new TForm(Application);
    void SetUp() override
    {
        Form->SetBounds(50, 60, 300, 200);
        Form->Show();
    }
    void TearDown() override { delete Form; }
    // Panels are 100 pixels wide, so Add(10) and Add(150) cover 10..110 and 150..250 and leave a
    // gap between them.
    Tracked *Add(int left)
    {
        auto *p = new Tracked(Form);
        p->SetBounds(left, 10, 100, 100);
        p->SetParent(Form);
        return p;
    }
};

TEST_F(InputTest, PressAndReleaseGiveMouseEventsAndOneClick)
{
    Tracked *panel = Add(10);
    std::vector<std::string> log;
    panel->OnMouseDown = [&](TObject *, TMouseButton b, TShiftState s, int x, int y) {
        // The button is printed as a number; the left button appears as "0" in the expected log.
        log.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y) +
                      ((s & ssLeft) ? " left" : ""));
    };
    panel->OnMouseUp = [&](TObject *, TMouseButton, TShiftState, int x, int y) {
        log.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    };
    panel->OnClick = [&](TObject *) { log.push_back("click"); };
    Mouse(panel->Widget(), QEvent::MouseButtonPress, {7, 8}, Qt::LeftButton, Qt::LeftButton);
    Mouse(panel->Widget(), QEvent::MouseButtonRelease, {7, 9}, Qt::LeftButton, Qt::NoButton);
    // Released outside the control: no click.
    Mouse(panel->Widget(), QEvent::MouseButtonPress, {7, 8}, Qt::LeftButton, Qt::LeftButton);
    // x = 150 lies beyond the panel's 100-pixel width, so this release gets OnMouseUp but no
    // click.
    Mouse(panel->Widget(), QEvent::MouseButtonRelease, {150, 9}, Qt::LeftButton, Qt::NoButton);
    // The click is logged before "up 7,9", so OnClick fires ahead of OnMouseUp on the same
    // release.
    EXPECT_EQ(log, (std::vector<std::string>{"down 0 7,8 left", "click", "up 7,9", "down 0 7,8 left", "up 150,9"}));
}

TEST_F(InputTest, EnterAndLeaveFollowTheCursorEvenWhileCaptured)
{
    Tracked *a = Add(10);
    Tracked *b = Add(150);
    const TPoint inA = a->ClientToScreen(Point(5, 5)), inB = b->ClientToScreen(Point(5, 5));
    Application->MouseMovedTo(inA);
    // With capture on a, moving over b still sends a its leave and b its enter.
    a->SetMouseCapture(true);
    Application->MouseMovedTo(inB);
    a->SetMouseCapture(false);
    // The cursor is already over b, so this move sends nothing more.
    Application->MouseMovedTo(inB);  // no news: still over b
    EXPECT_EQ(a->Seen, (std::vector<UINT>{CM_MOUSEENTER, CM_MOUSELEAVE}));
    EXPECT_EQ(b->Seen, (std::vector<UINT>{CM_MOUSEENTER}));
}

TEST_F(InputTest, RightClickOpensTheControlsPopupAfterItsHandler)
{
    Tracked *panel = Add(10);
    TPopupMenu menu(Form);
    menu.Items()->Add(new TMenuItem(&menu));
    std::vector<std::string> log;
    panel->OnMouseDown = [&](TObject *, TMouseButton b, TShiftState, int, int) {
        if (b == mbRight) log.push_back("select node");
    };
    menu.OnPopup = [&](TObject *) { log.push_back("popup"); };
    panel->SetPopupMenu(&menu);
    // The press and the context-menu event are sent separately; the handler's entry must come
    // before the popup's.
    Mouse(panel->Widget(), QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
    QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(5, 5), panel->Widget()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(panel->Widget(), &context);
    EXPECT_EQ(log, (std::vector<std::string>{"select node", "popup"}));
    // The menu records which control it was opened for.
    EXPECT_EQ(menu.PopupComponent, panel);
    // Closes the menu opened above before the local menu object goes out of scope.
    menu.CloseMenu();
}

TEST_F(InputTest, AutomaticDragDropsOnTheAcceptingControl)
{
    Tracked *source = Add(10);
    Tracked *target = Add(150);
    source->SetDragMode(dmAutomatic);
    TObject *dropped = nullptr;
    TPoint at;
    target->OnDragOver = [](TObject *, TObject *, int, int, TDragState, bool &accept) { accept = true; };
    target->OnDragDrop = [&](TObject *, TObject *s, int x, int y) {
        dropped = s;
        at = Point(x, y);
    };
    int clicks = 0;
    source->OnClick = [&](TObject *) { ++clicks; };
    QWidget *w = source->Widget();
    // Every event goes to the source's widget, so the target's point (20, 30) is mapped into
    // source coordinates; the drop reports it back in the target's own coordinates.
    const QPoint over = w->mapFromGlobal(target->Widget()->mapToGlobal(QPoint(20, 30)));
    Mouse(w, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    // A move of (2, 1) from the press stays below the drag threshold, so no drag starts.
    Mouse(w, QEvent::MouseMove, {7, 6}, Qt::NoButton, Qt::LeftButton);  // under the threshold
    EXPECT_FALSE(dropped);
    Mouse(w, QEvent::MouseMove, over, Qt::NoButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, over, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(dropped, source);
    EXPECT_EQ(at, Point(20, 30));
    EXPECT_FALSE(source->Dragging());
    // A press and release without moving stays an ordinary click.
    Mouse(w, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_GE(clicks, 1);
}

}  // namespace
