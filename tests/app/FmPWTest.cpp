// The settings window: the password change flows checked by opening the database afterwards, the
// remembered password's bytes, Enter moving between the boxes, and the log-in picture choice.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "app/FmPW.h"
#include "app/WrenReg.h"
#include "notes/MossTree.h"
#include "notes/NoteSchema.h"
#include "platform/core/IniFile.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Stream.h"
#include "platform/db/Connection.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"

namespace {

class FmPWTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetProgramDir(dir.path().toStdString() + "/");
        DBPath = ProgramPath("DB\\Mossbrook.mdb");
        ASSERT_TRUE(CreateNoteDatabase(DBPath));
        OpenSettingsWindow();
        ASSERT_NE(FM_PW, nullptr);
        form = FM_PW;
    }
    void TearDown() override
    {
        delete FM_PW;
        Settle();
        SetProgramDir("");
    }
    static void Settle() { Application->ProcessMessages(); }

    void SetDatabasePassword(const std::string &from, const std::string &to)
    {
        TADOConnection connection;
        connection.ConnectionString = "Data Source=" + DBPath;
        connection.Password = from;
        connection.Open();
        connection.ChangePassword(to, from);
        connection.Close();
    }
    static bool Opens(const std::string &password)
    {
        LoginPassword = password;
        TNodeTree tree;
        return tree.LoginDB();
    }
    std::string Stored(const char *section, const char *key)
    {
        return TIniFile(ProgramPath("Config.ini")).ReadString(section, key, "<none>");
    }
    void Type(const std::string &oldPassword, const std::string &newPassword, const std::string &again)
    {
        form->ED_OPD->SetText(oldPassword);
        form->ED_NPD->SetText(newPassword);
        form->Ed_CPD->SetText(again);
    }

    QTemporaryDir dir;
    DialogScript dialogs;
    TFM_PW *form = nullptr;
};

TEST_F(FmPWTest, OpensOnceOnThePicturePage)
{
    EXPECT_EQ(form->Caption(), "Mossbrook 系统设置");
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->SPC_Setting->ActivePage(), form->STS_Theme);
    EXPECT_EQ(form->SPC_Setting->PageCount(), 2);
    EXPECT_EQ(form->STS_Pass->Caption(), "密码修改");
    OpenSettingsWindow();
    EXPECT_EQ(FM_PW, form);
    form->Bt_Cancel->Click();
    EXPECT_EQ(FM_PW, nullptr);
    Settle();
    EXPECT_FALSE(Application->HasForm(form));
}

TEST_F(FmPWTest, MismatchClearsBothNewBoxesAndStoresNothing)
{
    Type("old", "abc", "abd");
    form->Bt_OK->Click();
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"您两次输入的密码不一致，请重新输入！"});
    EXPECT_EQ(form->ED_OPD->Text(), "old");
    EXPECT_EQ(form->ED_NPD->Text(), "");
    EXPECT_EQ(form->Ed_CPD->Text(), "");
    EXPECT_EQ(FM_PW, form);
    EXPECT_EQ(Stored("Setting", "PS"), "<none>");
    EXPECT_TRUE(Opens(""));
}

TEST_F(FmPWTest, WrongOldPasswordKeepsEverything)
{
    SetDatabasePassword("", "abc");
    Type("abx", "new", "new");
    form->Bt_OK->Click();
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"您输入的旧密码错误，请重新输入！"});
    EXPECT_EQ(FM_PW, form);
    EXPECT_EQ(form->ED_NPD->Text(), "new");
    EXPECT_EQ(Stored("Setting", "PS"), "<none>");
    EXPECT_TRUE(Opens("abc"));
}

TEST_F(FmPWTest, EnterInTheConfirmationBoxChangesAndRemembersThePassword)
{
    Type("", "abc", "abc");
    EXPECT_EQ(form->Ed_CPD->Perform(WM_CHAR, U'\r'), 1);  // swallowed
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"修改密码成功！"});
    EXPECT_EQ(Stored("Setting", "PS"), "6162630D0A");
    EXPECT_EQ(FM_PW, nullptr);
    EXPECT_TRUE(Opens("abc"));
    EXPECT_FALSE(Opens(""));
}

TEST_F(FmPWTest, EmptyNewPasswordRemovesThePassword)
{
    SetDatabasePassword("", "abc");
    Type("abc", "", "");
    form->Bt_OK->Click();
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"修改密码成功！"});
    EXPECT_EQ(Stored("Setting", "PS"), "0D0A");
    EXPECT_TRUE(Opens(""));
}

TEST_F(FmPWTest, MissingDatabaseSaysNothingAndStoresNothing)
{
    DBPath = ProgramPath("DB\\Gone.mdb");
    Type("", "abc", "abc");
    form->Bt_OK->Click();
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_EQ(FM_PW, form);
    EXPECT_EQ(Stored("Setting", "PS"), "<none>");
}

TEST_F(FmPWTest, EnterMovesFromBoxToBoxWithoutTyping)
{
    form->SPC_Setting->SetActivePage(form->STS_Pass);
    form->ED_OPD->SetText("x");
    EXPECT_EQ(form->ED_OPD->Perform(WM_CHAR, U'\r'), 1);
    EXPECT_EQ(form->ED_OPD->Text(), "x");
    EXPECT_EQ(form->ActiveControl(), form->ED_NPD);
    EXPECT_EQ(form->ED_NPD->Perform(WM_CHAR, U'\r'), 1);
    EXPECT_EQ(form->ActiveControl(), form->Ed_CPD);
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(FmPWTest, PictureChoice)
{
    const std::string good = dir.path().toStdString() + "/login.bmp";
    QImage image(186, 466, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(QString::fromStdString(good), "BMP"));
    const std::string broken = dir.path().toStdString() + "/broken.jpg";
    WriteFileAtomically(broken, "not a picture");

    dialogs.AnswerFile(std::nullopt);  // cancelled: nothing changes
    form->BT_Open->Click();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].Filter, "All|*.jpg;*.jpeg;*.bmp;*.gif;*.ico;*.emf;*.wmf");
    EXPECT_EQ(Stored("Form", "Skin"), "<none>");

    dialogs.AnswerFile(good);
    form->BT_Open->Click();
    EXPECT_EQ(form->Ed_Skin->Text(), good);
    EXPECT_EQ(Stored("Form", "Skin"), good);

    // A file that does not decode is refused with its cause and never becomes the picture to show.
    dialogs.Clear();
    dialogs.AnswerFile(broken);
    form->BT_Open->Click();
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_EQ(dialogs.LastMessage().Icon, DialogIcon::Error);
    EXPECT_NE(dialogs.MessageTexts()[0].find(broken), std::string::npos);
    EXPECT_EQ(form->Ed_Skin->Text(), good);
    EXPECT_EQ(Stored("Form", "Skin"), good);

    form->Close();  // a new window shows the stored path
    Settle();
    OpenSettingsWindow();
    EXPECT_EQ(FM_PW->Ed_Skin->Text(), good);
}

}  // namespace
