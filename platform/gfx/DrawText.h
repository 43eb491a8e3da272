// The platform's DrawText: text laid out in a rectangle by flags (alignment, single line or word
// wrapping, "&" prefixes underlined, end ellipsis), or only measured with DT_CALCRECT. Text is
// UTF-8; drawing uses the canvas's font, its colour, and the brush as the text background (none
// when the brush is clear).
#pragma once

#include <cstdint>
#include <string>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"

constexpr uint32_t DT_TOP = 0x0;                  // lines from the top (the default)
constexpr uint32_t DT_LEFT = 0x0;                 // lines from the left (the default)
constexpr uint32_t DT_CENTER = 0x1;               // lines centred horizontally
constexpr uint32_t DT_RIGHT = 0x2;                // lines flush right
constexpr uint32_t DT_VCENTER = 0x4;              // single line centred vertically
constexpr uint32_t DT_BOTTOM = 0x8;               // single line at the bottom
constexpr uint32_t DT_WORDBREAK = 0x10;           // wrap lines at word breaks to the width
constexpr uint32_t DT_SINGLELINE = 0x20;          // one line; line breaks are not honoured
constexpr uint32_t DT_EXPANDTABS = 0x40;          // tabs advance to the next multiple of 8 average characters
constexpr uint32_t DT_TABSTOP = 0x80;             // accepted, tab size stays 8
constexpr uint32_t DT_NOCLIP = 0x100;             // drawing is not clipped to the rectangle
constexpr uint32_t DT_EXTERNALLEADING = 0x200;    // line height includes the font's leading
constexpr uint32_t DT_CALCRECT = 0x400;           // measure only: the rectangle's right and bottom are set
constexpr uint32_t DT_NOPREFIX = 0x800;           // "&" is an ordinary character
constexpr uint32_t DT_INTERNAL = 0x1000;          // accepted, no effect
constexpr uint32_t DT_EDITCONTROL = 0x2000;       // accepted, no effect
constexpr uint32_t DT_PATH_ELLIPSIS = 0x4000;     // treated as DT_END_ELLIPSIS
constexpr uint32_t DT_END_ELLIPSIS = 0x8000;      // a line too wide ends in "..."
constexpr uint32_t DT_MODIFYSTRING = 0x10000;     // accepted, the text is never changed
constexpr uint32_t DT_RTLREADING = 0x20000;       // accepted, no effect
constexpr uint32_t DT_WORD_ELLIPSIS = 0x40000;    // treated as DT_END_ELLIPSIS
constexpr uint32_t DT_NOFULLWIDTHCHARBREAK = 0x80000;  // accepted, no effect
constexpr uint32_t DT_HIDEPREFIX = 0x100000;      // "&" prefixes removed but not underlined
constexpr uint32_t DT_PREFIXONLY = 0x200000;      // accepted, draws the text as usual

// Draws (or with DT_CALCRECT measures) `text` in `rect`; returns the height of the text. With
// DT_CALCRECT the rectangle's Right and Bottom become the text's extent and nothing is drawn.
int DrawText(TCanvas &canvas, const std::string &text, TRect &rect, uint32_t flags);
