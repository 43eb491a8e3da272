#include "platform/ui/controls/TreeViewControl.h"

#include "platform/ui/kernel/ControlBridge_p.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTreeWidget>

// Wraps the view's own delegate (which draws each node's picture): before a node is drawn it lets
// OnCustomDrawItem choose the font, and it hands an accepted in-place edit to OnEdited before the
// caption changes. The wrapped delegate keeps its editor keys (Enter and a click elsewhere accept,
// Esc cancels): its requests to commit and close reach the view as this delegate's own.
class TreeNodeDelegate : public QAbstractItemDelegate {
public:
    TreeNodeDelegate(TTreeViewControl *control, QAbstractItemDelegate *base, QObject *parent)
        : QAbstractItemDelegate(parent), FControl(control), FBase(base)
    {
        connect(base, &QAbstractItemDelegate::commitData, this, &QAbstractItemDelegate::commitData);
        connect(base, &QAbstractItemDelegate::closeEditor, this, &QAbstractItemDelegate::closeEditor);
    }

    // The view installs this delegate, not the wrapped one, on each editor it opens.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return static_cast<QObject *>(FBase)->eventFilter(watched, event);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        FBase->paint(painter, Styled(option, index), index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return FBase->sizeHint(Styled(option, index), index);
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        FControl->FEditing = true;
        return FBase->createEditor(parent, option, index);
    }
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override
    {
        FControl->FEditing = false;
        FBase->destroyEditor(editor, index);
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override { FBase->setEditorData(editor, index); }
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        FBase->updateEditorGeometry(editor, option, index);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        TTreeNode *node = NodeOf(index);
        if (!line || !node)
            return;
        std::string text = line->text().toStdString();
        bridge::Guarded([&] {
            if (FControl->OnEdited)
                FControl->OnEdited(FControl, node, text);
            node->SetText(text);
        });
    }

private:
    QStyleOptionViewItem Styled(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        QStyleOptionViewItem styled = option;
        TTreeNode *node = NodeOf(index);
        if (node && FControl->OnCustomDrawItem) {
            TFont font = FControl->Font();
            FControl->OnCustomDrawItem(FControl, node, font);
            styled.font = font.ToQFont();
        }
        return styled;
    }
    TTreeNode *NodeOf(const QModelIndex &index) const
    {
        // The tree widget's model indexes carry their item.
        return index.isValid() ? dynamic_cast<TTreeNode *>(static_cast<QTreeWidgetItem *>(index.internalPointer())) : nullptr;
    }

    TTreeViewControl *FControl;
    QAbstractItemDelegate *FBase;
};

// Keeps the keys of an open in-place editor from the tree.
class EditorKeyFilter : public QObject {
public:
    EditorKeyFilter(TTreeViewControl *control, QTreeWidget *tree) : QObject(tree), FControl(control), FTree(tree) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != FTree || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        if (!FControl->IsEditing() || QApplication::focusWidget() == FTree)
            return false;
        event->accept();
        return true;
    }

private:
    TTreeViewControl *FControl;
    QTreeWidget *FTree;
};

TTreeViewControl::TTreeViewControl(TComponent *owner) : TWinControl(owner), FView(std::make_unique<TTreeView>())
{
    QTreeWidget *tree = FView->Widget();
    tree->setItemDelegate(new TreeNodeDelegate(this, tree->itemDelegate(), tree));
    // Besides the program's own rename, a click on the node that is already selected renames it, as
    // in any desktop tree; the view waits a double-click time first, so a double click does not.
    tree->setEditTriggers(QAbstractItemView::SelectedClicked);
    QObject::connect(tree, &QTreeWidget::itemPressed, tree, [](QTreeWidgetItem *item) {
        if (item)  // none when selecting it removed the node (an event gone from the database)
            item->setFlags(item->flags() | Qt::ItemIsEditable);
    });
    FColorFillsField = true;
    SetColor(clWindow);
    SetTabStop(true);
    FControlStyle &= ~csClickEvents;
    // Mouse input arrives on the viewport and keys on the tree: each is passed on from one place only,
    // so an event the viewport lets through to the tree is not heard twice.
    AttachWidget(tree, bridge::kWatchKeys | bridge::kWatchFocus);
    // Installed last, so it sees keys first: keys typed into the in-place editor belong to the
    // editor alone, as in a separate edit window; the ones it leaves (Enter, arrows) would otherwise
    // reach the tree and collapse a node or move the selection under the open editor.
    tree->installEventFilter(new EditorKeyFilter(this, tree));
    bridge::WatchWidget(this, tree->viewport(), bridge::kWatchMouse);
    SetBounds(0, 0, 121, 97);
    FView->OnChange = [this](TTreeNode *node) {
        if (OnChange)
            bridge::Guarded([&] { OnChange(this, node); });
    };
}

TTreeViewControl::~TTreeViewControl()
{
    // The widget goes with the tree view; the control must not delete it a second time.
    FView.reset();
}

int TTreeViewControl::Indent() const { return TreeWidget()->indentation(); }

void TTreeViewControl::SetIndent(int pixels) { TreeWidget()->setIndentation(pixels); }

TTreeNode *TTreeViewControl::GetNodeAt(int x, int y) const
{
    QTreeWidget *tree = TreeWidget();
    QPoint at = tree->viewport()->mapFrom(tree, QPoint(x, y));
    if (!tree->viewport()->rect().contains(at))
        return nullptr;
    return static_cast<TTreeNode *>(tree->itemAt(at));
}

bool TTreeViewControl::IsEditing() const { return FEditing; }

void TTreeViewControl::EditText(TTreeNode *node)
{
    if (!node)
        return;
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    TreeWidget()->scrollToItem(node);
    TreeWidget()->editItem(node);
}

void TTreeViewControl::FullExpand()
{
    // The view lays the whole tree out once; node by node it would place each row again, and a
    // long list or chain took minutes.
    TreeWidget()->expandAll();
}

void TTreeViewControl::FullCollapse() { TreeWidget()->collapseAll(); }
