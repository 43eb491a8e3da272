#include "platform/gfx/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double RelativeLuminance(TColor color)
{
    const TColor c = ColorToRGB(color);
    auto channel = [](int value) {
        const double s = value / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
}

// `from` moved by k (0..1) of the way to `to`, channel by channel.
TColor Towards(TColor from, TColor to, double k)
{
    auto mix = [k](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * k)); };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
               mix(GetBValue(from), GetBValue(to)));
}

}  // namespace

double ContrastRatio(TColor a, TColor b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor ReadableFill(TColor fill, TColor text, double ratio)
{
    fill = ColorToRGB(fill);
    if (ContrastRatio(fill, text) >= ratio) return fill;
    // Away from the text's lightness first; a fill that cannot get far enough that way (dark text
    // on a darker fill) turns the other way, past the text.
    const bool textIsLighter = RelativeLuminance(text) >= RelativeLuminance(fill);
    const TColor first = textIsLighter ? clBlack : RGB(255, 255, 255);
    const TColor second = textIsLighter ? RGB(255, 255, 255) : clBlack;
    constexpr int kSteps = 100;
    for (TColor extreme : {first, second})
        for (int step = 1; step <= kSteps; ++step) {
            const TColor shaded = Towards(fill, extreme, static_cast<double>(step) / kSteps);
            if (ContrastRatio(shaded, text) >= ratio) return shaded;
        }
    return ContrastRatio(first, text) >= ContrastRatio(second, text) ? first : second;
}

TColor ReadableText(TColor text, TColor fill, double ratio)
{
    if (ContrastRatio(text, fill) >= ratio) return text;
    return ContrastRatio(clBlack, fill) >= ContrastRatio(clWhite, fill) ? clBlack : clWhite;
}
