// The settings window: the password change flows checked by opening the database afterwards, the
// remembered password's bytes, Enter moving between the boxes, and the log-in picture choice.
#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "app/FmLogin.h"
#include "app/FmPW.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Stream.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Image.h"
#include "platform/ui/controls/PageControl.h"
#include "skin/controls/SkinButton.h"
#include "skin/controls/SkinPageControl.h"
#include "skin/controls/SkinSpeedButton.h"
#include "tests/support/RealInput.h"

namespace {

// The user opens the settings window's password page (where its OK and cancel buttons are) by its tab.
void OpenPasswordPageOf(TFM_PW *form)
{
    // Activating the window first makes the tab click land in it.
    realinput::Activate(form);
    // Tab 1 is the second tab; the click goes to its centre.
    const TRect tab = form->SPC_Setting->TabRect(1);
    realinput::Click(form->SPC_Setting, Point((tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2));
    ASSERT_EQ(form->SPC_Setting->ActivePage(), form->STS_Pass);
}

// Each test starts with the settings window open and keeps it in `form`; FM_PW points at the open
// window and goes back to null when it closes, as the checks below show.
class FmPWTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        OpenSettingsWindow();
        ASSERT_NE(FM_PW, nullptr);
        form = FM_PW;
    }
    void TearDown() override
    {
        // Most tests close the window, leaving FM_PW null, and deleting a null pointer does
        // nothing.
        delete FM_PW;
        ProgramFixture::TearDown();
    }

    // Sets the log-in password and tries to open the database with a fresh tree, so the result
    // shows which password the stored database takes now.
    static bool Opens(const std::string &password)
    {
        LoginPassword = password;
        TNodeTree tree;
        return tree.LoginDB();
    }
    void OpenPasswordPage() { OpenPasswordPageOf(form); }
    // ... and types the three passwords, Enter taking the focus from box to box.
    void Type(const std::string &oldPassword, const std::string &newPassword, const std::string &again)
    {
        // The old-password box is clicked, and each Enter moves the focus on to the next box.
        OpenPasswordPage();
        realinput::Click(form->ED_OPD);
        realinput::Type(oldPassword);
        realinput::Key(Qt::Key_Return);
        realinput::Type(newPassword);
        realinput::Key(Qt::Key_Return);
        realinput::Type(again);
    }

    TFM_PW *form = nullptr;
};

// The window opens on the theme page, a second open returns the same window, and Cancel closes it
// and, once events have run, removes it from the application.
TEST_F(FmPWTest, OpensOnceOnThePicturePage)
{
    EXPECT_EQ(form->Caption(), "Mossbrook 系统设置");
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->SPC_Setting->ActivePage(), form->STS_Theme);
    EXPECT_EQ(form->SPC_Setting->PageCount(), 2);
    EXPECT_EQ(form->STS_Pass->Caption(), "密码修改");
    OpenSettingsWindow();
    EXPECT_EQ(FM_PW, form);
    OpenPasswordPage();
    realinput::Click(form->Bt_Cancel);
    EXPECT_EQ(FM_PW, nullptr);
    Settle();
    EXPECT_FALSE(Application->HasForm(form));
}

// The page is chosen by its tab, and Tab and Space reach the skinned buttons.
TEST_F(FmPWTest, KeyboardReachesTheSkinnedButtonsOfThePasswordPage)
{
    // From the confirmation box, Tab goes to OK and then to Cancel.
    OpenPasswordPage();
    realinput::Click(form->Ed_CPD);
    realinput::Key(Qt::Key_Tab);
    EXPECT_TRUE(form->Bt_OK->Focused());
    realinput::Key(Qt::Key_Tab);
    ASSERT_TRUE(form->Bt_Cancel->Focused());
    realinput::Key(Qt::Key_Space);
    EXPECT_EQ(FM_PW, nullptr) << "Space on the cancel button closed the window";
}

// Only the two new boxes are emptied; the old password stays typed, the window stays open, nothing
// is written and the database still opens with no password.
TEST_F(FmPWTest, MismatchClearsBothNewBoxesAndStoresNothing)
{
    Type("old", "abc", "abd");
    realinput::Click(form->Bt_OK);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"您两次输入的密码不一致，请重新输入！"});
    EXPECT_EQ(form->ED_OPD->Text(), "old");
    EXPECT_EQ(form->ED_NPD->Text(), "");
    EXPECT_EQ(form->Ed_CPD->Text(), "");
    EXPECT_EQ(FM_PW, form);
    EXPECT_EQ(Config("Setting", "PS"), "<none>");
    EXPECT_TRUE(Opens(""));
}

// With the database password set to "abc", a wrong old password keeps the window and the typed new
// password, writes nothing, and the database still opens with "abc".
TEST_F(FmPWTest, WrongOldPasswordKeepsEverything)
{
    SetDatabasePassword("abc");
    Type("abx", "new", "new");
    realinput::Click(form->Bt_OK);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"您输入的旧密码错误，请重新输入！"});
    EXPECT_EQ(FM_PW, form);
    EXPECT_EQ(form->ED_NPD->Text(), "new");
    EXPECT_EQ(Config("Setting", "PS"), "<none>");
    EXPECT_TRUE(Opens("abc"));
}

// Enter in the last box does what OK does: the password changes, is written under Setting/PS and
// the window closes.
TEST_F(FmPWTest, EnterInTheConfirmationBoxChangesAndRemembersThePassword)
{
    Type("", "abc", "abc");
    realinput::Key(Qt::Key_Return);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"修改密码成功！"});
    EXPECT_EQ(Config("Setting", "PS"), "6162630D0A");
    EXPECT_EQ(FM_PW, nullptr);
    EXPECT_TRUE(Opens("abc"));
    // The old, empty password no longer opens the database.
    EXPECT_FALSE(Opens(""));
}

// An empty new password typed in both boxes leaves a database that opens with no password.
TEST_F(FmPWTest, EmptyNewPasswordRemovesThePassword)
{
    SetDatabasePassword("abc");
    Type("abc", "", "");
    realinput::Click(form->Bt_OK);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"修改密码成功！"});
    EXPECT_EQ(Config("Setting", "PS"), "0D0A");
    EXPECT_TRUE(Opens(""));
}

// Pointed at a file that does not exist, OK shows no message, keeps the window open and writes
// nothing.
TEST_F(FmPWTest, MissingDatabaseSaysNothingAndStoresNothing)
{
    DBPath = ProgramPath("DB\\Gone.mdb");
    Type("", "abc", "abc");
    realinput::Click(form->Bt_OK);
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_EQ(FM_PW, form);
    EXPECT_EQ(Config("Setting", "PS"), "<none>");
}

// Enter only moves the focus: it types nothing into the next box and shows no dialog.
TEST_F(FmPWTest, EnterMovesFromBoxToBoxWithoutTyping)
{
    OpenPasswordPage();
    realinput::Click(form->ED_OPD);
    realinput::Type("x");
    realinput::Key(Qt::Key_Return);
    EXPECT_EQ(form->ED_OPD->Text(), "x");
    EXPECT_TRUE(form->ED_NPD->Focused());
    realinput::Key(Qt::Key_Return);
    EXPECT_TRUE(form->Ed_CPD->Focused());
    EXPECT_EQ(form->ED_NPD->Text(), "");
    EXPECT_TRUE(dialogs.Calls().empty());
}

// Picking a picture stores its path only when the file decodes; a cancel or a broken file leaves
// the box and the setting as they were.
TEST_F(FmPWTest, PictureChoice)
{
    const std::string good = Path("login.bmp");
    // A real 186 by 466 bitmap is made to be picked, next to a .jpg file whose bytes are plain
    // text.
    QImage image(186, 466, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(QString::fromStdString(good), "BMP"));
    const std::string broken = Path("broken.jpg");
    WriteFileAtomically(broken, "not a picture");

    dialogs.AnswerFile(std::nullopt);  // cancelled: nothing changes
    realinput::Click(form->BT_Open);
    // The file dialog is shown once, with the filter listing the picture types accepted.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].Filter, "All|*.jpg;*.jpeg;*.bmp;*.gif;*.ico;*.emf;*.wmf");
    EXPECT_EQ(Config("Form", "Skin"), "<none>");

    dialogs.AnswerFile(good);
    realinput::Click(form->BT_Open);
    EXPECT_EQ(form->Ed_Skin->Text(), good);
    EXPECT_EQ(Config("Form", "Skin"), good);

    // A file that does not decode is refused with its cause and never becomes the picture to show.
    dialogs.Clear();
    dialogs.AnswerFile(broken);
    realinput::Click(form->BT_Open);
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    // The refusal is an error message with the decoder's own detail after the fixed text.
    EXPECT_EQ(dialogs.LastMessage().Icon, DialogIcon::Error);
    EXPECT_EQ(dialogs.MessageTexts()[0], "无法读取图片 [" + broken +
                                             "]：文件已损坏，或不是它的扩展名所说的图片格式。\n"
                                             "详细信息：JPEG error: not a JPEG file (no start-of-image marker)");
    EXPECT_EQ(form->Ed_Skin->Text(), good);
    EXPECT_EQ(Config("Form", "Skin"), good);

    // The new window takes its path from the stored setting, not from the closed one.
    form->Close();  // a new window shows the stored path
    Settle();
    OpenSettingsWindow();
    EXPECT_EQ(FM_PW->Ed_Skin->Text(), good);
}

// The settings window opened from the log-in window's settings button.
class FmPWLoginTest : public ProgramFixture {};

// The log-in window is modal; the settings window it opens must still take the user's input.
TEST_F(FmPWLoginTest, SettingsWindowIsNotBlockedByTheModalLogInWindow)
{
    // The callback runs while the modal log-in window is up, and logs in with an empty password at
    // the end.
    Start([&](TFM_Login *login) {
        realinput::Click(login->BT_Setting);
        ASSERT_NE(FM_PW, nullptr);
        OpenPasswordPageOf(FM_PW);
        realinput::Click(FM_PW->Bt_Cancel);
        Settle();
        EXPECT_EQ(FM_PW, nullptr);  // the click reached it and closed it
        TypeAndLogIn(login, "");
    });
}

// While settings are open the log-in button is off and the log-in window is not on top; the chosen
// picture shows on it at once and closing settings turns both back.
TEST_F(FmPWLoginTest, PictureShowsAtOnceAndTheLogInWindowComesBackOnClose)
{
    const std::string picture = Path("login.bmp");
    QImage image(186, 466, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(QString::fromStdString(picture), "BMP"));
    Start([&](TFM_Login *login) {
        realinput::Click(login->BT_Setting);
        ASSERT_NE(FM_PW, nullptr);
        TFM_PW *settings = FM_PW;
        EXPECT_FALSE(login->BT_Login->Enabled());
        EXPECT_NE(login->FormStyle(), fsStayOnTop);
        // A second click on the settings button brings up no second window.
        realinput::Click(login->BT_Setting);  // at most one
        EXPECT_EQ(FM_PW, settings);

        dialogs.AnswerFile(picture);
        realinput::Click(settings->BT_Open);
        // 186 is the width of the bitmap made above, so the log-in picture is the chosen file.
        EXPECT_EQ(login->Image1->Picture().Width(), 186);
        EXPECT_EQ(Config("Form", "Skin"), picture);

        OpenPasswordPageOf(settings);
        realinput::Click(settings->Bt_Cancel);
        Settle();
        EXPECT_EQ(FM_PW, nullptr);
        EXPECT_TRUE(login->BT_Login->Enabled());
        EXPECT_EQ(login->FormStyle(), fsStayOnTop);
        TypeAndLogIn(login, "");
    });
    EXPECT_TRUE(LoggedIn);
}

}  // namespace
