// Text measuring, shortening and drawing for skinned parts. Text is UTF-8 in memory, so the
// Unicode ("wide") routines and the 8-bit ("ANSI") one take the same strings; the platform answers
// as an NT system, where the wide routines draw Unicode directly.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"

// DrawText of `text` in `r` with `flags` (DT_* of the platform's DrawText); the text's height.
int DrawWideText(TCanvas &canvas, const std::string &text, TRect &r, uint32_t flags);
// Width and height of the text laid out by DrawWideText with DT_CALCRECT from an empty rectangle.
int WideTextWidth(TCanvas &canvas, const std::string &text);
int WideTextHeight(TCanvas &canvas, const std::string &text);
// Shortens `text` to fit `width`: whole characters are taken off its end until the rest followed
// by "..." fits (or nothing is left), and "..." is appended. A text that fits stays as it is.
void CorrectTextByWidth(TCanvas &canvas, std::string &text, int width);
// One line, left aligned and centred vertically in `r`; nothing for an empty text.
void DrawAnsiText(TCanvas &canvas, const std::string &text, const TRect &r);
