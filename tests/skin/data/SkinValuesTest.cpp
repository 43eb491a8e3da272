// Skin value syntax and the rectangle predicates: the edge behaviour stored skins rely on.
#include <gtest/gtest.h>

#include "platform/core/SysUtils.h"
#include "skin/data/SkinValues.h"
#include "tests/support/IniText.h"

TEST(SkinValues, RectTextsParseByDigitsOnly)
{
    struct Case {
        const char *text;
        TRect expected;
    } cases[] = {
        {"10,20,30,40", Rect(10, 20, 30, 40)},
        {"-10,20,30,40", Rect(10, 20, 30, 40)},  // minus signs are dropped
        {"1,2,3,4,5", Rect(1, 2, 3, 4)},         // pieces past the fourth are ignored
        {"1 2,3,4,5", Rect(12, 3, 4, 5)},        // blanks vanish inside a piece
        {"a1,b2,c3,d4", Rect(1, 2, 3, 4)},
    };
    // Each of the first four pieces keeps only its digits, so "1 2" becomes 12 and "a1" becomes 1,
    // and any minus sign is lost.
    for (const auto &c : cases)
        EXPECT_EQ(ParseRect(c.text), c.expected) << c.text;
}

TEST(SkinValues, PiecesWithoutDigitsAreConversionErrors)
{
    // An empty piece, a missing fourth piece or a piece without digits leaves nothing to convert;
    // "1,2,3" fails because its fourth value is absent.
    for (const char *text : {"", "1,2,,4", "1,2,3", "x,y,z,w"})
        EXPECT_THROW(ParseRect(text), EConvertError) << text;
    // Points need two pieces with digits; "5," has an empty second piece.
    for (const char *text : {"5,", ",5", ""})
        EXPECT_THROW(ParsePoint(text), EConvertError) << text;
    EXPECT_EQ(ParsePoint("-3,4"), Point(3, 4));
}

TEST(SkinValues, MissingKeysTakeDefaultsButEmptyValuesFail)
{
    // IniOf builds an in-memory ini from the given text.
    TMemIniFile ini = IniOf("[S]\nempty=\nbad=1,2\n");
    // A missing key gives all zeros, while a key that is present but empty is converted and fails.
    EXPECT_EQ(ReadRect(ini, "S", "missing"), Rect(0, 0, 0, 0));
    EXPECT_EQ(ReadPoint(ini, "S", "missing"), Point(0, 0));
    EXPECT_THROW(ReadRect(ini, "S", "empty"), EConvertError);
    EXPECT_THROW(ReadPoint(ini, "S", "empty"), EConvertError);
    try {
        ReadRect(ini, "S", "bad");
        FAIL();
    } catch (const EConvertError &e) {
        // The message names the section, the key and the raw value with an example of the expected
        // form, then adds the detail from the failed integer conversion of the empty third piece.
        EXPECT_EQ(e.Message(), "[S] 中 bad 的值 \"1,2\" 不是矩形（要写四个用逗号隔开的整数，如 0,0,10,10）。\n"
                               "详细信息：'' is not a valid integer value");
    }
}

TEST(SkinValues, NegativeCoordinatesDoNotSurviveAWriteAndRead)
{
    TMemIniFile ini("");
    // Writing keeps the sign but reading drops it, so -5 comes back as 5 and -8 as 8.
    WriteRect(ini, "S", "r", Rect(-5, 1, 2, 3));
    EXPECT_EQ(ini.ReadString("S", "r", ""), "-5,1,2,3");
    EXPECT_EQ(ReadRect(ini, "S", "r"), Rect(5, 1, 2, 3));
    WritePoint(ini, "S", "p", Point(7, -8));
    EXPECT_EQ(ReadPoint(ini, "S", "p"), Point(7, 8));
}

TEST(SkinValues, BooleansAreOneOnly)
{
    // Only the text 1 is true; 2, 0 and a missing key all read as false, and true is written as 1.
    TMemIniFile ini = IniOf("[S]\none=1\ntwo=2\nzero=0\n");
    EXPECT_TRUE(ReadBoolean(ini, "S", "one"));
    EXPECT_FALSE(ReadBoolean(ini, "S", "two"));
    EXPECT_FALSE(ReadBoolean(ini, "S", "zero"));
    EXPECT_FALSE(ReadBoolean(ini, "S", "missing"));
    WriteBoolean(ini, "S", "w", true);
    EXPECT_EQ(ini.ReadString("S", "w", ""), "1");
}

TEST(SkinValues, FontStylesAreCaseSensitiveSubstrings)
{
    // Style names are found as lowercase substrings anywhere in the text, so capitals find nothing
    // and two names run together are both found.
    EXPECT_EQ(ParseFontStyles("fsbold,fsunderline"), (TFontStyles{fsBold, fsUnderline}));
    EXPECT_EQ(FontStylesToText({fsBold, fsUnderline}), "fsbold,fsunderline");
    EXPECT_EQ(ParseFontStyles("FSBOLD"), TFontStyles{});
    EXPECT_EQ(ParseFontStyles("fsstrikeoutfsitalic"), (TFontStyles{fsItalic, fsStrikeOut}));
    // Output separates names with commas, and an empty set gives an empty text.
    EXPECT_EQ(FontStylesToText({fsItalic, fsStrikeOut}), "fsitalic,fsstrikeout");
    EXPECT_EQ(FontStylesToText({}), "");
}

TEST(SkinValues, AlignmentWords)
{
    // Matching is exact and case-sensitive: tacenter and taleftjustify are recognised, any other
    // value present reads as right justify, capitals included, and only a missing key gives
    // center.
    TMemIniFile ini = IniOf("[S]\nc=tacenter\nl=taleftjustify\nr=tarightjustify\ncaps=TACENTER\nodd=middle\n");
    EXPECT_EQ(ReadAlignment(ini, "S", "c"), taCenter);
    EXPECT_EQ(ReadAlignment(ini, "S", "l"), taLeftJustify);
    EXPECT_EQ(ReadAlignment(ini, "S", "r"), taRightJustify);
    EXPECT_EQ(ReadAlignment(ini, "S", "caps"), taRightJustify);
    EXPECT_EQ(ReadAlignment(ini, "S", "odd"), taRightJustify);
    EXPECT_EQ(ReadAlignment(ini, "S", "missing"), taCenter);
    // Each alignment survives a write and a read of the same key, overwriting the previous value.
    for (TAlignment a : {taLeftJustify, taRightJustify, taCenter}) {
        WriteAlignment(ini, "S", "w", a);
        EXPECT_EQ(ReadAlignment(ini, "S", "w"), a);
    }
}

TEST(SkinValues, NumberedListsAppendAndCapTheirCount)
{
    // ReadStrings takes the count from the prefix plus "count", for example activepicturescount,
    // then reads the keys 0 to count - 1.
    TMemIniFile ini = IniOf("[P]\nactivepicturescount=2\n0=a.bmp\n1=b.bmp\n"
                            "[N]\nxcount=-3\n0=never\n[H]\nxcount=2000000000\n");
    TStringList list;
    list.Add("kept");
    // Entries are appended, so "kept" stays at index 0 and the two files follow at 1 and 2.
    ReadStrings(ini, "P", "activepictures", list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[1], "a.bmp");
    EXPECT_EQ(list[2], "b.bmp");
    TStringList none;
    // A negative count reads nothing.
    ReadStrings(ini, "N", "x", none);
    EXPECT_EQ(none.Count(), 0);
    TStringList capped;
    // A count past kMaxSkinListCount is cut down to it; [H] has no numbered keys at all, yet the
    // list reaches the cap, so absent keys still add entries.
    ReadStrings(ini, "H", "x", capped);
    EXPECT_EQ(capped.Count(), kMaxSkinListCount);
}

TEST(SkinValues, RectanglePredicates)
{
    // A point is null when either coordinate is zero.
    EXPECT_TRUE(IsNullPoint(Point(0, 7)));
    EXPECT_TRUE(IsNullPoint(Point(7, 0)));
    EXPECT_FALSE(IsNullPoint(Point(1, 1)));
    // A rectangle is null with zero width or with Left past Right, even when its height is set.
    EXPECT_TRUE(IsNullRect(Rect(5, 5, 5, 20)));
    EXPECT_TRUE(IsNullRect(Rect(10, 0, 5, 20)));
    EXPECT_FALSE(IsNullRect(Rect(0, 0, 1, 1)));
    // PointInRect includes the right and bottom edges: (10,10) lies in (0,0,10,10), but (11,10)
    // does not.
    EXPECT_TRUE(PointInRect(Rect(0, 0, 10, 10), Point(10, 10)));
    EXPECT_FALSE(PointInRect(Rect(0, 0, 10, 10), Point(11, 10)));
    // An equal rectangle does not count as inside, while one a pixel smaller at right and bottom
    // does.
    EXPECT_FALSE(RectInRect(Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)));
    EXPECT_TRUE(RectInRect(Rect(0, 0, 9, 9), Rect(0, 0, 10, 10)));
    EXPECT_TRUE(EqRects(Rect(1, 2, 3, 4), Rect(1, 2, 3, 4)));
    // Width and height are Right - Left and Bottom - Top: 12 - 2 = 10 and 8 - 3 = 5.
    EXPECT_EQ(RectWidth(Rect(2, 3, 12, 8)), 10);
    EXPECT_EQ(RectHeight(Rect(2, 3, 12, 8)), 5);
}
