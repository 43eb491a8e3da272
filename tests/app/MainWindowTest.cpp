// The main window: creation from Config.ini, the status-bar rule, the theme ticks, the tree commands
// with their icons and stored shape, finding by title, the menus' enabling and the reload.
#include "ProgramFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QtTest/QTest>

#include "app/FmAddTree.h"
#include "app/FmMsg.h"
#include "app/FmMain.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/SysUtils.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/controls/TreeViewWidget.h"
#include "notes/TreeFiles.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "tests/support/RealInput.h"

#include <cstring>

namespace {

class MainWindowTest : public ProgramFixture {
protected:
    int ParentIdOf(TTreeNode *node)
    {
        GetNodeTree().FindID(node->Data);
        return GetNodeTree().Query->FieldByName("pid").AsInteger();
    }
    // A tree: A (B (C), D), E; selection on A afterwards.
    void BuildSample()
    {
        AddEvent("A");
        AddEvent("B", true);
        AddEvent("C", true);
        Fm_Main->TV->SetSelected(Node("B"));
        AddEvent("D");
        Fm_Main->TV->SetSelected(Node("A"));
        AddEvent("E");
        Fm_Main->TV->SetSelected(Node("A"));
    }
    std::string Shape()  // the tree as "caption:image" lines, a blank per level
    {
        std::string text;
        TTreeNodes &items = Fm_Main->TV->Items();
        for (int i = 0; i < items.Count(); ++i) {
            TTreeNode *n = items.Item(i);
            text += std::string(static_cast<size_t>(n->Level()), ' ') + n->Text() + ":" + std::to_string(n->ImageIndex()) + "\n";
        }
        return text;
    }
    // The user selects `moved` and drags it onto `target` (nullptr: the empty space below every node).
    // The click first: after a drag the tree loses the next click (see the disabled test below).
    void Drop(TTreeNode *moved, TTreeNode *target)
    {
        const TPoint to = target ? At(target) : Point(20, Fm_Main->TV->ClientHeight() - 10);
        ClickNode(moved);
        realinput::Drag(Fm_Main->TV, At(moved), Fm_Main->TV, to);
    }
    // Both structure files read back: "caption id" per node in file order, a blank per level.
    static std::string StoredStructure()
    {
        const std::string tree = FromAnsi(ReadFileBytes(TreeFilePath));
        const std::string pointer = ReadFileBytes(PointerFilePath);
        std::string text;
        size_t line = 0;
        for (size_t at = 0; at < tree.size(); ++line) {
            size_t end = tree.find("\r\n", at);
            if (end == std::string::npos) end = tree.size();
            std::string caption = tree.substr(at, end - at);
            const size_t depth = caption.find_first_not_of('\t');
            int32_t id = -1;
            const size_t record = PointerHeaderSize + line * TreeDataSize + TreeDataIdAt;
            if (record + 4 <= pointer.size()) std::memcpy(&id, pointer.data() + record, 4);
            text += std::string(depth, ' ') + caption.substr(depth) + " " + std::to_string(id) + "\n";
            at = end + 2;
        }
        int32_t count = -1;
        if (pointer.size() >= 4) std::memcpy(&count, pointer.data(), 4);
        return text + "count " + std::to_string(count) + "\n";
    }
    std::string Id(const char *title) { return std::to_string(Node(title)->Data); }
    static std::string Captions(TTreeView &view)  // a caption per line, a blank per level
    {
        std::string text;
        for (int i = 0; i < view.Items().Count(); ++i) {
            TTreeNode *n = view.Items().Item(i);
            text += std::string(static_cast<size_t>(n->Level()), ' ') + n->Text() + "\n";
        }
        return text;
    }
};

TEST_F(MainWindowTest, FirstStartWritesTheNewFileAndLeavesTheSoundOn)
{
    StartLoggedIn();
    EXPECT_EQ(Config("Form", "Left"), "251");
    EXPECT_EQ(Config("Color", "Window"), "clWhite");
    EXPECT_EQ(Config("Sound", "On"), "<none>");
    EXPECT_TRUE(SoundOn);
    EXPECT_FALSE(Fm_Main->N5->Checked());
    EXPECT_EQ(Fm_Main->Caption(), "Mossbrook");
}

TEST_F(MainWindowTest, AnExistingFileSetsTheWindowUp)
{
    WriteConfig("[Form]\r\nTop=10\r\nLeft=20\r\nWidth=600\r\nHeight=400\r\n[Setting]\r\nShow SR=1\r\nIsPS=1\r\n"
                "[Panel]\r\nWidth=0\r\n[TreeView]\r\nBold=1\r\n[Color]\r\nWindow=clRed\r\n[Date]\r\nNow=2011/4/5\r\n"
                "[Call Setting]\r\nCalled=370D0A\r\n");
    StartLoggedIn();
    EXPECT_EQ(Fm_Main->BoundsRect(), Bounds(20, 10, 600, 400));
    EXPECT_TRUE(Fm_Main->Ed_Find->Visible());
    EXPECT_EQ(Fm_Main->Ed_Find->Text(), FindEventPlaceholder);  // shown at start with its silver text
    EXPECT_EQ(Fm_Main->Ed_Find->Font().Color(), TColor(PlaceholderColor));
    EXPECT_TRUE(Fm_Main->N17->Checked());
    EXPECT_FALSE(Fm_Main->Ed_Text->Visible());
    EXPECT_EQ(Fm_Main->Panel1->Width(), 170);
    // No "Sound" section, as the first start leaves the file: the sound stays on.
    EXPECT_FALSE(Fm_Main->N5->Checked() || Fm_Main->N21->Checked());
    EXPECT_TRUE(SoundOn);
    EXPECT_TRUE(RootBold && Fm_Main->N20->Checked());
    EXPECT_EQ(Fm_Main->RE_Text->Color(), clRed);
    EXPECT_EQ(Fm_Main->TV->Color(), clWhite);  // no "Tree" key
    EXPECT_TRUE(Fm_Main->N29->Checked() && Fm_Main->N36->Checked());
    EXPECT_EQ(AlarmShown->Count(), 0);  // yesterday's list is gone
}

TEST_F(MainWindowTest, StatusWidthAndThemeTicks)
{
    EXPECT_EQ(StatusTextWidth(""), 0);  // no negative width for an empty or one-letter text
    EXPECT_EQ(StatusTextWidth("a"), 0);
    struct Case {
        const char *path;
        int index;
    } cases[] = {{"/x/Theme/Corner/skin.ini", 0},       {"/home/mac/Theme/Express/skin.ini", 3},
                 {"/home/mac/Theme/other/skin.ini", 4}, {"/x/THEME/vistalight/skin.ini", 5},
                 {"/x/Corner/theme.SKN", -1},           {"/x/none/skin.ini", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(ThemeIndexOfPath(c.path), c.index) << c.path;
}

// The first two panels take 8 pixels per byte of their text less 20; the third keeps its width.
TEST_F(MainWindowTest, StatusPanelsFollowTheirTextsWidth)
{
    StartLoggedIn();
    ShowMainWindow();
    auto panel = [](int index) { return Fm_Main->SBar->Panels()[index]; };
    EXPECT_EQ(panel(sbProgress)->Text(), "数据加载完成！");
    EXPECT_EQ(panel(sbProgress)->Width(), 14 * 8 - 20);
    AddEvent("A");
    AddEvent("Bc");
    ClickNode(Node("Bc"));
    EXPECT_EQ(panel(sbCurrent)->Text(), "当前事件：Bc");
    EXPECT_EQ(panel(sbCurrent)->Width(), 12 * 8 - 20);
    realinput::Click(Fm_Main->RE_Text);
    realinput::Type("x");
    realinput::Click(Fm_Main->TB_Save);
    EXPECT_EQ(panel(sbSaved)->Text(), "保存成功！");
    EXPECT_EQ(panel(sbSaved)->Width(), 50);
    dialogs.Answer(mrYes);
    realinput::Click(Fm_Main->Tb_Del);
    EXPECT_EQ(panel(sbCurrent)->Text(), "");
    EXPECT_EQ(panel(sbCurrent)->Width(), 0);
}

TEST_F(MainWindowTest, SiblingSwapsAndTheStructureFiles)
{
    StartLoggedIn();
    ShowMainWindow();
    BuildSample();
    DeleteFile(TreeFilePath);
    ClickNode(Node("A"));
    realinput::Click(Fm_Main->Tb_Up);  // A is the first sibling
    EXPECT_FALSE(FileExists(TreeFilePath));
    ClickNode(Node("E"));
    realinput::Click(Fm_Main->Tb_Down);  // E is the last
    EXPECT_FALSE(FileExists(TreeFilePath));
    realinput::Click(Fm_Main->Tb_Up);
    EXPECT_EQ(Shape(), "E:0\nA:0\n B:0\n  C:1\n D:1\n");
    EXPECT_EQ(StoredStructure(), "E " + Id("E") + "\nA " + Id("A") + "\n B " + Id("B") + "\n  C " + Id("C") + "\n D " +
                                     Id("D") + "\ncount 5\n");
    EXPECT_EQ(Fm_Main->TV->Selected(), Node("E"));
    realinput::Click(Fm_Main->Tb_Down);
    EXPECT_EQ(Shape(), "A:0\n B:0\n  C:1\n D:1\nE:0\n");
}

// Adding and moving events once wrote no sibling order, so a rebuild from the table (after damaged
// structure files) lost the order the user had made since the last "一键备份".
TEST_F(MainWindowTest, TheTableAloneRebuildsTheOrderTheUserMade)
{
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("A");
    AddEvent("B");
    AddEvent("C");
    Fm_Main->TV->SetSelected(Node("A"));
    AddEvent("D");  // after A: A D B C
    ClickNode(Node("C"));
    realinput::Click(Fm_Main->Tb_Up);  // A D C B
    Drop(Node("B"), Node("A"));        // A (B) D C
    Fm_Main->TV->SetSelected(Node("A"));
    AddEvent("E", true);               // A (B E) D C
    Fm_Main->TV->SetSelected(Node("B"));
    AddEvent("F");                     // A (B F E) D C
    ClickNode(Node("D"));
    realinput::Click(Fm_Main->Tb_Down);  // A (B F E) C D
    ClickNode(Node("C"));
    realinput::Click(Fm_Main->Tb_Up);    // C A (B F E) D
    ClickNode(Node("F"));
    realinput::Click(Fm_Main->Tb_Up);    // C A (F B E) D: neither the order of adding nor of ids
    const std::string shown = "C\nA\n F\n B\n E\nD\n";
    ASSERT_EQ(Captions(Fm_Main->TV->View()), shown);

    TTreeView fromTable;
    GetNodeTree().BuildTreeFromDB(fromTable);
    GetNodeTree().Items = &Fm_Main->TV->Items();
    EXPECT_EQ(Captions(fromTable), shown);
}

TEST_F(MainWindowTest, DragAndDropMovesTheRowAndFixesTheIcons)
{
    StartLoggedIn();
    ShowMainWindow();
    BuildSample();
    Fm_Main->TV->SetSelected(Node("E"));
    AddEvent("R", true, "day", EncodeTime(8, 0, 0, 0));  // E gets a child with a reminder
    Fm_Main->TV->FullExpand();

    Drop(Node("B"), Node("B"));  // on itself: nothing
    Drop(Node("A"), Node("C"));  // into its own subtree: refused
    EXPECT_EQ(Shape(), "A:0\n B:0\n  C:1\n D:1\nE:0\n R:2\n");
    EXPECT_EQ(ParentIdOf(Node("A")), 0);

    Drop(Node("C"), nullptr);  // the only child of B, onto empty space
    EXPECT_EQ(Shape(), "A:0\n B:1\n D:1\nE:0\n R:2\nC:0\n");
    EXPECT_EQ(ParentIdOf(Node("C")), 0);

    Drop(Node("R"), Node("D"));  // a reminder keeps its icon; D becomes a parent; E a childless top
    EXPECT_EQ(Shape(), "A:0\n B:1\n D:0\n  R:2\nE:0\nC:0\n");
    EXPECT_EQ(ParentIdOf(Node("R")), Node("D")->Data);
    EXPECT_EQ(GetNodeTree().Query->FieldByName("id").AsInteger(), Node("R")->Data);  // current row = selection

    TTreeView fresh;  // the stored structure files give the same tree
    GetNodeTree().Items = &fresh.Items();
    GetNodeTree().LoadTreeFromFiles(fresh);
    EXPECT_EQ(fresh.Items().Count(), 6);
    EXPECT_EQ(fresh.Items().Item(3)->Text(), "R");
    EXPECT_EQ(fresh.Items().Item(3)->Level(), 2);
    GetNodeTree().Items = &Fm_Main->TV->Items();
}

TEST_F(MainWindowTest, TheFirstClickAfterARefusedDropSelectsTheNode)
{
    StartLoggedIn();
    ShowMainWindow();
    BuildSample();
    Fm_Main->TV->FullExpand();
    realinput::Drag(Fm_Main->TV, At(Node("A")), Fm_Main->TV, At(Node("C")));  // refused: its own subtree
    ASSERT_EQ(Fm_Main->TV->Selected(), Node("A"));
    ClickNode(Node("D"));
    EXPECT_EQ(Fm_Main->TV->Selected(), Node("D"));
}

TEST_F(MainWindowTest, EnterOpensAndClosesTheSelectedBranch)
{
    StartLoggedIn();
    ShowMainWindow();
    BuildSample();
    ClickNode(Node("A"));
    const bool open = Node("A")->Expanded();
    realinput::Key(Qt::Key_Return);
    EXPECT_EQ(Node("A")->Expanded(), !open);
    realinput::Key(Qt::Key_Return);
    EXPECT_EQ(Node("A")->Expanded(), open);
    EXPECT_EQ(Fm_Main->TV->Selected(), Node("A"));
}

TEST_F(MainWindowTest, FindByTitleWalksTheMatchesAndWraps)
{
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("plan one");
    AddEvent("other");
    AddEvent("Plan two");
    realinput::Choose(Fm_Main->N9);  // shows the find box with its placeholder
    EXPECT_EQ(Fm_Main->Ed_Find->Text(), "请输入你要查找的事件名");
    realinput::Click(Fm_Main->Ed_Find);
    EXPECT_EQ(Fm_Main->Ed_Find->Text(), "");
    realinput::Type("plan");
    std::vector<std::string> found;
    for (int i = 0; i < 3; ++i) {
        realinput::Click(Fm_Main->Ed_Find);  // a match takes the focus to the tree
        realinput::Key(Qt::Key_Return);
        found.push_back(Fm_Main->TV->Selected()->Text());
        EXPECT_TRUE(Fm_Main->TV->Focused());
    }
    EXPECT_EQ(found, (std::vector<std::string>{"plan one", "Plan two", "plan one"}));
    realinput::Click(Fm_Main->Ed_Find);
    realinput::Key(Qt::Key_A, Qt::ControlModifier);
    realinput::Type("nothing");
    realinput::Click(Fm_Main->Tb_Find);
    EXPECT_EQ(FindIndex, 0);
    EXPECT_EQ(Fm_Main->TV->Selected()->Text(), "plan one");
}

TEST_F(MainWindowTest, SelectingLoadsTheBodyAndAsksToSaveAChange)
{
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("A");
    AddEvent("B");
    ClickNode(Node("A"));
    realinput::Click(Fm_Main->RE_Text);
    realinput::Type("text of A");
    dialogs.Answer(mrYes);
    ClickNode(Node("B"));
    EXPECT_EQ(dialogs.LastMessage().Text, "[A] 的内容已更改，需要保存吗？");
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbCurrent]->Text(), "当前事件：B");
    ClickNode(Node("A"));
    EXPECT_EQ(Fm_Main->RE_Text->Lines().Text(), "text of A\r\n");
    EXPECT_FALSE(Fm_Main->RE_Text->Modified());

    // The tool-bar add asks like the menu items (the add window clears the editor).
    realinput::Click(Fm_Main->RE_Text);
    realinput::Type("more");
    dialogs.Clear();
    dialogs.Answer(mrNo);
    realinput::Click(Fm_Main->Tb_Add);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"[A] 的内容已更改，需要保存吗？"});
}

TEST_F(MainWindowTest, TheAddCommandsOpenOneAddWindow)
{
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("A");
    ClickNode(Node("A"), Qt::RightButton);
    realinput::Choose(Fm_Main->TI_AddChildNode);
    ASSERT_NE(Fm_AddTree, nullptr);
    EXPECT_EQ(Fm_AddTree->Caption(), "Mossbrook 添加子事件");
    TFm_AddTree *window = Fm_AddTree;
    realinput::Click(Fm_Main->Tb_Add);  // one at most
    EXPECT_EQ(Fm_AddTree, window);
    EXPECT_FALSE(AddAsChild);
    delete Fm_AddTree;
    ClickNode(Node("A"), Qt::RightButton);
    realinput::Choose(Fm_Main->TI_AddNode, realinput::ByKeyboard);
    ASSERT_NE(Fm_AddTree, nullptr);
    EXPECT_EQ(Fm_AddTree->Caption(), "Mossbrook 添加事件");
    delete Fm_AddTree;
}

TEST_F(MainWindowTest, TheMenuKeyOpensTheTreeMenu)
{
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("A");
    ClickNode(Node("A"));
    ASSERT_TRUE(Fm_Main->TV->Focused());
    // The Menu key as the window system delivers it: a key press, then a keyboard request for the
    // context menu of the focused widget.
    realinput::Key(Qt::Key_Menu);
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, focused->rect().center(), focused->mapToGlobal(focused->rect().center()));
    QApplication::sendEvent(focused, &request);
    realinput::Choose(Fm_Main->TI_AddNode, realinput::ByKeyboard);
    ASSERT_NE(Fm_AddTree, nullptr) << "a keyboard user reaches the tree's commands";
    delete Fm_AddTree;
}

TEST_F(MainWindowTest, AFailedSaveKeepsTheMarkAndSaysSo)
{
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("A");
    AddEvent("B");
    ClickNode(Node("A"));
    TypeInBody("typed");
    EXPECT_TRUE(Fm_Main->RE_Text->Modified());
    GetNodeTree().Query->Connection().Execute("delete from main where title = 'A'");
    dialogs.Answer(mrYes);
    ClickNode(Node("B"));  // leaving the event asks to save it
    EXPECT_EQ(dialogs.MessageTexts().front(), "[A] 的内容已更改，需要保存吗？");
    EXPECT_EQ(dialogs.MessageTexts().back(), "[A] 的内容保存失败！\n要修改的记录在数据库中不存在");
    // Once the typed body was cleared away with B's loaded in its place. It stays, with its event
    // selected, for the user to copy or to leave by answering No.
    EXPECT_TRUE(Fm_Main->RE_Text->Modified());
    EXPECT_NE(Fm_Main->RE_Text->Text().find("typed"), std::string::npos);
    EXPECT_EQ(Fm_Main->TV->Selected(), Node("A"));
    EXPECT_EQ(Highlighted(), std::vector<TTreeNode *>{Node("A")});
    dialogs.Clear();
    dialogs.Answer(mrNo);
    ClickNode(Node("B"));
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"[A] 的内容已更改，需要保存吗？"});
    EXPECT_EQ(Fm_Main->TV->Selected(), Node("B"));
    EXPECT_FALSE(Fm_Main->RE_Text->Modified());
}

TEST_F(MainWindowTest, AnEventGoneFromTheDatabaseIsReportedAndRemoved)
{
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("A");
    AddEvent("B");
    GetNodeTree().Query->Connection().Execute("delete from main where title = 'B'");
    ClickNode(Node("A"));
    ClickNode(Node("B"));
    EXPECT_EQ(dialogs.LastMessage().Text, "事件 [B] 在数据库中不存在，将从列表中删除！");
    EXPECT_EQ(dialogs.LastMessage().Caption, "提示");
    EXPECT_EQ(Node("B"), nullptr);
}

// Two neighbours gone behind the program's back: removing the first moves the selection onto the
// second, whose own removal once ran inside the first one's and freed nodes still in use.
TEST_F(MainWindowTest, TwoAdjacentEventsGoneFromTheDatabaseAreBothRemoved)
{
    struct Case {
        const char *gone1, *gone2, *left;  // the first gone one is selected, `left` ends selected
        bool byKey;                        // Down from the event above instead of a click
    };
    for (const Case &c : {Case{"B", "C", "D", false}, Case{"B", "C", "D", true}, Case{"C", "D", "B", false},
                          Case{"C", "D", "B", true}}) {
        SCOPED_TRACE(std::string(c.gone1) + c.gone2 + (c.byKey ? " by key" : " by click"));
        dialogs.Clear();
        StartLoggedIn();
        ShowMainWindow();
        for (const char *title : {"A", "B", "C", "D"})
            AddEvent(title);
        for (const char *title : {c.gone1, c.gone2})
            GetNodeTree().Query->Connection().Execute(std::string("delete from main where title = '") + title + "'");
        if (c.byKey) {
            ClickNode(Node(c.gone1)->GetPrevSibling());
            realinput::Key(Qt::Key_Down);
        } else {
            ClickNode(Node(c.gone1));
        }
        EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{
                                              std::string("事件 [") + c.gone1 + "] 在数据库中不存在，将从列表中删除！",
                                              std::string("事件 [") + c.gone2 + "] 在数据库中不存在，将从列表中删除！"}));
        EXPECT_EQ(Node(c.gone1), nullptr);
        EXPECT_EQ(Node(c.gone2), nullptr);
        EXPECT_EQ(Fm_Main->TV->Items().Count(), 2);
        ASSERT_NE(Node(c.left), nullptr);
        EXPECT_EQ(Fm_Main->TV->Selected(), Node(c.left));
        EXPECT_EQ(CurrentNodeID, Node(c.left)->Data);
        EXPECT_EQ(Fm_Main->SBar->Panels()[sbCurrent]->Text(), std::string("当前事件：") + c.left);
        TearDown();
        SetUp();
    }
}

// Once the selection change stopped at the removal: with no event left to select, the undo and
// redo buttons stayed on for a body that was gone.
TEST_F(MainWindowTest, TheLastEventGoneFromTheDatabaseEndsTheSelectionChange)
{
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("B");
    TypeInBody("typed");
    ASSERT_TRUE(Fm_Main->TB_Undo->Enabled());
    Fm_Main->SBar->Panels()[sbSaved]->SetText("保存成功！");  // from a save before
    Fm_Main->TV->SetSelected(nullptr);
    GetNodeTree().Query->Connection().Execute("delete from main");
    dialogs.Answer(mrNo);  // what was typed is not saved
    ClickNode(Node("B"));
    EXPECT_EQ(dialogs.LastMessage().Text, "事件 [B] 在数据库中不存在，将从列表中删除！");
    EXPECT_EQ(Fm_Main->TV->Items().Count(), 0);
    EXPECT_FALSE(Fm_Main->TB_Undo->Enabled());
    EXPECT_FALSE(Fm_Main->TB_Redo->Enabled());
    EXPECT_FALSE(Fm_Main->RE_Text->Modified());
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbSaved]->Text(), "");
}

TEST_F(MainWindowTest, DeleteRenameAndTheMenus)
{
    StartLoggedIn();
    ShowMainWindow();
    Fm_Main->TV->SetSelected(nullptr);
    auto openTreeMenu = [](TPoint at) {
        realinput::Click(Fm_Main->TV, at, Qt::RightButton);
        EXPECT_TRUE(Fm_Main->PM_TV->IsShown());
    };
    openTreeMenu(Point(30, 30));
    for (TMenuItem *item : {Fm_Main->TI_Expand, Fm_Main->TI_DelNode, Fm_Main->TI_Rename, Fm_Main->TI_AddChildNode, Fm_Main->TI_Alarm})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    Fm_Main->PM_TV->CloseMenu();
    BuildSample();
    Fm_Main->TV->SetSelected(Node("C"));
    AddEvent("R", true, "minute", EncodeTime(9, 31, 0, 0));  // a reminder deep in A's subtree
    Fm_Main->TV->SetSelected(nullptr);
    openTreeMenu(Point(30, Fm_Main->TV->ClientHeight() - 10));  // below every node: nothing selected
    EXPECT_TRUE(Fm_Main->TI_Expand->Enabled());
    EXPECT_TRUE(Fm_Main->TI_Collapse->Enabled());
    for (TMenuItem *item : {Fm_Main->TI_DelNode, Fm_Main->TI_Rename, Fm_Main->TI_AddChildNode, Fm_Main->TI_Alarm})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    Fm_Main->PM_TV->CloseMenu();
    openTreeMenu(At(Node("A")));
    EXPECT_EQ(Fm_Main->TV->Selected(), Node("A"));  // the right click selects
    for (TMenuItem *item : {Fm_Main->TI_DelNode, Fm_Main->TI_Rename, Fm_Main->TI_AddChildNode, Fm_Main->TI_Alarm})
        EXPECT_TRUE(item->Enabled()) << item->Name();
    Fm_Main->PM_TV->CloseMenu();
    auto openAddMenu = [] {  // the add button's arrow
        realinput::Click(Fm_Main->Tb_Add, Point(Fm_Main->Tb_Add->Width() - 3, Fm_Main->Tb_Add->Height() / 2));
        EXPECT_TRUE(Fm_Main->PM_AddNode->IsShown());
    };
    openAddMenu();
    EXPECT_TRUE(Fm_Main->TI_AddChild->Enabled());
    Fm_Main->PM_AddNode->CloseMenu();
    Fm_Main->TV->SetSelected(nullptr);
    openAddMenu();
    EXPECT_FALSE(Fm_Main->TI_AddChild->Enabled());
    Fm_Main->PM_AddNode->CloseMenu();

    std::string renamed = "A 新名";
    Fm_Main->TVEdited(Fm_Main->TV, Node("A"), renamed);
    GetNodeTree().FindID(Node("A 新名")->Data);
    EXPECT_EQ(GetNodeTree().Query->FieldByName("title").AsString(), "A 新名");
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbCurrent]->Text(), "当前事件：A 新名");
    EXPECT_EQ(StoredStructure(), "A 新名 " + Id("A 新名") + "\n B " + Id("B") + "\n  C " + Id("C") + "\n   R " + Id("R") +
                                     "\n D " + Id("D") + "\nE " + Id("E") + "\ncount 6\n");

    ClickNode(Node("A 新名"));
    dialogs.Answer(mrNo);
    realinput::Key(Qt::Key_Delete);
    EXPECT_NE(Node("A 新名"), nullptr);
    dialogs.Answer(mrYes);
    realinput::Key(Qt::Key_Delete);
    EXPECT_EQ(dialogs.LastMessage().Text, "你确定要删除事件 [A 新名] ？");
    EXPECT_EQ(Shape(), "E:0\n");
    EXPECT_EQ(StoredStructure(), "E " + Id("E") + "\ncount 1\n");
    ASSERT_TRUE(GetNodeTree().FindAll());  // no row of any descendant is left
    EXPECT_EQ(GetNodeTree().Query->RecordCount(), 1);
    EXPECT_EQ(GetNodeTree().Query->FieldByName("id").AsInteger(), Node("E")->Data);
    SetNow(EncodeDate(2011, 4, 6) + EncodeTime(9, 31, 0, 0));
    Tick();  // the deleted reminder's minute comes: nothing is shown
    EXPECT_EQ(FM_Msg, nullptr);
}

TEST_F(MainWindowTest, RenamingInPlaceStoresTheTitle)
{
    StartLoggedIn();
    AddEvent("A");
    int key = VK_F2;
    Fm_Main->TVKeyDown(Fm_Main->TV, key, 0);
    ASSERT_TRUE(Fm_Main->TV->IsEditing());
    TreeViewWidget *tree = Fm_Main->TV->TreeWidget();
    auto *editor = tree->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText("甲");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(Fm_Main->TV->IsEditing());
    EXPECT_EQ(Node("A"), nullptr);
    GetNodeTree().FindID(Node("甲")->Data);
    EXPECT_EQ(GetNodeTree().Query->FieldByName("title").AsString(), "甲");
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbCurrent]->Text(), "当前事件：甲");
}

TEST_F(MainWindowTest, TheTreeMenuExpandsAndCollapsesEveryNode)
{
    StartLoggedIn();
    ShowMainWindow();
    BuildSample();
    auto expanded = [this] {
        std::string text;
        for (const char *title : {"A", "B"})  // the nodes with children
            text += Node(title)->Expanded() ? "+" : "-";
        return text;
    };
    ASSERT_EQ(expanded(), "++") << "adding a child opens its parent";
    Fm_Main->TV->SetSelected(nullptr);
    realinput::Click(Fm_Main->TV, Point(30, Fm_Main->TV->ClientHeight() - 10), Qt::RightButton);
    realinput::Choose(Fm_Main->TI_Collapse);
    EXPECT_EQ(expanded(), "--");
    EXPECT_FALSE(Fm_Main->TV->TreeWidget()->VisualRect(Node("B")).isValid());
    realinput::Click(Fm_Main->TV, Point(30, Fm_Main->TV->ClientHeight() - 10), Qt::RightButton);
    realinput::Choose(Fm_Main->TI_Expand);
    EXPECT_EQ(expanded(), "++");
    EXPECT_TRUE(Fm_Main->TV->TreeWidget()->VisualRect(Node("C")).isValid()) << "the deepest node is shown";
}

TEST_F(MainWindowTest, TopLevelEventsAreBoldWhenAsked)
{
    StartLoggedIn();
    BuildSample();
    for (bool bold : {false, true}) {
        RootBold = bold;
        for (const char *title : {"A", "B", "C", "E"}) {
            TFont font;
            Fm_Main->TVCustomDrawItem(Fm_Main->TV, Node(title), font);
            EXPECT_EQ(font.Style().Contains(fsBold), bold && Node(title)->Level() == 0) << title;
        }
    }
}

TEST_F(MainWindowTest, RefreshAsksFirstAndRebuildsFromTheDatabase)
{
    StartLoggedIn();
    ShowMainWindow();
    BuildSample();
    Fm_Main->TV->SetSelected(Node("B"));
    AddEvent("R", true, "day");  // a reminder: the reload gives it the reminder icon again
    ClickNode(Node("E"));
    realinput::Click(Fm_Main->Tb_Up);  // only the files know E comes first
    realinput::Click(Fm_Main->RE_Text);
    realinput::Type("typed");
    dialogs.Answer(mrYes);  // refresh
    dialogs.Answer(mrNo);   // do not save
    realinput::Choose(Fm_Main->N10);
    EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"你确定要从数据库刷新列表吗？", "[E] 的内容已更改，需要保存吗？",
                                                                "刷新数据成功！"}));
    EXPECT_EQ(Shape(), "E:0\nA:0\n B:0\n  C:1\n  R:2\n D:1\n");  // the order was stored before the reload
    EXPECT_TRUE(Fm_Main->TM_Alarm->Enabled());
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbProgress]->Text(), "刷新数据成功！");
}

// A reload from a table that cannot be read says the data did not load and leaves the reminder
// tick off, so no reminder is checked against records that were not loaded.
TEST_F(MainWindowTest, AReloadThatFailsSaysSoAndLeavesTheReminderTickOff)
{
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("A", false, "day");
    ASSERT_TRUE(Fm_Main->TM_Alarm->Enabled());
    GetNodeTree().Query->Connection().Execute("alter table main rename to gone");
    dialogs.Answer(mrYes);  // refresh
    realinput::Choose(Fm_Main->N10);
    ASSERT_EQ(dialogs.MessageTexts().size(), 2u);
    EXPECT_EQ(dialogs.MessageTexts()[1].rfind("数据库已损坏，数据加载失败！\n无法读取数据库文件 [" + DBPath + "]", 0), 0u)
        << dialogs.MessageTexts()[1];
    EXPECT_FALSE(Fm_Main->TM_Alarm->Enabled());
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbProgress]->Text(), "数据库已损坏，数据加载失败！");
}

}  // namespace
