/*
 * Every routine here ends in the platform DrawText: sizes come from a DT_CALCRECT pass over an
 * empty rectangle, and shortening re-measures the text after each character it removes.
 */
#include "skin/data/TextDraw.h"

#include "platform/gfx/DrawText.h"

namespace {

// Removes the last UTF-8 character (its lead byte and continuation bytes).
void DropLastCharacter(std::string &text)
{
    size_t end = text.size();
    // Steps back over continuation bytes (10xxxxxx) to the lead byte and cuts there: for "aé" (61
    // C3 A9) end stops at 2 and the text becomes "a".
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80)
        --end;
    text.resize(end > 0 ? end - 1 : 0);
}

TRect Measure(TCanvas &canvas, const std::string &text)
{
    TRect r = Rect(0, 0, 0, 0);
    DrawWideText(canvas, text, r, DT_CALCRECT);
    return r;
}

}  // namespace

int DrawWideText(TCanvas &canvas, const std::string &text, TRect &r, uint32_t flags)
{
    return DrawText(canvas, text, r, flags);
}

int WideTextWidth(TCanvas &canvas, const std::string &text) { return Measure(canvas, text).Width(); }

int WideTextHeight(TCanvas &canvas, const std::string &text) { return Measure(canvas, text).Height(); }

void CorrectTextByWidth(TCanvas &canvas, std::string &text, int width)
{
    if (WideTextWidth(canvas, text) <= width)
        return;
    // One character always comes off first, since the text did not fit; if nothing is left the
    // result is "..." alone, even when that is wider than width.
    do
        DropLastCharacter(text);
    while (!text.empty() && WideTextWidth(canvas, text + "...") > width);
    text += "...";
}

void DrawAnsiText(TCanvas &canvas, const std::string &text, const TRect &r)
{
    if (text.empty())
        return;
    TRect box = r;
    DrawText(canvas, text, box, DT_SINGLELINE | DT_VCENTER);
}
