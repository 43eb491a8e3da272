// Adding events where the selection says, with their icons and reminder records, and deleting
// events and subtrees together with their reminders.
#include "NoteFixture.h"

#include "notes/AlarmData.h"
#include "platform/core/Stream.h"
#include "platform/db/Connection.h"

namespace {

const TDateTime nine = EncodeTime(9, 0, 0, 0);

}  // namespace

TEST_F(NoteTest, AddedEventsLandAfterTheSelectionWithTheirIcons)
{
    store_->AddNode(view_, nullptr, 0, 0, 0, "", "", "a", 0);
    TTreeNode *a = view_.Selected();
    EXPECT_EQ(a->ImageIndex(), imgFolder);
    store_->AddNode(view_, nullptr, 0, 1, nine, "", "day", "b", 0);
    TTreeNode *b = view_.Selected();
    EXPECT_EQ(b->AbsoluteIndex(), 1);
    EXPECT_EQ(b->ImageIndex(), imgAlarm);

    store_->AddChildNode(view_, a, 0, 0, 0, "", "", "a1", a->Data);
    TTreeNode *a1 = view_.Selected();
    store_->AddNode(view_, a1, 0, 0, 0, "", "", "a2", a->Data);  // after the last child
    TTreeNode *a2 = view_.Selected();
    EXPECT_EQ(a2->Parent(), a);
    EXPECT_EQ(a2->Index(), 1);
    EXPECT_EQ(a2->ImageIndex(), imgLeaf);
    store_->AddNode(view_, a, 0, 0, 0, "", "", "between", 0);  // after a, before b
    EXPECT_EQ(view_.Selected()->GetNextSibling(), b);

    store_->AddChildNode(view_, a1, 0, 0, 0, "", "", "a1x", a1->Data);
    EXPECT_EQ(a1->ImageIndex(), imgFolder) << "a childless child becomes a folder";
    store_->AddChildNode(view_, b, 0, 0, 0, "", "", "b1", b->Data);
    EXPECT_EQ(b->ImageIndex(), imgAlarm) << "a parent with a reminder keeps its icon";
    EXPECT_EQ(view_.Selected()->ImageIndex(), imgLeaf);

    store_->AddChildNode(view_, a, 0, 0, 0, "", "", "a3", a->Data);
    auto priority = [&](TTreeNode *node) {
        EXPECT_TRUE(store_->FindID(node->Data));
        return store_->Query->FieldByName("priority").Value();
    };
    EXPECT_EQ(priority(a1), TValue(0));
    EXPECT_EQ(priority(view_.Selected()), TValue(2)) << "a child sorts after its parent's children";
    EXPECT_EQ(priority(a2), TValue(1)) << "each add writes the places of the siblings it moved";
    EXPECT_EQ(priority(b), TValue(2)) << "after the one added before it";
}

TEST_F(NoteTest, ANewReminderIsKeptAndMarkedHandledForToday)
{
    const TDateTime at = EncodeDate(2011, 5, 1) + nine;
    store_->AddNode(view_, nullptr, 1, 1, at, "周三", "week", "weekly", 0);
    int id = view_.Selected()->Data;
    ASSERT_EQ(AlarmCount, 1);
    TAlarmData kept = ReadAlarmData(*AlarmBuffers[0]);
    EXPECT_EQ(PackAlarmData(kept), PackAlarmData(MakeAlarmData(id, "weekly", at, "周三", "week", 1, 1)));
    EXPECT_GE(AlarmShown->IndexOf(std::to_string(id)), 0);

    ASSERT_TRUE(store_->FindID(id));
    TMemoryStream setting;
    store_->Query->FieldByName("setting").SaveToStream(setting);
    EXPECT_EQ(setting.Bytes(), PackAlarmData(kept));
    EXPECT_EQ(store_->Query->FieldByName("alarmtype").AsString(), "week");
    EXPECT_EQ(store_->Query->FieldByName("alarmdate").AsString(), "周三");
    EXPECT_EQ(store_->Query->FieldByName("alarmtime").AsDateTime(), at);
    EXPECT_TRUE(store_->Query->FieldByName("alarmyes").AsBoolean());

    store_->AddNode(view_, nullptr, 1, 0, at, "周三", "week", "off", 0);
    EXPECT_EQ(AlarmCount, 1) << "a reminder that is off is not kept in memory";
    ASSERT_TRUE(store_->FindID(view_.Selected()->Data));
    TMemoryStream offSetting;
    store_->Query->FieldByName("setting").SaveToStream(offSetting);
    EXPECT_EQ(ReadAlarmData(offSetting).alarmtype, "week") << "its record keeps what was entered";
    EXPECT_TRUE(store_->Query->FieldByName("alarmtype").IsNull());
}

TEST_F(NoteTest, ANewReminderIsDueTodayOnlyAtATimeStillAhead)
{
    SetTime(2011, 4, 6, 12, 0, 0);
    store_->AddNode(view_, nullptr, 0, 1, EncodeTime(11, 0, 0, 0), "", "day", "past", 0);
    store_->AddNode(view_, nullptr, 0, 1, EncodeTime(13, 0, 0, 0), "", "day", "ahead", 0);
    const std::string ahead = std::to_string(view_.Selected()->Data);
    SetTime(2011, 4, 6, 12, 0, 1);
    store_->SaveAlarmToBuffer();
    EXPECT_EQ(AlarmQueue->Count(), 0) << "a time already past is not caught up today";
    SetTime(2011, 4, 6, 13, 0, 0);
    store_->SaveAlarmToBuffer();
    EXPECT_EQ(AlarmQueue->Items(), std::vector<std::string>{ahead});
}

TEST_F(NoteTest, DeletingAQueuedReminderTakesItOutOfTheQueue)
{
    store_->AddNode(view_, nullptr, 0, 1, nine, "", "minute", "ping", 0);
    int id = view_.Selected()->Data;
    AlarmShown->Clear();
    store_->SaveAlarmToBuffer();
    ASSERT_EQ(AlarmQueue->IndexOf(std::to_string(id)), 0);
    EXPECT_TRUE(store_->DelNode(id));
    EXPECT_EQ(AlarmQueue->Count(), 0);
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).alarmyes, 0);
    EXPECT_FALSE(store_->FindID(id));
    EXPECT_FALSE(store_->DelNode(id)) << "nothing left to delete";
}

TEST_F(NoteTest, DeletingASubtreeDeletesEveryDescendantAndSilencesItsReminders)
{
    TTreeNode *root = Add("root");
    TTreeNode *one = Add("one", root);
    store_->AddChildNode(view_, one, 0, 1, nine, "", "minute", "two", one->Data);
    TTreeNode *two = view_.Selected();
    store_->AddChildNode(view_, two, 0, 1, nine, "", "minute", "three", two->Data);
    Add("sibling", root);
    int keep = Add("kept")->Data;
    AlarmShown->Clear();
    store_->SaveAlarmToBuffer();
    ASSERT_EQ(AlarmQueue->Count(), 2);

    EXPECT_TRUE(store_->DelSubNode(root->Data));
    EXPECT_TRUE(store_->DelNode(root->Data));
    EXPECT_EQ(AlarmQueue->Count(), 0);
    ASSERT_EQ(AlarmCount, 2) << "the records stay, switched off";
    for (int i = 0; i < AlarmCount; ++i)
        EXPECT_EQ(ReadAlarmData(*AlarmBuffers[static_cast<size_t>(i)]).alarmyes, 0);
    store_->SaveAlarmToBuffer();
    EXPECT_EQ(AlarmQueue->Count(), 0) << "never due again";
    ASSERT_TRUE(store_->FindAll());
    EXPECT_EQ(store_->Query->RecordCount(), 1);
    EXPECT_EQ(store_->Query->FieldByName("id").AsInteger(), keep);
    EXPECT_EQ(view_.Items().Count(), 6) << "the tree nodes are the caller's to remove";
}

TEST_F(NoteTest, AFailedDeleteDeepInASubtreeFailsTheWholeDelete)
{
    TTreeNode *root = Add("root");
    TTreeNode *one = Add("one", root);
    Add("stuck", one);
    store_->Query->Connection().Execute(
        "CREATE TRIGGER keep_stuck BEFORE DELETE ON main WHEN old.title = 'stuck' BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_FALSE(store_->DelSubNode(root->Data)) << "a grandchild still in the table is no success";
}


TEST_F(NoteTest, DeletingAnEventIsOneTransaction)
{
    TTreeNode *root = Add("root");
    store_->AddChildNode(view_, root, 0, 1, nine, "", "minute", "child", root->Data);
    const std::string child = std::to_string(view_.Selected()->Data);
    Add("grandchild", view_.Selected());
    AlarmShown->Clear();
    store_->SaveAlarmToBuffer();
    ASSERT_EQ(AlarmQueue->Items(), std::vector<std::string>{child});

    // The event's own row is refused once its subtree is gone: nothing of the delete may stay.
    TADOConnection &connection = store_->Query->Connection();
    connection.Execute("CREATE TRIGGER keep_root BEFORE DELETE ON main WHEN old.title = 'root' "
                       "BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_FALSE(store_->DeleteEvent(root->Data));
    ASSERT_TRUE(store_->FindAll());
    EXPECT_EQ(store_->Query->RecordCount(), 3) << "the children stay with their event";
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).alarmyes, 1) << "the child's reminder is still on";
    EXPECT_EQ(AlarmQueue->Items(), std::vector<std::string>{child});

    connection.Execute("DROP TRIGGER keep_root");
    EXPECT_TRUE(store_->DeleteEvent(root->Data));
    EXPECT_FALSE(store_->FindAll());
    EXPECT_EQ(AlarmQueue->Count(), 0);
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).alarmyes, 0);
}

TEST_F(NoteTest, ANewEventsRecordCutsLongTextsAtACharacterEdge)
{
    std::string longText = "x";  // one byte first, so byte 200 falls inside a character
    for (int i = 0; i < 120; ++i)
        longText += "长";
    store_->AddNode(view_, nullptr, 0, 1, nine, longText, "week", longText, 0);
    ASSERT_TRUE(store_->FindID(view_.Selected()->Data));
    EXPECT_EQ(store_->Query->FieldByName("title").AsString(), longText) << "the row keeps the whole title";
    TMemoryStream setting;
    store_->Query->FieldByName("setting").SaveToStream(setting);
    const TAlarmData stored = ReadAlarmData(setting);
    const std::string cut = "x" + longText.substr(1, 99 * std::string("长").size());
    EXPECT_EQ(stored.Title(), cut) << "199 bytes: the character crossing byte 200 is left out";
    EXPECT_EQ(stored.AlarmDate(), cut);
    ASSERT_EQ(AlarmCount, 1);
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).title, stored.title) << "the in-memory copy is the same";
}
