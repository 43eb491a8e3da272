// A form hidden while it is the active window, then shown and activated again, is active again:
// the layer's Active(), the frame's WM_ACTIVATE and Qt's own idea agree, whether or not another
// window was activated meanwhile. (Qt took the activation away on the hide while the window system
// kept the window as its focus window, so showing it again reported no change.)
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "tests/support/RealInput.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct ShownAgainActiveTest : testing::Test {
    TForm *Form = new TForm(Application);
    TForm *Other = new TForm(Application);
    int Activations = 0;

    void SetUp() override
    {
        Other->SetBounds(700, 300, 200, 150);
        Other->Show();
        Form->SetBounds(100, 100, 300, 200);
        Form->WindowProc = [this, saved = Form->WindowProc](TMessage &m) {
            if (m.Msg == WM_ACTIVATE && m.WParam != WA_INACTIVE) ++Activations;
            saved(m);
        };
        Form->Show();
        realinput::Activate(Form);
    }
    void TearDown() override
    {
        delete Form;
        delete Other;
    }
};

TEST_F(ShownAgainActiveTest, AFormHiddenShownAndActivatedIsActive)
{
    struct Case {
        std::string Name;
        std::function<void(ShownAgainActiveTest &)> WhileHidden;
    };
    const std::vector<Case> cases = {
        {"nothing else activated", [](ShownAgainActiveTest &) {}},
        {"another window activated meanwhile", [](ShownAgainActiveTest &t) { realinput::Activate(t.Other); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        realinput::Activate(Form);
        ASSERT_TRUE(Form->Active());
        Form->Hide();
        realinput::Pump();
        EXPECT_FALSE(Form->Active()) << "a hidden window is not active";
        c.WhileHidden(*this);
        Activations = 0;
        Form->Show();
        realinput::Activate(Form);
        realinput::Pump();
        EXPECT_TRUE(Form->Active());
        EXPECT_TRUE(Form->Widget()->isActiveWindow());
        EXPECT_FALSE(Other->Active());
        EXPECT_EQ(Activations, 1) << "the form hears its activation once";
    }
}

// Shown while another window is active, a form takes the activation only when it is asked to.
TEST_F(ShownAgainActiveTest, AFormShownBehindTheActiveWindowTakesNothingUntilActivated)
{
    Form->Hide();
    realinput::Activate(Other);
    Form->Show();
    realinput::Pump();
    realinput::Activate(Other);
    EXPECT_TRUE(Other->Active());
    EXPECT_FALSE(Form->Active());
    realinput::Activate(Form);
    EXPECT_TRUE(Form->Active());
    EXPECT_FALSE(Other->Active());
}

}  // namespace
