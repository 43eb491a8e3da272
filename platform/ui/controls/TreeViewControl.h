// TTreeViewControl: the tree view as a windowed control on a form. It places the TTreeView's widget
// as its own (so mouse, keys, focus, pop-up menus and dragging arrive as messages like on every
// control) and adds what a window does with a tree: per-node custom drawing (a bold font),
// in-place editing of a caption with OnEdited, the node at a point, and expanding or collapsing
// whole branches. Node pictures come from the view's image list.
#pragma once

#include "platform/ui/controls/TreeView.h"
#include "platform/ui/kernel/WinControl.h"

#include <memory>
#include <string>
#include <vector>

// Before a node is drawn: the handler may change the font it is drawn with.
using TTVCustomDrawItemEvent = std::function<void(TObject *sender, TTreeNode *node, TFont &font)>;
// An in-place edit was accepted with text `text`; the handler may change it before it is applied.
using TTVEditedEvent = std::function<void(TObject *sender, TTreeNode *node, std::string &text)>;
class TImageList;

// The selection moved to `node` (nullptr: none).
using TTVChangedEvent = std::function<void(TObject *sender, TTreeNode *node)>;

// A tree view control.
class TTreeViewControl : public TWinControl {
public:
    explicit TTreeViewControl(TComponent *owner);
    ~TTreeViewControl() override;

    TTreeView &View() { return *FView; }
    TTreeNodes &Items() { return FView->Items(); }
    TTreeNode *Selected() const { return FView->Selected(); }
    void SetSelected(TTreeNode *node) { FView->SetSelected(node); }

    // Node pictures: the view's image list (image index, or selected index while selected).
    TImageList *Images() const { return FView->Images(); }
    void SetImages(TImageList *images) { FView->SetImages(images); }
    int Indent() const;
    void SetIndent(int pixels);

    TTreeNode *GetNodeAt(int x, int y) const;  // x, y in client coordinates; nullptr on empty space
    bool IsEditing() const;
    void EditText(TTreeNode *node);  // starts in-place editing of the node's caption
    void FullExpand() { FView->FullExpand(); }      // every node
    void FullCollapse() { FView->FullCollapse(); }  // every node

    TTVChangedEvent OnChange;
    TTVEditedEvent OnEdited;
    TTVCustomDrawItemEvent OnCustomDrawItem;

    TreeViewWidget *TreeWidget() const { return FView->Widget(); }

protected:
    void Dispatch(TMessage &message) override;
    void FontChanged() override;
    void ColorChanged() override;
    TPoint KeyboardPopupPoint() override;

private:
    void ApplyReadableTextColor();

    std::unique_ptr<TTreeView> FView;
};
