#include "platform/ui/desktop/DisplayPlatform.h"

#include <gtest/gtest.h>

TEST(DisplayPlatform, X11WhereADisplayExistsWaylandOnlyWithoutOne)
{
    struct Case {
        DisplayEnvironment environment;
        std::string platform;
        bool cannotPlace;
    };
    const Case cases[] = {
        {{"", ":0", "", "x11"}, "", false},                   // plain X11: Qt's own default
        {{"", ":0", "wayland-0", "wayland"}, "xcb", false},   // XWayland is there: use it
        {{"", ":1", "", "wayland"}, "xcb", false},
        {{"", "", "wayland-0", "wayland"}, "wayland", true},  // no X display: would abort on xcb
        {{"", "", "wayland-0", ""}, "wayland", true},
        {{"offscreen", "", "wayland-0", "wayland"}, "", false},  // an explicit choice stands
        {{"wayland", ":0", "wayland-0", "wayland"}, "", true},
    };
    for (const Case &c : cases) {
        const DisplayChoice choice = ChooseDisplayPlatform(c.environment);
        EXPECT_EQ(choice.QtPlatform, c.platform) << c.environment.X11Display << "|" << c.environment.WaylandDisplay;
        EXPECT_EQ(choice.WindowsCannotPlaceThemselves, c.cannotPlace) << c.environment.WaylandDisplay;
    }
}
