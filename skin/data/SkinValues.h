// Skin value syntax: the text forms skin.ini uses for rectangles, points, booleans, font styles,
// alignments and numbered lists, read and written through any ini file, and the small rectangle and
// point predicates every skinned part uses to decide whether a skin value is set. The edge behaviour
// (minus signs dropped, a point with one zero coordinate unset, a present but empty rectangle or
// point a conversion error) is what stored skins were made against.
#pragma once

#include <string>

#include "platform/ui/controls/Label.h"  // TAlignment
#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"

constexpr int kMaxSkinListCount = 4096;  // most items read from one count a skin file gives

TRect ParseRect(const std::string &text);    // EConvertError when a piece has no digit
TPoint ParsePoint(const std::string &text);  // EConvertError when a piece has no digit
std::string RectToText(const TRect &r);      // "L,T,R,B" with minus signs kept
std::string PointToText(const TPoint &p);    // "X,Y"
TFontStyles ParseFontStyles(const std::string &text);
std::string FontStylesToText(TFontStyles styles);
TAlignment ParseAlignment(const std::string &text);
std::string AlignmentToText(TAlignment alignment);

TRect ReadRect(TCustomIniFile &ini, const std::string &section, const std::string &key);
TPoint ReadPoint(TCustomIniFile &ini, const std::string &section, const std::string &key);
bool ReadBoolean(TCustomIniFile &ini, const std::string &section, const std::string &key);
TFontStyles ReadFontStyles(TCustomIniFile &ini, const std::string &section, const std::string &key);
TAlignment ReadAlignment(TCustomIniFile &ini, const std::string &section, const std::string &key);
// Appends the items of the numbered list `ident` ("<ident>count", then keys "0", "1", ...); a
// negative count reads none, and no more than kMaxSkinListCount are read.
void ReadStrings(TCustomIniFile &ini, const std::string &section, const std::string &ident, TStringList &list);

void WriteRect(TCustomIniFile &ini, const std::string &section, const std::string &key, const TRect &value);
void WritePoint(TCustomIniFile &ini, const std::string &section, const std::string &key, const TPoint &value);
void WriteBoolean(TCustomIniFile &ini, const std::string &section, const std::string &key, bool value);
void WriteFontStyles(TCustomIniFile &ini, const std::string &section, const std::string &key, TFontStyles value);
void WriteAlignment(TCustomIniFile &ini, const std::string &section, const std::string &key, TAlignment value);

TRect NullRect();
bool IsNullRect(const TRect &r);    // Right - Left < 1 or Bottom - Top < 1
bool IsNullPoint(const TPoint &p);  // X = 0 or Y = 0
bool PointInRect(const TRect &r, const TPoint &p);   // all four edges count as inside
bool RectInRect(const TRect &r1, const TRect &r2);   // both corners of r1 pass PtInRect against r2
bool EqRects(const TRect &a, const TRect &b);
int RectWidth(const TRect &r);
int RectHeight(const TRect &r);
