// What the skinned button and the skinned speed button share: the state pictures and font colours
// read from a button descriptor, the glyph or image beside the caption, the pressed, hot and
// grouped state, the click rule, the frame animation, the cross-fade between the normal and the
// active picture, the auto-repeat, and drawing one face. The windowed button adds focus and the
// keyboard, the windowless speed button the flat and transparent looks.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "platform/gfx/DrawText.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/kernel/Actions.h"
#include "platform/ui/kernel/Timer.h"
#include "skin/controls/SkinControl.h"
#include "skin/data/GlyphDraw.h"
#include "skin/data/SkinImages.h"
#include "skin/data/SkinTexts.h"
#include "skin/data/SkinControlDescriptors.h"
#include "skin/data/SkinValues.h"
#include "skin/data/bsEffects.h"

using TbsButtonLayout = TButtonLayout;

// The per-state values a button descriptor gives.
struct TbsButtonSkinValues {
    std::string FontName;
    int FontHeight = 0;
    TFontStyles FontStyle;
    TColor FontColor = 0, ActiveFontColor = 0, DownFontColor = 0, DisabledFontColor = 0;
    TRect ActiveSkinRect, DownSkinRect, DisabledSkinRect, FocusedSkinRect;
    bool Morphing = false;
    TbsMorphKind MorphKind = mkDefault;
    TRect AnimateSkinRect;
    int FrameCount = 0;
    int AnimateInterval = 0;
    bool ShowFocus = false;
};

// Face colours of the default look.
constexpr TColor kDefaultDownFace = RGB(133, 147, 181);
constexpr TColor kDefaultHotFace = RGB(182, 189, 210);

// The shared button behaviour on a windowed or windowless skinned base.
template <class Base>
class TbsButtonBase : public Base {
public:
    explicit TbsButtonBase(TComponent *owner) : Base(owner)
    {
        this->SetControlStyle((this->ControlStyle() | csCaptureMouse | csDoubleClicks) & ~csClickEvents);
    }
    ~TbsButtonBase() override { StopTimers(); }

    // --- published state -------------------------------------------------------------------------
    TGuardedImageList ImageList;            // images for ImageIndex; not owned, gone when freed
    bool UseSkinSize = true;                // the skin sets the size
    bool UseSkinFontColor = true;           // false: an enabled button uses DefaultFont's colour
    bool RepeatMode = false;                // auto-repeat clicks while held
    int RepeatInterval = 100;               // repeat period after the first 500 ms
    bool AllowAllUp = false;                // a grouped button may be released by a second click
    int Spacing = 1;
    TbsButtonLayout Layout = blGlyphLeft;

    int Margin() const { return FMargin; }
    // The glyph's margin; below -1 (centred) is no margin and is ignored.
    void SetMargin(int value)
    {
        if (value < kCenteredMargin || value == FMargin) return;
        FMargin = value;
        this->Repaint();
    }
    int ImageIndex() const { return FImageIndex; }
    int GroupIndex() const { return FGroupIndex; }
    bool Down() const { return FDown; }
    // Pressed state; a grouped button going down releases the other buttons of its group.
    void SetDown(bool value)
    {
        FDown = value;
        if (MorphEnabled()) {
            FMorphProgress = 1;
            if (value)
                StopMorph();
            else
                StartMorph();
        }
        this->Repaint();
        if (FGroupIndex != 0 && value) ReleaseGroup();
    }
    TBitmap &Glyph() { return FGlyph; }
    const TBitmap &Glyph() const { return FGlyph; }
    void SetGlyph(const TBitmap &glyph)
    {
        FGlyph = glyph;
        this->Repaint();
    }
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int value)
    {
        FNumGlyphs = std::clamp(value, 1, 4);
        this->Repaint();
    }

    bool MouseIn() const { return FMouseIn; }
    double MorphProgress() const { return FMorphProgress; }
    // The effect timers, for tests that tick them directly; nullptr until first started.
    TTimer *AnimationTimer() const { return FAnimateTimer; }
    TTimer *RepeatTimer() const { return FRepeatTimer; }
    TTimer *MorphTimer() const { return FMorphTimer; }
    const TbsButtonSkinValues &SkinValues() const { return FSkin; }

    // The button's click: its own OnClick, unless that is the linked action's handler, which then
    // runs through the action (its state and update); else the action; else OnClick.
    virtual void ButtonClick()
    {
        TBasicAction *action = this->Action();
        if (this->OnClick && action && !SameEvent(this->OnClick, action->OnExecute))
            this->OnClick(this);
        else if (action && !this->IsDesigning())
            action->Execute();
        else if (this->OnClick)
            this->OnClick(this);
    }
    // The generic click runs only for a button with no action: a linked action runs through
    // ButtonClick alone, never twice.
    void Click() override
    {
        if (!this->Action()) Base::Click();
    }

    // Reads the button descriptor; a descriptor of another kind counts as none.
    void GetSkinData() override
    {
        Base::GetSkinData();
        const auto *d = dynamic_cast<const TbsDataSkinButtonControl *>(this->Descriptor());
        if (this->FIndex != -1 && !d) {
            this->FIndex = -1;
            this->Geometry.Clear();
        }
        if (!d || this->FIndex == -1) {
            FSkin.AnimateSkinRect = NullRect();
            FNormalRect = FActiveRect = NullRect();
            return;
        }
        if (!UseSkinSize && d->MaskPictureIndex != -1) this->Geometry.MaskPicture = nullptr;
        FSkin.FontName = d->FontName;
        FSkin.FontHeight = d->FontHeight;
        FSkin.FontStyle = d->FontStyle;
        FSkin.FontColor = d->FontColor;
        FSkin.ActiveFontColor = d->ActiveFontColor;
        FSkin.DownFontColor = d->DownFontColor;
        FSkin.DisabledFontColor = d->DisabledFontColor == d->FontColor ? RGB(128, 128, 128) : d->DisabledFontColor;
        FSkin.ActiveSkinRect = IsNullRect(d->ActiveSkinRect) ? d->SkinRect : d->ActiveSkinRect;
        FSkin.DownSkinRect = IsNullRect(d->DownSkinRect) ? FSkin.ActiveSkinRect : d->DownSkinRect;
        FSkin.DisabledSkinRect = d->DisabledSkinRect;
        FSkin.FocusedSkinRect = d->FocusedSkinRect;
        FSkin.Morphing = d->Morphing;
        FSkin.MorphKind = d->MorphKind;
        FSkin.AnimateSkinRect = d->AnimateSkinRect;
        FSkin.FrameCount = d->FrameCount;
        FSkin.AnimateInterval = d->AnimateInterval;
        FSkin.ShowFocus = d->ShowFocus;
        FNormalRect = this->Geometry.SkinRect;
        FActiveRect = FSkin.ActiveSkinRect;
        if (AnimationRunning() && FFrame > 0 && FFrame <= FSkin.FrameCount) {
            if (FAnimateUp)
                FActiveRect = FrameRect(FFrame);
            else
                FNormalRect = FrameRect(FFrame);
        }
    }

protected:
    // A fixed or one-way skin drawn at any size (UseSkinSize off): the size stays, the client grows
    // with it.
    void CalcSkinSize(int &width, int &height) override
    {
        TbsSkinGeometry &g = this->Geometry;
        if (UseSkinSize || g.ResizeMode == rmNinePart) {
            Base::CalcSkinSize(width, height);
            return;
        }
        g.NewClRect = Rect(g.ClRect.Left, g.ClRect.Top, g.ClRect.Right + width - RectWidth(g.SkinRect),
                           g.ClRect.Bottom + height - RectHeight(g.SkinRect));
    }

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override
    {
        Base::MouseDown(button, shift, x, y);
        if (button == mbLeft) PressLeft();
    }

    // What ends a press and repaints the caption, alike for both buttons.
    void Dispatch(TMessage &m) override
    {
        switch (m.Msg) {
        case CM_VISIBLECHANGED:
            Base::Dispatch(m);
            if (m.WParam == 0) AbandonPress();
            return;
        case WM_CANCELMODE:
            AbandonPress();
            Base::Dispatch(m);
            return;
        case WM_CAPTURECHANGED:
            if (!OwnsCapture(static_cast<HWND>(m.LParam))) AbandonPress();
            Base::Dispatch(m);
            return;
        case CM_TEXTCHANGED:
            this->Repaint();
            return;
        default:
            Base::Dispatch(m);
        }
    }
    // Whether the window taking the capture is this control's own.
    virtual bool OwnsCapture(HWND window) const { return false; }

    // --- state ------------------------------------------------------------------------------------
    bool MorphEnabled() const { return this->SkinEffectsOn() && this->FIndex != -1 && FSkin.Morphing && MorphAllowed(); }
    virtual bool MorphAllowed() const { return true; }
    // Whether the cross-fade heads for the active picture.
    virtual bool MorphTargetHot() const { return FMouseIn; }
    virtual bool AnimationAllowed() const { return true; }
    bool AnimationRunning() const { return FAnimateTimer && FAnimateTimer->Enabled(); }
    bool RepeatRunning() const { return FRepeatTimer && FRepeatTimer->Enabled(); }

    // The cross-fade when it applies, else a plain repaint.
    void Redraw()
    {
        if (MorphEnabled()) {
            if (!FMorphTimer || !FMorphTimer->Enabled()) StartMorph();
        } else {
            this->Repaint();
        }
    }

    // Frame n (from 1) of the animation strip; frames lie below each other when the strip is no
    // wider than the button, else side by side.
    TRect FrameRect(int n) const
    {
        const TRect &a = FSkin.AnimateSkinRect;
        if (RectWidth(a) <= RectWidth(this->Geometry.SkinRect)) {
            const int h = RectHeight(a) / FSkin.FrameCount;
            return Rect(a.Left, a.Top + (n - 1) * h, a.Right, a.Top + n * h);
        }
        const int w = RectWidth(a) / FSkin.FrameCount;
        return Rect(a.Left + (n - 1) * w, a.Top, a.Left + n * w, a.Bottom);
    }

    // Starts the hover or focus animation up (towards active) or down; a zero frame count or
    // interval, or no animation strip, never animates.
    void StartAnimation(bool up)
    {
        if (!this->SkinEffectsOn() || this->FIndex == -1 || IsNullRect(FSkin.AnimateSkinRect) ||
            FSkin.FrameCount < 1 || FSkin.AnimateInterval < 1 || !AnimationAllowed())
            return;
        StopAnimation();
        FAnimateUp = up;
        FFrame = up ? 1 : FSkin.FrameCount;
        EnsureTimer(FAnimateTimer, [this] { AnimationTick(); });
        FAnimateTimer->SetInterval(static_cast<unsigned>(FSkin.AnimateInterval));
        FAnimateTimer->SetEnabled(true);
    }
    void StopAnimation()
    {
        if (FAnimateTimer) FAnimateTimer->SetEnabled(false);
        FFrame = 0;
    }
    void AnimationTick()
    {
        if (FAnimateUp) {
            if (FFrame <= FSkin.FrameCount) {
                ++FFrame;
                this->Repaint();
            }
            if (FFrame > FSkin.FrameCount) {
                StopAnimation();
                this->Repaint();
            }
        } else {
            if (FFrame >= 0) {
                --FFrame;
                this->Repaint();
            }
            if (FFrame < 1) {
                StopAnimation();
                this->Repaint();
            }
        }
    }

    void StartRepeat()
    {
        EnsureTimer(FRepeatTimer, [this] { RepeatTick(); });
        FRepeatFirst = true;
        FRepeatTimer->SetInterval(500);
        FRepeatTimer->SetEnabled(true);
    }
    void StopRepeat()
    {
        if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
    }
    void RepeatTick()
    {
        if (FRepeatFirst) {
            FRepeatFirst = false;
            FRepeatTimer->SetInterval(static_cast<unsigned>(std::max(1, RepeatInterval)));
            return;
        }
        ButtonClick();
    }

    void StartMorph()
    {
        EnsureTimer(FMorphTimer, [this] { MorphTick(); });
        FMorphTimer->SetInterval(20);
        FMorphTimer->SetEnabled(true);
    }
    void StopMorph()
    {
        if (FMorphTimer) FMorphTimer->SetEnabled(false);
    }
    void MorphTick()
    {
        const bool hot = MorphTargetHot();
        if (this->FIndex != -1 && MorphEnabled() && hot && FMorphProgress < 1) {
            FMorphProgress = std::min(1.0, FMorphProgress + 0.2);
        } else if (this->FIndex != -1 && MorphEnabled() && !hot && FMorphProgress > 0) {
            FMorphProgress = std::max(0.0, FMorphProgress - 0.2);
        } else {
            FMorphProgress = hot ? 1 : 0;
            StopMorph();
        }
        this->Repaint();
    }
    void StopTimers()
    {
        StopAnimation();
        StopRepeat();
        StopMorph();
    }

    // A held button stops repeating and lets go when the press is lost (a modal window opened,
    // capture went elsewhere, the button was hidden, disabled or destroyed).
    void AbandonPress()
    {
        StopRepeat();
        if (FPressed && FGroupIndex == 0 && FDown) {
            FDown = false;
            this->Invalidate();
        }
        FPressed = false;
    }

    // --- mouse --------------------------------------------------------------------------------------
    // Left button down: the shared part of both buttons.
    void PressLeft()
    {
        if (this->FIndex != -1 && this->SkinEffectsOn() && !IsNullRect(FSkin.AnimateSkinRect)) StopAnimation();
        FPressed = true;
        if (!FDown) {
            FMouseIn = true;
            SetDown(true);
            if (RepeatMode && FGroupIndex == 0)
                StartRepeat();
            else if (FGroupIndex != 0)
                ButtonClick();
            FAllUpClick = false;
        } else if (FGroupIndex != 0) {
            FAllUpClick = true;
        }
    }
    // Left button up: a grouped button comes up only by a second click with AllowAllUp; an
    // ungrouped one clicks when released over it.
    void ReleaseLeft()
    {
        FPressed = false;
        if (FGroupIndex != 0) {
            if (FDown && AllowAllUp && FAllUpClick && FMouseIn) {
                SetDown(false);
                ButtonClick();
            }
            return;
        }
        const bool wasDown = FDown;
        StopRepeat();
        if (FMouseIn) {
            SetDown(false);
            if (wasDown) ButtonClick();
        } else {
            FDown = false;
        }
    }
    // The pointer came over the button: a pressed one shows its hot-pressed face at once, any other
    // fades (or animates) towards its hot face.
    void ShowPointerEntered()
    {
        if (FDown) {
            if (this->MorphEnabled()) this->FMorphProgress = 1;
            this->Repaint();
        } else {
            StartAnimation(true);
            this->Redraw();
        }
    }
    void RestartRepeatOnEnter()
    {
        if (FDown && RepeatMode && FGroupIndex == 0 && FPressed) StartRepeat();
    }
    void PauseRepeatOnLeave()
    {
        if (FDown && RepeatMode && FGroupIndex == 0 && RepeatRunning()) StopRepeat();
    }

    // A button without a glyph takes its action's picture as one: the image on a fuchsia cell,
    // fuchsia being the glyph's transparent colour.
    void ActionChange(TObject *sender, bool checkDefaults) override
    {
        Base::ActionChange(sender, checkDefaults);
        const auto *action = dynamic_cast<const TAction *>(sender);
        const TImageList *images = action && action->ActionList() ? action->ActionList()->Images : nullptr;
        if (FGlyph.Empty() && images && action->ImageIndex >= 0 && action->ImageIndex < images->Count()) {
            FGlyph.SetSize(images->Width(), images->Height());
            FGlyph.Canvas().Brush.Color = clFuchsia;
            FGlyph.Canvas().FillRect(Rect(0, 0, images->Width(), images->Height()));
            images->Draw(FGlyph.Canvas(), 0, 0, action->ImageIndex);
        }
        this->Repaint();
    }

    // --- drawing ------------------------------------------------------------------------------------
    // Glyph cell from the strip for the state: down-hot, hot, normal or disabled.
    int GlyphNumber(bool down, bool hot) const
    {
        if (down && hot && FNumGlyphs > 2) return 3;
        if (hot && FNumGlyphs > 3) return 4;
        if (this->Enabled() || FNumGlyphs < 2) return 1;
        return 2;
    }
    // The list and index of the image the content shows; a button may show another component's.
    virtual const TImageList *ContentImages() const { return ImageList; }
    virtual int ContentImageIndex() const { return FImageIndex; }
    bool HasListImage() const
    {
        const TImageList *images = ContentImages();
        const int index = ContentImageIndex();
        return images && index >= 0 && index < images->Count();
    }

    // Draws picture rectangle r as the face in b for the control's size, and returns the text rect.
    TRect DrawSkinFace(TBitmap &b, const TRect &r)
    {
        const TbsSkinGeometry &g = this->Geometry;
        const int w = this->Width(), h = this->Height();
        if (UseSkinSize || g.ResizeMode == rmNinePart) {
            g.DrawRect(b, r, w, h);
            return g.NewClRect;
        }
        b.SetSize(w, h);
        if (g.ResizeMode == rmHorizontal || g.ResizeMode == rmVertical)
            CreateSkinImageByClient(b, *g.Picture, r, true, g.ClRect);
        else if (g.Picture && RectWidth(r) > 0 && RectHeight(r) > 0)
            b.Canvas().DrawBitmap(Rect(0, 0, w, h), *g.Picture, ClipToPicture(r, *g.Picture));
        return Rect(g.ClRect.Left, g.ClRect.Top, g.ClRect.Right + (b.Width() - RectWidth(r)),
                    g.ClRect.Bottom + (b.Height() - RectHeight(r)));
    }
    // The font of a skinned face in the state's colour.
    void SetSkinFont(TCanvas &c, bool down, bool hot) const
    {
        if (this->UseSkinFont) {
            c.Font.SetName(FSkin.FontName);
            c.Font.SetHeight(FSkin.FontHeight);
            c.Font.SetStyle(FSkin.FontStyle);
        } else {
            c.Font = this->DefaultFont();
        }
        SetSkinCharset(c.Font);
        if (this->Enabled() && !UseSkinFontColor)
            c.Font.SetColor(this->DefaultFont().Color());
        else if (!this->Enabled())
            c.Font.SetColor(FSkin.DisabledFontColor);
        else if (down && hot)
            c.Font.SetColor(FSkin.DownFontColor);
        else if (hot)
            c.Font.SetColor(FSkin.ActiveFontColor);
        else
            c.Font.SetColor(FSkin.FontColor);
    }
    // Image or glyph and caption inside r.
    void DrawContent(TCanvas &c, const TRect &r, bool down, bool hot, bool drawnDown, const std::string &caption)
    {
        c.Brush.Style = bsClear;
        if (HasListImage())
            DrawGlyphAndText(c, r, FMargin, 0, false, this->Enabled(), down && hot, ContentImages(), ContentImageIndex(), caption,
                             Layout, Spacing);
        else
            DrawGlyphAndTextEx(c, r, FMargin, 0, false, drawnDown, GlyphNumber(down, hot), FNumGlyphs, FGlyph,
                               caption, Layout, Spacing);
    }
    // The default face: a frame and fill by state.
    void DrawDefaultFace(TCanvas &c, const TRect &r, bool drawnDown, bool hot)
    {
        c.Brush.Style = bsSolid;
        if (drawnDown) {
            FrameAndFill(c, r, clNavy, kDefaultDownFace);
        } else if (!hot) {
            FrameAndFill(c, r, clBtnShadow, clBtnFace);
        } else {
            FrameAndFill(c, r, clNavy, kDefaultHotFace);
        }
    }
    static void FrameAndFill(TCanvas &c, const TRect &r, TColor frame, TColor fill)
    {
        c.Brush.Color = fill;
        c.FillRect(r);
        c.Brush.Color = frame;
        c.FrameRect(r);
    }
    // The default look's font: DefaultFont, grey when disabled.
    void SetDefaultFont(TCanvas &c) const
    {
        c.Font = this->DefaultFont();
        SetSkinCharset(c.Font);
        if (!this->Enabled()) c.Font.SetColor(clBtnShadow);
    }
    // The character set of the skin's interface texts when it has them, else DefaultFont's.
    void SetSkinCharset(TFont &font) const
    {
        const TbsSkinData *sd = this->SkinData();
        font.SetCharset(sd && sd->ResourceStrData() ? sd->ResourceStrData()->CharSet : this->DefaultFont().Charset());
    }
    // The cross-fade between the normal and the active face at MorphProgress.
    void DrawMorph(TCanvas &target, const std::function<void(TBitmap &, const TRect &, bool, bool)> &face)
    {
        TBitmap normal(this->Width(), this->Height()), active(this->Width(), this->Height());
        face(normal, this->Geometry.SkinRect, false, false);
        face(active, FSkin.ActiveSkinRect, false, true);
        if (normal.Width() != active.Width() || normal.Height() != active.Height()) {
            target.Draw(0, 0, FMorphProgress < 0.5 ? normal : active);
            return;
        }
        TbsEffectBmp from(normal);
        const TbsEffectBmp to(active);
        from.MorphByKind(FSkin.MorphKind, to, FMorphProgress);
        from.Draw(target, 0, 0);
    }

    void SetImageIndexValue(int value) { FImageIndex = value; }
    void SetGroupIndexValue(int value) { FGroupIndex = value; }
    void SetDownValue(bool value) { FDown = value; }

    TbsButtonSkinValues FSkin;
    TRect FNormalRect;  // SkinRect, or the animation frame while animating down
    TRect FActiveRect;  // ActiveSkinRect, or the animation frame while animating up
    bool FMouseIn = false;
    bool FPressed = false;
    bool FAllUpClick = false;
    double FMorphProgress = 0;

private:
    void EnsureTimer(TTimer *&timer, std::function<void()> tick)
    {
        if (!timer) {
            timer = new TTimer(this);
            timer->SetEnabled(false);
            timer->SetOnTimer([tick](TObject *) { tick(); });
        }
    }
    // Every other button of this kind in the parent with the same group comes up.
    void ReleaseGroup()
    {
        if (!this->Parent()) return;
        for (int i = 0; i < this->Parent()->ControlCount(); ++i) {
            auto *other = dynamic_cast<TbsButtonBase *>(this->Parent()->Controls(i));
            if (other && other != this && other->FGroupIndex == FGroupIndex && other->FDown) other->SetDown(false);
        }
    }

    bool FDown = false;
    int FGroupIndex = 0;
    int FImageIndex = -1;
    int FMargin = kCenteredMargin;
    TBitmap FGlyph;
    int FNumGlyphs = 1;
    TTimer *FAnimateTimer = nullptr;
    TTimer *FRepeatTimer = nullptr;
    TTimer *FMorphTimer = nullptr;
    bool FAnimateUp = true;
    int FFrame = 0;
    bool FRepeatFirst = false;
};
