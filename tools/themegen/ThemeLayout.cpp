/*
 * Derives a theme's geometry from its style: the constructor sizes the frame picture, places the
 * caption-button row on the left or right with the caption, text and optional plate rectangles
 * beside it, and the cell functions map a glyph row with a hover frame or state, a plate, or a tab
 * state to boxes in their pictures.
 */
#include "ThemeLayout.h"

#include <algorithm>

std::string Box::text() const
{
    return std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," + std::to_string(b);
}

namespace {

// Frames of a caption button's hover animation and of a push button's, where a theme animates.
constexpr int animatedCaptionFrames = 7;
constexpr int animatedButtonFrames = 5;

}  // namespace

// Animated styles widen the control picture to 344, the right edge of the tool-button frame
// column, so both frame columns fit; still ones stay at 240.
ThemeLayout::ThemeLayout(const ThemeStyle &style)
    : captionFrames(style.animated ? animatedCaptionFrames : 2), buttonWidth(style.buttonWidth),
      buttonHeight(style.buttonHeight), buttonFrames(style.animated ? animatedButtonFrames : 0),
      controlsWidth(style.animated ? ToolButtonFrames().r : 240)
{
    const int bw = style.borderWidth;
    const int ch = style.captionHeight;
    // Centres the row vertically in the caption, rounding down: a 22-high caption with 17-high
    // buttons gives 2.
    buttonTop = (ch - buttonHeight) / 2;
    // Close, maximise, minimise, roll-up and minimise-to-tray share the row; the system-menu button
    // sits at the caption's start.
    const int rowButtons = style.trayButton ? 5 : 4;
    const int rowWidth = rowButtons * buttonWidth + (rowButtons - 1) * style.buttonGap;
    const int sysMenuWidth = buttonWidth;
    // Widens past 240 only when needed, so that a right-aligned row starting at frameWidth - bw -
    // 3 - rowWidth lies in the right half: bw 4 and rowWidth 74 need 164.
    frameWidth = std::max(frameWidth, 2 * (bw + 3 + rowWidth) + 2);
    client = {bw, ch, frameWidth - bw, frameHeight - bw};
    if (style.buttonsLeft) {
        buttonsRect = {bw + 5, buttonTop, bw + 5 + rowWidth, buttonTop + buttonHeight};
        captionRect = {buttonsRect.r + 6, buttonTop, frameWidth - bw - 4, buttonTop + buttonHeight};
        captionObject = {captionRect.l, 2, captionRect.r, ch - 2};
        ltX = captionObject.l + 4;
        rtX = captionObject.r - 30;
    } else {
        buttonsRect = {frameWidth - bw - 3 - rowWidth, buttonTop, frameWidth - bw - 3, buttonTop + buttonHeight};
        captionRect = {bw + 3, buttonTop, buttonsRect.l - 4, buttonTop + buttonHeight};
        captionObject = {captionRect.l, 2, captionRect.r, ch - 2};
        ltX = 30;
        rtX = captionObject.r - 6;
    }
    textRect = {captionRect.l + sysMenuWidth + 6, 2, captionObject.r - 2, ch - 2};
    if (style.captionPlate != CaptionPlate::None) {
        // A cell height of the caption font is its text's height; the frame centres the text in
        // the text rect, and the plate keeps a margin around it.
        const int textHeight = style.captionFontHeight, margin = style.captionPlate == CaptionPlate::Full ? 3 : 2;
        plateHeight = textHeight + 2 * margin;
        plateText = {6, margin, plateWidth - 6, margin + textHeight};
        // Centres the text in textRect, then backs off by the margin: textRect.t 2, height 18,
        // text 12 and margin 3 put the plate's top at 2.
        plateTop = textRect.t + (textRect.h() - textHeight) / 2 - margin;
    }
    cornerY = ch + 12;
    lbX = 30;
    rbX = frameWidth - 30;
    bottomY = frameHeight - 16;
}

Box ThemeLayout::ButtonFrame(ButtonRow row, int frame) const
{
    // Frame 1 of rowMin in 17-pixel cells is {17,34,34,51}.
    return Box{frame * buttonWidth, row * buttonHeight, (frame + 1) * buttonWidth, (row + 1) * buttonHeight};
}

Box ThemeLayout::ButtonCell(ButtonRow row, ButtonState state) const
{
    // Pressed and inactive take the two columns after the hover frames, hence buttonColumns; a
    // still theme puts normal, hot, pressed and inactive at columns 0 to 3.
    switch (state) {
    case stHot: return ButtonFrame(row, captionFrames - 1);
    case stDown: return ButtonFrame(row, captionFrames);
    case stInactive: return ButtonFrame(row, captionFrames + 1);
    default: return ButtonFrame(row, 0);
    }
}

Box ThemeLayout::PlateCell(bool active) const
{
    const int top = buttonRows * buttonHeight, left = active ? plateWidth : 0;
    return Box{left, top, left + plateWidth, top + plateHeight};
}

Box ThemeLayout::Tab(FaceState s)
{
    switch (s) {
    case faceHot: return Box{104, 46, 164, 68};
    case faceDown:
    case faceFocused: return Box{104, 22, 164, 46};
    default: return Box{104, 0, 164, 22};
    }
}
