// Descriptors: the enumeration words, the key defaults against the constructors' values, the
// classes whose loading deviates from the plain key table, and saving what loading reads.
#include <gtest/gtest.h>

#include "skin/data/SkinControlDescriptors.h"
#include "skin/data/SkinObjectDescriptors.h"
#include "skin/data/SkinValues.h"
#include "skin/data/SkinWindowDescriptors.h"
#include "tests/support/IniText.h"

namespace {

// Builds an ini holding one section named after the descriptor and loads a fresh T from it,
// because each descriptor reads the section its constructor was given.
template <class T>
std::unique_ptr<T> Loaded(const std::string &section, const std::string &text)
{
    TMemIniFile ini = IniOf("[" + section + "]\n" + text);
    auto d = std::make_unique<T>(section);
    d->LoadFromFile(ini);
    return d;
}

// Returns everything d writes into a fresh ini as text, so a save can be compared as a string.
std::string SavedText(TbsDataSkinControl &d)
{
    TMemIniFile ini("");
    d.SaveToFile(ini);
    TStringList lines;
    ini.GetStrings(lines);
    return lines.Text();
}

}  // namespace

// Only the exact lower-case words match. A present but unlisted or empty value falls back to one
// result, and an absent key gives a different one: stHorz against stFull, ieGrayScale against
// ieBrightness, and cmMinimizeToTray against cmDefault.
TEST(SkinDescriptors, EnumerationWordsExactlyAsWritten)
{
    TMemIniFile ini = IniOf("[S]\n"
                            "st1=sthorz\nst2=stvert\nst3=STFULL\nst4=other\nst5=\n"
                            "mk1=mkpush\nmk2=mkPush\nmk3=mkleftslide\nmk4=\n"
                            "ie1=ieinvert\nie2=whatever\nie3=\n"
                            "cm1=cmclose\ncm2=cmMinimize\ncm3=cmminimizetotray\ncm4=cmrollup\ncm5=\n");
    EXPECT_EQ(ReadStretchType(ini, "S", "st1"), stHorz);
    EXPECT_EQ(ReadStretchType(ini, "S", "st2"), stVert);
    EXPECT_EQ(ReadStretchType(ini, "S", "st3"), stHorz);  // other capitals: an unlisted word
    EXPECT_EQ(ReadStretchType(ini, "S", "st4"), stHorz);
    EXPECT_EQ(ReadStretchType(ini, "S", "st5"), stHorz);  // present but empty is a word too
    EXPECT_EQ(ReadStretchType(ini, "S", "none"), stFull);
    EXPECT_EQ(ReadMorphKind(ini, "S", "mk1"), mkPush);
    EXPECT_EQ(ReadMorphKind(ini, "S", "mk2"), mkDefault);
    EXPECT_EQ(ReadMorphKind(ini, "S", "mk3"), mkLeftSlide);
    EXPECT_EQ(ReadMorphKind(ini, "S", "mk4"), mkDefault);
    EXPECT_EQ(ReadInactiveEffect(ini, "S", "ie1"), ieInvert);
    EXPECT_EQ(ReadInactiveEffect(ini, "S", "ie2"), ieGrayScale);
    EXPECT_EQ(ReadInactiveEffect(ini, "S", "ie3"), ieGrayScale);
    EXPECT_EQ(ReadInactiveEffect(ini, "S", "none"), ieBrightness);
    EXPECT_EQ(ReadStdCommand(ini, "S", "cm1"), cmClose);
    EXPECT_EQ(ReadStdCommand(ini, "S", "cm2"), cmMinimizeToTray);
    EXPECT_EQ(ReadStdCommand(ini, "S", "cm3"), cmMinimizeToTray);
    EXPECT_EQ(ReadStdCommand(ini, "S", "cm4"), cmRollUp);
    EXPECT_EQ(ReadStdCommand(ini, "S", "cm5"), cmMinimizeToTray);
    EXPECT_EQ(ReadStdCommand(ini, "S", "none"), cmDefault);
    // Writing always uses the lower-case word, so it reads back to the same value.
    WriteStdCommand(ini, "S", "w", cmMinimizeToTray);
    EXPECT_EQ(ini.ReadString("S", "w", ""), "cmminimizetotray");
}

TEST(SkinDescriptors, ConstructorValuesDifferFromKeyDefaultsWhereListed)
{
    // A freshly constructed button holds values that differ from the defaults loading supplies for
    // absent keys.
    TbsDataSkinButtonControl fresh("b");
    EXPECT_EQ(fresh.FontHeight, 12);
    EXPECT_EQ(fresh.AnimateInterval, 0);
    EXPECT_EQ(fresh.PictureIndex, -1);
    // Only skinrect is present, so every other field shows its key default: FontHeight 14 instead
    // of the constructor's 12, and AnimateInterval 25 instead of 0.
    auto button = Loaded<TbsDataSkinButtonControl>("b", "skinrect=1,2,3,4\n");
    EXPECT_EQ(button->FontHeight, 14);
    EXPECT_EQ(button->AnimateInterval, 25);
    EXPECT_EQ(button->FontName, "Arial");
    EXPECT_EQ(button->SkinRect, Rect(1, 2, 3, 4));
    EXPECT_EQ(button->MaskPictureIndex, -1);

    TbsDataSkinTreeView tree("t");
    EXPECT_EQ(tree.BGColor, 16777215);
    // For the tree view the difference runs the other way: constructed white, 16777215, but 0
    // after loading an empty section.
    EXPECT_EQ(Loaded<TbsDataSkinTreeView>("t", "")->BGColor, 0);

    TbsDataSkinControlBar bar("c");
    EXPECT_EQ(bar.ItemOffset1, 0);
    EXPECT_EQ(Loaded<TbsDataSkinControlBar>("c", "")->ItemOffset1, 3);

    TbsDataSkinListBox list("l");
    EXPECT_EQ(list.HScrollBarName, "");
    auto loadedList = Loaded<TbsDataSkinListBox>("l", "");
    // A list box constructs with empty scroll bar names, but loading fills in the three default
    // names.
    EXPECT_EQ(loadedList->HScrollBarName, "hscrollbar");
    EXPECT_EQ(loadedList->VScrollBarName, "vscrollbar");
    EXPECT_EQ(loadedList->BothHScrollBarName, "bothhscrollbar");

    EXPECT_EQ(TbsDataSkinPanelControl("p").GripperTransparentColor, 16711935);
    EXPECT_EQ(Loaded<TbsDataSkinStdLabelControl>("s", "")->ActiveFontColor, 16711680);
}

TEST(SkinDescriptors, SubclassSectionsHoldTheWholeChain)
{
    // A memo section is read with the keys of its base classes too: the font, the active rect, the
    // colour and the stretch flag all land from one section.
    auto memo = Loaded<TbsDataSkinMemoControl>("m", "fontheight=9\nactiveskinrect=1,1,5,5\nbgcolor=255\nleftstretch=1\n");
    EXPECT_EQ(memo->FontHeight, 9);
    EXPECT_EQ(memo->ActiveSkinRect, Rect(1, 1, 5, 5));
    EXPECT_EQ(memo->BGColor, 255);
    EXPECT_TRUE(memo->LeftStretch);
    auto menuButton = Loaded<TbsDataSkinMenuButtonControl>("mb", "downskinrect=0,0,2,2\ntrackbuttonrect=3,3,9,9\n");
    EXPECT_EQ(menuButton->DownSkinRect, Rect(0, 0, 2, 2));
    EXPECT_EQ(menuButton->TrackButtonRect, Rect(3, 3, 9, 9));
}

TEST(SkinDescriptors, UpDownNeverKeepsNinePartGeometry)
{
    // The up-down control zeroes its four corner points and its client rect after loading,
    // whatever the keys say, while its stretch flags and button rects are kept.
    auto updown = Loaded<TbsDataSkinUpDownControl>(
        "hupdown", "lefttoppoint=1,1\nrighttoppoint=5,1\nleftbottompoint=1,5\nrightbottompoint=5,5\n"
                   "clientrect=1,1,5,5\nleftstretch=1\nupbuttonrect=0,0,8,8\n");
    EXPECT_EQ(updown->LeftTopPoint, Point(0, 0));
    EXPECT_EQ(updown->RightBottomPoint, Point(0, 0));
    EXPECT_TRUE(IsNullRect(updown->ClientRect));
    EXPECT_TRUE(updown->LeftStretch);
    EXPECT_EQ(updown->UpButtonRect, Rect(0, 0, 8, 8));
    // Even a corner point set after loading is written as zero, as the saved text shows.
    updown->RightTopPoint = Point(4, 4);
    const std::string saved = SavedText(*updown);
    EXPECT_NE(saved.find("righttoppoint=0,0"), std::string::npos) << saved;
    EXPECT_NE(saved.find("clientrect=0,0,0,0"), std::string::npos) << saved;
}

TEST(SkinDescriptors, ObjectsWithTheirOwnLoadingRules)
{
    // A user object ignores its hint, active rect and morphing keys and reads only its plain
    // geometry.
    auto user = Loaded<TbsDataUserObject>("u", "hint=Hello\nactiveskinrect=1,1,4,4\nmorphing=1\nskinrect=2,2,6,6\n");
    EXPECT_EQ(user->Hint, "");
    EXPECT_TRUE(IsNullRect(user->ActiveSkinRect));
    EXPECT_FALSE(user->Morphing);
    EXPECT_EQ(user->SkinRect, Rect(2, 2, 6, 6));

    // An animation ignores morphing, and an absent frame count, interval and command read as 1, 50
    // and cmDefault.
    auto animate = Loaded<TbsDataSkinAnimate>("a", "morphing=1\n");
    EXPECT_FALSE(animate->Morphing);
    EXPECT_EQ(animate->CountFrames, 1);
    EXPECT_EQ(animate->TimerInterval, 50);
    EXPECT_EQ(animate->Command, cmDefault);

    EXPECT_EQ(Loaded<TbsDataSkinStdButton>("b", "")->Command, cmDefault);
    EXPECT_EQ(Loaded<TbsDataSkinStdButton>("b", "command=cmMinimize\n")->Command, cmMinimizeToTray);

    // Empty active menu item rects take the plain rect's value. 0,0,5,0 has zero height, so the
    // active radio rect becomes 2,2,8,8, and the absent active check rect copies the check rect.
    auto item = Loaded<TbsDataSkinMenuItem>(
        "m", "checkimagerect=1,1,9,9\nradioimagerect=2,2,8,8\nactiveradioimagerect=0,0,5,0\narrowimagerect=3,3,7,7\n"
             "activearrowimagerect=10,10,14,14\n");
    EXPECT_EQ(item->ActiveCheckImageRect, Rect(1, 1, 9, 9));
    EXPECT_EQ(item->ActiveRadioImageRect, Rect(2, 2, 8, 8));  // zero height counts as empty
    EXPECT_EQ(item->ActiveArrowImageRect, Rect(10, 10, 14, 14));

    TbsDataSkinMenuItem fresh("m");
    EXPECT_EQ(fresh.FontName, "");  // objects hold zeros until they load
    EXPECT_EQ(fresh.FontHeight, 0);
    EXPECT_EQ(fresh.ActivePictureIndex, -1);

    // Of the two similarly spelled keys, the value under disableskinrsect is the one that ends in
    // DisableSkinRect.
    auto button = Loaded<TbsDataSkinButton>("b", "disableskinrsect=1,2,3,4\ndisableskinrect=5,6,7,8\n");
    EXPECT_EQ(button->DisableSkinRect, Rect(1, 2, 3, 4));
    // The key spelled with a capital C is still read into UnEnabledFontColor.
    auto barItem = Loaded<TbsDataSkinMainMenuBarItem>("i", "unenabledfontColor=255\n");
    EXPECT_EQ(barItem->UnEnabledFontColor, 255);
}

TEST(SkinDescriptors, EveryTypeWordSavesWhatItLoads)
{
    // Each descriptor loaded from a section with non-default values must write them back so that
    // loading the written section gives the same text again.
    const std::string section = "skinrect=1,2,30,40\npictureindex=2\nfontname=Tahoma\nfontheight=11\n"
                                "fontstyle=fsbold,fsitalic\nmorphing=1\nmorphkind=mkgradient\nstretchtype=stvert\n"
                                "alignment=taleftjustify\ncommand=cmclose\nactivefontcolor=255\nlefttoppoint=3,4\n"
                                "hint=tip\nactivepictureindex=1\nupdown=hup\n";
    // Each control word is loaded, saved, reloaded and saved again; equal text proves the save
    // writes back what loading reads, and the SkinRect check proves the section was read at all.
    for (const char *word : {"panel", "expanel", "menubutton", "button", "checkradio", "gauge", "splitter", "trackbar",
                             "label", "stdlabel", "updown", "grid", "tab", "mainmenubar", "controlbar", "memo", "edit",
                             "checklistbox", "listbox", "combobox", "scrollbar", "spinedit", "scrollbox", "treeview",
                             "bevel", "slider", "listview", "richedit"}) {
        TMemIniFile ini = IniOf("[x]\n" + section);
        auto first = CreateSkinControlDescriptor(word, "x");
        ASSERT_NE(first, nullptr) << word;
        first->LoadFromFile(ini);
        const std::string once = SavedText(*first);
        TMemIniFile again = IniOf(once);
        auto second = CreateSkinControlDescriptor(word, "x");
        second->LoadFromFile(again);
        EXPECT_EQ(SavedText(*second), once) << word;
        EXPECT_EQ(second->SkinRect, Rect(1, 2, 30, 40)) << word;
    }
    // Object descriptors are compared by saving both into ini files and comparing the two texts.
    for (const char *word : {"menuitem", "mainmenubaritem", "stdbutton", "mainmenubarbutton", "button", "caption",
                             "animate", "userobject"}) {
        TMemIniFile ini = IniOf("[x]\n" + section);
        auto first = CreateSkinObjectDescriptor(word, "x");
        ASSERT_NE(first, nullptr) << word;
        first->LoadFromFile(ini);
        TMemIniFile saved("");
        first->SaveToFile(saved);
        auto second = CreateSkinObjectDescriptor(word, "x");
        second->LoadFromFile(saved);
        TMemIniFile savedAgain("");
        second->SaveToFile(savedAgain);
        TStringList a, b;
        saved.GetStrings(a);
        savedAgain.GetStrings(b);
        EXPECT_EQ(a.Text(), b.Text()) << word;
        EXPECT_EQ(second->SkinRect, Rect(1, 2, 30, 40)) << word;
    }
    // The factories accept only the lower-case words, so an upper-case word or an empty one yields
    // no descriptor.
    EXPECT_EQ(CreateSkinControlDescriptor("BUTTON", "x"), nullptr);
    EXPECT_EQ(CreateSkinObjectDescriptor("", "x"), nullptr);
}

TEST(SkinDescriptors, SavingErasesForeignKeysOfTheSection)
{
    TMemIniFile ini = IniOf("[b]\nforeign=1\nskinrect=1,1,2,2\n");
    TbsDataSkinLabelControl label("b");
    // Saving into the same ini drops keys the descriptor does not know and rewrites its own.
    label.LoadFromFile(ini);
    label.SaveToFile(ini);
    EXPECT_FALSE(ini.ValueExists("b", "foreign"));
    EXPECT_EQ(ini.ReadString("b", "skinrect", ""), "1,1,2,2");
}

TEST(SkinDescriptors, FixedSectionsTakeTheirDefaults)
{
    // A fresh colour table holds zeros until it loads.
    TbsSkinColors colors;
    EXPECT_EQ(colors.BtnFace, 0);
    TMemIniFile ini = IniOf("[SKINCOLORS]\ncbtntext=255\ncbtnface=-16777201\n");
    // Absent colour keys load as the system colour constants, and a present key is taken as
    // written.
    colors.LoadFromFile(ini);
    EXPECT_EQ(colors.BtnFace, clBtnFace);
    EXPECT_EQ(colors.BtnText, 255);
    EXPECT_EQ(colors.Window, clWindow);
    EXPECT_EQ(colors.BtnShadow, clBtnShadow);

    TbsDataSkinHintWindow hint;
    EXPECT_EQ(hint.FontHeight, 12);
    // The ini has no hint window section, so loading gives the key defaults: FontHeight 14 instead
    // of the constructed 12.
    hint.LoadFromFile(ini);
    EXPECT_EQ(hint.FontHeight, 14);
    EXPECT_EQ(hint.FontName, "Arial");
    EXPECT_EQ(hint.WindowPictureIndex, -1);

    TbsDataSkinPopupWindow popup;
    // The popup reads itemsrect into ClientRect, and mask index -1 is the default for an absent
    // key.
    TMemIniFile withPopup = IniOf("[POPUPWINDOW]\nwindowpictureindex=2\nitemsrect=3,3,40,40\nstretchtype=stvert\n");
    popup.LoadFromFile(withPopup);
    EXPECT_EQ(popup.WindowPictureIndex, 2);
    EXPECT_EQ(popup.MaskPictureIndex, -1);
    EXPECT_EQ(popup.ClientRect, Rect(3, 3, 40, 40));
    EXPECT_EQ(popup.StretchType, stVert);
}

TEST(SkinDescriptors, TheTabSectionKeepsItsNinePartKeysAmongItsOwnInOrder)
{
    TMemIniFile ini = IniOf("[t]\nclientrect=1,2,3,4\nlefttoppoint=5,6\nbottomstretch=1\nstretchtype=sthorz\n");
    TbsDataSkinTabControl tab("t");
    tab.LoadFromFile(ini);
    EXPECT_EQ(tab.ClientRect, Rect(1, 2, 3, 4));
    EXPECT_EQ(tab.LeftTopPoint, Point(5, 6));
    EXPECT_TRUE(tab.BottomStretch);
    EXPECT_EQ(tab.StretchType, stHorz);
    TMemIniFile saved("");
    tab.SaveToFile(saved);
    TStringList keys;
    saved.ReadSection("t", keys);
    std::vector<std::string> own;
    // Keeps the saved keys from tabrect onward, dropping those written before it, so the
    // comparison sees the tab's own keys with the nine-part ones interleaved in saving order.
    for (int i = 0; i < keys.Count(); ++i)
        if (keys[i] == "tabrect" || !own.empty()) own.push_back(keys[i]);
    const std::vector<std::string> expected = {
        "tabrect", "activetabrect", "focustabrect", "mouseintabrect", "clientrect", "tabsbgrect", "lefttoppoint",
        "righttoppoint", "leftbottompoint", "rightbottompoint", "tableftoffset", "tabrightoffset", "fontname",
        "fontstyle", "fontheight", "fontcolor", "activefontcolor", "focusfontcolor", "mouseinfontcolor", "updown",
        "bgpictureindex", "tabstretcheffect", "showfocus", "focusoffsetx", "focusoffsety", "leftstretch",
        "topstretch", "rightstretch", "bottomstretch", "stretcheffect", "stretchtype", "closebuttonrect",
        "closebuttonactiverect", "closebuttondownrect", "buttontransparent", "buttontransparentcolor"};
    EXPECT_EQ(own, expected);
    EXPECT_EQ(saved.ReadString("t", "clientrect", ""), "1,2,3,4");
}
