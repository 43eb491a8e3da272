/*
 * Publishes the tray icon as an org.kde.StatusNotifierItem object on a D-Bus connection and keeps
 * it registered with the StatusNotifierWatcher. The constructor exports the adaptor at a fixed
 * object path and picks a per-process service name. It watches the watcher's bus name and its host
 * signals, and asks once, blocking, whether a host shows items. SetVisible claims or releases that
 * name and registers it; each later watcher arrival registers again and asks anew asynchronously.
 * Every answer passes through SetHostAvailable, which calls OnHostChanged only on a change, while
 * icon and tooltip setters store what the adaptor's properties return and emit its change signals.
 */
#include "platform/ui/desktop/StatusNotifierItem.h"

#include "platform/ui/desktop/DBusMenu.h"
#include "platform/ui/desktop/Screen.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QtEndian>

#include <unistd.h>

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString WatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString MenuPath = QStringLiteral("/MenuBar");
// Compared as a Manhattan distance: a host point of (100,100) with the pointer at (130,125) is
// 30+25 = 55 away, more than 48, so the pointer's position is used instead.
constexpr int kAtThePointer = 48;  // pixels from the pointer a host's point may lie and still be at the icon

// The watcher's answer to whether a host shows items.
QDBusMessage HostQuestion()
{
    // Properties.Get answers with the value wrapped in a variant, so every reader unwraps a
    // QDBusVariant before reading the bool.
    QDBusMessage get = QDBusMessage::createMethodCall(WatcherService, WatcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << WatcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    return get;
}

// Hosts scale one picture to their size; a few sizes let them pick a crisp one.
SniPixmaps WirePixmaps(const QImage &icon)
{
    SniPixmaps pixmaps;
    // A null image gives an empty list, so IconPixmap then carries no pictures at all.
    if (icon.isNull()) return pixmaps;
    // Scaling keeps the aspect ratio, so a 64x32 icon gives 32x16 at size 32; each entry records
    // the scaled image's own width and height, not the nominal size.
    for (int size : {16, 22, 24, 32, 48, 64}) {
        const QImage image = icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
        // ARGB32 holds each pixel as one native-endian 32-bit word; swapping every word to
        // big-endian yields the A, R, G, B byte order of the wire form on any host.
        QByteArray bytes(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        auto *pixel = reinterpret_cast<quint32 *>(bytes.data());
        for (qsizetype i = 0; i < bytes.size() / 4; ++i)
            pixel[i] = qToBigEndian(pixel[i]);
        pixmaps.append({image.width(), image.height(), bytes});
    }
    return pixmaps;
}

// Hosts give the click point in device pixels; Qt places windows in its own scaled pixels.
QPoint FromDevicePixels(int x, int y)
{
    // Only the primary screen's ratio is used; with no screen the point passes through unchanged.
    // At ratio 2, (301, 99) becomes (151, 50).
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    return QPoint(qRound(x / ratio), qRound(y / ratio));
}

}  // namespace

// Written as one D-Bus structure of two ints and a byte array; the reader below must take the
// fields in this same order.
QDBusArgument &operator<<(QDBusArgument &argument, const SniPixmap &pixmap)
{
    argument.beginStructure();
    argument << pixmap.Width << pixmap.Height << pixmap.Bytes;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, SniPixmap &pixmap)
{
    argument.beginStructure();
    argument >> pixmap.Width >> pixmap.Height >> pixmap.Bytes;
    argument.endStructure();
    return argument;
}

// The tooltip structure nests the pixmap list between the icon name and the title, matching the
// reader below.
QDBusArgument &operator<<(QDBusArgument &argument, const SniToolTip &tip)
{
    argument.beginStructure();
    argument << tip.IconName << tip.Pixmaps << tip.Title << tip.Text;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, SniToolTip &tip)
{
    argument.beginStructure();
    argument >> tip.IconName >> tip.Pixmaps >> tip.Title >> tip.Text;
    argument.endStructure();
    return argument;
}

StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, QObject *parent)
    : QObject(parent), FBus(bus), FAdaptor(new StatusNotifierItemAdaptor(this)),
      FWatcher(new QDBusServiceWatcher(WatcherService, bus, QDBusServiceWatcher::WatchForOwnerChange, this)),
      FMenu(new DBusMenuExporter(bus, MenuPath, this))
{
    // The function-local static runs the registration once per process, on the first item, before
    // any property using these types can be marshalled.
    static const bool registered = [] {
        qDBusRegisterMetaType<SniPixmap>();
        qDBusRegisterMetaType<SniPixmaps>();
        qDBusRegisterMetaType<SniToolTip>();
        return true;
    }();
    (void)registered;
    // Counts items in this process, so two items get distinct names, e.g. process 4321 gives
    // "-4321-1" then "-4321-2".
    static int serial = 0;
    FServiceName = QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(::getpid()).arg(++serial);
    FBus.registerObject(ItemPath, this, QDBusConnection::ExportAdaptors);
    connect(FWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                // An empty new owner means the watcher left the bus, so no host can show the item;
                // any other owner is a new watcher, as after a panel restart.
                if (newOwner.isEmpty())
                    SetHostAvailable(false);
                else
                    WatcherAppeared();
            });
    // QDBusConnection::connect names its receiver by slot signature, which is why the question is
    // a slot; either signal triggers a fresh question rather than trusting the signal alone.
    for (const char *signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
        FBus.connect(WatcherService, WatcherPath, WatcherInterface, QString::fromLatin1(signal), this,
                     SLOT(AskWhetherAHostIsRegistered()));
    // Known at once, so the icon starts in the right notification area.
    if (FBus.interface() && FBus.interface()->isServiceRegistered(WatcherService)) {
        // Blocks only when the watcher already owns its name; an error or empty reply leaves
        // false. It assigns directly, so OnHostChanged is not called during construction.
        const QDBusMessage reply = FBus.call(HostQuestion());
        FHostAvailable = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                         reply.arguments().first().value<QDBusVariant>().variant().toBool();
    }
}

StatusNotifierItem::~StatusNotifierItem()
{
    FBus.unregisterObject(ItemPath);
    FBus.unregisterService(FServiceName);
}

void StatusNotifierItem::SetVisible(bool visible)
{
    // Repeated calls with the same value return at once, so the name is never claimed or
    // registered twice.
    if (visible == FVisible) return;
    FVisible = visible;
    if (!visible) {
        FBus.unregisterService(FServiceName);  // hosts drop an item whose service leaves the bus
        return;
    }
    // The name is claimed before registering because the watcher is handed that name and looks the
    // item up through it.
    FBus.registerService(FServiceName);
    RegisterWithWatcher();
}

void StatusNotifierItem::SetIcon(const QImage &icon)
{
    FIcon = WirePixmaps(icon);
    emit FAdaptor->NewIcon();
}

void StatusNotifierItem::SetToolTip(const QString &text)
{
    FToolTip = text;
    emit FAdaptor->NewToolTip();
}

void StatusNotifierItem::SetMenu(QMenu *menu)
{
    FMenu->SetMenu(menu);
}

void StatusNotifierItem::WatcherAppeared()
{
    RegisterWithWatcher();
    AskWhetherAHostIsRegistered();
}

void StatusNotifierItem::SetHostAvailable(bool available)
{
    if (available == FHostAvailable) return;
    FHostAvailable = available;
    if (OnHostChanged) OnHostChanged();
}

void StatusNotifierItem::AskWhetherAHostIsRegistered()
{
    // Parented to the item so a pending call is deleted with it; the handler frees the watcher
    // with deleteLater once the answer arrives.
    auto *call = new QDBusPendingCallWatcher(FBus.asyncCall(HostQuestion()), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *done) {
        QDBusPendingReply<QDBusVariant> reply = *done;
        // A failed call counts as no host, so a watcher that cannot answer hides the item's
        // availability.
        SetHostAvailable(!reply.isError() && reply.value().variant().toBool());
        done->deleteLater();
    });
}

void StatusNotifierItem::RegisterWithWatcher()
{
    // A hidden item is never registered; a watcher appearing meanwhile is handled when
    // SetVisible(true) calls this again.
    if (!FVisible) return;
    QDBusMessage call = QDBusMessage::createMethodCall(WatcherService, WatcherPath, WatcherInterface,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << FServiceName;
    FBus.asyncCall(call);  // no watcher yet: it registers the item when it comes
}

void StatusNotifierItemAdaptor::Activate(int, int)
{
    // The host's click coordinates are ignored; only the fact of the click is passed on.
    if (FItem->OnActivate) FItem->OnActivate();
}

QDBusObjectPath StatusNotifierItemAdaptor::Menu() const
{
    return QDBusObjectPath(FItem->FMenu->Path());
}

void StatusNotifierItemAdaptor::ContextMenu(int x, int y)
{
    // Without a handler the pointer is not even read.
    if (!FItem->OnContextMenu) return;
    QPoint at = FromDevicePixels(x, y);
    const TPoint pointer = CursorPos();
    if ((at - QPoint(pointer.X, pointer.Y)).manhattanLength() > kAtThePointer) at = QPoint(pointer.X, pointer.Y);
    FItem->OnContextMenu(at);
}
