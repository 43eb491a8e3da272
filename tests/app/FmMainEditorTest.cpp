// The main window's editor side: the undo toggle, cutting without touching the stored body, the
// pop-up menu's enabling, the colour and default-font settings, saving with its status texts and the
// case-sensitive find-text box.
#include "ProgramFixture.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/RealInput.h"

#include <QKeySequence>

#include "app/FmMain.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/Stream.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/kernel/Clipboard.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/TreeViewControl.h"

namespace {

// Each test starts logged in with the main window up; the helpers below work the editor through
// real clicks and keys and read back the editor, the status bar and the stored record.
class FmMainEditorTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        StartLoggedIn();
        ShowMainWindow();
    }

    // An event whose stored body is `body`, selected (its body loaded into the editor).
    TTreeNode *EventWithBody(const std::string &title, const std::string &body)
    {
        TTreeNode *node = AddEvent(title);
        TMemoryStream stream;
        stream.WriteBuffer(body.data(), static_cast<int64_t>(body.size()));
        // Rewinding to 0 makes SaveMsg read the body from its first byte, not from the end where
        // WriteBuffer left the position.
        stream.SetPosition(0);
        EXPECT_TRUE(GetNodeTree().SaveMsg(node->Data, stream));
        // Clearing the selection first makes the click below select the node anew, so the editor
        // loads the body just stored.
        Fm_Main->TV->SetSelected(nullptr);
        ClickNode(node);
        return node;
    }
    // Reads the maintext column of the record with this id straight from the database, so a test
    // can tell edits still in the editor from what was saved.
    static std::string StoredBody(int id)
    {
        EXPECT_TRUE(GetNodeTree().FindID(id));
        TMemoryStream stream;
        GetNodeTree().Query->FieldByName("maintext").SaveToStream(stream);
        return stream.Bytes();
    }
    // The user selects `length` characters from `start` in the editor with the keyboard.
    static void Select(int start, int length)
    {
        realinput::Click(Fm_Main->RE_Text);
        realinput::Key(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < start; ++i) realinput::Key(Qt::Key_Right);
        for (int i = 0; i < length; ++i) realinput::Key(Qt::Key_Right, Qt::ShiftModifier);
    }
    // The user right-clicks the editor: its pop-up menu opens with the items enabled for what the
    // editor holds.
    static void Popup()
    {
        realinput::Click(Fm_Main->RE_Text, Point(20, 20), Qt::RightButton);
        EXPECT_TRUE(Fm_Main->PM_Text->IsShown());
    }
    static std::string EditorText() { return Fm_Main->RE_Text->Text(); }
    static std::string Status(int panel) { return Fm_Main->SBar->Panels()[panel]->Text(); }
};

// Undo and redo act as one toggle: with "x" typed only undo is on, after undo only redo, after
// redo only undo, and new typing turns undo back on and redo off.
TEST_F(FmMainEditorTest, UndoAndRedoToggle)
{
    // An empty body gives the editor nothing to undo, so both buttons start off.
    EventWithBody("A", "");
    EXPECT_FALSE(Fm_Main->TB_Undo->Enabled());
    EXPECT_FALSE(Fm_Main->TB_Redo->Enabled());
    realinput::Click(Fm_Main->RE_Text);
    realinput::Type("x");
    EXPECT_EQ(EditorText(), "x");
    EXPECT_TRUE(Fm_Main->TB_Undo->Enabled());
    EXPECT_FALSE(Fm_Main->TB_Redo->Enabled());

    realinput::Click(Fm_Main->TB_Undo);
    EXPECT_EQ(EditorText(), "");
    EXPECT_FALSE(Fm_Main->TB_Undo->Enabled());  // no second undo in a row
    EXPECT_TRUE(Fm_Main->TB_Redo->Enabled());
    realinput::Click(Fm_Main->TB_Redo);
    EXPECT_EQ(EditorText(), "x");
    EXPECT_TRUE(Fm_Main->TB_Undo->Enabled());
    EXPECT_FALSE(Fm_Main->TB_Redo->Enabled());

    realinput::Click(Fm_Main->TB_Undo);
    realinput::Click(Fm_Main->RE_Text);
    realinput::Type("y");  // the next key turns the toggle back
    EXPECT_TRUE(Fm_Main->TB_Undo->Enabled());
    EXPECT_FALSE(Fm_Main->TB_Redo->Enabled());
}

// Each key below only moves the caret, selects or copies, so none may switch the undo button on or
// change the text.
TEST_F(FmMainEditorTest, KeysThatChangeNothingLeaveTheUndoButtonsAsTheyWere)
{
    EventWithBody("A", "hello\nworld");
    realinput::Click(Fm_Main->RE_Text);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Home, {}},          {Qt::Key_End, {}},   {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},         {Qt::Key_Up, {}},    {Qt::Key_Down, {}},
        {Qt::Key_PageDown, {}},      {Qt::Key_Home, Qt::ControlModifier},
        {Qt::Key_Backspace, {}},  // at the very start: nothing to delete
        {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
    };
    for (const auto &[key, modifiers] : keys) {
        realinput::Key(key, modifiers);
        // The streamed key name, such as "Ctrl+Home", tells which key turned undo on when this
        // fails.
        EXPECT_FALSE(Fm_Main->TB_Undo->Enabled()) << QKeySequence(key | modifiers).toString().toStdString();
    }
    // The text matches the stored body with "\r\n" for its line break, and Modified stays off, so
    // nothing above counted as an edit.
    EXPECT_EQ(EditorText(), "hello\r\nworld");
    EXPECT_FALSE(Fm_Main->RE_Text->Modified());

    // After an undo only the redo is on, and moving about keeps it so.
    realinput::Key(Qt::Key_End, Qt::ControlModifier);
    realinput::Type("!");
    realinput::Click(Fm_Main->TB_Undo);
    realinput::Click(Fm_Main->RE_Text);
    realinput::Key(Qt::Key_Home);
    EXPECT_FALSE(Fm_Main->TB_Undo->Enabled());
    EXPECT_TRUE(Fm_Main->TB_Redo->Enabled());
}

// Cutting changes the editor and the clipboard and sets Modified, but the stored record keeps its
// body until a save.
TEST_F(FmMainEditorTest, CuttingKeepsTheStoredBody)
{
    TTreeNode *node = EventWithBody("A", "hello world");
    ASSERT_EQ(EditorText(), "hello world");
    // Selects the first 6 characters, "hello ", so the cut leaves "world".
    Select(0, 6);
    Popup();
    realinput::Choose(Fm_Main->MI_Cut);
    EXPECT_EQ(EditorText(), "world");
    EXPECT_EQ(Clipboard()->AsText(), "hello ");
    EXPECT_TRUE(Fm_Main->RE_Text->Modified());
    EXPECT_EQ(StoredBody(node->Data), "hello world");

    Select(0, 2);
    realinput::Key(Qt::Key_X, Qt::ControlModifier);  // Ctrl+X: the same, once
    EXPECT_EQ(EditorText(), "rld");
    EXPECT_EQ(Clipboard()->AsText(), "wo");
    EXPECT_EQ(StoredBody(node->Data), "hello world");

    realinput::Key(Qt::Key_A, Qt::ControlModifier);
    // "rld" has 3 characters; a second cut from the one Ctrl+X would have left fewer.
    EXPECT_EQ(Fm_Main->RE_Text->SelLength(), 3);
}

// Paste follows the clipboard, Select All follows the editor holding text, and Copy, Cut and Font
// are on once text is selected.
TEST_F(FmMainEditorTest, PopupMenuEnabling)
{
    // An empty body and an empty clipboard leave all five items off.
    EventWithBody("A", "");
    Clipboard()->Clear();
    Popup();
    for (TMenuItem *item : {Fm_Main->MI_SelectAll, Fm_Main->MI_Copy, Fm_Main->MI_Cut, Fm_Main->MI_Font, Fm_Main->MI_Paste})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    Fm_Main->PM_Text->CloseMenu();

    realinput::Click(Fm_Main->RE_Text);
    realinput::Type("some text");
    Clipboard()->SetAsText("clip");
    Select(0, 0);
    Popup();
    EXPECT_TRUE(Fm_Main->MI_SelectAll->Enabled());
    EXPECT_TRUE(Fm_Main->MI_Paste->Enabled());
    EXPECT_FALSE(Fm_Main->MI_Copy->Enabled());  // nothing selected yet
    realinput::Choose(Fm_Main->MI_SelectAll);
    Popup();
    EXPECT_TRUE(Fm_Main->MI_Copy->Enabled());
    EXPECT_TRUE(Fm_Main->MI_Cut->Enabled());
    EXPECT_TRUE(Fm_Main->MI_Font->Enabled());
    // ByKeyboard picks the item with keys instead of a click; the copy replaces "clip" on the
    // clipboard.
    realinput::Choose(Fm_Main->MI_Copy, realinput::ByKeyboard);
    EXPECT_EQ(Clipboard()->AsText(), "some text");
    realinput::Click(Fm_Main->RE_Text);
    realinput::Key(Qt::Key_End, Qt::ControlModifier);
    Popup();
    realinput::Choose(Fm_Main->MI_Paste);
    // The caret was put at the end, so the pasted "some text" follows the existing text.
    EXPECT_EQ(EditorText(), "some textsome text");
}

// The font chosen in the dialog is applied to the selected text, and a cancelled dialog leaves it
// as set.
TEST_F(FmMainEditorTest, SelectionFont)
{
    EventWithBody("A", "abc");
    Select(0, 3);
    FontChoice chosen;
    chosen.Name = "Courier New";
    chosen.Size = 14;
    chosen.Color = clRed;
    chosen.Bold = true;
    dialogs.AnswerFont(chosen);
    Popup();
    realinput::Choose(Fm_Main->MI_Font);
    EXPECT_EQ(Fm_Main->RE_Text->SelAttributes().Size(), 14);
    EXPECT_EQ(Fm_Main->RE_Text->SelAttributes().Color(), clRed);
    EXPECT_TRUE(Fm_Main->RE_Text->SelAttributes().Style().Contains(fsBold));

    dialogs.AnswerFont(std::nullopt);  // cancelled: unchanged
    // TB_Font opens the same dialog, here answered as cancelled, so the size stays at 14.
    realinput::Click(Fm_Main->TB_Font);
    EXPECT_EQ(Fm_Main->RE_Text->SelAttributes().Size(), 14);
}

// A chosen colour applies to both the editor and the tree and is stored under both keys; the
// default font is only written to the settings and takes effect at the next start.
TEST_F(FmMainEditorTest, BackgroundColourAndDefaultFontSettings)
{
    dialogs.AnswerColor(std::nullopt);
    realinput::Click(Fm_Main->TB_Color);
    // After a cancelled colour dialog the Window colour still reads "clWhite".
    EXPECT_EQ(Config("Color", "Window"), "clWhite");
    dialogs.AnswerColor(clYellow);
    realinput::Click(Fm_Main->TB_Color);
    EXPECT_EQ(Fm_Main->RE_Text->Color(), clYellow);
    EXPECT_EQ(Fm_Main->TV->Color(), clYellow);
    EXPECT_EQ(Config("Color", "Window"), "clYellow");
    EXPECT_EQ(Config("Color", "Tree"), "clYellow");

    const TFont before = Fm_Main->RE_Text->Font();
    dialogs.AnswerFont(std::nullopt);
    realinput::Choose(Fm_Main->N30);
    EXPECT_EQ(Config("Setting", "Font Name"), "<none>");
    FontChoice chosen;
    chosen.Name = "Courier New";
    chosen.Size = 12;
    chosen.Color = clNavy;
    dialogs.AnswerFont(chosen);
    dialogs.Clear();
    OpenTrayMenu();
    realinput::Choose(Fm_Main->N32);    // the tray twin runs the same command
    EXPECT_EQ(Config("Setting", "Font Name"), "Courier New");
    EXPECT_EQ(Config("Setting", "Font Color"), "clNavy");
    EXPECT_EQ(Config("Setting", "Font Size"), "12");
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"设置将在下次启动时生效！"});
    EXPECT_TRUE(Fm_Main->RE_Text->Font() == before);  // the open editor keeps its font until the next start
}

TEST_F(FmMainEditorTest, SaveWithStatusText)
{
    TTreeNode *node = EventWithBody("A", "");
    // The text is set by code, so the Modified mark is set by hand to stand for a user's edit.
    Fm_Main->RE_Text->SetText("typed body");
    Fm_Main->RE_Text->SetModified(true);
    realinput::Click(Fm_Main->TB_Save);
    EXPECT_EQ(Status(sbSaved), "保存成功！");
    EXPECT_FALSE(Fm_Main->RE_Text->Modified());
    EXPECT_NE(StoredBody(node->Data).find("typed body"), std::string::npos);

    // A failed store says so with its cause and keeps the mark: the text is asked about again.
    Fm_Main->RE_Text->SetText(std::string(20000, 'm'));
    Fm_Main->RE_Text->SetModified(true);
    {
        // The full disk lasts only for these braces, so every later save runs on a working disk.
        FullDisk full(1024);
        realinput::Click(Fm_Main->TB_Save);
    }
    EXPECT_EQ(Status(sbSaved), "保存失败！");
    EXPECT_TRUE(Fm_Main->RE_Text->Modified());
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    // rfind from position 0 can only match at the start, so this checks that the message begins
    // with the text shown, whatever detail follows.
    EXPECT_EQ(dialogs.MessageTexts()[0].rfind("[A] 的内容保存失败！\n无法写入数据库文件 [" + DBPath + "]：磁盘已满，请腾出磁盘空间后再试。", 0), 0u)
        << dialogs.MessageTexts()[0];
    EXPECT_EQ(dialogs.LastMessage().Icon, DialogIcon::Error);

    dialogs.Clear();
    // Removing the event's row behind the program's back makes the save find no record to change.
    GetNodeTree().Query->Connection().Execute("delete from main where title = 'A'");
    realinput::Click(Fm_Main->TB_Save);
    EXPECT_EQ(Status(sbSaved), "保存失败！");
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"[A] 的内容保存失败！\n要修改的记录在数据库中不存在"});

    // The add window empties the editor, which then holds no event's body: nothing is saved.
    Fm_Main->RE_Text->SetModified(false);
    realinput::Click(Fm_Main->Tb_Add);
    realinput::Click(Fm_Main->TB_Save);
    // The status panel is left empty: the failure text from the earlier save is gone and no result
    // is shown.
    EXPECT_EQ(Status(sbSaved), "");
}

// Search matches case exactly and goes on from the last match; past the last one it says so and
// starts again from the top.
TEST_F(FmMainEditorTest, FindTextIsCaseSensitiveAndWraps)
{
    EventWithBody("A", "apple Apple apple");
    realinput::Choose(Fm_Main->N23);  // shows the find-text box with its placeholder
    realinput::Click(Fm_Main->Ed_Text);  // the click takes the placeholder away
    EXPECT_EQ(Fm_Main->Ed_Text->Text(), "");
    // The spaces around "apple" are dropped, as the 5-character match below shows; typing alone
    // does not search, so the caret stays at 0.
    realinput::Type("  apple ");
    EXPECT_EQ(Fm_Main->RE_Text->SelStart(), 0);
    realinput::Click(Fm_Main->TB_Search);
    EXPECT_EQ(Fm_Main->RE_Text->SelStart(), 0);
    EXPECT_EQ(Fm_Main->RE_Text->SelLength(), 5);
    realinput::Click(Fm_Main->Ed_Text);
    realinput::Key(Qt::Key_Return);                // Enter presses the button
    // In "apple Apple apple" the matches start at 0, 6 and 12; the search after 0 skips "Apple" at
    // 6 and lands on 12.
    EXPECT_EQ(Fm_Main->RE_Text->SelStart(), 12);  // "Apple" does not match
    EXPECT_TRUE(dialogs.Calls().empty());
    realinput::Click(Fm_Main->TB_Search);
    // A search past the last match shows the finished message and clears the selection back to 0.
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"全文搜索完毕！"});
    EXPECT_EQ(Fm_Main->RE_Text->SelStart(), 0);
    EXPECT_EQ(Fm_Main->RE_Text->SelLength(), 0);
    realinput::Click(Fm_Main->TB_Search);  // from the top again
    EXPECT_EQ(Fm_Main->RE_Text->SelLength(), 5);
    EXPECT_EQ(Fm_Main->RE_Text->SelStart(), 0);

    // The caret is put at 14, inside the last "apple", before the search text changes.
    Select(14, 0);
    realinput::Click(Fm_Main->Ed_Text);
    realinput::Key(Qt::Key_A, Qt::ControlModifier);
    realinput::Type("Apple");  // a new search text starts at the top
    EXPECT_EQ(Fm_Main->RE_Text->SelStart(), 0);
    realinput::Click(Fm_Main->TB_Search);
    // Starting from the top, the first "Apple" is found at 6 even though the caret was at 14.
    EXPECT_EQ(Fm_Main->RE_Text->SelStart(), 6);
}

}  // namespace
