// Text typed through an input method, as IBus with pinyin sends it: a composition shown first, then
// the chosen characters committed with no key of their own. The commit is exactly what a box takes,
// and the body's undo button follows it (the minute box's refusal is with its other checks).
#include "ProgramFixture.h"

#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/ToolBar.h"
#include "tests/support/RealInput.h"

namespace {

class InputMethodTest : public ProgramFixture {};

TEST_F(InputMethodTest, ACommitIsTypedExactlyAndSetsTheBodysUndo)
{
    std::string typed;
    Start([&](TFM_Login *login) {
        realinput::Activate(login);
        realinput::Compose("mi ma", "密码");
        typed = login->Ed_PD->Text();
        TypeAndLogIn(login, "");
    });
    EXPECT_EQ(typed, "密码");

    ShowMainWindow();
    ClickNode(AddEvent("日记"));
    ASSERT_FALSE(Fm_Main->TB_Undo->Enabled());
    realinput::Click(Fm_Main->RE_Text);
    realinput::Compose("jin tian", "今天");
    EXPECT_EQ(Fm_Main->RE_Text->Text(), "今天");
    EXPECT_TRUE(Fm_Main->TB_Undo->Enabled()) << "the commit sent no key, the change enables undo";
    EXPECT_FALSE(Fm_Main->TB_Redo->Enabled());
}

}  // namespace
