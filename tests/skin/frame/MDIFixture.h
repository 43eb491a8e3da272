// An MDI form with a tabs bar and three framed MDI children ("Child1".."Child3", captions "Note 1"..
// "Note 3", freed on close), the form the application's main form as MDI children expect.
#pragma once

#include "platform/ui/controls/MDIClient.h"
#include "skin/frame/SkinMDITabsBar.h"
#include "tests/skin/frame/FrameFixture.h"

// Sets up an MDI form with a tabs bar and three children for tests. SetUp makes the fixture's form
// the application's main form and switches it to MDI style. It then attaches the tabs bar to the
// frame, shows the form active, and creates the children. TearDown puts the previous main form
// back. The helpers read the tabs bar's tabs in order.
struct MDITest : FrameTest {
    // Captured when the fixture is built, before SetUp replaces it, so TearDown can restore it.
    TForm *previousMain = Application->MainForm();
    TbsSkinMDITabsBar *bar = nullptr;
    std::vector<TForm *> children;

    void SetUp() override
    {
        FrameTest::SetUp();
        Application->SetMainForm(form);
        form->SetFormStyle(fsMDIForm);
        form->SetBounds(100, 100, 600, 400);
        bar = new TbsSkinMDITabsBar(form);
        bar->SetParent(form);
        bar->SetAlign(alTop);
        frame->SetMDITabsBar(bar);
        ShowActive();
        // Each child is shown and pumped in turn, so Child3, the last, ends on top.
        for (int i = 1; i <= 3; ++i) children.push_back(NewChild(i));
    }
    void TearDown() override
    {
        Application->SetMainForm(previousMain);
        FrameTest::TearDown();
    }

    TForm *NewChild(int i)
    {
        auto *child = new TForm(Application);
        child->SetName("Child" + std::to_string(i));
        child->SetCaption("Note " + std::to_string(i));
        new TbsSkinFrame(child);
        child->SetFormStyle(fsMDIChild);
        child->SetBounds(20 * i, 20 * i, 200, 150);
        // A closed child is freed, so its pointer in children must not be used afterwards.
        child->OnClose = [](TObject *, TCloseAction &action) { action = caFree; };
        child->Show();
        realinput::Pump();
        return child;
    }
    std::vector<TForm *> TabChildren() const
    {
        std::vector<TForm *> out;
        for (int i = 0; i < bar->TabCount(); ++i) out.push_back(bar->Tabs(i)->Child);
        return out;
    }
    TForm *ActiveTabChild() const
    {
        for (int i = 0; i < bar->TabCount(); ++i)
            if (bar->Tabs(i)->Active) return bar->Tabs(i)->Child;
        // Nothing is returned when no tab is marked active.
        return nullptr;
    }
    TPoint TabCentre(int i)
    {
        // Tab bounds are recalculated first so the centre matches the bar's current layout.
        bar->CalcTabRects();
        const TRect r = bar->Tabs(i)->TabBounds;
        return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
};
