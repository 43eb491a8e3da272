#include "platform/ui/menus/PlainMenuBar_p.h"

#include <QActionEvent>
#include <QMenu>

PlainMenuBar::PlainMenuBar(QMenu *topLevel, QWidget *window, std::function<void()> heightChanged)
    : QMenuBar(window), FTopLevel(topLevel), FHeightChanged(std::move(heightChanged))
{
    // The window is laid out with its bar inside, whatever the desktop offers for global menus.
    setNativeMenuBar(false);
    addActions(topLevel->actions());
    topLevel->installEventFilter(this);
    FHeight = sizeHint().height();
}

bool PlainMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    // The event's type first: while the menu is being destroyed it is no QMenu any more, and
    // comparing it with the guarded QMenu pointer would cast it to one.
    if ((event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved) && watched == FTopLevel)
        Follow();
    return false;
}

void PlainMenuBar::actionEvent(QActionEvent *event)
{
    QMenuBar::actionEvent(event);
    // Hiding or showing an item can give the bar another height (no visible item left, a taller caption).
    if (event->type() == QEvent::ActionChanged) CheckHeight();
}

void PlainMenuBar::Follow()
{
    if (!FTopLevel || actions() == FTopLevel->actions()) return;
    clear();
    addActions(FTopLevel->actions());
    CheckHeight();
}

void PlainMenuBar::CheckHeight()
{
    const int height = sizeHint().height();
    if (height == FHeight) return;
    FHeight = height;
    if (FHeightChanged) FHeightChanged();
}
