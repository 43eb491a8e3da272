// A splitter dragged by the mouse, the drag ended by every way it can end: the release, Esc (which
// gives the control back its size), a modal window opening, another window activated, the splitter
// hidden, disabled or destroyed.
// Afterwards the pointer passing over it with no button down resizes nothing, nothing holds the
// mouse, and the next drag resizes as the first did.
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/Splitter.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "tests/support/RealInput.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct SplitterEndsTest : testing::Test {
    TForm *Form = new TForm(Application);
    TPanel *Left = new TPanel(Form);
    TSplitter *Splitter = nullptr;
    int Moved = 0;

    void SetUp() override
    {
        Form->SetBounds(40, 40, 400, 200);
        Left->SetParent(Form);
        Left->SetAlign(alLeft);
        Left->SetWidth(100);
        MakeSplitter();
        Form->Show();
        realinput::Activate(Form);
    }
    void TearDown() override
    {
        ReleaseCapture();
        delete Form;
    }
    void MakeSplitter()
    {
        Splitter = new TSplitter(Form);
        Splitter->SetParent(Form);
        Splitter->SetAlign(alLeft);
        Splitter->SetLeft(Left->Width());
        Splitter->OnMoved = [this](TObject *) { ++Moved; };
    }
    // Mouse on the form's window, in the form's client coordinates.
    QWindow *Window() const { return Form->Widget()->window()->windowHandle(); }
    QPoint At(int x) const { return Form->Widget()->mapTo(Form->Widget()->window(), QPoint(x, 100)); }
    // Carries the buttons QTest holds down: none once they are released.
    void Move(int x) { QTest::mouseMove(Window(), At(x)); }
    void Press(int x) { QTest::mousePress(Window(), Qt::LeftButton, {}, At(x)); }
    void Release(int x) { QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(x)); }
};

struct Ending {
    std::string Name;
    std::function<bool(SplitterEndsTest &)> End;  // false when the splitter is gone
    int Width = 140;  // the resized control's width afterwards
};

TEST_F(SplitterEndsTest, EveryEndStopsTheDragAndTheNextDragResizes)
{
    const std::vector<Ending> endings = {
        {"released", [](SplitterEndsTest &t) { t.Release(t.Splitter->Left() + t.Splitter->Width() / 2); return true; }},
        {"Esc", [](SplitterEndsTest &) { realinput::Key(Qt::Key_Escape); return true; }, 100},
        {"a modal window opens",
         [](SplitterEndsTest &) {
             DialogScript script;
             script.Answer(mrOk);
             ShowMessage("提示");
             return true;
         }},
        {"another window activated",
         [](SplitterEndsTest &t) {
             auto *other = new TForm(Application);
             other->SetBounds(600, 40, 200, 100);
             other->Show();
             realinput::Activate(other);
             delete other;
             realinput::Activate(t.Form);
             return true;
         }},
        {"hidden",
         [](SplitterEndsTest &t) {
             t.Splitter->Hide();
             t.Splitter->Show();
             return true;
         }},
        {"disabled",
         [](SplitterEndsTest &t) {
             t.Splitter->SetEnabled(false);
             t.Splitter->SetEnabled(true);
             return true;
         }},
        {"destroyed",
         [](SplitterEndsTest &t) {
             delete t.Splitter;
             t.MakeSplitter();
             return false;
         }},
    };
    for (const Ending &ending : endings) {
        SCOPED_TRACE(ending.Name);
        realinput::Activate(Form);
        Left->SetWidth(100);
        Splitter->SetLeft(100);
        const int grip = Splitter->Left() + Splitter->Width() / 2;
        Move(grip);
        Press(grip);
        Move(grip + 40);
        ASSERT_EQ(Left->Width(), 140) << "the drag resizes";
        ending.End(*this);
        realinput::Pump();
        const int after = Left->Width();
        EXPECT_EQ(after, ending.Width);
        EXPECT_EQ(GetCapture(), 0u) << "nothing holds the mouse";
        if (ending.Name != "released") {
            // The user lets go later over another window (the box that opened, the one activated).
            QWidget elsewhere;
            elsewhere.setGeometry(600, 300, 100, 100);
            elsewhere.show();
            QTest::mouseRelease(elsewhere.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        }
        // The pointer passing over the splitter with no button down resizes nothing.
        const int there = Splitter->Left() + Splitter->Width() / 2;
        Move(there);
        Move(there + 30);
        EXPECT_EQ(Left->Width(), after) << "the ended drag moves nothing more";
        // The next drag resizes as the first did.
        Move(there);
        Press(there);
        Move(there - 20);
        Release(there - 20);
        EXPECT_EQ(Left->Width(), after - 20);
        EXPECT_EQ(GetCapture(), 0u);
        // Esc outside a drag is the focused control's again.
        int escapes = 0;
        Form->KeyPreview = true;
        realinput::Activate(Form);
        Form->OnKeyDown = [&escapes](TObject *, int &key, TShiftState) { escapes += key == VK_ESCAPE; };
        realinput::Key(Qt::Key_Escape);
        EXPECT_EQ(escapes, 1);
        Form->OnKeyDown = nullptr;
    }
}

}  // namespace
