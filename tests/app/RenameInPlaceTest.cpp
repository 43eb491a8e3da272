// Renaming an event in place through the keyboard and the mouse, as a user does: F2, typing, then
// Enter, Esc or a click elsewhere. A rename confirmed with Enter was once lost: the editor stayed
// open, the Enter collapsed the node and nothing reached the table or the structure files.
#include "ProgramFixture.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include "app/FmMain.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/controls/TreeViewWidget.h"

namespace {

class RenameInPlaceTest : public ProgramFixture {
protected:
    // The program started, "A" with the child "B", "A" selected and the tree focused in an active
    // window.
    void StartWithParent()
    {
        StartLoggedIn();
        AddEvent("A");
        AddEvent("B", true);
        Fm_Main->TV->SetSelected(Node("A"));
        Node("A")->SetExpanded(true);
        FTree = Fm_Main->TV->TreeWidget();
        Fm_Main->Show();
        FTree->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTree->window()));
        FTree->setFocus();
        Settle();
    }
    QLineEdit *Editor() const { return FTree->viewport()->findChild<QLineEdit *>(); }
    // F2 and a new title typed over the selected one.
    void TypeNewTitle(const QString &title)
    {
        QTest::keyClick(FTree, Qt::Key_F2);
        QLineEdit *editor = Editor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(Fm_Main->TV->IsEditing());
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        for (QChar c : title)  // as an input method delivers them: a key event carrying the character
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    std::string StoredTitle(TTreeNode *node)
    {
        GetNodeTree().FindID(node->Data);
        return GetNodeTree().Query->FieldByName("title").AsString();
    }

    TreeViewWidget *FTree = nullptr;
};

TEST_F(RenameInPlaceTest, EnterStoresTheTitleAtOnce)
{
    StartWithParent();
    TTreeNode *a = Node("A");
    TypeNewTitle(QString::fromUtf8("甲乙"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    Settle();

    EXPECT_FALSE(Fm_Main->TV->IsEditing());
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(a->Text(), "甲乙");
    EXPECT_TRUE(a->Expanded()) << "the Enter that ends the edit is not the tree's";
    EXPECT_EQ(StoredTitle(a), "甲乙");
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbCurrent]->Text(), "当前事件：甲乙");
    EXPECT_NE(ReadFileBytes(TreeFilePath).find(ToAnsi("甲乙")), std::string::npos);
}

// A title typed with a line or paragraph separator shows, like one with a line break, on one line:
// the view would draw its first line alone, cut off.
TEST_F(RenameInPlaceTest, SeparatorsInATypedTitleShowAsBlanks)
{
    StartWithParent();
    TTreeNode *a = Node("A");
    TypeNewTitle(QString::fromUtf8("甲\u2028乙\u2029丙"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    Settle();

    EXPECT_EQ(a->Text(), "甲 乙 丙");
    EXPECT_EQ(StoredTitle(a), "甲 乙 丙");
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbCurrent]->Text(), "当前事件：甲 乙 丙");
}

TEST_F(RenameInPlaceTest, EscapeKeepsTheOldTitle)
{
    StartWithParent();
    TTreeNode *a = Node("A");
    TypeNewTitle("X");
    QTest::keyClick(Editor(), Qt::Key_Escape);
    Settle();

    EXPECT_FALSE(Fm_Main->TV->IsEditing());
    EXPECT_EQ(a->Text(), "A");
    EXPECT_EQ(StoredTitle(a), "A");
    EXPECT_TRUE(a->Expanded());
}

TEST_F(RenameInPlaceTest, AClickElsewhereStoresTheTitle)
{
    StartWithParent();
    TTreeNode *a = Node("A");
    TypeNewTitle("Z");
    QWidget *editor = Fm_Main->RE_Text->Widget();
    QTest::mouseClick(editor->window()->windowHandle(), Qt::LeftButton, {},
                      editor->mapTo(editor->window(), editor->rect().center()));
    Settle();

    EXPECT_FALSE(Fm_Main->TV->IsEditing());
    EXPECT_EQ(a->Text(), "Z");
    EXPECT_EQ(StoredTitle(a), "Z");
}

TEST_F(RenameInPlaceTest, AClickOnTheSelectedNodeRenamesIt)
{
    StartWithParent();
    TTreeNode *a = Node("A");
    TTreeNode *b = Node("B");
    // A double click on the selected node only opens or closes it.
    ClickNode(b);
    realinput::DoubleClick(Fm_Main->TV, At(b));
    QTest::qWait(2 * QApplication::doubleClickInterval());
    EXPECT_FALSE(Fm_Main->TV->IsEditing());
    // A click on a node that was not selected only selects it; a second one, later, renames it.
    ClickNode(a);
    QTest::qWait(2 * QApplication::doubleClickInterval());
    EXPECT_FALSE(Fm_Main->TV->IsEditing());
    ClickNode(a);
    ASSERT_TRUE(realinput::PumpUntil([this] { return Editor() != nullptr; }));
    realinput::Key(Qt::Key_A, Qt::ControlModifier);
    realinput::Type("Renamed");
    realinput::Key(Qt::Key_Return);
    Settle();

    EXPECT_FALSE(Fm_Main->TV->IsEditing());
    EXPECT_EQ(a->Text(), "Renamed");
    EXPECT_EQ(StoredTitle(a), "Renamed");
}

TEST_F(RenameInPlaceTest, AnEditEndedWithoutAChangeWritesNothing)
{
    StartWithParent();
    TTreeNode *a = Node("A");
    const std::vector<std::pair<const char *, std::function<void()>>> endings = {
        {"a click elsewhere", [] { realinput::Click(Fm_Main->RE_Text); }},
        {"Enter", [] { realinput::Key(Qt::Key_Return); }},
    };
    for (const auto &[name, end] : endings) {
        SCOPED_TRACE(name);
        // The selected node clicked again, later: its editor opens holding the title as it is.
        ClickNode(a);
        QTest::qWait(2 * QApplication::doubleClickInterval());
        ClickNode(a);
        ASSERT_TRUE(realinput::PumpUntil([this] { return Editor() != nullptr; }));
        dialogs.Clear();
        {
            FullDisk full(0);  // a write would fail, and say so
            end();
            Settle();
        }
        EXPECT_FALSE(Fm_Main->TV->IsEditing());
        EXPECT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts().front();
        EXPECT_EQ(a->Text(), "A");
        EXPECT_EQ(StoredTitle(a), "A");
    }
}

}  // namespace
