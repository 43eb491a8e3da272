/*
 * Draws an owned picture inside the control, placed and scaled according to the Center, Stretch
 * and Proportional flags. Setters either repaint or run PictureChanged, which the picture also
 * calls whenever it changes. PictureChanged copies the transparency flag onto the current graphic
 * and, with AutoSize on, resizes the control to the picture. DestRect works out the target
 * rectangle, and Paint stretch-draws the graphic into it.
 */
#include "platform/ui/Image.h"

#include "platform/gfx/Canvas.h"

#include <algorithm>

TImage::TImage(TComponent *owner) : TGraphicControl(owner), FPicture(new TPicture)
{
    FControlStyle |= csClickEvents;
    FPicture->OnChange = [this] { PictureChanged(); };
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage()
{
    // The change handler captures this, so it is detached before the picture is deleted and cannot
    // call back into the control during teardown.
    FPicture->OnChange = nullptr;
    delete FPicture;
}

void TImage::PictureChanged()
{
    if (TGraphic *g = FPicture->Graphic()) g->SetTransparent(FTransparent);
    if (FAutoSize && !FPicture->Empty()) SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
    Invalidate();
}

void TImage::SetCenter(bool center)
{
    FCenter = center;
    Invalidate();
}

void TImage::SetStretch(bool stretch)
{
    FStretch = stretch;
    Invalidate();
}

void TImage::SetProportional(bool proportional)
{
    FProportional = proportional;
    Invalidate();
}

void TImage::SetTransparent(bool transparent)
{
    FTransparent = transparent;
    PictureChanged();
}

void TImage::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    PictureChanged();
}

TRect TImage::DestRect() const
{
    const int pw = FPicture->Width(), ph = FPicture->Height();
    const int cw = Width(), ch = Height();
    int w = pw, h = ph;
    // Proportional without Stretch only shrinks pictures larger than the control. Example: a
    // 200x100 picture in a 105x105 control gives 105*100 < 105*200, so the width binds: w=105 and
    // h=100*105/200=52. The 64-bit products keep large sizes from overflowing.
    if (FStretch || (FProportional && (pw > cw || ph > ch))) {
        if (FProportional && pw > 0 && ph > 0) {
            if (static_cast<long long>(cw) * ph < static_cast<long long>(ch) * pw) {
                w = cw;
                h = static_cast<int>(static_cast<long long>(ph) * cw / pw);
            } else {
                h = ch;
                w = static_cast<int>(static_cast<long long>(pw) * ch / ph);
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    TRect r = Rect(0, 0, w, h);
    // With the example above, the picture shifts by (105-105)/2=0 across and (105-52)/2=26 down.
    if (FCenter) OffsetRect(r, (cw - w) / 2, (ch - h) / 2);
    return r;
}

void TImage::Paint()
{
    TGraphic *g = FPicture->Graphic();
    if (!g || g->Empty()) return;
    Canvas().StretchDraw(DestRect(), *g);
}
