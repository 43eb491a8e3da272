// The tree rebuilt from the table: at start-up when the tree view cannot read the structure files (a
// line that skips a level), the main window takes the table's tree, says so, rewrites the files and
// checks the reminders; a reload checks the reminders the table holds now, not those read before.
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include "app/FmMain.h"
#include "app/FmMsg.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/menus/Menus.h"

namespace {

class StructureFilesFallBackTest : public ProgramFixture {
protected:
    static std::string Shape()  // "caption:image" per node, a blank per level
    {
        std::string text;
        TTreeNodes &items = Fm_Main->TV->Items();
        for (int i = 0; i < items.Count(); ++i) {
            TTreeNode *n = items.Item(i);
            text += std::string(static_cast<size_t>(n->Level()), ' ') + n->Text() + ":" + std::to_string(n->ImageIndex()) + "\n";
        }
        return text;
    }
    // The user quits from the menu; the next start finds what this run left behind.
    void Quit()
    {
        ShowMainWindow();
        dialogs.Answer(mrYes);  // "你确定要退出吗？"
        realinput::Choose(Fm_Main->N34);
        ASSERT_TRUE(Application->Terminated());
        Fm_Main->Release();
        Settle();
        Fm_Main = nullptr;
        ResetNodeTree();
        Application->ResetTerminated();
        dialogs.Clear();
    }
};

TEST_F(StructureFilesFallBackTest, ATreeFileThatSkipsALevelGivesTheTablesTreeWithItsReminders)
{
    StartLoggedIn();
    AddEvent("工作");
    AddEvent("会议", true);
    AddEvent("周报", true);
    Fm_Main->TV->SetSelected(Node("会议"));
    AddEvent("杂项", false, "day", EncodeTime(10, 0, 0, 0));
    Fm_Main->TV->SetSelected(Node("工作"));
    AddEvent("生活");
    Quit();
    const std::string written = "工作\r\n\t会议\r\n\t\t周报\r\n\t杂项\r\n生活\r\n";
    ASSERT_EQ(FromAnsi(ReadFileBytes(TreeFilePath)), written);
    // As many lines as the pointer file has records, so only reading the tree can find the fault.
    WriteFileAtomically(TreeFilePath, ToAnsi("工作\r\n\t\t\t会议\r\n\t\t周报\r\n\t杂项\r\n生活\r\n"));

    StartLoggedIn();
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"刷新数据成功！"});
    EXPECT_EQ(Shape(), "工作:0\n 会议:0\n  周报:1\n 杂项:2\n生活:0\n");
    EXPECT_EQ(Fm_Main->TV->Selected(), Fm_Main->TV->Items().Item(0));
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbProgress]->Text(), "刷新数据成功！");
    EXPECT_EQ(FromAnsi(ReadFileBytes(TreeFilePath)), written);
    ASSERT_TRUE(Fm_Main->TM_Alarm->Enabled());
    SetNow(EncodeDate(2011, 4, 6) + EncodeTime(10, 0, 0, 0));
    Tick();
    ASSERT_NE(FM_Msg, nullptr);
    EXPECT_EQ(FM_Msg->Lb_Node->Caption(), "杂项");
}

TEST_F(StructureFilesFallBackTest, AReloadChecksTheRemindersTheTableHoldsNow)
{
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("工作", false, "day", EncodeTime(10, 0, 0, 0));
    AddEvent("会议", false, "day", EncodeTime(10, 1, 0, 0));
    // Another copy's work, or a restored backup: one reminder is off in the table now.
    GetNodeTree().Query->Connection().Execute("update main set alarmyes=0 where title='工作'");
    dialogs.Answer(mrYes);  // "你确定要从数据库刷新列表吗？"
    realinput::Choose(Fm_Main->N10);
    EXPECT_EQ(Shape(), "工作:0\n会议:2\n");
    SetNow(EncodeDate(2011, 4, 6) + EncodeTime(10, 0, 0, 0));
    Tick();
    EXPECT_EQ(FM_Msg, nullptr);
    SetNow(EncodeDate(2011, 4, 6) + EncodeTime(10, 1, 0, 0));
    Tick();
    ASSERT_NE(FM_Msg, nullptr);
    EXPECT_EQ(FM_Msg->Lb_Node->Caption(), "会议");
}

}  // namespace
