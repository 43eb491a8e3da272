/*
 * Converts the text values of a skin.ini to rectangles, points, font styles and alignments and
 * back, and reads and writes them through TCustomIniFile. Parsing keeps only digits and commas, so
 * it ignores spacing but drops signs. Reading wraps conversion failures in an EConvertError that
 * names the section, key and value. The remaining functions are small rectangle and point helpers.
 */
#include "skin/data/SkinValues.h"

#include <algorithm>
#include <vector>

#include "platform/core/SysUtils.h"

namespace {

// Splits at commas keeping only decimal digits, as stored skins expect: "-5" reads as 5 and
// "1 2" as 12. Pieces without digits stay empty and fail in StrToInt.
std::vector<std::string> DigitPieces(const std::string &text)
{
    // Starts with one empty piece so that every comma opens a new one. "10,20,30,40" gives four
    // pieces, and a trailing comma adds an empty piece.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == ',')
            pieces.emplace_back();
        else if (c >= '0' && c <= '9')
            pieces.back() += c;
    }
    return pieces;
}

// An index past the last piece counts as an empty piece. ParseRect on "1,2" therefore fails at
// piece 2 instead of filling zeros, while extra pieces such as the fifth in "1,2,3,4,5" are
// ignored.
int PieceValue(const std::vector<std::string> &pieces, size_t index)
{
    return StrToInt(index < pieces.size() ? pieces[index] : std::string());
}

struct StyleWord {
    TFontStyle style;
    const char *word;
};
// This order fixes the order FontStylesToText writes, so all four styles give
// "fsbold,fsitalic,fsunderline,fsstrikeout".
constexpr StyleWord kStyleWords[] = {
    {fsBold, "fsbold"}, {fsItalic, "fsitalic"}, {fsUnderline, "fsunderline"}, {fsStrikeOut, "fsstrikeout"}};

}  // namespace

TRect ParseRect(const std::string &text)
{
    const auto pieces = DigitPieces(text);
    TRect r;
    r.Left = PieceValue(pieces, 0);
    r.Top = PieceValue(pieces, 1);
    r.Right = PieceValue(pieces, 2);
    r.Bottom = PieceValue(pieces, 3);
    return r;
}

TPoint ParsePoint(const std::string &text)
{
    const auto pieces = DigitPieces(text);
    TPoint p;
    p.X = PieceValue(pieces, 0);
    p.Y = PieceValue(pieces, 1);
    return p;
}

std::string RectToText(const TRect &r)
{
    return IntToStr(r.Left) + "," + IntToStr(r.Top) + "," + IntToStr(r.Right) + "," + IntToStr(r.Bottom);
}

std::string PointToText(const TPoint &p) { return IntToStr(p.X) + "," + IntToStr(p.Y); }

// Substring search, case-sensitive and separator-free: "fsbold fsitalic" gives bold and italic,
// "fsBold" gives nothing, and unknown words are ignored.
TFontStyles ParseFontStyles(const std::string &text)
{
    TFontStyles styles;
    for (const auto &w : kStyleWords)
        if (text.find(w.word) != std::string::npos)
            styles.Include(w.style);
    return styles;
}

// An empty set gives "", which ParseFontStyles reads back as the empty set.
std::string FontStylesToText(TFontStyles styles)
{
    std::string text;
    for (const auto &w : kStyleWords) {
        if (!styles.Contains(w.style))
            continue;
        if (!text.empty())
            text += ",";
        text += w.word;
    }
    return text;
}

// Any text but the two exact words means right-justified, so "taRightJustify", a typo and "" all
// map to taRightJustify.
TAlignment ParseAlignment(const std::string &text)
{
    if (text == "tacenter")
        return taCenter;
    if (text == "taleftjustify")
        return taLeftJustify;
    return taRightJustify;
}

std::string AlignmentToText(TAlignment alignment)
{
    if (alignment == taCenter)
        return "tacenter";
    if (alignment == taLeftJustify)
        return "taleftjustify";
    return "tarightjustify";
}

namespace {

// A conversion error names the section, the key and the value it came from, and what the value
// should have been; the framework's own text follows as detail.
template <class Parse>
auto ParseValue(Parse parse, const std::string &section, const std::string &key, const std::string &text,
                const char *expected)
{
    // Only EConvertError is caught and rethrown with the section, key, raw text, expected form and
    // the original message. Any other exception passes through unchanged.
    try {
        return parse(text);
    } catch (const EConvertError &e) {
        throw EConvertError("[" + section + "] 中 " + key + " 的值 \"" + text + "\" " + expected + "。\n详细信息：" +
                            e.Message());
    }
}

}  // namespace

TRect ReadRect(TCustomIniFile &ini, const std::string &section, const std::string &key)
{
    // An absent key reads as "0,0,0,0", a null rect, so only a present but malformed value throws.
    return ParseValue(ParseRect, section, key, ini.ReadString(section, key, "0,0,0,0"),
                      "不是矩形（要写四个用逗号隔开的整数，如 0,0,10,10）");
}

TPoint ReadPoint(TCustomIniFile &ini, const std::string &section, const std::string &key)
{
    return ParseValue(ParsePoint, section, key, ini.ReadString(section, key, "0,0"),
                      "不是坐标（要写两个用逗号隔开的整数，如 10,20）");
}

bool ReadBoolean(TCustomIniFile &ini, const std::string &section, const std::string &key)
{
    // Only exactly 1 is true; 2 or -1 read as false.
    return ini.ReadInteger(section, key, 0) == 1;
}

TFontStyles ReadFontStyles(TCustomIniFile &ini, const std::string &section, const std::string &key)
{
    return ParseFontStyles(ini.ReadString(section, key, ""));
}

TAlignment ReadAlignment(TCustomIniFile &ini, const std::string &section, const std::string &key)
{
    return ParseAlignment(ini.ReadString(section, key, "tacenter"));
}

void ReadStrings(TCustomIniFile &ini, const std::string &section, const std::string &ident, TStringList &list)
{
    // The count key is ident followed by "count", capped at kMaxSkinListCount. The item keys are
    // "0", "1" and so on without the ident. A zero or negative count adds nothing. Items are
    // appended to list without clearing it.
    const int count = std::min(ini.ReadInteger(section, ident + "count", 0), kMaxSkinListCount);
    for (int i = 0; i < count; ++i)
        list.Add(ini.ReadString(section, IntToStr(i), ""));
}

void WriteRect(TCustomIniFile &ini, const std::string &section, const std::string &key, const TRect &value)
{
    ini.WriteString(section, key, RectToText(value));
}

void WritePoint(TCustomIniFile &ini, const std::string &section, const std::string &key, const TPoint &value)
{
    ini.WriteString(section, key, PointToText(value));
}

void WriteBoolean(TCustomIniFile &ini, const std::string &section, const std::string &key, bool value)
{
    ini.WriteInteger(section, key, value ? 1 : 0);
}

void WriteFontStyles(TCustomIniFile &ini, const std::string &section, const std::string &key, TFontStyles value)
{
    ini.WriteString(section, key, FontStylesToText(value));
}

void WriteAlignment(TCustomIniFile &ini, const std::string &section, const std::string &key, TAlignment value)
{
    ini.WriteString(section, key, AlignmentToText(value));
}

TRect NullRect() { return Rect(0, 0, 0, 0); }

// Tests width and height, so an inverted rect such as 10,10,5,20 (width -5) counts as null too.
bool IsNullRect(const TRect &r) { return r.Right - r.Left < 1 || r.Bottom - r.Top < 1; }

// Either coordinate being zero is enough, so (0,15) counts as null.
bool IsNullPoint(const TPoint &p) { return p.X == 0 || p.Y == 0; }

bool PointInRect(const TRect &r, const TPoint &p)
{
    // All four edges are inclusive: (10,10) lies in 0,0,10,10.
    return p.X >= r.Left && p.X <= r.Right && p.Y >= r.Top && p.Y <= r.Bottom;
}

bool RectInRect(const TRect &r1, const TRect &r2)
{
    // Tests only r1's top-left and bottom-right corners against r2 with PtInRect.
    return PtInRect(r2, r1.TopLeft()) && PtInRect(r2, r1.BottomRight());
}

bool EqRects(const TRect &a, const TRect &b) { return a == b; }

int RectWidth(const TRect &r) { return r.Right - r.Left; }

int RectHeight(const TRect &r) { return r.Bottom - r.Top; }
