// Event rows: finds, bodies, retitling with the reminder record, and the operations that act on the
// event they name even when other commands moved the query elsewhere.
#include "NoteFixture.h"

#include "notes/AlarmData.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"

namespace {

// The editor's lines: what GetNode cleared and loaded.
class RecordingLines : public TEditorLines {
public:
    // Replacing the text rather than appending makes each GetNode start a fresh record, so the
    // expected strings show the clear always comes before the load.
    void Clear() override { text = "<cleared>"; }
    void LoadFromStream(TStream &stream) override { text += stream.ReadAll(); }
    // It starts as "<untouched>", so a GetNode that neither clears nor loads would show.
    std::string text = "<untouched>";
};

}  // namespace

TEST_F(NoteTest, BodiesAreLoadedSavedAndCleared)
{
    // Add returns the selected node, whose Data is the row id that GetNode, SaveMsg and the other
    // calls take.
    int first = Add("first")->Data;
    int second = Add("second")->Data;
    RecordingLines lines;
    EXPECT_TRUE(FStore->GetNode(first, lines));
    EXPECT_EQ(lines.text, "<cleared>") << "an empty body clears the editor";
    EXPECT_FALSE(FStore->FindID(999));
    EXPECT_FALSE(FStore->GetNode(999, lines));

    TMemoryStream body(std::string("<p>正文</p>"));
    // Moving the position past "<p>" checks that SaveMsg stores from the start: the loaded text
    // still begins with "<p>".
    body.SetPosition(5);
    EXPECT_TRUE(FStore->SaveMsg(first, body));
    EXPECT_TRUE(FStore->GetNode(first, lines));
    EXPECT_EQ(lines.text, "<cleared><p>正文</p>") << "the whole stream, whatever its position";
    TMemoryStream other(std::string("other"));
    EXPECT_TRUE(FStore->SaveMsg(second, other));
    // An id with no row makes SaveMsg return false and leaves the database's message in
    // SaveFailure.
    EXPECT_FALSE(FStore->SaveMsg(999, body));
    EXPECT_EQ(FStore->SaveFailure, "要修改的记录在数据库中不存在");
    {
        const std::string file = FDir.path().toStdString() + "/body";
        // The file stream is left at its end after writing, so this case also checks that the
        // stream is read whole.
        TFileStream written(file, fmCreate);
        written.WriteString("from a file");
        EXPECT_TRUE(FStore->SaveMsg(second, written));
        EXPECT_EQ(FStore->Query->FieldByName("id").AsInteger(), second) << "its row is left current";
    }
    EXPECT_TRUE(FStore->GetNode(second, lines));
    EXPECT_EQ(lines.text, "<cleared>from a file") << "a stream not in memory is read whole too";
    EXPECT_TRUE(FStore->SaveMsg(second, other));

    // With the second row current, ClearRichEdit must act on first by its id; the second body
    // staying "other" shows it did.
    FStore->FindID(second);  // another row current
    FStore->ClearRichEdit(first);
    EXPECT_TRUE(FStore->GetNode(first, lines));
    EXPECT_EQ(lines.text, "<cleared>");
    EXPECT_TRUE(FStore->GetNode(second, lines));
    EXPECT_EQ(lines.text, "<cleared>other");
}

TEST_F(NoteTest, RetitlingKeepsTheWholeTitleAndCutsTheRecordCopy)
{
    FStore->AddNode(FView, nullptr, 0, 1, EncodeTime(8, 30, 0, 0), "", "day", "old", 0);
    int reminded = FView.Selected()->Data;
    int plain = Add("plain")->Data;
    std::string longTitle;
    for (int i = 0; i < 120; ++i)
        longTitle += "长";  // 240 bytes in 8-bit text ...
    longTitle = "x" + longTitle;  // ... shifted by one byte, so byte 200 falls inside a character

    FStore->FindID(plain);  // the current row is another event
    FStore->EditTitle(reminded, longTitle);
    ASSERT_TRUE(FStore->FindID(reminded));
    EXPECT_EQ(FStore->Query->FieldByName("title").AsString(), longTitle);
    TMemoryStream setting;
    FStore->Query->FieldByName("setting").SaveToStream(setting);
    TAlarmData stored = ReadAlarmData(setting);
    // "x" plus 99 whole two-byte characters is 199 bytes; a hundredth would end at byte 201.
    EXPECT_EQ(stored.title.size(), 199u) << "cut before the character that would cross byte 200";
    EXPECT_EQ(stored.Title(), AnsiCut(longTitle, 200));
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).title, stored.title) << "the in-memory copy follows";

    // The leading tab and blanks are dropped and the CR LF pair becomes two blanks, giving "new
    // title".
    FStore->EditTitle(plain, "\t  new\r\ntitle");
    ASSERT_TRUE(FStore->FindID(plain));
    EXPECT_EQ(FStore->Query->FieldByName("title").AsString(), "new  title");
    TMemoryStream plainSetting;
    FStore->Query->FieldByName("setting").SaveToStream(plainSetting);
    EXPECT_EQ(ReadAlarmData(plainSetting).Title(), "new  title") << "the record follows without a reminder too";
    // AlarmBuffers[0] still belongs to the reminded event, so its title is unchanged by this
    // retitle.
    EXPECT_EQ(AlarmCount, 1) << "an event without a reminder gets no in-memory record";
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).title, stored.title);
    // An id with no row throws rather than returning quietly.
    EXPECT_THROW(FStore->EditTitle(999, "x"), std::exception);
}

TEST_F(NoteTest, MovingAndReprioritisingWriteTheRow)
{
    int parent = Add("parent")->Data;
    int child = Add("child")->Data;
    FStore->MoveNode(child, parent);
    FStore->ChangePriority(child, 5);
    // FindPID on the parent lands on the child's row, which shows MoveNode wrote the pid; the same
    // row then gives the new priority.
    ASSERT_TRUE(FStore->FindPID(parent));
    EXPECT_EQ(FStore->Query->FieldByName("id").AsInteger(), child);
    EXPECT_EQ(FStore->Query->FieldByName("priority").AsInteger(), 5);
    EXPECT_THROW(FStore->MoveNode(999, parent), std::exception);
}
