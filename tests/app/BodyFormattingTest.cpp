// Formatting a body as a user does it: the font button on a selection, the undo button, and moving on
// to another event. A font change once took several undos to take back, one attribute each, and an
// empty body went on typing in the font the previous event's body ended with.
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include "app/FmAddTree.h"
#include "app/FmMain.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/TreeViewControl.h"

namespace {

class BodyFormattingTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        StartLoggedIn();
        ShowMainWindow();
    }
    static FontChoice BigBoldRed()
    {
        FontChoice font;
        font.Name = "Courier New";
        font.Size = 20;
        font.Color = clRed;
        font.Bold = true;
        font.Italic = true;
        return font;
    }
    // The user selects the whole body with the keyboard and gives it a font through the font button.
    void FormatWholeBody(const FontChoice &font)
    {
        realinput::Click(Fm_Main->RE_Text);
        realinput::Key(Qt::Key_A, Qt::ControlModifier);
        dialogs.AnswerFont(font);
        realinput::Click(Fm_Main->TB_Font);
    }
    static TTextAttributes &Selection() { return Fm_Main->RE_Text->SelAttributes(); }
};

TEST_F(BodyFormattingTest, OneUndoTakesBackAWholeFontChange)
{
    ClickNode(AddEvent("A"));
    TypeInBody("hello");
    realinput::Key(Qt::Key_A, Qt::ControlModifier);
    const int size = Selection().Size();
    const TColor color = Selection().Color();
    const TFontStyles style = Selection().Style();

    FormatWholeBody(BigBoldRed());
    ASSERT_EQ(Selection().Size(), 20);
    realinput::Click(Fm_Main->TB_Undo);
    realinput::Click(Fm_Main->RE_Text);
    realinput::Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selection().Size(), size);
    EXPECT_EQ(Selection().Color(), color);
    EXPECT_EQ(Selection().Style(), style);
    EXPECT_EQ(Fm_Main->RE_Text->Text(), "hello");
}

TEST_F(BodyFormattingTest, AnEmptyBodyStartsInTheDefaultFont)
{
    AddEvent("plain");
    TypeInBody("x");
    realinput::Key(Qt::Key_Home, Qt::ShiftModifier);
    const int size = Selection().Size();
    const TFontStyles style = Selection().Style();
    const TColor color = Selection().Color();
    realinput::Click(Fm_Main->TB_Save);

    AddEvent("formatted");
    TypeInBody("big");
    FormatWholeBody(BigBoldRed());
    realinput::Key(Qt::Key_End, Qt::ControlModifier);  // the caret after the formatted text
    realinput::Click(Fm_Main->TB_Save);

    // Both ways to an empty body: the add window, and selecting an event whose body is empty.
    for (bool throughAddWindow : {true, false}) {
        SCOPED_TRACE(throughAddWindow ? "new event" : "selected event");
        if (throughAddWindow) {
            realinput::Click(Fm_Main->Tb_Add);
            ASSERT_NE(Fm_AddTree, nullptr);
            realinput::Activate(Fm_AddTree);
            realinput::Click(Fm_AddTree->Ed_Title);
            realinput::Type("empty");
            realinput::Key(Qt::Key_Return);
            Settle();
        } else {
            ClickNode(Node("formatted"));
            TypeInBody("");  // the caret after the stored formatted text
            ClickNode(Node("empty"));
        }
        ASSERT_EQ(Fm_Main->TV->Selected()->Text(), "empty");
        realinput::Click(Fm_Main->RE_Text);  // into the empty body, and type at once
        realinput::Type("new");
        realinput::Key(Qt::Key_Home, Qt::ShiftModifier);
        EXPECT_EQ(Selection().Size(), size);
        EXPECT_EQ(Selection().Style(), style);
        EXPECT_EQ(Selection().Color(), color);
        realinput::Key(Qt::Key_Delete);  // the body empty again, and unmodified
        Fm_Main->RE_Text->SetModified(false);
    }
}

}  // namespace
