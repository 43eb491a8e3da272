#include "platform/core/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace {

// Converts with iconv, replacing each undecodable input unit (a byte, or a code point of
// iconv's own form) by `replacement` so that any bytes read from a file survive as text.
std::string Convert(const char *to, const char *from, std::string_view input, const std::string &replacement,
                    size_t unit = 1)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    std::string out;
    out.reserve(input.size() * 2);
    char buffer[4096];
    char *in = const_cast<char *>(input.data());
    size_t inLeft = input.size();
    while (inLeft > 0) {
        char *outPtr = buffer;
        size_t outLeft = sizeof buffer;
        size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, outPtr - buffer);
        if (rc == static_cast<size_t>(-1)) {
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (truncated sequence): replace one unit and go on.
            out += replacement;
            size_t skip = std::min(unit, inLeft);
            in += skip;
            inLeft -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string ToAnsi(const std::string &utf8) { return Convert("GB18030", "UTF-8", utf8, "?"); }

std::string FromAnsi(const std::string &ansi) { return Convert("UTF-8", "GB18030", ansi, "\xEF\xBF\xBD"); }

// iconv's own form of text: one UCS-4 code point per wchar_t.
constexpr const char *CodePoints = "WCHAR_T";
static_assert(sizeof(wchar_t) == sizeof(char32_t), "iconv's WCHAR_T holds one code point a unit");

std::string ToAnsiUtf16(std::u16string_view text)
{
    // Through code points: one conversion step where UTF-8 takes two. A lone surrogate becomes
    // U+FFFD, as in the UTF-8 form.
    std::u32string points(text.size(), U'\0');
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (point >= 0xD800 && point < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            point = 0x10000 + ((point - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (point >= 0xD800 && point < 0xE000)
            point = 0xFFFD;
        points[count++] = point;
    }
    return Convert("GB18030", CodePoints,
                   std::string_view(reinterpret_cast<const char *>(points.data()), count * sizeof(char32_t)), "?",
                   sizeof(char32_t));
}

std::u16string FromAnsiUtf16(const std::string &ansi)
{
    // Through iconv's own form (code points): one conversion step where UTF-8 or UTF-16 take two.
    std::string points = Convert(CodePoints, "GB18030", ansi, std::string(reinterpret_cast<const char *>(U"\uFFFD"), 4));
    size_t count = points.size() / sizeof(char32_t);
    std::u16string text(2 * count, u'\0');  // room for a surrogate pair each
    char16_t *out = text.data();
    for (size_t i = 0; i < count; ++i) {
        char32_t point;
        std::memcpy(&point, points.data() + i * sizeof point, sizeof point);
        if (point < 0x10000) {
            *out++ = static_cast<char16_t>(point);
        } else {
            point -= 0x10000;
            *out++ = static_cast<char16_t>(0xD800 + (point >> 10));
            *out++ = static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        }
    }
    text.resize(static_cast<size_t>(out - text.data()));
    return text;
}

size_t AnsiLength(const std::string &utf8) { return ToAnsi(utf8).size(); }

size_t AnsiCharLength(const std::string &ansi, size_t at)
{
    unsigned char lead = static_cast<unsigned char>(ansi[at]);
    if (lead < 0x81 || lead == 0xFF || at + 1 >= ansi.size())
        return 1;
    unsigned char second = static_cast<unsigned char>(ansi[at + 1]);
    if (second >= 0x30 && second <= 0x39)
        return at + 4 <= ansi.size() ? 4 : ansi.size() - at;
    return 2;
}

std::string AnsiCutBytes(const std::string &ansi, size_t maxBytes)
{
    size_t at = 0;
    while (at < ansi.size()) {
        size_t next = at + AnsiCharLength(ansi, at);
        if (next > maxBytes)
            break;
        at = next;
    }
    return ansi.substr(0, at);
}

std::string AnsiCut(const std::string &utf8, size_t maxBytes)
{
    return FromAnsi(AnsiCutBytes(ToAnsi(utf8), maxBytes));
}
