// An MDI test form with three framed children and a tabs bar: tabs follow the children being
// created, activated (by a tab or a press on the child) and closed; a tab's close button closes only
// when pressed and released on it; tabs share the bar or hide behind the menu button; a dragged tab
// swaps places; a control on an MDI form takes its parent image from the MDI client window.
#include <QTest>

#include "platform/gfx/Bitmap.h"
#include "platform/ui/controls/MDIClient.h"
#include "platform/ui/controls/Panel.h"
#include "skin/frame/SkinMenuSpeedButton.h"
#include "skin/data/ParentImage.h"
#include "skin/frame/SkinMDITabsBar.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/skin/frame/MDIFixture.h"

namespace {

// Tab order follows creation order, and the tab bar's active tab tracks the MDI active child
// through clicks, presses, closing and client messages.
TEST_F(MDITest, TabsFollowCreationActivationAndClosing)
{
    EXPECT_EQ(form->MDIChildCount(), 3);
    EXPECT_EQ(children[0]->Widget()->parentWidget(), form->MDIClient()->Widget()) << "children live in the client";
    EXPECT_EQ(TabChildren(), children);
    EXPECT_EQ(form->ActiveMDIChild(), children[2]) << "the child shown last is active";
    EXPECT_EQ(ActiveTabChild(), children[2]);

    realinput::Click(bar, TabCentre(0));
    EXPECT_EQ(form->ActiveMDIChild(), children[0]);
    EXPECT_EQ(ActiveTabChild(), children[0]);
    EXPECT_TRUE(children[0]->Active());
    EXPECT_FALSE(children[2]->Active());

    // A press on a child activates it too (at a place no other child covers).
    const QPoint onChild = children[2]->Widget()->mapTo(form->Widget(), QPoint(190, 140));
    QTest::mouseClick(form->Widget()->windowHandle(), Qt::LeftButton, {}, onChild);
    realinput::Pump();
    EXPECT_EQ(form->ActiveMDIChild(), children[2]);
    EXPECT_EQ(ActiveTabChild(), children[2]);

    // Closing the active child removes its tab, and some other child becomes active, with its tab
    // following.
    children[2]->Close();
    realinput::Pump();
    EXPECT_EQ(TabChildren(), (std::vector<TForm *>{children[0], children[1]}));
    ASSERT_NE(form->ActiveMDIChild(), nullptr);
    EXPECT_EQ(ActiveTabChild(), form->ActiveMDIChild());

    // WM_MDINEXT sent to the client cycles the active child. WM_MDIGETACTIVE returns that child's
    // handle as an LRESULT.
    form->MDIClient()->Perform(WM_MDINEXT, 0, 0);
    EXPECT_EQ(ActiveTabChild(), form->ActiveMDIChild());
    EXPECT_EQ(form->MDIClient()->Perform(WM_MDIGETACTIVE, 0, 0), LRESULT(form->ActiveMDIChild()->Handle()));
}

TEST_F(MDITest, TheCloseButtonClosesOnlyWhenPressAndReleaseAreOnIt)
{
    bar->ShowCloseButtons = true;
    bar->Repaint();
    realinput::Pump();
    // Recomputes the rectangles so that the close area read below is current.
    bar->CalcTabRects();
    const TRect tab = bar->Tabs(0)->TabBounds;
    TRect close = bar->Tabs(0)->CloseButtonArea;
    ASSERT_FALSE(IsRectEmpty(close));
    // The close area is relative to its tab, so it is shifted into bar coordinates: a tab at (15,
    // 0) with an area of (60, 4, 72, 16) gives (75, 4, 87, 16).
    OffsetRect(close, tab.Left, tab.Top);
    const QPoint on((close.Left + close.Right) / 2, (close.Top + close.Bottom) / 2);
    QWidget *w = bar->Widget();

    QTest::mouseMove(w, on);
    QTest::mousePress(w, Qt::LeftButton, {}, on);
    QTest::mouseMove(w, QPoint(on.x() - 30, on.y()));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(on.x() - 30, on.y()));
    realinput::Pump();
    EXPECT_EQ(bar->TabCount(), 3) << "released off the button: nothing closes";

    QTest::mouseMove(w, on);
    QTest::mousePress(w, Qt::LeftButton, {}, on);
    QTest::mouseRelease(w, Qt::LeftButton, {}, on);
    realinput::Pump();
    // Pressing and releasing on tab 0's button closes children[0] only.
    EXPECT_EQ(TabChildren(), (std::vector<TForm *>{children[1], children[2]}));
}

TEST_F(MDITest, TabsShareTheBarOrHideBehindTheMenuButton)
{
    children.push_back(NewChild(4));
    children.push_back(NewChild(5));
    // alNone lets the width be set by hand.
    bar->SetAlign(alNone);
    bar->SetWidth(415);
    bar->CalcTabRects();
    for (int i = 0; i < 5; ++i) {
        // The tabs start 15 pixels in, and each is 80 wide: 15 + 5 × 80 = 415, the bar's width.
        EXPECT_EQ(bar->Tabs(i)->TabBounds.Left, 15 + 80 * i);
        EXPECT_EQ(bar->Tabs(i)->TabBounds.Width(), 80) << i;
    }
    EXPECT_EQ(bar->Tabs(4)->TabBounds.Right, 415) << "the last tab reaches the right edge";
    EXPECT_EQ(bar->HiddenCount(), 0);

    bar->SetWidth(200);
    bar->MinTabWidth = 60;
    bar->Repaint();
    realinput::Pump();
    // At a width of 200 with a minimum of 60, only two tabs fit, so three are hidden and the
    // hidden-children button appears.
    EXPECT_EQ(bar->HiddenCount(), 3);
    EXPECT_TRUE(bar->Tabs(1)->Visible);
    EXPECT_FALSE(bar->Tabs(2)->Visible);
    ASSERT_NE(bar->HiddenChildrenButton(), nullptr);
    // Fills the hidden-children menu. Its first row belongs to the third child, the first hidden
    // one.
    bar->RebuildChildMenu(true);
    ASSERT_EQ(bar->HiddenChildrenMenu()->Items()->Count(), 3);
    EXPECT_EQ(bar->HiddenChildrenMenu()->Items()->Items(0)->Name(), "Child3_BSFCHILDITEMBARHIDE");
    // The third hidden row is the fifth child, so clicking it activates children[4].
    bar->HiddenChildrenMenu()->Items()->Items(2)->Click();
    EXPECT_EQ(form->ActiveMDIChild(), children[4]);

    // With no minimum, all the tabs shrink to fit, nothing is hidden and the button is removed.
    bar->MinTabWidth = 0;
    bar->Repaint();
    realinput::Pump();
    EXPECT_EQ(bar->HiddenChildrenButton(), nullptr) << "nothing hidden: the button goes";
}

TEST_F(MDITest, TheChildrenMenuListsEveryChildAndClosesWhenItsButtonGoes)
{
    ASSERT_NE(bar->AllChildrenButton(), nullptr);
    realinput::Click(bar->AllChildrenButton());
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
    ASSERT_EQ(bar->AllChildrenMenu()->Items()->Count(), 3);
    EXPECT_EQ(bar->AllChildrenMenu()->Items()->Items(0)->Caption(), "Note 1");
    EXPECT_TRUE(bar->AllChildrenMenu()->Items()->Items(2)->Checked()) << "the active child is checked";

    // Deleting every child while the menu is open must close the menu before its button is
    // removed.
    for (TForm *child : children) delete child;
    children.clear();
    EXPECT_EQ(bar->TabCount(), 0);
    EXPECT_EQ(bar->AllChildrenButton(), nullptr);
    EXPECT_EQ(frame->SkinMenu().LevelCount(), 0) << "the menu closed before its button went";
}

// A press on a menu button opens its menu, rebuilt from the children of that moment, and the button
// stays down until the menu closes.
TEST_F(MDITest, TheMenuButtonsOpenTheirFreshMenusOnAPressAndStayDownWhileTheyAreOpen)
{
    TbsSkinMenuSpeedButton *all = bar->AllChildrenButton();
    ASSERT_NE(all, nullptr);
    // (7, 10) inside the all-children button, taken to screen coordinates and then to form
    // coordinates for the window's events.
    const TPoint on = all->ClientToScreen(Point(7, 10));
    const QPoint at = form->Widget()->mapFromGlobal(QPoint(on.X, on.Y));
    QTest::mousePress(Window(), Qt::LeftButton, {}, at);
    realinput::Pump();
    // The menu opens on the press, not on the release. The button stays down after the release
    // until Escape closes the menu.
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1) << "open on the press";
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, at);
    realinput::Pump();
    EXPECT_TRUE(all->Down());
    EXPECT_EQ(frame->SkinMenu().Level(0)->RowCount(), 3);
    realinput::Key(Qt::Key_Escape);
    EXPECT_EQ(frame->SkinMenu().LevelCount(), 0);
    EXPECT_FALSE(all->Down());

    // A fourth child at the same narrow width leaves two tabs hidden.
    children.push_back(NewChild(4));
    bar->SetAlign(alNone);
    bar->SetWidth(200);
    bar->MinTabWidth = 60;
    bar->Repaint();
    realinput::Pump();
    ASSERT_NE(bar->HiddenChildrenButton(), nullptr);
    realinput::Click(bar->HiddenChildrenButton());
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
    EXPECT_EQ(frame->SkinMenu().Level(0)->RowCount(), 2) << "the two hidden children";
    realinput::Key(Qt::Key_Escape);
    realinput::Click(all);
    // The all-children menu is rebuilt on each press, so it now lists all four children.
    EXPECT_EQ(frame->SkinMenu().Level(0)->RowCount(), 4) << "the child made since";
    realinput::Key(Qt::Key_Escape);
}

// The tab kind's strip under the tabs stays clear of the menu buttons; the button kind has none.
TEST_F(MDITest, TheMenuButtonsStandAboveTheTabKindsBottomStrip)
{
    EXPECT_EQ(bar->AllChildrenButton()->Height(), bar->Height()) << "the built-in look has no strip";
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express")));
    bar->SetSkinData(&skin);
    // The Express theme's bar is 22 pixels high plus the strip. The tab kind's buttons take the 22
    // pixels above the strip, and the button kind's fill the whole bar.
    const int strip = 2;  // the theme's tab client rectangle starts 2 pixels down
    EXPECT_EQ(bar->Height(), 22 + strip);
    EXPECT_EQ(bar->AllChildrenButton()->Top(), 0);
    EXPECT_EQ(bar->AllChildrenButton()->Height(), 22);
    bar->SetTabKind(bstkButton);
    bar->ApplySkinData();
    EXPECT_EQ(bar->AllChildrenButton()->Height(), bar->Height());

    // The bar keeps its own height: only the strip comes and goes.
    bar->SetSkinData(nullptr);
    bar->SetTabKind(bstkTab);
    // With UseSkinSize off, the bar keeps its own height of 21, and the buttons lose the 2 pixel
    // strip: 19.
    bar->UseSkinSize = false;
    bar->SetSkinData(&skin);
    EXPECT_EQ(bar->Height(), 21);
    EXPECT_EQ(bar->AllChildrenButton()->Height(), 21 - strip);
    bar->SetSkinData(nullptr);
}

TEST_F(MDITest, DraggingATabPastItsNeighboursMiddleSwapsThem)
{
    const TPoint from = TabCentre(0);
    // The drag ends 20 pixels past tab 1's centre, enough to swap the two tabs.
    const TPoint to = Point(TabCentre(1).X + 20, from.Y);
    realinput::Drag(bar, from, bar, to);
    EXPECT_EQ(TabChildren(), (std::vector<TForm *>{children[1], children[0], children[2]}));
}

TEST_F(MDITest, AControlOnAnMDIFormTakesTheClientWindowsBackground)
{
    auto *panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 20, 20);
    TBitmap image(20, 20);
    // The panel's parent image over an empty MDI form is the client window's work-space colour,
    // not the form's own colour.
    GetParentImage(panel, image.Canvas());
    EXPECT_EQ(image.Canvas().Pixels(5, 5), ColorToRGB(clAppWorkSpace));
}

} // namespace

TEST_F(MDITest, AMaximisedChildFillsTheClientWithoutAFrameAndRestoreGivesItsBoundsBack)
{
    TForm *child = children[1];
    TbsSkinFrame *childFrame = FindSkinFrame(child);
    // A sizeable border gives the child a frame, so losing it when maximised shows up in
    // ClientRect.
    child->SetBorderStyle(bsSizeable);
    childFrame->SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    // The normal bounds are kept to check that restore brings them back.
    const TRect normal = child->BoundsRect();
    const TRect client = form->MDIClient()->ClientRect();
    childFrame->SetWindowState(kStateMaximized);
    realinput::Pump();

    EXPECT_EQ(childFrame->WindowState(), kStateMaximized);
    EXPECT_EQ(child->BoundsRect(), Rect(0, 0, client.Width(), client.Height()));
    EXPECT_EQ(child->ClientRect(), Rect(0, 0, client.Width(), client.Height())) << "no frame of its own";
    EXPECT_EQ(frame->CaptionText(), "Frame - [Note 2]");

    // The client window changes size: the maximised child follows it.
    form->SetBounds(100, 100, 500, 350);
    realinput::Pump();
    const TRect smaller = form->MDIClient()->ClientRect();
    EXPECT_EQ(child->BoundsRect(), Rect(0, 0, smaller.Width(), smaller.Height()));

    childFrame->SetWindowState(kStateNormal);
    EXPECT_EQ(child->BoundsRect(), normal);
    EXPECT_LT(child->ClientWidth(), child->Width()) << "the frame is back";
    EXPECT_EQ(frame->CaptionText(), "Frame");

    // A maximised child that closes leaves the caption as well.
    childFrame->SetWindowState(kStateMaximized);
    EXPECT_EQ(frame->CaptionText(), "Frame - [Note 2]");
    child->Close();
    realinput::Pump();
    EXPECT_EQ(frame->CaptionText(), "Frame");
}
