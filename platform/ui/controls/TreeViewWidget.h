// The widget that shows a TTreeView: it keeps the shown rows (every node whose ancestors are all
// expanded) in one flat list, made again in one pass when the shape or an expansion changes, and
// draws only the rows in sight with the style's item and branch pictures. It selects with the mouse
// and the keys (arrows, Home/End, PgUp/PgDn, +, -, *, Left/Right to collapse, expand or reach the
// parent, typing a caption's start), opens branches by their button or a double click, and edits a
// caption in place (Enter or a click elsewhere accepts, Esc cancels; a click on the selected node
// opens the editor after a double-click time).
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QFont>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QStyleOptionViewItem;
class TTreeNode;
class TTreeView;

// The tree view's own widget.
class TreeViewWidget : public QAbstractScrollArea {
public:
    explicit TreeViewWidget(TTreeView &view);
    ~TreeViewWidget() override;

    int Indent() const { return FIndent; }
    void SetIndent(int pixels);

    // The node's row without its branch button, in viewport coordinates; a null rectangle while
    // the node is hidden in a collapsed branch.
    QRect VisualRect(const TTreeNode *node);
    TTreeNode *NodeAt(const QPoint &viewportPoint);  // nullptr on empty space
    void ScrollTo(TTreeNode *node);                  // expands its ancestors and scrolls it into sight

    void Edit(TTreeNode *node);  // opens the in-place editor on the node's caption
    bool IsEditing() const { return FEditor != nullptr; }
    QLineEdit *Editor() const { return FEditor; }

    // Before a node is drawn: may change its font.
    std::function<void(TTreeNode *node, QFont &font)> OnNodeFont;
    // An edit was accepted with `text`: the handler may change it; the caption is set afterwards.
    std::function<void(TTreeNode *node, std::string &text)> OnEdited;

    // What the tree tells its widget.
    void RowsChanged();                       // the shape or an expansion changed
    void NodeChanged(TTreeNode *node);        // a caption or a picture changed
    void NodeRemoving(TTreeNode *subtree);    // about to free it with its subtree (nullptr: every node)
    void SelectionChanged();
    void ImagesChanged();
    void SetPainting(bool on);
    void EnsureLayout();  // the rows and the scroll ranges made current now

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PostLayout();    // EnsureLayout once the current changes are over
    void MakeRows();
    void UpdateScrollBars();
    int RowHeight();
    int TextWidth(TTreeNode *node);
    int RowOf(const TTreeNode *node);         // -1 while hidden
    int ShownRowOf(const TTreeNode *node);    // its row, or its nearest shown ancestor's
    int RowAt(int y);                         // -1 below the last row
    bool OnBranchButton(int row, int x);
    QStyleOptionViewItem ItemOption(TTreeNode *node, int row);
    void Toggle(TTreeNode *node);
    void SelectRow(int row);
    void Search(const QString &typed);
    void ExpandSubtree(TTreeNode *node);
    void CloseEditor(bool accept);

    TTreeView &FView;
    int FIndent;
    std::vector<TTreeNode *> FRows;  // the shown nodes, top to bottom
    std::vector<int> FRowLevels;     // and their levels
    bool FRowsValid = false;
    bool FWidthValid = false;
    int FContentWidth = 0;
    int FRowHeight = -1;
    QFont FMeasuredFont;  // the font the cached caption widths were measured in
    std::vector<int> FCharWidths;  // advance of each character below U+10000 in it, -1 until measured

    TTreeNode *FPressed = nullptr;  // the node a left press selected, until the release
    bool FPressedWasSelected = false;
    bool FDragging = false;
    QPoint FPressPos;
    TTreeNode *FScrollTarget = nullptr;  // scrolled to in this turn of the event loop
    TTreeNode *FEditPending = nullptr;  // opens its editor when FEditTimer fires
    QBasicTimer FEditTimer;
    bool FLayoutPosted = false;

    QString FSearch;
    QElapsedTimer FSearchAge;

    QLineEdit *FEditor = nullptr;
    TTreeNode *FEditNode = nullptr;
};
