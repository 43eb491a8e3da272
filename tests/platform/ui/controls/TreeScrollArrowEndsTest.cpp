// The tree's scroll-bar arrow held down repeats; a modal window opening, another window activated or
// the tree hidden stop it: across a wait no step comes, and the next press repeats again. (Qt ends
// its own repeat only on the release, which then goes to another window.)
#include "platform/ui/controls/TreeView.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/controls/TreeViewWidget.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "tests/support/RealInput.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct TreeScrollArrowEndsTest : testing::Test {
    TForm *Other = new TForm(Application);
    TForm *Form = nullptr;
    TTreeViewControl *Tree = nullptr;

    void SetUp() override
    {
        Other->SetBounds(700, 300, 200, 150);
        Other->Show();
    }
    void TearDown() override
    {
        delete Form;
        delete Other;
    }
    void Fresh()
    {
        delete Form;
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 300, 300);
        Tree = new TTreeViewControl(Form);
        Tree->SetParent(Form);
        Tree->SetBounds(0, 0, 200, 200);
        for (int i = 0; i < 200; ++i) Tree->Items().Add(nullptr, "row " + std::to_string(i));
        Form->Show();
        realinput::Activate(Form);
    }
    QScrollBar *Bar() const { return Tree->TreeWidget()->verticalScrollBar(); }
    QPoint DownArrow() const { return Bar()->mapTo(Form->Widget(), QPoint(Bar()->width() / 2, Bar()->height() - 3)); }
    QWindow *Window() const { return Form->Widget()->windowHandle(); }
    void PressArrow()
    {
        QTest::mouseMove(Window(), DownArrow());
        QTest::mousePress(Window(), Qt::LeftButton, {}, DownArrow());
    }
    // True once the held arrow has stepped on its own (its repeat starts after half a second).
    bool Repeats()
    {
        const int from = Bar()->value() + Bar()->singleStep();  // the press's own step
        return realinput::PumpUntil([&] { return Bar()->value() > from; });
    }
    // The steps that come across a wait longer than a few repeat periods.
    int StepsAcrossAWait()
    {
        const int from = Bar()->value();
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 250) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return Bar()->value() - from;
    }
};

TEST_F(TreeScrollArrowEndsTest, EveryEndStopsTheRepeatAndTheNextPressRepeats)
{
    struct Ending {
        std::string Name;
        std::function<void(TreeScrollArrowEndsTest &)> End;
    };
    const std::vector<Ending> endings = {
        {"a modal window opens",
         [](TreeScrollArrowEndsTest &) {
             DialogScript script;
             script.Answer(mrOk);
             ShowMessage("提示");
         }},
        {"another window activated",
         [](TreeScrollArrowEndsTest &t) {
             realinput::Activate(t.Other);
             realinput::Activate(t.Form);
         }},
        {"the tree hidden",
         [](TreeScrollArrowEndsTest &t) {
             t.Tree->Hide();
             t.Tree->Show();
         }},
    };
    for (const Ending &ending : endings) {
        SCOPED_TRACE(ending.Name);
        Fresh();
        PressArrow();
        ASSERT_TRUE(Repeats()) << "held, the arrow repeats";
        ending.End(*this);
        realinput::Pump();
        EXPECT_EQ(StepsAcrossAWait(), 0) << "no step comes after the end";
        // Let go later over another window; the next press repeats as the first did.
        QTest::mouseRelease(Other->Widget()->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        realinput::Activate(Form);
        Bar()->setValue(0);
        PressArrow();
        EXPECT_TRUE(Repeats()) << "the next press repeats";
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, DownArrow());
        realinput::Pump();
        EXPECT_EQ(StepsAcrossAWait(), 0);
    }
}

}  // namespace
