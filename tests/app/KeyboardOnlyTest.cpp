// The jobs of the windows done with the keyboard alone: the log-in window's buttons in the Tab
// order, Enter in its check boxes, the settings window's pages by their keys, Esc closing the
// windows that have a cancel or close, a wrong password typed over, the find boxes entered by Tab
// and the pop-up menus opened by Shift+F10.
#include "ProgramFixture.h"

#include <QImage>
#include <QWidget>

#include "app/FmAddTree.h"
#include "app/FmExit.h"
#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "app/FmPW.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/kernel/Application.h"
#include "skin/controls/SkinButton.h"
#include "skin/controls/SkinPageControl.h"
#include "tests/support/RealInput.h"

namespace {

class KeyboardOnlyTest : public ProgramFixture {
protected:
    static bool Opens(const std::string &password)
    {
        LoginPassword = password;
        TNodeTree tree;
        return tree.LoginDB();
    }
    // Tab pressed until `control` has the focus; false when a whole round never reached it.
    static bool TabTo(TWinControl *control)
    {
        for (int i = 0; i < 12 && !control->Focused(); ++i) realinput::Key(Qt::Key_Tab);
        return control->Focused();
    }
};

TEST_F(KeyboardOnlyTest, LogInChangeThePasswordInTheSettingsWindowAndLogInWithIt)
{
    SetDatabasePassword("old");
    Start([&](TFM_Login *login) {
        realinput::Activate(login);
        ASSERT_TRUE(login->Ed_PD->Focused()) << "the password box takes the keys first";
        ASSERT_TRUE(TabTo(login->BT_Setting)) << "the settings button is in the Tab order";
        realinput::Key(Qt::Key_Space);
        ASSERT_NE(FM_PW, nullptr);
        TFM_PW *settings = FM_PW;
        realinput::Activate(settings);
        realinput::Key(Qt::Key_Tab, Qt::ControlModifier);  // from whatever has the focus on the first page
        ASSERT_EQ(settings->SPC_Setting->ActivePage(), settings->STS_Pass);
        ASSERT_TRUE(TabTo(settings->ED_OPD));
        realinput::Type("old");
        realinput::Key(Qt::Key_Return);
        realinput::Type("new");
        realinput::Key(Qt::Key_Return);
        realinput::Type("new");
        realinput::Key(Qt::Key_Return);
        EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"修改密码成功！"});
        Settle();
        ASSERT_EQ(FM_PW, nullptr);
        realinput::Activate(login);
        ASSERT_TRUE(TabTo(login->Ed_PD));
        realinput::Type("new");
        realinput::Key(Qt::Key_Return);
    });
    EXPECT_TRUE(LoggedIn);
    EXPECT_EQ(Config("Setting", "PS"), "6E65770D0A");
}

TEST_F(KeyboardOnlyTest, TheLogInWindowAnswersEnterAndSpaceWhereverTheFocusIs)
{
    struct Case {
        const char *name;
        int tabs;          // Tab presses from the password box
        Qt::Key key;
        bool settingsOpen;  // the key opened the settings window instead of logging in
    } cases[] = {
        {"Enter in 记住密码", 1, Qt::Key_Return, false},
        {"Enter in 自动登陆", 2, Qt::Key_Return, false},
        {"Space on 登陆", 3, Qt::Key_Space, false},
        {"Enter on 登陆", 3, Qt::Key_Return, false},
        {"Enter on 设置", 4, Qt::Key_Return, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        bool settingsOpened = false;
        Start([&](TFM_Login *login) {
            realinput::Activate(login);
            for (int i = 0; i < c.tabs; ++i) realinput::Key(Qt::Key_Tab);
            realinput::Key(c.key);
            settingsOpened = FM_PW != nullptr;
            if (FM_PW) {
                delete FM_PW;
                Settle();
                TypeAndLogIn(login, "");
            }
        });
        EXPECT_EQ(settingsOpened, c.settingsOpen);
        EXPECT_TRUE(LoggedIn);
        EXPECT_EQ(Config("Setting", "AutoPS"), "<none>") << "the key toggled no check box";
    }
}

// The focused speed button is drawn otherwise than when the focus is elsewhere.
TEST_F(KeyboardOnlyTest, TheLogInWindowsButtonsShowTheirFocus)
{
    QImage unfocused, focused;
    Start([&](TFM_Login *login) {
        realinput::Activate(login);
        unfocused = login->BT_Login->Widget()->grab().toImage();
        ASSERT_TRUE(TabTo(login->BT_Login));
        focused = login->BT_Login->Widget()->grab().toImage();
        TypeAndLogIn(login, "");
    });
    EXPECT_NE(unfocused, focused);
}

TEST_F(KeyboardOnlyTest, AWrongPasswordIsTypedOverAtTheNextTry)
{
    SetDatabasePassword("abc");
    Start([&](TFM_Login *login) {
        realinput::Activate(login);
        realinput::Type("abd");
        realinput::Key(Qt::Key_Return);
        EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"密码错误，请重新输入！"});
        EXPECT_EQ(login->Ed_PD->Text(), "abd") << "the typed text stays to be corrected";
        EXPECT_TRUE(login->Ed_PD->Focused());
        realinput::Type("abc");
        realinput::Key(Qt::Key_Return);
    });
    EXPECT_TRUE(LoggedIn);
}

TEST_F(KeyboardOnlyTest, EscClosesTheSettingsWindowOnEitherPage)
{
    for (bool passwordPage : {false, true}) {
        SCOPED_TRACE(passwordPage ? "password page" : "picture page");
        OpenSettingsWindow();
        ASSERT_NE(FM_PW, nullptr);
        realinput::Activate(FM_PW);
        if (passwordPage) {
            realinput::Key(Qt::Key_Tab, Qt::ControlModifier);
            ASSERT_TRUE(TabTo(FM_PW->ED_NPD));
        }
        realinput::Key(Qt::Key_Escape);
        Settle();
        EXPECT_EQ(FM_PW, nullptr);
    }
}

TEST_F(KeyboardOnlyTest, EscClosesTheExitPasswordWindowAndTheProgramRuns)
{
    WriteConfig("[Setting]\r\nIsPS=1\r\nPS=6162630D0A\r\n");
    StartLoggedIn();
    ShowMainWindow();
    realinput::Choose(Fm_Main->N34);  // "退出"
    ASSERT_NE(Fm_Exit, nullptr);
    realinput::Activate(Fm_Exit);
    realinput::Type("ab");
    realinput::Key(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(Fm_Exit, nullptr);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

// Tab and Shift+Tab from the tree enter the two find boxes; the placeholder goes as with a click.
TEST_F(KeyboardOnlyTest, FindBoxesEnteredByTabTakeOnlyWhatIsTyped)
{
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("春天");
    TTreeNode *summer = AddEvent("夏天");
    realinput::Choose(Fm_Main->N9);   // "显示查找事件功能"
    realinput::Choose(Fm_Main->N23);  // "显示查找文本功能"
    ClickNode(summer);
    realinput::Key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(Fm_Main->Ed_Find->Focused());
    realinput::Type("春");
    EXPECT_EQ(Fm_Main->Ed_Find->Text(), "春");
    realinput::Key(Qt::Key_Return);
    EXPECT_EQ(Fm_Main->TV->Selected(), Node("春天")) << "the typed name was found";
    ClickNode(summer);
    realinput::Key(Qt::Key_Tab);
    ASSERT_TRUE(Fm_Main->Ed_Text->Focused());
    realinput::Type("关键");
    EXPECT_EQ(Fm_Main->Ed_Text->Text(), "关键");
}

// Shift+F10 opens the pop-up menu of the focused tree or editor, whose commands the arrows reach.
TEST_F(KeyboardOnlyTest, ShiftF10OpensThePopUpMenuOfTheTreeAndOfTheEditor)
{
    StartLoggedIn();
    ShowMainWindow();
    ClickNode(AddEvent("A"));
    ASSERT_TRUE(Fm_Main->TV->Focused());
    realinput::Key(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(Fm_Main->PM_TV->IsShown());
    realinput::Choose(Fm_Main->TI_AddNode, realinput::ByKeyboard);
    ASSERT_NE(Fm_AddTree, nullptr);
    delete Fm_AddTree;
    Settle();
    TypeInBody("正文");
    realinput::Key(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(Fm_Main->PM_Text->IsShown());
    realinput::Key(Qt::Key_Escape);
    EXPECT_EQ(Fm_Main->RE_Text->Text(), "正文");
}

}  // namespace
