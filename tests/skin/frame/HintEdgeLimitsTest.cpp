// The skinned hint window at the work area's right and bottom edges, in the built-in look and in
// every generated theme: a hint that ends exactly on the edge stays at its point, one that would
// pass it by a pixel flips to the other side of the point.
#include <gtest/gtest.h>

#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/data/SkinData.h"
#include "skin/frame/SkinHint.h"
#include "skin/frame/SkinHintWindow.h"
#include "tests/support/RealInput.h"

namespace {

const char *const kLooks[] = {"", "Corner", "Creative", "Express", "Mac", "MossLine", "VistaLight"};

// An active main form on a 1280 x 800 screen whose work area ends at 760.
struct HintEdgeLimitsTest : testing::Test {
    TForm *Form = new TForm(Application);
    TForm *PreviousMain = Application->MainForm();

    void SetUp() override
    {
        SetScreenLayout(Rect(0, 0, 1280, 800), Rect(0, 0, 1280, 760));
        Application->SetMainForm(Form);
        Form->SetBounds(100, 100, 300, 200);
        Form->Show();
        realinput::Activate(Form);
    }
    void TearDown() override
    {
        delete Form;
        Application->SetMainForm(PreviousMain);
        ResetScreenLayout();
    }
};

TEST_F(HintEdgeLimitsTest, AHintFlipsExactlyWhenItWouldPassTheWorkAreasEdge)
{
    for (const char *look : kLooks) {
        SCOPED_TRACE(*look ? look : "built-in look");
        TbsSkinData skin(nullptr);
        auto *hint = new TbsSkinHint(Form);
        if (*look) {
            ASSERT_TRUE(skin.LoadFromFile(std::string(MB_PROGRAM_DIR) + "/Theme/" + look + "/skin.ini"))
                << skin.LastLoadError();
            hint->SetSkinData(&skin);
        }
        auto *window = new TbsSkinHintWindow(Form);
        const auto show = [&](int x, int y) {
            window->ActivateHint(Rect(x, y, x, y), "a hint");
            return Point(window->Left(), window->Top());
        };
        show(600, 300);
        const int w = window->Width(), h = window->Height();
        ASSERT_EQ(window->SkinInUse(), *look ? &skin : nullptr);
        struct Case {
            const char *what;
            int x, y;
            int left, top;  // where the hint stands
        };
        const Case cases[] = {
            {"ending on the right edge", 1280 - w, 300, 1280 - w, 300},
            {"a pixel past it", 1280 - w + 1, 300, 1280 - w + 1 - w - 2, 300},
            {"ending on the bottom edge", 600, 760 - h, 600, 760 - h},
            {"a pixel past it", 600, 760 - h + 1, 600, 760 - h + 1 - h - 2},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(show(c.x, c.y), Point(c.left, c.top));
            EXPECT_EQ(window->Width(), w);
            EXPECT_EQ(window->Height(), h);
        }
        delete window;
        delete hint;
    }
}

}  // namespace
