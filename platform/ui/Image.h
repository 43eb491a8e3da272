// TImage: a picture drawn on its parent, at its own size from the top-left, centred, or stretched to
// the control; transparent pictures let the parent show through.
#pragma once

#include "platform/gfx/Picture.h"
#include "platform/ui/Control.h"

// A picture control.
class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent *owner);
    ~TImage() override;

    TPicture &Picture() { return *FPicture; }
    bool Center() const { return FCenter; }
    void SetCenter(bool center);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch);
    bool Proportional() const { return FProportional; }
    void SetProportional(bool proportional);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    // Where the picture lands within the control.
    TRect DestRect() const;

protected:
    void Paint() override;

private:
    void PictureChanged();

    TPicture *FPicture;
    bool FCenter = false;
    bool FStretch = false;
    bool FProportional = false;
    bool FTransparent = false;
    bool FAutoSize = false;
};
