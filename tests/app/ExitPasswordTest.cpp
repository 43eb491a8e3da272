// The exit-password window's check: an empty remembered password, a wrong entry (the box emptied
// and focused for the next try), Enter in the box, and a right one closing a reminder window too.
#include "ProgramFixture.h"

#include "app/FmExit.h"
#include "app/FmMain.h"
#include "app/FmMsg.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Edit.h"
#include "tests/support/RealInput.h"

namespace {

class ExitPasswordTest : public ProgramFixture {};

TEST_F(ExitPasswordTest, TheCheck)
{
    struct Case {
        const char *name;
        const char *remembered;  // "Setting" "PS"
        const char *typed;
        const char *message;     // nullptr: none
        bool exits;
    } cases[] = {
        {"empty remembered, empty box", "0D0A", "", nullptr, true},
        {"empty remembered, something typed", "0D0A", "a", "你输入的密码不正确，请重新输入！", false},
        {"Chinese password", "B4BAC3DF0D0A", "春眠", nullptr, true},
        {"right but a blank more", "6162630D0A", "abc ", "你输入的密码不正确，请重新输入！", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        WriteConfig(std::string("[Setting]\r\nIsPS=1\r\nPS=") + c.remembered + "\r\n");
        StartLoggedIn();
        ShowMainWindow();
        OpenAlarmWindow("喝水", "每天 [9:31:00]");
        realinput::Choose(Fm_Main->N34);  // "退出"
        ASSERT_NE(Fm_Exit, nullptr);
        realinput::Activate(Fm_Exit);
        realinput::Click(Fm_Exit->Ed_PS);
        realinput::Type(c.typed);
        realinput::Key(Qt::Key_Return);  // Enter in the box runs the check
        Settle();
        EXPECT_EQ(dialogs.MessageTexts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(Application->Terminated(), c.exits);
        EXPECT_EQ(FM_Msg == nullptr, c.exits);  // a right password takes the reminder window along
        if (!c.exits) {
            EXPECT_EQ(Fm_Exit->Ed_PS->Text(), "");
            EXPECT_EQ(Fm_Exit->ActiveControl(), Fm_Exit->Ed_PS);
        }
        dialogs.Clear();
    }
}

}  // namespace
