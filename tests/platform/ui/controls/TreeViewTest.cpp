// The tree view's node model: absolute order after every kind of change, sibling navigation,
// selection events, and the tab-indented text form read back into the same shape.
#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/controls/TreeView.h"
#include "platform/ui/controls/TreeViewWidget.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// "caption@level" for every node in absolute order.
std::vector<std::string> Shape(TTreeView &view)
{
    std::vector<std::string> shape;
    for (int i = 0; i < view.Items().Count(); ++i) {
        TTreeNode *node = view.Items().Item(i);
        // Each node's AbsoluteIndex must equal its place in Items, so a change that leaves the
        // absolute numbering stale fails here and not only in the compared list.
        EXPECT_EQ(node->AbsoluteIndex(), i);
        shape.push_back(node->Text() + "@" + std::to_string(node->Level()));
    }
    return shape;
}

}  // namespace

TEST(TreeView, AddInsertMoveAndDeleteKeepTheAbsoluteOrder)
{
    TTreeView view;
    TTreeNodes &items = view.Items();
    TTreeNode *a = items.AddObject(nullptr, "A", 1);
    // Add takes a sibling, not a parent: C goes to the top level after A, and Insert then puts B
    // before C, so the top level reads A, B, C.
    TTreeNode *c = items.Add(a, "C");
    TTreeNode *b = items.Insert(c, "B");
    TTreeNode *a1 = items.AddChildObject(a, "A1", 11);
    TTreeNode *a2 = items.AddChild(a, "A2");
    items.AddChild(a1, "A1x");
    // The absolute order is depth-first, so A's children, though added after B and C, come between
    // A and B.
    EXPECT_EQ(Shape(view), (std::vector<std::string>{"A@0", "A1@1", "A1x@2", "A2@1", "B@0", "C@0"}));
    EXPECT_EQ(a1->Data, 11);
    EXPECT_EQ(a1->Parent(), a);
    EXPECT_EQ(a->Count(), 2);
    EXPECT_EQ(a1->GetNextSibling(), a2);
    EXPECT_EQ(a2->GetNextSibling(), nullptr);
    EXPECT_EQ(b->GetPrevSibling(), a);
    EXPECT_EQ(a->GetPrevSibling(), nullptr);
    // C is the third top-level sibling (A is 0, B is 1), so its Index is 2.
    EXPECT_EQ(c->Index(), 2);

    c->MoveTo(a1, naInsert);     // before A1, as A's first child
    b->MoveTo(a1, naAddChild);   // last child of A1
    a2->MoveTo(nullptr, naAdd);  // last top-level node
    // C now leads A's children; B follows A1x as A1's last child; A2 leaves A and ends the top
    // level.
    EXPECT_EQ(Shape(view), (std::vector<std::string>{"A@0", "C@1", "A1@1", "A1x@2", "B@2", "A2@0"}));
    // B lies under A (A, A1, B), so putting A beneath B would make A its own ancestor; the move
    // must throw, and the next shape shows A still at level 0.
    EXPECT_THROW(a->MoveTo(b, naAddChild), ETreeViewError);

    // A1x and B go with A1, leaving three nodes.
    a1->Delete();  // with its subtree
    EXPECT_EQ(Shape(view), (std::vector<std::string>{"A@0", "C@1", "A2@0"}));
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(items.GetFirstNode(), nullptr);
}

TEST(TreeView, SelectionFiresOnChangeButAMoveKeepsItQuietly)
{
    TTreeView view;
    TTreeNode *a = view.Items().Add(nullptr, "A");
    TTreeNode *b = view.Items().Add(nullptr, "B");
    std::vector<TTreeNode *> changes;
    view.OnChange = [&](TTreeNode *node) { changes.push_back(node); };

    // Selecting B is the one change OnChange should report.
    view.SetSelected(b);
    EXPECT_EQ(view.Selected(), b);
    EXPECT_TRUE(b->Selected());
    // Moving the selected node before A renumbers it to 0 but must neither drop the selection nor
    // fire OnChange again.
    b->MoveTo(a, naInsert);
    EXPECT_EQ(view.Selected(), b);
    EXPECT_EQ(b->AbsoluteIndex(), 0);
    EXPECT_EQ(changes, std::vector<TTreeNode *>{b});
}

TEST(TreeView, TextRoundTripIsByteExactAndKeepsTheShape)
{
    TTreeView view;
    TTreeNode *root = view.Items().Add(nullptr, "工作");
    TTreeNode *child = view.Items().AddChild(root, "会议 A");
    view.Items().AddChild(child, "周报");
    view.Items().Add(nullptr, "生活");
    TMemoryStream saved;
    view.SaveToStream(saved);
    // One line per node, one TAB per level, each ended by CR LF, with the captions in their ToAnsi
    // bytes.
    EXPECT_EQ(saved.Bytes(), ToAnsi("工作\r\n\t会议 A\r\n\t\t周报\r\n生活\r\n"));

    TTreeView loaded;
    // Rewinds the stream, so the load starts at its first byte rather than where saving stopped.
    saved.SetPosition(0);
    loaded.LoadFromStream(saved);
    EXPECT_EQ(Shape(loaded), (std::vector<std::string>{"工作@0", "会议 A@1", "周报@2", "生活@0"}));
    TMemoryStream again;
    loaded.SaveToStream(again);
    // Saving the loaded tree gives the same bytes, so nothing was lost or changed in the round
    // trip.
    EXPECT_EQ(again.Bytes(), saved.Bytes());
}

TEST(TreeView, CaptionsThatWouldChangeTheShapeAreWrittenClean)
{
    TTreeView view;
    TTreeNode *root = view.Items().Add(nullptr, "\t  root");
    view.Items().AddChild(root, "two\r\nlines");
    TMemoryStream saved;
    view.SaveToStream(saved);
    // The leading TAB and blanks are dropped so the root cannot read back one level deeper. The CR
    // and the LF inside the child's caption each become a blank, so "two\r\nlines" stays one line
    // as "two  lines".
    EXPECT_EQ(saved.Bytes(), "root\r\n\ttwo  lines\r\n");
    TTreeView loaded;
    saved.SetPosition(0);
    loaded.LoadFromStream(saved);
    EXPECT_EQ(Shape(loaded), (std::vector<std::string>{"root@0", "two  lines@1"}));
}

TEST(TreeView, LoadingReadsBlanksAsLevelsAndRefusesSkippedLevels)
{
    TTreeView view;
    // A blank counts as one level, just as a TAB does: " b" is level 1 and "\t c" is level 2. The
    // last line, "d", is read although no line break follows it.
    TMemoryStream blanks(std::string("a\r\n b\r\n\t c\r\nd"));
    view.LoadFromStream(blanks);
    EXPECT_EQ(Shape(view), (std::vector<std::string>{"a@0", "b@1", "c@2", "d@0"}));

    // The first text jumps from level 0 straight to level 2; the second opens at level 1 with no
    // parent. Both must throw.
    for (const char *bad : {"a\r\n\t\tb\r\n", "\tfirst\r\n"}) {
        TMemoryStream stream{std::string(bad)};
        EXPECT_THROW(view.LoadFromStream(stream), ETreeViewError) << bad;
        // The four nodes of the earlier load are still there after each refused text.
        EXPECT_EQ(view.Items().Count(), 4) << "a failed load leaves the tree as it was";
    }
}

TEST(TreeView, NodesShowThePictureOfTheirImageIndexes)
{
    TImageList images(16, 16);
    // The pictures are red, green and blue, at image indexes 0, 1 and 2.
    for (QRgb colour : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}) {
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(colour);
        images.AddImage(picture);
    }
    TTreeView view;
    view.Widget()->resize(200, 100);
    view.SetImages(&images);
    TTreeNode *node = view.Items().Add(nullptr, "node");
    // Unselected, the node should draw picture 2, blue; selected, picture 1, green.
    node->SetImageIndex(2);
    node->SetSelectedIndex(1);
    auto pictureAt = [&] {
        QRect row = view.Widget()->VisualRect(node);
        QImage shot = view.Widget()->viewport()->grab().toImage();
        // One of the pictures' own colours: the selection's highlight may be saturated too.
        for (int x = row.left(); x < row.left() + 40; ++x)
            for (QRgb picture : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)})
                if (QColor(shot.pixel(x, row.center().y())).rgb() == picture) return picture;
        // None of the three colours was found in the first 40 pixels of the row's middle line; 0
        // matches none of them, so either check fails.
        return QRgb(0);
    };
    EXPECT_EQ(pictureAt(), qRgb(0, 0, 255));
    view.SetSelected(node);
    EXPECT_EQ(pictureAt(), qRgb(0, 255, 0));
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        // Returns false so the viewport still gets and paints the event.
        return false;
    }
};

TEST(TreeView, AShownNodeRepaintsWhenItsPictureChanges)
{
    TTreeView view;
    view.Widget()->resize(200, 100);
    TTreeNode *node = view.Items().Add(nullptr, "node");
    view.Widget()->show();
    QApplication::processEvents();
    PaintCounter counter;
    view.Widget()->viewport()->installEventFilter(&counter);
    // Both setters are called through member pointers, each with index 3.
    for (auto change : {&TTreeNode::SetImageIndex, &TTreeNode::SetSelectedIndex}) {
        // Resetting the count means each setter must bring about a paint of its own.
        counter.paints = 0;
        (node->*change)(3);
        // Runs the queued update so its paint is counted before the check.
        QApplication::processEvents();
        EXPECT_GT(counter.paints, 0);
    }
}
