// A tree made at once (read from its text, or added as a subtree) keeps its nodes' child lists in
// storage shared by all of them, and its captions in their 8-bit form until asked: every later
// change must still act on it exactly as on a tree built node by node.
#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/ui/controls/TreeView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every node in absolute order as "caption#data@level", after checking that each is where its
// parent's list and the absolute order say it is.
std::vector<std::string> Shape(TTreeView &view)
{
    std::vector<std::string> shape;
    TTreeNodes &items = view.Items();
    for (int i = 0; i < items.Count(); ++i) {
        TTreeNode *node = items.Item(i);
        EXPECT_EQ(node->AbsoluteIndex(), i);
        if (TTreeNode *parent = node->Parent()) {
            EXPECT_EQ(parent->Item(node->Index()), node) << node->Text();
        }
        shape.push_back(node->Text() + "#" + std::to_string(node->Data) + "@" + std::to_string(node->Level()));
    }
    return shape;
}

TTreeNode *Named(TTreeView &view, const std::string &caption)
{
    TTreeNodes &items = view.Items();
    for (int i = 0; i < items.Count(); ++i)
        if (items.Item(i)->Text() == caption)
            return items.Item(i);
    ADD_FAILURE() << "no node " << caption;
    return nullptr;
}

// The same tree made three ways: node by node, read from its text, and added as one subtree. Its
// last node has more children than the first room a load makes for them.
struct ThreeTrees {
    TTreeView built, read, added;

    ThreeTrees()
    {
        const std::vector<TTreeNodeSpec> nodes = {{"甲", 0, 0}, {"甲一", 0, 1}, {"甲一子", 0, 2}, {"甲二", 0, 1},
                                                  {"乙", 0, 0}, {"乙一", 0, 1}, {"乙二", 0, 1},     {"丙", 0, 0},
                                                  {"丙1", 0, 1}, {"丙2", 0, 1}, {"丙3", 0, 1},      {"丙4", 0, 1},
                                                  {"丙5", 0, 1}, {"丙6", 0, 1}, {"丙7", 0, 1}};
        std::vector<TTreeNode *> path;
        std::string text;
        for (const TTreeNodeSpec &spec : nodes) {
            path.resize(static_cast<size_t>(spec.level));
            path.push_back(spec.level == 0 ? built.Items().Add(nullptr, spec.caption)
                                           : built.Items().AddChild(path.back(), spec.caption));
            text += std::string(static_cast<size_t>(spec.level), '\t') + spec.caption + "\r\n";
        }
        TMemoryStream stream(ToAnsi(text));
        read.LoadFromStream(stream);
        added.Items().AddSubtree(nullptr, nodes);
    }

    // Makes the change on each tree and checks that they still agree.
    void Change(const std::string &what, const std::function<void(TTreeView &)> &change)
    {
        for (TTreeView *view : {&built, &read, &added})
            change(*view);
        const std::vector<std::string> expected = Shape(built);
        EXPECT_EQ(Shape(read), expected) << "after " << what;
        EXPECT_EQ(Shape(added), expected) << "after " << what;
    }
};

}  // namespace

TEST(TreeViewLoaded, ATreeMadeAtOnceChangesAsOneBuiltNodeByNode)
{
    ThreeTrees trees;
    trees.Change("nothing", [](TTreeView &) {});
    trees.Change("inserting among loaded siblings", [](TTreeView &view) {
        view.Items().InsertObject(Named(view, "甲二"), "新一", 1);
    });
    trees.Change("a child under a loaded leaf", [](TTreeView &view) {
        view.Items().AddChildObject(Named(view, "甲一子"), "新二", 2);
    });
    trees.Change("appending to a full loaded list", [](TTreeView &view) {
        for (int i = 0; i < 5; ++i)
            view.Items().AddChildObject(Named(view, "乙"), "乙新" + std::to_string(i), 10 + i);
    });
    trees.Change("deleting from a loaded list", [](TTreeView &view) { Named(view, "乙一")->Delete(); });
    trees.Change("moving between loaded lists", [](TTreeView &view) {
        Named(view, "丙")->MoveTo(Named(view, "甲"), naAddChildFirst);
        Named(view, "甲一")->MoveTo(Named(view, "乙二"), naInsert);
    });
    trees.Change("a subtree under a loaded node", [](TTreeView &view) {
        view.Items().AddSubtree(Named(view, "甲二"), {{"子甲", 3, 0}, {"子乙", 4, 1}, {"子丙", 5, 0}});
    });
    trees.Change("deleting a loaded subtree, then adding again", [](TTreeView &view) {
        Named(view, "乙")->Delete();
        for (int i = 0; i < 40; ++i)
            view.Items().AddChildObject(Named(view, "甲"), "末" + std::to_string(i), 100 + i);
    });
    EXPECT_EQ(trees.read.Items().Count(), 54);

    // And the text written from each is the same.
    TMemoryStream built, read;
    trees.built.SaveToStream(built);
    trees.read.SaveToStream(read);
    EXPECT_EQ(read.Bytes(), built.Bytes());
}

TEST(TreeViewLoaded, ACaptionReadFromTheTextIsGivenAndChangedAsText)
{
    TTreeView view;
    TMemoryStream text(ToAnsi("会议\r\n\t周报 A\r\n"));
    view.LoadFromStream(text);
    TTreeNode *report = view.Items().Item(1);
    EXPECT_EQ(report->Text(), "周报 A");
    report->SetText("周报 B");
    EXPECT_EQ(report->Text(), "周报 B");
    TMemoryStream saved;
    view.SaveToStream(saved);
    EXPECT_EQ(saved.Bytes(), ToAnsi("会议\r\n\t周报 B\r\n"));
}

TEST(TreeViewLoaded, LinesAndIndentationReadTheSameAtAnyLength)
{
    // Twelve levels deep, indented with TABs, blanks or both; lines ended by CR LF, LF or CR alone;
    // captions short and long, one holding a TAB of its own.
    std::string text;
    std::vector<std::string> expected;
    const char *const ends[] = {"\r\n", "\n", "\r"};
    for (int level = 0; level < 12; ++level) {
        std::string indent;
        for (int i = 0; i < level; ++i)
            indent += (level % 3 == 2 && i % 2 == 1) ? ' ' : '\t';
        const std::string caption = level % 2 == 0 ? "节点" + std::to_string(level)
                                                   : "一个很长的标题\t第 " + std::to_string(level) + " 层的事件";
        text += indent + caption + ends[level % 3];
        expected.push_back(caption + "@" + std::to_string(level));
    }
    // Lines of one level, a CR alone between them in the middle of eight bytes.
    for (const char *caption : {"甲乙丙丁", "戊己庚辛", "壬癸"}) {
        text += std::string(caption) + "\r";
        expected.push_back(std::string(caption) + "@0");
    }
    text += "末行";  // the last line without its line break
    expected.push_back("末行@0");

    TTreeView view;
    TMemoryStream stream(ToAnsi(text));
    view.LoadFromStream(stream);
    std::vector<std::string> shape;
    for (int i = 0; i < view.Items().Count(); ++i)
        shape.push_back(view.Items().Item(i)->Text() + "@" + std::to_string(view.Items().Item(i)->Level()));
    EXPECT_EQ(shape, expected);
}
