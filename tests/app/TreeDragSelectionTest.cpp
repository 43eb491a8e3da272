// What looks selected after a drag and drop in the tree is the event the commands act on: the
// dropped event, highlighted, named in the status bar and asked about by Delete. The highlight once
// stayed on the drop target while the commands acted on the dragged event.
#include "ProgramFixture.h"

#include "app/FmMain.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "tests/support/RealInput.h"

namespace {

class TreeDragSelectionTest : public ProgramFixture {};

TEST_F(TreeDragSelectionTest, TheDroppedEventIsTheOneHighlighted)
{
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("Alpha");
    AddEvent("Beta");
    AddEvent("Gamma");
    struct Case {
        const char *clicked, *dragged, *target;
    };
    // Dragged from the selected event, or from another one (the press selects it).
    for (const Case &c : {Case{"Beta", "Beta", "Alpha"}, Case{"Gamma", "Beta", "Gamma"}}) {
        ClickNode(Node(c.clicked));
        realinput::Drag(Fm_Main->TV, At(Node(c.dragged)), Fm_Main->TV, At(Node(c.target)));
        TTreeNode *dragged = Node(c.dragged);
        ASSERT_EQ(Node(c.dragged)->Parent(), Node(c.target)) << c.dragged << " onto " << c.target;
        EXPECT_EQ(Fm_Main->TV->Selected(), dragged);
        EXPECT_EQ(Highlighted(), std::vector<TTreeNode *>{dragged}) << c.dragged << " onto " << c.target;
        EXPECT_EQ(Fm_Main->SBar->Panels()[sbCurrent]->Text(), std::string("当前事件：") + c.dragged);

        dialogs.Answer(mrNo);
        realinput::Key(Qt::Key_Delete);
        ASSERT_FALSE(dialogs.MessageTexts().empty());
        EXPECT_NE(dialogs.MessageTexts().back().find(c.dragged), std::string::npos) << dialogs.MessageTexts().back();
        Fm_Main->TV->FullCollapse();
        Fm_Main->TV->FullExpand();
    }
}

}  // namespace
