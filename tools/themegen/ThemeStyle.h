// The look of one generated theme: its colours, frame proportions, caption-button shape and the
// small choices (fonts, morphing, hover animation, inactive rendering) that make the six themes
// distinct.
#pragma once

#include <QColor>

#include <string>
#include <vector>

// A plate behind the caption's text: none, one around the text, or one along the whole caption.
enum class CaptionPlate { None, AroundText, Full };

enum class ButtonShape {
    Flat,     // square cells, face shown only when hot or pressed
    Rounded,  // rounded plates on every state
    Circle    // coloured discs, glyph shown when hot
};

struct ThemeStyle {
    std::string name;
    std::string comments;
    QColor captionTop, captionBottom;    // active caption gradient
    QColor inactiveTop, inactiveBottom;  // inactive caption gradient
    QColor border;                       // outermost frame line
    QColor borderLight;                  // line just inside it
    QColor frameFace;                    // sides and bottom of the frame
    QColor face;                         // client background, control faces
    QColor window;                       // edit and menu background
    QColor text;                         // control text
    QColor disabledText;
    QColor captionText, inactiveCaptionText;
    QColor inactiveShadow;               // under the inactive caption's text; unset: the border colour
    QColor accent, accentText;           // selection, hot menu rows
    QColor buttonTop, buttonBottom, buttonBorder;  // push-button face
    QColor hotTop, hotBottom;            // push button under the pointer
    QColor downTop, downBottom;          // pressed push button
    QColor glyph, glyphHot;              // caption-button glyphs
    QColor closeHot;                     // close button under the pointer
    QColor captionHot;                   // other caption buttons under the pointer; unset: the caption lightened
    int captionHeight = 26;
    int borderWidth = 4;
    int topRadius = 0;     // rounded top corners (mask) when above 0
    int bottomRadius = 0;  // rounded bottom corners (mask) when above 0
    bool buttonsLeft = false;
    ButtonShape shape = ButtonShape::Flat;
    bool glass = false;    // a light sheen over captions and buttons
    int buttonWidth = 17, buttonHeight = 17, buttonGap = 2;
    std::string fontName = "Tahoma";
    int captionFontHeight = 13;
    bool boldCaption = true;
    bool centreCaption = false;
    bool captionShadow = false;
    bool morph = false;
    std::string morphKind = "mkdefault";
    // Where a theme morphs some objects another way; empty: morphKind.
    std::string captionMorphKind, menuMorphKind, barMorphKind;
    // The menu bar and its idle items show the window's background; a hovered item's plate fades
    // in frame by frame (and out again when the pointer leaves).
    bool seeThroughMenuBar = false;
    bool animated = false;  // push buttons and caption buttons fade into their hot look frame by frame
    bool trayButton = false;       // a minimise-to-tray caption button beside minimise
    bool tabCloseButtons = false;  // tabs carry their own close-button pictures
    bool autoInactive = false;     // render the inactive frame by effect
    bool inactivePicture = false;  // draw an inactive frame picture of its own (an effect may still go over it)
    std::string inactiveEffect = "iebrightness";
    bool captionLight = false;     // the caption text engraved: a light copy above and left of it
    bool menuImageColor = false;   // menu check, radio and arrow marks in the menu's text colours
    CaptionPlate captionPlate = CaptionPlate::None;
    // Push and tool buttons fill their middle by this stretch type: "stfull", or "sthorz" (tiled
    // across, each tile stretched to the height), which suits faces shaded from top to bottom.
    std::string buttonStretchType = "stfull";
    bool ruledBackground = false;  // the windows' client shows ruled paper, stretched across and tiled down
};

std::vector<ThemeStyle> ThemeStyles();
// Themes of rounded plates round their pop-up menus and hint windows too, through masks.
inline bool ShapesPopups(const ThemeStyle &s) { return s.shape == ButtonShape::Rounded; }
// The size grip's cell behind its dots, left out where the status bar draws the grip.
QColor GripperBackground(const ThemeStyle &s);  // Corner, Creative, MossLine, Express, Mac, VistaLight
