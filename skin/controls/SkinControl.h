// The bases of every skinned control. TbsSkinControl (windowed) and TbsGraphicSkinControl
// (windowless) bind a control to a skin and to the name of one control descriptor in it, look the
// name up again at every paint and bounds change, and paint the whole control off-screen in one
// piece: from the descriptor, or in the built-in default look when there is none. The Custom
// variants add the nine-part geometry, the resize modes, a default size and font for the default
// look, and (windowed only) a region from the skin's mask picture, border mode and the
// parent-background broadcast to the children.
#pragma once

#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/ImageList.h"
#include "platform/gfx/Region.h"
#include "platform/ui/kernel/Control.h"
#include "platform/ui/kernel/WinControl.h"
#include "skin/controls/SkinGeometry.h"
#include "skin/data/SkinData.h"

// What the skin-change walk asks of every skinned control.
class TbsSkinAware {
public:
    virtual ~TbsSkinAware() = default;
    virtual TbsSkinData *SkinData() const = 0;
    virtual void SetSkinData(TbsSkinData *value) = 0;
    virtual void ApplySkinData() = 0;  // reads the descriptor again and repaints
};

// Skin binding and off-screen painting shared by the windowed and the windowless base.
template <class Base>
class TbsSkinBinding : public Base, public TbsSkinAware {
public:
    explicit TbsSkinBinding(TComponent *owner) : Base(owner) {}
    ~TbsSkinBinding() override
    {
        if (FSD) FSD->RemoveFreeNotification(this);
    }

    std::string HintTitle;                    // title line of the skinned hint
    int HintImageIndex = 0;                   // image shown in the skinned hint
    TGuardedImageList HintImageList;          // not owned, gone when freed
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    TbsSkinData *SkinData() const override { return FSD; }
    // Stores the skin (not owned); a loaded skin is applied at once.
    void SetSkinData(TbsSkinData *value) override
    {
        if (FSD) FSD->RemoveFreeNotification(this);
        FSD = value;
        if (FSD) FSD->FreeNotification(this);
        if (FSD && !FSD->Empty && !this->IsDesigning()) ApplySkinData();
    }
    const std::string &SkinDataName() const { return FSkinDataName; }
    virtual void SetSkinDataName(const std::string &value) { FSkinDataName = value; }
    int SkinIndex() const { return FIndex; }  // the descriptor in use, -1 for the default look

    // Looks the descriptor up again: -1 without a loaded skin or a descriptor of that name.
    virtual void GetSkinData()
    {
        FIndex = (!FSD || FSD->Empty) ? -1 : FSD->GetControlIndex(FSkinDataName);
    }
    // Reads the descriptor and repaints; run when the skin is set or changed.
    void ApplySkinData() override
    {
        GetSkinData();
        this->Repaint();
    }
    virtual void ResetSkinIndex() { FIndex = -1; }

    void Notification(TComponent *component, TOperation operation) override
    {
        Base::Notification(component, operation);
        if (operation == opRemove && component == FSD) FSD = nullptr;
    }

protected:
    // The descriptor at FIndex, or nullptr.
    TbsDataSkinControl *Descriptor() const
    {
        return FIndex >= 0 && FSD && FIndex < FSD->CtrlList.Count() ? FSD->CtrlList[FIndex] : nullptr;
    }
    bool SkinEffectsOn() const { return FSD && !FSD->Empty && FSD->EnableSkinEffects; }

    void Paint() override
    {
        if (this->Width() < 1 || this->Height() < 1) return;
        GetSkinData();
        TBitmap b(this->Width(), this->Height());
        if (FIndex == -1)
            DrawDefaultImage(b);
        else
            DrawSkinImage(b);
        this->Canvas().Draw(0, 0, b);
    }
    virtual void DrawDefaultImage(TBitmap &b) {}
    virtual void DrawSkinImage(TBitmap &b) {}

    void Dispatch(TMessage &m) override
    {
        switch (m.Msg) {
        case CM_MOUSEENTER:
            Base::Dispatch(m);
            if (OnMouseEnter && !this->IsDesigning()) OnMouseEnter(this);
            return;
        case CM_MOUSELEAVE:
            Base::Dispatch(m);
            if (OnMouseLeave && !this->IsDesigning()) OnMouseLeave(this);
            return;
        case WM_CHECKSKINCONTROL:
            m.Result = SKINCONTROL_ANSWER;
            return;
        default:
            Base::Dispatch(m);
        }
    }

    int FIndex = -1;

private:
    TbsSkinData *FSD = nullptr;
    std::string FSkinDataName;
};

// The nine-part geometry, default size and font shared by the windowed and windowless Custom bases.
template <class Base>
class TbsSkinCustomBinding : public Base {
public:
    explicit TbsSkinCustomBinding(TComponent *owner) : Base(owner)
    {
        FDefaultFont.SetName("Arial");
        FDefaultFont.SetHeight(14);
        FDefaultFont.OnChange = [this] { DefaultFontSet(); };
    }

    const TFont &DefaultFont() const { return FDefaultFont; }
    TFont &DefaultFont() { return FDefaultFont; }  // every change repaints the default look
    void SetDefaultFont(const TFont &font) { FDefaultFont = font; }
    int DefaultWidth() const { return FDefaultWidth; }
    void SetDefaultWidth(int value)
    {
        FDefaultWidth = value;
        if (this->FIndex == -1 && value > 0) this->SetWidth(value);
    }
    int DefaultHeight() const { return FDefaultHeight; }
    void SetDefaultHeight(int value)
    {
        FDefaultHeight = value;
        if (this->FIndex == -1 && value > 0) this->SetHeight(value);
    }
    bool UseSkinFont = true;  // text takes the descriptor's font instead of DefaultFont

    // The descriptor's geometry; a descriptor without a usable picture counts as none.
    void GetSkinData() override
    {
        Base::GetSkinData();
        if (this->FIndex == -1) {
            Geometry.Clear();
            return;
        }
        if (!Geometry.Read(*this->SkinData(), this->Descriptor())) {
            this->FIndex = -1;
            return;
        }
        int w = this->Width(), h = this->Height();
        CalcSkinSize(w, h);  // the corner points and client mapped to the current size
    }

    void ApplySkinData() override
    {
        GetSkinData();
        if (this->FIndex == -1) {
            if (FDefaultWidth > 0) this->SetWidth(FDefaultWidth);
            if (FDefaultHeight > 0) this->SetHeight(FDefaultHeight);
            SkinShapeChanged();
            this->Repaint();
            return;
        }
        int w = this->Width(), h = this->Height();
        CalcSkinSize(w, h);
        if (w != this->Width() || h != this->Height()) {
            this->SetBounds(this->Left(), this->Top(), w, h);  // its SetBounds reshapes and repaints
            return;
        }
        SkinShapeChanged();
        this->Repaint();
    }

    void SetBounds(int left, int top, int width, int height) override
    {
        GetSkinData();
        const bool sized = width != this->Width() || height != this->Height();
        if (sized && this->FIndex != -1) CalcSkinSize(width, height);
        const int oldW = this->Width(), oldH = this->Height();
        Base::SetBounds(left, top, width, height);
        if (this->FIndex != -1 && (oldW != this->Width() || oldH != this->Height())) {
            SkinShapeChanged();
            this->Repaint();
        }
        if (this->FIndex != -1) SkinBoundsSet();
    }

    TbsSkinGeometry Geometry;

protected:
    virtual void DefaultFontChanged() {}  // DefaultFont changed
    // Fits a size to the descriptor's resize mode (fixed axes keep the skin's size).
    virtual void CalcSkinSize(int &width, int &height) { Geometry.CalcSize(width, height); }
    // The skin's shape for the new size (the windowed base sets its region).
    virtual void SkinShapeChanged() {}
    // After every bounds change with a descriptor (the windowed base tells its children).
    virtual void SkinBoundsSet() {}

    void DrawDefaultImage(TBitmap &b) override
    {
        b.Canvas().Brush.Color = clBtnFace;
        b.Canvas().Brush.Style = bsSolid;
        b.Canvas().FillRect(this->ClientRect());
    }
    void DrawSkinImage(TBitmap &b) override { Geometry.DrawRect(b, Geometry.SkinRect, this->Width(), this->Height()); }

private:
    void DefaultFontSet()
    {
        DefaultFontChanged();
        if (this->FIndex == -1) this->Repaint();
    }

    TFont FDefaultFont;
    int FDefaultWidth = 0;
    int FDefaultHeight = 0;
};

// The base of windowed skinned controls.
class TbsSkinControl : public TbsSkinBinding<TCustomControl> {
public:
    explicit TbsSkinControl(TComponent *owner);

protected:
    void Dispatch(TMessage &m) override;
    virtual void ParentBackgroundChanged() {}
    bool Painting() const { return FPainting; }  // inside WM_PAINT: descendants do not paint twice

private:
    bool FPainting = false;
};

// The base of windowed skinned controls with nine-part geometry, region and border mode.
class TbsSkinCustomControl : public TbsSkinCustomBinding<TbsSkinControl> {
public:
    explicit TbsSkinCustomControl(TComponent *owner);
    ~TbsSkinCustomControl() override;

    // Sends WM_PARENTBACKCHANGED to every child: the background behind them changed.
    void BroadcastParentBackChanged();
    // The window's shape from the mask picture for the current size; none without one.
    virtual void UpdateRegion();

protected:
    void Paint() override;
    void SkinShapeChanged() override { UpdateRegion(); }
    void SkinBoundsSet() override;

    bool BorderMode = false;  // paint draws the four border strips and fills the client itself
    bool FillClientPart = true;  // in border mode the client part is filled from the skin
    // Border mode's top strip: the panel draws its caption on it.
    virtual void DrawBorderTop(TBitmap &top) {}

private:
    HRGN FRegion = nullptr;
};

// The base of windowless skinned controls: paints on its parent, no region.
class TbsGraphicSkinControl : public TbsSkinBinding<TGraphicControl> {
public:
    explicit TbsGraphicSkinControl(TComponent *owner);
};

// The base of windowless skinned controls with nine-part geometry.
class TbsGraphicSkinCustomControl : public TbsSkinCustomBinding<TbsGraphicSkinControl> {
public:
    explicit TbsGraphicSkinCustomControl(TComponent *owner) : TbsSkinCustomBinding(owner) {}
};
