// The parent's picture behind a control: its background, its own painting and the windowless
// siblings below the control, never those above it.
#include <gtest/gtest.h>

#include <QWidget>

#include "PixelFixtures.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/kernel/WinControl.h"
#include "skin/data/ParentImage.h"

namespace {

// A windowed parent that paints a blue band over its top five rows.
class BandedParent : public TCustomControl {
public:
    BandedParent() : TCustomControl(nullptr) { SetColor(clRed); }

protected:
    void Paint() override
    {
        Canvas().Brush.Color = clBlue;
        Canvas().Brush.Style = bsSolid;
        Canvas().FillRect(Rect(0, 0, Width(), 5));
    }
};

// A windowless control filled with one colour.
class Block : public TGraphicControl {
public:
    Block(TWinControl *parent, const TRect &bounds, TColor fill) : TGraphicControl(nullptr), FFill(fill)
    {
        SetParent(parent);
        SetBoundsRect(bounds);
    }

protected:
    void Paint() override
    {
        Canvas().Brush.Color = FFill;
        Canvas().Brush.Style = bsSolid;
        Canvas().FillRect(Rect(0, 0, Width(), Height()));
    }

private:
    TColor FFill;
};

const QRgb kRed = qRgb(255, 0, 0), kBlue = qRgb(0, 0, 255), kGreen = qRgb(0, 255, 0);

struct Scene {
    BandedParent parent;
    Block *below;
    Block *control;
    Block *above;
    Scene()
    {
        parent.SetBounds(0, 0, 100, 60);
        below = new Block(&parent, Rect(20, 10, 50, 30), clLime);
        control = new Block(&parent, Rect(30, 0, 70, 40), clYellow);
        above = new Block(&parent, Rect(60, 0, 70, 10), clFuchsia);
    }
    ~Scene()
    {
        delete above;
        delete control;
        delete below;
    }
};

}  // namespace

TEST(ParentImage, PaintsTheParentAndTheSiblingsBelowTheControl)
{
    Scene s;
    TBitmap picture(40, 40);
    GetParentImage(s.control, picture.Canvas());
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const int px = x + 30, py = y;  // parent coordinates
            QRgb want = py < 5 ? kBlue : kRed;
            if (px >= 20 && px < 50 && py >= 10 && py < 30)
                want = kGreen;
            ASSERT_EQ(PixelAt(picture, x, y), want) << x << ", " << y;
        }
}

TEST(ParentImage, PartOfTheControlStartsAtThePartsCorner)
{
    Scene s;
    TBitmap picture(20, 20);
    GetParentImage2(s.control, Rect(10, 5, 30, 25), picture.Canvas());
    // Canvas (0, 0) is parent (40, 5): the sibling below covers parent x < 50, y 10 .. 29.
    EXPECT_EQ(PixelAt(picture, 0, 0), kRed);
    EXPECT_EQ(PixelAt(picture, 9, 5), kGreen);
    EXPECT_EQ(PixelAt(picture, 10, 5), kRed);
    EXPECT_EQ(PixelAt(picture, 0, 19), kGreen);
}

TEST(ParentImage, ControlWithoutParentPaintsNothing)
{
    Block orphan(nullptr, Rect(0, 0, 10, 10), clLime);
    TBitmap picture(10, 10);
    GetParentImage(&orphan, picture.Canvas());
    EXPECT_EQ(PixelAt(picture, 5, 5), qRgb(255, 255, 255));
}
