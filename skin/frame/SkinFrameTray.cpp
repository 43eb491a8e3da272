// The frame's link to a tray icon: the tray menu it builds once and lends to the icon, hiding the
// application to the tray and bringing it back, and the minimise command that goes there.
#include "skin/frame/SkinFrame.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/menus/Menus.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinTexts.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/TrayIcon.h"

namespace {

// The double click the frame lends an icon; its type tells whether the icon's handler is still ours.
struct TbsTrayRestore {
    TbsSkinFrame *Frame;
    void operator()(TObject *) const { Frame->RestoreFromTray(); }
};

bool RestoresThrough(const TbsTrayIcon &icon, const TbsSkinFrame *frame)
{
    const auto *handler = icon.OnDblClick.target<TbsTrayRestore>();
    return handler && handler->Frame == frame;
}

struct TrayMenuRow {
    const char *Name;
    const char *Key;
    const char *Fallback;
};
constexpr TrayMenuRow kTrayRestore{"TRAY_BSF_RESTORE", "MI_RESTORECAPTION", "&Restore"};
constexpr TrayMenuRow kTrayClose{"TRAY_BSF_CLOSE", "MI_CLOSECAPTION", "&Close"};

}  // namespace

std::string TbsSkinFrame::MenuCaption(const char *key, const char *fallback) const
{
    const TbsResourceStrData *texts = FSD ? FSD->ResourceStrData() : nullptr;
    return texts ? texts->GetResStr(key) : fallback;
}

int TbsSkinFrame::CloseShortCut() const { return VK_F4 | (FForm.FormStyle() == fsMDIChild ? scCtrl : scAlt); }

void TbsSkinFrame::BuildTrayMenu()
{
    FTrayMenu->FormReference = &FForm;
    TMenuItem *root = FTrayMenu->Items();
    const auto add = [&](const char *name, std::function<void()> click) {
        auto *item = new TMenuItem(root);
        item->SetName(name);
        if (click) item->OnClick = [click = std::move(click)](TObject *) { click(); };
        root->Add(item);
        return item;
    };
    add(kTrayRestore.Name, [this] { RestoreFromTray(); });
    add("", nullptr)->SetCaption("-");
    add(kTrayClose.Name, [this] { CloseForm(); })->ShortCut = CloseShortCut();
    UpdateTrayMenuCaptions();
}

// The menu lives as long as the frame, so its captions follow the skin's texts as they change.
void TbsSkinFrame::UpdateTrayMenuCaptions()
{
    TMenuItem *root = FTrayMenu->Items();
    for (int i = 0; i < root->Count(); ++i)
        for (const TrayMenuRow &row : {kTrayRestore, kTrayClose})
            if (root->Items(i)->Name() == row.Name) root->Items(i)->SetCaption(MenuCaption(row.Key, row.Fallback));
}

void TbsSkinFrame::SetTrayIcon(TbsTrayIcon *value)
{
    if (FTrayIcon && FTrayIcon != value) ReleaseTrayIcon();
    FTrayIcon = value;
    if (FTrayIcon) {
        FTrayIcon->FreeNotification(this);
        if (!AlwaysShowInTray) FTrayIcon->SetIconVisible(false);
        FTrayIcon->MinimizeToTray = false;
    }
    if (IsDesigning()) {
        SetBorderIcons(FTrayIcon ? FBorderIcons | biMinimizeToTray : FBorderIcons & ~biMinimizeToTray);
        return;
    }
    if (!FTrayIcon) return;
    if (!FTrayIcon->PopupMenu()) FTrayIcon->SetPopupMenu(FTrayMenu);
    if (!FTrayIcon->OnDblClick) FTrayIcon->OnDblClick = TbsTrayRestore{this};
}

// An icon that outlives the frame (or is swapped for another) must not keep a menu or a double
// click that lead back into it.
void TbsSkinFrame::ReleaseTrayIcon()
{
    if (!FTrayIcon) return;
    if (FTrayIcon->PopupMenu() == FTrayMenu) FTrayIcon->SetPopupMenu(nullptr);
    if (RestoresThrough(*FTrayIcon, this)) FTrayIcon->OnDblClick = nullptr;
    FTrayIcon->RemoveFreeNotification(this);
    FTrayIcon = nullptr;
}

void TbsSkinFrame::Minimize()
{
    if (AlwaysMinimizeToTray)
        MinimizeToTray();
    else
        SetWindowState(kStateMinimized);
}

void TbsSkinFrame::MinimizeToTray()
{
    if (!FTrayIcon) return;
    // The icon's own minimise hook does the hiding once it knows the minimise is meant for the tray.
    FTrayIcon->MinimizeToTray = true;
    Application->Minimize();
    if (OnMinimizeToTray) OnMinimizeToTray(this);
}

void TbsSkinFrame::RestoreFromTray()
{
    if (!FTrayIcon) return;
    FTrayIcon->MinimizeToTray = false;
    FTrayIcon->ShowMainForm();
    Application->Restore();
    if (!AlwaysShowInTray) FTrayIcon->SetIconVisible(false);
    if (OnRestoreFromTray) OnRestoreFromTray(this);
}
