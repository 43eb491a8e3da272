// Focus and the keyboard through real Qt input: self-painting controls take the focus by click and
// Tab when they are tab stops, in TabOrder; the form hears CM_DIALOGKEY before the focused control
// (Enter clicks the default button once, Escape the cancel button, Tab moves on); OnShortCut sees
// a key first; Alt alone and Alt with a letter ask for the menu bar (SC_KEYMENU).
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/RichEdit.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A self-painting control that logs the focus and key messages it gets.
class Focusable : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    // Only WM_SETFOCUS, WM_KILLFOCUS and WM_KEYDOWN are kept here, in the order they arrive.
    std::vector<UINT> Seen;
    // This holds the control that the latest CM_FOCUSCHANGED named in its LParam; it stays null
    // until such a message comes.
    TWinControl *LastFocusChange = nullptr;
    int FocusChanges = 0;

protected:
    // The message is recorded first and then passed to TCustomControl::Dispatch, so focus and key
    // handling go on as usual.
    void Dispatch(TMessage &m) override
    {
        switch (m.Msg) {
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_KEYDOWN:
            Seen.push_back(m.Msg);
            break;
        case CM_FOCUSCHANGED:
            ++FocusChanges;
            LastFocusChange = reinterpret_cast<TWinControl *>(m.LParam);
            break;
        default:
            break;
        }
        TCustomControl::Dispatch(m);
    }
};

struct FocusAndKeysTest : testing::Test {
    TForm *Form = new TForm(Application);
    std::vector<WPARAM> KeyMenus;  // lParam of each SC_KEYMENU the form got

    void SetUp() override
    {
        Form->SetBounds(40, 40, 400, 200);
        // The low four bits of a WM_SYSCOMMAND wParam are masked off before comparing with
        // SC_KEYMENU. The previous procedure is captured by value and always called, so the form
        // still handles the command.
        Form->WindowProc = [this, saved = Form->WindowProc](TMessage &m) {
            if (m.Msg == WM_SYSCOMMAND && (m.WParam & 0xFFF0) == SC_KEYMENU) KeyMenus.push_back(static_cast<WPARAM>(m.LParam));
            saved(m);
        };
    }
    void TearDown() override { delete Form; }

    // This asserts that the form is the active window, so the keys and clicks that follow reach
    // it; an ASSERT inside this helper returns only from the helper.
    void ShowActive()
    {
        Form->Show();
        Form->SetFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form->Widget()));
    }
    Focusable *AddFocusable(int left, bool tabStop)
    {
        auto *c = new Focusable(Form);
        c->SetBounds(left, 10, 40, 40);
        c->SetParent(Form);
        c->SetTabStop(tabStop);
        return c;
    }
    // A key pressed and released as the user would: to the widget that has the focus.
    static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // If no widget has the focus, the ASSERT leaves only Key, and the test continues and fails
        // on its own checks.
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, mods);
    }
};

TEST_F(FocusAndKeysTest, SelfPaintedTabStopsTakeFocusByClickAndTabInTabOrder)
{
    Focusable *a = AddFocusable(10, true);
    Focusable *b = AddFocusable(60, true);
    Focusable *c = AddFocusable(110, true);
    Focusable *plain = AddFocusable(160, false);
    // Moving c to 0 shifts the others up by one: a goes from 0 to 1 and b from 1 to 2, so Tab goes
    // c, a, b.
    c->SetTabOrder(0);  // c, a, b
    EXPECT_EQ(c->TabOrder(), 0);
    EXPECT_EQ(a->TabOrder(), 1);
    EXPECT_EQ(b->TabOrder(), 2);
    ShowActive();

    QTest::mouseClick(plain->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(plain->Focused()) << "a control that is no tab stop takes no focus by a click";

    QTest::mouseClick(a->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(a->Focused());
    EXPECT_EQ(a->Seen, std::vector<UINT>{WM_SETFOCUS});
    EXPECT_EQ(b->LastFocusChange, a) << "the form broadcasts the focus change to every control";
    EXPECT_EQ(plain->LastFocusChange, a);

    Key(Qt::Key_Tab);
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(a->Seen, (std::vector<UINT>{WM_SETFOCUS, WM_KILLFOCUS}));
    // No WM_KEYDOWN for Tab reaches b, because the form takes Tab as a dialog key.
    EXPECT_EQ(std::count(b->Seen.begin(), b->Seen.end(), WM_KEYDOWN), 0) << "Tab went to the form, not a control";
    Key(Qt::Key_Tab);
    EXPECT_TRUE(c->Focused()) << "the chain wraps round to the first in tab order";
    // In the order c, a, b, Shift+Tab from c goes back round to b.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(plain->LastFocusChange, b);
}

TEST_F(FocusAndKeysTest, TabShowsWhichCheckBoxOrButtonHasTheFocus)
{
    auto *edit = new TEdit(Form);
    edit->SetParent(Form);
    edit->SetBounds(10, 10, 100, 21);
    auto *box = new TCheckBox(Form);
    box->SetParent(Form);
    box->SetBounds(10, 40, 100, 17);
    box->SetCaption("Remember");
    auto *button = new TButton(Form);
    button->SetParent(Form);
    button->SetBounds(10, 70, 75, 25);
    button->SetCaption("OK");
    ShowActive();
    edit->SetFocus();
    // These snapshots are taken while the edit has the focus, as the unfocused look of the box and
    // the button.
    const QImage boxUnfocused = box->Widget()->grab().toImage();
    const QImage buttonUnfocused = button->Widget()->grab().toImage();

    Key(Qt::Key_Tab);
    ASSERT_TRUE(box->Focused());
    EXPECT_NE(box->Widget()->grab().toImage(), boxUnfocused) << "a user tabbing on sees where the focus is";
    Key(Qt::Key_Tab);
    ASSERT_TRUE(button->Focused());
    EXPECT_NE(button->Widget()->grab().toImage(), buttonUnfocused);
}

TEST_F(FocusAndKeysTest, TabOnTheOnlyEnabledControlShowsItsFocus)
{
    auto *box = new TCheckBox(Form);
    box->SetParent(Form);
    box->SetBounds(10, 10, 100, 17);
    box->SetCaption("Remind");
    auto *disabled = new TEdit(Form);
    disabled->SetParent(Form);
    disabled->SetBounds(10, 40, 100, 21);
    disabled->SetEnabled(false);
    ShowActive();
    // What the screen shows of the box, not a fresh painting of it.
    const auto onScreen = [box] {
        // Pending paints are processed first, so the grab shows the current state rather than an
        // older frame.
        QApplication::processEvents();
        QWidget *w = box->Widget();
        return w->screen()->grabWindow(w->window()->winId(), w->x(), w->y(), w->width(), w->height()).toImage();
    };
    // The focus is cleared so the first grab is a baseline with no focus shown.
    box->Widget()->clearFocus();
    const QImage unfocused = onScreen();
    box->SetFocus();
    const QImage focused = onScreen();
    EXPECT_NE(focused, unfocused) << "the focus shows from the start, before any key";

    // The edit is disabled, so Tab has nowhere else to go and the focus stays on the box.
    Key(Qt::Key_Tab);
    ASSERT_TRUE(box->Focused());
    EXPECT_EQ(onScreen(), focused) << "the focus stayed, and is still shown where it is";
}

TEST_F(FocusAndKeysTest, CtrlTabLeavesAnEditorThatTakesTabAsText)
{
    auto *editor = new TRichEdit(Form);
    editor->SetParent(Form);
    editor->SetBounds(10, 10, 200, 100);
    // With WantTabs set, Tab types a tab character instead of moving the focus, which is why the
    // text becomes a single tab.
    editor->SetWantTabs(true);
    auto *edit = new TEdit(Form);
    edit->SetParent(Form);
    edit->SetBounds(10, 120, 100, 21);
    ShowActive();
    editor->SetFocus();

    Key(Qt::Key_Tab);
    ASSERT_TRUE(editor->Focused());
    EXPECT_EQ(editor->Text(), "\t");
    Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(edit->Focused()) << "the keyboard user is not kept in the editor";
    EXPECT_EQ(editor->Text(), "\t");
    // Shift+Tab from the edit still moves back into the editor, even though the editor keeps plain
    // Tab.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(editor->Focused());
    Key(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_TRUE(edit->Focused());
    Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(edit->Focused()) << "a control that does not keep Tab leaves Ctrl+Tab alone";
}

TEST_F(FocusAndKeysTest, EnterClicksTheDefaultButtonOnceAndEscapeTheCancelButton)
{
    auto *edit = new TEdit(Form);
    edit->SetParent(Form);
    auto *ok = new TButton(Form);
    ok->SetParent(Form);
    ok->SetLeft(100);
    ok->SetDefault(true);
    auto *cancel = new TButton(Form);
    cancel->SetParent(Form);
    cancel->SetLeft(200);
    cancel->SetCancel(true);
    int oks = 0, cancels = 0;
    std::vector<int> editKeys;
    ok->OnClick = [&](TObject *) { ++oks; };
    cancel->OnClick = [&](TObject *) { ++cancels; };
    // This records each key that reaches the edit, so it shows which keys the form took first.
    edit->OnKeyDown = [&](TObject *, int &key, TShiftState) { editKeys.push_back(key); };
    ShowActive();
    edit->SetFocus();
    ASSERT_TRUE(edit->Focused());

    Key(Qt::Key_Return);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
    Key(Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(editKeys.empty()) << "a key the form took never reaches the focused control";
    Key(Qt::Key_A);
    // A letter key is no dialog key, so it reaches the edit with key code 'A'.
    EXPECT_EQ(editKeys, std::vector<int>{'A'});

    // With the focus on the cancel button, Enter clicks that button instead of the default one.
    cancel->SetFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(cancels, 2);
    EXPECT_EQ(oks, 1);
}

TEST_F(FocusAndKeysTest, ShortCutHandlerSeesTheKeyBeforeTheControlAndCanKeepIt)
{
    Focusable *c = AddFocusable(10, true);
    std::vector<int> shortCuts;
    Form->OnShortCut = [&](TWMKey &msg, bool &handled) {
        shortCuts.push_back(msg.CharCode);
        // Only F2 is marked handled, so F4 goes on to the focused control after the handler has
        // seen it.
        handled = msg.CharCode == VK_F2;
    };
    ShowActive();
    c->SetFocus();
    Key(Qt::Key_F2);
    Key(Qt::Key_F4);
    EXPECT_EQ(shortCuts, (std::vector<int>{VK_F2, VK_F4}));
    // The single WM_KEYDOWN is F4, because F2 was kept by OnShortCut.
    EXPECT_EQ(std::count(c->Seen.begin(), c->Seen.end(), WM_KEYDOWN), 1) << "only the key OnShortCut left";
}

TEST_F(FocusAndKeysTest, AltAloneAndAltWithALetterAskForTheMenuBar)
{
    Focusable *c = AddFocusable(10, true);
    ShowActive();
    c->SetFocus();
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
    // Alt pressed and released alone gives a single SC_KEYMENU whose lParam is 0.
    EXPECT_EQ(KeyMenus, std::vector<WPARAM>{0});

    // Alt held while another key goes down is no request of its own.
    KeyMenus.clear();
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    // With Alt held, F gives a single request that carries the letter as 'f', and the release of
    // Alt adds no second one.
    QTest::keyClick(target, Qt::Key_F, Qt::AltModifier);
    QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(KeyMenus, std::vector<WPARAM>{'f'});
}

}  // namespace
