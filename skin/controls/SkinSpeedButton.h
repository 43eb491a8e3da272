// TbsSkinSpeedButton: the windowless tool button of the skinning layer, drawn from a button
// descriptor (default "toolbutton") or in its default look. It never takes the focus; it can be
// flat (no face until hovered) or transparent (the parent shows through when not hot), and can hide
// its caption, taking a width for each mode.
#pragma once

#include "skin/controls/ButtonBase.h"

// The face a skinned speed button shows in its state (past a cross-fade in progress).
enum class TbsSpeedFace { Down, Hot, None, Disabled, Normal };

// A skinned tool button.
class TbsSkinSpeedButton : public TbsButtonBase<TbsGraphicSkinCustomControl> {
public:
    explicit TbsSkinSpeedButton(TComponent *owner);

    int WidthWithCaption = 0;     // width taken when the caption is shown again
    int WidthWithoutCaption = 0;  // width taken when the caption is hidden
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);  // not hot: no face, the parent shows through
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);         // also Transparent
    void SetImageIndex(int value) { SetImageIndexValue(value); }  // shown at the next repaint
    void SetGroupIndex(int value) { SetGroupIndexValue(value); }

    void ApplySkinData() override;

protected:
    void Dispatch(TMessage &m) override;
    void Paint() override;
    void DrawDefaultImage(TBitmap &b) override;
    void DrawSkinImage(TBitmap &) override {}
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    // The image list is used only while the button has no glyph.
    const TImageList *ContentImages() const override { return Glyph().Empty() ? ImageList.Get() : nullptr; }
    bool MorphAllowed() const override { return !FTransparent; }
    bool AnimationAllowed() const override { return !FFlat; }
    // The state a skinned face is drawn in: pressed, and hot; a button may press only a part.
    virtual bool FaceDrawnDown() const { return DrawnDown(); }
    virtual bool FaceHot() const { return FMouseIn; }
    // The face by the skinned rules: pressed (down, and grouped or hot), hot (or faded in fully),
    // none for a transparent button, else disabled or normal.
    TbsSpeedFace SkinnedFace() const;
    // The caption the content shows; a button may show another component's.
    virtual std::string ContentCaption() const { return Caption(); }
    // The look of a transparent button that is not hot: the parent's picture behind the button in
    // b (the button's size), glyph and caption over it within r.
    void DrawTransparentContent(TBitmap &b, const TRect &r, bool skinned);

private:
    std::string ShownCaption() const { return FShowCaption ? ContentCaption() : std::string(); }
    // Face, font, glyph and caption of one state.
    void DrawFace(TBitmap &b, const TRect &r, bool down, bool hot);
    bool DrawnDown() const { return Down() && (GroupIndex() != 0 || FMouseIn); }

    bool FShowCaption = true;
    bool FTransparent = false;
    bool FFlat = false;
};
