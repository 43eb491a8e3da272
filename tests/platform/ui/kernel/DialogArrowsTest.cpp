// The arrow keys of a dialog as a table: on a self-painted control that does not take the arrows
// itself (as a skinned button), they move
// the focus among its siblings, in both directions and round the ends, past hidden and disabled ones
// but onto one that is no tab stop; the form's active control and the real keyboard focus agree at
// every step.
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A self-painted control that takes the focus and leaves the arrows to its dialog.
class Focusable : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
};

TEST(DialogArrowsTest, ArrowsMoveAmongSiblingsRoundTheEndsPastWhatCannotTakeTheFocus)
{
    TForm form(Application);
    form.SetBounds(40, 40, 500, 300);
    std::vector<std::pair<std::string, TWinControl *>> named;
    const auto add = [&](const std::string &name, TWinControl *parent, int left) {
        auto *b = new Focusable(&form);
        b->SetParent(parent);
        b->SetBounds(left, 10, 60, 25);
        b->SetTabStop(true);
        named.emplace_back(name, b);
        return b;
    };
    add("first", &form, 10);
    add("disabled", &form, 80)->SetEnabled(false);
    add("hidden", &form, 150)->SetVisible(false);
    add("no tab stop", &form, 220)->SetTabStop(false);
    add("last", &form, 300);
    form.Show();
    form.SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    const auto focused = [&]() -> std::string {
        const TWinControl *active = form.ActiveControl();
        const QWidget *keyboard = QApplication::focusWidget();
        for (const auto &[name, control] : named)
            if (control == active) return control->Widget() == keyboard ? name : "<disagree: " + name + ">";
        return "none";
    };
    struct Case {
        const char *from;
        Qt::Key key;
        const char *to;
    };
    const Case cases[] = {
        {"first", Qt::Key_Right, "no tab stop"},
        {"first", Qt::Key_Down, "no tab stop"},
        {"no tab stop", Qt::Key_Left, "first"},
        {"no tab stop", Qt::Key_Up, "first"},
        {"last", Qt::Key_Right, "first"},
        {"first", Qt::Key_Left, "last"},
        {"no tab stop", Qt::Key_Right, "last"},
        {"last", Qt::Key_Left, "no tab stop"},
        {"last", Qt::Key_Up, "no tab stop"},
        {"last", Qt::Key_Down, "first"},
        {"first", Qt::Key_Up, "last"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + QKeySequence(c.key).toString().toStdString());
        for (const auto &[name, control] : named)
            if (name == c.from) control->SetFocus();
        ASSERT_EQ(focused(), c.from);
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(focused(), c.to);
    }
}

}  // namespace
