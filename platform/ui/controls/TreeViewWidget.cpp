/*
 * Draws a TTreeView's nodes as a flat list of shown rows and turns keys, clicks and in-place edits
 * into changes of the view's nodes and selection. The tree tells it of changes through
 * RowsChanged, NodeChanged, NodeRemoving, SelectionChanged and ImagesChanged; these only mark the
 * rows or the widths stale and post one layout for later. EnsureLayout then rebuilds FRows and
 * FRowLevels in pre-order over expanded nodes and sets the scroll ranges, and every lookup (RowOf,
 * RowAt, NodeAt, painting, keys) calls it first. Each row is RowHeight pixels tall, and its branch
 * column starts at level times FIndent, so a row's place is found by arithmetic alone. A node's
 * FRow and FTextWidth are cached on the node and checked back against FRows before use.
 */
#include "platform/ui/controls/TreeViewWidget.h"

#include "platform/gfx/ImageList.h"
#include "platform/ui/controls/FocusFrame_p.h"
#include "platform/ui/controls/TreeView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace {

// The node converts any 8-bit caption on first use, so this always sees the caption as UTF-8
// bytes.
QString Caption(const TTreeNode *node) { return QString::fromStdString(node->Text()); }

// The button of a node with children in its branch column: a solid triangle, pointing right while
// closed and down while open, in its row's text colour, so it reads wherever the caption does (also
// on the selection's highlight, where the style's softened arrow fades).
void DrawBranchArrow(QPainter &painter, const QRect &column, bool open, const QColor &color)
{
    // The triangle is centred in the column, with its half-size at 20% of the column's smaller
    // side but never below 2 pixels: a 20 by 18 column gives 3.6.
    const QPointF c = QRectF(column).center();
    const double half = std::max(2.0, std::min(column.width(), column.height()) * 0.2);
    QPolygonF arrow;
    if (open)
        arrow << QPointF(c.x() - half, c.y() - half / 2) << QPointF(c.x() + half, c.y() - half / 2) << QPointF(c.x(), c.y() + half / 2 + 1);
    else
        arrow << QPointF(c.x() - half / 2, c.y() - half) << QPointF(c.x() + half / 2 + 1, c.y()) << QPointF(c.x() - half / 2, c.y() + half);
    // Save and restore keep the antialiasing, pen and brush from leaking into the item drawn
    // afterwards with the same painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(arrow);
    painter.restore();
}

}  // namespace

// The indent starts at the style's own tree indentation, so the default matches a native tree view
// until SetIndent changes it.
TreeViewWidget::TreeViewWidget(TTreeView &view)
    : FView(view), FIndent(style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setBackgroundRole(QPalette::Base);
    // As the system's tree view: a node nested deeper, or titled longer, than the view is wide is
    // reached by a horizontal scroll bar rather than cut off.
    horizontalScrollBar()->setSingleStep(20);
}

TreeViewWidget::~TreeViewWidget() = default;

void TreeViewWidget::SetIndent(int pixels)
{
    // A negative indent is taken as 0, which draws every level in the same column.
    FIndent = std::max(pixels, 0);
    FWidthValid = false;
    RowsChanged();
}

// --- what the tree tells it --------------------------------------------------------------------

void TreeViewWidget::RowsChanged()
{
    // Only a flag and a posted layout: a burst of node changes costs one row rebuild, not one per
    // change.
    FRowsValid = false;
    // Laid out once the changes of this turn are over, or at once when asked where a node is.
    PostLayout();
    viewport()->update();
}

// The node's own caption or picture changed, so the content width may have changed; a hidden
// widget waits for the next layout that a show or resize brings.
void TreeViewWidget::NodeChanged(TTreeNode *)
{
    FWidthValid = false;
    if (isVisible()) {
        PostLayout();
        viewport()->update();
    }
}

// Posts at most one layout at a time; FLayoutPosted stays set until EnsureLayout runs.
void TreeViewWidget::PostLayout()
{
    // A posted call rather than a timer: the scroll bars it sets are shown or hidden by calls the
    // scroll area posts in turn, and both are done before the event loop waits again.
    if (FLayoutPosted)
        return;
    FLayoutPosted = true;
    QMetaObject::invokeMethod(this, [this] {
        // When EnsureLayout already ran in between (a lookup needed the rows), the flag is clear
        // and the posted call does nothing.
        if (!FLayoutPosted)
            return;
        EnsureLayout();
        viewport()->update();
    }, Qt::QueuedConnection);
}

// Called before nodes are freed, so no pointer the widget keeps outlives its node; a null subtree
// means the whole tree goes. Each kept node is tested by walking its parents up to the subtree's
// root.
void TreeViewWidget::NodeRemoving(TTreeNode *subtree)
{
    auto inside = [subtree](const TTreeNode *node) {
        if (!subtree)
            return true;
        for (; node; node = node->Parent())
            if (node == subtree)
                return true;
        return false;
    };
    // An edit of a vanishing node is dropped, not accepted, since its text would have nowhere to
    // go.
    if (FEditNode && inside(FEditNode))
        CloseEditor(false);
    if (FPressed && inside(FPressed))
        FPressed = nullptr;
    if (FScrollTarget && inside(FScrollTarget))
        FScrollTarget = nullptr;
    if (FEditPending && inside(FEditPending)) {
        FEditPending = nullptr;
        FEditTimer.stop();
    }
}

void TreeViewWidget::SelectionChanged() { viewport()->update(); }

void TreeViewWidget::ImagesChanged()
{
    // The row height depends on the pictures' size, so it is measured again.
    FRowHeight = -1;
    FWidthValid = false;
    RowsChanged();
}

// Turns repainting off and on, as BeginUpdate and EndUpdate need.
void TreeViewWidget::SetPainting(bool on) { setUpdatesEnabled(on); }

// --- rows and geometry ---------------------------------------------------------------------------

void TreeViewWidget::MakeRows()
{
    // The old rows may name freed nodes: a node's row counts only where the list names it back.
    FRows.clear();
    // Children are pushed last to first, so the first child is popped first and the rows come out
    // in pre-order. With roots A and B, and A expanded over A1 and A2, the rows are A, A1, A2, B
    // at levels 0, 1, 1, 0.
    FRowLevels.clear();
    // Pre-order over the expanded nodes only: the cost is that of the rows shown, whatever the depth.
    std::vector<std::pair<TTreeNode *, int>> stack;
    const TTreeNodeList &roots = FView.Items().FRoots;
    for (size_t i = roots.size(); i-- > 0;)
        stack.emplace_back(roots[i], 0);
    while (!stack.empty()) {
        auto [node, level] = stack.back();
        stack.pop_back();
        node->FRow = static_cast<int>(FRows.size());
        FRows.push_back(node);
        FRowLevels.push_back(level);
        if (node->FExpanded)
            for (size_t i = node->FChildren.size(); i-- > 0;)
                stack.emplace_back(node->FChildren[i], level + 1);
    }
    // New rows can include wider or deeper captions, so the width must be measured again.
    FRowsValid = true;
    FWidthValid = false;
}

// Clearing the flag first makes a layout that is already posted skip its work, since the work is
// done here.
void TreeViewWidget::EnsureLayout()
{
    FLayoutPosted = false;
    if (!FRowsValid)
        MakeRows();
    if (!FWidthValid)
        UpdateScrollBars();
}

// One row's height is the style's size for a sample item in the widget's font, with the image
// list's picture size when there is one; it is cached until the font, style or images change.
int TreeViewWidget::RowHeight()
{
    if (FRowHeight < 0) {
        QStyleOptionViewItem option;
        option.initFrom(this);
        option.font = font();
        option.fontMetrics = fontMetrics();
        option.text = QStringLiteral("Xg");
        option.features = QStyleOptionViewItem::HasDisplay;
        if (TImageList *images = FView.Images()) {
            option.features |= QStyleOptionViewItem::HasDecoration;
            option.decorationSize = QSize(images->Width(), images->Height());
        }
        // At least 1 pixel, since RowAt, paintEvent and keyPressEvent divide by it.
        FRowHeight = std::max(1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
    }
    return FRowHeight;
}

// Cached on the node until the font changes or a drawn row proves it wider.
int TreeViewWidget::TextWidth(TTreeNode *node)
{
    // The sum of the characters' advances: the scroll range needs every shown caption's width, and
    // laying out each caption as text took seconds at 100 000 rows. The rows drawn are measured
    // exactly as they are drawn, and widen the range where the sum fell short.
    if (node->FTextWidth >= 0)
        return node->FTextWidth;
    // A table of advances with one entry for each 16-bit code unit value, filled in on first use
    // of each character.
    if (FCharWidths.empty())
        FCharWidths.assign(0x10000, -1);
    const QFontMetrics metrics = fontMetrics();
    int width = 0;
    const std::string &text = node->Text();
    for (size_t at = 0; at < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[at]);
        // The lead byte gives the UTF-8 sequence length, and the remaining bits of the lead byte
        // start the code point.
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // The bound on `at` stops a sequence that is cut short at the end of the text from reading
        // past it.
        for (int i = 1; i < length && at + static_cast<size_t>(i) < text.size(); ++i)
            code = (code << 6) | (static_cast<unsigned char>(text[at + static_cast<size_t>(i)]) & 0x3F);
        at += static_cast<size_t>(length);
        // Characters beyond the 16-bit range are not cached and are measured each time.
        if (code < FCharWidths.size()) {
            int &advance = FCharWidths[code];
            if (advance < 0)
                advance = metrics.horizontalAdvance(QChar(static_cast<char16_t>(code)));
            width += advance;
        } else {
            width += metrics.horizontalAdvance(QString::fromUcs4(&code, 1));
        }
    }
    node->FTextWidth = width;
    return width;
}

// Works out the content width from the shown rows, then fits both scroll bars to the content and
// the viewport.
void TreeViewWidget::UpdateScrollBars()
{
    // A font change puts every cached caption width, the advance table and the row height out of
    // date, over the whole tree and not just the shown rows.
    if (FMeasuredFont != font()) {
        // Every cached width was measured in the old font.
        FView.Items().EnsureOrder();
        for (TTreeNode *node : FView.Items().FOrder)
            node->FTextWidth = -1;
        FMeasuredFont = font();
        FCharWidths.clear();
        FRowHeight = -1;
    }
    // The item's width beside its caption: picture and margins, as the style lays an item out.
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.font = font();
    option.fontMetrics = fontMetrics();
    option.features = QStyleOptionViewItem::HasDisplay;
    if (TImageList *images = FView.Images()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = QSize(images->Width(), images->Height());
    }
    // The style's width for an empty caption: picture, spacing and margins, added once to the
    // widest caption.
    int besideText = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    int widest = 0;
    for (size_t row = 0; row < FRows.size(); ++row)
        widest = std::max(widest, (FRowLevels[row] + 1) * FIndent + TextWidth(FRows[row]));
    FContentWidth = FRows.empty() ? 0 : widest + besideText;
    FWidthValid = true;

    int height = RowHeight();
    QSize area = viewport()->size();
    verticalScrollBar()->setSingleStep(height);
    verticalScrollBar()->setPageStep(area.height());
    // The vertical range is the rows' total height less the viewport's: 100 rows of 20 pixels in a
    // 400-pixel viewport scroll from 0 to 1600.
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(FRows.size()) * height - area.height()));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setRange(0, std::max(0, FContentWidth - area.width()));
}

// A node's FRow may be left over from older rows; it counts only when FRows names the node back,
// and otherwise the node is not shown (-1).
int TreeViewWidget::RowOf(const TTreeNode *node)
{
    EnsureLayout();
    if (!node || node->FRow < 0 || node->FRow >= static_cast<int>(FRows.size()) || FRows[static_cast<size_t>(node->FRow)] != node)
        return -1;
    return node->FRow;
}

// The row of the node itself, or of its nearest shown ancestor when it lies inside a collapsed
// branch.
int TreeViewWidget::ShownRowOf(const TTreeNode *node)
{
    for (; node; node = node->Parent())
        if (int row = RowOf(node); row >= 0)
            return row;
    return -1;
}

// The row under viewport position y: with 20-pixel rows scrolled by 30, y = 15 is content 45,
// which is row 2. Below the last row it gives -1.
int TreeViewWidget::RowAt(int y)
{
    EnsureLayout();
    int content = y + verticalScrollBar()->value();
    if (content < 0)
        return -1;
    int row = content / RowHeight();
    return row < static_cast<int>(FRows.size()) ? row : -1;
}

// The button area is the row's branch column, FIndent wide, starting at level times FIndent and
// moved by the horizontal scroll. Only rows whose node has children have a button.
bool TreeViewWidget::OnBranchButton(int row, int x)
{
    int left = FRowLevels[static_cast<size_t>(row)] * FIndent - horizontalScrollBar()->value();
    return FRows[static_cast<size_t>(row)]->HasChildren() && x >= left && x < left + FIndent;
}

// The item's rectangle in viewport coordinates, from the end of its branch column to the right
// edge of the content, so a click anywhere right of the caption still finds the node.
QRect TreeViewWidget::VisualRect(const TTreeNode *node)
{
    int row = RowOf(node);
    if (row < 0)
        return {};
    int left = (FRowLevels[static_cast<size_t>(row)] + 1) * FIndent - horizontalScrollBar()->value();
    int right = FContentWidth - horizontalScrollBar()->value();
    // An empty rectangle for a node that is not shown, which ItemOption and callers test for.
    return QRect(left, row * RowHeight() - verticalScrollBar()->value(), std::max(right - left, 0), RowHeight());
}

TTreeNode *TreeViewWidget::NodeAt(const QPoint &point)
{
    int row = RowAt(point.y());
    // Points left of the viewport or past the content's right edge hit no node.
    if (row < 0 || point.x() < 0 || point.x() + horizontalScrollBar()->value() >= FContentWidth)
        return nullptr;
    return FRows[static_cast<size_t>(row)];
}

// Expands the node's ancestors, then scrolls as little as needed to bring its row fully into sight
// vertically and its branch column into sight horizontally.
void TreeViewWidget::ScrollTo(TTreeNode *node)
{
    // Scrolling may show or hide a scroll bar, which narrows or widens the view only once the
    // scroll area has laid itself out: until then a resize scrolls to the node again.
    if (!FScrollTarget)
        QMetaObject::invokeMethod(this, [this] { FScrollTarget = nullptr; }, Qt::QueuedConnection);
    // A later call in the same turn only changes the target, since the one queued clear already
    // covers it.
    FScrollTarget = node;
    // The flags are set directly and only the rows are marked stale, so RowOf just below rebuilds
    // them once for all ancestors.
    for (TTreeNode *up = node->Parent(); up; up = up->Parent())
        if (!up->FExpanded) {
            up->FExpanded = true;
            FRowsValid = false;
        }
    int row = RowOf(node);
    if (row < 0)
        return;
    int height = RowHeight();
    QScrollBar *vertical = verticalScrollBar();
    int top = row * height;
    if (top < vertical->value())
        vertical->setValue(top);
    else if (top + height > vertical->value() + viewport()->height())
        vertical->setValue(top + height - viewport()->height());
    QScrollBar *horizontal = horizontalScrollBar();
    int left = FRowLevels[static_cast<size_t>(row)] * FIndent;
    // Horizontally, the view moves only when the branch column's left edge is out of sight, and
    // then puts it at the viewport's left.
    if (left < horizontal->value() || left >= horizontal->value() + viewport()->width())
        horizontal->setValue(left);
    viewport()->update();
}

// --- drawing -----------------------------------------------------------------------------------

QStyleOptionViewItem TreeViewWidget::ItemOption(TTreeNode *node, int row)
{
    // Builds the style option for drawing, editing or measuring one node's item, with the font
    // OnNodeFont chooses and the picture for its state.
    QStyleOptionViewItem option;
    option.initFrom(viewport());
    option.widget = this;
    // initFrom copies the viewport's focus and hover state, which would make the style tint every
    // item.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (isActiveWindow())
        option.state |= QStyle::State_Active;
    // The focus is marked by the widget itself (see paintEvent), not by the style's faint tint.
    bool selected = node == FView.Selected();
    if (selected)
        option.state |= QStyle::State_Selected;
    option.font = font();
    if (OnNodeFont)
        OnNodeFont(node, option.font);
    option.fontMetrics = QFontMetrics(option.font);
    option.text = Caption(node);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationAlignment = Qt::AlignCenter;
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.locale = locale();
    // A selected row is marked whole, its picture and branch column included.
    option.showDecorationSelected = true;
    option.textElideMode = Qt::ElideNone;
    option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    if (TImageList *images = FView.Images()) {
        // A selected node shows its selected index's picture and any other node its image index;
        // an empty picture leaves the item without a picture area.
        const QImage &picture = images->Image(selected ? node->SelectedIndex() : node->ImageIndex());
        if (!picture.isNull()) {
            option.features |= QStyleOptionViewItem::HasDecoration;
            QPixmap pixmap = QPixmap::fromImage(picture);
            option.icon.addPixmap(pixmap, QIcon::Normal);
            // The same pixmap for both modes keeps the style from tinting the picture on a
            // selected row.
            option.icon.addPixmap(pixmap, QIcon::Selected);
            option.decorationSize = picture.deviceIndependentSize().toSize();
        }
    }
    QRect rect = VisualRect(node);
    // A node out of the shown rows still gets a row-sized rectangle at its row.
    option.rect = rect.isNull() ? QRect(0, row * RowHeight(), 0, RowHeight()) : rect;
    return option;
}

// Only the rows that cross the dirty rectangle are drawn. Each row gets, in order, its selection
// fill, its branch column, its ancestors' sibling lines, its item, then the focus frame.
void TreeViewWidget::paintEvent(QPaintEvent *event)
{
    EnsureLayout();
    QPainter painter(viewport());
    int height = RowHeight();
    int scrollX = horizontalScrollBar()->value();
    int scrollY = verticalScrollBar()->value();
    QRect dirty = event->rect();
    // With 20-pixel rows scrolled by 30, a dirty band from y 0 to 59 covers rows 1 to 4.
    int first = std::max(0, (dirty.top() + scrollY) / height);
    int last = std::min(static_cast<int>(FRows.size()) - 1, (dirty.bottom() + scrollY) / height);
    bool grew = false;
    for (int row = first; row <= last; ++row) {
        TTreeNode *node = FRows[static_cast<size_t>(row)];
        int level = FRowLevels[static_cast<size_t>(row)];
        int top = row * height - scrollY;
        QStyleOptionViewItem item = ItemOption(node, row);
        // The drawn caption's exact width in its own font; where it beats the estimate, the scroll
        // range is widened after this paint.
        int width = item.fontMetrics.horizontalAdvance(item.text);
        if (width > node->FTextWidth) {
            node->FTextWidth = width;
            grew = true;
        }
        if (item.state & QStyle::State_Selected) {
            QStyleOptionViewItem marked = item;
            // The item's own rectangle starts after the branch column, so the selection fill
            // covers the indent and branch column in a separate call.
            marked.rect = QRect(-scrollX, top, (level + 1) * FIndent, height);
            style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &marked, &painter, this);
        }
        // The branch column: the style's lines, and the node's arrow when it has children.
        QStyleOption branch;
        branch.initFrom(viewport());
        branch.rect = QRect(level * FIndent - scrollX, top, FIndent, height);
        branch.state = QStyle::State_Item;
        if (node->GetNextSibling())
            branch.state |= QStyle::State_Sibling;
        // The branch column is drawn only when some of it lies inside the viewport.
        if (branch.rect.right() >= 0 && branch.rect.left() < viewport()->width()) {
            style()->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, &painter, this);
            if (node->HasChildren())
                DrawBranchArrow(painter, branch.rect, node->FExpanded,
                                item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        }
        // The ancestors' columns in sight: a line where an ancestor has a sibling below it.
        const TTreeNode *up = node->Parent();
        // Columns run from the parent's, leftmost last; the parent chain moves up one level per
        // column.
        for (int column = level - 1; up && column >= 0; --column, up = up->Parent()) {
            int left = column * FIndent - scrollX;
            if (left >= viewport()->width())
                continue;
            // Every later column lies further left, so once one is wholly off the left edge the
            // rest are too.
            if (left + FIndent <= 0)
                break;
            if (!up->GetNextSibling())
                continue;
            branch.rect = QRect(left, top, FIndent, height);
            branch.state = QStyle::State_Sibling;
            style()->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, &painter, this);
        }
        style()->drawControl(QStyle::CE_ItemViewItem, &item, &painter, this);
        if (hasFocus() && (item.state & QStyle::State_Selected))
            DrawFocusFrame(painter, item.rect, item.palette.color(QPalette::HighlightedText));
    }
    // With nothing selected (an empty tree) the focus marks the first row's place.
    if (hasFocus() && !FView.Selected())
        DrawFocusFrame(painter, QRect(0, 0, viewport()->width(), height), palette().color(QPalette::Text));
    // A caption wider than its estimate widens the scroll range in a later layout, not during this
    // paint.
    if (grew) {
        FWidthValid = false;
        PostLayout();
    }
}

// The base class is called first so the viewport has its new size before the scroll ranges are set
// from it.
void TreeViewWidget::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    FWidthValid = false;
    EnsureLayout();
    // A scroll asked for in this turn is done again, since the size it used may have changed.
    if (FScrollTarget)
        ScrollTo(FScrollTarget);
}

void TreeViewWidget::changeEvent(QEvent *event)
{
    // The font or style changes the row height and every caption width.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        FRowHeight = -1;
        FWidthValid = false;
        RowsChanged();
    }
    QAbstractScrollArea::changeEvent(event);
}

void TreeViewWidget::timerEvent(QTimerEvent *event)
{
    // The click-to-rename delay ran out with no double click; the edit starts only if the node is
    // still the selected one.
    if (event->timerId() == FEditTimer.timerId()) {
        FEditTimer.stop();
        TTreeNode *node = FEditPending;
        FEditPending = nullptr;
        if (node && node == FView.Selected())
            Edit(node);
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

// --- input -------------------------------------------------------------------------------------

void TreeViewWidget::Toggle(TTreeNode *node)
{
    if (node && node->HasChildren())
        node->SetExpanded(!node->Expanded());
}

// Out-of-range rows are moved to the first or last row, so paging past either end stops there.
void TreeViewWidget::SelectRow(int row)
{
    EnsureLayout();
    if (FRows.empty())
        return;
    row = std::clamp(row, 0, static_cast<int>(FRows.size()) - 1);
    FView.SetSelected(FRows[static_cast<size_t>(row)]);
}

// Expands the node and every node below it, with an explicit stack so no depth reaches the machine
// stack; the rows are rebuilt once at the end.
void TreeViewWidget::ExpandSubtree(TTreeNode *node)
{
    std::vector<TTreeNode *> pending{node};
    while (!pending.empty()) {
        TTreeNode *at = pending.back();
        pending.pop_back();
        at->FExpanded = true;
        pending.insert(pending.end(), at->FChildren.begin(), at->FChildren.end());
    }
    RowsChanged();
}

void TreeViewWidget::Search(const QString &typed)
{
    // Letters typed in quick succession find the next shown node whose caption starts with them.
    if (!FSearchAge.isValid() || FSearchAge.elapsed() > QApplication::keyboardInputInterval())
        FSearch.clear();
    FSearchAge.start();
    // A new search starts at the row after the selection, so typing the same first letter again
    // moves on. A search that goes on from earlier keys starts at the selection, which may still
    // match.
    bool again = FSearch.isEmpty();
    FSearch += typed;
    EnsureLayout();
    int count = static_cast<int>(FRows.size());
    if (count == 0)
        return;
    int start = std::max(ShownRowOf(FView.Selected()), 0) + (again ? 1 : 0);
    for (int i = 0; i < count; ++i) {
        // The search wraps from the last row to the first and stops after one full round.
        int row = (start + i) % count;
        if (Caption(FRows[static_cast<size_t>(row)]).startsWith(FSearch, Qt::CaseInsensitive)) {
            SelectRow(row);
            return;
        }
    }
}

// Arrow, page, Home and End keys move the selection among the shown rows; Left, Right, plus, minus
// and asterisk open and close branches. Printable letters search, and the rest are ignored and go
// on to the window.
void TreeViewWidget::keyPressEvent(QKeyEvent *event)
{
    EnsureLayout();
    TTreeNode *selected = FView.Selected();
    int row = ShownRowOf(selected);
    // A page is one row less than fills the viewport, at least 1, so the row at the edge stays in
    // sight after paging.
    int page = std::max(1, viewport()->height() / RowHeight() - 1);
    int last = static_cast<int>(FRows.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Up:
        // With no selection or none shown (row -1), Up and Down go to the first row, and PageDown
        // goes one page down from the top.
        SelectRow(row < 0 ? 0 : row - 1);
        break;
    case Qt::Key_Down:
        SelectRow(row < 0 ? 0 : row + 1);
        break;
    case Qt::Key_Home:
        SelectRow(0);
        break;
    case Qt::Key_End:
        SelectRow(last);
        break;
    case Qt::Key_PageUp:
        SelectRow(row - page);
        break;
    case Qt::Key_PageDown:
        SelectRow(row < 0 ? page : row + page);
        break;
    case Qt::Key_Left:
        // Left first closes an open branch, then on a later press goes to the parent.
        if (selected && selected->HasChildren() && selected->Expanded())
            selected->SetExpanded(false);
        else if (selected && selected->Parent())
            FView.SetSelected(selected->Parent());
        break;
    case Qt::Key_Right:
        // Right first opens a closed branch, then on a later press goes to its first child.
        if (selected && selected->HasChildren()) {
            if (!selected->Expanded())
                selected->SetExpanded(true);
            else
                FView.SetSelected(selected->Item(0));
        }
        break;
    case Qt::Key_Plus:
        if (selected)
            selected->SetExpanded(true);
        break;
    case Qt::Key_Minus:
        if (selected)
            selected->SetExpanded(false);
        break;
    case Qt::Key_Asterisk:
        if (selected)
            ExpandSubtree(selected);
        break;
    default:
        if (!event->text().isEmpty() && event->text().at(0).isPrint() &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            Search(event->text());
            break;
        }
        event->ignore();  // Enter, Tab and shortcuts are the window's
        return;
    }
    event->accept();
}

// Each press cancels a rename that is waiting for its delay and starts a new check for a drag.
void TreeViewWidget::mousePressEvent(QMouseEvent *event)
{
    FEditTimer.stop();
    FEditPending = nullptr;
    FPressed = nullptr;
    FDragging = false;
    FPressPos = event->position().toPoint();
    int row = RowAt(FPressPos.y());
    if (row < 0 || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton))
        return;
    // A left press on the button only opens or closes the branch, and the selection stays as it
    // was.
    if (event->button() == Qt::LeftButton && OnBranchButton(row, FPressPos.x())) {
        Toggle(FRows[static_cast<size_t>(row)]);
        return;
    }
    TTreeNode *node = NodeAt(FPressPos);
    if (!node)
        return;
    if (event->button() == Qt::LeftButton) {
        // Recorded before selecting, so the release can tell a click on the already selected node,
        // which renames it, from the first click that selects it.
        FPressedWasSelected = node == FView.Selected();
        FPressed = node;
    }
    // The press selects, as in the system's tree view; reporting it may remove the node.
    FView.SetSelected(node);
}

void TreeViewWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Once the pointer has moved the platform's drag distance from the press, the release no
    // longer starts a rename.
    if ((event->position().toPoint() - FPressPos).manhattanLength() >= QApplication::startDragDistance())
        FDragging = true;
}

void TreeViewWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // A release selects nothing: the one that ends a drag comes over the drop target. A click on the
    // node that was already selected renames it, once no second click made it a double click.
    TTreeNode *pressed = FPressed;
    FPressed = nullptr;
    if (event->button() == Qt::LeftButton && pressed && FPressedWasSelected && !FDragging &&
        NodeAt(event->position().toPoint()) == pressed) {
        // The rename waits one double-click interval, so a second click can cancel it and toggle
        // the node instead.
        FEditPending = pressed;
        FEditTimer.start(QApplication::doubleClickInterval(), this);
    }
}

void TreeViewWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click cancels the rename that its first click started.
    FEditTimer.stop();
    FEditPending = nullptr;
    QPoint at = event->position().toPoint();
    int row = RowAt(at.y());
    if (row < 0 || event->button() != Qt::LeftButton)
        return;
    // A double click on the button or on the item opens or closes the branch; the first press
    // already toggled the button once, so a double click on it toggles twice.
    if (OnBranchButton(row, at.x()) || NodeAt(at))
        Toggle(FRows[static_cast<size_t>(row)]);
}

// The focus frame and the selection colours change with focus, so the visible rows are drawn
// again.
void TreeViewWidget::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TreeViewWidget::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// --- in-place editing --------------------------------------------------------------------------

void TreeViewWidget::Edit(TTreeNode *node)
{
    // Any edit already open is accepted first, and ScrollTo opens the node's branch so it has a
    // row to edit in.
    if (!node)
        return;
    CloseEditor(true);
    ScrollTo(node);
    int row = RowOf(node);
    if (row < 0)
        return;
    QStyleOptionViewItem option = ItemOption(node, row);
    QRect text = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    // The editor reaches at least to the viewport's right edge, giving room to lengthen a short
    // caption.
    text.setRight(std::max(text.right(), viewport()->width() - 1));
    FEditNode = node;
    FEditor = new QLineEdit(viewport());
    FEditor->setFrame(style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, FEditor));
    FEditor->setFont(option.font);
    FEditor->setText(option.text);
    FEditor->selectAll();
    FEditor->setGeometry(text);
    // The widget's own eventFilter handles the editor's Enter, Escape and focus loss.
    FEditor->installEventFilter(this);
    FEditor->show();
    FEditor->setFocus(Qt::OtherFocusReason);
}

// Ends the edit; with `accept` the editor's text goes to OnEdited, or is set on the node directly
// when no handler is set.
void TreeViewWidget::CloseEditor(bool accept)
{
    if (!FEditor)
        return;
    QLineEdit *editor = FEditor;
    TTreeNode *node = FEditNode;
    // Cleared before any handler runs, so a NodeRemoving or a CloseEditor reached from OnEdited
    // finds no editor open.
    FEditor = nullptr;
    FEditNode = nullptr;
    editor->removeEventFilter(this);
    std::string text = editor->text().toStdString();
    // The keyboard comes back to the tree unless a click took it elsewhere.
    if (editor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    editor->hide();
    // deleteLater rather than delete: this may run inside the editor's own key or focus event.
    editor->deleteLater();
    if (accept && node) {
        if (OnEdited)
            OnEdited(node, text);
        else
            node->SetText(text);
    }
}

// Only the editor's events are handled here; the rest go to the base class.
bool TreeViewWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != FEditor)
        return QAbstractScrollArea::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            CloseEditor(true);
            // Returning true takes the key from the editor, so the deleted editor gets no further
            // handling of it.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            CloseEditor(false);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // A click elsewhere accepts; the editor's own context menu does not end the edit.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            CloseEditor(true);
    }
    // Other keys and events go on to the editor as usual.
    return false;
}
