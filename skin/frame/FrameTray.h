// The skinned frame's tray branch: the tray menu it builds once and lends to a linked tray icon,
// with the icon's double click, and hiding the application to the tray and bringing it back.
#pragma once

class TbsSkinData;
class TbsSkinFrame;
class TbsSkinPopupMenu;
class TbsTrayIcon;
class TComponent;

// One per frame, owned by it; the menu is a component of the frame.
class TbsFrameTray {
public:
    explicit TbsFrameTray(TbsSkinFrame &frame);

    TbsTrayIcon *Icon() const { return FIcon; }
    // Links an icon (or none): hidden unless the frame shows it always, and lent the frame's menu
    // and double click where it has none of its own.
    void SetIcon(TbsTrayIcon *value);
    // Takes the menu and double click back from the icon and forgets it.
    void Release();
    // The icon is being freed: forget it without touching it.
    void Forget(const TComponent *component);
    void SetSkinData(TbsSkinData *skinData);
    // The menu lives as long as the frame, so its captions follow the skin's texts as they change.
    void UpdateCaptions();
    void MinimizeToTray();
    void RestoreFromTray();

private:
    void BuildMenu();

    TbsSkinFrame &FFrame;
    TbsSkinPopupMenu *FMenu;  // built once; shown by the tray icon
    TbsTrayIcon *FIcon = nullptr;
};
