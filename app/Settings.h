// Config.ini, the program's one settings file: its sections and keys, the defaults that stand in for
// a missing value, the first-start writes, the day-change rule, the acknowledged-reminder list and
// the remembered password. Nothing is cached: every function opens the file, reads or writes the
// keys it names and closes it again, so each write reaches the disk at once. A write the system
// refuses raises EIniFileException naming the file and the cause.
#pragma once

#include <optional>
#include <string>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

class TStringList;

// Sections.
inline constexpr const char *secForm = "Form";                // main window bounds, theme, log-in picture
inline constexpr const char *secColor = "Color";              // editor and tree backgrounds
inline constexpr const char *secDate = "Date";                // the day "Call Setting" is valid for
inline constexpr const char *secCallSetting = "Call Setting";  // reminders acknowledged that day
inline constexpr const char *secSetting = "Setting";          // options, fonts, log-in switches
inline constexpr const char *secPanel = "Panel";              // left panel width
inline constexpr const char *secSound = "Sound";              // reminder sound switch
inline constexpr const char *secTreeView = "TreeView";        // bold top-level events
inline constexpr const char *secPrinter = "Printer";          // chosen printer

constexpr int DefaultPanelWidth = 170;          // "Panel" "Width" 0 or missing
constexpr int DefaultEditorFontSize = 8;        // "Setting" "Font Size" 0 or missing
inline constexpr const char *DefaultEditorFontName = "Arial";  // "Setting" "Font Name" empty

// What the main window reads from an existing settings file at creation, defaults applied.
struct MainSettings {
    int Top = 0, Left = 0, Width = 0, Height = 0;  // "Form" bounds
    bool Maximized = false;                        // "Form" "MAX"
    bool ShowFindEvent = false;                    // "Setting" "Show SR"
    bool ShowFindText = false;                     // "Setting" "SR Text"
    int PanelWidth = DefaultPanelWidth;            // "Panel" "Width"
    bool SoundOn = false;                          // "Sound" "On"
    bool RootBold = false;                         // "TreeView" "Bold"
    TColor WindowColor = clWhite;                  // "Color" "Window"; white when missing or unreadable
    TColor TreeColor = clWhite;                    // "Color" "Tree"; likewise
    std::string FontName = DefaultEditorFontName;  // "Setting" "Font Name"
    TColor FontColor = clBlack;                    // "Setting" "Font Color"
    int FontSize = DefaultEditorFontSize;          // "Setting" "Font Size"
    bool ExitPassword = false;                     // "Setting" "IsPS"
    std::string DayNotWritten;                     // why the day change could not be written; empty when it was
};

// Today's date as the file keeps it (short date format, compared as text only).
std::string TodayText();

// First start: the window's designed bounds, both colours "clWhite" and today's date.
void WriteNewSettings(const std::string &path, const TRect &bounds);
// The day-change rule: an empty "Date" "Now" gets today; a different day erases "Call Setting" and
// writes today. Nothing is written when the file already holds today.
void RenewSettingsDay(const std::string &path);
// Reads every key the main window applies (the theme is loaded apart), in its order, and applies the
// day-change rule on the way. A day change the file refuses is kept in DayNotWritten: the settings
// read stand all the same.
MainSettings ReadMainSettings(const std::string &path);
// The main window's bounds and maximised state at a normal close.
void WriteWindowBounds(const std::string &path, const TRect &bounds, bool maximized);

// Stores the acknowledged list: erase "Call Setting", write today into "Date" "Now", write the list's
// text (one id per line, CR LF each) as "Call Setting" "Called".
void StoreAcknowledged(const std::string &path, const TStringList &shown);
// Loads "Call Setting" "Called" into `shown`; anything unreadable, or a list of another day than
// today (its day change could not be written), leaves it empty.
void LoadAcknowledged(const std::string &path, TStringList &shown);

// The remembered password ("Setting" "PS"): line 0 of the stored one-line list, nothing when the key
// is missing or the list is empty.
std::optional<std::string> ReadStoredPassword(const std::string &path);
// Stores `password` as a one-line list (its 8-bit bytes followed by CR LF) in hexadecimal digits.
void SaveStoredPassword(const std::string &path, const std::string &password);

// Colours in the file's text form: a constant name such as "clWhite" where the colour has one, else
// "$" and eight hexadecimal digits. Reading also takes decimal; nothing for an unreadable text.
std::string ColorToSettingText(TColor color);
std::optional<TColor> SettingTextToColor(const std::string &text);
