// Draws the pictures of a generated theme with QPainter: the frame (active and inactive), its mask
// where the theme has rounded corners, the caption buttons, the controls, the menu rows, the pop-up
// and hint windows and the up-down buttons. Every picture is opaque; the BMP writer stores it in 24
// bits.
#pragma once

#include <QImage>

class QPainter;

#include "ThemeLayout.h"
#include "ThemeStyle.h"

class ThemePainter {
public:
    ThemePainter(const ThemeStyle &style, const ThemeLayout &layout) : FStyle(style), FLayout(layout) {}

    QImage Frame(bool active) const;
    QImage Mask() const;  // black inside the window, white outside
    QImage Buttons() const;
    QImage Controls() const;
    QImage Menu() const;
    QImage Popup() const;
    QImage Hint() const;
    QImage PopupMask() const;  // black inside the rounded pop-up window, white outside
    QImage HintMask() const;   // the same for the hint window
    QImage UpDown(bool horizontal) const;
    QImage Background() const;  // the windows' client background, where the theme has one

private:
    // One caption button's cell without its glyph; `glyph` receives the glyph's colour there.
    QImage ButtonPlate(ButtonRow row, ButtonState state, QColor *glyph) const;
    void PaintCaptionPlate(QPainter &p, const Box &cell, bool active) const;

    const ThemeStyle &FStyle;
    const ThemeLayout &FLayout;
};
