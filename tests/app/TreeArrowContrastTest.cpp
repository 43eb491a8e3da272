// Whether the selected event has children shows in every look: the expand arrow of its row stands
// 3:1 from the selection's highlight, collapsed and expanded, with the tree focused, with the focus
// in the editor and with the window inactive, also on a row the End key brings in at the view's
// bottom edge; a selected event without children shows none.
#include "DrawnContrast.h"
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QScrollBar>

#include <string>

#include "app/FmAbout.h"
#include "app/FmMain.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/controls/TreeViewWidget.h"
#include "platform/ui/kernel/Form.h"

namespace {

// The row's branch column, left of its picture, where its arrow stands; `inset` pixels off each side.
DrawnColours Branch(TTreeNode *node, int inset = 0)
{
    TreeViewWidget *tree = Fm_Main->TV->TreeWidget();
    const QRect caption = tree->VisualRect(node);
    const QRect column(caption.left() - tree->Indent(), caption.top(), tree->Indent(), caption.height());
    return MeasureDrawn(DrawnShot(tree->viewport()), column.adjusted(inset, inset, -inset, -inset));
}

// The arrow of a selected row against the highlight around it.
double ArrowContrast(TTreeNode *node)
{
    const DrawnColours drawn = Branch(node);
    ExpectThemesHighlightHue(drawn.Fill);
    return drawn.TextContrast;
}

class TreeArrowContrastTest : public ProgramFixture {};

TEST_F(TreeArrowContrastTest, TheSelectedRowsArrowShowsInEveryLook)
{
    for (const std::string &theme : EveryLook()) {
        const std::string look = theme.empty() ? "plain look" : theme;
        SCOPED_TRACE(look);
        RestartLoggedInWith(theme);
        TTreeNode *book = AddEvent("读书");
        TTreeNode *chapter = AddEvent("第一章", true);
        ClickNode(book);
        ASSERT_EQ(Fm_Main->TV->Selected(), book);
        ASSERT_TRUE(book->Expanded());
        EXPECT_GE(ArrowContrast(book), kEdgeContrast) << look << ": expanded";
        realinput::Key(Qt::Key_Left);
        ASSERT_FALSE(book->Expanded());
        EXPECT_GE(ArrowContrast(book), kEdgeContrast) << look << ": collapsed";
        realinput::Key(Qt::Key_Right);
        realinput::Key(Qt::Key_Down);
        ASSERT_EQ(Fm_Main->TV->Selected(), chapter);
        EXPECT_LT(Branch(chapter, 2).TextContrast, 1.2) << look << ": an event without children shows no arrow";
        realinput::Key(Qt::Key_Up);

        realinput::Click(Fm_Main->RE_Text);
        ASSERT_FALSE(Fm_Main->TV->Focused());
        EXPECT_GE(ArrowContrast(book), kEdgeContrast) << look << ": focus in the editor";
        OpenAboutWindow();
        realinput::Activate(FM_About);
        ASSERT_FALSE(Fm_Main->Active());
        EXPECT_GE(ArrowContrast(book), kEdgeContrast) << look << ": window inactive";
        FM_About->Close();
        Settle();
    }
}

TEST_F(TreeArrowContrastTest, TheArrowOfARowBroughtInByTheEndKeyShowsAtTheViewsEdge)
{
    for (const std::string &theme : EveryLook()) {
        const std::string look = theme.empty() ? "plain look" : theme;
        SCOPED_TRACE(look);
        RestartLoggedInWith(theme);
        TreeViewWidget *tree = Fm_Main->TV->TreeWidget();
        // Enough days that the last lies a whole view below the first's.
        auto below = [&](TTreeNode *node) {
            tree->EnsureLayout();
            return tree->VisualRect(node).top() + tree->verticalScrollBar()->value();
        };
        TTreeNode *last = AddEvent("第0天");
        for (int day = 1; day < 200 && below(last) < 2 * tree->viewport()->height(); ++day)
            last = AddEvent("第" + std::to_string(day) + "天");
        AddEvent("早餐", true);
        last->SetExpanded(false);
        ClickNode(Fm_Main->TV->Items().GetFirstNode());
        realinput::Key(Qt::Key_End);
        ASSERT_EQ(Fm_Main->TV->Selected(), last);
        ASSERT_EQ(tree->VisualRect(last).bottom(), tree->viewport()->height() - 1) << "brought in at the bottom edge";
        EXPECT_GE(ArrowContrast(last), kEdgeContrast) << look;
    }
}

}  // namespace
