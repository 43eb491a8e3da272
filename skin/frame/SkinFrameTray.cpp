// The frame's tray surface, kept by its tray branch (FrameTray.h); the minimise command that goes
// there; and the texts and shortcut the frame's menus share.
#include "skin/frame/SkinFrame.h"

#include "platform/ui/menus/Menus.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinTexts.h"
#include "skin/frame/FrameTray.h"

std::string TbsSkinFrame::MenuCaption(const char *key, const char *fallback) const
{
    const TbsResourceStrData *texts = FSD ? FSD->ResourceStrData() : nullptr;
    return texts ? texts->GetResStr(key) : fallback;
}

int TbsSkinFrame::CloseShortCut() const { return VK_F4 | (FForm.FormStyle() == fsMDIChild ? scCtrl : scAlt); }

TbsTrayIcon *TbsSkinFrame::TrayIcon() const { return FTray->Icon(); }

void TbsSkinFrame::SetTrayIcon(TbsTrayIcon *value) { FTray->SetIcon(value); }

void TbsSkinFrame::Minimize()
{
    if (AlwaysMinimizeToTray)
        MinimizeToTray();
    else
        SetWindowState(kStateMinimized);
}

void TbsSkinFrame::MinimizeToTray() { FTray->MinimizeToTray(); }

void TbsSkinFrame::RestoreFromTray() { FTray->RestoreFromTray(); }
