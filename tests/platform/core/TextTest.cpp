#include "platform/core/Text.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <random>

TEST(Text, Gb18030RoundTripsChineseAndRareCharacters)
{
    const std::string samples[] = {"事件", "abc", "密码 ok", "\xF0\x9F\x98\x80" /* outside GBK: 4 bytes */};
    for (const std::string &s : samples)
        EXPECT_EQ(FromAnsi(ToAnsi(s)), s);
    EXPECT_EQ(FromAnsiUtf16(ToAnsi("\t事件 ok \xF0\x9F\x98\x80\r\n")), u"\t事件 ok \U0001F600\r\n") << "a surrogate pair";
    EXPECT_EQ(ToAnsiUtf16(u"\t事件 ok \U0001F600\r\n"), ToAnsi("\t事件 ok \xF0\x9F\x98\x80\r\n"));
    EXPECT_EQ(ToAnsiUtf16(std::u16string(u"a") + char16_t(0xD800) + u"b"), ToAnsi("a\uFFFDb")) << "a lone surrogate";
    EXPECT_EQ(ToAnsi("事件"), "\xCA\xC2\xBC\xFE");  // GBK bytes
    EXPECT_EQ(AnsiLength("\xF0\x9F\x98\x80"), 4u);
}

TEST(Text, CutsNeverSplitACharacter)
{
    struct Case { std::string text; size_t limit; std::string expected; };
    const Case cases[] = {
        {"ab事件", 3, "ab"},          // the 2-byte character would straddle the cut
        {"ab事件", 4, "ab事"},
        {"a\xF0\x9F\x98\x80", 4, "a"},  // a 4-byte character
        {"abc", 200, "abc"},
        {"", 5, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AnsiCut(c.text, c.limit), c.expected) << c.limit;
}

TEST(Text, UndecodableBytesStillGiveText)
{
    EXPECT_EQ(FromAnsi(std::string("a\xFF" "b", 3)), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(FromAnsiUtf16(std::string("a\xFF" "b", 3)), u"a\uFFFDb");
    EXPECT_EQ(ToAnsi(std::string("a\xC3", 2)), "a?");
}

namespace {

// The whole text through iconv at once, each refused byte replaced: what FromAnsi must give.
std::string ThroughIconv(const std::string &ansi)
{
    iconv_t cd = iconv_open("UTF-8", "GB18030");
    std::string out;
    char *in = const_cast<char *>(ansi.data());
    size_t inLeft = ansi.size();
    while (inLeft > 0) {
        char buffer[256];
        char *outPtr = buffer;
        size_t outLeft = sizeof buffer;
        size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            out += "\xEF\xBF\xBD";
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

TEST(Text, FromAnsiGivesWhatIconvGivesOverTheWholeText)
{
    const std::string cases[] = {
        ToAnsi("\t\t事件 12 \xF0\x9F\x98\x80 €ok\r\n"),  // two- and four-byte characters among ASCII
        std::string("\x81\x30\x81", 3),                   // a four-byte character cut short at the end
        std::string("\x81\x30\t\x81\x30", 5),             // ... and before a tab
        std::string("\xCA", 1), std::string("a\x80" "b\xFF\xCA\x7F", 6),  // lone and bad bytes
        std::string("\x81\x39\xEE\x39\xCA\xC2", 6),       // a four-byte character then a two-byte one
    };
    for (const std::string &ansi : cases)
        EXPECT_EQ(FromAnsi(ansi), ThroughIconv(ansi)) << ::testing::PrintToString(ansi);
    // Bytes drawn mostly from the ranges multi-byte characters are made of.
    const unsigned char pool[] = {0x09, 0x0A, 0x20, 0x30, 0x35, 0x39, 0x40, 0x41, 0x7E, 0x7F,
                                  0x80, 0x81, 0x84, 0xA1, 0xCA, 0xC2, 0xE3, 0xFE, 0xFF};
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string ansi(random() % 40, '\0');
        for (char &byte : ansi)
            byte = static_cast<char>(pool[random() % sizeof pool]);
        ASSERT_EQ(FromAnsi(ansi), ThroughIconv(ansi)) << ::testing::PrintToString(ansi);
    }
}

// Editors count positions in UTF-16 units: a character outside the basic plane is two of them.
TEST(Text, CharactersAndTheirCaseAreThoseOfUnicode)
{
    EXPECT_EQ(Utf16Length("abc"), 3u);
    EXPECT_EQ(Utf16Length("事件"), 2u);
    EXPECT_EQ(Utf16Length("a\xF0\x9F\x98\x80"), 3u);
    EXPECT_EQ(Utf32Of("a事\xF0\x9F\x98\x80"), U"a事\U0001F600");
    EXPECT_TRUE(SameCharIgnoringCase(U'S', U's'));
    EXPECT_TRUE(SameCharIgnoringCase(U'Ä', U'ä'));
    EXPECT_FALSE(SameCharIgnoringCase(U'S', U'T'));
}
