// TImage: a picture drawn on its parent at its own size, from the top-left or centred in the
// control; transparent pictures let the parent show through.
#pragma once

#include "platform/gfx/Picture.h"
#include "platform/ui/kernel/Control.h"

// A picture control.
class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent *owner);
    ~TImage() override;

    TPicture &Picture() { return *FPicture; }
    void SetCenter(bool center);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);

protected:
    void Paint() override;

private:
    void PictureChanged();

    TPicture *FPicture;
    bool FCenter = false;
    bool FTransparent = false;
};
