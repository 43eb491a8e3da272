// The tree view with the framework's shape over QTreeWidget: TTreeView owns the widget, TTreeNodes
// are its items in absolute (pre-order) order, each TTreeNode carries a caption, an integer Data and
// image, selected-image and state-image indexes (the first two pick its picture from the view's
// image list when it is drawn). Nodes are added, inserted, moved and deleted as the
// framework does, the selection is the widget's current item, and the whole tree saves and loads as
// tab-indented 8-bit (code page 936) text lines with CR LF.
#pragma once

#include "platform/core/SysUtils.h"

#include <QTreeWidgetItem>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTreeWidget;
class TImageList;
class TStream;
class TTreeNodes;
class TTreeView;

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

// One node of a TTreeView; owned by its parent node or by the widget.
class TTreeNode : public QTreeWidgetItem {
public:
    explicit TTreeNode(TTreeNodes &owner);

    TTreeNodes &Owner() const { return *FOwner; }
    int Data = 0;  // the caller's value (here the event id)

    std::string Text() const;
    void SetText(const std::string &text);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);     // a shown node repaints with its new picture
    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int index);  // likewise
    int StateIndex() const { return FStateIndex; }
    void SetStateIndex(int index) { FStateIndex = index; }

    int Level() const;  // 0 for a top-level node; kept with the absolute order, so any depth costs no walk
    TTreeNode *Parent() const { return static_cast<TTreeNode *>(parent()); }
    bool HasChildren() const { return childCount() > 0; }
    int Count() const { return childCount(); }                     // number of children
    TTreeNode *Item(int index) const;                               // child by index, nullptr when out of range
    TTreeNode *GetNextSibling() const;
    TTreeNode *GetPrevSibling() const;
    int Index() const;          // position among its siblings
    int AbsoluteIndex() const;  // position in the whole tree, pre-order

    bool Selected() const;
    void SetSelected(bool selected);
    void MoveTo(TTreeNode *destination, TNodeAttachMode mode);  // destination nullptr: the top level
    void Delete();  // removes and frees the node with its subtree

private:
    friend class TTreeNodes;
    friend class TTreeView;  // its loader fills the indexes as it makes the nodes
    void Repaint();  // a shown node draws its new picture
    TTreeNodes *FOwner;
    int FImageIndex = 0;
    int FSelectedIndex = 0;
    int FStateIndex = -1;
    int FAbsoluteIndex = -1;  // valid while the owner's order is current
    int FSiblingIndex = -1;
    int FLevel = 0;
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
    // level) in one change of the widget; a level more than one deeper than the node before raises
    // ETreeViewError and adds nothing. `made`, when given, sees each new node with its index among
    // the new nodes before the tree shows it.
    void AddSubtree(TTreeNode *parent, const std::vector<TTreeNodeSpec> &nodes,
                    const std::function<void(TTreeNode &node, int index)> &made = nullptr);

    // Many changes at once: the widget is not repainted until the matching EndUpdate.
    void BeginUpdate();
    void EndUpdate();

    // Marks the absolute order stale; the widget's model signals call it on every change of shape.
    void Invalidate() { FOrderValid = false; }
    // Fills absolute and sibling indexes again when the shape changed.
    void EnsureOrder() const;

private:
    friend class TTreeView;
    // The absolute order as a loader made it, the nodes' indexes already filled.
    void SetOrder(std::vector<TTreeNode *> order);
    // Yields the next node to add: its caption, its level below the subtree's parent and its data;
    // false when there are no more.
    using TNodeSource = std::function<bool(QString &caption, size_t &level, int &data)>;
    // AddSubtree's work, from any source; with `replace` the nodes replace the whole tree (under no
    // parent), once they are all made.
    void AddApart(TTreeNode *parent, const TNodeSource &next, const std::function<void(TTreeNode &node, int index)> &made,
                  bool replace);
    void Place(TTreeNode *node, TTreeNode *parent, int index);

    TTreeView *FOwner;
    int FUpdateCount = 0;
    mutable bool FOrderValid = false;
    mutable std::vector<TTreeNode *> FOrder;
};

// A tree view control owning its QTreeWidget.
class TTreeView {
public:
    TTreeView();
    ~TTreeView();
    TTreeView(const TTreeView &) = delete;
    TTreeView &operator=(const TTreeView &) = delete;

    QTreeWidget *Widget() const { return FWidget.get(); }
    TTreeNodes &Items() { return FItems; }

    // Each node shows the picture of its image index, or of its selected index while selected.
    TImageList *Images() const { return FImages; }
    void SetImages(TImageList *images);  // not owned

    TTreeNode *Selected() const;
    void SetSelected(TTreeNode *node);  // nullptr clears the selection
    std::function<void(TTreeNode *node)> OnChange;  // the selection moved to `node` (nullptr: none)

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
    std::unique_ptr<QTreeWidget> FWidget;
    TTreeNodes FItems;
    TImageList *FImages = nullptr;
};

// A caption as one tree-text line holds it: no leading blanks or TABs, line breaks as blanks.
std::string TreeLineCaption(const std::string &caption);
