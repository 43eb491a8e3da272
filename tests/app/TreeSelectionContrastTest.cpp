// The selected event's title reads at least 4.5:1 against the row's highlight in the plain look and
// in each generated theme: with the tree focused, with the focus in the editor, and with the main
// window behind another.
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

// The caption of a row against the row's fill: the fill is the commonest colour right of the
// node's picture, the text the pixel there that stands out most from it.
double CaptionContrast(TTreeNode *node)
{
    realinput::Pump();
    TreeViewWidget *tree = Fm_Main->TV->TreeWidget();
    const QImage shot = tree->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect row = tree->VisualRect(node);
    const int pictureWidth = Fm_Main->TV->Images() ? Fm_Main->TV->Images()->Width() : 0;
    std::map<QRgb, int> count;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left() + pictureWidth + 4; x <= row.right(); ++x)
            if (shot.rect().contains(x, y)) ++count[shot.pixel(x, y)];
    if (count.empty()) return 0;
    const QRgb fill = std::max_element(count.begin(), count.end(), [](auto &a, auto &b) { return a.second < b.second; })->first;
    // Drawn in the theme's own highlight, at most shaded (its hue kept), give or take the tint of
    // the focus frame.
    const TbsSkinData *skin = MainSkinData();
    const QColor theme = ToQColor(skin && !skin->Empty ? skin->SkinColors.Highlight : clNavy);
    EXPECT_NEAR(QColor(fill).hsvHue(), theme.hsvHue(), 8) << "the row is drawn in the theme's highlight";
    double best = 0;
    for (const auto &[colour, n] : count)
        best = std::max(best, ContrastRatio(FromQColor(QColor(colour)), FromQColor(QColor(fill))));
    return best;
}

class TreeSelectionContrastTest : public ProgramFixture {
protected:
    void UseTheme(const std::string &name)
    {
        if (name.empty()) return;
        fs::create_directories(Path("Theme"));
        fs::create_directory_symlink(fs::path(MB_PROGRAM_DIR) / "Theme" / name, Path("Theme/" + name));
        WriteConfig("[Form]\r\nTheme=" + ProgramPath("Theme\\" + name + "\\skin.ini") + "\r\n");
    }
};

TEST_F(TreeSelectionContrastTest, TheSelectedTitleReadsFocusedUnfocusedAndInactiveInEveryTheme)
{
    std::vector<std::string> themes = {""};
    for (const char *name : ThemeNames) themes.push_back(name);
    for (const std::string &theme : themes) {
        const std::string look = theme.empty() ? "plain look" : theme;
        SCOPED_TRACE(look);
        TearDown();
        SetUp();
        UseTheme(theme);
        StartLoggedIn();
        ShowMainWindow();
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
