// How the program meets the display, settled before the QApplication exists. Which of Qt's display
// platforms it asks for: skinned windows place and shape themselves,
// which only X11 allows, so in a Wayland session the program runs through XWayland when an X
// display exists; a Wayland-only session gets Qt's Wayland platform, where windows open wherever
// the compositor puts them, rather than no program at all. And one whole-number scale: bitmap skins
// and the pictures drawn in code stay crisp only at whole factors, so a fractional desktop scale
// rounds to a whole one, down unless it lies three quarters of the way up (1.5 draws at 1, 1.75 at 2).
#pragma once

#include <string>

// What the environment says about the displays.
struct DisplayEnvironment {
    std::string QtPlatform;      // QT_QPA_PLATFORM: a user's explicit choice, left alone
    std::string X11Display;      // DISPLAY
    std::string WaylandDisplay;  // WAYLAND_DISPLAY
    std::string SessionType;     // XDG_SESSION_TYPE
};

struct DisplayChoice {
    std::string QtPlatform;  // what to put into QT_QPA_PLATFORM; empty: leave it as it is
    bool WindowsCannotPlaceThemselves = false;  // running on Wayland
};

DisplayChoice ChooseDisplayPlatform(const DisplayEnvironment &environment);

// A scale-factor setting as Qt reads it ("1.5", or per screen "DP-1=1.5;HDMI-1=1") with every
// factor made whole as the desktop's is (1.5 to 1, 1.75 to 2), at least 1; what is not a number is
// left as it is.
std::string WholeScaleFactors(const std::string &factors);

// Call before the QApplication exists: applies the platform choice for this process's environment,
// saying once in the log when windows will not be able to place themselves, and makes the scale
// whole: the rounding of the desktop's factor (whatever QT_SCALE_FACTOR_ROUNDING_POLICY says), the
// user's own factors (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, which KDE sets for 150 %) rounded
// too, and the logical DPI kept at 96.
void PrepareDisplay();
