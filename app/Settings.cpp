/*
 * Reads and writes Config.ini through a fresh TIniFile in each call, so the functions share no
 * state beyond the file itself. The day rule ties "Call Setting" to "Date" "Now": RenewSettingsDay
 * erases the list when the day changes, StoreAcknowledged rewrites the date together with the
 * list, and LoadAcknowledged trusts the list only when that date is today. Colours go through one
 * name table in both directions, with a "$" hex form for unnamed values. The password is kept as a
 * one-line string list in a binary value.
 */
#include "app/Settings.h"

#include <cstdio>
#include <utility>

#include "platform/core/DateTime.h"
#include "platform/core/IniFile.h"
#include "platform/core/Stream.h"
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"

namespace {

// The colour names the file knows, in the order the first name of a value wins.
const std::pair<TColor, const char *> ColorNames[] = {
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"}, {clCream, "clCream"},
    {clMedGray, "clMedGray"}, {clActiveBorder, "clActiveBorder"}, {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"}, {clBackground, "clBackground"}, {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"}, {clBtnShadow, "clBtnShadow"}, {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"}, {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"}, {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"}, {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"}, {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"}, {clInfoBk, "clInfoBk"}, {clInfoText, "clInfoText"},
    {clMenu, "clMenu"}, {clMenuBar, "clMenuBar"}, {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"}, {clNone, "clNone"}, {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"}, {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"}, {clWindowText, "clWindowText"},
};

TColor ReadColor(TIniFile &ini, const char *key)
{
    // The file the program writes always holds both colours; a hand-edited or damaged one reads as
    // white instead of stopping the start.
    return SettingTextToColor(ini.ReadString(secColor, key, "")).value_or(clWhite);
}

}  // namespace

std::string TodayText() { return DateToStr(Date()); }

void WriteNewSettings(const std::string &path, const TRect &bounds)
{
    TIniFile ini(path);
    ini.WriteInteger(secForm, "Top", bounds.Top);
    ini.WriteInteger(secForm, "Left", bounds.Left);
    ini.WriteInteger(secForm, "Width", bounds.Width());
    ini.WriteInteger(secForm, "Height", bounds.Height());
    ini.WriteString(secColor, "Window", ColorToSettingText(clWhite));
    ini.WriteString(secColor, "Tree", ColorToSettingText(clWhite));
    ini.WriteString(secDate, "Now", TodayText());
}

void RenewSettingsDay(const std::string &path)
{
    TIniFile ini(path);
    std::string day = ini.ReadString(secDate, "Now", "");
    // For example, a file last written yesterday holds yesterday's text here, so the list is
    // erased and today is written. Because the dates are compared as text, a changed short-date
    // format also counts as a new day.
    if (day.empty()) {
        ini.WriteString(secDate, "Now", TodayText());
    } else if (day != TodayText()) {
        ini.EraseSection(secCallSetting);
        ini.WriteString(secDate, "Now", TodayText());
    }
}

MainSettings ReadMainSettings(const std::string &path)
{
    TIniFile ini(path);
    MainSettings s;
    s.Top = ini.ReadInteger(secForm, "Top", 0);
    s.Left = ini.ReadInteger(secForm, "Left", 0);
    s.Width = ini.ReadInteger(secForm, "Width", 0);
    s.Height = ini.ReadInteger(secForm, "Height", 0);
    s.Maximized = ini.ReadBool(secForm, "MAX", false);
    s.ShowFindEvent = ini.ReadBool(secSetting, "Show SR", false);
    s.ShowFindText = ini.ReadBool(secSetting, "SR Text", false);
    int panel = ini.ReadInteger(secPanel, "Width", 0);
    // A value of 0 and a missing key both mean the default, so a "Width" of 0 gives 170.
    s.PanelWidth = panel == 0 ? DefaultPanelWidth : panel;
    // A missing key is the setting's default (on), as on the first start: a file written without
    // it must not silence the reminders the user never silenced.
    s.SoundOn = ini.ReadBool(secSound, "On", true);
    s.RootBold = ini.ReadBool(secTreeView, "Bold", false);
    s.WindowColor = ReadColor(ini, "Window");
    s.TreeColor = ReadColor(ini, "Tree");

    try {
        // The day rule runs on its own TIniFile while this one is still open. A refused write is
        // recorded rather than thrown, so the settings already read are still returned.
        RenewSettingsDay(path);
    } catch (const EIniFileException &failure) {
        s.DayNotWritten = failure.Message();
    }

    std::string fontName = ini.ReadString(secSetting, "Font Name", "");
    s.FontName = fontName.empty() ? DefaultEditorFontName : fontName;
    std::string fontColor = ini.ReadString(secSetting, "Font Color", "");
    // An empty text is black without any parsing, and a text that parses as neither a name nor a
    // number is black too.
    s.FontColor = fontColor.empty() ? clBlack : SettingTextToColor(fontColor).value_or(clBlack);
    int fontSize = ini.ReadInteger(secSetting, "Font Size", 0);
    // A size of 0 or a missing key gives 8, just as the panel width falls back to its default.
    s.FontSize = fontSize == 0 ? DefaultEditorFontSize : fontSize;
    s.ExitPassword = ini.ReadBool(secSetting, "IsPS", false);
    return s;
}

void WriteWindowBounds(const std::string &path, const TRect &bounds, bool maximized)
{
    TIniFile ini(path);
    ini.WriteBool(secForm, "MAX", maximized);
    ini.WriteInteger(secForm, "Top", bounds.Top);
    ini.WriteInteger(secForm, "Left", bounds.Left);
    ini.WriteInteger(secForm, "Width", bounds.Width());
    ini.WriteInteger(secForm, "Height", bounds.Height());
}

void StoreAcknowledged(const std::string &path, const TStringList &shown)
{
    TMemoryStream stream;
    shown.SaveToStream(stream);
    stream.SetPosition(0);
    TIniFile ini(path);
    // Erasing first drops any other key left in the section. Writing today's date beside the list
    // is what lets LoadAcknowledged accept the list on a later start that same day.
    ini.EraseSection(secCallSetting);
    ini.WriteString(secDate, "Now", TodayText());
    ini.WriteBinaryStream(secCallSetting, "Called", stream);
}

void LoadAcknowledged(const std::string &path, TStringList &shown)
{
    try {
        TIniFile ini(path);
        // The list is cleared before the date check, so every early return, and the catch, leave
        // it empty rather than holding earlier entries.
        shown.Clear();
        if (ini.ReadString(secDate, "Now", "") != TodayText())
            return;  // yesterday's list, left by a day change the file refused: nothing is acknowledged today
        TMemoryStream stream;
        ini.ReadBinaryStream(secCallSetting, "Called", stream);
        stream.SetPosition(0);
        shown.LoadFromStream(stream);
    } catch (const std::exception &) {
        shown.Clear();  // an unreadable list only means nothing counts as acknowledged yet
    }
}

std::optional<std::string> ReadStoredPassword(const std::string &path)
{
    TIniFile ini(path);
    TMemoryStream stream;
    ini.ReadBinaryStream(secSetting, "PS", stream);
    stream.SetPosition(0);
    TStringList lines;
    lines.LoadFromStream(stream);
    // A missing key loads an empty stream and therefore an empty list, which reads as no password
    // at all; only the first line counts.
    if (lines.Count() == 0)
        return std::nullopt;
    return lines[0];
}

void SaveStoredPassword(const std::string &path, const std::string &password)
{
    TStringList lines;
    lines.Add(password);
    TMemoryStream stream;
    lines.SaveToStream(stream);
    stream.SetPosition(0);
    TIniFile ini(path);
    ini.WriteBinaryStream(secSetting, "PS", stream);
}

std::string ColorToSettingText(TColor color)
{
    // Named values are tried first; anything else is written in hex, so 0x00123456 becomes
    // "$00123456". The 16-byte buffer holds those 9 characters and the terminator.
    for (const auto &[value, name] : ColorNames)
        if (value == color)
            return name;
    char text[16];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(color));
    return text;
}

std::optional<TColor> SettingTextToColor(const std::string &text)
{
    std::string trimmed = Trim(text);
    // Names are compared without regard to case after trimming, so " clwhite " reads as clWhite.
    for (const auto &[value, name] : ColorNames)
        if (SameText(trimmed, name))
            return value;
    int value = 0;
    // Text that is not a name goes to TryStrToInt, which reads the written "$" form and decimal.
    // Empty or unparsable text gives nothing, which lets callers pick their own default.
    if (trimmed.empty() || !TryStrToInt(trimmed, value))
        return std::nullopt;
    return static_cast<TColor>(value);
}
