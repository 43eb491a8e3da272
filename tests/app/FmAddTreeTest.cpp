// The add-event and change-reminder windows on the running program: adding as sibling or child with
// and without a selection (parent ids read back from the database), the reminder values stored, the
// window's height and keys, a refused reminder keeping the typed event, and the change-reminder
// window filled from the selected event and storing its change.
#include "ProgramFixture.h"

#include <QComboBox>

#include <functional>

#include "app/FmAddTree.h"
#include "app/FmAlarm.h"
#include "app/FmMain.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/Stream.h"
#include "platform/db/Query.h"
#include "platform/ui/kernel/Actions.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "skin/controls/SkinSpeedButton.h"
#include "tests/support/RealInput.h"

namespace {

// An event's row as stored.
struct Row {
    int pid = -1;
    std::string title, type, par;
    bool on = false;
    TDateTime time = 0;
    TAlarmData record;
};

class FmAddTreeTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        StartLoggedIn();
    }
    void TearDown() override
    {
        delete Fm_AddTree;
        delete Fm_Alarm;
        ProgramFixture::TearDown();
    }

    static Row Stored(TTreeNode *node)
    {
        Row row;
        TNodeTree &store = GetNodeTree();
        EXPECT_TRUE(store.FindID(node->Data));
        TADOQuery &q = *store.Query;
        row.pid = q.FieldByName("pid").AsInteger();
        row.title = q.FieldByName("title").AsString();
        row.type = q.FieldByName("alarmtype").AsString();
        row.par = q.FieldByName("alarmdate").AsString();
        row.on = q.FieldByName("alarmyes").AsBoolean();
        row.time = q.FieldByName("alarmtime").AsDateTime();
        TMemoryStream setting;
        q.FieldByName("setting").SaveToStream(setting);
        row.record = UnpackAlarmData(setting.Bytes());
        return row;
    }
    // Opens the add window as the user does: the add button of the tree's tool bar for an event
    // after the selected one, "添加子事件" from the button's drop-down for a child of it.
    static TFm_AddTree *OpenAdd(bool asChild)
    {
        ShowMainWindow();
        TToolButton *add = Fm_Main->Tb_Add;
        if (asChild) {
            realinput::Click(add, Point(add->Width() - 3, add->Height() / 2));  // the arrow
            realinput::Choose(Fm_Main->TI_AddChild);
        } else {
            realinput::Click(add);
        }
        EXPECT_NE(Fm_AddTree, nullptr);
        return Fm_AddTree;
    }
    // Adds `title` through the window; the new node is selected afterwards.
    static TTreeNode *Add(const std::string &title, bool asChild)
    {
        TFm_AddTree *form = OpenAdd(asChild);
        TypeTitle(form, title);
        realinput::Click(form->BT_OK);
        Settle();
        return Fm_Main->TV->Selected();
    }
    // The user types the title into the add window's title box.
    static void TypeTitle(TFm_AddTree *form, const std::string &title)
    {
        realinput::Activate(form);
        realinput::Click(form->Ed_Title);
        realinput::Type(title);
    }
    static void Choose(TComboBox *box, int index) { realinput::Pick(box, index); }
    // The user opens the change-reminder window from the tree's pop-up menu on `node`.
    static void OpenChangeWindow(TTreeNode *node)
    {
        ClickNode(node, Qt::RightButton);
        realinput::Choose(Fm_Main->TI_Alarm);
        if (Fm_Alarm) realinput::Activate(Fm_Alarm);
    }
};

TEST_F(FmAddTreeTest, SiblingsAndChildrenWithAndWithoutSelection)
{
    TTreeNode *a = Add("A", false);  // nothing selected: top level
    EXPECT_EQ(Stored(a).pid, 0);
    EXPECT_EQ(a->Level(), 0);
    EXPECT_EQ(Fm_AddTree, nullptr);  // closed after adding

    TTreeNode *b = Add("B", false);  // sibling of a top-level event
    EXPECT_EQ(Stored(b).pid, 0);
    ClickNode(a);
    TTreeNode *a1 = Add("A1", true);
    EXPECT_EQ(Stored(a1).pid, a->Data);
    EXPECT_EQ(a1->Parent(), a);
    TTreeNode *a2 = Add("A2", false);  // sibling of a child
    EXPECT_EQ(Stored(a2).pid, a->Data);
    EXPECT_EQ(a2->Parent(), a);
    EXPECT_EQ(a1->GetNextSibling(), a2);
    ClickNode(a);
    TTreeNode *ab = Add("AB", false);  // right after the selected event
    EXPECT_EQ(a->GetNextSibling(), ab);
    EXPECT_EQ(ab->GetNextSibling(), b);

    // A child with nothing selected has no parent to go under: it becomes a top-level event. No
    // menu offers it (the item is disabled then), so the add command runs as a caller would run it.
    Fm_Main->TV->SetSelected(nullptr);
    AddAsChild = true;
    Fm_Main->AT_AddNode->Execute();
    TypeTitle(Fm_AddTree, "C");
    realinput::Click(Fm_AddTree->BT_OK);
    Settle();
    TTreeNode *orphan = Fm_Main->TV->Selected();
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(Stored(orphan).pid, 0);
    EXPECT_EQ(orphan->Level(), 0);

    TTreeNode *untitled = Add("", false);
    EXPECT_EQ(untitled->Text(), "-");
    EXPECT_EQ(Stored(untitled).title, "-");
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(FmAddTreeTest, ReminderValuesAreStored)
{
    TFm_AddTree *form = OpenAdd(false);
    EXPECT_EQ(form->Caption(), "Mossbrook 添加事件");
    // Unticked the reminder group lies below the client; ticked the window grows to hold all of it.
    EXPECT_EQ(form->ClientHeight(), AddTreeClientHeightPlain);
    EXPECT_GE(form->GB_Alarm->Top(), form->ClientHeight());
    TypeTitle(form, "Daily");
    realinput::Click(form->CB_Confirm);
    EXPECT_EQ(form->ClientHeight(), AddTreeClientHeightWithAlarm);
    EXPECT_LE(form->GB_Alarm->BoundsRect().Bottom, form->ClientHeight());
    Choose(form->Cb_Type, atDay);
    Choose(form->Cb_HH, form->Cb_HH->Items().IndexOf("09"));
    Choose(form->CB_MI, form->CB_MI->Items().IndexOf("05"));
    realinput::Click(form->Cb_cfm);
    EXPECT_TRUE(form->Cb_cfm->Checked());
    realinput::Click(form->Ed_Title);
    realinput::Key(Qt::Key_Return);  // Enter in the title box is OK
    Settle();
    TTreeNode *node = Fm_Main->TV->Selected();
    ASSERT_NE(node, nullptr);
    const Row row = Stored(node);
    EXPECT_TRUE(row.on);
    EXPECT_EQ(row.type, "day");
    EXPECT_NEAR(row.time, EncodeTime(9, 5, 0, 0), 1e-9);
    EXPECT_EQ(row.record.workdays, 1);
    EXPECT_EQ(row.record.alarmyes, 1);
    EXPECT_EQ(node->ImageIndex(), imgAlarm);

    // Unticked: the reminder is off whatever the controls show; a child keeps the work-days tick too.
    ClickNode(node);
    form = OpenAdd(true);
    EXPECT_EQ(form->Caption(), "Mossbrook 添加子事件");
    TypeTitle(form, "Child");
    realinput::Click(form->CB_Confirm);
    Choose(form->Cb_Type, atMinute);
    realinput::Click(form->Cb_cfm);
    EXPECT_TRUE(form->Cb_cfm->Checked());
    realinput::Click(form->CB_Confirm);
    EXPECT_EQ(form->ClientHeight(), AddTreeClientHeightPlain);
    realinput::Click(form->BT_OK);
    Settle();
    const Row child = Stored(Fm_Main->TV->Selected());
    EXPECT_FALSE(child.on);
    EXPECT_EQ(child.record.alarmyes, 0);
    EXPECT_EQ(child.record.workdays, 1);
}

// The work-days box shares the reminder box's handler: a click on it puts the reminder group's
// state and the window's height back in line with the reminder box.
TEST_F(FmAddTreeTest, WorkDaysClickRunsTheReminderBoxHandler)
{
    TFm_AddTree *form = OpenAdd(false);
    TypeTitle(form, "Weekdays");
    realinput::Click(form->CB_Confirm);
    ASSERT_EQ(form->ClientHeight(), AddTreeClientHeightWithAlarm);
    Choose(form->Cb_Type, atDay);  // the work-days box opens for the daily reminder
    // Out of line with the ticked reminder box, as the handler never leaves them.
    form->SetClientHeight(AddTreeClientHeightWithAlarm + 30);
    form->Cb_Type->SetEnabled(false);
    realinput::Click(form->Cb_cfm);
    EXPECT_TRUE(form->Cb_cfm->Checked());
    EXPECT_EQ(form->ClientHeight(), AddTreeClientHeightWithAlarm);
    EXPECT_TRUE(form->Cb_Type->Enabled());
}

TEST_F(FmAddTreeTest, RefusedReminderKeepsTheTypedEvent)
{
    TFm_AddTree *form = OpenAdd(false);
    TypeTitle(form, "Typed");
    realinput::Click(form->CB_Confirm);
    realinput::Click(form->BT_OK);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"提醒类型不能为空！"});
    Choose(form->Cb_Type, atCustom);
    form->CB_MI->SetText("60");  // no key gives it: the box refuses a third digit and 6x alike
    realinput::Click(form->BT_OK);
    EXPECT_EQ(dialogs.MessageTexts().back(), "请输入0到59之间的数字！");
    Settle();
    ASSERT_EQ(Fm_AddTree, form);  // still open with what was typed
    EXPECT_EQ(form->Ed_Title->Text(), "Typed");
    EXPECT_EQ(Fm_Main->TV->Items().Count(), 0);

    realinput::Click(form->Ed_Title);
    realinput::Key(Qt::Key_Escape);  // Esc closes without adding
    Settle();
    EXPECT_EQ(Fm_AddTree, nullptr);
    EXPECT_EQ(Fm_Main->TV->Items().Count(), 0);
}

TEST_F(FmAddTreeTest, EnterAndEscapeAnswerFromTheReminderControlsToo)
{
    TFm_AddTree *form = OpenAdd(false);
    TypeTitle(form, "Keyed");
    realinput::Key(Qt::Key_Tab);
    ASSERT_TRUE(form->CB_Confirm->Focused());
    realinput::Key(Qt::Key_Return);
    Settle();
    EXPECT_EQ(Fm_AddTree, nullptr) << "Enter on the check box adds the event";
    ASSERT_EQ(Fm_Main->TV->Items().Count(), 1);

    form = OpenAdd(false);
    TypeTitle(form, "Dropped");
    realinput::Click(form->CB_Confirm);
    Choose(form->Cb_Type, atDay);
    realinput::Key(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(Fm_AddTree, nullptr) << "Escape on the type box closes without adding";
    EXPECT_EQ(Fm_Main->TV->Items().Count(), 1);
}

TEST_F(FmAddTreeTest, ChangeReminderWindowShowsAndStoresTheSelectedEventsReminder)
{
    AddEvent("Plain");
    AddEvent("Daily", false, "day", EncodeTime(9, 5, 0, 0));
    TTreeNode *daily = Node("Daily");
    ShowMainWindow();
    ClickNode(Node("Plain"));
    OpenChangeWindow(daily);
    ASSERT_NE(Fm_Alarm, nullptr);
    TFm_Alarm *form = Fm_Alarm;
    EXPECT_EQ(form->Caption(), "Mossbrook 修改提醒设置");
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(form->CB_Confirm->Checked());
    EXPECT_EQ(form->Cb_Type->Text(), "每天");
    EXPECT_EQ(form->Cb_HH->Text(), "09");
    EXPECT_EQ(form->CB_MI->Text(), "5");
    OpenChangeWindow(daily);  // a second command while it is open changes nothing
    EXPECT_EQ(Fm_Alarm, form);

    Choose(form->Cb_Type, atWeek);
    Choose(form->Cb_Par, 2);  // 周三
    realinput::Click(form->BT_OK);
    Settle();
    EXPECT_EQ(Fm_Alarm, nullptr);
    const Row row = Stored(daily);
    EXPECT_EQ(row.type, "week");
    EXPECT_EQ(row.par, "周三");
    EXPECT_NEAR(row.time, EncodeTime(9, 5, 0, 0), 1e-9);
    EXPECT_EQ(row.record.AlarmType(), "week");

    // Switching it off through the window.
    OpenChangeWindow(daily);
    ASSERT_NE(Fm_Alarm, nullptr);
    EXPECT_EQ(Fm_Alarm->Cb_Par->Text(), "周三");
    realinput::Activate(Fm_Alarm);
    realinput::Click(Fm_Alarm->CB_Confirm);
    realinput::Click(Fm_Alarm->BT_OK);
    Settle();
    EXPECT_FALSE(Stored(daily).on);
    EXPECT_NE(daily->ImageIndex(), imgAlarm);
}

// The change window is not modal: when the tree's selection has moved to another event since it
// opened, OK stores nothing and says which event to select; with that event selected again it stores.
TEST_F(FmAddTreeTest, ChangeReminderWindowNeverChangesAnotherEvent)
{
    AddEvent("Plain");
    AddEvent("Daily", false, "day", EncodeTime(9, 5, 0, 0));
    TTreeNode *daily = Node("Daily");
    TTreeNode *plain = Node("Plain");
    ShowMainWindow();
    OpenChangeWindow(daily);
    ASSERT_NE(Fm_Alarm, nullptr);
    TFm_Alarm *form = Fm_Alarm;
    Choose(form->Cb_Type, atHour);

    ClickNode(plain);
    realinput::Click(form->BT_OK);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"请先选中事件 [Daily] 再修改提醒设置！"});
    Settle();
    ASSERT_EQ(Fm_Alarm, form);
    EXPECT_FALSE(Stored(plain).on);
    EXPECT_EQ(Stored(daily).type, "day");

    Fm_Main->TV->SetSelected(nullptr);  // nothing selected: the same
    realinput::Click(form->BT_OK);
    EXPECT_EQ(dialogs.MessageTexts().size(), 2u);

    ClickNode(daily);
    realinput::Click(form->BT_OK);
    Settle();
    EXPECT_EQ(Fm_Alarm, nullptr);
    EXPECT_EQ(Stored(daily).type, "hour");
    EXPECT_FALSE(Stored(plain).on);
}

}  // namespace

TEST_F(FmAddTreeTest, AnAddClosedWithoutAddingGivesTheSelectedEventsBodyBack)
{
    struct Body : TEditorLines {
        std::string text;
        void Clear() override { text.clear(); }
        void LoadFromStream(TStream &s) override { text = s.ReadAll(); }
    };
    auto stored = [](int id) {
        Body body;
        GetNodeTree().GetNode(id, body);
        return body.text;
    };
    const std::function<void(TFm_AddTree *)> closings[] = {
        [](TFm_AddTree *form) { realinput::Click(form->BT_Cancel); },
        [](TFm_AddTree *form) {
            realinput::Activate(form);
            realinput::Click(form->Ed_Title);
            realinput::Key(Qt::Key_Escape);
        },
    };
    const int id = Add("A", false)->Data;
    TypeInBody("body of A");
    realinput::Click(Fm_Main->TB_Save);
    for (const auto &close : closings) {
        TFm_AddTree *form = OpenAdd(false);
        EXPECT_EQ(Fm_Main->RE_Text->Text(), "") << "opening the add window clears the editor";
        realinput::Click(Fm_Main->TB_Save);  // the emptied editor holds no event: nothing is saved over A
        EXPECT_NE(stored(id).find("body of A"), std::string::npos);
        close(form);
        Settle();
        ASSERT_EQ(Fm_AddTree, nullptr);
        EXPECT_NE(Fm_Main->RE_Text->Text().find("body of A"), std::string::npos);
    }
    TypeInBody(" word");
    realinput::Click(Fm_Main->TB_Save);
    EXPECT_NE(stored(id).find("body of A word"), std::string::npos) << "A's body was replaced by the word";
}
