// The skinned page control through real input: the default look of the settings window's
// button-style tabs, choosing and hot-tracking tabs, many tabs scrolled by the up-down or wrapped
// into rows, the reserved room for close buttons, the close button's press-and-release rule, and
// the skinned tabs and page background.
#include <gtest/gtest.h>

#include <vector>

#include "ControlInput.h"
#include "ControlSkin.h"
#include "PageFixture.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/controls/Edit.h"
#include "skin/controls/SkinPageControl.h"
#include "skin/controls/SkinUpDown.h"
#include "skin/data/SkinValues.h"

using namespace input;

namespace {

TEST_F(PageControlTest, ButtonTabsInTheDefaultLookKeepTheirPlaceAndChooseThePage)
{
    Pages->SetStyle(tsButtons);
    AddPages(2);
    const TRect first = Pages->TabRect(0), second = Pages->TabRect(1);
    EXPECT_EQ(first.Top, 0) << "button tabs are not shifted";
    EXPECT_EQ(first.Left, 1);
    EXPECT_EQ(first.Height(), 20) << "the default item height";
    EXPECT_EQ(second.Left, first.Right + kButtonGap);
    const TRect display = Pages->DisplayRect();
    EXPECT_EQ(PixelOf(Pages, display.Left - 1, display.Top + 10), Rgb(clBtnShadow)) << "the page frame";
    EXPECT_EQ(Sheets[0]->Left(), display.Left);
    ASSERT_TRUE(Pages->Focused());
    EXPECT_EQ(PixelOf(Pages, first.Left + 3, first.Top + 3), Rgb(0xB59385)) << "the active tab, focused";
    EXPECT_EQ(PixelOf(Pages, second.Left + 3, second.Top + 3), Rgb(clBtnFace));
    Move(Pages, CentreOf(1));
    EXPECT_EQ(Pages->HotTabIndex(), 1);
    EXPECT_EQ(PixelOf(Pages, second.Left + 3, second.Top + 3), Rgb(0xD2BDB6)) << "the hot tab";
    int changes = 0;
    Pages->OnChange = [&](TObject *) { ++changes; };
    Press(Pages, CentreOf(1));
    Release(Pages, CentreOf(1));
    EXPECT_EQ(Pages->ActivePage(), Sheets[1]);
    EXPECT_TRUE(Sheets[1]->Visible());
    EXPECT_FALSE(Sheets[0]->Visible());
    EXPECT_EQ(changes, 1);
}

TEST_F(PageControlTest, TabsThatDoNotFitScrollByTheUpDownOrWrapIntoRows)
{
    AddPages(12);
    ASSERT_NE(Pages->UpDown(), nullptr);
    TbsSkinUpDown *upDown = Pages->UpDown();
    EXPECT_EQ(upDown->Width(), 40);
    EXPECT_EQ(upDown->Left(), Pages->Width() - 40);
    EXPECT_EQ(upDown->Top(), 0);
    EXPECT_EQ(upDown->Max(), Pages->HiddenTabCount());
    EXPECT_GT(upDown->Max(), 0);
    Click(upDown, {30, 10});  // the right arrow
    EXPECT_EQ(Pages->FirstVisibleTab(), 1);
    EXPECT_LT(Pages->TabRect(0).Right, 1) << "the first tab scrolled off to the left";
    EXPECT_GE(Pages->TabRect(1).Left, 0);
    Click(upDown, {10, 10});
    EXPECT_EQ(Pages->FirstVisibleTab(), 0);

    Pages->SetMultiLine(true);
    EXPECT_EQ(Pages->UpDown(), nullptr);
    EXPECT_NE(Pages->TabRect(11).Top, Pages->TabRect(0).Top) << "a second row";
    EXPECT_EQ(Pages->TabRect(0).Top, Pages->TabRect(0).Height()) << "the selected tab's row lies next to the page";
    EXPECT_LE(Pages->TabRect(11).Right, Pages->Width());
}

TEST_F(PageControlTest, CloseButtonRoomIsReservedSymmetrically)
{
    AddPages(2);
    const int width = Pages->TabRect(1).Width();
    Pages->SetShowCloseButtons(true);
    EXPECT_EQ(Pages->TabRect(1).Width(), width + Pages->CloseButtonSize());
    Pages->SetShowCloseButtons(false);
    EXPECT_EQ(Pages->TabRect(1).Width(), width);
}

TEST_F(PageControlTest, APageClosesOnlyWhenPressAndReleaseAreOnItsCloseButton)
{
    AddPages(3);
    Pages->SetShowCloseButtons(true);
    std::vector<std::string> closed;
    bool allow = true;
    Pages->OnClose = [&](TObject *page, bool &canClose) {
        closed.push_back(static_cast<TbsSkinTabSheet *>(page)->Caption());
        canClose = allow;
    };
    Pages->Repaint();  // the close buttons' places are known once drawn
    const TRect tab = Pages->TabRect(0);
    const TRect button = Sheets[0]->CloseButtonArea;
    ASSERT_FALSE(IsNullRect(button));
    const QPoint onButton{tab.Left + (button.Left + button.Right) / 2, tab.Top + (button.Top + button.Bottom) / 2};
    const QPoint onCaption{tab.Left + 8, tab.Top + 8};

    // Pressed on the button, released on the caption: nothing.
    Move(Pages, onButton);
    Press(Pages, onButton);
    Move(Pages, onCaption);
    Release(Pages, onCaption);
    // Pressed on the caption, released on the button: nothing either.
    Press(Pages, onCaption);
    Move(Pages, onButton);
    Release(Pages, onButton);
    EXPECT_TRUE(closed.empty());
    // Both on the button, refused: the page stays and its button stays hot.
    allow = false;
    SetCursorPosOverride(Pages->ClientToScreen(Point(onButton.x(), onButton.y())));
    Press(Pages, onButton);
    Release(Pages, onButton);
    EXPECT_EQ(closed, std::vector<std::string>{"Page 0"});
    EXPECT_TRUE(Sheets[0]->TabVisible());
    EXPECT_TRUE(Sheets[0]->CloseButtonMouseIn);
    ResetCursorPos();
    // Allowed: the tab goes, the next page shows.
    allow = true;
    int afterClose = 0;
    Pages->OnAfterClose = [&](TObject *) { ++afterClose; };
    Press(Pages, onButton);
    Release(Pages, onButton);
    EXPECT_FALSE(Sheets[0]->TabVisible());
    EXPECT_EQ(Pages->ActivePage(), Sheets[1]);
    EXPECT_EQ(Pages->VisibleTabCount(), 2);
    EXPECT_EQ(afterClose, 1);
}

// With FreeOnClose, closing the last page whose tab shows once made a page with a hidden tab the
// active one: it showed with no tab for it.
TEST_F(PageControlTest, APageFreedOnCloseHandsOverOnlyToAPageWhoseTabShows)
{
    struct Case {
        std::vector<bool> tabShown;
        int closed;    // the page whose close button is clicked
        int expected;  // the page shown after, -1 for none
    };
    const std::vector<Case> cases = {
        {{false, true}, 1, -1},          // the page before has no tab: none shows
        {{true, false, true, false}, 2, 0},  // neither neighbour has one: the nearest before that has
        {{false, true, true}, 1, 2},     // the page that took its place
        {{true, true}, 1, 0},            // the last page: the one before it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "closing page " << c.closed << " of " << c.tabShown.size());
        for (TbsSkinTabSheet *sheet : Sheets) delete sheet;
        Sheets.clear();
        AddPages(static_cast<int>(c.tabShown.size()));
        Pages->FreeOnClose = true;
        Pages->SetShowCloseButtons(true);
        Pages->SetActivePage(Sheets[static_cast<size_t>(c.closed)]);
        for (size_t i = 0; i < c.tabShown.size(); ++i) Sheets[i]->SetTabVisible(c.tabShown[i]);
        ASSERT_EQ(Pages->ActivePage(), Sheets[static_cast<size_t>(c.closed)]);
        Pages->Repaint();
        const int tab = Pages->TabIndex();
        const TRect r = Pages->TabRect(tab), button = Sheets[static_cast<size_t>(c.closed)]->CloseButtonArea;
        const QPoint onButton{r.Left + (button.Left + button.Right) / 2, r.Top + (button.Top + button.Bottom) / 2};
        Move(Pages, onButton);
        Press(Pages, onButton);
        Release(Pages, onButton);
        Sheets.erase(Sheets.begin() + c.closed);
        TbsSkinTabSheet *expected = c.expected == -1 ? nullptr : Sheets[static_cast<size_t>(c.expected)];
        EXPECT_EQ(Pages->ActivePage(), expected);
        for (TbsSkinTabSheet *sheet : Sheets)
            EXPECT_EQ(sheet->Visible(), sheet == expected) << sheet->Caption() << " shows only when active";
        if (expected) {
            EXPECT_TRUE(expected->TabVisible());
        }
    }
    // The same when the program frees the active page: its tabless neighbour is passed over.
    for (TbsSkinTabSheet *sheet : Sheets) delete sheet;
    Sheets.clear();
    AddPages(3);
    Pages->SetActivePage(Sheets[2]);
    Sheets[1]->SetTabVisible(false);
    delete Sheets[2];
    EXPECT_EQ(Pages->ActivePage(), Sheets[0]);
    EXPECT_FALSE(Sheets[1]->Visible());
}

TEST_F(PageControlTest, SkinnedTabsFrameAndPagesDrawFromTheTabDescriptor)
{
    ControlSkin files("2=tab:tab\n",
                      "[tab]\npictureindex=0\nskinrect=" + bands::Frames.Text() +
                          "\nlefttoppoint=4,4\nrighttoppoint=56,4\nleftbottompoint=4,56\nrightbottompoint=56,56\n"
                          "clientrect=4,22,56,38\ntabrect=" + bands::Tool.Text() + "\nactivetabrect=" +
                          bands::ToolActive.Text() + "\nmouseintabrect=" + bands::ToolDown.Text() +
                          "\ntabsbgrect=" + bands::Normal.Text() + "\ntableftoffset=3\ntabrightoffset=3\nfontheight=12\n",
                      1);
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(files.LoadInto(skin)) << skin.LastLoadError();
    AddPages(2);
    Pages->SetSkinData(&skin);
    ASSERT_NE(Pages->SkinIndex(), -1);
    EXPECT_EQ(Pages->TabRect(0).Height(), 22) << "the skin's tab height";
    const TRect active = Pages->TabRect(0), other = Pages->TabRect(1);
    EXPECT_EQ(PixelOf(Pages, active.Left + 1, active.Top + 1), bands::ToolActive.Colour);
    EXPECT_EQ(PixelOf(Pages, other.Left + 1, other.Top + 1), bands::Tool.Colour);
    EXPECT_EQ(PixelOf(Pages, Pages->Width() - 5, 2), bands::Normal.Colour) << "the strip's background";
    EXPECT_EQ(PixelOf(Pages, Pages->Width() - 1, Pages->Height() - 1), bands::FrameColours[2]) << "the frame";
    EXPECT_EQ(PixelOf(Sheets[0], 5, 5), bands::FrameColours[1]) << "the page background is the skin's client";
    Move(Pages, CentreOf(1));
    EXPECT_EQ(PixelOf(Pages, other.Left + 1, other.Top + 1), bands::ToolDown.Colour) << "the hot tab";
    // A wallpaper overrides the skin's page background.
    TBitmap paper(4, 4);
    paper.Canvas().Brush.Color = RGB(1, 2, 3);
    paper.Canvas().FillRect(Rect(0, 0, 4, 4));
    Sheets[0]->SetWallPaper(paper);
    EXPECT_EQ(PixelOf(Sheets[0], 5, 5), Rgb(RGB(1, 2, 3)));
}


// A skin whose tab descriptor has no close picture and no "resizetoolbutton": no close button is
// drawn, so the old hit area goes and a click there closes nothing.
TEST_F(PageControlTest, CloseButtonsThatAreNotDrawnLeaveNoHitArea)
{
    AddPages(2);
    Pages->SetShowCloseButtons(true);
    Pages->Repaint();
    const TRect area = Sheets[0]->CloseButtonArea;
    ASSERT_FALSE(IsNullRect(area)) << "the default look draws one";
    ControlSkin files("2=tab:tab\n",
                      "[tab]\npictureindex=0\nskinrect=" + bands::Frames.Text() +
                          "\nclientrect=4,22,56,38\ntabrect=" + bands::Tool.Text() + "\nfontheight=12\n",
                      1);
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(files.LoadInto(skin));
    Pages->SetSkinData(&skin);
    Pages->Repaint();
    EXPECT_TRUE(IsNullRect(Sheets[0]->CloseButtonArea));
    bool asked = false;
    Pages->OnClose = [&](TObject *, bool &) { asked = true; };
    const TRect tab = Pages->TabRect(0);
    Click(Pages, {tab.Left + (area.Left + area.Right) / 2, tab.Top + (area.Top + area.Bottom) / 2});
    EXPECT_FALSE(asked);
    Pages->SetSkinData(nullptr);
}

}  // namespace

namespace {

TEST_F(PageControlTest, LeftTabsRunDownTheSideAndTheirCloseButtonsTurnWithThem)
{
    Pages->SetTabPosition(tpLeft);
    AddPages(2);
    Pages->SetShowCloseButtons(true);
    const TRect first = Pages->TabRect(0), second = Pages->TabRect(1);
    EXPECT_GT(first.Height(), first.Width());
    EXPECT_GE(second.Top, first.Bottom);
    EXPECT_GE(Pages->DisplayRect().Left, first.Right - 1);
    Pages->Repaint();
    TRect area = Sheets[0]->CloseButtonArea;
    OffsetRect(area, first.Left, first.Top);
    EXPECT_TRUE(RectInRect(area, first));
    EXPECT_LT(area.Top - first.Top, first.Bottom - area.Bottom) << "the tab's right end turns to its top";
    bool asked = false;
    Pages->OnClose = [&](TObject *, bool &) { asked = true; };
    Click(Pages, {(area.Left + area.Right) / 2, (area.Top + area.Bottom) / 2});
    EXPECT_TRUE(asked);
}

}  // namespace

namespace {

// The keys a desktop tab control answers: Ctrl+Tab and Ctrl+PageDown/PageUp from a box on a page,
// the arrows, Home and End on the focused strip; a hidden tab is skipped, and OnChanging refuses a
// key's change as it refuses a click's, OnChange following only a change.
TEST_F(PageControlTest, KeysTurnThePagesAsAClickDoesAndOnChangingMayRefuse)
{
    AddPages(4);
    Sheets[2]->SetTabVisible(false);
    auto *box = new TEdit(Form);
    box->SetParent(Sheets[0]);
    std::vector<int> changes;  // the page shown at each OnChange
    bool allow = true;
    int asked = 0;
    Pages->OnChanging = [&](TObject *, bool &allowChange) {
        ++asked;
        allowChange = allow;
    };
    Pages->OnChange = [&](TObject *) { changes.push_back(Pages->ActivePageIndex()); };
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(FocusOf(Pages), key, modifiers);
    };

    box->SetFocus();
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Pages->ActivePageIndex(), 1);
    EXPECT_TRUE(Pages->Focused()) << "the focus left the hidden page for the strip";
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Pages->ActivePageIndex(), 3) << "the hidden tab is skipped";
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Pages->ActivePageIndex(), 0) << "Ctrl+Tab goes round";
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Pages->ActivePageIndex(), 3);
    press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Pages->ActivePageIndex(), 1);
    press(Qt::Key_Home);
    EXPECT_EQ(Pages->ActivePageIndex(), 0);
    press(Qt::Key_Left);
    EXPECT_EQ(Pages->ActivePageIndex(), 0) << "the arrows stop at the ends";
    press(Qt::Key_Right);
    EXPECT_EQ(Pages->ActivePageIndex(), 1);
    press(Qt::Key_End);
    EXPECT_EQ(Pages->ActivePageIndex(), 3);
    EXPECT_EQ(changes, (std::vector<int>{1, 3, 0, 3, 1, 0, 1, 3}));
    EXPECT_EQ(asked, 8);

    allow = false;
    press(Qt::Key_Left);
    press(Qt::Key_Tab, Qt::ControlModifier);
    Click(Pages, CentreOf(0));
    EXPECT_EQ(Pages->ActivePageIndex(), 3);
    EXPECT_EQ(asked, 11);
    EXPECT_EQ(changes.size(), 8u) << "no OnChange after a refusal";
}

}  // namespace
