// The six generated themes: each loads, holds what the program's windows draw from, and packs
// into a compressed skin that loads to the same model.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/core/Stream.h"
#include "skin/data/SkinCompressed.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinValues.h"

namespace {

const char *const kThemes[] = {"Corner", "Creative", "MossLine", "Express", "Mac", "VistaLight"};

std::string ThemeIni(const std::string &name) { return std::string(MB_PROGRAM_DIR) + "/Theme/" + name + "/skin.ini"; }

}  // namespace

TEST(SkinThemes, EveryThemeLoadsCompletely)
{
    for (const char *name : kThemes) {
        // Names the theme in every failure; an ASSERT failure ends the whole test, leaving later
        // themes unchecked.
        SCOPED_TRACE(name);
        TbsSkinData skin(nullptr);
        ASSERT_TRUE(skin.LoadFromFile(ThemeIni(name))) << skin.LastLoadError();
        EXPECT_EQ(skin.SkinName, name);
        EXPECT_FALSE(skin.Picture->Empty());
        EXPECT_TRUE(skin.FormMinWidth >= 1 && skin.FormMinWidth <= 186);
        for (const TPoint &p : {skin.HitTestLTPoint, skin.HitTestRTPoint, skin.HitTestLBPoint, skin.HitTestRBPoint})
            EXPECT_FALSE(IsNullPoint(p));
        EXPECT_FALSE(IsNullRect(skin.ButtonsRect));
        EXPECT_FALSE(IsNullRect(skin.CaptionRect));
        for (const char *control : {"button", "toolbutton", "mainmenubar", "tab", "hupdown", "vupdown", "panel",
                                    "statusbar", "label"}) {
            // -1 means no section for that control; the assert stops the test before CtrlList is
            // indexed with it.
            const int index = skin.GetControlIndex(control);
            ASSERT_NE(index, -1) << control;
            const auto *descriptor = skin.CtrlList[index];
            EXPECT_NE(skin.GetActivePicture(descriptor->PictureIndex), nullptr) << control;
            // Only the right and bottom edges are compared, each allowed to equal the picture's
            // size; left and top are not checked here.
            const TBitmap *picture = skin.GetActivePicture(descriptor->PictureIndex);
            EXPECT_LE(descriptor->SkinRect.Right, picture->Width()) << control;
            EXPECT_LE(descriptor->SkinRect.Bottom, picture->Height()) << control;
        }
        const auto *bar = dynamic_cast<const TbsDataSkinMainMenuBar *>(skin.CtrlList[skin.GetControlIndex("mainmenubar")]);
        ASSERT_NE(bar, nullptr);
        EXPECT_NE(skin.GetIndex(bar->MenuBarItem), -1);
        EXPECT_NE(skin.GetIndex("menuitem"), -1);
        EXPECT_NE(skin.GetIndex("caption"), -1);
        // Bit n is set for each standard button whose command is n; a command seen twice sets the
        // same bit, so the mask records which commands appear, not how often.
        int commands = 0;
        for (const auto &object : skin.ObjectList)
            if (const auto *button = dynamic_cast<const TbsDataSkinStdButton *>(object.get())) {
                // Animated caption buttons are not TbsDataSkinStdButton and set no bit.
                commands |= 1 << button->Command;
                EXPECT_NE(skin.GetActivePicture(button->ActivePictureIndex), nullptr);
                // Buttons that change the window's state need a restore look too.
                if (button->Command == cmMaximize || button->Command == cmMinimize || button->Command == cmRollUp) {
                    EXPECT_FALSE(IsNullRect(button->RestoreRect)) << button->IDName;
                }
            }
        // Exact equality: each of the five commands needs a standard button and no other command
        // may have one, so a theme whose close button is animated fails here.
        EXPECT_EQ(commands, (1 << cmClose) | (1 << cmMaximize) | (1 << cmMinimize) | (1 << cmRollUp) | (1 << cmSysMenu));
        EXPECT_NE(skin.GetActivePicture(skin.PopupWindow.WindowPictureIndex), nullptr);
        EXPECT_NE(skin.GetActivePicture(skin.HintWindow.WindowPictureIndex), nullptr);
    }
}

TEST(SkinThemes, RoundedThemesShapeTheirWindowWithAMask)
{
    for (const char *name : kThemes) {
        TbsSkinData skin(nullptr);
        ASSERT_TRUE(skin.LoadFromFile(ThemeIni(name)));
        const bool rounded = std::string(name) == "MossLine" || std::string(name) == "Mac";
        // Present exactly for MossLine and Mac.
        EXPECT_EQ(!skin.Mask->Empty(), rounded) << name;
        if (rounded) {
            EXPECT_EQ(skin.Mask->Width(), skin.Picture->Width()) << name;
            const QImage mask = skin.Mask->Image();
            EXPECT_EQ(QColor(mask.pixel(0, 0)), QColor(Qt::white)) << name;  // the rounded corner is outside
            // The centre must be black, marking the inside of the window.
            EXPECT_EQ(QColor(mask.pixel(mask.width() / 2, mask.height() / 2)), QColor(Qt::black)) << name;
        }
    }
    TbsSkinData mac(nullptr);
    ASSERT_TRUE(mac.LoadFromFile(ThemeIni("Mac")));
    EXPECT_TRUE(mac.ButtonsInLeft);
}

TEST(SkinThemes, PackedThemesLoadAlike)
{
    // The folder and the packed files written into it are removed when the test ends.
    QTemporaryDir dir;
    for (const char *name : kThemes) {
        TbsCompressedStoredSkin stored(nullptr);
        ASSERT_TRUE(stored.LoadFromIniFile(ThemeIni(name))) << name;
        const std::string path = dir.filePath(QString(name) + ".skn").toStdString();
        {
            // The inner block ends the stream's lifetime before the file is read back.
            TFileStream file(path, fmCreate);
            stored.SaveToStream(file);
        }
        TbsSkinData folder(nullptr), packed(nullptr);
        ASSERT_TRUE(folder.LoadFromFile(ThemeIni(name)));
        ASSERT_TRUE(packed.LoadFromCompressedFile(path)) << packed.LastLoadError();
        EXPECT_EQ(packed.CtrlList.Count(), folder.CtrlList.Count()) << name;
        EXPECT_EQ(packed.ObjectList.Count(), folder.ObjectList.Count()) << name;
        // The main picture is compared pixel for pixel; the descriptors are compared by count
        // only.
        EXPECT_EQ(packed.Picture->Image(), folder.Picture->Image()) << name;
        EXPECT_EQ(packed.ActivePictures.Count(), folder.ActivePictures.Count()) << name;
    }
}
