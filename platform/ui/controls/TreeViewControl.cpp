#include "platform/ui/controls/TreeViewControl.h"

#include "platform/gfx/Contrast.h"
#include "platform/ui/controls/TreeViewWidget.h"
#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/kernel/Messages.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

// Keeps the keys of an open in-place editor from the tree.
class EditorKeyFilter : public QObject {
public:
    EditorKeyFilter(TTreeViewControl *control, QWidget *tree) : QObject(tree), FControl(control), FTree(tree) {}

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
    QWidget *FTree;
};

TTreeViewControl::TTreeViewControl(TComponent *owner) : TWinControl(owner), FView(std::make_unique<TTreeView>())
{
    TreeViewWidget *tree = FView->Widget();
    tree->OnNodeFont = [this](TTreeNode *node, QFont &font) {
        if (!OnCustomDrawItem)
            return;
        TFont chosen = Font();
        OnCustomDrawItem(this, node, chosen);
        font = chosen.ToQFont();
    };
    tree->OnEdited = [this](TTreeNode *node, std::string &text) {
        bridge::Guarded([&] {
            if (OnEdited)
                OnEdited(this, node, text);
            node->SetText(text);
        });
    };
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

void TTreeViewControl::Dispatch(TMessage &message)
{
    TWinControl::Dispatch(message);
    if (message.Msg == CM_SYSCOLORCHANGE)
        ApplyReadableTextColor();
}

void TTreeViewControl::FontChanged()
{
    TWinControl::FontChanged();
    ApplyReadableTextColor();
}

void TTreeViewControl::ColorChanged()
{
    TWinControl::ColorChanged();
    ApplyReadableTextColor();
}

// The fill is often the user's own colour while the font keeps the system's window text, which a
// theme may make light: the titles then take black or white, whichever reads on the fill.
void TTreeViewControl::ApplyReadableTextColor()
{
    TreeViewWidget *tree = TreeWidget();
    QPalette palette = tree->palette();
    const QColor text = ToQColor(ReadableText(Font().Color(), Color()));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::WindowText, text);
    }
    tree->setPalette(palette);
}

// At the selected row, brought into sight first: the menu opens below its caption's start, where a
// right click on it would, so the row it acts on stays in view above the menu.
TPoint TTreeViewControl::KeyboardPopupPoint()
{
    TTreeNode *node = Selected();
    if (!node)
        return TWinControl::KeyboardPopupPoint();
    TreeViewWidget *tree = TreeWidget();
    tree->ScrollTo(node);
    const QRect row = tree->VisualRect(node);
    const QPoint at = tree->viewport()->mapTo(tree, QPoint(row.left(), row.bottom()));
    return Point(at.x(), at.y());
}

int TTreeViewControl::Indent() const { return TreeWidget()->Indent(); }

void TTreeViewControl::SetIndent(int pixels) { TreeWidget()->SetIndent(pixels); }

TTreeNode *TTreeViewControl::GetNodeAt(int x, int y) const
{
    TreeViewWidget *tree = TreeWidget();
    QPoint at = tree->viewport()->mapFrom(tree, QPoint(x, y));
    if (!tree->viewport()->rect().contains(at))
        return nullptr;
    return tree->NodeAt(at);
}

bool TTreeViewControl::IsEditing() const { return TreeWidget()->IsEditing(); }

void TTreeViewControl::EditText(TTreeNode *node) { TreeWidget()->Edit(node); }
