// A form's transparent colour: the window mask leaves out the pixels of that colour, follows the
// form's drawing when it repaints, and stays within the window region.
#include "platform/gfx/Region.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/FormTransparency.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/kernel/WindowFunctions.h"

#include <QCoreApplication>
#include <QRegion>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A white 60 x 40 form with two coloured blocks on it: (10, 10)-(20, 20) and (30, 10)-(40, 20).
struct FormTransparencyTest : testing::Test {
    void SetUp() override
    {
        form = new TForm(Application);
        form->SetBorderStyle(bsNone);
        form->SetColor(clWhite);
        form->SetBounds(100, 100, 60, 40);
        left = Block(10);
        right = Block(30);
    }
    void TearDown() override { delete form; }

    TPanel *Block(int x)
    {
        auto *panel = new TPanel(form);
        panel->SetParent(form);
        panel->SetBevelOuter(bvNone);
        panel->SetCaption("");
        panel->SetColor(clRed);
        panel->SetBounds(x, 10, 10, 10);
        return panel;
    }
    static void Settle()
    {
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    }
    QRegion Mask() const { return form->Widget()->mask(); }

    TForm *form = nullptr;
    TPanel *left = nullptr;
    TPanel *right = nullptr;
};

TEST_F(FormTransparencyTest, PixelsOfTheColourAreLeftOutAndTheMaskFollowsRepaints)
{
    SetTransparentColor(*form, clWindow);  // a system colour: white in the fixed table
    form->Show();
    Settle();
    EXPECT_EQ(Mask(), QRegion(10, 10, 10, 10) + QRegion(30, 10, 10, 10));

    left->SetColor(clWhite);  // drawn in the transparent colour now
    right->SetBounds(40, 20, 10, 10);
    Settle();
    EXPECT_EQ(Mask(), QRegion(40, 20, 10, 10));

    ClearTransparentColor(*form);
    EXPECT_TRUE(Mask().isEmpty());  // whole again
}

TEST_F(FormTransparencyTest, TheMaskStaysWithinTheWindowRegion)
{
    SetTransparentColor(*form, clWhite);
    form->Show();
    HRGN region = CreateRectRgn(0, 0, 35, 40);  // the right block's left half only
    SetWindowRgn(form->Handle(), region, true);
    DeleteObject(region);
    Settle();
    EXPECT_EQ(Mask(), QRegion(10, 10, 10, 10) + QRegion(30, 10, 5, 10));

    ClearTransparentColor(*form);
    EXPECT_EQ(Mask(), QRegion(0, 0, 35, 40));  // the region alone

    // A window of nothing but its transparent colour keeps its region rather than vanishing.
    left->SetColor(clWhite);
    right->SetColor(clWhite);
    SetTransparentColor(*form, clWhite);
    Settle();
    EXPECT_EQ(Mask(), QRegion(0, 0, 35, 40));
}

}  // namespace
