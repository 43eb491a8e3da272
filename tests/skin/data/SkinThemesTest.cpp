// The six generated themes: each loads, holds what the program's windows draw from, keeps every
// rectangle inside its picture, and packs into a compressed skin that loads to the same model.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/core/IniFile.h"
#include "platform/core/Stream.h"
#include "skin/data/SkinCompressed.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinValues.h"

namespace {

// Each name must be a folder under Theme in MB_PROGRAM_DIR holding a skin.ini, and the loaded
// SkinName must equal it.
const char *const kThemes[] = {"Corner", "Creative", "MossLine", "Express", "Mac", "VistaLight"};

std::string ThemeIni(const std::string &name) { return std::string(MB_PROGRAM_DIR) + "/Theme/" + name + "/skin.ini"; }

std::string Lower(std::string text)
{
    // Taking unsigned char keeps bytes above 0x7F from reaching std::tolower as negative values,
    // which it does not accept.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Every section and key the ini text repeats; the ini readers compare names without regard to case
// and take the first of two equal keys, so a repeated one is never read.
std::vector<std::string> RepeatedNames(const std::string &text)
{
    std::vector<std::string> repeated;
    std::set<std::string> sections;
    // Key names seen so far, per lowercased section; a section written twice shares one set, so a
    // key repeated across its two copies is reported too. Keys before any header fall under the
    // empty section name.
    std::map<std::string, std::set<std::string>> keys;
    std::string section, line;
    std::istringstream lines(text);
    while (std::getline(lines, line)) {
        // Files read in binary keep CRLF endings; dropping the '\r' lets a header line still end
        // in ']'.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
            section = Lower(line.substr(1, line.size() - 2));
            if (!sections.insert(section).second)
                repeated.push_back("[" + section + "]");
        } else if (const size_t eq = line.find('='); eq != std::string::npos) {
            // The key is everything before the first '=', lowercased but not trimmed, and the
            // report keeps its written capitals: in the self-check below, StretchEffect after
            // stretcheffect in [tab] is reported, while the copy in [panel] is not.
            if (!keys[section].insert(Lower(line.substr(0, eq))).second)
                repeated.push_back("[" + section + "] " + line.substr(0, eq));
        }
    }
    return repeated;
}

// Checks that each rectangle a descriptor names lies inside the picture it is cut from.
class PictureRects {
public:
    // The owner name only labels failure messages; the picture may be null, and then every set
    // rectangle is reported as a failure.
    PictureRects(const TBitmap *picture, std::string owner) : FPicture(picture), FOwner(std::move(owner)) {}

    // An unset rectangle is no fault: the drawing code falls back to another one.
    PictureRects &Rect(const char *what, const TRect &r)
    {
        // As the value tests show, a rectangle with zero width or with Left past Right counts as
        // unset.
        if (IsNullRect(r))
            return *this;
        if (FPicture == nullptr) {
            ADD_FAILURE() << FOwner << " " << what << ": no picture";
            return *this;
        }
        // Right and Bottom are exclusive edges, so a rectangle may end exactly at the picture's
        // width or height.
        EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= FPicture->Width() && r.Bottom <= FPicture->Height())
            << FOwner << " " << what << " (" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom
            << ") outside its " << FPicture->Width() << " x " << FPicture->Height() << " picture";
        return *this;
    }
    // A strip of `count` frames, each as large as `first`, side by side from it.
    PictureRects &FramesBeside(const char *what, const TRect &first, int count)
    {
        // Widens the first frame by count - 1 widths: a first frame from 0 to 20 with 3 frames is
        // checked as 0 to 60. A count of 1 checks the first frame alone; a count of 0 gives zero
        // width, which Rect skips as unset.
        return Rect(what, ::Rect(first.Left, first.Top, first.Right + (count - 1) * first.Width(), first.Bottom));
    }

private:
    // Not owned; it points into the skin given to the checks, which must outlive this object.
    const TBitmap *FPicture;
    std::string FOwner;
};

void ExpectControlRectsInside(const TbsSkinData &skin, const TbsDataSkinControl &control)
{
    // Every look of a control is cut from the one picture its PictureIndex selects. The casts
    // below match at most one descriptor kind, and a kind matching none is checked only for its
    // skinrect.
    PictureRects rects(skin.GetActivePicture(control.PictureIndex), control.IDName);
    rects.Rect("skinrect", control.SkinRect);
    if (const auto *button = dynamic_cast<const TbsDataSkinButtonControl *>(&control)) {
        rects.Rect("activeskinrect", button->ActiveSkinRect).Rect("downskinrect", button->DownSkinRect);
        rects.Rect("disabledskinrect", button->DisabledSkinRect).Rect("focusedskinrect", button->FocusedSkinRect);
        rects.Rect("animateskinrect", button->AnimateSkinRect);
        // Only a set animation strip is measured: a button 20 high with FrameCount 4 needs a strip
        // 80 high and exactly as wide as the button.
        if (!IsNullRect(button->AnimateSkinRect)) {
            // Frames lie one below the other, each exactly as large as the button.
            EXPECT_EQ(button->AnimateSkinRect.Width(), control.SkinRect.Width()) << control.IDName;
            EXPECT_EQ(button->AnimateSkinRect.Height(), button->FrameCount * control.SkinRect.Height()) << control.IDName;
        }
    } else if (const auto *tab = dynamic_cast<const TbsDataSkinTabControl *>(&control)) {
        rects.Rect("tabrect", tab->TabRect).Rect("activetabrect", tab->ActiveTabRect);
        rects.Rect("focustabrect", tab->FocusTabRect).Rect("mouseintabrect", tab->MouseInTabRect);
        rects.Rect("tabsbgrect", tab->TabsBGRect).Rect("closebuttonrect", tab->CloseButtonRect);
        rects.Rect("closebuttonactiverect", tab->CloseButtonActiveRect);
        rects.Rect("closebuttondownrect", tab->CloseButtonDownRect);
    } else if (const auto *updown = dynamic_cast<const TbsDataSkinUpDownControl *>(&control)) {
        rects.Rect("upbuttonrect", updown->UpButtonRect).Rect("activeupbuttonrect", updown->ActiveUpButtonRect);
        rects.Rect("downupbuttonrect", updown->DownUpButtonRect).Rect("downbuttonrect", updown->DownButtonRect);
        rects.Rect("activedownbuttonrect", updown->ActiveDownButtonRect);
        rects.Rect("downdownbuttonrect", updown->DownDownButtonRect);
    } else if (const auto *panel = dynamic_cast<const TbsDataSkinPanelControl *>(&control)) {
        rects.Rect("gripperrect", panel->GripperRect);
    }
}

void ExpectObjectRectsInside(const TbsSkinData &skin, const TbsDataSkinObject &object)
{
    // A normal look outside the active picture lies in the frame picture.
    const bool inActivePicture = object.SkinRectInAPicture || dynamic_cast<const TbsDataSkinMenuItem *>(&object) ||
                                 dynamic_cast<const TbsDataSkinMainMenuItem *>(&object);
    // Only the normal look switches pictures; every other look of an object is checked against the
    // active picture below.
    PictureRects own(inActivePicture ? skin.GetActivePicture(object.ActivePictureIndex) : skin.Picture.get(),
                     object.IDName);
    PictureRects active(skin.GetActivePicture(object.ActivePictureIndex), object.IDName);
    active.Rect("activeskinrect", object.ActiveSkinRect).Rect("inactiveskinrect", object.InActiveSkinRect);
    // Animated buttons return early: their normal and restore looks are strips of CountFrames
    // frames in the active picture, so skinrect is not checked against the own picture.
    if (const auto *animate = dynamic_cast<const TbsDataSkinAnimate *>(&object)) {
        active.FramesBeside("frames of skinrect", object.SkinRect, animate->CountFrames);
        active.FramesBeside("frames of restorerect", animate->RestoreRect, animate->CountFrames);
        active.Rect("downskinrect", animate->DownSkinRect).Rect("restoredownrect", animate->RestoreDownRect);
        active.Rect("restoreinactiverect", animate->RestoreInActiveRect);
        return;
    }
    own.Rect("skinrect", object.SkinRect);
    // The casts are tried in order, so an object that matches an earlier one is never checked as a
    // later kind.
    if (const auto *button = dynamic_cast<const TbsDataSkinStdButton *>(&object)) {
        active.Rect("downrect", button->DownRect).Rect("restorerect", button->RestoreRect);
        active.Rect("restoreactiverect", button->RestoreActiveRect).Rect("restoredownrect", button->RestoreDownRect);
        active.Rect("restoreinactiverect", button->RestoreInActiveRect);
    } else if (const auto *item = dynamic_cast<const TbsDataSkinMenuItem *>(&object)) {
        active.Rect("dividerrect", item->DividerRect).Rect("checkimagerect", item->CheckImageRect);
        active.Rect("activecheckimagerect", item->ActiveCheckImageRect).Rect("radioimagerect", item->RadioImageRect);
        active.Rect("activeradioimagerect", item->ActiveRadioImageRect).Rect("arrowimagerect", item->ArrowImageRect);
        active.Rect("activearrowimagerect", item->ActiveArrowImageRect);
    } else if (const auto *barItem = dynamic_cast<const TbsDataSkinMainMenuItem *>(&object)) {
        active.Rect("downrect", barItem->DownRect);
    } else if (const auto *caption = dynamic_cast<const TbsDataSkinCaption *>(&object)) {
        // The plates behind the text come from the active picture, or the frame's without one.
        PictureRects plates(object.ActivePictureIndex != -1 ? skin.GetActivePicture(object.ActivePictureIndex)
                                                            : skin.Picture.get(),
                            object.IDName);
        plates.Rect("framerect", caption->FrameRect).Rect("activeframerect", caption->ActiveFrameRect);
    }
}

// The caption buttons of a theme, standard or animated, by command.
std::map<TbsStdCommand, const TbsDataSkinObject *> CaptionButtons(const TbsSkinData &skin)
{
    // Keyed by command, so when two objects share a command the later one in ObjectList replaces
    // the earlier, and each command appears at most once.
    std::map<TbsStdCommand, const TbsDataSkinObject *> buttons;
    for (const auto &object : skin.ObjectList) {
        if (const auto *button = dynamic_cast<const TbsDataSkinStdButton *>(object.get()))
            buttons[button->Command] = button;
        else if (const auto *animate = dynamic_cast<const TbsDataSkinAnimate *>(object.get()))
            buttons[animate->Command] = animate;
    }
    return buttons;
}

}  // namespace

// An ASSERT failure returns from the whole test, so the themes after a failing one go unchecked.
TEST(SkinThemes, EveryThemeLoadsCompletely)
{
    for (const char *name : kThemes) {
        // Tags every failure below with the theme's name.
        SCOPED_TRACE(name);
        TbsSkinData skin(nullptr);
        ASSERT_TRUE(skin.LoadFromFile(ThemeIni(name))) << skin.LastLoadError();
        EXPECT_EQ(skin.SkinName, name);
        EXPECT_FALSE(skin.Picture->Empty());
        EXPECT_TRUE(skin.FormMinWidth >= 1 && skin.FormMinWidth <= 186);
        // IsNullPoint holds when either coordinate is zero, so every hit-test point needs both
        // coordinates set.
        for (const TPoint &p : {skin.HitTestLTPoint, skin.HitTestRTPoint, skin.HitTestLBPoint, skin.HitTestRBPoint})
            EXPECT_FALSE(IsNullPoint(p));
        EXPECT_FALSE(IsNullRect(skin.ButtonsRect));
        EXPECT_FALSE(IsNullRect(skin.CaptionRect));
        for (const char *control : {"button", "toolbutton", "mainmenubar", "tab", "hupdown", "vupdown", "panel",
                                    "statusbar", "label"}) {
            // -1 means the theme has no section for that control; the assert stops before CtrlList
            // is indexed with it.
            const int index = skin.GetControlIndex(control);
            ASSERT_NE(index, -1) << control;
            EXPECT_NE(skin.GetActivePicture(skin.CtrlList[index]->PictureIndex), nullptr) << control;
        }
        // The index is valid here, since the loop above asserted that mainmenubar exists.
        const auto *bar = dynamic_cast<const TbsDataSkinMainMenuBar *>(skin.CtrlList[skin.GetControlIndex("mainmenubar")]);
        ASSERT_NE(bar, nullptr);
        // The bar names the object that draws its items, and that name must resolve to an object.
        EXPECT_NE(skin.GetIndex(bar->MenuBarItem), -1);
        EXPECT_NE(skin.GetIndex("menuitem"), -1);
        EXPECT_NE(skin.GetIndex("caption"), -1);
        const auto buttons = CaptionButtons(skin);
        // A map's count is 0 or 1, so this checks only that each command is present; other
        // commands, such as a tray button, are allowed.
        for (TbsStdCommand command : {cmClose, cmMaximize, cmMinimize, cmRollUp, cmSysMenu})
            EXPECT_EQ(buttons.count(command), 1u) << "command " << command;
        for (const auto &[command, button] : buttons) {
            EXPECT_TRUE(button->SkinRectInAPicture) << button->IDName;
            EXPECT_NE(skin.GetActivePicture(button->ActivePictureIndex), nullptr) << button->IDName;
            // The map holds only these two kinds, so exactly one of the two casts is non-null.
            const auto *stdButton = dynamic_cast<const TbsDataSkinStdButton *>(button);
            const auto *animate = dynamic_cast<const TbsDataSkinAnimate *>(button);
            // Buttons that change the window's state need a restore look as well.
            if (command == cmMaximize || command == cmMinimize || command == cmRollUp) {
                EXPECT_FALSE(IsNullRect(stdButton ? stdButton->RestoreRect : animate->RestoreRect)) << button->IDName;
            }
        }
        EXPECT_NE(skin.GetActivePicture(skin.PopupWindow.WindowPictureIndex), nullptr);
        EXPECT_NE(skin.GetActivePicture(skin.HintWindow.WindowPictureIndex), nullptr);
    }
}

TEST(SkinThemes, EveryRectangleLiesInsideItsPicture)
{
    for (const char *name : kThemes) {
        SCOPED_TRACE(name);
        TbsSkinData skin(nullptr);
        ASSERT_TRUE(skin.LoadFromFile(ThemeIni(name))) << skin.LastLoadError();
        // The rectangles of the frame itself all come from the main picture.
        PictureRects frame(skin.Picture.get(), "FORMINFO");
        frame.Rect("clientrect", skin.Frame.ClientRect).Rect("buttonsrect", skin.ButtonsRect);
        frame.Rect("captionrect", skin.CaptionRect);
        for (const auto &control : skin.CtrlList)
            ExpectControlRectsInside(skin, *control);
        for (const auto &object : skin.ObjectList)
            ExpectObjectRectsInside(skin, *object);
    }
}

TEST(SkinThemes, NoSectionRepeatsAKey)
{
    // The check itself: a key written twice, in other capitals, is found.
    EXPECT_EQ(RepeatedNames("[tab]\r\nstretcheffect=1\r\nStretchEffect=0\r\n[panel]\r\nstretcheffect=0\r\n"),
              std::vector<std::string>{"[tab] StretchEffect"});
    for (const char *name : kThemes) {
        // Binary mode keeps the line endings as written; RepeatedNames strips the '\r' itself.
        std::ifstream file(ThemeIni(name), std::ios::binary);
        ASSERT_TRUE(file) << name;
        std::ostringstream text;
        text << file.rdbuf();
        // An empty result means each section and each key within it appears once, ignoring case.
        EXPECT_EQ(RepeatedNames(text.str()), std::vector<std::string>{}) << name;
    }
}

TEST(SkinThemes, AtLeastTwoThemesAnimateAndOneStaysStill)
{
    // A theme counts as lively only with all five features and as still only with none; a theme
    // with a mix adds to neither count.
    int lively = 0, still = 0;
    for (const char *name : kThemes) {
        TbsSkinData skin(nullptr);
        ASSERT_TRUE(skin.LoadFromFile(ThemeIni(name))) << name;
        // Indexing assumes both controls exist, as EveryThemeLoadsCompletely asserts for every
        // theme.
        const auto *button = dynamic_cast<const TbsDataSkinButtonControl *>(skin.CtrlList[skin.GetControlIndex("button")]);
        const auto *tab = dynamic_cast<const TbsDataSkinTabControl *>(skin.CtrlList[skin.GetControlIndex("tab")]);
        ASSERT_TRUE(button && tab) << name;
        const auto buttons = CaptionButtons(skin);
        // Both a frame count above one and a set strip are needed; either one alone does not count
        // as animated.
        const bool animatedButtons = button->FrameCount > 1 && !IsNullRect(button->AnimateSkinRect);
        // at throws if the theme has no close button; a close button of the standard kind casts to
        // null and counts as not animated.
        const auto *close = dynamic_cast<const TbsDataSkinAnimate *>(buttons.at(cmClose));
        const bool animatedCaption = close && close->ButtonStyle && close->CountFrames > 1;
        const bool morphs = std::any_of(skin.ObjectList.begin(), skin.ObjectList.end(),
                                        [](const auto &object) { return object->Morphing; });
        const bool closableTabs = !IsNullRect(tab->CloseButtonRect);
        const bool trayButton = buttons.count(cmMinimizeToTray) == 1;
        // Each bool adds 1 when true, so only a theme with all five raises the count.
        lively += animatedButtons && animatedCaption && morphs && closableTabs && trayButton;
        still += !animatedButtons && !animatedCaption && !morphs && !closableTabs && !trayButton;
    }
    EXPECT_GE(lively, 2);
    EXPECT_GE(still, 1);
}

// Together the themes reach the drawing paths the skin code has: every morph transition, the
// inactive frame rendered by every effect (once over an inactive picture of its own), every way of
// stretching a middle, an engraved caption and the caption's plates (around its text and along the
// whole caption), menu marks in the menu's colours, a see-through size grip, pop-up and hint windows
// shaped by masks and a client background picture, so a fault in any of them shows to a user of
// some theme.
TEST(SkinThemes, TheThemesTogetherReachEveryDrawingPath)
{
    // Kinds seen across all themes together; the checks after the loop need each kind in some
    // theme, not in every theme.
    std::set<int> transitions, inactiveEffects, stretchTypes;
    bool light = false, imageColor = false, gripper = false, popupMask = false, hintMask = false;
    bool textPlate = false, fullPlate = false, background = false, effectOverPicture = false;
    for (const char *name : kThemes) {
        TbsSkinData skin(nullptr);
        ASSERT_TRUE(skin.LoadFromFile(ThemeIni(name))) << name;
        for (const auto &object : skin.ObjectList) {
            // Only objects with Morphing set add their transition kind.
            if (object->Morphing) transitions.insert(object->MorphKind);
            if (const auto *caption = dynamic_cast<const TbsDataSkinCaption *>(object.get())) {
                light |= caption->Light;
                // The conditional picks the flag to set: a plate along the whole caption sets
                // fullPlate, a plate around the text sets textPlate.
                if (!IsNullRect(caption->FrameRect)) (caption->FullFrame ? fullPlate : textPlate) = true;
            }
            if (const auto *item = dynamic_cast<const TbsDataSkinMenuItem *>(object.get())) imageColor |= item->UseImageColor;
        }
        // An effect counts only in themes that render their inactive frame automatically.
        if (skin.AutoRenderingInActiveImage) inactiveEffects.insert(skin.InActiveEffect);
        // Needs one theme that both renders automatically and has a non-empty inactive picture of
        // its own.
        effectOverPicture |= skin.AutoRenderingInActiveImage && skin.InActivePicture && !skin.InActivePicture->Empty();
        background |= skin.GetActivePicture(skin.BGPictureIndex) != nullptr;
        if (skin.Frame.StretchEffect) stretchTypes.insert(skin.Frame.StretchType);
        for (const auto &control : skin.CtrlList)
            if (const auto *custom = dynamic_cast<const TbsDataSkinCustomControl *>(control.get()); custom && custom->StretchEffect)
                stretchTypes.insert(custom->StretchType);
        const auto *status = dynamic_cast<const TbsDataSkinPanelControl *>(skin.CtrlList[skin.GetControlIndex("statusbar")]);
        ASSERT_NE(status, nullptr) << name;
        gripper |= status->GripperTransparent;
        popupMask |= skin.GetActivePicture(skin.PopupWindow.MaskPictureIndex) != nullptr;
        hintMask |= skin.GetActivePicture(skin.HintWindow.MaskPictureIndex) != nullptr;
    }
    // Steps through every integer from mkDefault to mkPush, so each kind in that range must appear
    // in some theme.
    for (int kind = mkDefault; kind <= mkPush; ++kind) EXPECT_EQ(transitions.count(kind), 1u) << "transition " << kind;
    for (int effect : {ieBrightness, ieDarkness, ieGrayScale, ieNoise, ieSplitBlur, ieInvert})
        EXPECT_EQ(inactiveEffects.count(effect), 1u) << "inactive effect " << effect;
    for (int type : {stFull, stHorz, stVert}) EXPECT_EQ(stretchTypes.count(type), 1u) << "stretch type " << type;
    EXPECT_TRUE(effectOverPicture);
    EXPECT_TRUE(textPlate);
    EXPECT_TRUE(fullPlate);
    EXPECT_TRUE(background);
    EXPECT_TRUE(light);
    EXPECT_TRUE(imageColor);
    EXPECT_TRUE(gripper);
    EXPECT_TRUE(popupMask);
    EXPECT_TRUE(hintMask);
}

TEST(SkinThemes, RoundedThemesShapeTheirWindowWithAMask)
{
    for (const char *name : kThemes) {
        TbsSkinData skin(nullptr);
        ASSERT_TRUE(skin.LoadFromFile(ThemeIni(name)));
        const bool rounded = std::string(name) == "MossLine" || std::string(name) == "Mac";
        // The mask is present exactly for the two rounded themes and empty for the other four.
        EXPECT_EQ(!skin.Mask->Empty(), rounded) << name;
        if (rounded) {
            EXPECT_EQ(skin.Mask->Width(), skin.Picture->Width()) << name;
            const QImage mask = skin.Mask->Image();
            EXPECT_EQ(QColor(mask.pixel(0, 0)), QColor(Qt::white)) << name;  // the rounded corner is outside
            // The centre pixel lies inside the window, which the mask marks in black.
            EXPECT_EQ(QColor(mask.pixel(mask.width() / 2, mask.height() / 2)), QColor(Qt::black)) << name;
            // As written, not only as the loader widens it: the mask area holds the client.
            TIniFile ini(ThemeIni(name));
            const TRect area = ReadRect(ini, "FORMINFO", "maskrectarea");
            // Containment is inclusive on all four edges, so the area may coincide with the client
            // rectangle.
            EXPECT_TRUE(area.Left <= skin.Frame.ClientRect.Left && area.Top <= skin.Frame.ClientRect.Top &&
                        area.Right >= skin.Frame.ClientRect.Right && area.Bottom >= skin.Frame.ClientRect.Bottom)
                << name;
        }
    }
    TbsSkinData mac(nullptr);
    ASSERT_TRUE(mac.LoadFromFile(ThemeIni("Mac")));
    EXPECT_TRUE(mac.ButtonsInLeft);
}

TEST(SkinThemes, PackedThemesLoadAlike)
{
    // The temporary folder and the packed files in it are removed when the test ends.
    QTemporaryDir dir;
    for (const char *name : kThemes) {
        TbsCompressedStoredSkin stored(nullptr);
        // The stored skin is filled from the theme's ini and then written as a .skn file in the
        // temporary folder.
        ASSERT_TRUE(stored.LoadFromIniFile(ThemeIni(name))) << name;
        const std::string path = dir.filePath(QString(name) + ".skn").toStdString();
        {
            // The inner block ends the stream's lifetime before the same path is opened for
            // loading.
            TFileStream file(path, fmCreate);
            stored.SaveToStream(file);
        }
        TbsSkinData folder(nullptr), packed(nullptr);
        ASSERT_TRUE(folder.LoadFromFile(ThemeIni(name)));
        // The packed load is compared with a load of the same theme from its folder, but only by
        // list counts and the main picture, not descriptor by descriptor.
        ASSERT_TRUE(packed.LoadFromCompressedFile(path)) << packed.LastLoadError();
        EXPECT_EQ(packed.CtrlList.Count(), folder.CtrlList.Count()) << name;
        EXPECT_EQ(packed.ObjectList.Count(), folder.ObjectList.Count()) << name;
        // QImage equality compares pixel data, so any change to the main picture while packing
        // shows here.
        EXPECT_EQ(packed.Picture->Image(), folder.Picture->Image()) << name;
        EXPECT_EQ(packed.ActivePictures.Count(), folder.ActivePictures.Count()) << name;
    }
}
