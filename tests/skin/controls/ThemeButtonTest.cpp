// A generated theme's button pictures through real input: each state of a skinned button shows the
// theme's own rectangle for it, pixel for pixel at the skin's size.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "ControlInput.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/kernel/Form.h"
#include "skin/controls/SkinButton.h"
#include "skin/controls/SkinSpeedButton.h"
#include "skin/data/SkinControlDescriptors.h"

using namespace input;

namespace {

double Contrast(QRgb a, QRgb b)
{
    auto luminance = [](QRgb c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most any pixel of `a` stands out from the same pixel of `b`, or from one colour.
double MostDistinct(const QImage &a, const QImage &b)
{
    double best = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) best = std::max(best, Contrast(a.pixel(x, y), b.pixel(x, y)));
    return best;
}

QImage Shot(TControl *c) { return c->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// In every generated theme a user finds the buttons: a push or speed button shows a face whose
// edge stands out from the window (3:1) before the pointer reaches it, and the focused push button
// stands out from itself unfocused.
TEST(ThemeButtonTest, EveryThemeShowsButtonFacesAndTheFocus)
{
    for (const char *theme : {"Corner", "Creative", "MossLine", "Express", "Mac", "VistaLight"}) {
        SCOPED_TRACE(theme);
        TForm form(Application);
        form.SetBounds(40, 40, 300, 200);
        TbsSkinData skin(&form);
        ASSERT_TRUE(skin.LoadFromFile(std::string(MB_PROGRAM_DIR) + "/Theme/" + theme + "/skin.ini")) << skin.LastLoadError();
        skin.EnableSkinEffects = false;
        auto *edit = new TEdit(&form);
        edit->SetParent(&form);
        edit->SetBounds(150, 150, 80, 21);
        auto *button = new TbsSkinButton(&form);
        button->SetParent(&form);
        button->SetBounds(10, 10, 75, 25);
        auto *speed = new TbsSkinSpeedButton(&form);
        speed->SetParent(&form);
        speed->SetBounds(10, 50, 70, 25);
        button->SetSkinData(&skin);
        speed->SetSkinData(&skin);
        form.Show();
        Move(&form, {290, 190});
        edit->SetFocus();
        const QRgb window = Rgb(skin.SkinColors.BtnFace);
        for (auto [c, kind] : {std::pair<TControl *, const char *>{button, "push"}, {speed, "speed"}}) {
            QImage plain(c->Width(), c->Height(), QImage::Format_RGB32);
            plain.fill(window);
            EXPECT_GE(MostDistinct(Shot(c), plain), 3.0) << "the " << kind << " button has no face of its own";
        }
        const QImage unfocused = Shot(button);
        button->SetFocus();
        EXPECT_GE(MostDistinct(Shot(button), unfocused), 3.0) << "the focus does not show";
    }
}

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
