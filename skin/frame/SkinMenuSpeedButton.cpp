/*
 * Runs the drop-down side of the menu speed button. A left press inside TrackRect holds the button
 * down and opens the skinned pop-up menu, or, when none is set, the images menu at the button's
 * screen rectangle. FMenuActive marks an open menu. While it is set, MouseUp and hover messages
 * leave the button down, and MenuClosed, reached from the images menu's CloseHook or the
 * WM_CLOSESKINMENU message, releases it. The setters, Notification and the destructor pair free
 * notifications and hooks, so neither side keeps a pointer to a freed object.
 */
#include "skin/frame/SkinMenuSpeedButton.h"

#include "skin/data/GlyphDraw.h"
#include "skin/data/SkinControlDescriptors.h"
#include "skin/data/SkinMessages.h"
#include "skin/frame/SkinImagesMenu.h"
#include "skin/frame/SkinMenu.h"

TbsSkinMenuSpeedButton::TbsSkinMenuSpeedButton(TComponent *owner) : TbsSkinSpeedButton(owner)
{
    SetSkinDataName("toolmenubutton");
}

TbsSkinMenuSpeedButton::~TbsSkinMenuSpeedButton()
{
    // The hooks capture this, so they are cleared before the button goes away.
    if (FSkinImagesMenu) {
        FSkinImagesMenu->CloseHook = nullptr;
        FSkinImagesMenu->ChangeHook = nullptr;
        FSkinImagesMenu->RemoveFreeNotification(this);
    }
    if (FSkinPopupMenu) FSkinPopupMenu->RemoveFreeNotification(this);
}

void TbsSkinMenuSpeedButton::Notification(TComponent *component, TOperation operation)
{
    TbsSkinSpeedButton::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == FSkinPopupMenu) FSkinPopupMenu = nullptr;
    if (component == FSkinImagesMenu) FSkinImagesMenu = nullptr;
}

void TbsSkinMenuSpeedButton::SetSkinPopupMenu(TbsSkinPopupMenu *menu)
{
    if (FSkinPopupMenu) FSkinPopupMenu->RemoveFreeNotification(this);
    FSkinPopupMenu = menu;
    if (FSkinPopupMenu) FSkinPopupMenu->FreeNotification(this);
}

void TbsSkinMenuSpeedButton::SetSkinImagesMenu(TbsSkinImagesMenu *menu)
{
    if (FSkinImagesMenu) {
        FSkinImagesMenu->ChangeHook = nullptr;
        FSkinImagesMenu->RemoveFreeNotification(this);
    }
    FSkinImagesMenu = menu;
    if (FSkinImagesMenu) {
        FSkinImagesMenu->FreeNotification(this);
        // The hook captures this; the next call to this setter and the destructor clear it, so
        // only the current menu repaints this button.
        FSkinImagesMenu->ChangeHook = [this] { Repaint(); };
    }
    Repaint();
}

void TbsSkinMenuSpeedButton::SetTrackButtonMode(bool value)
{
    FTrackButtonMode = value;
    Repaint();
}

void TbsSkinMenuSpeedButton::SetTrackPosition(TbsTrackPosition value)
{
    FTrackPosition = value;
    Repaint();
}

void TbsSkinMenuSpeedButton::SetNewStyle(bool value)
{
    FNewStyle = value;
    // Turning the style off leaves the skin data name as it is.
    if (value) SetSkinDataName("resizetoolbutton");
    Repaint();
}

TRect TbsSkinMenuSpeedButton::TrackRect() const
{
    if (!FSkinPopupMenu && !FSkinImagesMenu) return Rect(0, 0, 0, 0);
    if (!FTrackButtonMode) return Rect(0, 0, Width(), Height());
    // A skinned, unsplit face takes its track part from the descriptor; every other face uses the
    // 15-pixel strip.
    if (FIndex != -1 && !SplitFace()) return SkinTrackRect();
    return StripRect();
}

// A skinned face of its own kind names its track part, which follows the button's growth.
TRect TbsSkinMenuSpeedButton::SkinTrackRect() const
{
    const auto *d = dynamic_cast<const TbsDataSkinMenuButtonControl *>(Descriptor());
    if (!d) return Rect(0, 0, 0, 0);
    TRect track = d->TrackButtonRect;
    // Example: a 60-pixel-wide skin rect on an 80-pixel button moves a track part at 45..60 to
    // 65..80.
    if (Geometry.ResizeMode == rmHorizontal) OffsetRect(track, Width() - Geometry.SkinRect.Width(), 0);
    if (Geometry.ResizeMode == rmVertical) OffsetRect(track, 0, Height() - Geometry.SkinRect.Height());
    return track;
}

bool TbsSkinMenuSpeedButton::InTrack(int x, int y) const
{
    const TRect r = TrackRect();
    return !IsRectEmpty(r) && x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

void TbsSkinMenuSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // Any other mouse button, or a press outside the track part, gets the plain speed button's
    // handling and clears FMenuActive.
    if (button != mbLeft || !InTrack(x, y)) {
        FMenuActive = false;
        TbsSkinSpeedButton::MouseDown(button, shift, x, y);
        return;
    }
    FMenuActive = true;
    FMouseIn = true;
    if (!Down()) SetDown(true);
    const TPoint origin = ClientToScreen(Point(0, 0));
    const TRect r = Rect(origin.X, origin.Y, origin.X + Width(), origin.Y + Height());
    if (FSkinPopupMenu) {
        if (OnShowTrackMenu) OnShowTrackMenu(this);
        FSkinPopupMenu->PopupFromRect2(this, r, false);
    } else if (FSkinImagesMenu) {
        if (OnShowTrackMenu) OnShowTrackMenu(this);
        // Set on each opening so that the images menu reports its closing back to this button.
        FSkinImagesMenu->CloseHook = [this] { MenuClosed(); };
        FSkinImagesMenu->Popup(r);
        if (!FSkinImagesMenu->IsOpen() && FMenuActive) MenuClosed();  // nothing to show: up again at once
    }
}

void TbsSkinMenuSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // The press opened a menu, so the base class must not release the button; MenuClosed does
    // that.
    if (FMenuActive) return;
    TbsSkinSpeedButton::MouseUp(button, shift, x, y);
}

void TbsSkinMenuSpeedButton::MenuClosed()
{
    // The guard makes a second closing report, from the hook or the message, do nothing.
    if (!FMenuActive) return;
    FMenuActive = false;
    FMouseIn = false;
    SetDown(false);
    if (OnHideTrackMenu) OnHideTrackMenu(this);
    Repaint();
}

void TbsSkinMenuSpeedButton::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case WM_CLOSESKINMENU: MenuClosed(); return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        // While its menu is open the button stays down and runs no hover effect; it only notes
        // where the pointer is.
        if (FMenuActive) {
            FMouseIn = m.Msg == CM_MOUSEENTER;
            return;
        }
        TbsSkinSpeedButton::Dispatch(m);
        return;
    default: TbsSkinSpeedButton::Dispatch(m);
    }
}

const TbsImagesMenuItem *TbsSkinMenuSpeedButton::ShownImagesMenuItem() const
{
    return UseImagesMenuImage && FSkinImagesMenu ? FSkinImagesMenu->GetSelectedItem() : nullptr;
}

const TImageList *TbsSkinMenuSpeedButton::ContentImages() const
{
    return ShownImagesMenuItem() ? FSkinImagesMenu->Images : TbsSkinSpeedButton::ContentImages();
}

int TbsSkinMenuSpeedButton::ContentImageIndex() const
{
    const TbsImagesMenuItem *item = ShownImagesMenuItem();
    return item ? item->ImageIndex() : TbsSkinSpeedButton::ContentImageIndex();
}

std::string TbsSkinMenuSpeedButton::ContentCaption() const
{
    const TbsImagesMenuItem *item = ShownImagesMenuItem();
    // The caption is replaced only when the image is too, since ShownImagesMenuItem already
    // requires UseImagesMenuImage.
    return item && UseImagesMenuCaption ? item->Caption() : TbsSkinSpeedButton::ContentCaption();
}
