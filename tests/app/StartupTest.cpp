// The start block when the settings file cannot be written: the cause is said and the program runs
// on, writing the settings once it can.
#include "ProgramFixture.h"

#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "appvars/WrenReg.h"
#include "platform/ui/kernel/Timer.h"
#include "app/Startup.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "notes/NoteSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/Sqlite_p.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/menus/Menus.h"
#include "tests/support/RealInput.h"

#include "tests/support/FaultyDisk.h"

#include <QDir>

#include <optional>

namespace {

class StartupTest : public ProgramFixture {};

// What the program says when it cannot write its settings at start, and that it runs on.
const std::string RunsOn = "\n\n程序将继续运行：可以登陆、查看事件和接收提醒；设置会在可以写入时保存。";

TEST_F(StartupTest, SettingsTheFolderRefusesAtTheFirstStartAreSaidAndWrittenOnceItCan)
{
    const std::string config = ProgramPath("Config.ini");
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(config)));  // a folder in its place
    StartLoggedIn();  // the log-in window still opens and the notes are read
    EXPECT_EQ(dialogs.MessageTexts(),
              std::vector<std::string>{"无法写入设置文件 [" + config + "]：这是一个文件夹，不是文件。\n详细信息：Is a directory" + RunsOn});
    EXPECT_EQ(dialogs.LastMessage().Icon, DialogIcon::Warning);
    EXPECT_TRUE(Fm_Main->TM_Alarm->Enabled()) << "the notes are loaded and the reminders checked";
    EXPECT_NE(AddEvent("kept"), nullptr);

    Tick();
    EXPECT_FALSE(FileExists(config)) << "still refused: nothing more is said";
    EXPECT_EQ(dialogs.MessageTexts().size(), 1u);
    ASSERT_TRUE(QDir().rmdir(QString::fromStdString(config)));
    Tick();
    EXPECT_EQ(Config("Date", "Now"), "2011/4/6") << "written once the file can be";
    EXPECT_EQ(Config("Color", "Window"), "clWhite");
}

TEST_F(StartupTest, ADayChangeTheFullDiskRefusesIsSaidAndYesterdaysAcknowledgementsCountForNothing)
{
    // Big enough that rewriting it needs more room than the disk has.
    WriteConfig("[Date]\r\nNow=2011/4/5\r\n[Call Setting]\r\nCalled=370D0A\r\n[Setting]\r\nFont Name=" +
                std::string(600, 'F') + "\r\n");
    std::optional<FullDisk> full(std::in_place, 512);
    Start([&](TFM_Login *login) {
        full.reset();  // room again, for the log-in and what follows
        TypeAndLogIn(login, "");
    });
    ASSERT_TRUE(LoggedIn);
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_EQ(dialogs.MessageTexts()[0].rfind("无法写入设置文件 [" + ProgramPath("Config.ini") + "]：磁盘已满，请腾出磁盘空间后再试。", 0), 0u)
        << dialogs.MessageTexts()[0];
    EXPECT_NE(dialogs.MessageTexts()[0].find(RunsOn), std::string::npos);
    EXPECT_EQ(AlarmShown->Count(), 0) << "the list the file still holds is yesterday's";

    Tick();
    EXPECT_EQ(Config("Date", "Now"), "2011/4/6");
    EXPECT_EQ(Config("Call Setting", "Called"), "<none>");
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
        // Every column of the notes, the log-in finds, but ordered by a collation only the program
        // that made the table knew: the tree's order cannot be read.
        TADOConnection database;
        database.ConnectionString = "Data Source=" + ProgramPath("DB\\Mossbrook.mdb");
        database.Open();
        sqlite3_create_collation(database.Handle(), "elsewhere", SQLITE_UTF8, nullptr,
                                 [](void *, int, const void *, int, const void *) { return 0; });
        database.Execute("DROP TABLE main");
        database.Execute(StringReplaceAll(NoteSchemaSql, "priority INTEGER", "priority INTEGER COLLATE elsewhere"));
    }
    WriteFileAtomically(ProgramPath("Structure\\Tree.tr"), "tree of an earlier run");
    WriteFileAtomically(ProgramPath("Structure\\Pointer.tr"), "pointers of an earlier run");
    StartLoggedIn();
    ASSERT_EQ(dialogs.MessageTexts().back().rfind("数据库已损坏，数据加载失败！\n", 0), 0u) << dialogs.MessageTexts().back();
    ShowMainWindow();
    dialogs.Answer(mrYes);  // "你确定要退出吗？"
    realinput::Choose(Fm_Main->N34);
    ASSERT_TRUE(Application->Terminated());
    EXPECT_EQ(ReadFileBytes(ProgramPath("Structure\\Tree.tr")), "tree of an earlier run");
    EXPECT_EQ(ReadFileBytes(ProgramPath("Structure\\Pointer.tr")), "pointers of an earlier run");
}

}  // namespace
