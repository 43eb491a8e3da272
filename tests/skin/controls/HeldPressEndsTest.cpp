// A skinned button, speed button or up-down held down by the mouse, let go by every way a press can
// end: released off it, a modal window opening, another window activated, the control hidden,
// disabled or destroyed. Afterwards nothing stays pressed, captured or repeating, the end itself
// clicks nothing, and the next click works as on a fresh control.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ControlInput.h"
#include "ControlSkin.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/controls/SkinButton.h"
#include "skin/controls/SkinSpeedButton.h"
#include "skin/controls/SkinUpDown.h"
#include "tests/support/RealInput.h"

using namespace input;

namespace {

// One kind of held control: how to make it, where to press it, and whether it is still held.
struct Holder {
    // Appears in the scoped trace, so a failure names the kind of control.
    std::string Name;
    // Builds the control on the form and wires its click, or for the up-down its change, to bump
    // the counter passed by reference; the lambda keeps that reference, so the counter must
    // outlive the control.
    std::function<TControl *(TForm *, TbsSkinData *, int &clicks)> Make;
    // The press point in the control's own coordinates: {3, 3} lies inside a button whether it
    // keeps 75 x 25 or takes the skin's 60 x 20, and {37, 12} lies in the right half of the 50 x
    // 25 up-down.
    QPoint At;
    // True while the press still shows, as a down state or a running repeat.
    std::function<bool(TControl *)> Held;
};

// One way the press ends; false from `End` when the control is gone afterwards.
struct Ending {
    std::string Name;
    // Gets the held control and the form; a false result tells the test not to touch the control
    // again.
    std::function<bool(TControl *, TForm *)> End;
};

// Shared by the button and the speed button, skinned or given a null skin, in repeat mode or not.
template <class T>
T *Button(TForm *form, TbsSkinData *skin, int &clicks, bool repeat)
{
    auto *b = new T(form);
    b->SetParent(form);
    b->SetBounds(10, 10, 75, 25);
    b->SetCaption("OK");
    b->RepeatMode = repeat;
    b->SetSkinData(skin);
    b->OnClick = [&clicks](TObject *) { ++clicks; };
    return b;
}

template <class T>
bool ButtonHeld(TControl *c)
{
    auto *b = static_cast<T *>(c);
    // The timer pointer is checked first, so a button that never made a repeat timer counts as
    // held only when it is down.
    return b->Down() || (b->RepeatTimer() && b->RepeatTimer()->Enabled());
}

const std::vector<Holder> &Holders()
{
    // Built once on first call and shared by both tests; five holders.
    static const std::vector<Holder> holders = {
        {"button", [](TForm *f, TbsSkinData *s, int &n) { return Button<TbsSkinButton>(f, s, n, false); }, {3, 3},
         ButtonHeld<TbsSkinButton>},
        {"repeating button", [](TForm *f, TbsSkinData *s, int &n) { return Button<TbsSkinButton>(f, s, n, true); }, {3, 3},
         ButtonHeld<TbsSkinButton>},
        {"speed button", [](TForm *f, TbsSkinData *s, int &n) { return Button<TbsSkinSpeedButton>(f, s, n, false); }, {3, 3},
         ButtonHeld<TbsSkinSpeedButton>},
        {"repeating speed button",
         [](TForm *f, TbsSkinData *s, int &n) { return Button<TbsSkinSpeedButton>(f, s, n, true); }, {3, 3},
         ButtonHeld<TbsSkinSpeedButton>},
        {"up-down",
         [](TForm *f, TbsSkinData *, int &n) {
             auto *u = new TbsSkinUpDown(f);
             u->SetParent(f);
             u->SetBounds(10, 10, 50, 25);
             u->SetMax(100);
             u->OnChange = [&n](TObject *) { ++n; };
             return u;
         },
         {37, 12}, [](TControl *c) { return static_cast<TbsSkinUpDown *>(c)->Repeating(); }},
    };
    return holders;
}

const std::vector<Ending> &Endings()
{
    static const std::vector<Ending> endings = {
        {"released off it",
         [](TControl *, TForm *f) {
             // 390,290 is inside the 400 x 300 form but clear of the control at 10,10 and of the
             // other button at 200,200 to 275,225, so this release cannot land on either.
             Move(f, {390, 290});
             Release(f, {390, 290});
             return true;
         }},
        {"a modal window opens",
         [](TControl *, TForm *) {
             // The scripted answer lets the message box close, so the modal call returns inside
             // the test.
             DialogScript script;
             script.Answer(mrOk);
             ShowMessage("提示");
             return true;
         }},
        {"another window activated",
         [](TControl *, TForm *f) {
             // A second form at 500,40, beside the test form; activating it takes activation from
             // the form that holds the press, and the test form is then activated again so later
             // input reaches it.
             TForm other(Application);
             other.SetBounds(500, 40, 200, 100);
             other.Show();
             realinput::Activate(&other);
             other.Hide();
             realinput::Activate(f);
             return true;
         }},
        {"hidden",
         [](TControl *c, TForm *) {
             // Shown again at once, so the next click can reach it; only the hide itself has to
             // end the press.
             c->Hide();
             c->Show();
             return true;
         }},
        {"disabled",
         [](TControl *c, TForm *) {
             c->SetEnabled(false);
             c->SetEnabled(true);
             return true;
         }},
        {"destroyed",
         [](TControl *c, TForm *) {
             // Deleted while held; the remaining checks cover only the capture and the other
             // button.
             delete c;
             return false;
         }},
    };
    return endings;
}

// Skin is created with Form as its owner; TearDown deletes only Form.
struct HeldPressEndsTest : testing::Test {
    TForm *Form = new TForm(Application);
    TbsSkinData *Skin = new TbsSkinData(Form);
    ControlSkin Files;

    void SetUp() override
    {
        // Stops the test with the load error when the skin folder does not load.
        ASSERT_TRUE(Files.LoadInto(*Skin)) << Skin->LastLoadError();
        Form->SetBounds(40, 40, 400, 300);
        Form->Show();
        realinput::Activate(Form);
    }
    void TearDown() override
    {
        // Ends any capture a failed check left behind before the windows go.
        ReleaseCapture();
        delete Form;
    }
};

TEST_F(HeldPressEndsTest, EveryEndLetsGoAndTheNextClickWorks)
{
    for (const Holder &holder : Holders()) {
        for (const Ending &ending : Endings()) {
            // Five holders by six endings give thirty cases; the trace names the pair.
            SCOPED_TRACE(holder.Name + ", " + ending.Name);
            int clicks = 0;
            TControl *c = holder.Make(Form, Skin, clicks);
            // A plain button beside it proves the mouse goes where it points again.
            int otherClicks = 0;
            // A null skin, so this button draws in the default look; its clicks go to its own
            // counter.
            TControl *other = Button<TbsSkinButton>(Form, nullptr, otherClicks, false);
            other->SetBounds(200, 200, 75, 25);
            // Parking the pointer in the form's corner first makes the move onto the control a
            // real entry before the press.
            Move(Form, {390, 290});

            Move(c, holder.At);
            Press(c, holder.At);
            // Every later check assumes the press took, so the case stops here when it did not.
            ASSERT_TRUE(holder.Held(c));
            const bool alive = ending.End(c, Form);
            // Delivers what the ending queued before anything is checked.
            realinput::Pump();

            EXPECT_EQ(GetCapture(), 0u) << "the capture ends with the press";
            if (alive) {
                EXPECT_FALSE(holder.Held(c)) << "nothing stays pressed or repeating";
                // The mouse button is still down from the press; releasing it in the empty corner
                // must not click, which the next check confirms.
                Release(Form, {390, 290});
            }
            EXPECT_EQ(clicks, 0) << "an ended press clicks nothing";
            Click(other, {5, 5});
            EXPECT_EQ(otherClicks, 1) << "a click elsewhere works at once";
            if (alive) {
                // One click at the original point must give exactly one click or change.
                Click(c, holder.At);
                EXPECT_EQ(clicks, 1) << "and the control clicks again once";
                EXPECT_FALSE(holder.Held(c));
                delete c;
            }
            delete other;
        }
    }
}

// Its form disabled or hidden under it: a windowless or windowed control with no capture of its
// own lets go as well.
TEST_F(HeldPressEndsTest, ItsFormDisabledOrHiddenLetsGo)
{
    const std::vector<Ending> formEndings = {
        {"its form disabled",
         [](TControl *, TForm *f) {
             f->SetEnabled(false);
             f->SetEnabled(true);
             return true;
         }},
        {"its form hidden",
         [](TControl *, TForm *f) {
             f->Hide();
             f->Show();
             return true;
         }},
    };
    for (const Holder &holder : Holders()) {
        for (const Ending &ending : formEndings) {
            SCOPED_TRACE(holder.Name + ", " + ending.Name);
            int clicks = 0;
            TControl *c = holder.Make(Form, Skin, clicks);
            Move(Form, {390, 290});
            Move(c, holder.At);
            Press(c, holder.At);
            ASSERT_TRUE(holder.Held(c));
            // Both form endings return true, so the control is always still alive here.
            ending.End(c, Form);
            realinput::Pump();
            // Checked unconditionally here, since toggling the form never destroys the control.
            EXPECT_FALSE(holder.Held(c)) << "nothing stays pressed or repeating";
            EXPECT_EQ(GetCapture(), 0u);
            Release(Form, {390, 290});
            EXPECT_EQ(clicks, 0);
            Click(c, holder.At);
            EXPECT_EQ(clicks, 1) << "the next click works once";
            delete c;
        }
    }
}

}  // namespace
