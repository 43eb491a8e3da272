// TbsSkinPanel: a container drawn in border mode from a panel descriptor (four border strips and a
// client fill), or in its default look with a bevel; an optional caption bar may carry a check box
// that enables the children and a roll-up button that folds the panel to its caption.
// TbsSkinStatusBar: a panel aligned to the bottom of its form with an optional size grip.
#pragma once

#include "platform/ui/controls/Label.h"  // TAlignment
#include "skin/controls/SkinControl.h"

#include <vector>

enum TbsSkinBorderStyle { bvFrame, bvRaised, bvLowered, bvNone };
enum TbsImagePosition { bsipDefault, bsipLeft };

// A skinned panel.
class TbsSkinPanel : public TbsSkinCustomControl {
public:
    explicit TbsSkinPanel(TComponent *owner);

    bool CaptionMode() const { return FCaptionMode; }
    void SetCaptionMode(bool value);
    int DefaultCaptionHeight() const { return FDefaultCaptionHeight; }
    void SetDefaultCaptionHeight(int value);
    TAlignment DefaultAlignment = taLeftJustify;
    TbsSkinBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TbsSkinBorderStyle value);
    bool CheckedMode = false;
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);       // with CheckedMode and AutoEnabledControls the children follow
    bool AutoEnabledControls = true;
    bool RollUpMode = false;
    bool RollUpState() const { return FRollUpState; }
    // True folds the panel to its caption; its size constraints rest until it unfolds, and
    // AutoSize leaves a folded panel alone.
    void SetRollUpState(bool value);
    int RealHeight() const { return FRealHeight; }  // the height before rolling up; -1 when down
    TBitmap &Glyph() { return FGlyph; }
    void SetGlyph(const TBitmap &glyph);  // copies it
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int value);  // 1 or 2 images: normal, disabled
    int Spacing = 2;
    TGuardedImageList CaptionImageList;  // not owned, gone when freed
    int CaptionImageIndex = -1;
    TbsImagePosition ImagePosition = bsipDefault;
    bool TransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(bool value);
    TNotifyEvent OnChecked;
    TNotifyEvent OnChangeRollUpState;

    void GetSkinData() override;
    void ApplySkinData() override;
    // The caption rectangle as last drawn.
    TRect CaptionArea() const;

protected:
    void AdjustClientRect(TRect &rect) const override;
    void Dispatch(TMessage &m) override;
    void Paint() override;
    void DrawDefaultImage(TBitmap &b) override;
    void DrawBorderTop(TBitmap &top) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool HasBackgroundPicture() const { return FIndex != -1 && FSkin && FSkin->BGPictureIndex != -1; }

    // The panel descriptor while one is in use.
    const TbsDataSkinPanelControl *FSkin = nullptr;

private:
    void Roll();
    void DrawCaption(TCanvas &c, const TRect &r, bool skinned);
    TRect MappedCaptionRect() const;

    bool FCaptionMode = false;
    int FDefaultCaptionHeight = 22;
    TbsSkinBorderStyle FBorderStyle = bvFrame;
    bool FChecked = false;
    bool FRollUpState = false;
    int FRealHeight = -1;
    TSizeConstraints FSavedConstraints;  // the constraints while folded
    std::vector<bool> FChildrenVisible;  // each child's visibility before rolling up
    TBitmap FGlyph;
    int FNumGlyphs = 1;
    bool FTransparentMode = false;
};

// A skinned status bar with a size grip.
class TbsSkinStatusBar : public TbsSkinPanel {
public:
    explicit TbsSkinStatusBar(TComponent *owner);

    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool value);
    // The frame switches the grip off while its form is maximised.
    void SetSizeGripActive(bool value);
    void SetSkinData(TbsSkinData *value) override;  // the windowed skinned children get it too
    TRect GripRect() const;

protected:
    void AdjustClientRect(TRect &rect) const override;
    void Dispatch(TMessage &m) override;
    void Paint() override;

private:
    bool GripShown() const { return FSizeGrip && FGripActive; }
    void DrawGrip(TCanvas &c);

    bool FSizeGrip = false;
    bool FGripActive = true;
};
