#include "platform/core/Text.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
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

namespace {

const char *const Undecodable = "\xEF\xBF\xBD";

// The UTF-8 of each two-byte character met so far, looked up through iconv on first sight: a tree
// text repeats few characters, and iconv costs hundreds of instructions a character. Each entry
// is its length in the top byte over its bytes; 0 is not looked up yet. Shared by threads: a
// race only looks a character up twice, to the same value.
constexpr unsigned FirstLead = 0x81, LastLead = 0xFE, FirstTrail = 0x40, LastTrail = 0xFE;
constexpr uint32_t Refused = 0xFF000000u;  // iconv refuses the pair: the slow path says how
std::atomic<uint32_t> PairUtf8[(LastLead - FirstLead + 1) * (LastTrail - FirstTrail + 1)];

uint32_t LookUpPair(const char *pair)
{
    std::string utf8;
    try {
        utf8 = Convert("UTF-8", "GB18030", std::string_view(pair, 2), std::string(1, '\0'));
    } catch (const std::runtime_error &) {
        return Refused;
    }
    // A character of two bytes is one code point of the basic plane: one to three UTF-8 bytes.
    if (utf8.empty() || utf8.size() > 3 || utf8.find('\0') != std::string::npos)
        return Refused;
    uint32_t packed = static_cast<uint32_t>(utf8.size()) << 24;
    for (size_t i = 0; i < utf8.size(); ++i)
        packed |= static_cast<uint32_t>(static_cast<unsigned char>(utf8[i])) << (8 * i);
    return packed;
}

// The packed UTF-8 of the two-byte character at `at`, or Refused when it is not one.
uint32_t PairAt(const unsigned char *at)
{
    const unsigned lead = at[0], trail = at[1];
    if (lead < FirstLead || lead > LastLead || trail < FirstTrail || trail > LastTrail)
        return Refused;
    std::atomic<uint32_t> &entry = PairUtf8[(lead - FirstLead) * (LastTrail - FirstTrail + 1) + (trail - FirstTrail)];
    uint32_t packed = entry.load(std::memory_order_relaxed);
    if (packed == 0) {
        packed = LookUpPair(reinterpret_cast<const char *>(at));
        entry.store(packed, std::memory_order_relaxed);
    }
    return packed;
}

}  // namespace

std::string FromAnsi(const std::string &ansi)
{
    // ASCII and two-byte characters directly; anything else (four-byte characters, bad bytes)
    // through iconv up to the next byte below 0x30, which no character holds past its first byte,
    // so iconv starts and stops where it would over the whole text.
    const auto *bytes = reinterpret_cast<const unsigned char *>(ansi.data());
    const size_t size = ansi.size();
    // Written in place: a direct character never takes more than 1.5 times its bytes.
    std::string out(size + size / 2, '\0');
    size_t written = 0;
    size_t at = 0;
    while (at < size) {
        if (bytes[at] < 0x80) {
            // Eight ASCII bytes at a time while they last: most of a tree text is tabs and digits.
            uint64_t eight;
            for (; at + sizeof eight <= size; at += sizeof eight, written += sizeof eight) {
                std::memcpy(&eight, bytes + at, sizeof eight);
                if ((eight & 0x8080808080808080u) != 0)
                    break;
                std::memcpy(out.data() + written, &eight, sizeof eight);
            }
            while (at < size && bytes[at] < 0x80)
                out[written++] = static_cast<char>(bytes[at++]);
            continue;
        }
        if (at + 1 < size) {
            const uint32_t packed = PairAt(bytes + at);
            if (packed != Refused) {
                for (uint32_t i = 0; i < packed >> 24; ++i)
                    out[written++] = static_cast<char>(packed >> (8 * i));
                at += 2;
                continue;
            }
        }
        size_t end = at + 1;
        while (end < size && bytes[end] >= 0x30)
            ++end;
        const std::string converted =
            Convert("UTF-8", "GB18030", std::string_view(ansi.data() + at, end - at), Undecodable);
        out.resize(written);
        out += converted;
        written = out.size();
        at = end;
        out.resize(written + (size - at) + (size - at) / 2);
    }
    out.resize(written);
    return out;
}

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

std::u32string Utf32Of(const std::string &utf8)
{
    return QString::fromStdString(utf8).toStdU32String();
}

size_t Utf16Length(const std::string &utf8)
{
    return static_cast<size_t>(QString::fromStdString(utf8).size());
}

bool SameCharIgnoringCase(char32_t a, char32_t b)
{
    return QString::fromUcs4(&a, 1).compare(QString::fromUcs4(&b, 1), Qt::CaseInsensitive) == 0;
}
