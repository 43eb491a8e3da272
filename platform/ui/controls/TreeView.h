// The tree view with the framework's shape: TTreeView owns a view widget of its own that draws the
// visible rows from a flat list, TTreeNodes are plain data in absolute (pre-order) order, each
// TTreeNode carries a caption, an integer Data and image, selected-image and state-image indexes
// (the first two pick its picture from the view's image list when it is drawn). Nodes are added,
// inserted, moved and deleted as the framework does, the selection is the view's one selected
// node, and the whole tree saves and loads as tab-indented 8-bit (code page 936) text lines with
// CR LF. No walk over the tree recurses on the machine stack, and none walks a node's ancestors per
// row, so trees of any depth and shape expand, draw and free in time linear in their size.
#pragma once

#include "platform/core/SysUtils.h"
#include "platform/ui/controls/TreeNodeList.h"
#include "platform/ui/controls/TreeNodePool.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TImageList;
class TStream;
class TTreeNodes;
class TTreeView;
class TreeViewWidget;

// Where MoveTo puts a node relative to its destination.
enum TNodeAttachMode {
    naAdd,            // last sibling of the destination
    naAddFirst,       // first sibling of the destination
    naAddChild,       // last child of the destination
    naAddChildFirst,  // first child of the destination
    naInsert,         // directly before the destination
};

// A tree text that cannot be loaded (a line that skips a level).
class ETreeViewError : public Exception {
public:
    using Exception::Exception;
};

// One node of a TTreeView; owned by its parent node or by the tree's top level, and living in its
// tree's node pool.
class TTreeNode {
public:
    // `ansiCaption`: `text` is 8-bit text, converted when first asked for.
    TTreeNode(TTreeNodes &owner, std::string_view text, int data, bool ansiCaption)
        : FOwner(&owner), FText(text), FTextIsAnsi(ansiCaption), Data(data)
    {
    }
    TTreeNode(const TTreeNode &) = delete;
    TTreeNode &operator=(const TTreeNode &) = delete;

    TTreeNodes &Owner() const { return *FOwner; }

    const std::string &Text() const;
    void SetText(const std::string &text);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);     // a shown node repaints with its new picture
    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int index);  // likewise
    int StateIndex() const { return FStateIndex; }
    void SetStateIndex(int index) { FStateIndex = index; }

    int Level() const;  // 0 for a top-level node; kept with the absolute order, so any depth costs no walk
    TTreeNode *Parent() const { return FParent; }
    bool HasChildren() const { return !FChildren.empty(); }
    int Count() const { return static_cast<int>(FChildren.size()); }  // number of children
    TTreeNode *Item(int index) const;                                  // child by index, nullptr when out of range
    TTreeNode *GetNextSibling() const;
    TTreeNode *GetPrevSibling() const;
    int Index() const;          // position among its siblings
    int AbsoluteIndex() const;  // position in the whole tree, pre-order

    bool Selected() const;
    void SetSelected(bool selected);
    // Whether its children are shown (when it has any); a change redraws the tree.
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool expanded);
    void MakeVisible();  // expands its ancestors and scrolls it into view
    void MoveTo(TTreeNode *destination, TNodeAttachMode mode);  // destination nullptr: the top level
    void Delete();  // removes and frees the node with its subtree

private:
    friend class TTreeNodes;
    friend class TTreeView;
    friend class TreeViewWidget;
    void Changed();  // a shown node is drawn again
    TTreeNodes *FOwner;
    TTreeNode *FParent = nullptr;
    TTreeNodeList FChildren;  // owned
    // The caption; a node loaded from tree text keeps the text's 8-bit bytes until its caption is
    // first asked for, since most captions of a large tree are never shown.
    mutable std::string FText;
    int FImageIndex = 0;
    int FSelectedIndex = 0;
    int FStateIndex = -1;
    int FAbsoluteIndex = -1;  // valid while the owner's order is current
    int FSiblingIndex = -1;
    int FLevel = 0;
    int FRow = -1;           // its place among the view's shown rows, while those are current
    int FTextWidth = -1;     // its caption's width in the view's font, measured once
    bool FExpanded = false;
    mutable bool FTextIsAnsi = false;  // FText still holds the 8-bit bytes

public:
    // Last, beside the small fields: a node of a large tree takes 104 bytes rather than 112.
    int Data = 0;  // the caller's value (here the event id)
};

// One node of a subtree added at once: its caption, its data and its level below the node the
// subtree goes under (0: a child of it).
struct TTreeNodeSpec {
    std::string caption;
    int data = 0;
    int level = 0;
};

// The nodes of one tree view, in absolute order.
class TTreeNodes {
public:
    explicit TTreeNodes(TTreeView &owner);
    ~TTreeNodes();

    TTreeView &Owner() const { return *FOwner; }
    int Count() const;
    TTreeNode *Item(int index) const;  // by absolute index; nullptr when out of range
    TTreeNode *GetFirstNode() const { return Item(0); }
    void Clear();

    TTreeNode *Add(TTreeNode *sibling, const std::string &text);  // last sibling of `sibling`; top level when nullptr
    TTreeNode *AddObject(TTreeNode *sibling, const std::string &text, int data);
    TTreeNode *AddChild(TTreeNode *parent, const std::string &text);  // last child; top level when nullptr
    TTreeNode *AddChildObject(TTreeNode *parent, const std::string &text, int data);
    TTreeNode *Insert(TTreeNode *sibling, const std::string &text);  // directly before `sibling`; last top-level when nullptr
    TTreeNode *InsertObject(TTreeNode *sibling, const std::string &text, int data);
    void Delete(TTreeNode *node);
    // Adds the nodes, given in absolute order, as the last children of `parent` (nullptr: the top
    // level) at once; a level more than one deeper than the node before raises ETreeViewError and
    // adds nothing. `made`, when given, sees each new node with its index among the new nodes
    // before the tree shows it.
    void AddSubtree(TTreeNode *parent, const std::vector<TTreeNodeSpec> &nodes,
                    const std::function<void(TTreeNode &node, int index)> &made = nullptr);

    // Many changes at once: the view is not repainted until the matching EndUpdate.
    void BeginUpdate();
    void EndUpdate();

    // Fills absolute and sibling indexes and levels again when the shape changed.
    void EnsureOrder() const;

private:
    friend class TTreeNode;
    friend class TTreeView;
    friend class TreeViewWidget;
    // AddSubtree's work, from any source: `next(caption, level, data)` yields the next node to add,
    // with its level below the subtree's parent, and false when there are no more (the caption
    // need last only until the next call). With `replace` the nodes replace the whole tree (under
    // no parent), once they are all made. `expected` nodes are made room for at once.
    // `ansiCaptions`: the captions are 8-bit text, kept so until asked for.
    template <class Source>
    void AddApart(TTreeNode *parent, Source &next, const std::function<void(TTreeNode &node, int index)> &made,
                  bool replace, size_t expected, bool ansiCaptions);
    TTreeNode *Make(std::string_view text, int data, bool ansiCaption);
    // Frees nodes that are in no list, with their subtrees.
    void Free(std::vector<TTreeNode *> nodes);
    // Puts a node that is in no list into `parent`'s children (the top level for nullptr) at `index`.
    void Place(TTreeNode *node, TTreeNode *parent, size_t index);
    // Takes a node out of its parent's list; it keeps its subtree.
    void Unlink(TTreeNode *node);
    TTreeNodeList &SiblingsOf(TTreeNode *parent) { return parent ? parent->FChildren : FRoots; }
    void ShapeChanged();  // the order and the shown rows are stale

    TTreeView *FOwner;
    TTreeNodePool FPool{sizeof(TTreeNode), alignof(TTreeNode)};  // before the nodes: it outlives them
    // The arrays the child lists of nodes added at once share, kept until the tree is cleared.
    std::vector<std::unique_ptr<TTreeNode *[]>> FSharedLists;
    TTreeNodeList FRoots;  // owned
    int FUpdateCount = 0;
    mutable bool FOrderValid = true;
    mutable std::vector<TTreeNode *> FOrder;
};

// A tree view owning its view widget.
class TTreeView {
public:
    TTreeView();
    ~TTreeView();
    TTreeView(const TTreeView &) = delete;
    TTreeView &operator=(const TTreeView &) = delete;

    TreeViewWidget *Widget() const { return FWidget.get(); }
    TTreeNodes &Items() { return FItems; }

    // Each node shows the picture of its image index, or of its selected index while selected.
    TImageList *Images() const { return FImages; }
    void SetImages(TImageList *images);  // not owned

    TTreeNode *Selected() const { return FSelected; }
    void SetSelected(TTreeNode *node);  // shows it (its ancestors expanded); nullptr clears the selection
    std::function<void(TTreeNode *node)> OnChange;  // the selection moved to `node` (nullptr: none)

    void FullExpand();    // every node
    void FullCollapse();  // every node

    // The tree as text: one line per node in absolute order, a TAB per level before the caption.
    // Captions are written without leading blanks and TABs and with line breaks as blanks, so that
    // reading the text back always gives the same shape.
    void SaveToStream(TStream &stream) const;
    // Replaces the whole tree with the nodes of the text (from the stream's position); a leading TAB
    // or blank counts one level. A line more than one level deeper than the one before raises
    // ETreeViewError and leaves the tree as it was. `made`, when given, sees each new node with its
    // absolute index before the tree shows it.
    void LoadFromStream(TStream &stream, const std::function<void(TTreeNode &node, int index)> &made = nullptr);
    void SaveToFile(const std::string &path) const;
    void LoadFromFile(const std::string &path);

private:
    friend class TTreeNodes;
    friend class TTreeNode;
    std::unique_ptr<TreeViewWidget> FWidget;
    TTreeNodes FItems;
    TImageList *FImages = nullptr;
    TTreeNode *FSelected = nullptr;
};

// A caption as one tree-text line holds it: no leading blanks or TABs, line breaks as blanks.
std::string TreeLineCaption(const std::string &caption);
