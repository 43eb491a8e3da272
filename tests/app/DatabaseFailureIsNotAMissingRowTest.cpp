// A command whose row cannot be read (the database locked by another program, a damaged page) says
// so with its cause and keeps the event; only a row really gone from the table is handled as
// missing. A locked database once read as a missing row: selecting an event removed its node as
// "not in the database", and a rename failed with "Field 'setting' not found". A command on a row
// deleted behind the program's back says so in the program's language, and nothing typed is lost.
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include "app/FmAddTree.h"
#include "app/FmAlarm.h"
#include "app/FmMain.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/menus/Menus.h"
#include "skin/controls/SkinSpeedButton.h"
#include "platform/ui/controls/TreeViewControl.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Another program's connection holding the database locked. The program holds its file alone, so
// its own connection first lets go of the lock, as it would have to for anyone else to take it.
class LockedByAnotherProgram {
public:
    LockedByAnotherProgram()
    {
        TADOConnection &own = GetNodeTree().Query->Connection();
        own.Execute("PRAGMA locking_mode=NORMAL");
        own.ExecuteScalar("select count(*) from main");  // the lock goes when this read ends
        FOther.ConnectionString = "Data Source=" + DBPath;
        FOther.Password = LoginPassword;
        FOther.Open();
        FOther.Execute("BEGIN EXCLUSIVE");
    }
    ~LockedByAnotherProgram() { FOther.RollbackTrans(); }

private:
    TADOConnection FOther;
};

class DatabaseFailureIsNotAMissingRowTest : public ProgramFixture {
protected:
    // "A" and "B" at the top level.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        StartLoggedIn();
        ShowMainWindow();
        AddEvent("A");
        AddEvent("B");
    }
    // "A" selected with "typed" typed into its body, and the tree focused again.
    void TypeIntoA()
    {
        ClickNode(Node("A"));
        TypeInBody("typed");
        Fm_Main->TV->SetFocus();
        dialogs.Clear();
    }
    // The user renames the selected event in place: F2, the new title typed over the old, Enter.
    static void Rename(const std::string &title)
    {
        realinput::Key(Qt::Key_F2);
        realinput::Type(title);
        realinput::Key(Qt::Key_Return);
    }
    // The user drags the selected "B" onto "A".
    void DragBOntoA() { realinput::Drag(Fm_Main->TV, At(Node("B")), Fm_Main->TV, At(Node("A"))); }
    static std::string Stored(const char *column, const char *title)
    {
        return GetNodeTree().Query->Connection().ExecuteScalar(std::string("select ") + column +
                                                               " from main where title = '" + title + "'");
    }
    // The one message shown, which starts with `start`.
    void ExpectOneMessageStarting(const std::string &start)
    {
        ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
        EXPECT_EQ(dialogs.MessageTexts()[0].rfind(start, 0), 0u) << dialogs.MessageTexts()[0];
        EXPECT_EQ(dialogs.LastMessage().Icon, DialogIcon::Error);
    }
    // The body typed into "A" is still there, as typed and not saved.
    static void ExpectTypedBodyKept()
    {
        EXPECT_TRUE(Fm_Main->RE_Text->Modified());
        EXPECT_NE(Fm_Main->RE_Text->Text().find("typed"), std::string::npos);
    }
    // What a database held by another program is said as, doing what.
    static std::string Locked(const std::string &doing = "无法读取数据库文件")
    {
        return doing + " [" + DBPath + "]：文件正被其他程序使用，请关闭那个程序后再试。\n详细信息：";
    }
};

TEST_F(DatabaseFailureIsNotAMissingRowTest, SelectingInALockedDatabaseKeepsTheEvent)
{
    ClickNode(Node("A"));
    {
        LockedByAnotherProgram lock;
        ClickNode(Node("B"));
    }
    ASSERT_NE(Node("B"), nullptr) << "the event is still in the database";
    ExpectOneMessageStarting("事件 [B] 的内容无法读取！\n" + Locked());
    EXPECT_EQ(Fm_Main->TV->Items().Count(), 2);

    // Once the other program lets go, the event is there as before.
    dialogs.Clear();
    ClickNode(Node("A"));
    ClickNode(Node("B"));
    EXPECT_TRUE(dialogs.MessageTexts().empty());
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbCurrent]->Text(), "当前事件：B");
}

TEST_F(DatabaseFailureIsNotAMissingRowTest, RenamingInALockedDatabaseSaysWhyAndKeepsTheTitle)
{
    TypeIntoA();
    {
        LockedByAnotherProgram lock;
        Rename("New");
    }
    ExpectOneMessageStarting("事件 [A] 无法改名为 [New]！\n" + Locked());
    EXPECT_EQ(Node("A")->Text(), "A") << "the tree shows the title the database still has";
    EXPECT_EQ(Stored("count(*)", "A"), "1");
    ExpectTypedBodyKept();

    dialogs.Clear();
    Rename("New");
    EXPECT_TRUE(dialogs.MessageTexts().empty());
    EXPECT_EQ(Stored("count(*)", "New"), "1");
}

TEST_F(DatabaseFailureIsNotAMissingRowTest, MovingInALockedDatabaseSaysWhyAndMovesNothing)
{
    const std::string parentOfB = Stored("pid", "B");
    ClickNode(Node("B"));
    {
        LockedByAnotherProgram lock;
        DragBOntoA();
    }
    ExpectOneMessageStarting("事件 [B] 移动失败！\n" + Locked());
    EXPECT_EQ(Node("B")->Parent(), nullptr);
    EXPECT_EQ(Stored("pid", "B"), parentOfB);
}

// Deleting once took the failed look-up after a failed delete for a row gone and removed the node
// of an event still in the database; the reminder settings said the event did not exist; storing
// the order reported success having stored nothing.
TEST_F(DatabaseFailureIsNotAMissingRowTest, OtherCommandsInALockedDatabaseSayWhyAndKeepTheEvent)
{
    struct Case {
        const char *command;
        std::function<void()> act;  // on the selected "B"
        const char *said;
    };
    const Case cases[] = {
        {"delete",
         [this] {
             dialogs.Answer(mrYes);
             realinput::Key(Qt::Key_Delete);
         },
         "事件 [B] 删除失败！\n"},
        {"up", [] { realinput::Click(Fm_Main->Tb_Up); }, "事件 [B] 移动失败！\n"},
        {"reminder",
         [this] {
             ClickNode(Node("B"), Qt::RightButton);
             realinput::Choose(Fm_Main->TI_Alarm);
         },
         "事件 [B] 的提醒设置无法读取！\n"},
        {"store the order", [] { realinput::Choose(Fm_Main->N14); }, "备份失败！\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        ClickNode(Node("B"));
        dialogs.Clear();
        {
            LockedByAnotherProgram lock;
            c.act();
        }
        // Among the delete's question and the body that cannot be read again once it is
        // selected again, the failure said with its cause.
        const std::vector<std::string> said = dialogs.MessageTexts();
        EXPECT_TRUE(std::any_of(said.begin(), said.end(),
                                [&](const std::string &text) { return text.rfind(c.said + Locked(), 0) == 0; }))
            << testing::PrintToString(said);
        ASSERT_NE(Node("B"), nullptr);
        EXPECT_EQ(Node("B")->GetPrevSibling(), Node("A"));
        EXPECT_EQ(Stored("count(*)", "B"), "1");
    }
    EXPECT_EQ(Fm_Alarm, nullptr) << "no reminder window over a row that was not read";
}

TEST_F(DatabaseFailureIsNotAMissingRowTest, ChangingAReminderInALockedDatabaseSaysWhyAndKeepsTheWindow)
{
    ClickNode(Node("B"), Qt::RightButton);
    realinput::Choose(Fm_Main->TI_Alarm);
    TFm_Alarm *form = Fm_Alarm;
    ASSERT_NE(form, nullptr);
    realinput::Activate(form);
    realinput::Click(form->CB_Confirm);  // a reminder on
    realinput::Pick(form->Cb_Type, atHour);
    dialogs.Clear();
    {
        LockedByAnotherProgram lock;
        realinput::Click(form->BT_OK);
    }
    Settle();
    ExpectOneMessageStarting("事件 [B] 的提醒设置保存失败！\n" + Locked());
    EXPECT_EQ(Fm_Alarm, form) << "open with the choices made";
    EXPECT_EQ(Stored("alarmyes", "B"), "0");
}

// A reload that could not read the table once called the database damaged whatever the cause.
TEST_F(DatabaseFailureIsNotAMissingRowTest, AReloadInALockedDatabaseSaysWhyNotThatItIsDamaged)
{
    dialogs.Answer(mrYes);  // refresh
    {
        LockedByAnotherProgram lock;
        realinput::Choose(Fm_Main->N10);
    }
    ASSERT_EQ(dialogs.MessageTexts().size(), 2u);
    EXPECT_EQ(dialogs.MessageTexts()[1].rfind("数据加载失败！\n" + Locked(), 0), 0u) << dialogs.MessageTexts()[1];
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbProgress]->Text(), "数据加载失败！");
}

// A damaged page of the table once read as no row: the event was reported missing and its node
// removed.
TEST_F(DatabaseFailureIsNotAMissingRowTest, SelectingAnEventOnADamagedPageKeepsIt)
{
    // Enough events for the table to spread over pages of its own, the last one's far from the first.
    TADOConnection &own = GetNodeTree().Query->Connection();
    for (int i = 0; i < 40; ++i)
        own.Execute("insert into main (pid, title, maintext) values (0, 'E" + std::to_string(i) + "', zeroblob(900))");
    dialogs.Answer(mrYes);
    realinput::Choose(Fm_Main->N10);  // the list refreshed from the table
    ASSERT_NE(Node("E39"), nullptr);
    dialogs.Clear();

    // Every page but the first two (the schema and the table's root) damaged behind the program's
    // back, and the program's copies of them let go, as a page falls out of its cache.
    const int pageSize = std::stoi(own.ExecuteScalar("PRAGMA page_size"));
    const int pages = std::stoi(own.ExecuteScalar("PRAGMA page_count"));
    own.Execute("PRAGMA shrink_memory");
    {
        std::fstream file(DBPath, std::ios::in | std::ios::out | std::ios::binary);
        for (int page = 2; page < pages; ++page) {
            file.seekp(static_cast<std::streamoff>(page) * pageSize + 8);
            file.write(std::string(64, '\xff').data(), 64);
        }
    }
    ClickNode(Node("E39"));
    ExpectOneMessageStarting("事件 [E39] 的内容无法读取！\n无法读取数据库文件 [" + DBPath + "]：文件已损坏（不完整或内容被改动）。");
    // The detail last, the statement on the same line as SQLite's words.
    EXPECT_EQ(dialogs.MessageTexts()[0].substr(dialogs.MessageTexts()[0].rfind('\n')),
              "\n详细信息：database disk image is malformed (select id,pid,title,priority,alarmtime,alarmtype,"
              "alarmdate,alarmyes,setting from main where id = :In_ID)");
    EXPECT_NE(Node("E39"), nullptr);
}

// An add that fails once closed its window, and the title typed into it went with it.
TEST_F(DatabaseFailureIsNotAMissingRowTest, AddingInALockedDatabaseSaysWhyAndKeepsWhatWasTyped)
{
    ClickNode(Node("B"));
    realinput::Click(Fm_Main->Tb_Add);
    TFm_AddTree *form = Fm_AddTree;
    ASSERT_NE(form, nullptr);
    realinput::Activate(form);
    realinput::Click(form->Ed_Title);
    realinput::Type("C");
    {
        LockedByAnotherProgram lock;
        realinput::Click(form->BT_OK);
    }
    Settle();
    ExpectOneMessageStarting("事件 [C] 添加失败！\n" + Locked("无法写入数据库文件"));
    ASSERT_EQ(Fm_AddTree, form);
    EXPECT_EQ(form->Ed_Title->Text(), "C");
    EXPECT_EQ(Node("C"), nullptr);

    realinput::Click(form->BT_OK);
    Settle();
    EXPECT_EQ(Fm_AddTree, nullptr);
    ASSERT_NE(Node("C"), nullptr);
    EXPECT_EQ(Stored("count(*)", "C"), "1");
}

TEST_F(DatabaseFailureIsNotAMissingRowTest, ACommandOnARowDeletedElsewhereSaysSoInWords)
{
    TypeIntoA();
    GetNodeTree().Query->Connection().Execute("delete from main where title = 'A'");
    Rename("New");
    ExpectOneMessageStarting("事件 [A] 无法改名为 [New]！\n要修改的记录在数据库中不存在");
    EXPECT_EQ(Node("A")->Text(), "A");
    ExpectTypedBodyKept();  // for the user to copy

    dialogs.Answer(mrNo);  // the body is not saved
    ClickNode(Node("B"));
    GetNodeTree().Query->Connection().Execute("delete from main where title = 'B'");
    dialogs.Clear();
    DragBOntoA();
    ExpectOneMessageStarting("事件 [B] 移动失败！\n要修改的记录在数据库中不存在");
    EXPECT_EQ(Node("B")->Parent(), nullptr);
}

}  // namespace
