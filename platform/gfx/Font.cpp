/*
 * Implements TFont: each setter changes one field and calls OnChange only when the value differs,
 * and ToQFont turns the description into a QFont at a pixel size. Heights follow the sign rule, so
 * a positive cell height goes through PixelSizeForCell. That search is cached per family, cell,
 * bold and italic behind a mutex.
 */
#include "platform/gfx/Font.h"

#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include <QFontInfo>
#include <QFontMetrics>

#include "platform/core/SysUtils.h"

namespace {

constexpr int kDefaultHeight = -11;  // 8 points at 96 pixels per inch
constexpr int kZeroHeightPixels = 13; // a height of 0 asks for the desktop's default size

// The pixel size (em height) whose cell height is closest to `cell` without exceeding it.
int PixelSizeForCell(const QFont &base, int cell)
{
    using Key = std::tuple<QString, int, bool, bool>;
    // The cache is shared across threads behind `guard`, and entries are never removed.
    static std::map<Key, int> cache;
    static std::mutex guard;
    const Key key{base.family(), cell, base.bold(), base.italic()};
    std::lock_guard lock(guard);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;

    QFont f(base);
    auto cellOf = [&](int px) {
        f.setPixelSize(px);
        return QFontMetrics(f).height();
    };
    int px = cell;
    const int probe = cellOf(px);
    // The first guess scales by how far one probe overshoots: for cell 16 and a probe height of
    // 19, px = round(256 / 19) = 13. The two loops then settle on the largest px whose height
    // still fits.
    if (probe > 0)
        px = std::max(1, static_cast<int>(std::lround(static_cast<double>(cell) * cell / probe)));
    while (px > 1 && cellOf(px) > cell)
        --px;
    while (cellOf(px + 1) <= cell)
        ++px;
    cache[key] = px;
    return px;
}

}  // namespace

QString ResolveFontFamily(const std::string &name)
{
    // QFontInfo reports the family the font system actually matched, not the requested name.
    return QFontInfo(QFont(QString::fromStdString(name))).family();
}

TFont::TFont()
    : FName("Tahoma"), FHeight(kDefaultHeight), FColor(clWindowText), FCharset(DEFAULT_CHARSET)
{
}

// OnChange is not copied, and constructing a copy runs no change.
TFont::TFont(const TFont &other)
    : FName(other.FName), FHeight(other.FHeight), FStyle(other.FStyle), FColor(other.FColor),
      FCharset(other.FCharset), FPitch(other.FPitch)
{
}

TFont &TFont::operator=(const TFont &other)
{
    if (this != &other) {
        FName = other.FName;
        FHeight = other.FHeight;
        FStyle = other.FStyle;
        FColor = other.FColor;
        FCharset = other.FCharset;
        FPitch = other.FPitch;
    }
    // The target keeps its own OnChange, which runs once after the copy.
    Changed();
    return *this;
}

void TFont::Changed()
{
    if (OnChange)
        OnChange();
}

void TFont::SetName(const std::string &name)
{
    // An empty name is ignored, so this setter never makes FName empty.
    if (name.empty() || name == FName)
        return;
    FName = name;
    Changed();
}

void TFont::SetHeight(int height)
{
    if (height == FHeight)
        return;
    FHeight = height;
    Changed();
}

int TFont::Size() const
{
    // A height of -11 gives 11 * 72 / 96 = 8.25, rounded to 8 points; a positive (cell) height
    // gives a negative size.
    return static_cast<int>(Round(-static_cast<double>(FHeight) * 72 / ScreenPixelsPerInch));
}

void TFont::SetSize(int points)
{
    // 8 points gives 8 * 96 / 72 = 10.67, rounded to 11 and stored as -11.
    SetHeight(-static_cast<int>(Round(static_cast<double>(points) * ScreenPixelsPerInch / 72)));
}

void TFont::SetStyle(TFontStyles style)
{
    if (style == FStyle)
        return;
    FStyle = style;
    Changed();
}

void TFont::SetColor(TColor color)
{
    if (color == FColor)
        return;
    FColor = color;
    Changed();
}

void TFont::SetCharset(TFontCharset charset)
{
    if (charset == FCharset)
        return;
    FCharset = charset;
    Changed();
}

void TFont::SetPitch(TFontPitch pitch)
{
    if (pitch == FPitch)
        return;
    FPitch = pitch;
    Changed();
}

QFont TFont::ToQFont() const
{
    QFont f(QString::fromStdString(FName));
    f.setBold(FStyle.Contains(fsBold));
    f.setItalic(FStyle.Contains(fsItalic));
    f.setUnderline(FStyle.Contains(fsUnderline));
    f.setStrikeOut(FStyle.Contains(fsStrikeOut));
    if (FPitch == fpFixed)
        f.setFixedPitch(true);
    // A negative height is the pixel size itself, a positive one is searched for as a cell height,
    // and zero uses a fixed size.
    if (FHeight < 0)
        f.setPixelSize(-FHeight);
    else if (FHeight > 0)
        f.setPixelSize(PixelSizeForCell(f, FHeight));
    else
        f.setPixelSize(kZeroHeightPixels);
    return f;
}

bool operator==(const TFont &a, const TFont &b)
{
    return a.Name() == b.Name() && a.Height() == b.Height() && a.Style() == b.Style() &&
           a.Color() == b.Color() && a.Charset() == b.Charset() && a.Pitch() == b.Pitch();
}

int TextAdvance(const TFont &font, const std::string &text)
{
    // Builds a fresh QFont on each call.
    return QFontMetrics(font.ToQFont()).horizontalAdvance(QString::fromStdString(text));
}
