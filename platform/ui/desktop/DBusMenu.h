// The tray menu on the session bus as StatusNotifier hosts read it (the com.canonical.dbusmenu
// interface): a host that does not ask the item to open its own menu (XFCE's status tray, for one)
// reads the item's "Menu" property, lays out the entries from here and sends back the user's click.
// The entries are those of the tray's QMenu: captions, separators, ticks, enabled state and
// sub-menus; a click runs the entry's action, as a click in the QMenu does.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QAction;
class QMenu;

// One entry with its sub-entries, in the wire form (ia{sv}av).
struct DBusMenuLayoutItem {
    int Id = 0;
    QVariantMap Properties;
    QList<DBusMenuLayoutItem> Children;
};
// One entry's properties (ia{sv}), the names of properties removed (ias), and a host's event (isvu).
struct DBusMenuItem {
    int Id = 0;
    QVariantMap Properties;
};
struct DBusMenuItemKeys {
    int Id = 0;
    QStringList Properties;
};
struct DBusMenuEvent {
    int Id = 0;
    QString EventId;
    QDBusVariant Data;
    uint Timestamp = 0;
};
using DBusMenuItemList = QList<DBusMenuItem>;
using DBusMenuItemKeysList = QList<DBusMenuItemKeys>;
using DBusMenuEventList = QList<DBusMenuEvent>;
Q_DECLARE_METATYPE(DBusMenuLayoutItem)
Q_DECLARE_METATYPE(DBusMenuItem)
Q_DECLARE_METATYPE(DBusMenuItemKeys)
Q_DECLARE_METATYPE(DBusMenuEvent)

class QDBusArgument;
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayoutItem &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayoutItem &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItem &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItem &item);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemKeys &keys);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemKeys &keys);
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuEvent &event);
const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuEvent &event);

class DBusMenuAdaptor;

// Serves one QMenu at an object path; id 0 is the menu itself, each action gets an id of its own.
class DBusMenuExporter : public QObject {
    Q_OBJECT
public:
    DBusMenuExporter(QDBusConnection bus, const QString &path, QObject *parent = nullptr);
    ~DBusMenuExporter() override;

    void SetMenu(QMenu *menu);  // none: a menu without entries
    const QString &Path() const { return FPath; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class DBusMenuAdaptor;
    QMenu *MenuOf(int id) const;  // the menu id 0 or a sub-menu entry opens; none for any other
    QAction *ActionOf(int id) const;
    int IdOf(QAction *action);
    QVariantMap PropertiesOf(QAction *action) const;
    DBusMenuLayoutItem Layout(int id, QMenu *menu, int depth);
    void Watch(QMenu *menu);
    void LayoutChanged();  // coalesced: one LayoutUpdated for a burst of changes

    QDBusConnection FBus;
    QString FPath;
    DBusMenuAdaptor *FAdaptor;
    QPointer<QMenu> FMenu;
    QHash<QAction *, int> FIds;
    QHash<int, QPointer<QAction>> FActions;
    QList<QPointer<QMenu>> FWatched;
    int FNextId = 1;
    uint FRevision = 1;
    bool FUpdatePending = false;
};

// The com.canonical.dbusmenu interface as hosts call it.
class DBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ Version)
    Q_PROPERTY(QString TextDirection READ TextDirection)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(QStringList IconThemePath READ IconThemePath)
public:
    explicit DBusMenuAdaptor(DBusMenuExporter *exporter) : QDBusAbstractAdaptor(exporter), FExporter(exporter) {}
    uint Version() const { return 3; }
    QString TextDirection() const { return QStringLiteral("ltr"); }
    QString Status() const { return QStringLiteral("normal"); }
    QStringList IconThemePath() const { return {}; }

public slots:
    // The lists are spelt out, not by their short names: the bus finds parameter types by name.
    uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames, DBusMenuLayoutItem &layout);
    QList<DBusMenuItem> GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames);
    QDBusVariant GetProperty(int id, const QString &name);
    void Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp);
    QList<int> EventGroup(const QList<DBusMenuEvent> &events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors);

signals:
    void ItemsPropertiesUpdated(const QList<DBusMenuItem> &updatedProps, const QList<DBusMenuItemKeys> &removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    DBusMenuExporter *FExporter;
};
