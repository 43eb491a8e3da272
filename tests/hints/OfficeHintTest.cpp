#include <gtest/gtest.h>

#include <QWidget>

#include "PictureFiles.h"
#include "hints/OfficeHint.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/WinControl.h"

namespace {

// A main form with the office hint set up as the main window sets it, and one control.
class OfficeHintFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = new TForm(Application);
        previousMain = Application->MainForm();
        Application->SetMainForm(form);
        hint = new TOfficeHint(form);
        TFont font;
        font.SetName("Tahoma");
        font.SetHeight(-11);
        hint->SetFont(font);
        hint->HintColorTo = 0xDDFFFF;
        button = new TCustomControl(form);
        button->SetParent(form);
        button->SetBounds(10, 10, 40, 20);
        button->SetHint("添加事件");
        button->SetShowHint(true);
    }

    void TearDown() override
    {
        Application->HideHint();
        Application->SetMainForm(previousMain);
        delete form;
    }

    // Asks the application's handler about `control` as a hint request would.
    std::string AskHint(TControl *control, bool &canShow)
    {
        THintInfo info;
        info.HintControl = control;
        std::string text = control->Hint();
        canShow = true;
        Application->OnShowHint(text, canShow, info);
        return text;
    }

    // Shows `text` in a fresh hint window of the installed class and grabs what it paints.
    QImage ShowAndGrab(const std::string &text, TRect &bounds)
    {
        window = Application->HintWindowClass(Application);
        TRect r = window->CalcHintRect(300, text, nullptr);
        OffsetRect(r, 100, 100);
        window->ActivateHint(r, text);
        bounds = window->BoundsRect();
        return window->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    TForm *form = nullptr;
    TForm *previousMain = nullptr;
    TOfficeHint *hint = nullptr;
    TCustomControl *button = nullptr;
    THintWindow *window = nullptr;
};

TColor PixelOf(const QImage &image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

bool IsGradientColour(TColor c)
{
    // Every band lies between white and $DDFFFF: full red and green, blue from $FF down to $DD.
    return GetRValue(c) == 0xFF && GetGValue(c) == 0xFF && GetBValue(c) >= 0xDD;
}

}  // namespace

TEST_F(OfficeHintFixture, CreationChecksItsOwnerAndInstallsTheHintWindowClass)
{
    EXPECT_EQ(hint->HintColor, clWhite);
    EXPECT_EQ(hint->HintWidth, 200);
    EXPECT_EQ(hint->HintHelpText, "Press F1 for more help.");
    EXPECT_EQ(hint->HintHelpLineColor, 0xFFC69A);
    EXPECT_TRUE(hint->HintHelpPicture().Empty());
    EXPECT_EQ(hint->Version(), "1.0.0.0");
    hint->SetVersion("9.9.9.9");
    EXPECT_EQ(hint->Version(), "1.0.0.0");
    TOfficeHint defaults(new TForm(form));
    EXPECT_EQ(defaults.HintColorTo, 0xEFD9CA);

    try {
        new TOfficeHint(form);
        FAIL() << "a second instance was accepted";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), "Only one instance of TOfficeHint allowed on form");
    }
    const int components = form->ComponentCount();
    TComponent notAForm(nullptr);
    for (TComponent *owner : {&notAForm, static_cast<TComponent *>(nullptr)}) {
        try {
            new TOfficeHint(owner);
            FAIL() << "an owner that is no form was accepted";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), "Control parent must be a form!");
        }
    }
    EXPECT_EQ(notAForm.ComponentCount(), 0);
    EXPECT_EQ(form->ComponentCount(), components);

    std::unique_ptr<THintWindow> made(Application->HintWindowClass(Application));
    EXPECT_NE(dynamic_cast<TOfficeHintWindow *>(made.get()), nullptr);
    EXPECT_EQ(FindOfficeHint(), hint);
}

TEST_F(OfficeHintFixture, PlainHintsAreDrawnOnTheGradientWithAGreyRoundedBorder)
{
    bool canShow = false;
    EXPECT_EQ(AskHint(button, canShow), "添加事件");
    EXPECT_TRUE(canShow);
    EXPECT_EQ(hint->HintControl, button);

    TRect bounds;
    const TRect calc = [&] {
        THintWindow probe(Application);
        return probe.CalcHintRect(300, "添加事件", nullptr);
    }();
    const QImage image = ShowAndGrab("添加事件", bounds);
    EXPECT_EQ(bounds.Width(), calc.Width() + 4);
    EXPECT_EQ(bounds.Height(), calc.Height() + 8);
    ASSERT_EQ(image.width(), bounds.Width());
    const int w = image.width();
    const int h = image.height();

    // The gradient runs from white at the top to $DDFFFF at the bottom (blue falling row by row).
    int lastBlue = 0x100;
    for (int y = 3; y < h - 4; ++y) {
        const TColor c = PixelOf(image, w - 4, y);  // right of the text, clear of the corners
        ASSERT_TRUE(IsGradientColour(c)) << y;
        EXPECT_LE(GetBValue(c), lastBlue) << y;
        lastBlue = GetBValue(c);
    }
    EXPECT_GE(GetBValue(PixelOf(image, w - 4, 1)), 0xFA);
    EXPECT_LE(GetBValue(PixelOf(image, w - 4, h - 3)), 0xE2);
    EXPECT_EQ(PixelOf(image, 0, h / 2), 0x808080);                 // left border
    EXPECT_EQ(PixelOf(image, w / 2, 0), 0x808080);                 // top border
    EXPECT_EQ(PixelOf(image, w - 2, h / 2), 0x808080);             // right border, one pixel in

    // Text ink starts right of x = 6 (2 + 4 from the left edge) and below y = 4.
    int firstInkX = w;
    int firstInkY = h;
    for (int y = 3; y < h - 3; ++y)  // inside the border and its rounded corners
        for (int x = 3; x < w - 3; ++x)
            if (!IsGradientColour(PixelOf(image, x, y))) {
                firstInkX = std::min(firstInkX, x);
                firstInkY = std::min(firstInkY, y);
            }
    EXPECT_GE(firstInkX, 6);
    EXPECT_LE(firstInkX, 8);
    EXPECT_GE(firstInkY, 4);
}

TEST_F(OfficeHintFixture, AControlsOfficeHintObjectGivesTitleNotesAndHelpLine)
{
    TOfficeHintData data;
    data.Title = "添加事件";
    data.Notes.Add("Adds an event under the selected one.");
    data.ShowHelp = true;
    TOfficeHintData *published = &data;
    button->PublishObjectProperty(OfficeHintPropertyName, [&] { return published; });

    bool canShow = false;
    EXPECT_EQ(AskHint(button, canShow), "*");
    EXPECT_TRUE(canShow);

    TRect bounds;
    const QImage image = ShowAndGrab("*", bounds);
    const TRect calc = window->CalcHintRect(300, "*", nullptr);
    EXPECT_EQ(bounds.Width(), calc.Width() + 4 + 200);
    EXPECT_GT(bounds.Height(), calc.Height() + 30);  // notes, title line and help line
    // The help line is drawn across in its colour.
    int helpRow = -1;
    for (int y = 0; y < image.height() && helpRow < 0; ++y)
        if (PixelOf(image, image.width() / 2, y) == 0xFFC69A)
            helpRow = y;
    EXPECT_GT(helpRow, image.height() / 2);

    // Neither title nor notes: no hint; an object property left unset: the plain hint.
    data.Title.clear();
    data.Notes.Clear();
    EXPECT_EQ(AskHint(button, canShow), "添加事件");
    EXPECT_FALSE(canShow);
    published = nullptr;
    EXPECT_EQ(AskHint(button, canShow), "添加事件");
    EXPECT_TRUE(canShow);
}

TEST_F(OfficeHintFixture, TheHandlerOutlivesNeitherTheComponentNorTheControl)
{
    bool canShow = false;
    AskHint(button, canShow);
    delete button;
    button = nullptr;
    EXPECT_EQ(hint->HintControl, nullptr);

    TCustomControl other(form);
    delete hint;
    hint = nullptr;
    other.SetHint("x");
    EXPECT_EQ(AskHint(&other, canShow), "x");  // the handler left behind does nothing
    EXPECT_EQ(FindOfficeHint(), nullptr);
    // Without the component the window shows nothing.
    std::unique_ptr<THintWindow> w(Application->HintWindowClass(Application));
    w->ActivateHint(Rect(0, 0, 50, 20), "x");
    EXPECT_FALSE(w->IsShowing());
}

TEST(OfficeHintWindow, DropShadowFromWindowsXpOnAndNoBorder)
{
    const struct {
        int platform, major, minor;
        bool shadow;
    } cases[] = {{2, 5, 0, false}, {2, 5, 1, true}, {2, 5, 2, true}, {2, 6, 1, true}, {1, 4, 90, false}};
    for (const auto &c : cases)
        EXPECT_EQ(HasDropShadow(c.platform, c.major, c.minor), c.shadow) << c.major << "." << c.minor;

    TOfficeHintWindow window(Application);
    window.CalcHintRect(100, "x", nullptr);  // creation parameters are taken before the first show
    EXPECT_EQ(window.Params().Style & WS_BORDER, 0u);
    EXPECT_NE(window.Params().WindowClassStyle & CS_DROPSHADOW, 0u);
}

TEST(DrawGradient, BandsStepEvenlyFromTheFirstColourToTheSecond)
{
    TBitmap b(3, 8);
    DrawGradient(b.Canvas(), RGB(0, 0, 0), RGB(0, 0, 30), false, Rect(0, 0, 3, 8), 4);
    const TColor rows[8] = {RGB(0, 0, 0),  RGB(0, 0, 0),  RGB(0, 0, 10), RGB(0, 0, 10),
                            RGB(0, 0, 20), RGB(0, 0, 20), RGB(0, 0, 30), RGB(0, 0, 30)};
    for (int y = 0; y < 8; ++y)
        EXPECT_EQ(b.Canvas().Pixels(1, y), rows[y]) << y;

    TBitmap across(6, 1);
    DrawGradient(across.Canvas(), clWhite, clBlack, true, Rect(0, 0, 6, 1), 2);
    EXPECT_EQ(across.Canvas().Pixels(0, 0), clWhite);
    EXPECT_EQ(across.Canvas().Pixels(5, 0), clBlack);
}

TEST(DrawGradient, OneBandIsAPlainFillAndAnEmptyRectangleNothing)
{
    for (int steps : {1, 0}) {
        TBitmap b(4, 4);
        DrawGradient(b.Canvas(), clRed, clBlue, false, Rect(0, 0, 4, 4), steps);
        for (int y = 0; y < 4; ++y)
            EXPECT_EQ(b.Canvas().Pixels(3, y), clRed) << steps;
    }
    TBitmap untouched(4, 4);
    DrawGradient(untouched.Canvas(), clRed, clBlue, false, Rect(2, 2, 2, 4), 8);
    EXPECT_EQ(untouched.Canvas().Pixels(2, 2), clWhite);
    // A gradient in part of a canvas stays inside its rectangle.
    TBitmap part(6, 6);
    DrawGradient(part.Canvas(), clRed, clBlue, false, Rect(1, 1, 5, 5), 64);
    EXPECT_EQ(part.Canvas().Pixels(0, 0), clWhite);
    EXPECT_EQ(part.Canvas().Pixels(5, 5), clWhite);
    EXPECT_GT(GetRValue(part.Canvas().Pixels(1, 1)), GetBValue(part.Canvas().Pixels(1, 1)));
    EXPECT_GT(GetBValue(part.Canvas().Pixels(4, 4)), GetRValue(part.Canvas().Pixels(4, 4)));
}
