// Menus: the TMenuItem tree (caption, Checked, Enabled, Visible, OnClick, sub-items; a caption "-"
// is a separator; an optional linked action), TMainMenu (shown by its form as a plain menu bar) and
// TPopupMenu (OnPopup, then shown at a screen point over a QMenu). A click never toggles Checked by
// itself: the handlers do.
#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/ui/kernel/Component.h"

#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class TBasicAction;
class TControl;

using TShortCut = int;  // a virtual key with scShift/scCtrl/scAlt added; 0 none
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
// The short-cut as a menu shows it: "Ctrl+F4", "Alt+F4", "Shift+Del"; empty for 0.
std::string ShortCutToText(TShortCut shortCut);

// Whether a menu's surplus separators (leading, trailing, doubled) are hidden as the menu shows.
enum TMenuAutoFlag { maAutomatic, maManual };

// Paints an owner-drawn entry on `canvas` in `rect`; `selected`: the entry is hot.
using TMenuDrawItemEvent = std::function<void(TObject *sender, TCanvas &canvas, const TRect &rect, bool selected)>;

class TImageList;
class TMenu;

// One entry of a menu, and the list of its sub-items.

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent *owner);
    ~TMenuItem() override;

    const std::string &Caption() const { return FCaption; }
    void SetCaption(const std::string &caption);
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    bool RadioItem = false;
    bool AutoCheck = false;   // a click toggles Checked before OnClick
    std::string Hint;
    int ImageIndex = -1;
    // The item's own picture, shown in place of an image-list one and always drawn with its
    // transparent colour left out; empty by default. The item owns it; assign to change it.
    TBitmap &Bitmap() { return FBitmap; }
    const TBitmap &Bitmap() const { return FBitmap; }
    bool Default = false;     // the item a double click on the menu's owner chooses
    TShortCut ShortCut = 0;  // shown beside the caption
    int GroupIndex = 0;      // merged menus: an item of a merged-in menu replaces the items of its group
    bool IsLine() const { return FCaption == "-"; }

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem *Items(int index) const { return FItems.at(static_cast<size_t>(index)); }
    TMenuItem *Parent() const { return FParent; }
    void Add(TMenuItem *item);
    void Insert(int index, TMenuItem *item);
    void Remove(TMenuItem *item);
    void Delete(int index);  // frees the item
    void Clear();            // frees every sub-item
    int IndexOf(const TMenuItem *item) const;
    TMenu *GetParentMenu() const;  // the menu whose tree holds this item; nil for a loose item

    TNotifyEvent OnClick;
    TMenuDrawItemEvent OnDrawItem;  // when set, menus that draw their own rows leave the row to it
    virtual void Click();  // AutoCheck, then the linked action when it runs, else OnClick

    // The linked action (not owned): its caption, hint, enabled, checked and visible state become
    // the item's when it is linked and each time InitiateAction updates it.
    TBasicAction *Action() const { return FAction; }
    void SetAction(TBasicAction *action);
    void InitiateAction();  // the action's OnUpdate, then its state taken again
    // Hides the surplus separators among the sub-items (before the first and after the last shown
    // entry, and all but one of a run) and shows again those it hid that are needed once more.
    void RethinkLines();
    void Notification(TComponent *component, TOperation operation) override;

    // The Qt side: the action standing for this item, and the menu of its sub-items (made when
    // the first sub-item arrives).
    QAction *QtAction() const { return FQAction; }
    QMenu *SubMenu() const { return FSubMenu; }
    QMenu *EnsureSubMenu();

private:
    friend class TMenu;
    void Rebuild();  // re-adds the sub-items' actions in order
    void ActionChange();  // the linked action's state becomes the item's

    std::string FCaption;
    TBitmap FBitmap;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    bool FLineReduced = false;  // a separator RethinkLines hid
    TBasicAction *FAction = nullptr;
    TMenuItem *FParent = nullptr;
    TMenu *FMenu = nullptr;  // set on a menu's root item only
    std::vector<TMenuItem *> FItems;
    QAction *FQAction;
    QMenu *FSubMenu = nullptr;
};

// A menu: the root item whose sub-items are the menu's entries.
class TMenu : public TComponent {
public:
    explicit TMenu(TComponent *owner);
    ~TMenu() override;
    TMenuItem *Items() const { return FItems; }
    TImageList *Images = nullptr;  // the entries' ImageIndex pictures; not owned
    TMenuAutoFlag AutoLineReduction = maAutomatic;

private:
    TMenuItem *FItems;
};

// The window's menu bar.
class TMainMenu : public TMenu {
public:
    using TMenu::TMenu;
};

// A menu shown at a point: on right click over a control that names it, from code, or by the tray.
class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent *owner);
    ~TPopupMenu() override;

    bool AutoPopup = true;                   // a right click on its control shows it
    TComponent *PopupComponent = nullptr;    // what it was shown for
    TNotifyEvent OnPopup;                    // just before it shows, so items can be enabled
    // Shows the menu with its top-left at the screen point (without waiting); OnPopup runs first.
    virtual void Popup(int x, int y);
    void CloseMenu();
    bool IsShown() const;
    // The QMenu of the entries (for a tray icon's context menu).
    QMenu *Menu() const;
};
