// Skinning switched off and on while a form is up: a maximised form stays maximised (by the window
// manager while unskinned, by the frame while skinned) with its normal bounds kept for the restore,
// a normal form keeps its bounds, and the form's skinned controls are re-skinned.
#include "FrameFixture.h"

#include <QWindow>

#include "skin/controls/SkinPanel.h"

namespace {

struct SkinnableSwitchTest : FrameTest {
    // A local skin per test, loaded in SetUp and given to the frame, so every test starts skinned
    // with Express.
    TbsSkinData skin{nullptr};

    void SetUp() override
    {
        FrameTest::SetUp();
        form->SetBorderStyle(bsSizeable);
        // If loading fails, LastLoadError is added to the failure message.
        ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express"))) << skin.LastLoadError();
        frame->SetSkinData(&skin);
    }
    void Switch(bool skinnable)
    {
        // Turns skinning of the form on or off, then pumps so the switch finishes before any
        // assertion.
        skin.SetSkinnableForm(skinnable);
        realinput::Pump();
    }
    // True only when Qt's window state is maximised, that is, when the window manager holds the
    // maximisation rather than the frame.
    bool MaximisedByWindowManager() const { return Window()->windowStates() & Qt::WindowMaximized; }
    // Unskinned means the form is not frameless, the frame has no objects and the client area
    // covers the whole window from (0, 0).
    void ExpectUnskinned() const
    {
        EXPECT_FALSE(frame->Skinnable());
        EXPECT_FALSE(form->Frameless());
        EXPECT_TRUE(frame->Objects().empty());
        EXPECT_EQ(form->ClientRectInWindow(), Rect(0, 0, form->Width(), form->Height()));
    }
};

TEST_F(SkinnableSwitchTest, AMaximisedFormStaysMaximisedBothWaysAndRestoresToItsNormalBounds)
{
    ShowActive();
    Click(CentreOf("maxbutton"));
    // The maximised bounds equal the 1280x760 work area.
    ASSERT_EQ(form->BoundsRect(), Rect(0, 0, 1280, 760));

    Switch(false);
    ExpectUnskinned();
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->WindowState(), wsMaximized);
    EXPECT_TRUE(MaximisedByWindowManager());
    // While unskinned, the window manager holds the maximisation and the frame's own state falls
    // back to normal.
    EXPECT_EQ(frame->WindowState(), kStateNormal);

    Switch(true);
    EXPECT_TRUE(form->Frameless());
    EXPECT_TRUE(form->Visible());
    // Once skinned again, the form reports normal while the frame holds the maximisation. The
    // bounds stay at the work area and the normal bounds (100, 100, 300, 200) are kept for the
    // restore.
    EXPECT_EQ(form->WindowState(), wsNormal);
    EXPECT_FALSE(MaximisedByWindowManager());
    EXPECT_EQ(frame->WindowState(), kStateMaximized);
    EXPECT_EQ(form->BoundsRect(), Rect(0, 0, 1280, 760));
    EXPECT_EQ(frame->NormalBounds(), Bounds(100, 100, 300, 200));

    realinput::Activate(form);
    Click(CentreOf("maxbutton"));
    EXPECT_EQ(frame->WindowState(), kStateNormal);
    // The max button now restores the kept normal bounds.
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
}

TEST_F(SkinnableSwitchTest, AFormTheWindowManagerMaximisedIsMaximisedByTheFrameOnceSkinned)
{
    Switch(false);
    ShowActive();
    // The window manager maximises the form while it is unskinned, and the next switch hands that
    // state to the frame.
    realinput::SetWindowState(form, Qt::WindowMaximized);
    ASSERT_EQ(form->WindowState(), wsMaximized);

    Switch(true);
    EXPECT_EQ(frame->WindowState(), kStateMaximized);
    EXPECT_FALSE(MaximisedByWindowManager());
    EXPECT_EQ(form->BoundsRect(), Rect(0, 0, 1280, 760));
    realinput::Activate(form);
    Click(CentreOf("maxbutton"));
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
}

TEST_F(SkinnableSwitchTest, AHiddenMaximisedFormStaysHiddenAndComesUpMaximised)
{
    // The frame is maximised while the form is hidden. Switching off must not show the form, and a
    // later Show comes up maximised by the window manager.
    frame->SetWindowState(kStateMaximized);
    Switch(false);
    EXPECT_FALSE(form->Visible());
    form->Show();
    realinput::Pump();
    EXPECT_EQ(form->WindowState(), wsMaximized);
    EXPECT_TRUE(MaximisedByWindowManager());
}

TEST_F(SkinnableSwitchTest, ANormalFormKeepsItsBoundsAcrossTwoSwitches)
{
    ShowActive();
    Switch(false);
    ExpectUnskinned();
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
    EXPECT_EQ(form->WindowState(), wsNormal);
    EXPECT_FALSE(MaximisedByWindowManager());

    Switch(true);
    EXPECT_TRUE(form->Frameless());
    EXPECT_NE(frame->ObjectByName("maxbutton"), nullptr);
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
    EXPECT_EQ(frame->WindowState(), kStateNormal);
}

// A panel that counts how often it is re-skinned.
struct CountingPanel : TbsSkinPanel {
    using TbsSkinPanel::TbsSkinPanel;
    // Counts each call before delegating to the base class, so re-skinning still happens.
    int applied = 0;
    void ApplySkinData() override
    {
        ++applied;
        TbsSkinPanel::ApplySkinData();
    }
};

TEST_F(SkinnableSwitchTest, TheFormsControlsOnItsSkinAreReSkinnedAtEachSwitch)
{
    // foreign uses a different skin, so a switch of skin must leave it alone.
    TbsSkinData other{nullptr};
    auto *outer = new CountingPanel(form);
    outer->SetParent(form);
    auto *inner = new CountingPanel(form);
    inner->SetParent(outer);
    auto *foreign = new CountingPanel(form);
    foreign->SetParent(form);
    for (CountingPanel *panel : {outer, inner}) panel->SetSkinData(&skin);
    foreign->SetSkinData(&other);
    ShowActive();
    const auto counts = [&] { return std::vector<int>{outer->applied, inner->applied, foreign->applied}; };
    // The counts are taken after the show, so only calls made by the switches are compared.
    const std::vector<int> before = counts();

    Switch(false);
    // Each switch re-skins outer and the nested inner once each, while foreign stays unchanged.
    EXPECT_EQ(counts(), (std::vector<int>{before[0] + 1, before[1] + 1, before[2]}));
    Switch(true);
    EXPECT_EQ(counts(), (std::vector<int>{before[0] + 2, before[1] + 2, before[2]}));
}

}  // namespace
