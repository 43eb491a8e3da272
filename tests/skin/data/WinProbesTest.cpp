// The platform probes: the reported Windows version and its predicates, work areas and monitors,
// layered-window alpha and scroll-bar information.
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/ui/kernel/Form.h"
#include "platform/ui/desktop/Screen.h"
#include "skin/data/WinProbes.h"

// Checks the platform probes: by default they report Windows 6.1, build 7601. The version
// predicates are also checked against versions set by hand, with the default restored at the end.
// Work areas are checked under a screen layout set by the test, window alpha against Qt window
// opacity, and scroll-bar information for a null handle and for a plain form.
TEST(WinProbes, AnswersAsWindowsSeven)
{
    int major = 0, minor = 0;
    GetWindowsVersion(major, minor);
    EXPECT_EQ(major, 6);
    EXPECT_EQ(minor, 1);
    // The build number sits in the high 16 bits of the value GetVersion returns.
    EXPECT_EQ(GetVersion() >> 16, 7601u);
    EXPECT_TRUE(IsNT());
    EXPECT_TRUE(IsWindowsVistaOrLater());
    EXPECT_TRUE(IsWindowsXPOrLater());
    EXPECT_TRUE(IsWindows2000OrLater());
}

TEST(WinProbes, VersionPredicates)
{
    struct Case {
        int major, minor;
        bool vista, xp, w2000;
    };
    const Case cases[] = {
        {6, 0, true, true, true},  {5, 2, false, false, true}, {5, 1, false, true, true},
        {5, 0, false, false, true}, {4, 0, false, false, false}, {10, 0, true, true, true},
    };
    for (const Case &c : cases) {
        // Replaces the reported version for every probe until ResetReportedWindowsVersion runs.
        SetReportedWindowsVersion(c.major, c.minor);
        EXPECT_EQ(IsWindowsVistaOrLater(), c.vista) << c.major << "." << c.minor;
        EXPECT_EQ(IsWindowsXPOrLater(), c.xp) << c.major << "." << c.minor;
        EXPECT_EQ(IsWindows2000OrLater(), c.w2000) << c.major << "." << c.minor;
    }
    // Restores the default 6.1, so later tests see the usual answers again.
    ResetReportedWindowsVersion();
    EXPECT_TRUE(IsWindowsVistaOrLater());
}

TEST(WinProbes, WorkAreasOfTheSingleScreen)
{
    // The first rectangle is the whole screen and the second its work area, 40 pixels shorter.
    SetScreenLayout(Rect(0, 0, 1280, 1024), Rect(0, 0, 1280, 984));
    EXPECT_FALSE(IsMultiMonitor());
    TRect r;
    GetScreenWorkArea(true, r);
    EXPECT_EQ(r, Rect(0, 0, 1280, 984));
    GetScreenWorkArea(false, r);
    EXPECT_EQ(r, Rect(0, 0, 1280, 1024));
    TForm form(nullptr);
    // With one screen, the form's monitor gives the same two rectangles as the screen.
    GetMonitorWorkArea(form.Handle(), false, r);
    EXPECT_EQ(r, Rect(0, 0, 1280, 1024));
    GetMonitorWorkArea(form.Handle(), true, r);
    EXPECT_EQ(r, Rect(0, 0, 1280, 984));
    ResetScreenLayout();
}

TEST(WinProbes, AlphaAppliesToTheWholeWindow)
{
    TForm form(nullptr);
    // An alpha of 51 out of 255 gives an opacity of 0.2.
    SetAlphaBlendTransparent(form.Handle(), 51);
    EXPECT_NEAR(form.Widget()->window()->windowOpacity(), 0.2, 0.01);
    SetAlphaBlendTransparent(form.Handle(), 255);
    EXPECT_NEAR(form.Widget()->window()->windowOpacity(), 1.0, 0.01);
    SetAlphaBlendTransparent(0, 10);  // no window: nothing happens
}

TEST(WinProbes, ScrollBarInformation)
{
    SCROLLBARINFO info;
    // A null handle returns 0 but still fills in rgstate.
    EXPECT_EQ(CallGetScrollBarInfo(0, OBJID_VSCROLL, info), 0);
    EXPECT_EQ(info.rgstate[0], STATE_SYSTEM_INVISIBLE);

    TForm form(nullptr);
    SCROLLBARINFO plain;
    EXPECT_NE(CallGetScrollBarInfo(form.Handle(), OBJID_VSCROLL, plain), 0);
    EXPECT_EQ(plain.rgstate[0], STATE_SYSTEM_INVISIBLE);  // a form without scroll bars
}
