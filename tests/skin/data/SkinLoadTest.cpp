// Loading folder skins: what a skin.ini fills, the message order across forms, lookups, and broken
// skins that must leave the skin in use untouched.
#include <gtest/gtest.h>

#include <fstream>

#include "SkinFixture.h"
#include "tests/support/ProgramLanguage.h"

namespace {

// Three components with no owner; their names become the prefixes of the recorder's log entries.
struct Forms {
    Forms()
    {
        main.SetName("Main");
        a.SetName("A");
        b.SetName("B");
    }
    TComponent main{nullptr};
    TComponent a{nullptr};
    TComponent b{nullptr};
};

}  // namespace

// A fresh skin is Empty, and one load of the sample makes it non-empty and not Loading. Values the
// ini leaves out keep their defaults: no inactive picture, BGPictureIndex -1, and BtnText
// clBtnText, because [SKINCOLORS] only sets cbtnface.
TEST(SkinLoad, FolderSkinFillsTheModel)
{
    SkinFolder folder;
    folder.WriteSampleSkin();
    TbsSkinData skin(nullptr);
    EXPECT_TRUE(skin.Empty);
    ASSERT_TRUE(skin.LoadFromFile(folder.IniPath())) << skin.LastLoadError();
    EXPECT_FALSE(skin.Empty);
    EXPECT_FALSE(skin.Loading);
    EXPECT_EQ(skin.SkinName, "Sample");
    EXPECT_EQ(skin.SkinAuthor, "Mossbrook");
    EXPECT_EQ(skin.Picture->Width(), 100);
    EXPECT_EQ(skin.Mask->Height(), 80);
    EXPECT_TRUE(skin.InActivePicture->Empty());
    ASSERT_EQ(skin.ActivePictures.Count(), 2);
    EXPECT_EQ(skin.ActivePictures[0]->Width(), 40);
    EXPECT_EQ(skin.ActivePictureNames[1], "controls.bmp");
    // GetActivePicture returns the stored pointer for 0..Count-1 and nullptr outside that range,
    // here for 2 and -1.
    EXPECT_EQ(skin.GetActivePicture(1), skin.ActivePictures[1]);
    EXPECT_EQ(skin.GetActivePicture(2), nullptr);
    EXPECT_EQ(skin.GetActivePicture(-1), nullptr);
    EXPECT_EQ(skin.Frame.ClientRect, Rect(4, 24, 96, 76));
    EXPECT_EQ(skin.FormMinWidth, 60);
    EXPECT_EQ(skin.BorderWidth, 4);
    EXPECT_EQ(skin.InActiveEffect, ieDarkness);
    EXPECT_EQ(skin.BGPictureIndex, -1);
    EXPECT_EQ(skin.SkinColors.BtnFace, 12632256);
    EXPECT_EQ(skin.SkinColors.BtnText, clBtnText);
    EXPECT_EQ(skin.PopupWindow.ClientRect, Rect(2, 2, 28, 28));
    EXPECT_EQ(skin.HintWindow.FontHeight, 11);
    ASSERT_EQ(skin.ObjectList.Count(), 2);
    // The kind after the colon in "0=closebutton:stdbutton" picks the descriptor class, which
    // dynamic_cast checks.
    auto *close = dynamic_cast<TbsDataSkinStdButton *>(skin.ObjectList[0]);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Command, cmClose);
    EXPECT_TRUE(close->SkinRectInAPicture);
    ASSERT_EQ(skin.CtrlList.Count(), 3);
    EXPECT_EQ(dynamic_cast<TbsDataSkinButtonControl *>(skin.CtrlList[0])->FontColor, 255);
    EXPECT_NE(dynamic_cast<TbsDataSkinUpDownControl *>(skin.CtrlList[2]), nullptr);
}

// Before any load every lookup gives -1. Names must match exactly, so "Button" fails. GetIndex
// searches only objects, so the control name "button" gives -1 there.
TEST(SkinLoad, LookupsAreExactAndTakeTheFirst)
{
    SkinFolder folder;
    folder.WriteSampleSkin();
    TbsSkinData skin(nullptr);
    EXPECT_EQ(skin.GetControlIndex("button"), -1);
    ASSERT_TRUE(skin.LoadFromFile(folder.IniPath()));
    EXPECT_EQ(skin.GetControlIndex("btn"), 1);
    EXPECT_EQ(skin.GetControlIndex("Button"), -1);
    EXPECT_EQ(skin.GetIndex("caption"), 1);
    EXPECT_EQ(skin.GetIndex("button"), -1);

    folder.WriteIni(SkinFolder::SampleIni("Twice") + "");
    TStringList lines;
    lines.LoadFromFile(folder.IniPath());
    std::string text = lines.Text();
    // 38 is the length of the searched text, so exactly the two entries are replaced: a btn of
    // kind button, then a btn of kind label. count stays 3 and 2=hupdown is kept after an empty
    // line.
    text.replace(text.find("count=3\r\n0=button:button\r\n1=btn:button"), 38, "count=3\r\n0=btn:button\r\n1=btn:label\r\n");
    folder.WriteIni(text);
    ASSERT_TRUE(skin.LoadFromFile(folder.IniPath())) << skin.LastLoadError();
    EXPECT_EQ(skin.GetControlIndex("btn"), 0);
    // The duplicated name resolves to index 0, which holds the button, so the first match wins.
    EXPECT_NE(dynamic_cast<TbsDataSkinButtonControl *>(skin.CtrlList[skin.GetControlIndex("btn")]), nullptr);
}

// Of six entries only two make descriptors: "btn:button" and ":label" with an empty name. Unknown
// kinds make none, and so do "b:c", "nocolon" and "BUTTON" in capitals. The load still succeeds
// although [x] holds a malformed skinrect.
TEST(SkinLoad, ListItemsOfUnknownKindMakeNoDescriptor)
{
    SkinFolder folder;
    folder.WriteSampleSkin();
    TStringList lines;
    lines.LoadFromFile(folder.IniPath());
    std::string text = lines.Text();
    const std::string controls = "[SKINCONTROLS]\r\ncount=3\r\n0=button:button\r\n1=btn:button\r\n2=hupdown:updown\r\n";
    ASSERT_NE(text.find(controls), std::string::npos);
    text.replace(text.find(controls), controls.size(),
                 "[SKINCONTROLS]\r\ncount=6\r\n0=x:unknownkind\r\n1=btn:button\r\n2=a:b:c\r\n3=nocolon\r\n"
                 "4=big:BUTTON\r\n5=:label\r\n[x]\r\nskinrect=1,2\r\n");
    folder.WriteIni(text);
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(skin.LoadFromFile(folder.IniPath())) << skin.LastLoadError();  // section [x] is never read
    ASSERT_EQ(skin.CtrlList.Count(), 2);
    EXPECT_EQ(skin.CtrlList[0]->IDName, "btn");
    EXPECT_EQ(skin.CtrlList[1]->IDName, "");
    // Splits at the first colon only; text without a colon gives two empty strings.
    EXPECT_EQ(SplitIDNameAndType("a:b:c"), (std::pair<std::string, std::string>{"a", "b:c"}));
    EXPECT_EQ(SplitIDNameAndType("nocolon"), (std::pair<std::string, std::string>{}));
}

TEST(SkinLoad, FormInfoAdjustsMaskAreaHitPointsAndCorners)
{
    // Case 1 has no maskrectarea, so the mask area equals the client rect and the missing
    // lefttoppoint becomes the client corner (10, 30). Case 2 expects the bounding box of
    // clientrect and maskrectarea, (10, 20, 200, 150), and a lefttoppoint outside the client moved
    // to (10, 30) while the hit point keeps (5, 5).
    struct Case {
        std::string keys;
        bool mask;
        TRect maskArea;
        TPoint hitLT;
        TPoint lt;
    } cases[] = {
        {"clientrect=10,30,200,150\nrightbottompoint=100,100\n", true, Rect(10, 30, 200, 150), Point(0, 0), Point(10, 30)},
        {"clientrect=10,30,200,150\nmaskrectarea=20,20,100,100\nlefttoppoint=5,5\nrightbottompoint=100,100\n", true,
         Rect(10, 20, 200, 150), Point(5, 5), Point(10, 30)},
        {"clientrect=10,30,200,150\nhittestlefttoppoint=0,5\nlefttoppoint=12,40\nrightbottompoint=100,100\n", true,
         Rect(10, 30, 200, 150), Point(12, 40), Point(12, 40)},
        {"clientrect=10,30,200,150\nlefttoppoint=5,5\nrightbottompoint=5,100\n", false, Rect(0, 0, 0, 0), Point(0, 0),
         Point(5, 5)},  // right-bottom X equals left-top X: no corner is pulled
    };
    // Each case gets its own folder and skin, so nothing carries over between cases.
    for (const auto &c : cases) {
        SkinFolder folder;
        folder.WritePicture("m.bmp", 4, 4, Qt::black);
        // The object and control sections are written empty because a missing section fails the
        // load, as the broken-skins test shows.
        folder.WriteIni(std::string("[VERSION]\n[PICTURES]\n") + (c.mask ? "mask=m.bmp\n" : "") + "[FORMINFO]\n" +
                        c.keys + "[SKINOBJECTS]\n[SKINCONTROLS]\n");
        TbsSkinData skin(nullptr);
        ASSERT_TRUE(skin.LoadFromFile(folder.IniPath())) << skin.LastLoadError();
        EXPECT_EQ(skin.MaskRectArea, c.maskArea) << c.keys;
        EXPECT_EQ(skin.HitTestLTPoint, c.hitLT) << c.keys;
        EXPECT_EQ(skin.Frame.LeftTopPoint, c.lt) << c.keys;
    }
}

// The owner hears each message before the other forms, which follow list order with the owner
// skipped. "before" reports the old name First while Empty and Loading are set; "change" reports
// Second while still Loading; "after" reports neither flag.
TEST(SkinLoad, MessagesReachTheOwnerFirstThenEveryForm)
{
    Forms forms;
    RecordingForms recorder({&forms.a, &forms.main, &forms.b});
    SkinFolder folder;
    folder.WriteSampleSkin("First");
    auto *skin = new TbsSkinData(&forms.main);
    ASSERT_TRUE(skin->LoadFromFile(folder.IniPath()));
    // Drops the first load's messages, so only the reload is compared.
    recorder.Log.clear();
    folder.WriteSampleSkin("Second");
    ASSERT_TRUE(skin->LoadFromFile(folder.IniPath()));
    const std::vector<std::string> expected = {
        "Main:before empty loading First", "A:before empty loading First", "B:before empty loading First",
        "Main:change loading Second",      "A:change loading Second",      "B:change loading Second",
        "Main:after Second",               "A:after Second",               "B:after Second",
    };
    EXPECT_EQ(recorder.Log, expected);
}

// A data module is not a form, so no form gets priority and every listed form hears in list order.
// Setting skinnable to true here sends nothing; setting it to false reaches both forms.
TEST(SkinLoad, WithoutAFormOwnerEveryFormHearsInListOrder)
{
    Forms forms;
    RecordingForms recorder({&forms.a, &forms.b});
    TComponent dataModule(nullptr);
    auto *skin = new TbsSkinData(&dataModule);
    skin->SetResourceStrData(nullptr);
    EXPECT_EQ(recorder.Log, (std::vector<std::string>{"A:resstr", "B:resstr"}));
    recorder.Log.clear();
    skin->SetSkinnableForm(true);
    EXPECT_TRUE(recorder.Log.empty());
    skin->SetSkinnableForm(false);
    EXPECT_EQ(recorder.Log, (std::vector<std::string>{"A:skinnable", "B:skinnable"}));
}

// Each case first loads a good skin, then loads a copy changed by one text replacement. The bad
// load must fail with an error, send no message, and leave the name Good, 3 controls and frame
// width 100.
TEST(SkinLoad, BrokenSkinsLeaveTheSkinInUse)
{
    struct Case {
        const char *what;
        std::string from;  // text replaced in the sample skin.ini
        std::string to;
    } cases[] = {
        {"missing section", "[SKINCONTROLS]", "[OTHER]"},
        {"missing picture", "picture=frame.bmp", "picture=nothing.bmp"},
        {"malformed rectangle", "[btn]\r\npictureindex=1\r\nskinrect=0,15,30,30", "[btn]\r\nskinrect=0,15"},
        {"malformed point", "lefttoppoint=20,30", "lefttoppoint=20,"},
        {"active picture without name", "1=controls.bmp", "1="},
        {"damaged picture", "0=buttons.bmp", "0=garbage.bmp"},
        // A frame picture the skin gives no client rectangle to cut by: no caption, border or buttons.
        {"frame without client rectangle", "clientrect=4,24,96,76\r\n", ""},
        {"frame with an empty client rectangle", "clientrect=4,24,96,76", "clientrect=4,24,4,76"},
        {"frame without any rectangle or point",
         "lefttoppoint=20,30\r\nrighttoppoint=80,30\r\nleftbottompoint=20,70\r\nrightbottompoint=80,70\r\n"
         "clientrect=4,24,96,76\r\nbuttonsrect=60,4,96,20\r\ncaptionrect=4,4,58,20\r\n",
         ""},
    };
    for (const auto &c : cases) {
        SkinFolder good;
        good.WriteSampleSkin("Good");
        Forms forms;
        RecordingForms recorder({&forms.main});
        auto *skin = new TbsSkinData(&forms.main);
        ASSERT_TRUE(skin->LoadFromFile(good.IniPath()));
        recorder.Log.clear();

        SkinFolder bad;
        bad.WriteSampleSkin("Bad");
        // The file starts with the BMP signature but holds no bitmap; only the damaged-picture
        // case refers to it.
        std::ofstream(bad.Path("garbage.bmp")) << "BM this is no bitmap";
        TStringList lines;
        lines.LoadFromFile(bad.IniPath());
        std::string text = lines.Text();
        ASSERT_NE(text.find(c.from), std::string::npos) << c.what;
        text.replace(text.find(c.from), c.from.size(), c.to);
        bad.WriteIni(text);

        EXPECT_FALSE(skin->LoadFromFile(bad.IniPath())) << c.what;
        EXPECT_FALSE(skin->LastLoadError().empty()) << c.what;
        EXPECT_EQ(EnglishBeforeDetail(skin->LastLoadError()), "") << skin->LastLoadError();
        // This case pins the whole message: the ini path, section, key, raw value, and the detail
        // after the newline.
        if (std::string(c.what) == "malformed point") {
            EXPECT_EQ(skin->LastLoadError(), "主题文件 [" + bad.IniPath() +
                                                 "] 无法使用：[FORMINFO] 中 lefttoppoint 的值 \"20,\" 不是坐标（要写两个用逗号隔开的"
                                                 "整数，如 10,20）。\n详细信息：'' is not a valid integer value");
        }
        EXPECT_TRUE(recorder.Log.empty()) << c.what;
        EXPECT_FALSE(skin->Empty) << c.what;
        EXPECT_FALSE(skin->Loading) << c.what;
        EXPECT_EQ(skin->SkinName, "Good") << c.what;
        EXPECT_EQ(skin->CtrlList.Count(), 3) << c.what;
        EXPECT_EQ(skin->Picture->Width(), 100) << c.what;
    }
    // A missing file also fails, and a fresh skin stays Empty.
    TbsSkinData skin(nullptr);
    EXPECT_FALSE(skin.LoadFromFile("/nonexistent/skin.ini"));
    EXPECT_TRUE(skin.Empty);
}

// 17 is the length of "picture=frame.bmp". The file on disk is still found, and PictureName keeps
// the ini's spelling.
TEST(SkinLoad, PictureNamesFallBackToOtherCapitals)
{
    SkinFolder folder;
    folder.WriteSampleSkin();
    TStringList lines;
    lines.LoadFromFile(folder.IniPath());
    std::string text = lines.Text();
    text.replace(text.find("picture=frame.bmp"), 17, "picture=FRAME.BMP");
    folder.WriteIni(text);
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(skin.LoadFromFile(folder.IniPath())) << skin.LastLoadError();
    EXPECT_EQ(skin.Picture->Width(), 100);
    EXPECT_EQ(skin.PictureName, "FRAME.BMP");
}

// Without a list, any index is stored. With three items, 5 is rejected and the earlier 0 is kept,
// while 2 is accepted.
TEST(SkinLoad, SkinIndexAndReferencedComponents)
{
    TbsSkinData skin(nullptr);
    skin.SetSkinIndex(5);
    EXPECT_EQ(skin.SkinIndex(), 5);
    TbsCompressedSkinList list(nullptr);
    for (int i = 0; i < 3; ++i)
        list.Skins.Add();
    EXPECT_EQ(list.Skins.Items(2).GetDisplayName(), "bsSkin2");
    skin.SetSkinIndex(0);
    skin.SetSkinList(&list);
    skin.SetSkinIndex(5);
    EXPECT_EQ(skin.SkinIndex(), 0);
    skin.SetSkinIndex(2);
    EXPECT_EQ(skin.SkinIndex(), 2);
    EXPECT_TRUE(skin.Empty);  // the items hold no skin: nothing loads

    auto *texts = new TbsResourceStrData(nullptr);
    skin.SetResourceStrData(texts);
    EXPECT_EQ(skin.ResourceStrData(), texts);
    // Deleting the referenced texts leaves the skin reading nullptr, not a dangling pointer.
    delete texts;
    EXPECT_EQ(skin.ResourceStrData(), nullptr);
}
