// The mouse messages the skinned parts rely on: capture moves between windows with
// WM_CAPTURECHANGED, a modal box opening cancels the active window's mode (WM_CANCELMODE, which
// ends its capture), a press on a child notifies every window above it first (WM_PARENTNOTIFY),
// and window-procedure hooks come out in any order.
#include "platform/ui/kernel/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "platform/ui/kernel/WindowProcHook.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A panel that logs the messages of this test with its name.
class Logged : public TPanel {
public:
    // Stores a reference to the caller's log, so the vector must outlive the panel; every Logged
    // panel in a fixture writes to the same Log, which keeps one order across panels and the
    // form's own hook.
    Logged(TComponent *owner, std::vector<std::string> &log, std::string name)
        : TPanel(owner), FLog(log), FName(std::move(name)) {}

protected:
    // Each message is logged first and then handed to TPanel::Dispatch, so the panel's normal
    // handling still runs; leaving out the base call would drop it.
    void Dispatch(TMessage &m) override
    {
        switch (m.Msg) {
        case WM_CAPTURECHANGED:
            // A nonzero LParam is logged as to-other and zero as released: when b takes the
            // capture, a logs to-other, and after ReleaseCapture, b logs released.
            FLog.push_back(FName + " capture-changed " + (m.LParam ? "to-other" : "released"));
            break;
        case WM_CANCELMODE: FLog.push_back(FName + " cancel-mode"); break;
        case WM_PARENTNOTIFY:
            // LOWORD(WParam) is the message that caused the notice, and LParam packs the point in
            // this panel's coordinates: a press at (5,6) in inner, which sits at (30,40) in outer,
            // logs as 35,46.
            FLog.push_back(FName + " parent-notify " + std::to_string(LOWORD(m.WParam)) + " at " +
                           std::to_string(GET_X_LPARAM(m.LParam)) + "," + std::to_string(GET_Y_LPARAM(m.LParam)));
            break;
        case WM_LBUTTONDOWN: FLog.push_back(FName + " press"); break;
        default: break;
        }
        TPanel::Dispatch(m);
    }

private:
    std::vector<std::string> &FLog;
    std::string FName;
};

struct CaptureAndNotifyTest : testing::Test {
    // The form is created when the fixture is constructed, before SetUp runs; the panels from Add
    // are owned by it, so deleting it in TearDown frees them too.
    TForm *Form = new TForm(Application);
    std::vector<std::string> Log;
    void SetUp() override { Form->SetBounds(30, 30, 300, 200); }
    void TearDown() override
    {
        // The capture is released before the form and its panels are deleted, so a test that
        // leaves the capture set does not carry it into the next test.
        ReleaseCapture();
        delete Form;
    }
    // The owner is always the form, but the parent can be any control, so panels can nest; each
    // starts at 120 by 120.
    Logged *Add(TWinControl *parent, const std::string &name, int left, int top)
    {
        auto *p = new Logged(Form, Log, name);
        p->SetParent(parent);
        p->SetBounds(left, top, 120, 120);
        return p;
    }
};

TEST_F(CaptureAndNotifyTest, CaptureMovesWithCaptureChangedToTheWindowLosingIt)
{
    Logged *a = Add(Form, "a", 0, 0);
    Logged *b = Add(Form, "b", 150, 0);
    Form->Show();
    // SetCapture returns the window that held the capture before, so it returns 0 on the first
    // call and a's handle on the second.
    EXPECT_EQ(SetCapture(a->Handle()), 0u);
    EXPECT_EQ(GetCapture(), a->Handle());
    EXPECT_TRUE(a->MouseCapture());
    EXPECT_EQ(SetCapture(b->Handle()), a->Handle());
    EXPECT_EQ(GetCapture(), b->Handle());
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), 0u);
    // Taking the capture logs nothing on its own; only the window that loses it hears of it.
    EXPECT_EQ(Log, (std::vector<std::string>{"a capture-changed to-other", "b capture-changed released"}));
}

TEST_F(CaptureAndNotifyTest, MessageBoxOpeningCancelsTheActiveModeAndEndsTheCapture)
{
    Logged *a = Add(Form, "a", 0, 0);
    Form->Show();
    Form->SetFocus();
    // The box cancels the mode of the active window, so the form must be active before the capture
    // is set.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form->Widget()));
    SetCapture(a->Handle());
    DialogScript script;
    // The script answers the box, so ShowMessage returns without waiting for a user.
    script.Answer(mrOk);
    ShowMessage("hello");
    EXPECT_EQ(GetCapture(), 0u);
    // cancel-mode comes first, and the capture ends as a result of it.
    EXPECT_EQ(Log, (std::vector<std::string>{"a cancel-mode", "a capture-changed released"}));
}

TEST_F(CaptureAndNotifyTest, PressOnAChildNotifiesEveryAncestorNearestFirstBeforeThePress)
{
    Logged *outer = Add(Form, "outer", 20, 10);
    Logged *inner = Add(outer, "inner", 30, 40);
    inner->SetBounds(30, 40, 50, 50);
    std::vector<std::string> formLog;
    // The previous WindowProc is captured by value and called after logging, so the form keeps its
    // own handling; logging into Log rather than formLog keeps the form's notice in order with the
    // panels' entries.
    Form->WindowProc = [&, saved = Form->WindowProc](TMessage &m) {
        if (m.Msg == WM_PARENTNOTIFY)
            Log.push_back("form parent-notify " + std::to_string(LOWORD(m.WParam)) + " at " +
                          std::to_string(GET_X_LPARAM(m.LParam)) + "," + std::to_string(GET_Y_LPARAM(m.LParam)));
        saved(m);
    };
    Form->Show();
    QTest::mousePress(inner->Widget(), Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(inner->Widget(), Qt::LeftButton, {}, QPoint(5, 6));
    const std::string press = std::to_string(WM_LBUTTONDOWN);
    // Outer is at (20,10) in the form, so the press at 35,46 in outer becomes 55,56 in the form;
    // the nearer ancestor is notified first, and the press itself comes last.
    EXPECT_EQ(Log, (std::vector<std::string>{"outer parent-notify " + press + " at 35,46",
                                             "form parent-notify " + press + " at 55,56", "inner press"}));
}

TEST(WindowProcHook, HooksComeOutInEitherOrderAndTheChainStaysWhole)
{
    // The loop runs both removal orders, removing the older hook first and then the newer one.
    for (const bool firstOutFirst : {true, false}) {
        TPanel panel(nullptr);
        std::vector<std::string> seen;
        std::unique_ptr<TWindowProcHook> first, second;
        // Each hook forwards through its own CallPrevious; the hook installed later wraps the
        // earlier one, so it sees the message first.
        first = std::make_unique<TWindowProcHook>(panel, [&](TMessage &m) {
            if (m.Msg == WM_USER) seen.push_back("first");
            first->CallPrevious(m);
        });
        second = std::make_unique<TWindowProcHook>(panel, [&](TMessage &m) {
            if (m.Msg == WM_USER) seen.push_back("second");
            second->CallPrevious(m);
        });
        panel.Perform(WM_USER);
        EXPECT_EQ(seen, (std::vector<std::string>{"second", "first"}));
        seen.clear();
        (firstOutFirst ? first : second).reset();
        panel.Perform(WM_USER);
        EXPECT_EQ(seen, std::vector<std::string>{firstOutFirst ? "second" : "first"});
        seen.clear();
        (firstOutFirst ? second : first).reset();
        panel.Perform(WM_USER);
        EXPECT_TRUE(seen.empty()) << "both gone: the control's own procedure is back";
        // With both hooks gone, WM_NCHITTEST still gets HTCLIENT, which shows that the control's
        // own procedure answers.
        EXPECT_EQ(panel.Perform(WM_NCHITTEST), HTCLIENT);
    }
}

}  // namespace
