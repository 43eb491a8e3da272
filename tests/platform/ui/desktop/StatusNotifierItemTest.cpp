// The StatusNotifier tray item on a private session bus, against a stand-in watcher that starts
// after the item, goes away (a panel restart) and comes back: the item registers each time.
#include "platform/ui/desktop/StatusNotifierItem_p.h"
#include "tests/support/RealInput.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QProcess>

namespace {

// A session bus of the test's own.
class PrivateBus {
public:
    PrivateBus()
    {
        FDaemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (FDaemon.waitForReadyRead(5000)) FAddress = QString::fromUtf8(FDaemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        for (const QString &name : FNames) QDBusConnection::disconnectFromBus(name);
        FDaemon.terminate();
        FDaemon.waitForFinished();
    }
    bool Up() const { return !FAddress.isEmpty(); }
    QDBusConnection Connect(const QString &name)
    {
        FNames << name;
        return QDBusConnection::connectToBus(FAddress, name);
    }

private:
    QProcess FDaemon;
    QString FAddress;
    QStringList FNames;
};

// What a panel's StatusNotifierWatcher offers, recording the items that register.
class StandInWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
public:
    bool IsStatusNotifierHostRegistered() const { return true; }
    QStringList Registered;

public slots:
    void RegisterStatusNotifierItem(const QString &service) { Registered << service; }
};

}  // namespace

TEST(StatusNotifierItem, RegistersWithAWatcherThatComesLateAndAgainAfterARestart)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.Up()) << "dbus-daemon is needed (scripts/setup installs it)";
    QDBusConnection panel = bus.Connect("panel");
    StandInWatcher watcher;
    panel.registerObject("/StatusNotifierWatcher", &watcher,
                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);

    StatusNotifierItem item(bus.Connect("program"));
    int clicks = 0;
    QPoint menuAt;
    item.OnActivate = [&] { ++clicks; };
    item.OnContextMenu = [&](const QPoint &at) { menuAt = at; };
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    item.SetIcon(icon);
    item.SetToolTip("Mossbrook");
    item.SetVisible(true);
    realinput::Pump();
    EXPECT_FALSE(item.HostAvailable()) << "no panel yet";

    auto panelStarts = [&] { ASSERT_TRUE(panel.registerService("org.kde.StatusNotifierWatcher")); };
    panelStarts();
    ASSERT_TRUE(realinput::PumpUntil([&] { return watcher.Registered.size() == 1 && item.HostAvailable(); }));
    EXPECT_EQ(watcher.Registered.first(), item.ServiceName());

    // The host reads the item and clicks it (asynchronously: the item answers from this thread).
    auto ask = [&](const QString &interface, const QString &method, const QVariantList &arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(item.ServiceName(), "/StatusNotifierItem", interface, method);
        call.setArguments(arguments);
        QDBusPendingCall pending = panel.asyncCall(call);
        EXPECT_TRUE(realinput::PumpUntil([&] { return pending.isFinished(); }));
        return pending.reply();
    };
    const QDBusMessage status = ask("org.freedesktop.DBus.Properties", "Get", {"org.kde.StatusNotifierItem", "Status"});
    ASSERT_EQ(status.arguments().size(), 1);
    EXPECT_EQ(status.arguments().first().value<QDBusVariant>().variant().toString(), "Active");
    const QDBusMessage pixmaps = ask("org.freedesktop.DBus.Properties", "Get", {"org.kde.StatusNotifierItem", "IconPixmap"});
    EXPECT_EQ(pixmaps.type(), QDBusMessage::ReplyMessage) << pixmaps.errorMessage().toStdString();
    ask("org.kde.StatusNotifierItem", "Activate", {5, 6});
    ask("org.kde.StatusNotifierItem", "ContextMenu", {40, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(menuAt.isNull());

    panel.unregisterService("org.kde.StatusNotifierWatcher");  // the panel restarts ...
    ASSERT_TRUE(realinput::PumpUntil([&] { return !item.HostAvailable(); }));
    panelStarts();  // ... and is back: the icon is registered again
    ASSERT_TRUE(realinput::PumpUntil([&] { return watcher.Registered.size() == 2 && item.HostAvailable(); }));

    item.SetVisible(false);  // hosts drop an item whose service leaves the bus
    ASSERT_TRUE(realinput::PumpUntil([&] { return !panel.interface()->isServiceRegistered(item.ServiceName()); }));
}

#include "StatusNotifierItemTest.moc"
