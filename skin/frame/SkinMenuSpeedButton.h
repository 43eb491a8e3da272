// TbsSkinMenuSpeedButton: a skinned speed button with a drop-down part. A press on its track part
// (the whole button, or in TrackButtonMode the 15-pixel strip at its right or bottom) opens a
// skinned pop-up menu or an images menu under the button; the button stays down until the menu
// closes, however it closes. It lives beside the menus it opens, which build on the controls.
#pragma once

#include <string>

#include "skin/controls/SkinSpeedButton.h"

class TbsImagesMenuItem;
class TbsSkinImagesMenu;
class TbsSkinPopupMenu;

enum TbsTrackPosition { bstpRight, bstpBottom };

constexpr int kTrackStripSize = 15;

// The menu speed button.
class TbsSkinMenuSpeedButton : public TbsSkinSpeedButton {
public:
    explicit TbsSkinMenuSpeedButton(TComponent *owner);
    ~TbsSkinMenuSpeedButton() override;

    void Notification(TComponent *component, TOperation operation) override;

    TbsSkinPopupMenu *SkinPopupMenu() const { return FSkinPopupMenu; }
    void SetSkinPopupMenu(TbsSkinPopupMenu *menu);
    TbsSkinImagesMenu *SkinImagesMenu() const { return FSkinImagesMenu; }
    void SetSkinImagesMenu(TbsSkinImagesMenu *menu);  // repaints on the menu's changes
    bool TrackButtonMode() const { return FTrackButtonMode; }
    void SetTrackButtonMode(bool value);  // only the track part opens the menu
    TbsTrackPosition TrackPosition() const { return FTrackPosition; }
    void SetTrackPosition(TbsTrackPosition value);  // where a new-style track part lies
    bool NewStyle() const { return FNewStyle; }
    void SetNewStyle(bool value);  // on: the face and strip come from "resizetoolbutton" and its track descriptors
    bool UseImagesMenuImage = false;    // show the images menu's chosen image instead of the glyph
    bool UseImagesMenuCaption = false;  // with that image, its caption instead of the button's
    TNotifyEvent OnShowTrackMenu;
    TNotifyEvent OnHideTrackMenu;

    bool MenuActive() const { return FMenuActive; }
    TRect TrackRect() const;  // empty when no menu is set
    bool InTrack(int x, int y) const;  // a point on the part's edge counts as inside

protected:
    void Dispatch(TMessage &m) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    const TImageList *ContentImages() const override;
    int ContentImageIndex() const override;
    std::string ContentCaption() const override;
    // An unsplit skinned face with its menu open in track-button mode shows the active face with
    // only the track part pressed.
    bool FaceDrawnDown() const override { return !TrackPartPressedOnly() && TbsSkinSpeedButton::FaceDrawnDown(); }
    bool FaceHot() const override { return TrackPartPressedOnly() || TbsSkinSpeedButton::FaceHot(); }

private:
    bool TrackPartPressedOnly() const;
    void MenuClosed();
    // The skinned looks of a button whose face splits into a face part and a track strip.
    bool SplitFace() const;
    TRect StripRect() const;
    TRect SkinTrackRect() const;
    void PaintSplitFace();
    // Transparent, not hot, not down, no menu open: no face, the content kept off the track strip
    // and the strip showing the marker's flat look.
    bool FlatLook() const;
    void PaintFlatLook();
    void DrawPart(TBitmap &into, const TRect &part, const std::string &name, TbsSpeedFace face);
    void DrawMenuMarker(TCanvas &c, const TRect &strip, bool hot, bool down, bool flat);
    void PaintTrackDownPart();  // the track part of the pressed face, when TrackPartPressedOnly
    const TbsImagesMenuItem *ShownImagesMenuItem() const;  // the chosen item when the button shows it

    TbsSkinPopupMenu *FSkinPopupMenu = nullptr;
    TbsSkinImagesMenu *FSkinImagesMenu = nullptr;
    bool FMenuActive = false;
    bool FNewStyle = false;
    bool FTrackButtonMode = false;
    TbsTrackPosition FTrackPosition = bstpRight;
};
