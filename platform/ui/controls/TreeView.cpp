#include "platform/ui/controls/TreeView.h"

#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/ui/controls/TreeViewWidget.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>

namespace {

// Line and paragraph separators (U+2028, U+2029) in UTF-8; a caption holding one would be drawn on
// two lines, cut to its first.
bool IsSeparatorAt(std::string_view text, size_t at)
{
    return at + 2 < text.size() && text[at] == '\xE2' && text[at + 1] == '\x80' &&
           (text[at + 2] == '\xA8' || text[at + 2] == '\xA9');
}

constexpr uint64_t Ones = 0x0101010101010101u;
constexpr uint64_t Highs = 0x8080808080808080u;

// The high bit of each of the eight bytes that is zero, and of no other.
uint64_t ZeroBytes(uint64_t eight) { return ~(((eight & ~Highs) + ~Highs) | eight | ~Highs); }

// How many TABs and blanks the line from `at` begins with, eight bytes at a time.
size_t IndentAt(std::string_view text, size_t at)
{
    const size_t start = at;
    for (uint64_t eight; at + sizeof eight <= text.size(); at += sizeof eight) {
        std::memcpy(&eight, text.data() + at, sizeof eight);
        const uint64_t others = ~(ZeroBytes(eight ^ (Ones * '\t')) | ZeroBytes(eight ^ (Ones * ' '))) & Highs;
        if (others != 0)
            return at - start + static_cast<size_t>(std::countr_zero(others)) / 8;  // the first byte is the lowest
    }
    while (at < text.size() && (text[at] == '\t' || text[at] == ' '))
        ++at;
    return at - start;
}

// Where the line from `at` ends: its CR or LF, or the end of the text. Eight bytes at a time while
// none is below 0x0E: in a tree text those are the line breaks and the odd TAB.
size_t LineEnd(std::string_view text, size_t at)
{
    for (uint64_t eight; at + sizeof eight <= text.size(); at += sizeof eight) {
        std::memcpy(&eight, text.data() + at, sizeof eight);
        if (((eight - Ones * 0x0E) & ~eight & Highs) != 0)
            break;
    }
    while (at < text.size() && text[at] != '\n' && text[at] != '\r')
        ++at;
    return at;
}

// Lays out the child lists of nodes made at once, in absolute order, in stretches of shared
// arrays: no allocation per parent, and no second pass over the nodes. Among the nodes of one
// level the children of one parent come one after another (its subtree ends before a later
// parent's children begin), so each level fills its stretches in turn; a parent whose children
// outgrow the stretch they are in moves them to a larger one.
class TSharedChildLists {
public:
    explicit TSharedChildLists(std::vector<std::unique_ptr<TTreeNode *[]>> &arrays) : FArrays(arrays) {}

    // Appends `node` to `siblings`, the list of its parent at `level` - 1.
    void Append(TTreeNodeList &siblings, size_t level, TTreeNode *node)
    {
        if (level >= FLevels.size() || FLevels[level].room == 0)
            return AppendInNewStretch(siblings, level, node);
        TLevel &at = FLevels[level];
        if (siblings.empty())
            siblings.UseShared(at.next, 0);  // its first child starts a stretch where the level is
        *at.next++ = node;
        --at.room;
        siblings.AppendShared();
    }

private:
    void AppendInNewStretch(TTreeNodeList &siblings, size_t level, TTreeNode *node)
    {
        if (level >= FLevels.size())
            FLevels.resize(level + 1);
        TLevel &at = FLevels[level];
        const size_t count = siblings.size();
        const size_t size = std::max(at.nextSize, 2 * count + 1);
        at.nextSize = std::min(2 * size, LargestStretch);
        TTreeNode **stretch = Carve(size);
        std::copy(siblings.begin(), siblings.end(), stretch);
        siblings.UseShared(stretch, count);
        at.next = stretch + count;
        at.room = size - count;
        Append(siblings, level, node);
    }

    static constexpr size_t LargestStretch = 1024;
    static constexpr size_t LargestArray = 8192;

    struct TLevel {
        TTreeNode **next = nullptr;  // the next free place of the level's stretch
        size_t room = 0;
        size_t nextSize = 1;  // the size of the level's next stretch, growing with the level
    };

    TTreeNode **Carve(size_t places)
    {
        if (places > FLeft) {
            const size_t size = std::max(places, FNextArray);
            FNextArray = std::min(2 * FNextArray, LargestArray);
            FArrays.emplace_back(new TTreeNode *[size]);
            FFree = FArrays.back().get();
            FLeft = size;
        }
        TTreeNode **stretch = FFree;
        FFree += places;
        FLeft -= places;
        return stretch;
    }

    std::vector<std::unique_ptr<TTreeNode *[]>> &FArrays;  // owned by the tree, kept until it is cleared
    std::vector<TLevel> FLevels;  // by level below the nodes' parent
    TTreeNode **FFree = nullptr;  // the unused end of the newest array
    size_t FLeft = 0;
    size_t FNextArray = 64;
};

}  // namespace

// --- TTreeNode ---------------------------------------------------------------------------------

const std::string &TTreeNode::Text() const
{
    if (FTextIsAnsi) {
        FText = FromAnsi(FText);
        FTextIsAnsi = false;
        // A file written before separators were blanked may still hold one: the node shows one line.
        if (FText.find('\xE2') != std::string::npos)
            for (size_t at = 0; at < FText.size(); ++at)
                if (IsSeparatorAt(FText, at))
                    FText.replace(at, 3, " ");
    }
    return FText;
}

void TTreeNode::SetText(const std::string &text)
{
    if (text == Text())
        return;
    FText = text;
    FTextWidth = -1;
    Changed();
}

void TTreeNode::SetImageIndex(int index)
{
    if (index == FImageIndex) return;
    FImageIndex = index;
    Changed();
}

void TTreeNode::SetSelectedIndex(int index)
{
    if (index == FSelectedIndex) return;
    FSelectedIndex = index;
    Changed();
}

void TTreeNode::Changed() { FOwner->Owner().FWidget->NodeChanged(this); }

int TTreeNode::Level() const
{
    FOwner->EnsureOrder();
    return FLevel;
}

TTreeNode *TTreeNode::Item(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return FChildren[static_cast<size_t>(index)];
}

int TTreeNode::Index() const
{
    FOwner->EnsureOrder();
    return FSiblingIndex;
}

int TTreeNode::AbsoluteIndex() const
{
    FOwner->EnsureOrder();
    return FAbsoluteIndex;
}

TTreeNode *TTreeNode::GetNextSibling() const
{
    const TTreeNodeList &siblings = FOwner->SiblingsOf(FParent);
    size_t index = static_cast<size_t>(Index());
    return index + 1 < siblings.size() ? siblings[index + 1] : nullptr;
}

TTreeNode *TTreeNode::GetPrevSibling() const
{
    int index = Index();
    return index > 0 ? FOwner->SiblingsOf(FParent)[static_cast<size_t>(index - 1)] : nullptr;
}

bool TTreeNode::Selected() const { return FOwner->Owner().Selected() == this; }

void TTreeNode::SetSelected(bool selected)
{
    TTreeView &view = FOwner->Owner();
    if (selected)
        view.SetSelected(this);
    else if (Selected())
        view.SetSelected(nullptr);
}

void TTreeNode::SetExpanded(bool expanded)
{
    if (expanded == FExpanded)
        return;
    FExpanded = expanded;
    if (HasChildren())
        FOwner->Owner().FWidget->RowsChanged();
}

void TTreeNode::MakeVisible() { FOwner->Owner().FWidget->ScrollTo(this); }

void TTreeNode::MoveTo(TTreeNode *destination, TNodeAttachMode mode)
{
    if (destination == this)
        return;
    for (TTreeNode *up = destination; up; up = up->FParent)
        if (up == this)
            throw ETreeViewError("Cannot move a node into its own subtree");
    // Taken out first: indexes below are those of the tree without it. The selection stays where it
    // was, unreported, and in sight.
    FOwner->Unlink(this);
    TTreeNode *parent = nullptr;
    size_t index = 0;
    switch (mode) {
    case naAdd:
        parent = destination ? destination->FParent : nullptr;
        index = FOwner->SiblingsOf(parent).size();
        break;
    case naAddFirst:
        parent = destination ? destination->FParent : nullptr;
        break;
    case naAddChild:
        parent = destination;
        index = FOwner->SiblingsOf(parent).size();
        break;
    case naAddChildFirst:
        parent = destination;
        break;
    case naInsert:
        if (destination) {
            parent = destination->FParent;
            index = FOwner->SiblingsOf(parent).find(destination);
        } else {
            index = FOwner->FRoots.size();
        }
        break;
    }
    FOwner->Place(this, parent, index);
    if (TTreeNode *selected = FOwner->Owner().Selected())
        selected->MakeVisible();
}

void TTreeNode::Delete() { FOwner->Delete(this); }

// --- TTreeNodes --------------------------------------------------------------------------------

TTreeNodes::TTreeNodes(TTreeView &owner) : FOwner(&owner) {}

void TTreeNodes::Free(std::vector<TTreeNode *> nodes)
{
    // Breadth-first into one list, then freed: no recursion, whatever the depth.
    for (size_t at = 0; at < nodes.size(); ++at)
        nodes.insert(nodes.end(), nodes[at]->FChildren.begin(), nodes[at]->FChildren.end());
    for (TTreeNode *node : nodes) {
        node->~TTreeNode();
        FPool.Release(node);
    }
}

TTreeNodes::~TTreeNodes()
{
    Free({FRoots.begin(), FRoots.end()});
}

void TTreeNodes::ShapeChanged()
{
    FOrderValid = false;
    FOwner->FWidget->RowsChanged();
}

void TTreeNodes::EnsureOrder() const
{
    if (FOrderValid)
        return;
    FOrder.clear();
    std::vector<TTreeNode *> stack(std::make_reverse_iterator(FRoots.end()), std::make_reverse_iterator(FRoots.begin()));
    for (size_t i = 0; i < FRoots.size(); ++i) {
        FRoots[i]->FSiblingIndex = static_cast<int>(i);
        FRoots[i]->FLevel = 0;
    }
    while (!stack.empty()) {
        TTreeNode *node = stack.back();
        stack.pop_back();
        node->FAbsoluteIndex = static_cast<int>(FOrder.size());
        FOrder.push_back(node);
        const TTreeNodeList &children = node->FChildren;
        for (size_t i = children.size(); i-- > 0;) {
            children[i]->FSiblingIndex = static_cast<int>(i);
            children[i]->FLevel = node->FLevel + 1;
            stack.push_back(children[i]);
        }
    }
    FOrderValid = true;
}

int TTreeNodes::Count() const
{
    EnsureOrder();
    return static_cast<int>(FOrder.size());
}

TTreeNode *TTreeNodes::Item(int index) const
{
    EnsureOrder();
    if (index < 0 || index >= static_cast<int>(FOrder.size()))
        return nullptr;
    return FOrder[static_cast<size_t>(index)];
}

void TTreeNodes::Clear()
{
    if (FRoots.empty())
        return;
    TTreeView &view = *FOwner;
    view.FWidget->NodeRemoving(nullptr);
    std::vector<TTreeNode *> roots(FRoots.begin(), FRoots.end());
    FRoots.clear();
    FOrder.clear();
    FOrderValid = true;
    bool hadSelection = view.FSelected;
    view.FSelected = nullptr;
    view.FWidget->RowsChanged();
    Free(std::move(roots));
    if (FPool.Empty()) {
        FPool.ReleaseAll();
        FSharedLists.clear();
    }
    if (hadSelection && view.OnChange)
        view.OnChange(nullptr);
}

TTreeNode *TTreeNodes::Make(std::string_view text, int data, bool ansiCaption)
{
    return new (FPool.Allocate()) TTreeNode(*this, text, data, ansiCaption);
}

void TTreeNodes::Place(TTreeNode *node, TTreeNode *parent, size_t index)
{
    TTreeNodeList &siblings = SiblingsOf(parent);
    siblings.insert(std::min(index, siblings.size()), node);
    node->FParent = parent;
    ShapeChanged();
}

void TTreeNodes::Unlink(TTreeNode *node)
{
    TTreeNodeList &siblings = SiblingsOf(node->FParent);
    siblings.erase(siblings.find(node));
    node->FParent = nullptr;
    ShapeChanged();
}

TTreeNode *TTreeNodes::AddObject(TTreeNode *sibling, const std::string &text, int data)
{
    TTreeNode *parent = sibling ? sibling->FParent : nullptr;
    TTreeNode *node = Make(text, data, false);
    Place(node, parent, SiblingsOf(parent).size());
    return node;
}

TTreeNode *TTreeNodes::Add(TTreeNode *sibling, const std::string &text) { return AddObject(sibling, text, 0); }

TTreeNode *TTreeNodes::AddChildObject(TTreeNode *parent, const std::string &text, int data)
{
    TTreeNode *node = Make(text, data, false);
    Place(node, parent, SiblingsOf(parent).size());
    return node;
}

TTreeNode *TTreeNodes::AddChild(TTreeNode *parent, const std::string &text) { return AddChildObject(parent, text, 0); }

TTreeNode *TTreeNodes::InsertObject(TTreeNode *sibling, const std::string &text, int data)
{
    if (!sibling)
        return AddObject(nullptr, text, data);
    TTreeNode *node = Make(text, data, false);
    Place(node, sibling->FParent, static_cast<size_t>(sibling->Index()));
    return node;
}

TTreeNode *TTreeNodes::Insert(TTreeNode *sibling, const std::string &text) { return InsertObject(sibling, text, 0); }

void TTreeNodes::Delete(TTreeNode *node)
{
    if (!node)
        return;
    TTreeView &view = *FOwner;
    // A removed selection passes to the next sibling, else the one before, else the parent, and is
    // reported once the node is gone.
    bool holdsSelection = false;
    for (TTreeNode *up = view.FSelected; up && !holdsSelection; up = up->FParent)
        holdsSelection = up == node;
    TTreeNode *successor = nullptr;
    if (holdsSelection) {
        successor = node->GetNextSibling();
        if (!successor)
            successor = node->GetPrevSibling();
        if (!successor)
            successor = node->FParent;
        view.FSelected = nullptr;
    }
    view.FWidget->NodeRemoving(node);
    Unlink(node);
    Free({node});
    if (!holdsSelection)
        return;
    if (successor) {
        view.SetSelected(successor);
    } else {
        view.FWidget->SelectionChanged();
        if (view.OnChange)
            view.OnChange(nullptr);
    }
}

void TTreeNodes::AddSubtree(TTreeNode *parent, const std::vector<TTreeNodeSpec> &nodes,
                            const std::function<void(TTreeNode &node, int index)> &made)
{
    size_t next = 0;
    auto source = [&](std::string_view &caption, size_t &level, int &data) {
        if (next == nodes.size())
            return false;
        const TTreeNodeSpec &spec = nodes[next++];
        caption = spec.caption;
        level = static_cast<size_t>(std::max(spec.level, 0));
        data = spec.data;
        return true;
    };
    AddApart(parent, source, made, false, nodes.size(), false);
}

template <class Source>
void TTreeNodes::AddApart(TTreeNode *parent, Source &next, const std::function<void(TTreeNode &node, int index)> &made,
                          bool replace, size_t expected, bool ansiCaptions)
{
    // The whole subtree is made apart first, so a bad level leaves the tree as it was. Added to an
    // empty tree, the nodes come in its absolute order: that order is kept as it is made.
    bool wholeTree = !parent && (replace || FRoots.empty());
    int baseLevel = 0;
    if (parent) {
        EnsureOrder();
        baseLevel = parent->FLevel + 1;
    }
    std::vector<TTreeNode *> order;
    order.reserve(expected);
    std::vector<TTreeNode *> path;  // the last node made at each level
    std::vector<TTreeNode *> tops;
    const size_t sharedArrays = FSharedLists.size();
    TSharedChildLists lists(FSharedLists);
    std::string_view caption;
    size_t level = 0;
    int data = 0;
    try {
        while (next(caption, level, data)) {
            if (level > path.size())
                throw ETreeViewError("Invalid level (" + std::to_string(level) + ") for item \"" +
                                     (ansiCaptions ? FromAnsi(std::string(caption)) : std::string(caption)) +
                                     "\" in line " + std::to_string(order.size() + 1));
            TTreeNode *node = Make(caption, data, ansiCaptions);
            node->FAbsoluteIndex = static_cast<int>(order.size());
            order.push_back(node);
            node->FLevel = baseLevel + static_cast<int>(level);
            path.resize(level);
            if (level == 0) {
                node->FSiblingIndex = static_cast<int>(tops.size());
                tops.push_back(node);
            } else {
                TTreeNode *up = path.back();
                node->FSiblingIndex = static_cast<int>(up->FChildren.size());
                node->FParent = up;
                lists.Append(up->FChildren, level, node);
            }
            path.push_back(node);
            if (made)
                made(*node, node->FAbsoluteIndex);
        }
    } catch (...) {
        for (TTreeNode *node : order) {
            node->~TTreeNode();
            FPool.Release(node);
        }
        FSharedLists.resize(sharedArrays);
        throw;
    }
    if (replace)
        Clear();
    TTreeNodeList &siblings = SiblingsOf(parent);
    for (TTreeNode *top : tops) {
        top->FParent = parent;
        siblings.push_back(top);
    }
    ShapeChanged();
    if (wholeTree) {
        FOrder = std::move(order);
        FOrderValid = true;
    }
}

void TTreeNodes::BeginUpdate()
{
    if (FUpdateCount++ == 0)
        FOwner->FWidget->SetPainting(false);
}

void TTreeNodes::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        FOwner->FWidget->SetPainting(true);
}

// --- TTreeView ---------------------------------------------------------------------------------

TTreeView::TTreeView() : FWidget(std::make_unique<TreeViewWidget>(*this)), FItems(*this) {}

TTreeView::~TTreeView()
{
    // No change events while it is torn down: the nodes go before the widget that draws them.
    OnChange = nullptr;
    FItems.Clear();
}

void TTreeView::SetImages(TImageList *images)
{
    FImages = images;
    FWidget->ImagesChanged();
}

void TTreeView::SetSelected(TTreeNode *node)
{
    if (node)
        FWidget->ScrollTo(node);
    if (node == FSelected)
        return;
    FSelected = node;
    FWidget->SelectionChanged();
    if (OnChange)
        OnChange(node);
}

void TTreeView::FullExpand()
{
    FItems.EnsureOrder();
    for (TTreeNode *node : FItems.FOrder)
        node->FExpanded = true;
    FWidget->RowsChanged();
    FWidget->EnsureLayout();  // at once, as a user's command: the scroll bars follow in this turn
}

void TTreeView::FullCollapse()
{
    FItems.EnsureOrder();
    for (TTreeNode *node : FItems.FOrder)
        node->FExpanded = false;
    FWidget->RowsChanged();
    FWidget->EnsureLayout();
}

std::string TreeLineCaption(const std::string &caption)
{
    std::string line;
    line.reserve(caption.size());
    for (size_t at = 0; at < caption.size(); ++at) {
        if (IsSeparatorAt(caption, at)) {
            line += ' ';
            at += 2;
        } else {
            line += caption[at] == '\r' || caption[at] == '\n' ? ' ' : caption[at];
        }
    }
    size_t start = line.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : line.substr(start);
}

void TTreeView::SaveToStream(TStream &stream) const
{
    // Built in UTF-8 from the captions as the nodes hold them, converted once.
    std::string text;
    int count = FItems.Count();
    for (int i = 0; i < count; ++i) {
        TTreeNode *node = FItems.FOrder[static_cast<size_t>(i)];
        text.append(static_cast<size_t>(node->FLevel), '\t');
        const std::string &caption = node->Text();
        bool plain = caption.find_first_of("\r\n\xE2") == std::string::npos && !caption.empty() &&
                     caption.front() != ' ' && caption.front() != '\t';
        text += plain ? caption : TreeLineCaption(caption);
        text += "\r\n";
    }
    stream.WriteString(ToAnsi(text));
}

void TTreeView::LoadFromStream(TStream &stream, const std::function<void(TTreeNode &node, int index)> &made)
{
    // Lines are split and levels counted in the 8-bit text itself: line breaks, TABs and blanks are
    // the same bytes there and never part of another character. Captions are converted when asked.
    const std::string text = stream.ReadAll();
    size_t start = 0;
    auto nextLine = [&](std::string_view &caption, size_t &level, int &data) {
        if (start >= text.size())
            return false;
        level = IndentAt(text, start);
        // Past the indentation, whose TABs would stop the scan's fast steps at once.
        size_t end = LineEnd(text, start + level);
        caption = std::string_view(text.data() + start + level, end - start - level);
        start = end;
        if (start < text.size())
            start += (text[start] == '\r' && start + 1 < text.size() && text[start + 1] == '\n') ? 2 : 1;
        data = 0;
        return true;
    };
    FItems.AddApart(nullptr, nextLine, made, true, 0, true);
}

void TTreeView::SaveToFile(const std::string &path) const
{
    TMemoryStream stream;
    SaveToStream(stream);
    WriteFileAtomically(path, stream.Bytes());
}

void TTreeView::LoadFromFile(const std::string &path)
{
    TMemoryStream stream(ReadFileBytes(path));
    LoadFromStream(stream);
}
