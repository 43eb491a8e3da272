// The tray icon as a StatusNotifierItem on the session bus, for desktops whose notification area is
// a StatusNotifier host (KDE, GNOME's AppIndicator extension, waybar, ...). It follows the
// StatusNotifierWatcher as it comes and goes: a panel that starts after the program, or restarts,
// gets the icon registered again, which is what "TaskbarCreated" announces elsewhere. Qt's own
// D-Bus tray decides once, at start-up, whether such a host exists, and does not recover after a
// panel restart.
#pragma once

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class DBusMenuExporter;
class QDBusServiceWatcher;
class QMenu;

// One picture in the item's wire form: width, height, ARGB32 bytes in network order.
struct SniPixmap {
    int Width = 0;
    int Height = 0;
    QByteArray Bytes;
};
using SniPixmaps = QList<SniPixmap>;
struct SniToolTip {
    QString IconName;
    SniPixmaps Pixmaps;
    QString Title;
    QString Text;
};
Q_DECLARE_METATYPE(SniPixmap)
Q_DECLARE_METATYPE(SniToolTip)

class StatusNotifierItemAdaptor;

// The item: shown while visible and a watcher is there; reports whether a host shows items.
class StatusNotifierItem : public QObject {
    Q_OBJECT
public:
    explicit StatusNotifierItem(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~StatusNotifierItem() override;

    void SetVisible(bool visible);
    void SetIcon(const QImage &icon);
    void SetToolTip(const QString &text);
    // The menu hosts read from the "Menu" property (and open themselves); none: no entries.
    void SetMenu(QMenu *menu);
    // A watcher is on the bus and a host behind it shows items.
    bool HostAvailable() const { return FHostAvailable; }
    const QString &ServiceName() const { return FServiceName; }

    std::function<void()> OnActivate;                            // a click on the icon
    // A right click: open the menu there. The host's point when it is at the pointer, which is at the
    // icon the user clicked; else the pointer's (some hosts give a point in the screen's corner).
    std::function<void(const QPoint &screenPos)> OnContextMenu;
    std::function<void()> OnHostChanged;                         // HostAvailable changed

private slots:
    void AskWhetherAHostIsRegistered();

private:
    friend class StatusNotifierItemAdaptor;
    void WatcherAppeared();
    void SetHostAvailable(bool available);
    void RegisterWithWatcher();

    QDBusConnection FBus;
    QString FServiceName;
    StatusNotifierItemAdaptor *FAdaptor;
    QDBusServiceWatcher *FWatcher;
    bool FVisible = false;
    bool FHostAvailable = false;
    SniPixmaps FIcon;
    QString FToolTip;
    DBusMenuExporter *FMenu;
};

// The org.kde.StatusNotifierItem interface as hosts read and call it.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ Category)
    Q_PROPERTY(QString Id READ Id)
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(int WindowId READ WindowId)
    Q_PROPERTY(QString IconName READ IconName)
    Q_PROPERTY(SniPixmaps IconPixmap READ IconPixmap)
    Q_PROPERTY(SniToolTip ToolTip READ ToolTip)
    Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ Menu)
public:
    explicit StatusNotifierItemAdaptor(StatusNotifierItem *item) : QDBusAbstractAdaptor(item), FItem(item) {}
    QString Category() const { return QStringLiteral("ApplicationStatus"); }
    QString Id() const { return QCoreApplication::applicationName(); }
    QString Title() const { return QGuiApplication::applicationDisplayName(); }
    QString Status() const { return QStringLiteral("Active"); }
    int WindowId() const { return 0; }
    QString IconName() const { return {}; }
    SniPixmaps IconPixmap() const { return FItem->FIcon; }
    SniToolTip ToolTip() const { return {{}, {}, FItem->FToolTip, {}}; }
    bool ItemIsMenu() const { return false; }
    QDBusObjectPath Menu() const;

public slots:
    void Activate(int x, int y);
    void ContextMenu(int x, int y);

signals:
    void NewIcon();
    void NewToolTip();
    void NewTitle();
    void NewStatus(const QString &status);

private:
    StatusNotifierItem *FItem;
};
