/*
 * Exposes a QMenu to desktop hosts over the dbusmenu protocol. The streaming operators convert the
 * entry, property and event structs to and from their bus signatures. DBusMenuExporter gives each
 * QAction a lasting integer id, builds layout trees from the live menu when asked, and watches
 * every menu it has laid out so that any change sends one LayoutUpdated after the current event.
 * DBusMenuAdaptor answers host calls through the exporter, trims properties to the names the host
 * asked for, and runs clicks on a later event-loop turn.
 */
#include "platform/ui/desktop/DBusMenu.h"

#include <QAction>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QEvent>
#include <QMenu>
#include <QTimer>

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayoutItem &item)
{
    argument.beginStructure();
    argument << item.Id << item.Properties;
    // The children are an array of variants (av), so each child is wrapped in a QDBusVariant and
    // the array's element type is the variant type.
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuLayoutItem &child : item.Children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayoutItem &item)
{
    argument.beginStructure();
    argument >> item.Id >> item.Properties;
    item.Children.clear();
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        DBusMenuLayoutItem childItem;
        // Each child arrives as a variant holding a QDBusArgument, which is read back recursively
        // through this same operator.
        qvariant_cast<QDBusArgument>(child.variant()) >> childItem;
        item.Children.append(childItem);
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItem &item)
{
    argument.beginStructure();
    argument << item.Id << item.Properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItem &item)
{
    argument.beginStructure();
    argument >> item.Id >> item.Properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemKeys &keys)
{
    argument.beginStructure();
    argument << keys.Id << keys.Properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemKeys &keys)
{
    argument.beginStructure();
    argument >> keys.Id >> keys.Properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuEvent &event)
{
    argument.beginStructure();
    argument << event.Id << event.EventId << event.Data << event.Timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuEvent &event)
{
    argument.beginStructure();
    argument >> event.Id >> event.EventId >> event.Data >> event.Timestamp;
    argument.endStructure();
    return argument;
}

namespace {

// A caption's mnemonic as the protocol writes it: "_" marks the key, "__" is an underscore; the
// menus' own "&" marks and "&&" ampersands are turned over.
QString Label(const QString &caption)
{
    QString label;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        // A lone "&" at the end has no following character and is copied unchanged. For example,
        // "Save && &Quit" becomes "Save & _Quit", and "a_b" becomes "a__b".
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            label += caption[i + 1] == QLatin1Char('&') ? QStringLiteral("&") : QStringLiteral("_") + caption[i + 1];
            ++i;
        } else if (c == QLatin1Char('_')) {
            label += QStringLiteral("__");
        } else {
            label += c;
        }
    }
    return label;
}

// Only the properties a host asked for (all of them when it named none).
QVariantMap Filtered(const QVariantMap &properties, const QStringList &names)
{
    if (names.isEmpty()) return properties;
    QVariantMap kept;
    for (const QString &name : names)
        if (properties.contains(name)) kept.insert(name, properties.value(name));
    return kept;
}

}  // namespace

DBusMenuExporter::DBusMenuExporter(QDBusConnection bus, const QString &path, QObject *parent)
    : QObject(parent), FBus(bus), FPath(path), FAdaptor(new DBusMenuAdaptor(this))
{
    // The static initializer registers the custom types once per process, before the first object
    // is exported, so the bus can marshal them.
    static const bool registered = [] {
        qDBusRegisterMetaType<DBusMenuLayoutItem>();
        qDBusRegisterMetaType<DBusMenuItem>();
        qDBusRegisterMetaType<DBusMenuItemList>();
        qDBusRegisterMetaType<DBusMenuItemKeys>();
        qDBusRegisterMetaType<DBusMenuItemKeysList>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<DBusMenuEventList>();
        return true;
    }();
    (void)registered;
    // ExportAdaptors publishes the DBusMenuAdaptor child created in the initializer list.
    FBus.registerObject(FPath, this, QDBusConnection::ExportAdaptors);
}

DBusMenuExporter::~DBusMenuExporter()
{
    FBus.unregisterObject(FPath);
}

void DBusMenuExporter::SetMenu(QMenu *menu)
{
    // Removes the filters from the old menus; QPointer skips menus already destroyed. Layout
    // watches the new menus again as hosts ask for them.
    for (const QPointer<QMenu> &watched : FWatched)
        if (watched) watched->removeEventFilter(this);
    FWatched.clear();
    FMenu = menu;
    LayoutChanged();
}

QMenu *DBusMenuExporter::MenuOf(int id) const
{
    if (id == 0) return FMenu;
    QAction *action = ActionOf(id);
    return action ? action->menu() : nullptr;
}

QAction *DBusMenuExporter::ActionOf(int id) const
{
    // The QPointer makes an id whose action has been deleted give nullptr.
    return FActions.value(id).data();
}

int DBusMenuExporter::IdOf(QAction *action)
{
    auto found = FIds.find(action);
    // The reverse check catches a stale address: if the action stored under that id is gone, the
    // pointer gets a fresh id. Ids only grow and are never reused.
    if (found != FIds.end() && FActions.value(*found) == action) return *found;
    const int id = FNextId++;
    FIds.insert(action, id);
    FActions.insert(id, action);
    return id;
}

QVariantMap DBusMenuExporter::PropertiesOf(QAction *action) const
{
    // Separators carry only their type and visibility.
    if (action->isSeparator()) return {{QStringLiteral("type"), QStringLiteral("separator")}, {QStringLiteral("visible"), action->isVisible()}};
    QVariantMap properties{{QStringLiteral("label"), Label(action->text())},
                           {QStringLiteral("enabled"), action->isEnabled()},
                           {QStringLiteral("visible"), action->isVisible()}};
    if (action->isCheckable()) {
        properties.insert(QStringLiteral("toggle-type"), QStringLiteral("checkmark"));
        properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
    }
    if (action->menu()) properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    return properties;
}

DBusMenuLayoutItem DBusMenuExporter::Layout(int id, QMenu *menu, int depth)
{
    DBusMenuLayoutItem item;
    item.Id = id;
    // Id 0 has no action, so the root's only property is children-display.
    if (QAction *action = ActionOf(id)) item.Properties = PropertiesOf(action);
    if (!menu) return item;
    if (id == 0) item.Properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    // The menu is watched even at depth 0, so later changes to it still reach the host.
    Watch(menu);
    // A negative depth means unlimited and is passed down unchanged; a positive depth drops by one
    // per level. Depth 1 therefore gives the entries without their sub-entries.
    if (depth == 0) return item;
    for (QAction *child : menu->actions()) {
        const int childId = IdOf(child);
        item.Children.append(Layout(childId, child->menu(), depth < 0 ? depth : depth - 1));
    }
    return item;
}

void DBusMenuExporter::Watch(QMenu *menu)
{
    // The linear search keeps a menu from getting the filter twice.
    for (const QPointer<QMenu> &watched : FWatched)
        if (watched == menu) return;
    FWatched.append(menu);
    menu->installEventFilter(this);
}

bool DBusMenuExporter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged: LayoutChanged(); break;
    default: break;
    }
    // The filter only observes; the menu still receives every event.
    return QObject::eventFilter(watched, event);
}

void DBusMenuExporter::LayoutChanged()
{
    // The first change schedules a zero-delay timer, and later changes return here until it fires.
    // A burst of edits therefore raises the revision once, with parent 0 meaning the whole tree.
    if (FUpdatePending) return;
    FUpdatePending = true;
    QTimer::singleShot(0, this, [this] {
        FUpdatePending = false;
        emit FAdaptor->LayoutUpdated(++FRevision, 0);
    });
}

uint DBusMenuAdaptor::GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                DBusMenuLayoutItem &layout)
{
    // Layout collects every property; trimming them to the requested names follows.
    layout = FExporter->Layout(parentId, FExporter->MenuOf(parentId), recursionDepth);
    // Only what the host asked for, at every level.
    QList<DBusMenuLayoutItem *> pending{&layout};
    // An explicit stack walks every level of the tree without recursion.
    while (!pending.isEmpty()) {
        DBusMenuLayoutItem *item = pending.takeLast();
        item->Properties = Filtered(item->Properties, propertyNames);
        for (DBusMenuLayoutItem &child : item->Children) pending.append(&child);
    }
    // The host compares this revision with those sent in LayoutUpdated.
    return FExporter->FRevision;
}

QList<DBusMenuItem> DBusMenuAdaptor::GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames)
{
    DBusMenuItemList items;
    // Ids without a live action are left out of the reply.
    for (int id : ids)
        if (QAction *action = FExporter->ActionOf(id))
            items.append({id, Filtered(FExporter->PropertiesOf(action), propertyNames)});
    return items;
}

QDBusVariant DBusMenuAdaptor::GetProperty(int id, const QString &name)
{
    QAction *action = FExporter->ActionOf(id);
    // An unknown id or property name yields an empty string.
    return QDBusVariant(action ? FExporter->PropertiesOf(action).value(name) : QVariant(QString()));
}

void DBusMenuAdaptor::Event(int id, const QString &eventId, const QDBusVariant &, uint)
{
    // "opened" is handled as AboutToShow; event names other than this and "clicked" are ignored.
    if (eventId == QLatin1String("opened")) {
        AboutToShow(id);
        return;
    }
    if (eventId != QLatin1String("clicked")) return;
    QPointer<QAction> action = FExporter->ActionOf(id);
    // Clicks on sub-menu entries, separators and disabled entries do nothing.
    if (!action || action->menu() || action->isSeparator() || !action->isEnabled()) return;
    // After the reply: the command may ask the user something, and the host waits for no answer.
    QTimer::singleShot(0, FExporter, [action] {
        // The action may have been deleted before the timer fired, which the QPointer check
        // covers.
        if (action) action->trigger();
    });
}

QList<int> DBusMenuAdaptor::EventGroup(const QList<DBusMenuEvent> &events)
{
    QList<int> unknown;
    for (const DBusMenuEvent &event : events) {
        // Id 0 is the root menu and is valid even though no action carries it.
        if (event.Id != 0 && !FExporter->ActionOf(event.Id))
            unknown.append(event.Id);
        else
            Event(event.Id, event.EventId, event.Data, event.Timestamp);
    }
    return unknown;
}

bool DBusMenuAdaptor::AboutToShow(int id)
{
    // As before the QMenu opens: its owner brings the entries up to date (ticks, enabled state).
    QMenu *menu = FExporter->MenuOf(id);
    if (!menu) return false;
    const uint revision = FExporter->FRevision;
    // Handlers that change entries raise ActionChanged, which sets FUpdatePending through
    // LayoutChanged. True tells the host to read the layout again.
    emit menu->aboutToShow();
    return FExporter->FUpdatePending || FExporter->FRevision != revision;
}

QList<int> DBusMenuAdaptor::AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors)
{
    QList<int> updatesNeeded;
    for (int id : ids) {
        // Ids that open no menu are reported as errors and never emitted.
        if (!FExporter->MenuOf(id))
            idErrors.append(id);
        else if (AboutToShow(id))
            updatesNeeded.append(id);
    }
    return updatesNeeded;
}
