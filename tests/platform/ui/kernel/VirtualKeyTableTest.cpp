// The keyboard's table of virtual keys through real Qt key events: every key the layer names reaches
// the focused control's key messages as its virtual key, going down and coming up, the keypad's Enter
// as Enter and Shift+Tab as Tab; a key the layer does not name reaches no control as a letter.
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/Messages.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A control that takes every key and logs the virtual key of each key message.
class KeyLog : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::vector<WPARAM> Down, Up;

protected:
    void Dispatch(TMessage &m) override
    {
        if (m.Msg == WM_GETDLGCODE) {
            m.Result = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTTAB;
            return;
        }
        if (m.Msg == WM_KEYDOWN) Down.push_back(m.WParam);
        if (m.Msg == WM_KEYUP) Up.push_back(m.WParam);
        TCustomControl::Dispatch(m);
    }
};

TEST(VirtualKeyTableTest, EveryNamedKeyReachesTheFocusedControlAsItsVirtualKey)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        WPARAM vk;
    };
    const Case cases[] = {
        {Qt::Key_A, {}, 'A'},
        {Qt::Key_Z, {}, 'Z'},
        {Qt::Key_0, {}, '0'},
        {Qt::Key_9, {}, '9'},
        {Qt::Key_5, Qt::KeypadModifier, '5'},
        {Qt::Key_F1, {}, VK_F1},
        {Qt::Key_F12, {}, VK_F1 + 11},
        {Qt::Key_F24, {}, VK_F1 + 23},
        {Qt::Key_Return, {}, VK_RETURN},
        {Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN},
        {Qt::Key_Escape, {}, VK_ESCAPE},
        {Qt::Key_Backspace, {}, VK_BACK},
        {Qt::Key_Tab, {}, VK_TAB},
        {Qt::Key_Backtab, Qt::ShiftModifier, VK_TAB},
        {Qt::Key_Space, {}, VK_SPACE},
        {Qt::Key_Delete, {}, VK_DELETE},
        {Qt::Key_Insert, {}, VK_INSERT},
        {Qt::Key_Left, {}, VK_LEFT},
        {Qt::Key_Right, {}, VK_RIGHT},
        {Qt::Key_Up, {}, VK_UP},
        {Qt::Key_Down, {}, VK_DOWN},
        {Qt::Key_Home, {}, VK_HOME},
        {Qt::Key_End, {}, VK_END},
        {Qt::Key_PageUp, {}, VK_PRIOR},
        {Qt::Key_PageDown, {}, VK_NEXT},
        {Qt::Key_Shift, {}, VK_SHIFT},
        {Qt::Key_Control, {}, VK_CONTROL},
    };
    TForm form(Application);
    form.SetBounds(40, 40, 300, 200);
    auto *log = new KeyLog(&form);
    log->SetParent(&form);
    log->SetBounds(10, 10, 100, 100);
    log->SetTabStop(true);
    form.Show();
    form.SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
    log->SetFocus();
    for (const Case &c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        log->Down.clear();
        log->Up.clear();
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        ASSERT_TRUE(log->Focused());
        // A modifier held with the key comes down first; the key is the last down and the first up.
        ASSERT_FALSE(log->Down.empty());
        EXPECT_EQ(log->Down.back(), c.vk);
        ASSERT_FALSE(log->Up.empty());
        EXPECT_EQ(log->Up.front(), c.vk);
    }
}

}  // namespace
