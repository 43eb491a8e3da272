// The page control's keys as a table, in the built-in look and in every generated theme: each key
// pressed at the first and at the last tab a user sees, with hidden tabs at both ends and a disabled
// page between (a disabled page is still chosen, as a click chooses it; only its controls are off).
#include <gtest/gtest.h>

#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/Edit.h"
#include "skin/controls/SkinPageControl.h"
#include "skin/data/SkinData.h"
#include "tests/support/RealInput.h"

namespace {

const char *const kLooks[] = {"", "Corner", "Creative", "Express", "Mac", "MossLine", "VistaLight"};

TEST(PageKeyTablesTest, EveryKeyAtTheFirstAndLastShownTabPastHiddenAndDisabledPages)
{
    constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Pages 0 and 4 have hidden tabs, page 2 is disabled: the user sees tabs 1, 2 and 3.
    struct Case {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int fromFirst, fromLast;  // the page shown after the key at tab 1 and at tab 3
    };
    const Case cases[] = {
        {"Ctrl+Tab goes round", Qt::Key_Tab, ctrl, 2, 1},
        {"Ctrl+Shift+Tab goes round", Qt::Key_Backtab, ctrlShift, 3, 2},
        {"Ctrl+PageDown goes round", Qt::Key_PageDown, ctrl, 2, 1},
        {"Ctrl+PageUp goes round", Qt::Key_PageUp, ctrl, 3, 2},
        {"Right stops at the end", Qt::Key_Right, {}, 2, 3},
        {"Left stops at the end", Qt::Key_Left, {}, 1, 2},
        {"Home", Qt::Key_Home, {}, 1, 1},
        {"End", Qt::Key_End, {}, 3, 3},
    };
    for (const char *look : kLooks) {
        SCOPED_TRACE(*look ? look : "built-in look");
        TForm form(Application);
        form.SetBounds(40, 40, 500, 300);
        TbsSkinData skin(&form);
        auto *pages = new TbsSkinPageControl(&form);
        pages->SetParent(&form);
        pages->SetBounds(10, 10, 400, 250);
        std::vector<TbsSkinTabSheet *> sheets;
        for (int i = 0; i < 5; ++i) {
            auto *sheet = new TbsSkinTabSheet(&form);
            sheet->SetCaption("Page " + std::to_string(i));
            sheet->SetPageControl(pages);
            sheets.push_back(sheet);
        }
        sheets[0]->SetTabVisible(false);
        sheets[4]->SetTabVisible(false);
        sheets[2]->SetEnabled(false);
        auto *box = new TEdit(&form);
        box->SetParent(sheets[1]);
        if (*look) {
            ASSERT_TRUE(skin.LoadFromFile(std::string(MB_PROGRAM_DIR) + "/Theme/" + look + "/skin.ini"))
                << skin.LastLoadError();
            pages->SetSkinData(&skin);
        }
        pages->Loaded();
        form.Show();
        realinput::Activate(&form);
        for (const Case &c : cases)
            for (const int from : {1, 3}) {
                SCOPED_TRACE(std::string(c.what) + (from == 1 ? ", at the first tab" : ", at the last tab"));
                pages->SetActivePage(sheets[from]);
                pages->SetFocus();
                ASSERT_TRUE(pages->Focused());
                realinput::Key(c.key, c.modifiers);
                EXPECT_EQ(pages->ActivePageIndex(), from == 1 ? c.fromFirst : c.fromLast);
            }
    }
}

}  // namespace
