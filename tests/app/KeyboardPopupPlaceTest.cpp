// Shift+F10 and the Menu key open the tree's pop-up menu at the selected row and the editor's at the
// caret, each brought into sight first, in the plain look and every theme: the row the keys left at
// the tree's edge, one scrolled out of sight, and the caret on the last line in view.
#include "ProgramFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>

#include "app/FmMain.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/controls/TreeViewWidget.h"
#include "platform/ui/menus/Menus.h"
#include "tests/support/RealInput.h"

namespace {

class KeyboardPopupPlaceTest : public ProgramFixture {
protected:
    enum Way { ShiftF10, MenuKey };

    // The user asks the focused control for its pop-up menu from the keyboard.
    static void AskForMenu(Way way)
    {
        if (way == ShiftF10) {
            realinput::Key(Qt::Key_F10, Qt::ShiftModifier);
            return;
        }
        // The Menu key as the window system delivers it: the key, then a keyboard request for the
        // focused widget's context menu.
        realinput::Key(Qt::Key_Menu);
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, focused->rect().center(),
                                  focused->mapToGlobal(focused->rect().center()));
        QApplication::sendEvent(focused, &request);
        realinput::Pump();
    }

    // The menu opened with its top-left corner at `at` (or, where the screen has no room below,
    // its bottom-left corner just above it).
    static void ExpectOpenAt(TPopupMenu *menu, const QPoint &at)
    {
        ASSERT_TRUE(menu->IsShown());
        const QRect shown = menu->Menu()->geometry();
        EXPECT_EQ(shown.left(), at.x());
        EXPECT_TRUE(shown.top() == at.y() || shown.bottom() + 1 == at.y())
            << "menu " << shown.top() << ".." << shown.bottom() << ", asked at " << at.y();
        menu->CloseMenu();
        realinput::Pump();
    }

    // The selected row, wholly in sight, and the screen point at its caption's start and foot.
    static QPoint SelectedRowFoot()
    {
        TreeViewWidget *tree = Fm_Main->TV->TreeWidget();
        const QRect row = tree->VisualRect(Fm_Main->TV->Selected());
        EXPECT_TRUE(tree->viewport()->rect().contains(row)) << "row " << row.top() << ".." << row.bottom()
                                                            << " in a view " << tree->viewport()->height() << " high";
        return tree->viewport()->mapToGlobal(row.bottomLeft());
    }
};

TEST_F(KeyboardPopupPlaceTest, TheTreesMenuOpensAtTheSelectedRowBroughtIntoSight)
{
    for (const std::string &theme : EveryLook()) {
        SCOPED_TRACE(theme.empty() ? "plain look" : theme);
        RestartLoggedInWith(theme);
        // A short window, so that few events fill the tree twice over and one stands between.
        Fm_Main->SetHeight(300);
        TreeViewWidget *tree = Fm_Main->TV->TreeWidget();
        const int rowHeight = tree->VisualRect(AddEvent("事件0")).height();
        const int inView = tree->viewport()->height() / rowHeight, target = inView + 2;
        for (int i = 1; i < 2 * inView + 5; ++i) AddEvent("事件" + std::to_string(i));
        const std::string middle = "事件" + std::to_string(target);
        ClickNode(Node("事件0"));
        ASSERT_TRUE(Fm_Main->TV->Focused());
        // Down until the view scrolls: the keys leave the selected row the last one wholly in sight.
        while (tree->verticalScrollBar()->value() == 0) realinput::Key(Qt::Key_Down);
        const QRect row = tree->VisualRect(Fm_Main->TV->Selected());
        ASSERT_EQ(row.bottom(), tree->viewport()->height() - 1) << "the row stands at the view's foot";
        for (Way way : {ShiftF10, MenuKey}) {
            SCOPED_TRACE(way == ShiftF10 ? "Shift+F10" : "Menu key");
            AskForMenu(way);
            ExpectOpenAt(Fm_Main->PM_TV, SelectedRowFoot());
        }
        // A selected row cut by the view's foot by one pixel, and one wholly out of sight below
        // and above.
        ClickNode(Node(middle));
        const QRect selected = tree->VisualRect(Node(middle));
        const int top = selected.top() + tree->verticalScrollBar()->value();
        const int cut = top + selected.height() - 1 - tree->viewport()->height();
        for (int scroll : {cut, 0, tree->verticalScrollBar()->maximum()}) {
            SCOPED_TRACE("scrolled to " + std::to_string(scroll));
            tree->verticalScrollBar()->setValue(scroll);
            ASSERT_FALSE(tree->viewport()->rect().contains(tree->VisualRect(Node(middle))));
            AskForMenu(ShiftF10);
            ExpectOpenAt(Fm_Main->PM_TV, SelectedRowFoot());
        }
    }
}

TEST_F(KeyboardPopupPlaceTest, TheEditorsMenuOpensAtTheCaretBroughtIntoSight)
{
    for (const std::string &theme : EveryLook()) {
        SCOPED_TRACE(theme.empty() ? "plain look" : theme);
        RestartLoggedInWith(theme);
        ClickNode(AddEvent("长文"));
        std::string body;
        for (int i = 0; i < 60; ++i) body += "第" + std::to_string(i) + "行\r\n";
        Fm_Main->RE_Text->SetText(body);
        TypeInBody("末");  // the caret at the end, on the last line in view
        QTextEdit *editor = Fm_Main->RE_Text->Editor();
        for (bool scrolledAway : {false, true}) {
            SCOPED_TRACE(scrolledAway ? "caret scrolled out of sight" : "caret on the last line in view");
            if (scrolledAway) editor->verticalScrollBar()->setValue(0);
            AskForMenu(ShiftF10);
            const QRect caret = editor->cursorRect();
            EXPECT_TRUE(editor->viewport()->rect().contains(caret)) << "the caret is in sight";
            ExpectOpenAt(Fm_Main->PM_Text, editor->viewport()->mapToGlobal(caret.bottomLeft()));
        }
    }
}

}  // namespace
