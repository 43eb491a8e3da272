#include "platform/ui/desktop/DisplayPlatform.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QGuiApplication>

#include <utility>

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

// Scale factors the user sets are made whole as the desktop's own are: never stretched, and never
// larger than asked below three quarters (1.5 draws at 1, not a third larger at 2).
TEST(DisplayPlatform, ScaleFactorsBecomeWhole)
{
    const std::pair<const char *, const char *> cases[] = {
        {"1.5", "1"},
        {"1.25", "1"},
        {"1.74", "1"},
        {"1.75", "2"},
        {"2", "2"},
        {"2.5", "2"},
        {"0.5", "1"},
        {"DP-1=1.5;HDMI-1=1", "DP-1=1;HDMI-1=1"},
        {"1.75,1", "2,1"},
        {"", ""},
        {"large", "large"},
        {"DP-1=x", "DP-1=x"},
    };
    for (auto [given, whole] : cases) EXPECT_EQ(WholeScaleFactors(given), whole) << given;
}

// The desktop's own factor takes the same rounding, whatever policy the environment names, and a
// user's factor of 1.5 reaches Qt as 1.
TEST(DisplayPlatform, TheDesktopsFactorRoundsDownBelowThreeQuarters)
{
    const QByteArray policy = qgetenv("QT_SCALE_FACTOR_ROUNDING_POLICY"), factor = qgetenv("QT_SCALE_FACTOR");
    const bool hadFactor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    const Qt::HighDpiScaleFactorRoundingPolicy before = QGuiApplication::highDpiScaleFactorRoundingPolicy();
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
    qputenv("QT_SCALE_FACTOR", "1.5");
    PrepareDisplay();
    EXPECT_EQ(QGuiApplication::highDpiScaleFactorRoundingPolicy(), Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR_ROUNDING_POLICY"), "RoundPreferFloor");
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(before);
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", policy);
    if (hadFactor)
        qputenv("QT_SCALE_FACTOR", factor);
    else
        qunsetenv("QT_SCALE_FACTOR");
}
