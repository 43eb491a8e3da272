// Adding events where the selection says, with their icons and reminder records, and deleting
// events and subtrees together with their reminders.
#include "NoteFixture.h"

#include "notes/AlarmData.h"
#include "platform/core/Stream.h"
#include "platform/db/Connection.h"

namespace {

const TDateTime nine = EncodeTime(9, 0, 0, 0);

}  // namespace

// Adding with no selection puts the event at the top level, after the existing ones, as b's
// absolute index 1 shows. A top-level event gets imgFolder even with no children, an event with a
// reminder gets imgAlarm, and a child without a reminder gets imgLeaf.
TEST_F(NoteTest, AddedEventsLandAfterTheSelectionWithTheirIcons)
{
    FStore->AddNode(FView, nullptr, 0, 0, 0, "", "", "a", 0);
    TTreeNode *a = FView.Selected();
    EXPECT_EQ(a->ImageIndex(), imgFolder);
    FStore->AddNode(FView, nullptr, 0, 1, nine, "", "day", "b", 0);
    TTreeNode *b = FView.Selected();
    EXPECT_EQ(b->AbsoluteIndex(), 1);
    EXPECT_EQ(b->ImageIndex(), imgAlarm);

    // The last argument is the new row's parent id, given here as a's id.
    FStore->AddChildNode(FView, a, 0, 0, 0, "", "", "a1", a->Data);
    TTreeNode *a1 = FView.Selected();
    // With a1 selected, AddNode adds a sibling of a1, so a2 becomes a's second child at index 1.
    FStore->AddNode(FView, a1, 0, 0, 0, "", "", "a2", a->Data);  // after the last child
    TTreeNode *a2 = FView.Selected();
    EXPECT_EQ(a2->Parent(), a);
    EXPECT_EQ(a2->Index(), 1);
    EXPECT_EQ(a2->ImageIndex(), imgLeaf);
    // Selecting a top-level event inserts the new one directly after it, so "between" takes
    // top-level place 1 and pushes b to place 2.
    FStore->AddNode(FView, a, 0, 0, 0, "", "", "between", 0);  // after a, before b
    EXPECT_EQ(FView.Selected()->GetNextSibling(), b);

    // Giving a1 a child switches its icon from leaf to folder, while b, whose reminder is on,
    // keeps imgAlarm.
    FStore->AddChildNode(FView, a1, 0, 0, 0, "", "", "a1x", a1->Data);
    EXPECT_EQ(a1->ImageIndex(), imgFolder) << "a childless child becomes a folder";
    FStore->AddChildNode(FView, b, 0, 0, 0, "", "", "b1", b->Data);
    EXPECT_EQ(b->ImageIndex(), imgAlarm) << "a parent with a reminder keeps its icon";
    EXPECT_EQ(FView.Selected()->ImageIndex(), imgLeaf);

    // a already has a1 and a2, so a3 is appended as a's third child.
    FStore->AddChildNode(FView, a, 0, 0, 0, "", "", "a3", a->Data);
    // FindID moves the Query to the node's row before the priority field is read. The check inside
    // the lambda reports a row that was not found instead of reading a stale one.
    auto priority = [&](TTreeNode *node) {
        EXPECT_TRUE(FStore->FindID(node->Data));
        return FStore->Query->FieldByName("priority").Value();
    };
    EXPECT_EQ(priority(a1), TValue(0));
    EXPECT_EQ(priority(FView.Selected()), TValue(2)) << "a child sorts after its parent's children";
    // Trace of the top level after the inserts: a=0, between=1, b=2. Under a: a1=0, a2=1, a3=2.
    EXPECT_EQ(priority(a2), TValue(1)) << "each add writes the places of the siblings it moved";
    EXPECT_EQ(priority(b), TValue(2)) << "after the one added before it";
}

// AddNode's arguments after the selection are: work-days flag, reminder on, time, date text, type,
// title and parent id. This matches MakeAlarmData's id, title, time, date, type, work days and on.
TEST_F(NoteTest, ANewReminderIsKeptAndMarkedHandledForToday)
{
    const TDateTime at = EncodeDate(2011, 5, 1) + nine;
    FStore->AddNode(FView, nullptr, 1, 1, at, "周三", "week", "weekly", 0);
    int id = FView.Selected()->Data;
    // AlarmCount is the number of in-memory reminder records. A reminder that is switched on adds
    // one.
    ASSERT_EQ(AlarmCount, 1);
    TAlarmData kept = ReadAlarmData(*AlarmBuffers[0]);
    // Comparing the packed bytes checks every field of the record at once.
    EXPECT_EQ(PackAlarmData(kept), PackAlarmData(MakeAlarmData(id, "weekly", at, "周三", "week", 1, 1)));
    EXPECT_GE(AlarmShown->IndexOf(std::to_string(id)), 0);

    ASSERT_TRUE(FStore->FindID(id));
    // The row's setting column holds the same packed bytes as the in-memory copy. The alarm
    // columns hold the type, date text, time and on flag separately.
    TMemoryStream setting;
    FStore->Query->FieldByName("setting").SaveToStream(setting);
    EXPECT_EQ(setting.Bytes(), PackAlarmData(kept));
    EXPECT_EQ(FStore->Query->FieldByName("alarmtype").AsString(), "week");
    EXPECT_EQ(FStore->Query->FieldByName("alarmdate").AsString(), "周三");
    EXPECT_EQ(FStore->Query->FieldByName("alarmtime").AsDateTime(), at);
    EXPECT_TRUE(FStore->Query->FieldByName("alarmyes").AsBoolean());

    // Switched off: the packed record is still written, but the alarmtype column stays null and no
    // in-memory record is added.
    FStore->AddNode(FView, nullptr, 1, 0, at, "周三", "week", "off", 0);
    EXPECT_EQ(AlarmCount, 1) << "a reminder that is off is not kept in memory";
    ASSERT_TRUE(FStore->FindID(FView.Selected()->Data));
    TMemoryStream offSetting;
    FStore->Query->FieldByName("setting").SaveToStream(offSetting);
    EXPECT_EQ(ReadAlarmData(offSetting).alarmtype, "week") << "its record keeps what was entered";
    EXPECT_TRUE(FStore->Query->FieldByName("alarmtype").IsNull());
}

TEST_F(NoteTest, ANewReminderIsDueTodayOnlyAtATimeStillAhead)
{
    // Events are added at 12:00 with reminders at 11:00, already past, and at 13:00, still ahead.
    SetTime(2011, 4, 6, 12, 0, 0);
    FStore->AddNode(FView, nullptr, 0, 1, EncodeTime(11, 0, 0, 0), "", "day", "past", 0);
    FStore->AddNode(FView, nullptr, 0, 1, EncodeTime(13, 0, 0, 0), "", "day", "ahead", 0);
    // Queue entries are event ids written as decimal strings.
    const std::string ahead = std::to_string(FView.Selected()->Data);
    // The check runs one second after the adds, so neither reminder's own moment is the current
    // second.
    SetTime(2011, 4, 6, 12, 0, 1);
    FStore->SaveAlarmToBuffer();
    EXPECT_EQ(AlarmQueue->Count(), 0) << "a time already past is not caught up today";
    SetTime(2011, 4, 6, 13, 0, 0);
    FStore->SaveAlarmToBuffer();
    EXPECT_EQ(AlarmQueue->Items(), std::vector<std::string>{ahead});
}

TEST_F(NoteTest, DeletingAQueuedReminderTakesItOutOfTheQueue)
{
    // A minute reminder falls due at second 0 of each minute. Clearing the handled list makes the
    // next check queue it whatever the test clock reads.
    FStore->AddNode(FView, nullptr, 0, 1, nine, "", "minute", "ping", 0);
    int id = FView.Selected()->Data;
    AlarmShown->Clear();
    FStore->SaveAlarmToBuffer();
    ASSERT_EQ(AlarmQueue->IndexOf(std::to_string(id)), 0);
    // DelNode drops the id from the queue and switches the in-memory record off. It does not
    // remove the record, so AlarmBuffers[0] still exists.
    EXPECT_TRUE(FStore->DelNode(id));
    EXPECT_EQ(AlarmQueue->Count(), 0);
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).alarmyes, 0);
    EXPECT_FALSE(FStore->FindID(id));
    EXPECT_FALSE(FStore->DelNode(id)) << "nothing left to delete";
}

TEST_F(NoteTest, DeletingASubtreeDeletesEveryDescendantAndSilencesItsReminders)
{
    // The tree is root > one > two > three, plus root > sibling and a top-level kept. Only two and
    // three have reminders, so exactly two ids are queued.
    TTreeNode *root = Add("root");
    TTreeNode *one = Add("one", root);
    FStore->AddChildNode(FView, one, 0, 1, nine, "", "minute", "two", one->Data);
    TTreeNode *two = FView.Selected();
    FStore->AddChildNode(FView, two, 0, 1, nine, "", "minute", "three", two->Data);
    Add("sibling", root);
    int keep = Add("kept")->Data;
    AlarmShown->Clear();
    FStore->SaveAlarmToBuffer();
    ASSERT_EQ(AlarmQueue->Count(), 2);

    // DelSubNode removes only the descendants and DelNode removes root itself. Together they
    // delete five rows and leave only kept.
    EXPECT_TRUE(FStore->DelSubNode(root->Data));
    EXPECT_TRUE(FStore->DelNode(root->Data));
    EXPECT_EQ(AlarmQueue->Count(), 0);
    ASSERT_EQ(AlarmCount, 2) << "the records stay, switched off";
    for (int i = 0; i < AlarmCount; ++i)
        EXPECT_EQ(ReadAlarmData(*AlarmBuffers[static_cast<size_t>(i)]).alarmyes, 0);
    // A further check confirms that the switched-off records no longer fall due.
    FStore->SaveAlarmToBuffer();
    EXPECT_EQ(AlarmQueue->Count(), 0) << "never due again";
    // FindAll opens every row. One record remains, and it is kept.
    ASSERT_TRUE(FStore->FindAll());
    EXPECT_EQ(FStore->Query->RecordCount(), 1);
    EXPECT_EQ(FStore->Query->FieldByName("id").AsInteger(), keep);
    EXPECT_EQ(FView.Items().Count(), 6) << "the tree nodes are the caller's to remove";
}

TEST_F(NoteTest, AFailedDeleteDeepInASubtreeFailsTheWholeDelete)
{
    // stuck is root's grandchild, so the refusal happens one level below the first children.
    TTreeNode *root = Add("root");
    TTreeNode *one = Add("one", root);
    Add("stuck", one);
    // SQLite's RAISE(ABORT) makes the DELETE of the row titled 'stuck' fail.
    FStore->Query->Connection().Execute(
        "CREATE TRIGGER keep_stuck BEFORE DELETE ON main WHEN old.title = 'stuck' BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_FALSE(FStore->DelSubNode(root->Data)) << "a grandchild still in the table is no success";
}


// The tree is root > child > grandchild, and only child has a reminder, which is queued before the
// delete.
TEST_F(NoteTest, DeletingAnEventIsOneTransaction)
{
    TTreeNode *root = Add("root");
    FStore->AddChildNode(FView, root, 0, 1, nine, "", "minute", "child", root->Data);
    const std::string child = std::to_string(FView.Selected()->Data);
    Add("grandchild", FView.Selected());
    AlarmShown->Clear();
    FStore->SaveAlarmToBuffer();
    ASSERT_EQ(AlarmQueue->Items(), std::vector<std::string>{child});

    // The event's own row is refused once its subtree is gone: nothing of the delete may stay.
    TADOConnection &connection = FStore->Query->Connection();
    connection.Execute("CREATE TRIGGER keep_root BEFORE DELETE ON main WHEN old.title = 'root' "
                       "BEGIN SELECT RAISE(ABORT, 'kept'); END");
    // DeleteEvent reports false. The checks that follow show the rows, the child's reminder and
    // the queue exactly as they were before the call.
    EXPECT_FALSE(FStore->DeleteEvent(root->Data));
    ASSERT_TRUE(FStore->FindAll());
    EXPECT_EQ(FStore->Query->RecordCount(), 3) << "the children stay with their event";
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).alarmyes, 1) << "the child's reminder is still on";
    EXPECT_EQ(AlarmQueue->Items(), std::vector<std::string>{child});

    connection.Execute("DROP TRIGGER keep_root");
    // Once the trigger is dropped, the same call removes all three rows, dequeues the child's id
    // and switches its record off.
    EXPECT_TRUE(FStore->DeleteEvent(root->Data));
    // FindAll returns false here because the table holds no rows.
    EXPECT_FALSE(FStore->FindAll());
    EXPECT_EQ(AlarmQueue->Count(), 0);
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).alarmyes, 0);
}

TEST_F(NoteTest, ANewEventsRecordCutsLongTextsAtACharacterEdge)
{
    std::string longText = "x";  // one byte first, so byte 200 falls inside a character
    for (int i = 0; i < 120; ++i)
        longText += "长";
    // The long text is used for both the date text and the title, to check that both are cut.
    FStore->AddNode(FView, nullptr, 0, 1, nine, longText, "week", longText, 0);
    ASSERT_TRUE(FStore->FindID(FView.Selected()->Data));
    EXPECT_EQ(FStore->Query->FieldByName("title").AsString(), longText) << "the row keeps the whole title";
    TMemoryStream setting;
    FStore->Query->FieldByName("setting").SaveToStream(setting);
    const TAlarmData stored = ReadAlarmData(setting);
    // The expected cut is the leading "x" plus the first 99 whole characters, sized by the
    // character's own byte length. The 100th character, which crosses the limit, is dropped whole
    // rather than split.
    const std::string cut = "x" + longText.substr(1, 99 * std::string("长").size());
    EXPECT_EQ(stored.Title(), cut) << "199 bytes: the character crossing byte 200 is left out";
    EXPECT_EQ(stored.AlarmDate(), cut);
    ASSERT_EQ(AlarmCount, 1);
    // The in-memory copy holds the same cut title as the stored record.
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).title, stored.title) << "the in-memory copy is the same";
}
