#include "platform/core/Text.h"

#include <gtest/gtest.h>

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
