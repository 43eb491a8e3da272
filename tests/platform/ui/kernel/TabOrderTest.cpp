// Tab and Shift+Tab through a form whose tab order holds controls that cannot take the focus (a
// disabled one, a hidden one, one that is no tab stop, and boxes inside a hidden or a disabled
// panel) among those that can: the keys pass over the first kind in both directions, and the
// form's active control and the real keyboard focus agree at every step.
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TabOrderTest : testing::Test {
    TForm *Form = new TForm(Application);
    std::vector<std::pair<std::string, TWinControl *>> Named;

    void TearDown() override { delete Form; }

    template <class T>
    T *Add(const std::string &name, TWinControl *parent, int top)
    {
        auto *c = new T(Form);
        c->SetParent(parent);
        c->SetBounds(10, top, 120, 22);
        Named.emplace_back(name, c);
        return c;
    }
    TPanel *AddPanel(int top)
    {
        auto *p = new TPanel(Form);
        p->SetParent(Form);
        p->SetBounds(200, top, 160, 40);
        return p;
    }
    // The name of the control holding the focus, as the form sees it and as the keyboard does;
    // "none" for no control, "<disagree>" when the two differ.
    std::string Focused() const
    {
        const TWinControl *active = Form->ActiveControl();
        const QWidget *keyboard = QApplication::focusWidget();
        for (const auto &[name, control] : Named)
            if (control == active) return control->Widget() == keyboard ? name : "<disagree: " + name + ">";
        return keyboard && keyboard != Form->Widget() ? "<disagree: keyboard elsewhere>" : "none";
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, mods);
    }
};

TEST_F(TabOrderTest, TabAndShiftTabPassOverEveryControlThatCannotTakeTheFocus)
{
    Form->SetBounds(40, 40, 400, 360);
    Add<TEdit>("first", Form, 10);
    Add<TButton>("disabled", Form, 40)->SetEnabled(false);
    Add<TEdit>("hidden", Form, 70)->SetVisible(false);
    Add<TCheckBox>("no tab stop", Form, 100)->SetTabStop(false);
    TPanel *shown = AddPanel(10);
    Add<TEdit>("in a panel", shown, 5);
    TPanel *hiddenPanel = AddPanel(60);
    Add<TEdit>("in a hidden panel", hiddenPanel, 5);
    hiddenPanel->SetVisible(false);
    TPanel *disabledPanel = AddPanel(110);
    Add<TEdit>("in a disabled panel", disabledPanel, 5);
    disabledPanel->SetEnabled(false);
    Add<TCheckBox>("last", Form, 130);
    Form->Show();
    Form->SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form->Widget()));
    Named.front().second->SetFocus();
    ASSERT_EQ(Focused(), "first");

    std::vector<std::string> forward, backward;
    for (int i = 0; i < 3; ++i) {
        Key(Qt::Key_Tab);
        forward.push_back(Focused());
    }
    for (int i = 0; i < 3; ++i) {
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        backward.push_back(Focused());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"in a panel", "last", "first"}));
    EXPECT_EQ(backward, (std::vector<std::string>{"last", "in a panel", "first"}));
}

}  // namespace
