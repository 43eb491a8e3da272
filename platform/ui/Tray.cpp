#include "platform/ui/Tray.h"

#include "platform/ui/ControlBridge_p.h"
#include "platform/ui/Menus.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace {

// The real notification area.
class QtTray : public TrayBackend {
public:
    QtTray()
    {
        QObject::connect(&FIcon, &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
            if (!OnActivated) return;
            if (reason == QSystemTrayIcon::Trigger) OnActivated(TrayActivation::Click);
            if (reason == QSystemTrayIcon::DoubleClick) OnActivated(TrayActivation::DoubleClick);
        });
    }
    // Qt keeps the wish and docks the icon whenever a notification area turns up: on X11 it
    // watches the tray's selection, and a StatusNotifier icon registers again when the watcher
    // service returns. So the icon comes back after the panel restarts (what "TaskbarCreated"
    // announces elsewhere) and shows when the panel starts after the program, as long as the wish
    // reaches Qt even with no tray up yet. Only a platform with neither (offscreen) is not asked.
    void SetVisible(bool visible) override
    {
        const bool canWatch = QGuiApplication::platformName() == QLatin1String("xcb");
        FIcon.setVisible(visible && (canWatch || QSystemTrayIcon::isSystemTrayAvailable()));
    }
    void SetHint(const std::string &hint) override { FIcon.setToolTip(QString::fromStdString(hint)); }
    void SetIcon(const QImage &icon) override { FIcon.setIcon(QIcon(QPixmap::fromImage(icon))); }
    void SetMenu(QMenu *menu) override { FIcon.setContextMenu(menu); }
    bool HostAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }

private:
    QSystemTrayIcon FIcon;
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
    void SetIcon(const QImage &) override {}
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
    if (FMenu) emit FMenu->aboutToShow();  // as the notification area opens the menu
}

TTrayIcon::TTrayIcon(TComponent *owner) : TComponent(owner)
{
    if (ActiveScript())
        FBackend = std::make_unique<TrayScript::Backend>(ActiveScript());
    else
        FBackend = std::make_unique<QtTray>();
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

void TTrayIcon::SetIcon(const QImage &icon)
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
    }
}
