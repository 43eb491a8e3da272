// Which keys a focused control keeps and which go to its dialog, as a table through real key events:
// a self-painted control keeps none, a one-line box keeps the arrows, a text editor keeps every key
// but Ctrl+Tab (and Tab too, unless it takes tabs as text).
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Memo.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TEST(KeyRoutingTableTest, EachKindOfControlKeepsItsKeysAndLeavesTheRestToTheDialog)
{
    struct Key {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        WPARAM vk;
    };
    const Key keys[] = {
        {"Tab", Qt::Key_Tab, {}, VK_TAB},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, VK_TAB},
        {"Enter", Qt::Key_Return, {}, VK_RETURN},
        {"Esc", Qt::Key_Escape, {}, VK_ESCAPE},
        {"Left", Qt::Key_Left, {}, VK_LEFT},
        {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier, VK_NEXT},
    };
    TForm form(Application);
    form.SetBounds(40, 40, 400, 300);
    std::vector<WPARAM> dialogKeys;
    form.WindowProc = [&dialogKeys, saved = form.WindowProc](TMessage &m) {
        if (m.Msg == CM_DIALOGKEY) dialogKeys.push_back(m.WParam);
        saved(m);
    };
    auto *painted = new TCustomControl(&form);
    auto *edit = new TEdit(&form);
    auto *memo = new TMemo(&form);
    auto *rich = new TRichEdit(&form);
    auto *richNoTabs = new TRichEdit(&form);
    richNoTabs->SetWantTabs(false);
    int top = 10;
    for (TWinControl *c : std::initializer_list<TWinControl *>{painted, edit, memo, rich, richNoTabs}) {
        c->SetParent(&form);
        c->SetBounds(10, top, 200, 40);
        c->SetTabStop(true);
        top += 50;
    }
    struct Row {
        const char *what;
        TWinControl *control;
        const char *keeps;  // one letter a key of `keys`: '.' goes to the dialog, 'k' stays
    };
    const Row rows[] = {
        {"a self-painted control", painted, "......"},
        {"a one-line box", edit, "....k."},
        {"a plain text editor", memo, "k.kkkk"},
        {"a rich text editor", rich, "k.kkkk"},
        {"a rich text editor that leaves Tab", richNoTabs, "..kkkk"},
    };
    form.Show();
    form.SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    for (const Row &row : rows)
        for (size_t k = 0; k < std::size(keys); ++k) {
            SCOPED_TRACE(std::string(row.what) + ", " + keys[k].name);
            row.control->SetFocus();
            ASSERT_EQ(QApplication::focusWidget(), row.control->Widget());
            dialogKeys.clear();
            QTest::keyClick(QApplication::focusWidget(), keys[k].key, keys[k].modifiers);
            const bool toDialog = std::find(dialogKeys.begin(), dialogKeys.end(), keys[k].vk) != dialogKeys.end();
            EXPECT_EQ(toDialog, row.keeps[k] == '.');
        }
}

}  // namespace
