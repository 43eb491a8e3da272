// Colours as the framework keeps them: a 32-bit value in $00BBGGRR order (red in the low byte),
// system colours as $FF0000nn indexes into one fixed table of the classic Windows standard scheme,
// so every default look is the same on every desktop. Conversions to and from QColor.
#pragma once

#include <cstdint>

#include <QColor>

using TColor = int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);  // high byte of a system colour

// System colour indexes (the platform's COLOR_* numbers).
constexpr int COLOR_SCROLLBAR = 0;                 // scroll-bar gray area
constexpr int COLOR_BACKGROUND = 1;                // desktop
constexpr int COLOR_ACTIVECAPTION = 2;             // active title bar
constexpr int COLOR_INACTIVECAPTION = 3;           // inactive title bar
constexpr int COLOR_MENU = 4;                      // menu background
constexpr int COLOR_WINDOW = 5;                    // window background
constexpr int COLOR_WINDOWFRAME = 6;               // window frame
constexpr int COLOR_MENUTEXT = 7;                  // menu text
constexpr int COLOR_WINDOWTEXT = 8;                // window text
constexpr int COLOR_CAPTIONTEXT = 9;               // title bar text
constexpr int COLOR_ACTIVEBORDER = 10;             // active window border
constexpr int COLOR_INACTIVEBORDER = 11;           // inactive window border
constexpr int COLOR_APPWORKSPACE = 12;             // MDI background
constexpr int COLOR_HIGHLIGHT = 13;                // selected item background
constexpr int COLOR_HIGHLIGHTTEXT = 14;            // selected item text
constexpr int COLOR_BTNFACE = 15;                  // face of three-dimensional parts
constexpr int COLOR_BTNSHADOW = 16;                // shadow edge of three-dimensional parts
constexpr int COLOR_GRAYTEXT = 17;                 // disabled text
constexpr int COLOR_BTNTEXT = 18;                  // push-button text
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;      // inactive title bar text
constexpr int COLOR_BTNHIGHLIGHT = 20;             // light edge of three-dimensional parts
constexpr int COLOR_3DDKSHADOW = 21;               // dark shadow
constexpr int COLOR_3DLIGHT = 22;                  // light edge, inner
constexpr int COLOR_INFOTEXT = 23;                 // tool-tip text
constexpr int COLOR_INFOBK = 24;                   // tool-tip background
constexpr int COLOR_HOTLIGHT = 26;                 // hot-tracked item
constexpr int COLOR_GRADIENTACTIVECAPTION = 27;    // right end of an active title bar gradient
constexpr int COLOR_GRADIENTINACTIVECAPTION = 28;  // right end of an inactive title bar gradient
constexpr int COLOR_MENUHILIGHT = 29;              // flat menu highlight
constexpr int COLOR_MENUBAR = 30;                  // flat menu bar background
constexpr int COLOR_ENDCOLORS = 30;                // last index of the table

// Standard colours.
constexpr TColor clBlack = 0x000000;       // black
constexpr TColor clMaroon = 0x000080;      // dark red
constexpr TColor clGreen = 0x008000;       // dark green
constexpr TColor clOlive = 0x008080;       // dark yellow
constexpr TColor clNavy = 0x800000;        // dark blue
constexpr TColor clPurple = 0x800080;      // dark magenta
constexpr TColor clTeal = 0x808000;        // dark cyan
constexpr TColor clGray = 0x808080;        // mid gray
constexpr TColor clSilver = 0xC0C0C0;      // light gray
constexpr TColor clRed = 0x0000FF;         // red
constexpr TColor clLime = 0x00FF00;        // green
constexpr TColor clYellow = 0x00FFFF;      // yellow
constexpr TColor clBlue = 0xFF0000;        // blue
constexpr TColor clFuchsia = 0xFF00FF;     // magenta
constexpr TColor clAqua = 0xFFFF00;        // cyan
constexpr TColor clLtGray = 0xC0C0C0;      // same as clSilver
constexpr TColor clDkGray = 0x808080;      // same as clGray
constexpr TColor clWhite = 0xFFFFFF;       // white
constexpr TColor clMoneyGreen = 0xC0DCC0;  // pale green
constexpr TColor clSkyBlue = 0xF0CAA6;     // pale blue
constexpr TColor clCream = 0xF0FBFF;       // pale yellow
constexpr TColor clMedGray = 0xA4A0A0;     // medium gray
constexpr TColor clNone = 0x1FFFFFFF;      // no colour (transparent where a part allows it)
constexpr TColor clDefault = 0x20000000;   // the part's own default colour

// System colours: resolved by ColorToRGB through the fixed table.
constexpr TColor clScrollBar = clSystemColor | COLOR_SCROLLBAR;                              // $C0C0C0
constexpr TColor clBackground = clSystemColor | COLOR_BACKGROUND;                            // $808000
constexpr TColor clActiveCaption = clSystemColor | COLOR_ACTIVECAPTION;                      // $800000
constexpr TColor clInactiveCaption = clSystemColor | COLOR_INACTIVECAPTION;                  // $808080
constexpr TColor clMenu = clSystemColor | COLOR_MENU;                                        // $C0C0C0
constexpr TColor clWindow = clSystemColor | COLOR_WINDOW;                                    // $FFFFFF
constexpr TColor clWindowFrame = clSystemColor | COLOR_WINDOWFRAME;                          // $000000
constexpr TColor clMenuText = clSystemColor | COLOR_MENUTEXT;                                // $000000
constexpr TColor clWindowText = clSystemColor | COLOR_WINDOWTEXT;                            // $000000
constexpr TColor clCaptionText = clSystemColor | COLOR_CAPTIONTEXT;                          // $FFFFFF
constexpr TColor clActiveBorder = clSystemColor | COLOR_ACTIVEBORDER;                        // $C0C0C0
constexpr TColor clInactiveBorder = clSystemColor | COLOR_INACTIVEBORDER;                    // $C0C0C0
constexpr TColor clAppWorkSpace = clSystemColor | COLOR_APPWORKSPACE;                        // $808080
constexpr TColor clHighlight = clSystemColor | COLOR_HIGHLIGHT;                              // $800000
constexpr TColor clHighlightText = clSystemColor | COLOR_HIGHLIGHTTEXT;                      // $FFFFFF
constexpr TColor clBtnFace = clSystemColor | COLOR_BTNFACE;                                  // $C0C0C0
constexpr TColor clBtnShadow = clSystemColor | COLOR_BTNSHADOW;                              // $808080
constexpr TColor clGrayText = clSystemColor | COLOR_GRAYTEXT;                                // $808080
constexpr TColor clBtnText = clSystemColor | COLOR_BTNTEXT;                                  // $000000
constexpr TColor clInactiveCaptionText = clSystemColor | COLOR_INACTIVECAPTIONTEXT;          // $C0C0C0
constexpr TColor clBtnHighlight = clSystemColor | COLOR_BTNHIGHLIGHT;                        // $FFFFFF
constexpr TColor cl3DDkShadow = clSystemColor | COLOR_3DDKSHADOW;                            // $000000
constexpr TColor cl3DLight = clSystemColor | COLOR_3DLIGHT;                                  // $C0C0C0
constexpr TColor clInfoText = clSystemColor | COLOR_INFOTEXT;                                // $000000
constexpr TColor clInfoBk = clSystemColor | COLOR_INFOBK;                                    // $E1FFFF
constexpr TColor clHotLight = clSystemColor | COLOR_HOTLIGHT;                                // $800000
constexpr TColor clGradientActiveCaption = clSystemColor | COLOR_GRADIENTACTIVECAPTION;      // $D08410
constexpr TColor clGradientInactiveCaption = clSystemColor | COLOR_GRADIENTINACTIVECAPTION;  // $B5B5B5
constexpr TColor clMenuHighlight = clSystemColor | COLOR_MENUHILIGHT;                        // $800000
constexpr TColor clMenuBar = clSystemColor | COLOR_MENUBAR;                                  // $C0C0C0

// The system-colour table entry for a COLOR_* index ($00BBGGRR); black outside the table.
TColor GetSysColor(int index);
// The program's theme lends its colours to the table, so plain controls on its windows take the
// theme's face and text; RestoreSysColors brings back the classic values. Controls hear of it
// through CM_SYSCOLORCHANGE.
void SetSysColor(int index, TColor color);
void RestoreSysColors();
// A system colour resolved through the table; any other value is returned unchanged.
TColor ColorToRGB(TColor color);

constexpr TColor RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

QColor ToQColor(TColor color);    // resolves system colours; opaque
TColor FromQColor(const QColor &color);  // alpha dropped
