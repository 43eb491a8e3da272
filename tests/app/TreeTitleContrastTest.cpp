// An unselected event's title reads at least 4.5:1 against the tree's fill in the plain look and in
// each generated theme, and on a tree colour the user chose with the colour command, which stays
// the fill.
#include "DrawnContrast.h"
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/FmMain.h"
#include "platform/core/ProgramDir.h"
#include "platform/gfx/Contrast.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/controls/TreeViewWidget.h"

namespace {

namespace fs = std::filesystem;

// A box's text area inside its frame.
DrawnColours MeasureBox(TControl *box)
{
    QWidget *widget = box->Widget();
    return MeasureDrawn(DrawnShot(widget), widget->rect().adjusted(4, 4, -4, -4));
}

class TreeTitleContrastTest : public ProgramFixture {};

TEST_F(TreeTitleContrastTest, AnUnselectedTitleReadsOnTheTreeFillInEveryThemeAndOnAChosenColour)
{
    struct Case {
        std::string Theme;                // empty: the plain look
        std::optional<TColor> TreeColour; // chosen with the colour command; none: the configured white
    };
    std::vector<Case> cases = {{"", std::nullopt}};
    for (const char *name : ThemeNames) cases.push_back({name, std::nullopt});
    cases.push_back({"", RGB(0x20, 0x20, 0x40)});     // dark fill under the plain look's black text
    cases.push_back({"Corner", RGB(0xF0, 0xF0, 0xD0)}); // pale fill under the dark theme's light text
    cases.push_back({"Corner", RGB(0x30, 0x10, 0x10)}); // dark fill, where the theme's text reads as it is
    for (const Case &c : cases) {
        const std::string look = (c.Theme.empty() ? "plain look" : c.Theme) + (c.TreeColour ? ", chosen colour" : "");
        SCOPED_TRACE(look);
        RestartLoggedInWith(c.Theme);
        if (c.TreeColour) {
            dialogs.AnswerColor(*c.TreeColour);
            realinput::Click(Fm_Main->TB_Color);
        }
        TTreeNode *unselected = AddEvent("读书");
        TTreeNode *selected = AddEvent("喝水");
        ClickNode(selected);
        ASSERT_EQ(Fm_Main->TV->Selected(), selected);

        const DrawnColours row = MeasureTreeRow(unselected);
        EXPECT_EQ(FromQColor(QColor(row.Fill)), ColorToRGB(Fm_Main->TV->Color())) << look << ": the tree keeps its own colour";
        EXPECT_GE(row.TextContrast, kReadableContrast) << look;
    }
}

}  // namespace

// The find boxes write what is typed in black: in a dark theme the boxes take its dark field colour.
TEST_F(TreeTitleContrastTest, TypedFindTextReadsOnTheBoxInEveryTheme)
{
    for (const std::string &theme : EveryLook()) {
        const std::string look = theme.empty() ? "plain look" : theme;
        SCOPED_TRACE(look);
        RestartLoggedInWith(theme, "[Setting]\r\nShow SR=1\r\nSR Text=1\r\n");
        for (TEdit *box : {Fm_Main->Ed_Find, Fm_Main->Ed_Text}) {
            realinput::Click(box);
            realinput::Type("WWW");
            realinput::Click(Fm_Main->RE_Text);  // no caret in the box
            EXPECT_GE(MeasureBox(box).TextContrast, kReadableContrast) << look << ": " << box->Name();
        }
    }
}
