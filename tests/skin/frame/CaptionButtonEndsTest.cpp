// A caption button of the skinned frame held down by the mouse, the press ended by every way it can
// end: the release on the button (its command runs), the release off it, Esc, a modal window
// opening, another window activated, the form hidden, disabled or destroyed. Only the release on
// the button runs a command; afterwards the button is drawn up, nothing holds the mouse, a later
// release on the button runs nothing, and the next click runs the command once.
#include "FrameFixture.h"

#include "platform/ui/desktop/Tray.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/frame/TrayIcon.h"

#include <functional>

namespace {

struct CaptionButtonEndsTest;

// One way the press ends; false from `End` when the form is gone afterwards.
struct Ending {
    const char *how;
    std::function<bool(CaptionButtonEndsTest &)> end;
    bool runs;  // the button's command runs
};

struct CaptionButtonEndsTest : FrameTest {
    TbsSkinData skin{nullptr};
    TrayScript tray;  // the notification area the tray button hides the window to
    TForm *other = nullptr;
    bool closed = false, toTray = false;

    // A fresh sizeable form in `look` ("" for the built-in look) with every caption button, shown
    // active, the pointer off its frame.
    void ShowIn(const std::string &look)
    {
        NewSizeableForm(skin, look);
        frame->SetTrayIcon(new TbsTrayIcon(form));
        frame->SetBorderIcons(biSystemMenu | biMinimize | biMaximize | biRollUp | biMinimizeToTray);
        closed = toTray = false;
        frame->OnMinimizeToTray = [this](TObject *) { toTray = true; };
        form->OnClose = [this](TObject *, TCloseAction &) { closed = true; };
        ShowActive();
        MoveTo(Off());
    }
    TPoint Off() const { return Point(150, 120); }  // in the client area
    bool Ran(const std::string &button) const
    {
        if (button == "closebutton") return closed;
        if (button == "maxbutton") return frame->WindowState() == kStateMaximized;
        if (button == "minbutton") return frame->WindowState() == kStateMinimized;
        if (button == "rollupbutton") return frame->RollUpState();
        return toTray;
    }
    bool Down(const std::string &button) const
    {
        TbsActiveSkinObject *o = frame->ObjectByName(button);
        if (auto *b = dynamic_cast<TbsSkinButtonObject *>(o)) return b->Down;
        if (auto *a = dynamic_cast<TbsSkinAnimateObject *>(o)) return a->Down;
        return false;
    }
    // Runs the hover poll, fades and animations to their end, as their timers would.
    void Settle()
    {
        frame->HoverTimerProc();
        for (int step = 0; step < 40; ++step) {
            frame->MorphTimerProc();
            frame->AnimateTimerProc();
        }
        realinput::Pump();
    }
    QImage ButtonShot(const std::string &button)
    {
        Settle();
        const TRect r = frame->ObjectByName(button)->ObjectRect;
        return Shot().copy(r.Left, r.Top, r.Width(), r.Height());
    }

    static std::vector<Ending> Endings()
    {
        return {
            {"released on it", [](CaptionButtonEndsTest &) { return true; }, true},
            {"released off it",
             [](CaptionButtonEndsTest &t) {
                 t.MoveTo(t.Off());
                 t.Release(t.Off());
                 return true;
             },
             false},
            {"Esc", [](CaptionButtonEndsTest &) { realinput::Key(Qt::Key_Escape); return true; }, false},
            {"a modal window opens",
             [](CaptionButtonEndsTest &) {
                 DialogScript script;
                 script.Answer(mrOk);
                 ShowMessage("提示");
                 return true;
             },
             false},
            {"another window activated",
             [](CaptionButtonEndsTest &t) {
                 realinput::Activate(t.other);
                 realinput::Activate(t.form);
                 return true;
             },
             false},
            {"the form hidden",
             [](CaptionButtonEndsTest &t) {
                 t.form->Hide();
                 t.form->Show();
                 realinput::Activate(t.form);
                 return true;
             },
             false},
            {"the form disabled",
             [](CaptionButtonEndsTest &t) {
                 t.form->SetEnabled(false);
                 t.form->SetEnabled(true);
                 return true;
             },
             false},
            {"the form destroyed",
             [](CaptionButtonEndsTest &t) {
                 delete t.form;
                 t.form = nullptr;
                 // The user lets go over another window.
                 QTest::mouseRelease(t.other->Widget()->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
                 return false;
             },
             false},
        };
    }
};

TEST_F(CaptionButtonEndsTest, EveryEndLetsGoAndOnlyTheReleaseOnTheButtonRunsIt)
{
    other = new TForm(Application);
    other->SetBounds(700, 300, 200, 150);
    other->Show();
    const char *const buttons[] = {"closebutton", "maxbutton", "minbutton", "rollupbutton", "traybutton"};
    for (const std::string look : {"", "Express", "VistaLight"})
    for (const char *button : buttons)
    for (const Ending &ending : Endings()) {
        SCOPED_TRACE(std::string(look.empty() ? "built-in look" : look) + ", " + button + ", " + ending.how);
        ShowIn(look);
        if (!frame->ObjectByName(button)) continue;  // a theme without a tray button
        const QImage up = ButtonShot(button);
        const TPoint at = CentreOf(button);
        MoveTo(at);
        Press(at);
        realinput::Pump();
        ASSERT_TRUE(Down(button));
        ASSERT_EQ(GetCapture(), form->Handle());
        if (!ending.end(*this)) {
            EXPECT_EQ(GetCapture(), 0u) << "nothing holds the mouse";
            continue;
        }
        if (ending.runs) {
            Release(at);
            realinput::Pump();
            EXPECT_TRUE(Ran(button)) << "the release on the button runs it";
            continue;
        }
        realinput::Pump();
        EXPECT_EQ(GetCapture(), 0u) << "nothing holds the mouse";
        EXPECT_FALSE(Down(button)) << "the button comes up";
        // The user lets go later, over the button: the ended press runs nothing.
        MoveTo(at);
        Release(at);
        realinput::Pump();
        EXPECT_FALSE(Ran(button)) << "an ended press runs nothing";
        if (Ran(button)) continue;
        MoveTo(Off());
        EXPECT_TRUE(ButtonShot(button) == up) << "the button is drawn up";
        Click(at);
        EXPECT_TRUE(Ran(button)) << "the next click runs it";
        EXPECT_EQ(GetCapture(), 0u);
        Application->Restore();
    }
}

}  // namespace
