/*
 * Draws a picture at its own size; a change to the picture reapplies the transparency flag and
 * repaints. Centring offsets the drawing by half the leftover space.
 */
#include "platform/ui/controls/Image.h"

#include "platform/gfx/Canvas.h"

TImage::TImage(TComponent *owner) : TGraphicControl(owner), FPicture(new TPicture)
{
    FControlStyle |= csClickEvents;
    FPicture->OnChange = [this] { PictureChanged(); };
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage()
{
    // The callback captures this, so it is cleared before the picture is deleted.
    FPicture->OnChange = nullptr;
    delete FPicture;
}

void TImage::PictureChanged()
{
    if (TGraphic *g = FPicture->Graphic()) g->SetTransparent(FTransparent);
    Invalidate();
}

void TImage::SetCenter(bool center)
{
    FCenter = center;
    Invalidate();
}

void TImage::SetTransparent(bool transparent)
{
    FTransparent = transparent;
    PictureChanged();
}

void TImage::Paint()
{
    TGraphic *g = FPicture->Graphic();
    if (!g || g->Empty()) return;
    // A 105-wide control and a 40-wide graphic give x = 32. A wider graphic gives a negative
    // offset and is cut evenly on both sides.
    const int x = FCenter ? (Width() - g->Width()) / 2 : 0;
    const int y = FCenter ? (Height() - g->Height()) / 2 : 0;
    Canvas().Draw(x, y, *g);
}
