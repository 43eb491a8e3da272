#include "platform/ui/controls/TreeView.h"

#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/gfx/ImageList.h"

#include <QEvent>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>
#include <string_view>

#include <sys/resource.h>

namespace {

// Line and paragraph separators: a caption holding one is drawn on two lines, cut to its first.
constexpr char16_t LineSeparator = u'\u2028';
constexpr char16_t ParagraphSeparator = u'\u2029';

bool BreaksLine(char16_t unit) { return unit == u'\r' || unit == u'\n' || unit == LineSeparator || unit == ParagraphSeparator; }

// The view lays out expanded nodes a call per level, on the machine stack: a fully expanded tree of
// 100 000 levels needs about 40 MiB of it. The main thread's stack grows on demand up to its limit,
// and the kernel keeps at least 128 MiB below it free whatever the limit was at start, so raising
// the limit gives the room. Threads are not concerned: their stacks are fixed when they start.
constexpr rlim_t DeepLayoutStack = rlim_t{100} << 20;

void MakeRoomForDeepLayouts()
{
    static const bool raised = [] {
        rlimit limit{};
        if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= DeepLayoutStack)
            return false;
        limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? DeepLayoutStack : std::min(limit.rlim_max, DeepLayoutStack);
        return setrlimit(RLIMIT_STACK, &limit) == 0;
    }();
    (void)raised;
}

// The widget with its index-to-node lookup open to the drawing below.
class NodeTreeWidget : public QTreeWidget {
public:
    using QTreeWidget::itemFromIndex;

protected:
    // The press selects, as in the system's tree view. A release selects nothing: the one that ends
    // a drag comes over the drop target, which would take the highlight from the dragged node.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *event) const override
    {
        if (event && event->type() == QEvent::MouseButtonRelease)
            return QItemSelectionModel::NoUpdate;
        return QTreeWidget::selectionCommand(index, event);
    }
};

// Draws each node with the picture its image indexes choose at paint time, so a changed index needs
// no per-node icon to be kept up to date.
class NodeImageDelegate : public QStyledItemDelegate {
public:
    NodeImageDelegate(TTreeView &view) : QStyledItemDelegate(view.Widget()), FView(view) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        TImageList *images = FView.Images();
        auto *node = static_cast<TTreeNode *>(static_cast<NodeTreeWidget *>(FView.Widget())->itemFromIndex(index));
        if (!images || !node)
            return;
        bool selected = option->state & QStyle::State_Selected;
        const QImage &picture = images->Image(selected ? node->SelectedIndex() : node->ImageIndex());
        if (picture.isNull())
            return;
        option->features |= QStyleOptionViewItem::HasDecoration;
        QPixmap pixmap = QPixmap::fromImage(picture);
        QIcon icon;
        icon.addPixmap(pixmap, QIcon::Normal);
        icon.addPixmap(pixmap, QIcon::Selected);
        option->icon = icon;
        option->decorationSize = picture.deviceIndependentSize().toSize();
    }

private:
    TTreeView &FView;
};

// Frees items that are out of the widget, with their subtrees, without recursing: an item's own
// destructor frees its children depth-first on the machine stack, which a deep tree overflows.
// Deepest first, each item lets go of its children, which by then are leaves.
void FreeDetached(std::vector<QTreeWidgetItem *> items)
{
    for (size_t at = 0; at < items.size(); ++at)
        for (int i = 0; i < items[at]->childCount(); ++i)
            items.push_back(items[at]->child(i));
    for (size_t at = items.size(); at-- > 0;)
        items[at]->takeChildren();
    for (QTreeWidgetItem *item : items)
        delete item;
}

}  // namespace

// --- TTreeNode ---------------------------------------------------------------------------------

TTreeNode::TTreeNode(TTreeNodes &owner) : QTreeWidgetItem(QTreeWidgetItem::UserType), FOwner(&owner) {}

std::string TTreeNode::Text() const { return text(0).toStdString(); }

void TTreeNode::SetText(const std::string &text) { setText(0, QString::fromStdString(text)); }

void TTreeNode::SetImageIndex(int index)
{
    if (index == FImageIndex) return;
    FImageIndex = index;
    Repaint();
}

void TTreeNode::SetSelectedIndex(int index)
{
    if (index == FSelectedIndex) return;
    FSelectedIndex = index;
    Repaint();
}

void TTreeNode::Repaint()
{
    // The picture is drawn from the index, outside the item's data. A hidden tree paints afresh
    // when shown: telling it of each change would only cost a signal per node while it loads.
    QTreeWidget *tree = treeWidget();
    if (tree && tree->isVisible())
        emitDataChanged();
}

int TTreeNode::Level() const
{
    if (treeWidget()) {
        FOwner->EnsureOrder();
        return FLevel;
    }
    int level = 0;
    for (QTreeWidgetItem *up = parent(); up; up = up->parent())
        ++level;
    return level;
}

TTreeNode *TTreeNode::Item(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return static_cast<TTreeNode *>(child(index));
}

int TTreeNode::Index() const
{
    if (!treeWidget()) {
        QTreeWidgetItem *up = parent();
        return up ? up->indexOfChild(const_cast<TTreeNode *>(this)) : -1;
    }
    FOwner->EnsureOrder();
    return FSiblingIndex;
}

int TTreeNode::AbsoluteIndex() const
{
    if (!treeWidget())
        return -1;
    FOwner->EnsureOrder();
    return FAbsoluteIndex;
}

TTreeNode *TTreeNode::GetNextSibling() const
{
    int index = Index();
    if (QTreeWidgetItem *up = parent())
        return index + 1 < up->childCount() ? static_cast<TTreeNode *>(up->child(index + 1)) : nullptr;
    QTreeWidget *tree = treeWidget();
    if (!tree || index + 1 >= tree->topLevelItemCount())
        return nullptr;
    return static_cast<TTreeNode *>(tree->topLevelItem(index + 1));
}

TTreeNode *TTreeNode::GetPrevSibling() const
{
    int index = Index();
    if (index <= 0)
        return nullptr;
    if (QTreeWidgetItem *up = parent())
        return static_cast<TTreeNode *>(up->child(index - 1));
    QTreeWidget *tree = treeWidget();
    return tree ? static_cast<TTreeNode *>(tree->topLevelItem(index - 1)) : nullptr;
}

bool TTreeNode::Selected() const { return treeWidget() && treeWidget()->currentItem() == this; }

void TTreeNode::SetSelected(bool selected)
{
    TTreeView &view = FOwner->Owner();
    if (selected)
        view.SetSelected(this);
    else if (Selected())
        view.SetSelected(nullptr);
}

void TTreeNode::MoveTo(TTreeNode *destination, TNodeAttachMode mode)
{
    if (destination == this)
        return;
    for (QTreeWidgetItem *up = destination; up; up = up->parent())
        if (up == this)
            throw ETreeViewError("Cannot move a node into its own subtree");
    QTreeWidget *tree = FOwner->Owner().Widget();
    // Taking a node out moves the widget's current item; the selection stays where it was, unseen.
    QTreeWidgetItem *current = tree->currentItem();
    QSignalBlocker quiet(tree);
    // Take the node out first: indexes below are those of the tree without it.
    if (QTreeWidgetItem *up = parent())
        up->removeChild(this);
    else
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(this));
    FOwner->Invalidate();

    TTreeNode *parentNode = nullptr;
    int index = 0;
    auto siblingsOf = [&](TTreeNode *node) {
        parentNode = node ? node->Parent() : nullptr;
        return parentNode ? parentNode->childCount() : tree->topLevelItemCount();
    };
    auto positionOf = [&](TTreeNode *node) {
        return parentNode ? parentNode->indexOfChild(node) : tree->indexOfTopLevelItem(node);
    };
    switch (mode) {
    case naAdd:
        index = siblingsOf(destination);
        break;
    case naAddFirst:
        siblingsOf(destination);
        index = 0;
        break;
    case naAddChild:
        parentNode = destination;
        index = destination ? destination->childCount() : tree->topLevelItemCount();
        break;
    case naAddChildFirst:
        parentNode = destination;
        index = 0;
        break;
    case naInsert:
        if (destination) {
            siblingsOf(destination);
            index = positionOf(destination);
        } else {
            index = tree->topLevelItemCount();
        }
        break;
    }
    if (parentNode)
        parentNode->insertChild(index, this);
    else
        tree->insertTopLevelItem(index, this);
    FOwner->Invalidate();
    if (current)
        tree->setCurrentItem(current);
}

void TTreeNode::Delete() { FOwner->Delete(this); }

// --- TTreeNodes --------------------------------------------------------------------------------

TTreeNodes::TTreeNodes(TTreeView &owner) : FOwner(&owner) {}

void TTreeNodes::EnsureOrder() const
{
    if (FOrderValid)
        return;
    FOrder.clear();
    QTreeWidget *tree = FOwner->Widget();
    struct Pending {
        QTreeWidgetItem *item;
        int sibling;  // its index among its siblings
        int level;
    };
    std::vector<Pending> stack;
    for (int i = tree->topLevelItemCount() - 1; i >= 0; --i)
        stack.push_back({tree->topLevelItem(i), i, 0});
    while (!stack.empty()) {
        Pending at = stack.back();
        stack.pop_back();
        TTreeNode *node = static_cast<TTreeNode *>(at.item);
        node->FAbsoluteIndex = static_cast<int>(FOrder.size());
        node->FSiblingIndex = at.sibling;
        node->FLevel = at.level;
        FOrder.push_back(node);
        for (int i = at.item->childCount() - 1; i >= 0; --i)
            stack.push_back({at.item->child(i), i, at.level + 1});
    }
    FOrderValid = true;
}

void TTreeNodes::SetOrder(std::vector<TTreeNode *> order)
{
    FOrder = std::move(order);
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
    // Every node out of the widget in one change, then freed without recursing (the widget's own
    // clear frees them depth-first on the machine stack).
    QTreeWidget *tree = FOwner->Widget();
    QList<QTreeWidgetItem *> tops = tree->invisibleRootItem()->takeChildren();
    Invalidate();
    FreeDetached({tops.begin(), tops.end()});
}

void TTreeNodes::Place(TTreeNode *node, TTreeNode *parent, int index)
{
    QTreeWidget *tree = FOwner->Widget();
    if (parent)
        parent->insertChild(index, node);
    else
        tree->insertTopLevelItem(index, node);
    Invalidate();
}

TTreeNode *TTreeNodes::AddObject(TTreeNode *sibling, const std::string &text, int data)
{
    TTreeNode *parent = sibling ? sibling->Parent() : nullptr;
    auto *node = new TTreeNode(*this);
    node->SetText(text);
    node->Data = data;
    Place(node, parent, parent ? parent->childCount() : FOwner->Widget()->topLevelItemCount());
    return node;
}

TTreeNode *TTreeNodes::Add(TTreeNode *sibling, const std::string &text) { return AddObject(sibling, text, 0); }

TTreeNode *TTreeNodes::AddChildObject(TTreeNode *parent, const std::string &text, int data)
{
    auto *node = new TTreeNode(*this);
    node->SetText(text);
    node->Data = data;
    Place(node, parent, parent ? parent->childCount() : FOwner->Widget()->topLevelItemCount());
    return node;
}

TTreeNode *TTreeNodes::AddChild(TTreeNode *parent, const std::string &text) { return AddChildObject(parent, text, 0); }

TTreeNode *TTreeNodes::InsertObject(TTreeNode *sibling, const std::string &text, int data)
{
    if (!sibling)
        return AddObject(nullptr, text, data);
    TTreeNode *parent = sibling->Parent();
    auto *node = new TTreeNode(*this);
    node->SetText(text);
    node->Data = data;
    Place(node, parent, parent ? parent->indexOfChild(sibling) : FOwner->Widget()->indexOfTopLevelItem(sibling));
    return node;
}

TTreeNode *TTreeNodes::Insert(TTreeNode *sibling, const std::string &text) { return InsertObject(sibling, text, 0); }

void TTreeNodes::Delete(TTreeNode *node)
{
    if (!node)
        return;
    if (QTreeWidgetItem *parent = node->parent())
        parent->removeChild(node);
    else if (QTreeWidget *tree = node->treeWidget())
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(node));
    Invalidate();
    FreeDetached({node});
}

void TTreeNodes::AddSubtree(TTreeNode *parent, const std::vector<TTreeNodeSpec> &nodes,
                            const std::function<void(TTreeNode &node, int index)> &made)
{
    size_t next = 0;
    AddApart(parent, [&](QString &caption, size_t &level, int &data) {
        if (next == nodes.size())
            return false;
        const TTreeNodeSpec &spec = nodes[next++];
        caption = QString::fromStdString(spec.caption);
        level = static_cast<size_t>(std::max(spec.level, 0));
        data = spec.data;
        return true;
    }, made, false);
}

void TTreeNodes::AddApart(TTreeNode *parent, const TNodeSource &next,
                          const std::function<void(TTreeNode &node, int index)> &made, bool replace)
{
    // The whole subtree is made apart first, so a bad level leaves the tree as it was. Added to an
    // empty tree, the nodes come in its absolute order: that order is kept as it is made, and each
    // node is handed to `made` while it is still outside the widget and fresh in the cache.
    QTreeWidget *tree = FOwner->Widget();
    bool wholeTree = !parent && (replace || tree->topLevelItemCount() == 0);
    std::vector<QTreeWidgetItem *> tops;
    std::vector<TTreeNode *> order;
    std::vector<TTreeNode *> path;  // the last node made at each level
    QString caption;
    size_t level = 0;
    int data = 0;
    try {
        while (next(caption, level, data)) {
            if (level > path.size())
                throw ETreeViewError("Invalid level (" + std::to_string(level) + ") for item \"" +
                                     caption.toStdString() + "\" in line " + std::to_string(order.size() + 1));
            auto *node = new TTreeNode(*this);
            node->setText(0, caption);
            node->Data = data;
            node->FAbsoluteIndex = static_cast<int>(order.size());
            node->FLevel = static_cast<int>(level);
            path.resize(level);
            if (level == 0) {
                node->FSiblingIndex = static_cast<int>(tops.size());
                tops.push_back(node);
            } else {
                node->FSiblingIndex = path.back()->childCount();
                path.back()->addChild(node);
            }
            path.push_back(node);
            order.push_back(node);
            if (made)
                made(*node, node->FAbsoluteIndex);
        }
    } catch (...) {
        FreeDetached(std::move(tops));
        throw;
    }
    if (replace)
        Clear();
    QList<QTreeWidgetItem *> list(tops.begin(), tops.end());
    if (parent)
        parent->addChildren(list);
    else
        tree->addTopLevelItems(list);
    if (wholeTree)
        SetOrder(std::move(order));
    else
        Invalidate();
}

void TTreeNodes::BeginUpdate()
{
    if (FUpdateCount++ == 0)
        FOwner->Widget()->setUpdatesEnabled(false);
}

void TTreeNodes::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        FOwner->Widget()->setUpdatesEnabled(true);
}

// --- TTreeView ---------------------------------------------------------------------------------

TTreeView::TTreeView() : FWidget(std::make_unique<NodeTreeWidget>()), FItems(*this)
{
    MakeRoomForDeepLayouts();
    FWidget->setItemDelegate(new NodeImageDelegate(*this));
    FWidget->setColumnCount(1);
    FWidget->header()->hide();
    // As the system's tree view: a node nested deeper, or titled longer, than the view is wide is
    // reached by a horizontal scroll bar rather than cut off.
    FWidget->header()->setStretchLastSection(false);
    FWidget->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    FWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    FWidget->setUniformRowHeights(true);
    QAbstractItemModel *model = FWidget->model();
    auto stale = [this] { FItems.Invalidate(); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, FWidget.get(), stale);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, FWidget.get(), stale);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, FWidget.get(), stale);
    QObject::connect(model, &QAbstractItemModel::modelReset, FWidget.get(), stale);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, FWidget.get(), stale);
    QObject::connect(FWidget.get(), &QTreeWidget::currentItemChanged, FWidget.get(),
                     [this](QTreeWidgetItem *current, QTreeWidgetItem *) {
                         if (OnChange)
                             OnChange(static_cast<TTreeNode *>(current));
                     });
}

TTreeView::~TTreeView()
{
    // No change events while it is torn down; the items go first, freed without recursing.
    FWidget->blockSignals(true);
    FItems.Clear();
    FWidget->model()->blockSignals(true);
}

void TTreeView::SetImages(TImageList *images)
{
    FImages = images;
    FWidget->viewport()->update();
}

TTreeNode *TTreeView::Selected() const { return static_cast<TTreeNode *>(FWidget->currentItem()); }

void TTreeView::SetSelected(TTreeNode *node)
{
    if (node) {
        FWidget->setCurrentItem(node);
    } else {
        FWidget->setCurrentItem(nullptr);
        FWidget->clearSelection();
    }
}

std::string TreeLineCaption(const std::string &caption)
{
    std::string line;
    line.reserve(caption.size());
    for (size_t at = 0; at < caption.size(); ++at) {
        // U+2028 and U+2029 are E2 80 A8 and E2 80 A9 in UTF-8.
        if (caption.compare(at, 3, "\xE2\x80\xA8") == 0 || caption.compare(at, 3, "\xE2\x80\xA9") == 0) {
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
    // Built in UTF-16 from the captions as the widget holds them, converted once.
    std::u16string text;
    int count = FItems.Count();
    for (int i = 0; i < count; ++i) {
        TTreeNode *node = FItems.Item(i);
        text.append(static_cast<size_t>(node->Level()), u'\t');
        // As TreeLineCaption: line breaks as blanks, no leading blanks or TABs.
        const QString caption = node->text(0);
        const char16_t *units = reinterpret_cast<const char16_t *>(caption.utf16());
        size_t size = static_cast<size_t>(caption.size());
        size_t first = 0;
        while (first < size && (units[first] == u' ' || units[first] == u'\t' || BreaksLine(units[first])))
            ++first;
        size_t at = text.size();
        text.append(units + first, size - first);
        for (; at < text.size(); ++at)
            if (BreaksLine(text[at]))
                text[at] = u' ';
        text += u"\r\n";
    }
    stream.WriteString(ToAnsiUtf16(text));
}

void TTreeView::LoadFromStream(TStream &stream, const std::function<void(TTreeNode &node, int index)> &made)
{
    // UTF-16 at once: each caption is then a plain copy into its node's string.
    std::u16string text = FromAnsiUtf16(stream.ReadAll());
    size_t start = 0;
    auto nextLine = [&](QString &caption, size_t &level, int &data) {
        if (start >= text.size())
            return false;
        size_t end = start;
        bool separators = false;  // U+2028 or U+2029, told apart from the rest by one mask
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') {
            separators |= (text[end] & 0xFFFE) == LineSeparator;
            ++end;
        }
        std::u16string_view line(text.data() + start, end - start);
        start = end;
        if (start < text.size())
            start += (text[start] == u'\r' && start + 1 < text.size() && text[start + 1] == u'\n') ? 2 : 1;
        level = 0;
        while (level < line.size() && (line[level] == u'\t' || line[level] == u' '))
            ++level;
        caption = QString::fromUtf16(line.data() + level, static_cast<qsizetype>(line.size() - level));
        // A file written before separators were blanked may still hold one: the node shows one line.
        if (separators)
            caption.replace(QChar(LineSeparator), u' ').replace(QChar(ParagraphSeparator), u' ');
        data = 0;
        return true;
    };
    FItems.AddApart(nullptr, nextLine, made, true);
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
