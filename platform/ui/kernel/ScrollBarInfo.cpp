/*
 * Fills a SCROLLBARINFO for a window's horizontal or vertical bar by finding the Qt scroll bar the
 * window shows and asking that bar's style where its thumb and arrow lie, so the numbers follow
 * whatever style draws it. A handle with no control gives false. A missing or hidden bar gives
 * true with only STATE_SYSTEM_INVISIBLE set.
 */
#include "platform/ui/kernel/ScrollBarInfo.h"

#include "platform/ui/kernel/WinControl.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// The scroll bar a window shows for `objectId`: its own when it is a scroll area.
QScrollBar *ScrollBarOf(QWidget *widget, int32_t objectId)
{
    // A widget that is not a scroll area itself falls back to its first direct child that is one;
    // deeper descendants are not searched.
    auto *area = qobject_cast<QAbstractScrollArea *>(widget);
    if (!area)
        area = widget ? widget->findChild<QAbstractScrollArea *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!area)
        return nullptr;
    if (objectId == OBJID_VSCROLL)
        return area->verticalScrollBar();
    if (objectId == OBJID_HSCROLL)
        return area->horizontalScrollBar();
    return nullptr;
}

}  // namespace

bool GetScrollBarInfo(HWND window, int32_t objectId, SCROLLBARINFO &info)
{
    TWinControl *control = FindControl(window);
    if (!control)
        return false;
    // Everything is cleared first so that a hidden bar reports no geometry left over from an
    // earlier call on the same struct.
    info.rcScrollBar = TRect();
    info.dxyLineButton = info.xyThumbTop = info.xyThumbBottom = 0;
    std::fill(std::begin(info.rgstate), std::end(info.rgstate), 0u);
    QScrollBar *bar = ScrollBarOf(control->Widget(), objectId);
    if (!bar || !bar->isVisible()) {
        info.rgstate[0] = STATE_SYSTEM_INVISIBLE;
        return true;
    }
    const QPoint origin = bar->mapToGlobal(QPoint(0, 0));
    info.rcScrollBar = FromQRect(QRect(origin, bar->size()));
    // The option is filled from the bar so that subControlRect lays out the same range, position
    // and steps the bar paints with.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const bool vertical = bar->orientation() == Qt::Vertical;
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, bar);
    info.dxyLineButton = vertical ? arrow.height() : arrow.width();
    info.xyThumbTop = vertical ? thumb.top() : thumb.left();
    // QRect's bottom and right are inclusive, so adding 1 gives the end just past the thumb: a
    // thumb with top 17 and height 30 reports 17 and 47.
    info.xyThumbBottom = vertical ? thumb.bottom() + 1 : thumb.right() + 1;
    if (!bar->isEnabled())
        info.rgstate[0] = STATE_SYSTEM_UNAVAILABLE;
    return true;
}
