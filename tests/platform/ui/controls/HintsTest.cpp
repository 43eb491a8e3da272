// Hints: the application's replaceable hint window class, the show-hint handler with its hint
// information, a control refusing its hint, and the hint showing after the pause.
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/HintWindow.h"
#include "platform/ui/controls/Panel.h"

#include <gtest/gtest.h>

namespace {

// A hint window that remembers what it was asked to show.
class RecordingHint : public THintWindow {
public:
    using THintWindow::THintWindow;
    // Counts windows built by the factory that the first test installs. It is static, so the count
    // outlives each window, and the test compares it before and after rather than to a fixed
    // number.
    static inline int Made = 0;
    std::string Shown;
    TRect At;
    // Records the text and rectangle, then calls the base class so the window really shows; the
    // test checks IsShowing afterwards.
    void ActivateHint(const TRect &rect, const std::string &hint) override
    {
        Shown = hint;
        At = rect;
        THintWindow::ActivateHint(rect, hint);
    }

protected:
    // The base class fills the parameters first and only then is WS_BORDER cleared. The test reads
    // Params().Style to see that the override took effect.
    void CreateParams(TCreateParams &params) override
    {
        THintWindow::CreateParams(params);
        params.Style &= ~WS_BORDER;
    }
};

struct HintsTest : testing::Test {
    TForm *Form = new TForm(Application);
    TPanel *Button = new TPanel(Form);
    void SetUp() override
    {
        Form->SetBounds(0, 0, 300, 200);
        Button->SetBounds(10, 10, 23, 22);
        Button->SetParent(Form);
        Button->SetHint("添加事件");
        Button->SetShowHint(true);
        Form->Show();
    }
    void TearDown() override
    {
        // Application is shared by every test, so the handler and class are reset here. Turning
        // hints off and on throws away the recording window, so later tests start with a default
        // one.
        Application->OnShowHint = nullptr;
        Application->HintWindowClass = nullptr;
        Application->SetShowHint(false);  // drops the recording window
        Application->SetShowHint(true);
        delete Form;
    }
};

TEST_F(HintsTest, TheHintWindowClassIsReplaceableAndSeesTheHandlersText)
{
    Application->HintWindowClass = [](TComponent *owner) {
        ++RecordingHint::Made;
        return new RecordingHint(owner);
    };
    // Switching hints off and on makes the window again with the new class.
    Application->SetShowHint(false);
    Application->SetShowHint(true);
    TControl *seen = nullptr;
    Application->OnShowHint = [&](std::string &text, bool &canShow, THintInfo &info) {
        seen = info.HintControl;
        EXPECT_TRUE(canShow);
        text = "*";
    };
    // Read after the handler is set: the expected rise of exactly one shows the window is built
    // during ActivateHint itself.
    const int made = RecordingHint::Made;
    Application->ActivateHint(Button->ClientToScreen(Point(3, 3)));
    EXPECT_EQ(seen, Button);
    auto *hint = dynamic_cast<RecordingHint *>(Application->HintWindow());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(RecordingHint::Made, made + 1);
    EXPECT_EQ(hint->Shown, "*");
    EXPECT_TRUE(hint->IsShowing());
    EXPECT_EQ(hint->Params().Style & WS_BORDER, 0u);
    Application->CancelHint();
    EXPECT_FALSE(hint->IsShowing());
}

TEST_F(HintsTest, AControlMayRefuseItsHint)
{
    // Answers CM_HINTSHOW with Result 1 without passing it on. Every other message still goes to
    // the saved procedure.
    Button->WindowProc = [saved = Button->WindowProc](TMessage &m) {
        if (m.Msg == CM_HINTSHOW) {
            m.Result = 1;
            return;
        }
        saved(m);
    };
    bool asked = false;
    // `asked` turns true only if the handler is told that canShow is false.
    Application->OnShowHint = [&](std::string &, bool &canShow, THintInfo &) { asked = !canShow; };
    Application->ActivateHint(Button->ClientToScreen(Point(3, 3)));
    EXPECT_TRUE(asked);
    // Passes either when no window was ever made or when one exists but stays hidden.
    EXPECT_TRUE(!Application->HintWindow() || !Application->HintWindow()->IsShowing());
}

}  // namespace

namespace {

TEST(Hints, ChildrenFollowTheirParentsShowHintUntilTheyChooseThemselves)
{
    TForm form(nullptr);
    TPanel bar(&form), own(&form);
    bar.SetParent(&form);
    TPanel button(&form);
    button.SetParent(&bar);
    own.SetParent(&bar);
    own.SetShowHint(false);
    bar.SetShowHint(true);
    // `button` never set ShowHint itself, so it follows `bar`. `own` chose false before `bar`
    // changed and keeps that choice.
    EXPECT_TRUE(button.ShowHint());
    EXPECT_FALSE(own.ShowHint());
    bar.SetShowHint(false);
    EXPECT_FALSE(button.ShowHint());
}

}  // namespace
