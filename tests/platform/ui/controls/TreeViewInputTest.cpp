// The tree view as a user drives it, through real keys and clicks: the arrows, Home/End, the page
// keys, + - * and Left/Right walk and open the tree; typing finds a caption; the branch button and
// a double click open a branch; a very deep branch is reached from the keyboard.
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/controls/TreeViewWidget.h"
#include "platform/ui/kernel/Form.h"
#include "tests/support/RealInput.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>

namespace {

class TreeViewInputTest : public testing::Test {
protected:
    // A (A1 (A1a), A2), B, then "Cat", "Dog" and 30 more top-level nodes; A selected.
    void SetUp() override
    {
        FForm.SetBounds(100, 100, 240, 200);
        FTree->SetParent(&FForm);
        FTree->SetBounds(0, 0, 240, 200);
        TTreeNodes &items = FTree->Items();
        TTreeNode *a = items.Add(nullptr, "A");
        TTreeNode *a1 = items.AddChild(a, "A1");
        items.AddChild(a1, "A1a");
        items.AddChild(a, "A2");
        items.Add(nullptr, "B");
        items.Add(nullptr, "Cat");
        items.Add(nullptr, "Dog");
        for (int i = 0; i < 30; ++i)
            items.Add(nullptr, "n" + std::to_string(i));
        FForm.Show();
        realinput::Activate(&FForm);
        FTree->SetFocus();
        FTree->SetSelected(Node("A"));
        realinput::Pump();
    }
    TTreeNode *Node(const std::string &caption)
    {
        for (int i = 0; i < FTree->Items().Count(); ++i)
            if (FTree->Items().Item(i)->Text() == caption)
                return FTree->Items().Item(i);
        return nullptr;
    }
    // "+" or "-" for A and A1, the nodes with children.
    std::string Open() { return std::string(Node("A")->Expanded() ? "+" : "-") + (Node("A1")->Expanded() ? "+" : "-"); }
    TPoint At(TTreeNode *node, int dx = 0)
    {
        TreeViewWidget *widget = FTree->TreeWidget();
        const QPoint point = widget->viewport()->mapTo(widget, widget->VisualRect(node).center());
        return Point(point.x() + dx, point.y());
    }

    TForm FForm{nullptr};
    TTreeViewControl *FTree = new TTreeViewControl(&FForm);
};

TEST_F(TreeViewInputTest, KeysWalkAndOpenTheTree)
{
    struct Case {
        const char *from;
        std::string open;  // A and A1 before the key
        Qt::Key key;
        const char *selected;
        std::string openAfter;
    };
    const Case cases[] = {
        {"A", "--", Qt::Key_Down, "B", "--"},
        {"A", "+-", Qt::Key_Down, "A1", "+-"},
        {"B", "+-", Qt::Key_Up, "A2", "+-"},
        {"A", "--", Qt::Key_Right, "A", "+-"},
        {"A", "+-", Qt::Key_Right, "A1", "+-"},
        {"A1", "++", Qt::Key_Left, "A1", "+-"},
        {"A1", "+-", Qt::Key_Left, "A", "+-"},
        {"A", "+-", Qt::Key_Left, "A", "--"},
        {"A", "--", Qt::Key_Plus, "A", "+-"},
        {"A", "++", Qt::Key_Minus, "A", "-+"},
        {"A", "--", Qt::Key_Asterisk, "A", "++"},
        {"Dog", "+-", Qt::Key_Home, "A", "+-"},
        {"A", "--", Qt::Key_End, "n29", "--"},
        {"A", "--", Qt::Key_PageDown, nullptr, "--"},  // a page further: checked below
        {"n29", "--", Qt::Key_PageUp, nullptr, "--"},
    };
    for (const Case &c : cases) {
        Node("A")->SetExpanded(c.open[0] == '+');
        Node("A1")->SetExpanded(c.open[1] == '+');
        FTree->SetSelected(Node(c.from));
        realinput::Key(c.key);
        const std::string label = std::string(c.from) + " " + c.open + " key " + std::to_string(c.key);
        if (c.selected) {
            EXPECT_EQ(FTree->Selected()->Text(), c.selected) << label;
        }
        EXPECT_EQ(Open(), c.openAfter) << label;
    }
    // The page keys move by what the view shows, less one row.
    const int page = FTree->TreeWidget()->viewport()->height() / FTree->TreeWidget()->VisualRect(Node("A")).height() - 1;
    FTree->SetSelected(Node("A"));
    realinput::Key(Qt::Key_PageDown);
    EXPECT_EQ(FTree->Selected()->AbsoluteIndex(), Node("A")->AbsoluteIndex() + page + 3);  // A's subtree is closed
    realinput::Key(Qt::Key_PageUp);
    EXPECT_EQ(FTree->Selected(), Node("A"));
}

TEST_F(TreeViewInputTest, TypingACaptionsStartFindsIt)
{
    realinput::Type("d");
    EXPECT_EQ(FTree->Selected(), Node("Dog"));
    realinput::Type("c");
    EXPECT_EQ(FTree->Selected(), Node("Dog")) << "\"dc\" starts no caption";
}

TEST_F(TreeViewInputTest, TheBranchButtonAndADoubleClickOpenABranch)
{
    FTree->SetSelected(Node("B"));
    const int indent = FTree->Indent();
    realinput::Click(FTree, At(Node("A"), -(FTree->TreeWidget()->VisualRect(Node("A")).width() / 2 + indent / 2)));
    EXPECT_EQ(Open(), "+-");
    EXPECT_EQ(FTree->Selected(), Node("B")) << "the button opens without selecting";
    realinput::Click(FTree, At(Node("A1")));
    EXPECT_EQ(FTree->Selected(), Node("A1"));
    realinput::DoubleClick(FTree, At(Node("A1")));
    EXPECT_EQ(Open(), "++");
    realinput::Click(FTree, Point(FTree->ClientWidth() - 5, At(Node("B")).Y));  // right of every caption
    EXPECT_EQ(FTree->Selected(), Node("A1"));
}

// A branch of 100 000 levels opens at once and its deepest node is reached from the keyboard.
TEST_F(TreeViewInputTest, TheDeepestNodeOfAVeryDeepBranchIsReached)
{
    FTree->Items().Clear();
    std::vector<TTreeNodeSpec> chain;
    for (int level = 0; level < 100000; ++level)
        chain.push_back({"level " + std::to_string(level), level, level});
    FTree->Items().AddSubtree(nullptr, chain);
    FTree->FullExpand();
    FTree->SetSelected(FTree->Items().GetFirstNode());
    realinput::Key(Qt::Key_End);
    TTreeNode *deepest = FTree->Items().Item(99999);
    ASSERT_EQ(FTree->Selected(), deepest);
    const QRect row = FTree->TreeWidget()->VisualRect(deepest);
    EXPECT_TRUE(FTree->TreeWidget()->viewport()->rect().intersects(row)) << "scrolled into sight";
    realinput::Key(Qt::Key_Left);
    EXPECT_EQ(FTree->Selected(), FTree->Items().Item(99998));
}

}  // namespace
