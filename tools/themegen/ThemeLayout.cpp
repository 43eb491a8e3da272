#include "ThemeLayout.h"

std::string Box::text() const
{
    return std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," + std::to_string(b);
}

ThemeLayout::ThemeLayout(const ThemeStyle &style)
    : buttonWidth(style.buttonWidth), buttonHeight(style.buttonHeight)
{
    const int bw = style.borderWidth;
    const int ch = style.captionHeight;
    client = {bw, ch, frameWidth - bw, frameHeight - bw};
    buttonTop = (ch - buttonHeight) / 2;
    // Close, maximise, minimise and roll-up share the row; the system-menu button sits at the
    // caption's start.
    const int rowWidth = 4 * buttonWidth + 3 * style.buttonGap;
    const int sysMenuWidth = buttonWidth;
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
    cornerY = ch + 12;
    lbX = 30;
    rbX = frameWidth - 30;
    bottomY = frameHeight - 16;
}

Box ThemeLayout::ButtonCell(ButtonRow row, ButtonState state) const
{
    return Box{state * buttonWidth, row * buttonHeight, (state + 1) * buttonWidth, (row + 1) * buttonHeight};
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
