// Interface texts: lookups by name ignoring case, the first match, values holding "=".
#include <gtest/gtest.h>

#include "skin/data/SkinTexts.h"

TEST(SkinTexts, DefaultsAndLookups)
{
    // Built with no owner, the object starts from a built-in table of 130 texts in the default
    // character set, which SetResStrings later replaces.
    TbsResourceStrData texts(nullptr);
    EXPECT_EQ(texts.ResStrings().Count(), 130);
    EXPECT_EQ(texts.CharSet, DEFAULT_CHARSET);
    EXPECT_EQ(texts.GetResStr("MI_CLOSECAPTION"), "&Close");
    EXPECT_EQ(texts.GetResStr("mi_closecaption"), "&Close");
    EXPECT_EQ(texts.GetResStr("ROLLUPBUTTON_HINT"), "Roll Up");
    EXPECT_EQ(texts.GetResStr("MSG_OVERWRITE"), "Do you want to overwrite old file?");
    EXPECT_EQ(texts.GetResStr("NO_SUCH_TEXT"), "");

    TStringList lines;
    // The name ends at the first '=', so the value keeps "B=C"; the next line repeats the name in
    // other capitals and is never read, because the first match wins.
    lines.Add("A=B=C");
    lines.Add("a=second");
    // Replaces the whole table, so the built-in texts such as MI_CLOSECAPTION are gone afterwards.
    texts.SetResStrings(lines);
    EXPECT_EQ(texts.GetResStr("A"), "B=C");
    EXPECT_EQ(texts.GetResStr("MI_CLOSECAPTION"), "");
}
