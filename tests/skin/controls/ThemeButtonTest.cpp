// A generated theme's button pictures through real input: each state of a skinned button shows the
// theme's own rectangle for it, pixel for pixel at the skin's size.
#include <gtest/gtest.h>

#include <string>

#include "ControlInput.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/kernel/Form.h"
#include "skin/controls/SkinButton.h"
#include "skin/data/SkinControlDescriptors.h"

using namespace input;

namespace {

TEST(ThemeButtonTest, EachStateShowsTheThemesRectangle)
{
    TForm form(Application);
    form.SetBounds(40, 40, 300, 200);
    TbsSkinData skin(&form);
    ASSERT_TRUE(skin.LoadFromFile(std::string(MB_PROGRAM_DIR) + "/Theme/MossLine/skin.ini")) << skin.LastLoadError();
    skin.EnableSkinEffects = false;  // states switch at once; the cross-fade has its own test
    auto *edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(150, 150, 80, 21);
    auto *button = new TbsSkinButton(&form);
    button->SetParent(&form);
    button->SetSkinData(&skin);
    form.Show();
    Move(&form, {290, 190});

    const auto *d = dynamic_cast<const TbsDataSkinButtonControl *>(skin.CtrlList[skin.GetControlIndex("button")]);
    ASSERT_NE(d, nullptr);
    const TBitmap &picture = *skin.GetActivePicture(d->PictureIndex);
    button->SetBounds(10, 10, RectWidth(d->SkinRect), RectHeight(d->SkinRect));  // the picture's own size
    // A pixel inside the face, clear of the caption: the same pixel of the state's rectangle.
    auto expect = [&](const TRect &r, const char *state) {
        for (auto [x, y] : {std::pair{3, 3}, std::pair{button->Width() - 3, button->Height() - 3}, std::pair{0, 12}})
            EXPECT_EQ(PixelOf(button, x, y), picture.Image().pixel(r.Left + x, r.Top + y) | 0xFF000000u) << state;
    };
    expect(d->SkinRect, "normal");
    Move(button);
    expect(d->ActiveSkinRect, "hot");
    Press(button);
    expect(d->DownSkinRect, "pressed");
    Release(button);
    Move(&form, {290, 190});
    expect(d->FocusedSkinRect, "focused");
    edit->SetFocus();
    button->SetEnabled(false);
    expect(d->DisabledSkinRect, "disabled");
}

}  // namespace
