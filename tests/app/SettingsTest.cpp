// Config.ini: first-start writes, the day-change rule, the defaults, the stored password's bytes and
// the acknowledged-reminder list.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/IniFile.h"
#include "platform/core/Stream.h"
#include "platform/core/StringList.h"
#include "platform/core/Text.h"

namespace {

// Each test works on a Config.ini in its own temporary folder, with the clock pinned so that
// "today" is 2011/4/6.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Every "Date" "Now" expectation below, "2011/4/6", follows from this time; month and day
        // are written without leading zeros.
        SetClock([] { return EncodeDate(2011, 4, 6) + EncodeTime(9, 30, 0, 0); });
        path = dir.path().toStdString() + "/Config.ini";
    }
    // Restores the real clock so that tests after this one do not see the pinned time.
    void TearDown() override { ResetClock(); }

    void Write(const std::string &text) { WriteFileAtomically(path, ToAnsi(text)); }  // files are 8-bit
    std::string Read(const char *section, const char *key) { return TIniFile(path).ReadString(section, key, "<none>"); }

    QTemporaryDir dir;
    std::string path;
};

TEST_F(SettingsTest, FirstStartWritesBoundsWhiteColoursAndToday)
{
    // Bounds are given as left, top, width and height; the file writes Top before Left.
    WriteNewSettings(path, Bounds(251, 136, 748, 450));
    TStringList sections;
    TIniFile(path).ReadSections(sections);
    EXPECT_EQ(sections.Text(), "Form\r\nColor\r\nDate\r\n");
    TStringList form;
    TIniFile(path).ReadSectionValues("Form", form);
    EXPECT_EQ(form.Text(), "Top=136\r\nLeft=251\r\nWidth=748\r\nHeight=450\r\n");
    EXPECT_EQ(Read("Color", "Window"), "clWhite");
    EXPECT_EQ(Read("Color", "Tree"), "clWhite");
    EXPECT_EQ(Read("Date", "Now"), "2011/4/6");
}

TEST_F(SettingsTest, DayChangeErasesTheAcknowledgedList)
{
    struct Case {
        const char *stored;      // "Date" "Now" before the start
        bool keepsCallSetting;
    } cases[] = {{"2011/4/5", false}, {"2011/4/6", true}, {"", true}, {"garbage", false}};
    for (const Case &c : cases) {
        Write(std::string("[Date]\r\nNow=") + c.stored + "\r\n[Call Setting]\r\nCalled=370D0A\r\n");
        ReadMainSettings(path);
        EXPECT_EQ(Read("Date", "Now"), "2011/4/6") << c.stored;
        EXPECT_EQ(TIniFile(path).SectionExists("Call Setting"), c.keepsCallSetting) << c.stored;
    }
}

TEST_F(SettingsTest, DefaultsStandInForZeroEmptyAndUnreadableValues)
{
    // Zero and empty values count as unset, so the defaults take their place.
    Write("[Panel]\r\nWidth=0\r\n[Setting]\r\nFont Size=0\r\nFont Name=\r\nFont Color=\r\n"
          "[Color]\r\nWindow=notacolour\r\n");
    MainSettings s = ReadMainSettings(path);
    EXPECT_EQ(s.PanelWidth, 170);
    EXPECT_EQ(s.FontSize, 8);
    EXPECT_EQ(s.FontName, "Arial");
    EXPECT_EQ(s.FontColor, clBlack);
    EXPECT_EQ(s.WindowColor, clWhite);  // unreadable
    EXPECT_EQ(s.TreeColor, clWhite);    // missing
    EXPECT_TRUE(s.SoundOn);             // without "Sound": the default, on

    Write("[Panel]\r\nWidth=240\r\n[Setting]\r\nFont Size=12\r\nFont Name=宋体\r\nFont Color=clRed\r\nIsPS=1\r\n"
          "[Color]\r\nWindow=$00123456\r\nTree=clSkyBlue\r\n[Sound]\r\nOn=1\r\n");
    s = ReadMainSettings(path);
    EXPECT_EQ(s.PanelWidth, 240);
    EXPECT_EQ(s.FontSize, 12);
    EXPECT_EQ(s.FontName, "宋体");
    EXPECT_EQ(s.FontColor, clRed);
    EXPECT_EQ(s.WindowColor, 0x123456);
    EXPECT_EQ(s.TreeColor, clSkyBlue);
    EXPECT_TRUE(s.SoundOn);
    EXPECT_TRUE(s.ExitPassword);
}

TEST_F(SettingsTest, StoredPasswordIsItsBytesFollowedByCrLf)
{
    struct Case {
        const char *password;
        const char *hex;
    } cases[] = {{"abc", "6162630D0A"}, {"", "0D0A"}, {"密码", "C3DCC2EB0D0A"}};
    for (const Case &c : cases) {
        SaveStoredPassword(path, c.password);
        EXPECT_EQ(Read("Setting", "PS"), c.hex);
        EXPECT_EQ(ReadStoredPassword(path), std::optional<std::string>(c.password));
    }
    // An empty PS value, and a file without the key, both read as no stored password rather than
    // an empty one.
    Write("[Setting]\r\nPS=\r\n");
    EXPECT_EQ(ReadStoredPassword(path), std::nullopt);
    Write("");
    EXPECT_EQ(ReadStoredPassword(path), std::nullopt);
}

TEST_F(SettingsTest, AcknowledgedListRoundTripsAndRewritesTheDay)
{
    Write("[Date]\r\nNow=2011/4/1\r\n[Call Setting]\r\nOld=1\r\n");
    TStringList shown;
    shown.Add("7");
    shown.Add("12");
    // Storing replaces the whole section. Each entry becomes its bytes plus CR LF ("7" becomes
    // 370D0A, "12" becomes 31320D0A). The other key, "Old", is dropped, and the date moves to
    // today.
    StoreAcknowledged(path, shown);
    EXPECT_EQ(Read("Call Setting", "Called"), "370D0A31320D0A");
    EXPECT_EQ(Read("Call Setting", "Old"), "<none>");
    EXPECT_EQ(Read("Date", "Now"), "2011/4/6");

    TStringList loaded;
    LoadAcknowledged(path, loaded);
    EXPECT_EQ(loaded.Text(), "7\r\n12\r\n");

    // Text that is not hex yields an empty list, with no error; the list held two entries, so
    // loading also clears it first.
    Write("[Call Setting]\r\nCalled=zz\r\n");
    LoadAcknowledged(path, loaded);
    EXPECT_EQ(loaded.Count(), 0);
}

TEST_F(SettingsTest, ColourTextUsesNamesWhereTheColourHasOne)
{
    EXPECT_EQ(ColorToSettingText(clWhite), "clWhite");
    // clWindow has a name too; a colour without one is written as "$00" plus six hex digits.
    EXPECT_EQ(ColorToSettingText(clWindow), "clWindow");
    EXPECT_EQ(ColorToSettingText(0x123456), "$00123456");
    // Names are read without regard to case, and a plain decimal is taken as the colour value, so
    // 255 equals clRed.
    EXPECT_EQ(SettingTextToColor("clwhite"), clWhite);
    EXPECT_EQ(SettingTextToColor("$00123456"), 0x123456);
    EXPECT_EQ(SettingTextToColor("255"), clRed);
    EXPECT_EQ(SettingTextToColor(""), std::nullopt);
    EXPECT_EQ(SettingTextToColor("blue-ish"), std::nullopt);
}

}  // namespace
