// The selection font dialog as a user meets it: the real dialog opened from the tool button with
// a click and confirmed with Enter. It once opened regular text on an oblique style, so OK without
// a change made the selection italic.
#include "ProgramFixture.h"

#include <QWindow>
#include <QtTest/QTest>

#include "app/FmMain.h"
#include "notes/MossTree.h"
#include "platform/core/Stream.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "tests/support/RealInput.h"

namespace {

// The real font dialog, shown modally and confirmed with Enter as soon as it is up.
class ConfirmFontWithEnter : public DialogScript {
public:
    bool ChooseFont(FontChoice &font) override
    {
        realinput::OnNextModal([](QWidget *dialog) {
            Shown = true;
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        return RealDialogs().ChooseFont(font);
    }
    static inline bool Shown = false;
};

class SelectionFontInputTest : public ProgramFixture {};

TEST_F(SelectionFontInputTest, OkWithoutAChangeChangesNothing)
{
    StartLoggedIn();
    TTreeNode *node = AddEvent("A");
    TMemoryStream body;
    body.WriteBuffer("plain text", 10);
    body.SetPosition(0);
    GetNodeTree().SaveMsg(node->Data, body);
    Fm_Main->TV->SetSelected(nullptr);
    Fm_Main->TV->SetSelected(node);
    Fm_Main->Show();
    Fm_Main->RE_Text->SelectAll();
    const TFontStyles before = Fm_Main->RE_Text->SelAttributes().Style();
    const int sizeBefore = Fm_Main->RE_Text->SelAttributes().Size();
    ASSERT_FALSE(before.Contains(fsItalic));

    ConfirmFontWithEnter real;
    TToolButton *button = Fm_Main->TB_Font;
    QWidget *bar = button->ToolBar()->Widget();
    QPoint centre(button->Left() + button->Width() / 2, button->Top() + button->Height() / 2);
    QTest::mouseClick(bar->window()->windowHandle(), Qt::LeftButton, {}, bar->mapTo(bar->window(), centre));
    Settle();

    EXPECT_TRUE(ConfirmFontWithEnter::Shown);
    EXPECT_FALSE(Fm_Main->RE_Text->SelAttributes().Style().Contains(fsItalic));
    EXPECT_EQ(Fm_Main->RE_Text->SelAttributes().Style(), before);
    EXPECT_EQ(Fm_Main->RE_Text->SelAttributes().Size(), sizeBefore);
}

}  // namespace
