// The notification-area icon: TTrayIcon (picture, hint, pop-up menu, click and double click) over a
// replaceable tray backend. The real backend serves the desktop's notification area, which may be
// missing or come and go; a test puts a TrayScript in place to read what the icon shows, to click
// it and to take the notification area away.
#pragma once

#include "platform/ui/kernel/Component.h"

#include "platform/gfx/AlphaImage.h"

#include <functional>
#include <memory>
#include <string>

class QMenu;
class TPopupMenu;

// A right click opens the backend's menu when it has one, and is reported as ContextMenu when not.
enum class TrayActivation { Click, DoubleClick, ContextMenu };

// What a tray icon needs of the notification area.
class TrayBackend {
public:
    virtual ~TrayBackend() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetHint(const std::string &hint) = 0;
    virtual void SetIcon(const TAlphaImage &icon) = 0;
    virtual void SetMenu(QMenu *menu) = 0;
    // A notification area is there to show the icon: while none is, a window hidden to the tray
    // could not be brought back.
    virtual bool HostAvailable() const = 0;
    std::function<void(TrayActivation)> OnActivated;  // set by the icon
};

// The notification area for a new icon: the desktop's, or the test script while one lives.
std::unique_ptr<TrayBackend> MakeTrayBackend();

// The notification-area icon.
class TTrayIcon : public TComponent {
public:
    explicit TTrayIcon(TComponent *owner);
    ~TTrayIcon() override;

    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    const std::string &Hint() const { return FHint; }
    void SetHint(const std::string &hint);
    void SetIcon(const TAlphaImage &icon);
    TPopupMenu *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu *menu);  // opened by a right click; its OnPopup runs first
    bool HostAvailable() const;           // a notification area shows the icon now

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    void Notification(TComponent *component, TOperation operation) override;

private:
    void Activated(TrayActivation how);

    std::unique_ptr<TrayBackend> FBackend;
    bool FVisible = false;
    std::string FHint;
    TPopupMenu *FPopupMenu = nullptr;
};

// Test hook: while it lives, new tray icons talk to it instead of the notification area. It keeps
// what the last icon shows and clicks it on request.
class TrayScript {
public:
    TrayScript();
    ~TrayScript();
    bool Visible() const { return FVisible; }
    const std::string &Hint() const { return FHint; }
    QMenu *Menu() const { return FMenu; }
    void Click();
    void DoubleClick();
    void RightClick();  // the menu's OnPopup runs, as before it opens; without a menu it is reported
    // The notification area goes away (false) or comes (true); it is there at first.
    void SetHostAvailable(bool available) { FHostAvailable = available; }

private:
    class Backend;
    friend class Backend;
    friend std::unique_ptr<TrayBackend> MakeTrayBackend();
    bool FVisible = false;
    std::string FHint;
    QMenu *FMenu = nullptr;
    bool FHostAvailable = true;
    Backend *FCurrent = nullptr;
};
