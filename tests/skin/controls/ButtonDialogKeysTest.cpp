// The dialog keys of a window's buttons as a table, in the built-in look and in every generated theme:
// Enter for the default button and Esc for the cancel button, typed in a box, and a caption's letter
// typed on another button, each with the button shown, hidden, disabled or on a hidden or disabled
// panel, and with Shift or Ctrl held. Only a button the user can reach answers: a plain button only to
// the plain key, as the system's does; a skinned default button also to Enter with Shift or Ctrl.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "skin/controls/SkinButton.h"
#include "skin/controls/SkinSpeedButton.h"
#include "skin/data/SkinData.h"
#include "tests/support/RealInput.h"

namespace {

const char *const kLooks[] = {"", "Corner", "Creative", "Express", "Mac", "MossLine", "VistaLight"};

enum Where { Shown, Hidden, Disabled, OnHiddenPanel, OnDisabledPanel };
const char *const kWhere[] = {"shown", "hidden", "disabled", "on a hidden panel", "on a disabled panel"};

// A window with a box, another button and one button of kind `T` placed as `where`; the focus is on
// the box, or on the other button for a key a box would take as text.
template <class T>
struct KeyWindow {
    TForm Form{Application};
    TbsSkinData Skin{&Form};
    TEdit *Box = new TEdit(&Form);
    TbsSkinButton *Other = new TbsSkinButton(&Form);
    TPanel *Panel = new TPanel(&Form);
    T *Button = new T(&Form);
    int Clicks = 0;

    KeyWindow(const std::string &look, Where where, bool focusOnButton)
    {
        Form.SetBounds(40, 40, 400, 200);
        Box->SetParent(&Form);
        Box->SetBounds(10, 10, 120, 22);
        Other->SetParent(&Form);
        Other->SetBounds(10, 40, 75, 25);
        Panel->SetParent(&Form);
        Panel->SetBounds(150, 10, 200, 100);
        Button->SetParent(where == OnHiddenPanel || where == OnDisabledPanel ? static_cast<TWinControl *>(Panel) : &Form);
        Button->SetBounds(160, 120, 75, 25);
        Button->OnClick = [this](TObject *) { ++Clicks; };
        if (!look.empty()) {
            EXPECT_TRUE(Skin.LoadFromFile(std::string(MB_PROGRAM_DIR) + "/Theme/" + look + "/skin.ini"))
                << Skin.LastLoadError();
            if constexpr (requires { Button->SetSkinData(&Skin); }) Button->SetSkinData(&Skin);
        }
        Form.Show();
        realinput::Activate(&Form);
        if (focusOnButton)
            Other->SetFocus();
        else
            Box->SetFocus();
        if (where == Hidden) Button->SetVisible(false);
        if (where == Disabled) Button->SetEnabled(false);
        if (where == OnHiddenPanel) Panel->SetVisible(false);
        if (where == OnDisabledPanel) Panel->SetEnabled(false);
    }
};

struct Press {
    const char *what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool answered;  // by a button the user can reach
};

// Runs each press against a fresh window for every placing of the button.
template <class T>
void ExpectOnlyReachableButtonsAnswer(const std::string &look, const std::vector<Press> &presses,
                                      void (*prepare)(T *), bool focusOnButton = false)
{
    for (int where = Shown; where <= OnDisabledPanel; ++where)
        for (const Press &p : presses) {
            SCOPED_TRACE(std::string(p.what) + ", the button " + kWhere[where]);
            KeyWindow<T> window(look, static_cast<Where>(where), focusOnButton);
            prepare(window.Button);
            ASSERT_TRUE(focusOnButton ? window.Other->Focused() : window.Box->Focused());
            realinput::Key(p.key, p.modifiers);
            EXPECT_EQ(window.Clicks, where == Shown && p.answered ? 1 : 0);
        }
}

TEST(ButtonDialogKeysTest, OnlyAButtonTheUserCanReachAnswersItsPlainKey)
{
    const std::vector<Press> enter = {{"Enter", Qt::Key_Return, {}, true},
                                      {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, true},
                                      {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, true}};
    const std::vector<Press> plainEnter = {{"Enter", Qt::Key_Return, {}, true},
                                           {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, false},
                                           {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, false}};
    const std::vector<Press> esc = {{"Esc", Qt::Key_Escape, {}, true},
                                    {"Shift+Esc", Qt::Key_Escape, Qt::ShiftModifier, false}};
    const std::vector<Press> letter = {{"its letter", Qt::Key_G, {}, true}};
    for (const char *look : kLooks) {
        SCOPED_TRACE(*look ? look : "built-in look");
        {
            SCOPED_TRACE("skinned default button");
            ExpectOnlyReachableButtonsAnswer<TbsSkinButton>(look, enter, [](TbsSkinButton *b) { b->SetDefault(true); });
        }
        {
            SCOPED_TRACE("skinned cancel button");
            ExpectOnlyReachableButtonsAnswer<TbsSkinButton>(look, esc, [](TbsSkinButton *b) { b->Cancel = true; });
        }
        {
            SCOPED_TRACE("skinned button's letter");
            ExpectOnlyReachableButtonsAnswer<TbsSkinButton>(
                look, letter, [](TbsSkinButton *b) { b->SetCaption("&Go"); }, true);
        }
        {
            SCOPED_TRACE("skinned speed button's letter");
            ExpectOnlyReachableButtonsAnswer<TbsSkinSpeedButton>(
                look, letter, [](TbsSkinSpeedButton *b) { b->SetCaption("&Go"); }, true);
        }
    }
    SCOPED_TRACE("plain buttons");
    ExpectOnlyReachableButtonsAnswer<TButton>("", plainEnter, [](TButton *b) { b->SetDefault(true); });
    ExpectOnlyReachableButtonsAnswer<TButton>("", esc, [](TButton *b) { b->SetCancel(true); });
}

}  // namespace
