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
    return QFontInfo(QFont(QString::fromStdString(name))).family();
}

TFont::TFont()
    : name_("Tahoma"), height_(kDefaultHeight), color_(clWindowText), charset_(DEFAULT_CHARSET)
{
}

TFont::TFont(const TFont &other)
    : name_(other.name_), height_(other.height_), style_(other.style_), color_(other.color_),
      charset_(other.charset_), pitch_(other.pitch_)
{
}

TFont &TFont::operator=(const TFont &other)
{
    if (this != &other) {
        name_ = other.name_;
        height_ = other.height_;
        style_ = other.style_;
        color_ = other.color_;
        charset_ = other.charset_;
        pitch_ = other.pitch_;
    }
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
    if (name.empty() || name == name_)
        return;
    name_ = name;
    Changed();
}

void TFont::SetHeight(int height)
{
    if (height == height_)
        return;
    height_ = height;
    Changed();
}

int TFont::Size() const
{
    return static_cast<int>(Round(-static_cast<double>(height_) * 72 / ScreenPixelsPerInch));
}

void TFont::SetSize(int points)
{
    SetHeight(-static_cast<int>(Round(static_cast<double>(points) * ScreenPixelsPerInch / 72)));
}

void TFont::SetStyle(TFontStyles style)
{
    if (style == style_)
        return;
    style_ = style;
    Changed();
}

void TFont::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    Changed();
}

void TFont::SetCharset(TFontCharset charset)
{
    if (charset == charset_)
        return;
    charset_ = charset;
    Changed();
}

void TFont::SetPitch(TFontPitch pitch)
{
    if (pitch == pitch_)
        return;
    pitch_ = pitch;
    Changed();
}

QFont TFont::ToQFont() const
{
    QFont f(QString::fromStdString(name_));
    f.setBold(style_.Contains(fsBold));
    f.setItalic(style_.Contains(fsItalic));
    f.setUnderline(style_.Contains(fsUnderline));
    f.setStrikeOut(style_.Contains(fsStrikeOut));
    if (pitch_ == fpFixed)
        f.setFixedPitch(true);
    if (height_ < 0)
        f.setPixelSize(-height_);
    else if (height_ > 0)
        f.setPixelSize(PixelSizeForCell(f, height_));
    else
        f.setPixelSize(kZeroHeightPixels);
    return f;
}

bool operator==(const TFont &a, const TFont &b)
{
    return a.Name() == b.Name() && a.Height() == b.Height() && a.Style() == b.Style() &&
           a.Color() == b.Color() && a.Charset() == b.Charset() && a.Pitch() == b.Pitch();
}
