// Where everything sits in a generated theme: the frame picture's proportions and corner points,
// the caption-button row, and the places of the control, menu and caption-button images inside
// their pictures. The painter draws at these places and the skin.ini writer names them, so the two
// can never disagree.
#pragma once

#include <QColor>
#include <QRect>

#include <algorithm>
#include <string>

#include "ThemeStyle.h"

// A rectangle with exclusive right and bottom edges, as skin files write them.
struct Box {
    int l = 0, t = 0, r = 0, b = 0;
    int w() const { return r - l; }
    int h() const { return b - t; }
    QRect q() const { return QRect(l, t, r - l, b - t); }
    Box moved(int dx, int dy) const { return {l + dx, t + dy, r + dx, b + dy}; }
    std::string text() const;  // "l,t,r,b"
};

// Rows of the caption-button picture (one row per glyph). Its columns are the hover frames from the
// normal look (frame 0) to the hot look (the last frame), then the pressed and the inactive look; a
// still theme has just two frames, normal and hot.
enum ButtonRow { rowClose, rowMax, rowMin, rowRollUp, rowSysMenu, rowRestore, rowMinRestore, rowRollDown, rowTray, buttonRows };
enum ButtonState { stNormal, stHot, stDown, stInactive };

// Push-button and tab states in the control picture.
enum FaceState { faceNormal, faceHot, faceDown, faceDisabled, faceFocused, faceStates };

// Indexes of the active pictures every theme lists.
enum ActivePicture { picButtons, picControls, picMenu, picPopup, picHint, picHUpDown, picVUpDown, activePictureCount };
// Shaped themes list two more: the masks that round the pop-up menu's and the hint window's corners.
enum MaskPicture { picPopupMask = activePictureCount, picHintMask, shapedPictureCount };

struct ThemeLayout {
    explicit ThemeLayout(const ThemeStyle &style);

    // The frame picture: wide enough that the right-hand button row lies in the right half, where
    // the frame moves it with the window's right edge.
    int frameWidth = 240, frameHeight = 150;
    Box client;
    int ltX = 0, rtX = 0, cornerY = 0, lbX = 0, rbX = 0, bottomY = 0;
    Box buttonsRect;    // the caption-button row
    Box captionRect;    // caption area the system-menu button starts
    Box captionObject;  // the caption object's rectangle
    Box textRect;       // where its text goes
    int buttonTop = 0;

    // The caption-button picture.
    int captionFrames = 2;  // hover frames per glyph, normal and hot included
    int buttonWidth = 17, buttonHeight = 17;
    int buttonColumns() const { return captionFrames + 2; }
    Box ButtonFrame(ButtonRow row, int frame) const;  // frame 0 .. captionFrames - 1
    Box ButtonCell(ButtonRow row, ButtonState state) const;
    // The caption's text plates (inactive, active) side by side below the button rows, where the
    // theme has them: the text's own rect inside a plate, and the plate's top in the window, where
    // the frame draws it around the vertically centred text.
    static constexpr int plateWidth = 32;
    int plateHeight = 0;  // 0: the theme has no plate
    Box plateText;
    int plateTop = 0;
    Box PlateCell(bool active) const;
    int buttonsPictureWidth() const { return std::max(buttonColumns() * buttonWidth, 2 * plateWidth); }
    int buttonsPictureHeight() const { return buttonRows * buttonHeight + plateHeight; }

    // The control picture. Animated themes add a column of hover frames beside each button kind:
    // frame n of buttonFrames lies n - 1 cells below the column's top, between normal and hot.
    int buttonFrames = 0;
    int controlsWidth = 240;
    static constexpr int controlsHeight = 166;
    static Box PushButton(FaceState s) { return Box{0, 24 * s, 64, 24 * s + 24}; }
    static Box ToolButton(FaceState s) { return Box{64, 24 * s, 104, 24 * s + 24}; }
    Box PushButtonFrames() const { return Box{240, 0, 304, 24 * buttonFrames}; }
    Box ToolButtonFrames() const { return Box{304, 0, 344, 24 * buttonFrames}; }
    // Tabs 22 high for the normal and hot look; the active tab is 2 pixels taller on purpose: it
    // reaches over the page's top border so the active page opens into its tab.
    static Box Tab(FaceState s);  // normal, hot (mouse in), active; focused as active
    static constexpr Box tabPage{104, 92, 164, 132};
    static constexpr Box tabsBackground{212, 0, 240, 56};  // tiled behind the tab row
    static Box TabClose(FaceState s) { return Box{164 + 14 * s, 92, 178 + 14 * s, 106}; }  // normal, hot, pressed
    static inline const QColor tabCloseKey{255, 0, 255};  // left out when a close button is drawn
    static constexpr Box panel{164, 0, 212, 48};
    static constexpr Box statusBar{164, 48, 212, 70};
    static constexpr Box gripper{212, 58, 224, 70};
    static constexpr Box label{164, 72, 224, 90};
    static constexpr Box menuBar{0, 120, 100, 142};
    static Box BarItem(FaceState s) { return Box{40 * (s == faceDown ? 2 : s == faceHot ? 1 : 0), 142, 40 * (s == faceDown ? 2 : s == faceHot ? 1 : 0) + 40, 164}; }
    // A see-through bar's item fades in over these frames, side by side after the item's faces.
    static constexpr int barItemFrameCount = 3;
    static constexpr Box barItemFrames{120, 142, 240, 164};

    // The menu picture.
    static constexpr int menuWidth = 140, menuHeight = 58;
    static constexpr Box menuRow{0, 0, 140, 20};
    static constexpr Box menuRowHot{0, 20, 140, 40};
    static constexpr Box menuDivider{0, 40, 140, 46};
    static constexpr int glyphColumn = 24;
    static Box MenuImage(int index) { return Box{12 * index, 46, 12 * index + 12, 58}; }  // check, hot check, radio, hot radio, arrow, hot arrow

    // The background picture: one ruled line of paper, stretched across the window.
    static constexpr Box background{0, 0, 64, 22};

    // The pop-up window, hint window and up-down pictures.
    static constexpr Box popup{0, 0, 80, 60};
    static constexpr Box hint{0, 0, 64, 32};
    static constexpr int upDownCell = 16;
};
