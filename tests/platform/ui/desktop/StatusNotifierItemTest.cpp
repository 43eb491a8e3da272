// The StatusNotifier tray item on a private session bus, against a stand-in watcher that starts
// after the item, goes away (a panel restart) and comes back: the item registers each time. A host
// that reads the item's menu over the bus lays it out and clicks its entries; a host that asks the
// item to open its menu gets it at the pointer when its own point is elsewhere.
#include "platform/ui/desktop/StatusNotifierItem.h"
#include "platform/ui/desktop/DBusMenu.h"
#include "platform/ui/desktop/Screen.h"
#include "tests/support/RealInput.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMenu>
#include <QProcess>

#include <functional>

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

// A host that reads the menu over the bus (XFCE's status tray does only this): the entries with
// their separators, ticks and sub-menu, brought up to date before they show, and a click runs the
// entry's action. The menu was once not published, so such a host could not reach it at all.
TEST(StatusNotifierItem, PublishesItsMenuForHostsThatReadIt)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.Up()) << "dbus-daemon is needed (scripts/setup installs it)";
    QDBusConnection panel = bus.Connect("panel");
    StatusNotifierItem item(bus.Connect("program"));
    QMenu menu;
    menu.addAction("关于...");
    menu.addSeparator();
    int shown = 0;
    QObject::connect(menu.addAction("显示主界面"), &QAction::triggered, [&] { ++shown; });
    QMenu *options = menu.addMenu("选项");
    QAction *sound = options->addAction("关闭声音提示");
    sound->setCheckable(true);
    QAction *autoRun = options->addAction("软件随系统启动 && _more");
    QObject::connect(&menu, &QMenu::aboutToShow, [&] { autoRun->setCheckable(true), autoRun->setChecked(true); });
    item.SetMenu(&menu);
    item.SetVisible(true);

    auto ask = [&](const QString &path, const QString &interface, const QString &method, const QVariantList &arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(item.ServiceName(), path, interface, method);
        call.setArguments(arguments);
        QDBusPendingCall pending = panel.asyncCall(call);
        EXPECT_TRUE(realinput::PumpUntil([&] { return pending.isFinished(); }));
        EXPECT_EQ(pending.reply().type(), QDBusMessage::ReplyMessage) << pending.reply().errorMessage().toStdString();
        return pending.reply();
    };
    const QDBusMessage menuPath = ask("/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get", {"org.kde.StatusNotifierItem", "Menu"});
    ASSERT_EQ(menuPath.arguments().size(), 1);
    const QString path = menuPath.arguments().first().value<QDBusVariant>().variant().value<QDBusObjectPath>().path();
    ASSERT_FALSE(path.isEmpty());
    const QString dbusmenu = "com.canonical.dbusmenu";

    ask(path, dbusmenu, "AboutToShow", {0});
    const QDBusMessage reply = ask(path, dbusmenu, "GetLayout", {0, -1, QStringList()});
    ASSERT_EQ(reply.arguments().size(), 2);
    DBusMenuLayoutItem root;
    reply.arguments().at(1).value<QDBusArgument>() >> root;
    std::string shape;  // one line an entry: its label or type, its tick, its sub-entries indented
    std::function<void(const DBusMenuLayoutItem &, int)> walk = [&](const DBusMenuLayoutItem &entry, int depth) {
        for (const DBusMenuLayoutItem &child : entry.Children) {
            const QVariantMap &p = child.Properties;
            shape += std::string(depth, ' ') + (p.value("type").toString() == "separator" ? "-" : p.value("label").toString().toStdString());
            if (p.contains("toggle-type")) shape += " [" + std::to_string(p.value("toggle-state").toInt()) + "]";
            if (p.value("children-display").toString() == "submenu") shape += " >";
            shape += "\n";
            walk(child, depth + 1);
        }
    };
    walk(root, 0);
    EXPECT_EQ(shape, "关于...\n-\n显示主界面\n选项 >\n 关闭声音提示 [0]\n 软件随系统启动 & __more [1]\n");

    const DBusMenuLayoutItem &showEntry = root.Children.at(2);
    ask(path, dbusmenu, "Event", {showEntry.Id, "clicked", QVariant::fromValue(QDBusVariant(QString())), 0u});
    EXPECT_TRUE(realinput::PumpUntil([&] { return shown == 1; })) << "the click ran the entry's action";
    ask(path, dbusmenu, "Event", {root.Children.at(3).Id, "clicked", QVariant::fromValue(QDBusVariant(QString())), 0u});
    realinput::Pump();
    EXPECT_EQ(shown, 1);  // a sub-menu's entry runs nothing
    // GTK hosts send their clicks in groups.
    DBusMenuEventList clicks{{showEntry.Id, "clicked", QDBusVariant(0), 0u}};
    ask(path, dbusmenu, "EventGroup", {QVariant::fromValue(clicks)});
    EXPECT_TRUE(realinput::PumpUntil([&] { return shown == 2; })) << "the grouped click ran the entry's action";
}

TEST(StatusNotifierItem, OpensTheMenuAtThePointerWhenTheHostsPointIsElsewhere)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.Up()) << "dbus-daemon is needed (scripts/setup installs it)";
    QDBusConnection panel = bus.Connect("panel");
    StatusNotifierItem item(bus.Connect("program"));
    QPoint menuAt;
    item.OnContextMenu = [&](const QPoint &at) { menuAt = at; };
    item.SetVisible(true);
    SetCursorPosOverride(Point(1200, 780));  // the user right-clicked the icon there
    struct Case {
        int x, y;
        QPoint expected;
    };
    for (const Case &c : {Case{0, 25, QPoint(1200, 780)}, Case{1190, 770, QPoint(1190, 770)}}) {
        QDBusMessage call = QDBusMessage::createMethodCall(item.ServiceName(), "/StatusNotifierItem", "org.kde.StatusNotifierItem", "ContextMenu");
        call << c.x << c.y;
        QDBusPendingCall pending = panel.asyncCall(call);
        ASSERT_TRUE(realinput::PumpUntil([&] { return pending.isFinished(); }));
        EXPECT_EQ(menuAt, c.expected) << c.x << "," << c.y;
    }
    ResetCursorPos();
}

#include "StatusNotifierItemTest.moc"
