// Building the tree and its structure files: a three-level Chinese tree byte for byte through the
// files, every broken variant of the files falling back to the table, the sibling order stored, and
// finding nodes by caption.
#include "NoteFixture.h"

#include "notes/TreeFiles.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/DbErrors.h"

#include <cstring>

namespace {

// "caption id image" per node in absolute order, with a TAB per level.
std::string Describe(TTreeView &view)
{
    std::string text;
    for (int i = 0; i < view.Items().Count(); ++i) {
        TTreeNode *node = view.Items().Item(i);
        text += std::string(static_cast<size_t>(node->Level()), '\t') + node->Text() + " " + std::to_string(node->Data) +
                " " + std::to_string(node->ImageIndex()) + "\n";
    }
    return text;
}

bool StateImagesFollow(TTreeView &view)
{
    for (int i = 0; i < view.Items().Count(); ++i)
        if (view.Items().Item(i)->StateIndex() != view.Items().Item(i)->ImageIndex())
            return false;
    return true;
}

}  // namespace

class TreeFilesTest : public NoteTest {
protected:
    // 工作(1) > 会议(2) > 周报(3, reminder); 工作 > 杂项(4); 生活(5)
    void BuildSample()
    {
        TTreeNode *work = Add("工作");
        TTreeNode *meeting = Add("会议", work);
        FStore->AddChildNode(FView, meeting, 0, 1, EncodeTime(9, 0, 0, 0), "", "day", "周报", meeting->Data);
        Add("杂项", work);
        FView.SetSelected(work);
        FStore->AddNode(FView, work, 0, 0, 0, "", "", "生活", 0);
    }
    const std::string FSample = "工作 1 0\n\t会议 2 0\n\t\t周报 3 2\n\t杂项 4 1\n生活 5 0\n";
};

TEST_F(TreeFilesTest, TheTableBuildsTheTreeWithItsIcons)
{
    BuildSample();
    EXPECT_EQ(Describe(FView), FSample);
    TTreeView rebuilt;
    FStore->BuildTreeFromDB(rebuilt);
    EXPECT_EQ(rebuilt.Selected(), rebuilt.Items().Item(0));
    DeleteFile(TreeFilePath);
    FStore->BuildTree(rebuilt);
    EXPECT_EQ(Describe(rebuilt), FSample);
    EXPECT_TRUE(StateImagesFollow(rebuilt));
}

TEST_F(TreeFilesTest, TheFilesRoundTripByteForByte)
{
    BuildSample();
    EXPECT_EQ(ReadFileBytes(TreeFilePath), ToAnsi("工作\r\n\t会议\r\n\t\t周报\r\n\t杂项\r\n生活\r\n"));
    std::string pointer = ReadFileBytes(PointerFilePath);
    ASSERT_EQ(pointer.size(), PointerHeaderSize + 5 * TreeDataSize);
    std::string expected(pointer.size(), '\0');
    const int32_t fields[] = {5, 1, 0, 2, 0, 3, 2, 4, 1, 5, 0};  // count, then id and image per node
    std::memcpy(expected.data(), &fields[0], 4);
    for (int i = 0; i < 5; ++i) {
        std::memcpy(expected.data() + 4 + 213 * i, &fields[1 + 2 * i], 4);
        std::memcpy(expected.data() + 8 + 213 * i, &fields[2 + 2 * i], 4);
    }
    EXPECT_EQ(pointer, expected) << "parent ids and titles are zero";

    // Files in agreement with the table build the tree, and write back the same bytes.
    TTreeView loaded;
    EXPECT_TRUE(FStore->CheckStreamFile());
    FStore->BuildTree(loaded);
    EXPECT_EQ(Describe(loaded), FSample);
    EXPECT_TRUE(StateImagesFollow(loaded));
    std::string tree = ReadFileBytes(TreeFilePath);
    FStore->SaveToStream(loaded);
    EXPECT_EQ(ReadFileBytes(TreeFilePath), tree);
    EXPECT_EQ(ReadFileBytes(PointerFilePath), pointer);
}

TEST_F(TreeFilesTest, BrokenFilesFallBackToTheTable)
{
    BuildSample();
    const std::string tree = ReadFileBytes(TreeFilePath);
    const std::string pointer = ReadFileBytes(PointerFilePath);
    struct Variant {
        const char *name;
        std::function<void()> damage;
    };
    const std::vector<Variant> variants = {
        {"no tree file", [&] { DeleteFile(TreeFilePath); }},
        {"no pointer file", [&] { DeleteFile(PointerFilePath); }},
        {"empty tree file", [&] { WriteFileAtomically(TreeFilePath, ""); }},
        {"pointer file one record short", [&] { WriteFileAtomically(PointerFilePath, pointer.substr(0, pointer.size() - 213)); }},
        {"pointer file cut inside a record", [&] { WriteFileAtomically(PointerFilePath, pointer.substr(0, pointer.size() - 7)); }},
        {"count disagrees", [&] {
             std::string changed = pointer;
             changed[0] = 4;
             WriteFileAtomically(PointerFilePath, changed);
         }},
        {"one tree line too many", [&] { WriteFileAtomically(TreeFilePath, tree + ToAnsi("多余\r\n")); }},
        {"tree file of other events", [&] { WriteFileAtomically(TreeFilePath, ToAnsi("甲\r\n乙\r\n")); }},
    };
    for (const Variant &variant : variants) {
        SCOPED_TRACE(variant.name);
        WriteFileAtomically(TreeFilePath, tree);
        WriteFileAtomically(PointerFilePath, pointer);
        variant.damage();
        EXPECT_FALSE(FStore->CheckStreamFile());
        TTreeView rebuilt;
        FStore->BuildTree(rebuilt);
        EXPECT_EQ(Describe(rebuilt), FSample);
    }
    // Consistent in size but skipping a level: the load itself fails and says so.
    std::string skipping = ToAnsi("工作\r\n\t\t\t会议\r\n\t\t周报\r\n\t杂项\r\n生活\r\n");
    WriteFileAtomically(TreeFilePath, skipping);
    WriteFileAtomically(PointerFilePath, pointer);
    TTreeView rebuilt;
    EXPECT_THROW(FStore->BuildTree(rebuilt), ETreeViewError);
}

// Files that agree with each other but not with the table (written before a crash that kept the
// table's newer row, or with ids swapped) once hid rows or gave nodes another row's body.
TEST_F(TreeFilesTest, FilesThatDisagreeWithTheTableYieldToIt)
{
    BuildSample();
    const std::string tree = ReadFileBytes(TreeFilePath);
    const std::string pointer = ReadFileBytes(PointerFilePath);
    auto swapIds = [&](int a, int b) {
        std::string changed = pointer;
        for (int i = 0; i < 4; ++i)
            std::swap(changed[PointerHeaderSize + TreeDataSize * a + i], changed[PointerHeaderSize + TreeDataSize * b + i]);
        WriteFileAtomically(PointerFilePath, changed);
    };
    auto sql = [&](const std::string &statement) { return [this, statement] { FStore->Query->Connection().Execute(statement); }; };
    struct Variant {
        const char *name;
        std::function<void()> change;
    };
    const std::vector<Variant> variants = {
        {"a row the files never saw", sql("insert into main (pid, title, alarmyes) values (1, '新行', false)")},
        {"a row moved", sql("update main set pid = 5 where id = 4")},
        {"a row retitled", sql("update main set title = '改名' where id = 2")},
        {"a reminder switched on", sql("update main set alarmyes = true where id = 5")},
        {"a row deleted", sql("delete from main where id = 4")},
        {"two ids swapped in the pointer file", [&] { swapIds(3, 4); }},
        {"two sibling ids swapped", [&] { swapIds(1, 3); }},
    };
    for (const Variant &variant : variants) {
        SCOPED_TRACE(variant.name);
        TTreeView before;
        FStore->BuildTree(before);
        ASSERT_EQ(Describe(before), FSample);
        variant.change();
        ASSERT_TRUE(FStore->CheckStreamFile());  // the files agree with each other
        TTreeView loaded;
        FStore->BuildTree(loaded);
        DeleteFile(TreeFilePath);
        TTreeView fromTable;
        FStore->BuildTree(fromTable);
        EXPECT_EQ(Describe(loaded), Describe(fromTable));
        // The sample again, files included, for the next variant.
        FStore->Query->Connection().Execute("delete from main");
        FStore->Query->Connection().Execute("delete from sqlite_sequence");  // the same ids again
        FView.Items().Clear();
        NewStore();
        BuildSample();
        WriteFileAtomically(TreeFilePath, tree);
        WriteFileAtomically(PointerFilePath, pointer);
    }
}

// Files in agreement with the table are taken as they stand, their sibling order included, even
// where the table's priorities order the siblings otherwise; titles whose 8-bit form takes four
// bytes a character compare equal to the table's.
// Files stamped with the table's structure stamp are taken without comparing every row; the stamp
// never vouches for files that no longer show the table: the table changed behind them (by any
// writer, or before a kill left the files unwritten), or other files put in their place.
TEST_F(TreeFilesTest, StaleOrForeignFilesAreRebuiltFromTheTableDespiteTheStamp)
{
    BuildSample();
    const std::string oldTree = ReadFileBytes(TreeFilePath);
    const std::string oldPointer = ReadFileBytes(PointerFilePath);
    TADOConnection &table = FStore->Query->Connection();
    struct Step {
        const char *name;
        std::function<void()> change;
        std::string shown;
    };
    const std::vector<Step> steps = {
        {"a title changed", [&] { table.Execute("update main set title = '新' where id = 4"); },
         "工作 1 0\n\t会议 2 0\n\t\t周报 3 2\n\t新 4 1\n生活 5 0\n"},
        {"a reminder switched off", [&] { table.Execute("update main set alarmyes = 0 where id = 3"); },
         "工作 1 0\n\t会议 2 0\n\t\t周报 3 1\n\t新 4 1\n生活 5 0\n"},
        {"an event moved", [&] { table.Execute("update main set pid = 5 where id = 4"); },
         "工作 1 0\n\t会议 2 0\n\t\t周报 3 1\n生活 5 0\n\t新 4 1\n"},
        {"an event added", [&] { table.Execute("insert into main (pid, title, priority) values (0, '加', 9)"); },
         "工作 1 0\n\t会议 2 0\n\t\t周报 3 1\n生活 5 0\n\t新 4 1\n加 6 0\n"},
        {"an event deleted", [&] { table.Execute("delete from main where id = 2"); },
         "工作 1 0\n生活 5 0\n\t新 4 1\n加 6 0\n"},
        {"the first files put back", [&] {
             WriteFileAtomically(TreeFilePath, oldTree);
             WriteFileAtomically(PointerFilePath, oldPointer);
         },
         "工作 1 0\n生活 5 0\n\t新 4 1\n加 6 0\n"},
    };
    std::unique_ptr<TTreeView> shown;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        shown = std::make_unique<TTreeView>();
        FStore->BuildTree(*shown);
        EXPECT_EQ(Describe(*shown), step.shown);
        FStore->SaveToStream(*shown);  // stamped again: the next build takes the files as they stand
        TTreeView fromFiles;
        FStore->BuildTree(fromFiles);
        EXPECT_EQ(Describe(fromFiles), step.shown);
        FStore->Items = &shown->Items();
    }
    FStore->Items = &FView.Items();
}

// A store whose stamp lost its triggers (a program ended while it made them) keeps a value no
// change replaces: it vouches for nothing, and the log-in that makes them gives it a new value.
TEST_F(TreeFilesTest, AStampWithoutItsTriggersVouchesForNothing)
{
    BuildSample();
    TADOConnection &table = FStore->Query->Connection();
    for (bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn ? "after the log-in" : "as found");
        table.Execute("update main set title = '杂项' where id = 4");
        FStore->SaveToStream(FView);  // files showing the table, stamped
        table.Execute("drop trigger main_reshaped");
        table.Execute("update main set title = '新' where id = 4");
        if (loggedIn)
            EnsureNoteSchema(table);
        TTreeView shown;
        FStore->BuildTree(shown);
        EXPECT_EQ(Describe(shown), "工作 1 0\n\t会议 2 0\n\t\t周报 3 2\n\t新 4 1\n生活 5 0\n");
        FStore->Items = &FView.Items();
        EnsureNoteSchema(table);
    }
}

// The log-in loads the files ahead of its password check. A file replaced before the build
// checks them is not the file loaded: the build must not vouch for it with the loaded tree.
TEST_F(TreeFilesTest, FilesReplacedAfterTheLogInReadThemAreNotTakenOrStamped)
{
    BuildSample();
    FStore->SaveToStream(FView);
    const std::string otherTree = ToAnsi("甲\r\n乙\r\n丙\r\n丁\r\n戊\r\n");
    for (const char *replaced : {"tree", "pointer"}) {
        SCOPED_TRACE(replaced);
        FStore->Query.reset();  // as at the log-in, the store has not opened the file yet
        TTreeView loaded;
        FStore->ReadAheadOfLogin(loaded);
        if (std::string(replaced) == "tree") {
            WriteFileAtomically(TreeFilePath, otherTree);
        } else {
            std::string pointer = ReadFileBytes(PointerFilePath);
            std::swap(pointer[PointerHeaderSize + TreeDataIdAt], pointer[PointerHeaderSize + TreeDataSize + TreeDataIdAt]);
            WriteFileAtomically(PointerFilePath, pointer);
        }
        FStore->BuildTreeAndGetAlarmData(loaded);
        EXPECT_EQ(Describe(loaded), FSample);
        TTreeView next;  // the next start
        FStore->BuildTree(next);
        EXPECT_EQ(Describe(next), FSample);
        FStore->SaveToStream(next);
    }
}

TEST_F(TreeFilesTest, MatchingFilesAreTakenAsTheyStand)
{
    Add("𠀀甲 😀");
    Add("€ 乙");
    FView.Items().Item(1)->MoveTo(FView.Items().Item(0), naInsert);
    FStore->SaveToStream(FView);
    TTreeView loaded;
    FStore->BuildTree(loaded);
    EXPECT_EQ(Describe(loaded), "€ 乙 2 0\n𠀀甲 😀 1 0\n");
    DeleteFile(TreeFilePath);
    TTreeView fromTable;
    FStore->BuildTree(fromTable);
    EXPECT_EQ(Describe(fromTable), "𠀀甲 😀 1 0\n€ 乙 2 0\n");
}

// Two nodes with one id, each agreeing with that row on its own, would hide the other row.
TEST_F(TreeFilesTest, FilesGivingTwoNodesOneIdYieldToTheTable)
{
    Add("同名");
    Add("同名");
    std::string pointer = ReadFileBytes(PointerFilePath);
    std::memcpy(pointer.data() + PointerHeaderSize + TreeDataSize + TreeDataIdAt,
                pointer.data() + PointerHeaderSize + TreeDataIdAt, 4);
    WriteFileAtomically(PointerFilePath, pointer);
    ASSERT_TRUE(FStore->CheckStreamFile());
    TTreeView loaded;
    FStore->BuildTree(loaded);
    EXPECT_EQ(Describe(loaded), "同名 1 0\n同名 2 0\n");
}

// Sound files are not taken on trust when the table cannot be read: the build fails with the
// table's cause and shows nothing.
TEST_F(TreeFilesTest, FilesAreNotTakenWhenTheTableCannotBeRead)
{
    BuildSample();
    NewStore();
    TADOConnection holder;  // another program holding the file alone
    holder.ConnectionString = "Data Source=" + DBPath + ";Mode=Share Exclusive";
    holder.Open();
    ASSERT_TRUE(FStore->CheckStreamFile());
    TTreeView loaded;
    EXPECT_THROW(FStore->BuildTree(loaded), EOleException);
    EXPECT_EQ(loaded.Items().Count(), 0);
}

// The data loading's build reads the reminder records along with the tree, whether the files are
// used, yield to the table or are missing.
TEST_F(TreeFilesTest, TheLoadingBuildGetsTheReminderRecordsWhereverTheTreeComesFrom)
{
    BuildSample();
    const std::string pointer = ReadFileBytes(PointerFilePath);
    struct Variant {
        const char *name;
        std::function<void()> prepare;
    };
    const std::vector<Variant> variants = {
        {"files used", [] {}},
        {"files stale", [] { WriteFileAtomically(TreeFilePath, ToAnsi("甲\r\n乙\r\n丙\r\n丁\r\n戊\r\n")); }},
        {"no files", [] { DeleteFile(TreeFilePath); }},
    };
    for (const Variant &variant : variants) {
        for (bool readAhead : {false, true}) {
            SCOPED_TRACE(std::string(variant.name) + (readAhead ? ", read ahead of the log-in" : ""));
            FStore->SaveToStream(FView);
            variant.prepare();
            AlarmBuffers.clear();
            AlarmCount = AlarmCountTemp = 0;
            AlarmQueue->Add("3");
            TTreeView loaded;
            if (readAhead) {
                FStore->Query.reset();  // as at the log-in, the store has not opened the file yet
                FStore->ReadAheadOfLogin(loaded);
            }
            FStore->BuildTreeAndGetAlarmData(loaded);
            EXPECT_EQ(Describe(loaded), FSample);
            ASSERT_EQ(AlarmCount, 1);
            EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).Title(), "周报");
            EXPECT_EQ(AlarmQueue->Count(), 0);
        }
    }
}

TEST_F(TreeFilesTest, ARowOfIdZeroDoesNotListTheTopLevelBelowItself)
{
    Add("first");
    FStore->FindID(0);
    FStore->Query->Insert();
    FStore->Query->FieldByName("id").SetAsInteger(0);
    FStore->Query->FieldByName("pid").SetAsInteger(0);
    FStore->Query->FieldByName("title").SetAsString("zero");
    FStore->Query->Post();
    TTreeView rebuilt;
    FStore->BuildTreeFromDB(rebuilt);
    EXPECT_EQ(Describe(rebuilt), "zero 0 0\nfirst 1 0\n");
}

TEST_F(TreeFilesTest, AnEmptyTreeIsBuiltFromTheTableNextTime)
{
    FStore->SaveToStream(FView);
    EXPECT_EQ(ReadFileBytes(TreeFilePath), "");
    EXPECT_EQ(ReadFileBytes(PointerFilePath), std::string(4, '\0'));
    EXPECT_FALSE(FStore->CheckStreamFile());
}

TEST_F(TreeFilesTest, TitlesThatWouldBreakTheFileAreStoredClean)
{
    // Line breaks, and line and paragraph separators (which the view draws as a second line, cut
    // off), all stand as blanks.
    TTreeNode *node = Add("  \t第一\r\n行\u2028二\u2029三");
    const std::string clean = "第一  行 二 三";
    EXPECT_EQ(node->Text(), clean);
    ASSERT_TRUE(FStore->FindID(node->Data));
    EXPECT_EQ(FStore->Query->FieldByName("title").AsString(), clean);
    TTreeView loaded;
    FStore->BuildTree(loaded);
    EXPECT_EQ(Describe(loaded), clean + " 1 0\n");

    // A row or a tree file from before keeps them: the view still shows one line.
    FStore->Query->Connection().Execute("update main set title = '旧' || char(8232) || '标题'");
    TTreeView fromTable;
    FStore->BuildTreeFromDB(fromTable);
    EXPECT_EQ(fromTable.Items().Item(0)->Text(), "旧 标题");
    TTreeView fromFile;
    TMemoryStream file(ToAnsi("旧\u2028标题\u2029\r\n"));
    fromFile.LoadFromStream(file);
    EXPECT_EQ(fromFile.Items().Item(0)->Text(), "旧 标题 ");
}

TEST_F(TreeFilesTest, TheSiblingOrderIsStoredInTheTable)
{
    BuildSample();
    TTreeNode *misc = FView.Items().Item(3);
    misc->MoveTo(misc->GetPrevSibling(), naInsert);  // 杂项 before 会议
    FView.Items().Item(4)->MoveTo(FView.Items().Item(0), naInsert);  // 生活 first
    FStore->OneKeyBak();
    TTreeView rebuilt;
    FStore->BuildTreeFromDB(rebuilt);
    EXPECT_EQ(Describe(rebuilt), "生活 5 0\n工作 1 0\n\t杂项 4 0\n\t会议 2 0\n\t\t周报 3 0\n")
        << "the table's order; icons are the caller's";
}

TEST_F(TreeFilesTest, FindNodeCases)
{
    for (const char *title : {"alpha", "XABCX", "丄", "abc again"})
        Add(title);
    struct Case {
        int start;
        std::string text;
        int found;
    };
    const std::vector<Case> cases = {
        {0, "abc", 1}, {2, "abc", 3}, {4, "abc", -1}, {0, "", -1}, {9, "alpha", -1}, {-3, "ALPHA", 0},
        {0, "a", 0}, {2, "a", 3},  // "丄" is 0x81 0x41 in 8-bit text: no match inside a character
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FStore->FindNode(c.start, c.text), c.found) << c.start << " " << c.text;
        if (c.found >= 0) {
            EXPECT_EQ(FView.Selected(), FView.Items().Item(c.found));
        }
    }
}

TEST(TreeFileLines, CountedAsTheTreeViewReadsThem)
{
    const std::pair<std::string, size_t> cases[] = {
        {"", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"a\nb\n", 2}, {"a\rb\r", 2}, {"a\r\r\nb", 3}, {"\r\n\r\n", 2},
    };
    for (const auto &[text, lines] : cases) {
        EXPECT_EQ(CountTreeLines(text), lines) << text;
        TTreeView view;
        TMemoryStream stream(text);
        view.LoadFromStream(stream);
        EXPECT_EQ(static_cast<size_t>(view.Items().Count()), lines) << text;
    }
}
