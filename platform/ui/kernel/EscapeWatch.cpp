/*
 * Filters every application event while started: an Esc press runs the callback and is kept, and
 * any other event passes on. Without an application, Start and Stop do nothing.
 */
#include "platform/ui/kernel/EscapeWatch_p.h"

#include <QApplication>
#include <QKeyEvent>

#include <utility>

EscapeWatch::EscapeWatch(std::function<void()> onEscape) : FOnEscape(std::move(onEscape)) {}

void EscapeWatch::Start()
{
    if (qApp) qApp->installEventFilter(this);
}

void EscapeWatch::Stop()
{
    if (qApp) qApp->removeEventFilter(this);
}

bool EscapeWatch::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape) return false;
    FOnEscape();
    return true;
}
