// The start block when the settings file cannot be written: the cause is shown and the program
// ends, where it used to abort with an uncaught error.
#include "ProgramFixture.h"

#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "app/Startup.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/db/Connection.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/menus/Menus.h"
#include "tests/support/RealInput.h"

#include <QDir>

namespace {

class StartupTest : public ProgramFixture {};

TEST_F(StartupTest, AnUnwritableSettingsFileIsReportedAndEndsTheProgram)
{
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(ProgramPath("Config.ini"))));  // a folder in its place
    bool asked = false;
    Application->ModalRunner = [&](TForm *) { asked = true; };
    EXPECT_FALSE(StartProgram());
    Application->ModalRunner = nullptr;
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Unable to write to " + ProgramPath("Config.ini") + "."});
    EXPECT_EQ(dialogs.LastMessage().Icon, DialogIcon::Error);
    EXPECT_EQ(Fm_Main, nullptr);
    EXPECT_EQ(FM_Login, nullptr);
    EXPECT_FALSE(asked);  // no log-in window for a program that cannot start
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(StartupTest, LeftOverPasswordChangeCopiesGoBeforeTheLogIn)
{
    // A change cut short by a crash: perhaps the database without its password.
    const std::string copy = ProgramPath("DB\\Mossbrook.mdb") + ".rekey";
    WriteFileAtomically(copy, "copy");
    WriteFileAtomically(copy + "-journal", "journal");
    bool goneAtLogIn = false;
    Start([&](TFM_Login *login) {
        goneAtLogIn = !FileExists(copy) && !FileExists(copy + "-journal");
        TypeAndLogIn(login, "");
    });
    EXPECT_TRUE(goneAtLogIn);
    EXPECT_TRUE(LoggedIn);
}

// A copy of the program whose data could not be loaded (here a table it cannot read the tree from)
// shows an empty tree: closing it must not put that empty tree in place of the structure files.
TEST_F(StartupTest, ACopyThatFailedToLoadWritesNoStructureFiles)
{
    {
        TADOConnection database;
        database.ConnectionString = "Data Source=" + ProgramPath("DB\\Mossbrook.mdb");
        database.Open();
        database.Execute("DROP TABLE main");
        database.Execute("CREATE TABLE main (id INTEGER PRIMARY KEY AUTOINCREMENT, pid INTEGER, title TEXT)");
    }
    WriteFileAtomically(ProgramPath("Structure\\Tree.tr"), "tree of an earlier run");
    WriteFileAtomically(ProgramPath("Structure\\Pointer.tr"), "pointers of an earlier run");
    StartLoggedIn();
    ASSERT_EQ(dialogs.MessageTexts().back(), "数据库已损坏，数据加载失败！");
    ShowMainWindow();
    dialogs.Answer(mrYes);  // "你确定要退出吗？"
    realinput::Choose(Fm_Main->N34);
    ASSERT_TRUE(Application->Terminated());
    EXPECT_EQ(ReadFileBytes(ProgramPath("Structure\\Tree.tr")), "tree of an earlier run");
    EXPECT_EQ(ReadFileBytes(ProgramPath("Structure\\Pointer.tr")), "pointers of an earlier run");
}

}  // namespace
