#include "platform/ui/desktop/Tray.h"

#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/desktop/StatusNotifierItem.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace {

// The real notification area: a StatusNotifier host when one shows items, else the X11 tray
// through QSystemTrayIcon. Both follow their host: on X11 Qt watches the tray's selection and docks
// the icon whenever a tray turns up, and the StatusNotifier item registers again each time the
// watcher returns. Only one of them shows the icon at a time.
class DesktopTray : public TrayBackend {
public:
    DesktopTray()
    {
        QObject::connect(&FIcon, &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
            if (!OnActivated) return;
            if (reason == QSystemTrayIcon::Trigger) OnActivated(TrayActivation::Click);
            if (reason == QSystemTrayIcon::DoubleClick) OnActivated(TrayActivation::DoubleClick);
            if (reason == QSystemTrayIcon::Context && !FMenu) OnActivated(TrayActivation::ContextMenu);
        });
        FItem.OnActivate = [this] {
            if (OnActivated) OnActivated(TrayActivation::Click);
        };
        FItem.OnContextMenu = [this](const QPoint &at) {
            if (FMenu)
                FMenu->popup(at);
            else if (OnActivated)
                OnActivated(TrayActivation::ContextMenu);
        };
        FItem.OnHostChanged = [this] { Apply(); };
    }
    void SetVisible(bool visible) override
    {
        FWanted = visible;
        Apply();
    }
    void SetHint(const std::string &hint) override
    {
        FIcon.setToolTip(QString::fromStdString(hint));
        FItem.SetToolTip(QString::fromStdString(hint));
    }
    void SetIcon(const TAlphaImage &icon) override
    {
        FIcon.setIcon(QIcon(QPixmap::fromImage(icon.Native())));
        FItem.SetIcon(icon.Native());
    }
    void SetMenu(QMenu *menu) override
    {
        FMenu = menu;
        FIcon.setContextMenu(menu);
        FItem.SetMenu(menu);
    }
    bool HostAvailable() const override { return FItem.HostAvailable() || QSystemTrayIcon::isSystemTrayAvailable(); }

private:
    void Apply()
    {
        FItem.SetVisible(FWanted);
        // On X11 the wish must reach Qt even with no tray up yet, so the icon docks when one comes;
        // a platform with no X11 tray (offscreen, Wayland) is asked only when Qt sees a tray.
        const bool canWatch = QGuiApplication::platformName() == QLatin1String("xcb");
        FIcon.setVisible(FWanted && !FItem.HostAvailable() && (canWatch || QSystemTrayIcon::isSystemTrayAvailable()));
    }

    QSystemTrayIcon FIcon;
    StatusNotifierItem FItem;
    QMenu *FMenu = nullptr;
    bool FWanted = false;
};

TrayScript *&ActiveScript()
{
    static TrayScript *script = nullptr;
    return script;
}

}  // namespace

// The scripted notification area: it records into its script.
class TrayScript::Backend : public TrayBackend {
public:
    explicit Backend(TrayScript *script) : FScript(script) { script->FCurrent = this; }
    ~Backend() override
    {
        if (ActiveScript() == FScript && FScript->FCurrent == this) FScript->FCurrent = nullptr;
    }
    void SetVisible(bool visible) override { FScript->FVisible = visible; }
    void SetHint(const std::string &hint) override { FScript->FHint = hint; }
    void SetIcon(const TAlphaImage &) override {}
    void SetMenu(QMenu *menu) override { FScript->FMenu = menu; }
    bool HostAvailable() const override { return FScript->FHostAvailable; }

private:
    TrayScript *FScript;
};

TrayScript::TrayScript()
{
    ActiveScript() = this;
}

TrayScript::~TrayScript()
{
    if (ActiveScript() == this) ActiveScript() = nullptr;
}

void TrayScript::Click()
{
    if (FCurrent && FCurrent->OnActivated) FCurrent->OnActivated(TrayActivation::Click);
}

void TrayScript::DoubleClick()
{
    if (FCurrent && FCurrent->OnActivated) FCurrent->OnActivated(TrayActivation::DoubleClick);
}

void TrayScript::RightClick()
{
    if (FMenu)
        emit FMenu->aboutToShow();  // as the notification area opens the menu
    else if (FCurrent && FCurrent->OnActivated)
        FCurrent->OnActivated(TrayActivation::ContextMenu);
}

std::unique_ptr<TrayBackend> MakeTrayBackend()
{
    if (ActiveScript()) return std::make_unique<TrayScript::Backend>(ActiveScript());
    return std::make_unique<DesktopTray>();
}

TTrayIcon::TTrayIcon(TComponent *owner) : TComponent(owner), FBackend(MakeTrayBackend())
{
    FBackend->OnActivated = [this](TrayActivation how) { bridge::Guarded([&] { Activated(how); }); };
}

TTrayIcon::~TTrayIcon()
{
    FBackend->SetVisible(false);
}

void TTrayIcon::SetVisible(bool visible)
{
    FVisible = visible;
    FBackend->SetVisible(visible);
}

void TTrayIcon::SetHint(const std::string &hint)
{
    FHint = hint;
    FBackend->SetHint(hint);
}

void TTrayIcon::SetIcon(const TAlphaImage &icon)
{
    FBackend->SetIcon(icon);
}

void TTrayIcon::SetPopupMenu(TPopupMenu *menu)
{
    if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = menu;
    if (menu) {
        menu->FreeNotification(this);
        menu->PopupComponent = this;
    }
    FBackend->SetMenu(menu ? menu->Menu() : nullptr);
}

bool TTrayIcon::HostAvailable() const
{
    return FBackend->HostAvailable();
}

void TTrayIcon::Notification(TComponent *component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == FPopupMenu) {
        FPopupMenu = nullptr;
        FBackend->SetMenu(nullptr);
    }
}

void TTrayIcon::Activated(TrayActivation how)
{
    switch (how) {
    case TrayActivation::Click:
        if (OnClick) OnClick(this);
        break;
    case TrayActivation::DoubleClick:
        if (OnDblClick) OnDblClick(this);
        break;
    case TrayActivation::ContextMenu: break;  // its menu, when it has one, is the backend's
    }
}
