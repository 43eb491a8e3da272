// Fonts with the framework's semantics: a name, a height in pixels (positive = cell height,
// negative = character height), a point size at 96 pixels per inch, a style set, a colour and a
// character set. Font names the Windows desktop knows ("Arial", "Tahoma", "宋体", ...) resolve to
// installed families through fontconfig; Chinese text falls back to a CJK family.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include <QFont>

#include "platform/gfx/Color.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A set of TFontStyle values, as the framework's set type.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(std::initializer_list<TFontStyle> styles)
    {
        for (TFontStyle s : styles)
            FBits |= Bit(s);
    }
    constexpr bool Contains(TFontStyle s) const { return (FBits & Bit(s)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr TFontStyles &Include(TFontStyle s) { FBits |= Bit(s); return *this; }
    constexpr TFontStyles operator+(TFontStyles o) const { TFontStyles r; r.FBits = FBits | o.FBits; return r; }
    constexpr TFontStyles operator-(TFontStyles o) const { TFontStyles r; r.FBits = FBits & ~o.FBits; return r; }
    constexpr uint8_t Bits() const { return FBits; }
    friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

private:
    static constexpr uint8_t Bit(TFontStyle s) { return static_cast<uint8_t>(1u << s); }
    uint8_t FBits = 0;
};

using TFontCharset = uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;      // Western
constexpr TFontCharset DEFAULT_CHARSET = 1;   // the system's default
constexpr TFontCharset SYMBOL_CHARSET = 2;    // symbol fonts
constexpr TFontCharset GB2312_CHARSET = 134;  // simplified Chinese

enum TFontPitch { fpDefault, fpVariable, fpFixed };

constexpr int ScreenPixelsPerInch = 96;  // the logical resolution every size is converted at

// A font description; every change runs OnChange.
class TFont {
public:
    TFont();  // "Tahoma", height -11 (8 points), no style, clWindowText, DEFAULT_CHARSET
    TFont(const TFont &other);
    TFont &operator=(const TFont &other);  // copies the description and runs OnChange

    void Assign(const TFont &other) { *this = other; }

    const std::string &Name() const { return FName; }
    void SetName(const std::string &name);
    int Height() const { return FHeight; }
    void SetHeight(int height);
    int Size() const;  // points: -Height * 72 / 96, rounded
    void SetSize(int points);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset charset);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch pitch);

    QFont ToQFont() const;  // the installed family at the pixel size the height asks for

    std::function<void()> OnChange;  // runs after every change

private:
    void Changed();

    std::string FName;
    int FHeight;
    TFontStyles FStyle;
    TColor FColor;
    TFontCharset FCharset;
    TFontPitch FPitch = fpDefault;
};

bool operator==(const TFont &a, const TFont &b);
// The width in pixels of `text` set in `font` on one line, measured without a canvas.
int TextAdvance(const TFont &font, const std::string &text);  // same description (OnChange not compared)

// The installed family a Windows font name stands for (fontconfig's best match, or the name).
QString ResolveFontFamily(const std::string &name);
