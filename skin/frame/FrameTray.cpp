/*
 * Builds the tray pop-up menu (Restore, a separator, Close) once per frame and lends it, with a
 * restoring double click, to a linked tray icon. Release takes back only what the frame lent.
 * Hiding and restoring go through the icon's MinimizeToTray flag and the Application. Captions are
 * matched to rows by item name.
 */
#include "skin/frame/FrameTray.h"

#include <functional>

#include "platform/ui/kernel/Application.h"
#include "platform/ui/menus/Menus.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/TrayIcon.h"

namespace {

// The double click the frame lends an icon; its type tells whether the icon's handler is still ours.
struct TbsTrayRestore {
    TbsSkinFrame *Frame;
    void operator()(TObject *) const { Frame->RestoreFromTray(); }
};

// The target type check lets Release clear only a double click the frame itself set, never one
// assigned elsewhere.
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
// Each row holds the item's name, the key of its caption text and the caption used when no text
// exists.
constexpr TrayMenuRow kTrayRestore{"TRAY_BSF_RESTORE", "MI_RESTORECAPTION", "&Restore"};
constexpr TrayMenuRow kTrayClose{"TRAY_BSF_CLOSE", "MI_CLOSECAPTION", "&Close"};

}  // namespace

TbsFrameTray::TbsFrameTray(TbsSkinFrame &frame) : FFrame(frame), FMenu(new TbsSkinPopupMenu(&frame))
{
    BuildMenu();
}

void TbsFrameTray::BuildMenu()
{
    FMenu->FormReference = &FFrame.Form();
    TMenuItem *root = FMenu->Items();
    // Creates a child item named name. Items given no click get no OnClick.
    const auto add = [&](const char *name, std::function<void()> click) {
        auto *item = new TMenuItem(root);
        item->SetName(name);
        if (click) item->OnClick = [click = std::move(click)](TObject *) { click(); };
        root->Add(item);
        return item;
    };
    add(kTrayRestore.Name, [this] { FFrame.RestoreFromTray(); });
    add("", nullptr)->SetCaption("-");
    add(kTrayClose.Name, [this] { FFrame.CloseForm(); })->ShortCut = FFrame.CloseShortCut();
    UpdateCaptions();
}

void TbsFrameTray::UpdateCaptions()
{
    TMenuItem *root = FMenu->Items();
    // The separator is named "", so it never matches a row and keeps its "-" caption.
    for (int i = 0; i < root->Count(); ++i)
        for (const TrayMenuRow &row : {kTrayRestore, kTrayClose})
            if (root->Items(i)->Name() == row.Name)
                root->Items(i)->SetCaption(FFrame.MenuCaption(row.Key, row.Fallback));
}

void TbsFrameTray::SetSkinData(TbsSkinData *skinData) { FMenu->SetSkinData(skinData); }

void TbsFrameTray::SetIcon(TbsTrayIcon *value)
{
    // Linking a different icon releases the old one first; linking the same icon again keeps it.
    if (FIcon && FIcon != value) Release();
    FIcon = value;
    if (FIcon) {
        FIcon->FreeNotification(&FFrame);
        if (!FFrame.AlwaysShowInTray) FIcon->SetIconVisible(false);
        FIcon->MinimizeToTray = false;
    }
    // At design time, only the biMinimizeToTray border icon follows whether an icon is linked; no
    // menu or click is lent.
    if (FFrame.IsDesigning()) {
        const TbsBorderIcons icons = FFrame.BorderIcons();
        FFrame.SetBorderIcons(FIcon ? icons | biMinimizeToTray : icons & ~biMinimizeToTray);
        return;
    }
    if (!FIcon) return;
    // Lent only where the icon has none of its own.
    if (!FIcon->PopupMenu()) FIcon->SetPopupMenu(FMenu);
    if (!FIcon->OnDblClick) FIcon->OnDblClick = TbsTrayRestore{&FFrame};
}

// An icon that outlives the frame (or is swapped for another) must not keep a menu or a double
// click that lead back into it.
void TbsFrameTray::Release()
{
    if (!FIcon) return;
    if (FIcon->PopupMenu() == FMenu) FIcon->SetPopupMenu(nullptr);
    if (RestoresThrough(*FIcon, &FFrame)) FIcon->OnDblClick = nullptr;
    FIcon->RemoveFreeNotification(&FFrame);
    FIcon = nullptr;
}

void TbsFrameTray::Forget(const TComponent *component)
{
    // The icon is not touched, since it is being freed.
    if (component == FIcon) FIcon = nullptr;
}

void TbsFrameTray::MinimizeToTray()
{
    if (!FIcon) return;
    // The icon's own minimise hook does the hiding once it knows the minimise is meant for the tray.
    FIcon->MinimizeToTray = true;
    // The flag is set before Application->Minimize so the icon's hook sees the minimise as one
    // meant for the tray.
    Application->Minimize();
    if (FFrame.OnMinimizeToTray) FFrame.OnMinimizeToTray(&FFrame);
}

void TbsFrameTray::RestoreFromTray()
{
    if (!FIcon) return;
    FIcon->MinimizeToTray = false;
    FIcon->ShowMainForm();
    Application->Restore();
    // After restoring, the icon is hidden again unless the frame always shows it.
    if (!FFrame.AlwaysShowInTray) FIcon->SetIconVisible(false);
    if (FFrame.OnRestoreFromTray) FFrame.OnRestoreFromTray(&FFrame);
}
