/*
 * Checks integer parsing with blanks, signs and $-hex, the fallback on bad or out-of-range text,
 * half-to-even rounding and the file-name helpers.
 */
#include "platform/core/SysUtils.h"

#include <gtest/gtest.h>

TEST(SysUtils, StrToIntAcceptsDecimalAndHexAndNamesTheBadText)
{
    EXPECT_EQ(StrToInt(" 42 "), 42);
    EXPECT_EQ(StrToInt("-7"), -7);
    EXPECT_EQ(StrToInt("$FF"), 255);
    EXPECT_EQ(StrToIntDef("x", 3), 3);
    // 2147483648 is one past the largest 32-bit int, so it falls back to 3.
    EXPECT_EQ(StrToIntDef("2147483648", 3), 3);
    try {
        StrToInt("12a");
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
    }
}

TEST(SysUtils, RoundsHalfToEven)
{
    EXPECT_EQ(Round(0.5), 0);
    EXPECT_EQ(Round(1.5), 2);
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(2.6), 3);
}

TEST(SysUtils, FileNameParts)
{
    EXPECT_EQ(ExtractFilePath("/a/b/c.ini"), "/a/b/");
    EXPECT_EQ(ExtractFileName("/a/b/c.ini"), "c.ini");
    EXPECT_EQ(ExtractFileExt("/a/b.d/c"), "");
    EXPECT_EQ(ExtractFileExt("x.skn"), ".skn");
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
}
