// The page control's close buttons through real input (a press kept while the pointer strays off
// the active tab, a press ended by any release, a refused close over another window), the close
// button's place on a tab with an image, the up-down a skin names, made again when the skin
// changes and shown when the new skin widens the tabs past the end, and the captions' character set.
#include <gtest/gtest.h>

#include <vector>

#include "ControlInput.h"
#include "ControlSkin.h"
#include "PageFixture.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "skin/controls/SkinPageControl.h"
#include "skin/controls/SkinUpDown.h"
#include "skin/data/SkinTexts.h"

using namespace input;

namespace {

// Close buttons 14 x 14 from the bands: red normal, green hot, blue pressed.
const std::string kCloseRects = "closebuttonrect=0,0,14,14\nclosebuttonactiverect=0,20,14,34\nclosebuttondownrect=0,40,14,54\n";

std::string TabSection(const std::string &extra, const std::string &activeTab = bands::ToolActive.Text(),
                       int fontHeight = 12)
{
    return "[tab]\npictureindex=0\nskinrect=" + bands::Frames.Text() +
           "\nlefttoppoint=4,4\nrighttoppoint=56,4\nleftbottompoint=4,56\nrightbottompoint=56,56\n"
           "clientrect=4,22,56,38\ntabrect=" + bands::Tool.Text() + "\nactivetabrect=" + activeTab +
           "\ntabsbgrect=" + bands::Normal.Text() + "\nfontheight=" + std::to_string(fontHeight) + "\n" + extra;
}

struct PageControlMembersTest : PageControlTest {
    QPoint CaptionOf(int tab) const
    {
        const TRect r = Pages->TabRect(tab);
        return {r.Left + 6, (r.Top + r.Bottom) / 2};
    }
};

TEST_F(PageControlMembersTest, APressedCloseButtonIsPressedAgainWhenThePointerComesBackBeforeTheRelease)
{
    ControlSkin files("2=tab:tab\n", TabSection(kCloseRects), 1);
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(files.LoadInto(skin)) << skin.LastLoadError();
    AddPages(3);
    Pages->SetSkinData(&skin);
    Pages->SetShowCloseButtons(true);
    Pages->Repaint();
    int asked = 0;
    Pages->OnClose = [&](TObject *, bool &) { ++asked; };
    const QPoint button = CloseButtonOf(0);
    const auto look = [&] { return PixelOf(Pages, button.x(), button.y()); };

    Move(Pages, button);
    Press(Pages, button);
    EXPECT_EQ(look(), bands::Down.Colour);
    Move(Pages, CaptionOf(1));  // off the active tab onto another
    EXPECT_EQ(look(), bands::Normal.Colour);
    Move(Pages, button);
    EXPECT_EQ(look(), bands::Down.Colour) << "back before the release: pressed again";
    Release(Pages, button);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(Sheets[0]->TabVisible());

    // Released off the button: the press is over, and coming back only shows it hot.
    Pages->Repaint();
    const QPoint next = CloseButtonOf(0);
    Move(Pages, next);
    Press(Pages, next);
    Move(Pages, CaptionOf(1));
    Release(Pages, CaptionOf(1));
    Move(Pages, next);
    EXPECT_EQ(PixelOf(Pages, next.x(), next.y()), bands::Active.Colour);
    EXPECT_FALSE(Sheets[1]->CloseButtonDown);
    EXPECT_EQ(asked, 1);
}

// A refused close keeps the button hot only while the pointer is over the control's own window: over
// a window inside it (here the page) the feedback goes.
TEST_F(PageControlMembersTest, ARefusedCloseClearsTheFeedbackOverAnotherWindow)
{
    AddPages(2);
    Pages->SetShowCloseButtons(true);
    Pages->Repaint();
    Pages->OnClose = [](TObject *, bool &canClose) { canClose = false; };
    const QPoint button = CloseButtonOf(0);
    const TPoint onPage = Sheets[0]->ClientToScreen(Point(Sheets[0]->Width() / 2, Sheets[0]->Height() / 2));
    for (bool overPage : {false, true}) {
        SCOPED_TRACE(overPage ? "over the page" : "over the button");
        SetCursorPosOverride(overPage ? onPage : Pages->ClientToScreen(Point(button.x(), button.y())));
        Move(Pages, button);
        Press(Pages, button);
        Release(Pages, button);
        EXPECT_TRUE(Sheets[0]->TabVisible());
        EXPECT_EQ(Sheets[0]->CloseButtonMouseIn, !overPage);
    }
}

// On a tab that is not active, drawn lower because the active tab is taller, a tab with an image
// lowers its close button by the image's offset as well.
TEST_F(PageControlMembersTest, TheCloseButtonOfALowerTabWithAnImageFollowsTheImage)
{
    ControlSkin files("2=tab:tab\n", TabSection(kCloseRects, "60,22,110,46"), 1);
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(files.LoadInto(skin)) << skin.LastLoadError();
    TImageList images(8, 8);
    TBitmap picture(8, 8);
    images.Add(picture);
    AddPages(3);
    Pages->SetSkinData(&skin);
    Pages->SetImages(&images);
    Pages->SetShowCloseButtons(true);
    Sheets[1]->ImageIndex = 0;
    Pages->Repaint();
    const int h = Pages->TabRect(1).Height();
    const auto expectedTop = [&](int top) { return top + (h - top) / 2 - 7; };
    EXPECT_EQ(Sheets[1]->CloseButtonArea.Top, expectedTop(2 + 2)) << "the text's offset and the image's";
    EXPECT_EQ(Sheets[2]->CloseButtonArea.Top, expectedTop(2)) << "no image: the text's offset alone";
}

TEST_F(PageControlMembersTest, TheUpDownTakesTheNameTheSkinGivesAndComesWithASkinThatWidensTheTabs)
{
    AddPages(4);
    ASSERT_EQ(Pages->UpDown(), nullptr) << "four tabs fit the default look";
    struct Case {
        std::string extra;
        std::string upDown;
    };
    for (const Case &c : {Case{"updown=myupdown\n", "myupdown"}, Case{"", ""}}) {
        ControlSkin files("2=tab:tab\n", TabSection(c.extra, bands::ToolActive.Text(), 40), 1);
        TbsSkinData skin(nullptr);
        ASSERT_TRUE(files.LoadInto(skin)) << skin.LastLoadError();
        Pages->SetSkinData(&skin);
        ASSERT_NE(Pages->UpDown(), nullptr) << "the wider tabs no longer fit";
        EXPECT_EQ(Pages->UpDown()->SkinDataName(), c.upDown) << "the name as the skin gives it";
        Pages->SetSkinData(nullptr);
        Pages->ApplySkinData();
    }
    EXPECT_EQ(Pages->UpDown(), nullptr) << "the default look's tabs fit again";
}

// Tab captions take the character set of the skin's interface texts, skinned or not.
TEST_F(PageControlMembersTest, TabCaptionsTakeTheCharacterSetOfTheSkinsTexts)
{
    ControlSkin files("2=tab:tab\n", TabSection(""), 1);
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(files.LoadInto(skin)) << skin.LastLoadError();
    TbsResourceStrData texts(nullptr);
    texts.CharSet = GB2312_CHARSET;
    AddPages(2);
    Pages->DefaultFont().SetCharset(ANSI_CHARSET);
    std::vector<TFontCharset> drawn;
    Pages->OnDrawSkinTab = [&](int, const TRect &, bool, bool, TCanvas &c) { drawn.push_back(c.Font.Charset()); };
    for (const char *name : {"tab", "none"}) {
        for (bool withTexts : {true, false}) {
            skin.SetResourceStrData(withTexts ? &texts : nullptr);
            Pages->SetSkinDataName(name);
            Pages->SetSkinData(&skin);
            drawn.clear();
            Pages->Repaint();
            ASSERT_FALSE(drawn.empty());
            EXPECT_EQ(drawn.front(), withTexts ? GB2312_CHARSET : ANSI_CHARSET) << name << (withTexts ? " with texts" : "");
            EXPECT_EQ(Pages->Font().Charset(), drawn.front()) << name;
        }
    }
    // Texts given to the skin later reach the next paint without the skin being applied again.
    skin.SetResourceStrData(&texts);
    drawn.clear();
    Pages->Repaint();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), GB2312_CHARSET);
    skin.SetResourceStrData(nullptr);
    Pages->SetSkinData(nullptr);
}

}  // namespace
