// What the window manager is told a window is, from the window's parameters: only a pop-up that
// rises on its own is a notification; the menus' and hints' pop-ups stay what Qt makes them.
#include "platform/ui/controls/HintWindow.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/WindowManager_p.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window of its own with the parameters the test gives it.
class Window : public TCustomControl {
public:
    Window(unsigned style, unsigned exStyle) : TCustomControl(nullptr), FStyle(style), FExStyle(exStyle) {}

protected:
    void CreateParams(TCreateParams &params) override
    {
        TCustomControl::CreateParams(params);
        params.Style = FStyle;
        params.ExStyle = FExStyle;
    }

private:
    unsigned FStyle, FExStyle;
};

TEST(WindowManagerKindTest, OnlyAPopupThatRisesOnItsOwnIsANotification)
{
    struct Case {
        const char *name;
        unsigned style, exStyle;
        TWindowManagerKind kind;
    } cases[] = {
        {"rises on its own", WS_POPUP, WS_EX_NOACTIVATE | WS_EX_TOPMOST, TWindowManagerKind::Notification},
        {"menu level", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, TWindowManagerKind::AsQtSays},
        {"tool pop-up never activated", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, TWindowManagerKind::AsQtSays},
        {"captioned", WS_POPUP | WS_CAPTION, WS_EX_NOACTIVATE, TWindowManagerKind::AsQtSays},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Window window(c.style, c.exStyle);
        window.SetBounds(10, 10, 50, 20);
        window.Show();
        EXPECT_EQ(WindowManagerKind(window.Widget()), c.kind);
        window.SetTopMost(false);  // new flags: Qt writes its own type again
        EXPECT_EQ(WindowManagerKind(window.Widget()), c.kind);
        window.Hide();
    }
    THintWindow hint(nullptr);
    hint.ActivateHint(Bounds(10, 10, 80, 20), "hint");
    EXPECT_EQ(WindowManagerKind(hint.Widget()), TWindowManagerKind::AsQtSays);
    TForm form(nullptr);
    form.Show();
    EXPECT_EQ(WindowManagerKind(form.Widget()), TWindowManagerKind::AsQtSays);
}

}  // namespace
