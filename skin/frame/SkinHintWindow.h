// TbsSkinHintWindow: the application's hint window while a skinned hint component is active. It
// takes the skin's hint picture, font and region, can fade in, and shows a bold title and an image
// above or beside the text when the hovered skinned control gives them.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/gfx/Region.h"
#include "platform/ui/controls/HintWindow.h"
#include "skin/data/NinePart.h"

#include <cstdint>
#include <string>

class TbsSkinData;
class TbsSkinHint;
class TBitmap;
class TCanvas;
class TTimer;

// The skinned hint window.
class TbsSkinHintWindow : public THintWindow {
public:
    explicit TbsSkinHintWindow(TComponent *owner);
    ~TbsSkinHintWindow() override;

    // Sizes the window for the hint, places it at rect's top-left (flipped to the other side of that
    // point past the work area's right or bottom edge), shapes and shows it. Nothing is shown when no
    // skinned hint component is active on the main form.
    void ActivateHint(const TRect &rect, const std::string &hint) override;

    TbsSkinData *SkinInUse() const { return FSD; }  // nil: the default look
    bool WithImage() const { return FWithImage; }
    const TRect &NewClRect() const { return FPlaced.ClientRect; }
    void FadeStep();  // one step of the fade-in (the fade timer's tick)

protected:
    void CreateParams(TCreateParams &params) override;
    void Paint() override;
    void Dispatch(TMessage &message) override;

private:
    // The skinned size for a content of w x h: skin margins, then each new corner point kept from
    // crossing its opposite; sets the new points and client rectangle.
    void FitToSkin(int &w, int &h, int extra);
    void ApplyFont(TCanvas &canvas) const;
    const TBitmap *Picture() const;
    const TBitmap *MaskPicture() const;
    void ApplyRegion(int w, int h);
    void ApplyLayering();
    void PaintTitleAndImage(TCanvas &canvas, const TRect &area);

    TbsSkinHint *FHint = nullptr;  // the component in charge, found at each activation
    TbsSkinData *FSD = nullptr;
    HRGN FRgn = nullptr;
    TbsNinePart FPlaced;  // the hint picture's geometry at the window's size
    bool FLayered = false;
    std::uint8_t FAlpha = 255;
    bool FWithImage = false;
    TTimer *FFadeTimer;
    std::uint8_t FFadeTarget = 0;
    int FFadeAlpha = 0;
};
