// The selected event's title reads at least 4.5:1 against the row's highlight in the plain look and
// in each generated theme: with the tree focused, with the focus in the editor, and with the main
// window behind another.
#include "DrawnContrast.h"
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/FmAbout.h"
#include "app/FmMain.h"
#include "platform/core/ProgramDir.h"
#include "platform/gfx/Contrast.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/controls/TreeViewWidget.h"
#include "platform/ui/kernel/Form.h"
#include "skin/data/SkinData.h"

namespace {

namespace fs = std::filesystem;

// The caption of a selected row against the row's fill, which must keep the theme's highlight hue.
double CaptionContrast(TTreeNode *node)
{
    const DrawnColours drawn = MeasureTreeRow(node);
    if (drawn.TextContrast == 0) return 0;
    ExpectThemesHighlightHue(drawn.Fill);
    return drawn.TextContrast;
}

class TreeSelectionContrastTest : public ProgramFixture {};

TEST_F(TreeSelectionContrastTest, TheSelectedTitleReadsFocusedUnfocusedAndInactiveInEveryTheme)
{
    for (const std::string &theme : EveryLook()) {
        const std::string look = theme.empty() ? "plain look" : theme;
        SCOPED_TRACE(look);
        RestartLoggedInWith(theme);
        AddEvent("读书");
        TTreeNode *node = AddEvent("喝水");
        ClickNode(node);
        ASSERT_EQ(Fm_Main->TV->Selected(), node);
        EXPECT_GE(CaptionContrast(node), kReadableContrast) << look << ": tree focused";

        realinput::Click(Fm_Main->RE_Text);
        ASSERT_FALSE(Fm_Main->TV->Focused());
        EXPECT_GE(CaptionContrast(node), kReadableContrast) << look << ": focus in the editor";

        OpenAboutWindow();
        realinput::Activate(FM_About);
        ASSERT_FALSE(Fm_Main->Active());
        EXPECT_GE(CaptionContrast(node), kReadableContrast) << look << ": window inactive";
        FM_About->Close();
        Settle();
    }
}

}  // namespace
