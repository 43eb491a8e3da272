// An event dragged with the mouse in the main window's tree, the drag ended by every way it can end:
// the release on another event, the release off the tree or off the window, Esc, a modal window
// opening, another window activated, the tree disabled or hidden. Only the release on an event moves
// the dragged one (under it, in the tree and in the table); afterwards no drag is running, the
// drag's cursor is gone, a later release over an event moves nothing, the next click selects, and
// Esc is the tree's key again.
#include "ProgramFixture.h"

#include "app/FmMain.h"
#include "notes/MossTree.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "tests/support/RealInput.h"

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

namespace {

class TreeDragEndsTest : public ProgramFixture {
public:
    TForm *Other = nullptr;

protected:

    void SetUp() override
    {
        ProgramFixture::SetUp();
        StartLoggedIn();
        ShowMainWindow();
        AddEvent("Alpha");
        AddEvent("Beta");
        AddEvent("Gamma");
    }
    void TearDown() override
    {
        delete Other;
        ProgramFixture::TearDown();
    }
    static QWindow *Window() { return Fm_Main->Widget()->windowHandle(); }
    static QPoint InWindow(TPoint screen) { return Window()->mapFromGlobal(QPoint(screen.X, screen.Y)); }
    static TPoint OnTree(TTreeNode *node) { return Fm_Main->TV->ClientToScreen(At(node)); }
    // The pointer to `screen` with the left button held, in small steps from where it is.
    static void MoveHeld(TPoint from, TPoint to)
    {
        constexpr int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            const TPoint p = Point(from.X + (to.X - from.X) * i / steps, from.Y + (to.Y - from.Y) * i / steps);
            QCursor::setPos(p.X, p.Y);
            QTest::mouseMove(Window(), InWindow(p));
        }
        realinput::Pump();
    }
    static void ReleaseAt(TPoint screen)
    {
        QCursor::setPos(screen.X, screen.Y);
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(screen));
        realinput::Pump();
    }
    static int StoredParent(TTreeNode *node)
    {
        GetNodeTree().FindID(node->Data);
        return GetNodeTree().Query->FieldByName("pid").AsInteger();
    }
    static bool DragCursorShown()
    {
        const Qt::CursorShape shape = Fm_Main->TV->Widget()->cursor().shape();
        return shape == Qt::DragMoveCursor || shape == Qt::ForbiddenCursor;
    }
};

struct Ending {
    std::string Name;
    std::function<void(TreeDragEndsTest &, TPoint target)> End;
    bool Moves = false;  // the dragged event goes under the target
};

TEST_F(TreeDragEndsTest, EveryEndLeavesNoDragAndOnlyADropMoves)
{
    Other = new TForm(Application);
    Other->SetBounds(900, 500, 200, 100);
    Other->Show();
    const std::vector<Ending> endings = {
        {"released on another event", [](TreeDragEndsTest &, TPoint target) { ReleaseAt(target); }, true},
        {"released on the body editor",
         [](TreeDragEndsTest &, TPoint target) {
             const TPoint editor = Fm_Main->RE_Text->ClientToScreen(Point(20, 20));
             MoveHeld(target, editor);
             ReleaseAt(editor);
         }},
        {"released off the window",
         [](TreeDragEndsTest &, TPoint target) {
             const TPoint off = Point(Fm_Main->Left() + Fm_Main->Width() + 40, target.Y);
             MoveHeld(target, off);
             ReleaseAt(off);
         }},
        {"Esc", [](TreeDragEndsTest &, TPoint) { realinput::Key(Qt::Key_Escape); }},
        {"a modal window opens",
         [](TreeDragEndsTest &, TPoint) {
             DialogScript script;
             script.Answer(mrOk);
             ShowMessage("提示");
         }},
        {"another window activated",
         [](TreeDragEndsTest &t, TPoint) {
             realinput::Activate(t.Other);
             realinput::Activate(Fm_Main);
         }},
        {"the tree disabled",
         [](TreeDragEndsTest &, TPoint) {
             Fm_Main->TV->SetEnabled(false);
             Fm_Main->TV->SetEnabled(true);
         }},
        {"the tree hidden",
         [](TreeDragEndsTest &, TPoint) {
             Fm_Main->TV->Hide();
             Fm_Main->TV->Show();
         }},
    };
    for (const Ending &ending : endings) {
        SCOPED_TRACE(ending.Name);
        TTreeNode *alpha = Node("Alpha"), *beta = Node("Beta"), *gamma = Node("Gamma");
        // Beta goes back to the top level between cases, as the user would drag it.
        if (beta->Parent()) realinput::Drag(Fm_Main->TV, At(beta), Fm_Main->TV, Point(5, Fm_Main->TV->Height() - 5));
        ASSERT_EQ(beta->Parent(), nullptr);
        realinput::Activate(Fm_Main);
        ClickNode(gamma);
        const TPoint from = OnTree(beta), target = OnTree(alpha);
        QCursor::setPos(from.X, from.Y);
        QTest::mouseMove(Window(), InWindow(from));
        QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(from));
        MoveHeld(from, target);
        ASSERT_TRUE(Fm_Main->TV->Dragging());
        ASSERT_TRUE(DragCursorShown());

        ending.End(*this, target);
        realinput::Pump();
        EXPECT_FALSE(Fm_Main->TV->Dragging()) << "no drag runs on";
        EXPECT_FALSE(DragCursorShown()) << "the drag's cursor is gone";
        EXPECT_EQ(GetCapture(), 0u);
        if (!ending.Moves) {
            // The user lets go later, over an event: the ended drag drops nothing.
            ReleaseAt(OnTree(alpha));
        }
        TTreeNode *parent = ending.Moves ? alpha : nullptr;
        EXPECT_EQ(beta->Parent(), parent) << "only a drop moves the event";
        EXPECT_EQ(StoredParent(beta), parent ? parent->Data : 0) << "and the table holds where it is";
        EXPECT_EQ(gamma->Parent(), nullptr);

        ClickNode(gamma);
        EXPECT_EQ(Fm_Main->TV->Selected(), gamma) << "the next click selects";
        EXPECT_EQ(Highlighted(), std::vector<TTreeNode *>{gamma});
        EXPECT_FALSE(Fm_Main->TV->Dragging());
        // Esc outside a drag is the tree's own key again.
        int escapes = 0;
        const TKeyEvent saved = Fm_Main->TV->OnKeyDown;
        Fm_Main->TV->OnKeyDown = [&](TObject *sender, int &key, TShiftState shift) {
            escapes += key == VK_ESCAPE;
            saved(sender, key, shift);
        };
        realinput::Key(Qt::Key_Escape);
        Fm_Main->TV->OnKeyDown = saved;
        EXPECT_EQ(escapes, 1);
    }
}

}  // namespace
