#include "TempDir.h"
#include "platform/core/IniFile.h"
#include "platform/core/Stream.h"
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"

#include <gtest/gtest.h>

#include <functional>

TEST(IniFile, LookupsIgnoreCaseTakeTheFirstMatchAndTrim)
{
    TempDir dir;
    WriteFileAtomically(dir.Path("c.ini"), "[Form]\r\n Left = 10 \r\nleft=20\r\n;Top=5\r\n[form]\r\nTop=7\r\nName=\"quoted\"\r\n");
    TIniFile ini(dir.Path("c.ini"));
    EXPECT_EQ(ini.ReadInteger("FORM", "LEFT", 0), 10);
    EXPECT_EQ(ini.ReadInteger("Form", "Top", -1), -1);  // the first [Form] section wins; comments skipped
    EXPECT_EQ(ini.ReadString("Form", "Missing", "dflt"), "dflt");
    EXPECT_FALSE(ini.SectionExists("Other"));
    TMemIniFile mem(dir.Path("c.ini"));
    EXPECT_EQ(mem.ReadString("form", "name", ""), "");  // second section is never reached

    TStringList keys, values;
    ini.ReadSection("form", keys);
    ini.ReadSectionValues("form", values);
    EXPECT_EQ(keys.Items(), (std::vector<std::string>{"Left", "left"}));
    EXPECT_EQ(values.Items(), (std::vector<std::string>{"Left=10", "left=20"}));
    ini.ReadSection("Other", keys);
    EXPECT_EQ(keys.Count(), 0);
}

// A value in matching quotes, double or single, loses them (spaces inside kept); anything else is
// read as it stands. Both readers and the section listing agree.
TEST(IniFile, MatchingQuotesAroundAValueAreRemoved)
{
    const struct {
        const char *stored, *read;
    } cases[] = {
        {"\"quoted\"", "quoted"}, {"'single'", "single"},   {"\"  padded \"", "  padded "},
        {"\"\"", ""},             {"\"a\"b\"", "a\"b"},      {"\"open", "\"open"},
        {"'mixed\"", "'mixed\""}, {"\"", "\""},                {"in\"side\"", "in\"side\""},
    };
    TempDir dir;
    std::string text = "[Q]\r\n";
    for (size_t i = 0; i < std::size(cases); ++i) text += "k" + std::to_string(i) + "=" + cases[i].stored + "\r\n";
    WriteFileAtomically(dir.Path("q.ini"), text);
    TIniFile ini(dir.Path("q.ini"));
    TMemIniFile mem(dir.Path("q.ini"));
    TStringList values;
    ini.ReadSectionValues("Q", values);
    ASSERT_EQ(values.Count(), static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string key = "k" + std::to_string(i);
        EXPECT_EQ(ini.ReadString("Q", key, "?"), cases[i].read) << cases[i].stored;
        EXPECT_EQ(mem.ReadString("Q", key, "?"), cases[i].read) << cases[i].stored;
        EXPECT_EQ(values[static_cast<int>(i)], key + "=" + cases[i].read) << cases[i].stored;
    }
}

TEST(IniFile, ReadingCreatesNothingAndWritesReachTheDiskAtOnce)
{
    TempDir dir;
    std::string path = dir.Path("c.ini");
    TIniFile ini(path);
    ini.ReadBool("Sound", "On", true);
    EXPECT_FALSE(FileExists(path));
    ini.WriteBool("Sound", "On", false);
    ini.WriteString("Form", "Left", "3");
    ini.WriteString("sound", "Other", "x");
    EXPECT_EQ(ReadFileBytes(path), "[Sound]\r\nOn=0\r\nOther=x\r\n\r\n[Form]\r\nLeft=3\r\n");
    TIniFile second(path);  // another object sees the change at once
    EXPECT_FALSE(second.ReadBool("Sound", "On", true));
    ini.EraseSection("SOUND");
    EXPECT_FALSE(second.SectionExists("Sound"));
    EXPECT_EQ(second.ReadInteger("Form", "Left", 0), 3);
}

TEST(IniFile, IntegersAndBooleansFallBackOnBadText)
{
    TempDir dir;
    WriteFileAtomically(dir.Path("c.ini"), "[S]\r\nA=abc\r\nB=0x10\r\nC=2\r\nD=\r\n");
    TIniFile ini(dir.Path("c.ini"));
    EXPECT_EQ(ini.ReadInteger("S", "A", 5), 5);
    EXPECT_EQ(ini.ReadInteger("S", "B", 5), 16);
    EXPECT_TRUE(ini.ReadBool("S", "C", false));
    EXPECT_TRUE(ini.ReadBool("S", "D", true));
}

TEST(IniFile, BinaryStreamsAreUpperCaseHexReadInAnyCase)
{
    TempDir dir;
    TIniFile ini(dir.Path("c.ini"));
    TMemoryStream password("abc\r\n");
    ini.WriteBinaryStream("Setting", "PS", password);
    EXPECT_EQ(ini.ReadString("Setting", "PS", ""), "6162630D0A");
    ini.WriteString("Setting", "PS", "6162630d0a");
    TMemoryStream back;
    EXPECT_EQ(ini.ReadBinaryStream("Setting", "PS", back), 5);
    EXPECT_EQ(back.Bytes(), "abc\r\n");
    EXPECT_EQ(back.Position(), 0);
}

TEST(IniFile, RefusedWriteNamesTheSettingsFileAndTheCause)
{
    TempDir dir;
    WriteFileAtomically(dir.Path("file"), "");
    std::string path = dir.Path("file/c.ini");  // a folder that is a file: no one can write there
    TIniFile ini(path);
    try {
        ini.WriteString("A", "B", "C");
        FAIL();
    } catch (const EIniFileException &e) {
        EXPECT_EQ(std::string(e.what()), "无法写入设置文件 [" + path + "]：路径中有一段不是文件夹。\n详细信息：Not a directory");
    }
}

// Whatever bytes a settings file holds, in any section, key or value, a write changes only its own
// line: the rest goes back byte for byte (never decoded into U+FFFD and encoded again), with its
// own line ends.
TEST(IniFile, WhatTheProgramDoesNotChangeIsWrittenBackByteForByte)
{
    std::string noise;
    uint32_t seed = 12345;
    for (int i = 0; i < 8192; ++i) {
        seed = seed * 1103515245 + 12345;
        noise += static_cast<char>(seed >> 16);
    }
    noise += "\r\n";
    const struct {
        const char *name;
        std::string before, after;
    } cases[] = {
        {"random bytes, a new section", noise, noise + "\r\n[Form]\r\nLeft=2\r\n"},
        {"bad bytes around the changed key",
         "[Setting]\r\n\x81\x30\xFF=\x80\xFF\n[\xFE\xFF]\r\n\xA1=\x80\r[form]\nTop=0\r\nLeft=1\n\xFF\xFF",
         "[Setting]\r\n\x81\x30\xFF=\x80\xFF\n[\xFE\xFF]\r\n\xA1=\x80\r[form]\nTop=0\r\nLeft=2\n\xFF\xFF"},
        {"a last line without its end", "[Form]\r\nTop=\xFF\xFF", "[Form]\r\nTop=\xFF\xFF\r\nLeft=2\r\n"},
    };
    for (const auto &c : cases) {
        TempDir dir;
        const std::string path = dir.Path("Config.ini");
        WriteFileAtomically(path, c.before);
        TIniFile(path).WriteString("Form", "Left", "2");
        EXPECT_EQ(ReadFileBytes(path), c.after) << c.name;

        WriteFileAtomically(path, c.before);
        TMemIniFile mem(path);
        mem.WriteString("Form", "Left", "2");
        mem.UpdateFile();
        EXPECT_EQ(ReadFileBytes(path), c.after) << c.name << " (in memory)";
    }
}

// Each change of an in-memory file moves the lines after it: the sections after the change are
// still found, each with its own keys, and nothing of a removed section or key is found.
TEST(IniFile, ChangesInMemoryLeaveEveryLaterSectionFound)
{
    const struct {
        const char *name;
        std::function<void(TMemIniFile &)> change;
        const char *a, *b, *c, *d;  // the values of A/k to D/k read afterwards ("-": none)
    } cases[] = {
        {"a key added", [](TMemIniFile &ini) { ini.WriteString("A", "new", "n"); }, "a", "b", "c", "-"},
        {"a section added", [](TMemIniFile &ini) { ini.WriteString("D", "k", "d"); }, "a", "b", "c", "d"},
        {"a value replaced", [](TMemIniFile &ini) { ini.WriteString("A", "k", "x"); }, "x", "b", "c", "-"},
        {"a section erased", [](TMemIniFile &ini) { ini.EraseSection("A"); }, "-", "b", "c", "-"},
        {"a key deleted", [](TMemIniFile &ini) { ini.DeleteKey("A", "k"); }, "-", "b", "c", "-"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        TMemIniFile ini(dir.Path("m.ini"));
        TStringList lines;
        lines.SetText("[A]\r\nk=a\r\nmore=1\r\n[B]\r\nk=b\r\n[C]\r\nk=c\r\n");
        ini.SetStrings(lines);
        ASSERT_EQ(ini.ReadString("B", "k", "-"), "b");  // the sections known before the change
        c.change(ini);
        EXPECT_EQ(ini.ReadString("A", "k", "-"), c.a);
        EXPECT_EQ(ini.ReadString("B", "k", "-"), c.b);
        EXPECT_EQ(ini.ReadString("C", "k", "-"), c.c);
        EXPECT_EQ(ini.ReadString("D", "k", "-"), c.d);
        // A key is looked for in its own section only, never in the one after it.
        EXPECT_EQ(ini.ReadString("B", "new", "-"), "-");
    }
}
