// The painting of the menu speed button: the plain speed button's face, or a face part and a track
// strip drawn separately for the tool and resizable button descriptors, with the skin's menu marker
// (or an arrow) in the strip.
#include <algorithm>

#include "skin/controls/SkinGeometry.h"
#include "skin/data/GlyphDraw.h"
#include "skin/data/ParentImage.h"
#include "skin/data/SkinControlDescriptors.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinImages.h"
#include "skin/frame/SkinMenuSpeedButton.h"

namespace {

bool IsToolName(const std::string &name) { return name == "toolbutton" || name == "bigtoolbutton"; }
bool IsResizeName(const std::string &name) { return name == "resizebutton" || name == "resizetoolbutton"; }

}  // namespace

bool TbsSkinMenuSpeedButton::SplitFace() const
{
    return FIndex != -1 && (IsToolName(SkinDataName()) || IsResizeName(SkinDataName()));
}

TRect TbsSkinMenuSpeedButton::StripRect() const
{
    if (FNewStyle && FTrackPosition == bstpBottom) return Rect(0, Height() - kTrackStripSize, Width(), Height());
    return Rect(Width() - kTrackStripSize, 0, Width(), Height());
}

void TbsSkinMenuSpeedButton::Paint()
{
    if (Width() < 1 || Height() < 1) return;
    GetSkinData();
    if (FlatLook()) {
        PaintFlatLook();
        return;
    }
    if (SplitFace()) {
        PaintSplitFace();
        return;
    }
    TbsSkinSpeedButton::Paint();
    if (FIndex != -1) {
        // The descriptor's own face holds its marker.
        if (TrackPartPressedOnly()) PaintTrackDownPart();
        return;
    }
    if (IsRectEmpty(TrackRect())) return;
    TRect strip = StripRect();
    if (Down()) OffsetRect(strip, 1, 1);
    DrawTrackArrowImage(Canvas(), strip, Enabled() ? clBtnText : clBtnShadow);
}

bool TbsSkinMenuSpeedButton::FlatLook() const { return Transparent() && !FMouseIn && !Down() && !FMenuActive; }

void TbsSkinMenuSpeedButton::PaintFlatLook()
{
    const TRect strip = StripRect();
    TRect content = FIndex != -1 && !SplitFace() ? Geometry.NewClRect : ClientRect();
    if (FNewStyle && FTrackPosition == bstpBottom)
        content.Bottom = std::min(content.Bottom, strip.Top);
    else
        content.Right = std::min(content.Right, strip.Left);
    TBitmap b(Width(), Height());
    DrawTransparentContent(b, content, FIndex != -1);
    DrawMenuMarker(b.Canvas(), strip, false, false, true);
    Canvas().Draw(0, 0, b);
}

bool TbsSkinMenuSpeedButton::TrackPartPressedOnly() const
{
    if (!FMenuActive || !FTrackButtonMode || FIndex == -1 || SplitFace()) return false;
    const auto *d = dynamic_cast<const TbsDataSkinMenuButtonControl *>(Descriptor());
    return d && Geometry.Picture && !IsRectEmpty(d->TrackButtonRect) && !IsRectEmpty(SkinValues().DownSkinRect);
}

// The track part of the pressed face over the active face while the menu it opened is shown.
void TbsSkinMenuSpeedButton::PaintTrackDownPart()
{
    const auto *d = dynamic_cast<const TbsDataSkinMenuButtonControl *>(Descriptor());
    const TRect down = SkinValues().DownSkinRect;
    const TRect track = SkinTrackRect();
    TRect from = d->TrackButtonRect;
    OffsetRect(from, down.Left, down.Top);
    CopyFromPicture(Canvas(), track.Left, track.Top, *Geometry.Picture, from);
}

void TbsSkinMenuSpeedButton::PaintSplitFace()
{
    const int w = Width(), h = Height();
    const TRect strip = StripRect();
    const TRect face = FNewStyle && FTrackPosition == bstpBottom ? Rect(0, 0, w, strip.Top) : Rect(0, 0, strip.Left, h);
    TBitmap b(w, h);
    GetParentImage(this, b.Canvas());  // what shows where no face is drawn
    // Both parts take the face the speed button's rules give; only an open menu presses the strip
    // alone.
    const TbsSpeedFace state = SkinnedFace();
    std::string faceName = SkinDataName(), stripName = faceName;
    if (FNewStyle && SkinDataName() == "resizetoolbutton") {
        if (FTrackButtonMode && FMouseIn)
            stripName = FTrackPosition == bstpBottom ? "htracktoolbutton" : "vtracktoolbutton";
    }
    if (!FTrackButtonMode) {
        DrawPart(b, ClientRect(), faceName, state);
    } else if (FMenuActive) {
        DrawPart(b, face, faceName, TbsSpeedFace::Hot);
        DrawPart(b, strip, stripName, TbsSpeedFace::Down);
    } else {
        DrawPart(b, face, faceName, state);
        DrawPart(b, strip, stripName, state);
    }
    const bool down = state == TbsSpeedFace::Down, hot = down || state == TbsSpeedFace::Hot;
    TCanvas &c = b.Canvas();
    SetSkinFont(c, down, hot);
    DrawContent(c, face, down, hot, down, ShowCaption() ? ContentCaption() : std::string());
    DrawMenuMarker(c, strip, hot, down || FMenuActive, false);
    Canvas().Draw(0, 0, b);
}

// One part in a state: the tool descriptors stretch their own rectangles about the client, the
// resizable ones build a nine-part image of the named descriptor (falling back to the face's).
void TbsSkinMenuSpeedButton::DrawPart(TBitmap &into, const TRect &part, const std::string &name, TbsSpeedFace face)
{
    if (IsRectEmpty(part) || face == TbsSpeedFace::None) return;
    const bool down = face == TbsSpeedFace::Down, hot = down || face == TbsSpeedFace::Hot;
    TBitmap b(part.Width(), part.Height());
    if (IsToolName(SkinDataName())) {
        const TRect state = down                          ? SkinValues().DownSkinRect
                            : hot                         ? SkinValues().ActiveSkinRect
                            : face == TbsSpeedFace::Disabled ? SkinValues().DisabledSkinRect
                                                          : Geometry.SkinRect;
        if (!Geometry.Picture || IsRectEmpty(state)) return;
        CreateSkinImageByClient(b, *Geometry.Picture, state, true, Geometry.ClRect);
    } else {
        TColor unused = 0;
        const std::string fallback = FNewStyle && SkinDataName() == "resizetoolbutton" ? "resizebutton" : SkinDataName();
        if (!DrawButtonDescriptor(*SkinData(), name, hot, down, part.Width(), part.Height(), b, unused) &&
            !DrawButtonDescriptor(*SkinData(), SkinDataName(), hot, down, part.Width(), part.Height(), b, unused) &&
            !DrawButtonDescriptor(*SkinData(), fallback, hot, down, part.Width(), part.Height(), b, unused))
            return;
    }
    into.Canvas().Draw(part.Left, part.Top, b);
}

// The descriptor's marker for the state, centred in the strip with its transparent colour; an
// arrow when the skin has none.
void TbsSkinMenuSpeedButton::DrawMenuMarker(TCanvas &c, const TRect &strip, bool hot, bool down, bool flat)
{
    const auto *d = dynamic_cast<const TbsDataSkinButtonControl *>(Descriptor());
    TRect marker = d ? d->MenuMarkerRect : Rect(0, 0, 0, 0);
    if (d && !IsRectEmpty(marker)) {
        const TRect active = IsRectEmpty(d->MenuMarkerActiveRect) ? marker : d->MenuMarkerActiveRect;
        const TRect pressed = IsRectEmpty(d->MenuMarkerDownRect) ? active : d->MenuMarkerDownRect;
        const TRect flatLook = IsRectEmpty(d->MenuMarkerFlatRect) ? marker : d->MenuMarkerFlatRect;
        marker = down ? pressed : hot ? active : flat ? flatLook : marker;
    }
    if (!Geometry.Picture || IsRectEmpty(marker)) {
        DrawTrackArrowImage(c, strip, Enabled() ? clBtnText : clBtnShadow);
        return;
    }
    const TRect from = ClipToPicture(marker, *Geometry.Picture);
    if (IsRectEmpty(from)) return;
    TBitmap m(from.Width(), from.Height());
    CopyFromPicture(m.Canvas(), 0, 0, *Geometry.Picture, from);
    m.SetTransparentColor(d->MenuMarkerTransparentColor);
    m.SetTransparent(true);
    c.Draw(strip.Left + (strip.Width() - m.Width()) / 2, strip.Top + (strip.Height() - m.Height()) / 2, m);
}
