/*
 * A windowless tool button that picks one face for its state on each paint and draws it into an
 * off-screen bitmap the size of the button, then copies that bitmap to its canvas. Paint reads the
 * skin, then takes one of three paths: the base paint when there is no descriptor, a cross-fade
 * through DrawMorph, or the face SkinnedFace chooses, drawn by DrawFace or DrawTransparentContent.
 * The mouse enter, leave and enable messages keep FMouseIn, which the hot tests and DrawnDown both
 * read. Flat and Transparent share the csOpaque style and the parent's picture.
 */
#include "skin/controls/SkinSpeedButton.h"

#include "skin/controls/Accelerator.h"
#include "skin/data/ParentImage.h"

TbsSkinSpeedButton::TbsSkinSpeedButton(TComponent *owner) : TbsButtonBase(owner)
{
    SetSkinDataName("toolbutton");
    SetImageIndexValue(0);
    // Keeps the position and gives the button its default 25 x 25 size.
    SetBounds(Left(), Top(), 25, 25);
}

void TbsSkinSpeedButton::SetShowCaption(bool value)
{
    // Setting the same value again neither resizes nor repaints.
    if (value == FShowCaption) return;
    FShowCaption = value;
    // The stored widths are used only when both are at least 1; otherwise the width stays and the
    // caption just appears or goes. Example: with 80 and 25, hiding the caption sets the width to
    // 25.
    if (WidthWithCaption >= 1 && WidthWithoutCaption >= 1)
        SetWidth(value ? WidthWithCaption : WidthWithoutCaption);
    else
        Repaint();
}

void TbsSkinSpeedButton::SetTransparent(bool value)
{
    FTransparent = value;
    // Clearing csOpaque tells the parent that the button does not cover its area, so the parent's
    // picture can show through.
    SetControlStyle(value ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
    Repaint();
}

void TbsSkinSpeedButton::SetFlat(bool value)
{
    FFlat = value;
    // Flat goes through SetTransparent, so it sets the same opacity and repaints; a later
    // SetTransparent call can change that on its own.
    SetTransparent(value);
}

void TbsSkinSpeedButton::ApplySkinData()
{
    // Running fades are stopped before the base reloads the descriptor, so none carries on with
    // the old skin's rects.
    StopAnimation();
    StopMorph();
    TbsButtonBase::ApplySkinData();
    // With the mouse already over the button, a progress of 1 makes SkinnedFace pick the hot face
    // at once.
    if (MorphEnabled() && FMouseIn) FMorphProgress = 1;
}

void TbsSkinSpeedButton::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case CM_MOUSEENTER:
        TbsButtonBase::Dispatch(m);
        // The base handles the message first, even while disabled or at design time.
        if (!Enabled() || IsDesigning()) return;
        FMouseIn = true;
        // A grouped button that is down keeps its pressed look, with no hot effect.
        if (GroupIndex() == 0 || !Down()) {
            ShowPointerEntered();
        }
        RestartRepeatOnEnter();
        return;
    case CM_MOUSELEAVE:
        TbsButtonBase::Dispatch(m);
        if (!Enabled() || IsDesigning()) return;
        FMouseIn = false;
        if (GroupIndex() == 0 || !Down()) {
            StartAnimation(false);
            Redraw();
        }
        PauseRepeatOnLeave();
        return;
    case CM_ENABLEDCHANGED:
        TbsButtonBase::Dispatch(m);
        // A change of Enabled drops hover and any press, so a button disabled mid-press is not
        // left hot or held.
        FMouseIn = false;
        AbandonPress();
        Repaint();
        return;
    case CM_DIALOGCHAR:
        // Its parent must take input too: a button on a disabled panel cannot be clicked, nor
        // pressed by its letter.
        if (IsAccel(static_cast<char32_t>(m.WParam), Caption()) && Enabled() && Visible() && Parent() &&
            Parent()->Showing() && Parent()->CanFocus()) {
            ButtonClick();
            // A Result of 1 marks the character as handled, so the base never sees it.
            m.Result = 1;
            return;
        }
        TbsButtonBase::Dispatch(m);
        return;
    default:
        TbsButtonBase::Dispatch(m);
    }
}

void TbsSkinSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    TbsButtonBase::MouseUp(button, shift, x, y);
    if (button == mbLeft) ReleaseLeft();
}

// --- painting --------------------------------------------------------------------------------------

void TbsSkinSpeedButton::Paint()
{
    // A button with no area draws nothing, and no zero-sized bitmap is made.
    if (Width() < 1 || Height() < 1) return;
    GetSkinData();
    if (FIndex == -1) {
        // Without a descriptor, a transparent button that is neither hot nor drawn down shows only
        // the parent's picture with its glyph and caption.
        if (FTransparent && !FMouseIn && !DrawnDown()) {
            TBitmap b(Width(), Height());
            DrawTransparentContent(b, ClientRect(), false);
            Canvas().Draw(0, 0, b);
            return;
        }
        TbsButtonBase::Paint();
        return;
    }
    // Only a fade in progress, strictly between 0 and 1, is drawn as a morph; at 1 SkinnedFace
    // treats the button as hot.
    if (MorphEnabled() && FMorphProgress > 0 && FMorphProgress < 1) {
        DrawMorph(Canvas(), [this](TBitmap &face, const TRect &r, bool down, bool hot) { DrawFace(face, r, down, hot); });
        return;
    }
    TBitmap b(Width(), Height());
    switch (SkinnedFace()) {
    case TbsSpeedFace::Down: DrawFace(b, FSkin.DownSkinRect, true, true); break;
    case TbsSpeedFace::Hot: DrawFace(b, FActiveRect, false, true); break;
    // A transparent face places its content within the skin geometry's client rect.
    case TbsSpeedFace::None: DrawTransparentContent(b, Geometry.NewClRect, true); break;
    case TbsSpeedFace::Disabled: DrawFace(b, FSkin.DisabledSkinRect, false, false); break;
    case TbsSpeedFace::Normal: DrawFace(b, FNormalRect, false, false); break;
    }
    Canvas().Draw(0, 0, b);
}

TbsSpeedFace TbsSkinSpeedButton::SkinnedFace() const
{
    // The order decides ties: pressed beats hot, and hot beats transparent. A disabled face is
    // used only when the descriptor has a disabled rect; otherwise a disabled button shows the
    // normal face.
    if (FaceDrawnDown()) return TbsSpeedFace::Down;
    if (FaceHot() || (MorphEnabled() && FMorphProgress == 1)) return TbsSpeedFace::Hot;
    if (FTransparent) return TbsSpeedFace::None;
    return !Enabled() && !IsNullRect(FSkin.DisabledSkinRect) ? TbsSpeedFace::Disabled : TbsSpeedFace::Normal;
}

void TbsSkinSpeedButton::DrawFace(TBitmap &b, const TRect &r, bool down, bool hot)
{
    // DrawSkinFace returns the rect that the glyph and caption go into.
    const TRect textRect = DrawSkinFace(b, r);
    SetSkinFont(b.Canvas(), down, hot);
    DrawContent(b.Canvas(), textRect, down, hot, down && hot, ShownCaption());
}

void TbsSkinSpeedButton::DrawTransparentContent(TBitmap &b, const TRect &r, bool skinned)
{
    // The parent's picture goes in first so the glyph and caption are drawn over it.
    GetParentImage(this, b.Canvas());
    TCanvas &bc = b.Canvas();
    if (skinned) {
        if (UseSkinFont) {
            bc.Font.SetName(FSkin.FontName);
            bc.Font.SetHeight(FSkin.FontHeight);
            bc.Font.SetStyle(FSkin.FontStyle);
        } else {
            bc.Font = DefaultFont();
        }
        SetSkinCharset(bc.Font);
        const TbsSkinColors &colors = SkinData()->SkinColors;
        // A disabled button always uses the skin's shadow colour, whatever UseSkinFontColor says.
        bc.Font.SetColor(!Enabled() ? colors.BtnShadow : UseSkinFontColor ? colors.BtnText : DefaultFont().Color());
    } else {
        SetDefaultFont(bc);
    }
    DrawContent(bc, r, false, false, false, ShownCaption());
}

void TbsSkinSpeedButton::DrawDefaultImage(TBitmap &b)
{
    TCanvas &c = b.Canvas();
    const TRect r = ClientRect();
    const bool drawnDown = DrawnDown();
    // A face is drawn when the button is pressed, hot or not flat. A flat, idle button is filled
    // with the button-face colour when opaque, and shows the parent's picture when transparent.
    if (drawnDown || FMouseIn || !FFlat) {
        DrawDefaultFace(c, r, drawnDown, FMouseIn);
    } else if (!FTransparent) {
        c.Brush.Color = clBtnFace;
        c.Brush.Style = bsSolid;
        c.FillRect(r);
    } else {
        GetParentImage(this, c);
    }
    SetDefaultFont(c);
    // The content receives the raw Down state and, separately, drawnDown: an ungrouped button that
    // is down with the mouse outside is not drawn down.
    DrawContent(c, r, Down(), FMouseIn, drawnDown, ShownCaption());
}
