// Structure files that no longer show the table are never trusted at start-up: whatever changed the
// table after the files were written (a kill before they were rewritten, another writer), or files
// of another store put in their place, the log-in shows the table's tree and writes it back.
#include "ProgramFixture.h"

#include "app/FmAddTree.h"
#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Stream.h"
#include "platform/db/Connection.h"
#include "platform/ui/controls/TreeView.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/kernel/Application.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class StaleStructureFilesTest : public ProgramFixture {
protected:
    // The tree as the main window shows it: a line per node, indented by level, "!" for a reminder.
    static std::string Shown()
    {
        std::string text;
        TTreeNodes &items = Fm_Main->TV->Items();
        for (int i = 0; i < items.Count(); ++i) {
            TTreeNode *node = items.Item(i);
            text += std::string(static_cast<size_t>(node->Level()), ' ') + node->Text() +
                    (node->ImageIndex() == imgAlarm ? "!" : "") + "\n";
        }
        return text;
    }

    // The run ends as a kill would end it: its windows and store go without writing anything.
    void EndRunWithoutClosing()
    {
        delete Fm_AddTree;
        delete FM_Login;
        ResetNodeTree();
        delete Fm_Main;
        Settle();
        LoggedIn = false;
        Application->ResetTerminated();
        AlarmQueue.reset();
        AlarmShown.reset();
    }

    static void ChangeTable(const std::string &sql)
    {
        TADOConnection table;
        table.ConnectionString = "Data Source=" + ProgramPath("DB\\Mossbrook.mdb");
        table.Open();
        table.Execute(sql);
    }
};

TEST_F(StaleStructureFilesTest, TheLogInShowsTheTableWhateverChangedItBehindTheFiles)
{
    struct Change {
        const char *name;
        std::function<void()> make;
        std::string shown;
    };
    std::string otherTree, otherPointer;  // the structure files of another store of three events
    const std::vector<Change> changes = {
        {"an event retitled", [] { ChangeTable("update main set title = '改名' where title = '会议'"); },
         "工作\n 改名\n生活\n"},
        {"an event moved", [] { ChangeTable("update main set pid = (select id from main where title = '生活') "
                                            "where title = '会议'"); },
         "工作\n生活\n 会议\n"},
        {"an event deleted", [] { ChangeTable("delete from main where title = '会议'"); }, "工作\n生活\n"},
        {"a reminder switched on", [] { ChangeTable("update main set alarmyes = 1 where title = '生活'"); },
         "工作\n 会议\n生活!\n"},
        {"another store's files", [&] {
             WriteFileAtomically(TreeFilePath, otherTree);
             WriteFileAtomically(PointerFilePath, otherPointer);
         },
         "工作\n 会议\n生活\n"},
    };
    // Three events of another store: as many nodes as this one has, under other ids and titles.
    StartLoggedIn();
    AddEvent("甲");
    AddEvent("乙");
    AddEvent("丙");
    otherTree = ReadFileBytes(TreeFilePath);
    otherPointer = ReadFileBytes(PointerFilePath);
    EndRunWithoutClosing();

    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        SetUp();
        StartLoggedIn();
        AddEvent("工作");
        AddEvent("会议", true);
        Fm_Main->TV->SetSelected(Node("工作"));
        AddEvent("生活");
        ASSERT_EQ(Shown(), "工作\n 会议\n生活\n");
        EndRunWithoutClosing();  // the files as the last change wrote them, stamped

        change.make();
        StartLoggedIn();
        EXPECT_EQ(Shown(), change.shown);
        // Shown from the table, the files are not vouched for: the next start compares them again.
        EndRunWithoutClosing();
        StartLoggedIn();
        EXPECT_EQ(Shown(), change.shown);
        EndRunWithoutClosing();
    }
}

// The log-in reads the structure files and the reminders ahead while it checks the password: a
// refused password shows none of it, and the next log-in shows the store whole.
TEST_F(StaleStructureFilesTest, ARefusedLogInShowsNothingReadAheadAndTheNextShowsTheStore)
{
    StartLoggedIn();
    AddEvent("工作");
    AddEvent("会议", true, "day", EncodeTime(9, 0, 0, 0));
    ASSERT_EQ(Shown(), "工作\n 会议!\n");
    EndRunWithoutClosing();  // the files as the add wrote them, stamped
    SetDatabasePassword("abc");
    AlarmBuffers.clear();
    AlarmCount = 0;

    int nodesWhenRefused = -1, remindersWhenRefused = -1;
    Start([&](TFM_Login *login) {
        TypeAndLogIn(login, "nope");
        nodesWhenRefused = Fm_Main->TV->Items().Count();
        remindersWhenRefused = AlarmCount;
        TypeAndLogIn(login, "abc");
    });
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"密码错误，请重新输入！"});
    EXPECT_EQ(nodesWhenRefused, 0);
    EXPECT_EQ(remindersWhenRefused, 0);
    ASSERT_TRUE(LoggedIn);
    EXPECT_EQ(Shown(), "工作\n 会议!\n");
    ASSERT_EQ(AlarmCount, 1);
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).Title(), "会议");
}

}  // namespace
