#include "RealInput.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/kernel/Control.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/menus/Menus.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <vector>

namespace realinput {

namespace {

// The window the control shows in; nullptr (and a failed test) when it is not on screen.
QWindow *WindowOf(TControl *control)
{
    QWidget *widget = control ? control->Widget() : nullptr;
    if (!widget || !widget->isVisible()) {
        ADD_FAILURE() << "real input: the control is not on screen";
        return nullptr;
    }
    QWindow *window = widget->window()->windowHandle();
    if (!window) ADD_FAILURE() << "real input: the control's window has no window handle";
    return window;
}

// The point of the window under the control's client point; the cursor moves there too, as the
// real one would, so code reading the cursor position sees the same point.
QPoint WindowPoint(QWindow *window, TControl *control, TPoint at)
{
    const TPoint screen = control->ClientToScreen(at);
    const QPoint global(screen.X, screen.Y);
    QCursor::setPos(global);
    return window->mapFromGlobal(global);
}

TPoint Centre(TControl *control)
{
    return Point(control->ClientWidth() / 2, control->ClientHeight() / 2);
}

// A point of a widget in the coordinates of its window.
QPoint InWindow(QWidget *widget, QPoint at)
{
    QCursor::setPos(widget->mapToGlobal(at));
    return widget->mapTo(widget->window(), at);
}

void ClickWidgetAt(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, InWindow(widget, at));
    Pump();
}

// The levels from the menu's top entry down to `item` (the root of the menu left out).
std::vector<TMenuItem *> PathTo(TMenuItem *item)
{
    std::vector<TMenuItem *> path;
    for (TMenuItem *i = item; i && i->Parent(); i = i->Parent()) path.insert(path.begin(), i);
    return path;
}

// The menu bar that shows `top` (an entry of a main menu), or nullptr.
QMenuBar *MenuBarShowing(TMenuItem *top)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        for (QMenuBar *bar : window->findChildren<QMenuBar *>())
            if (bar->isVisible() && bar->actions().contains(top->QtAction())) return bar;
    }
    return nullptr;
}

// The skinned menu bar on screen that shows `top` (an entry of a main menu), or nullptr.
TbsSkinMainMenuBar *SkinnedBarShowing(TMenuItem *top)
{
    for (int f = 0; f < Application->FormCount(); ++f) {
        TForm *form = Application->Forms(f);
        for (int i = 0; i < form->ComponentCount(); ++i) {
            auto *bar = dynamic_cast<TbsSkinMainMenuBar *>(form->Components(i));
            if (bar && bar->Showing() && bar->MainMenu() && bar->MainMenu()->Items() == top->Parent()) return bar;
        }
    }
    return nullptr;
}

// The point in the middle of a row of a skinned menu level, in its window's coordinates.
QPoint RowCentre(TbsSkinPopupWindow *level, int row)
{
    const TRect r = level->Row(row)->ObjectRect;
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

int RowOf(TbsSkinPopupWindow *level, TMenuItem *item)
{
    for (int i = 0; i < level->RowCount(); ++i)
        if (level->Row(i)->MenuItem == item) return i;
    return -1;
}

// Chooses `item` through a skinned menu bar: a click on the top item, then each level by the
// pointer or by the arrows (the keys go to the form, which feeds them to the open menu).
void ChooseOnSkinnedBar(TbsSkinMainMenuBar *bar, const std::vector<TMenuItem *> &path, MenuWay way);

// Picks `item` in the open `menu` (and, for an entry with sub-items, waits for its sub-menu).
bool PickIn(QMenu *menu, TMenuItem *item, bool last, MenuWay way)
{
    QAction *action = item->QtAction();
    if (!menu->actions().contains(action) || !action->isVisible()) {
        ADD_FAILURE() << "real input: \"" << item->Caption() << "\" is not in the open menu";
        return false;
    }
    if (way == ByMouse) {
        const QPoint at = menu->actionGeometry(action).center();
        QWindow *window = menu->windowHandle();
        QTest::mouseMove(window, InWindow(menu, at));
        QTest::mouseClick(window, Qt::LeftButton, {}, InWindow(menu, at));
    } else {
        // Down until the entry is the active one; a disabled or hidden entry is never reached.
        for (int step = 0; menu->activeAction() != action && step <= menu->actions().size(); ++step)
            QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
        if (menu->activeAction() != action) {
            ADD_FAILURE() << "real input: \"" << item->Caption() << "\" cannot be reached by the arrows";
            return false;
        }
        QTest::keyClick(menu->windowHandle(), last ? Qt::Key_Return : Qt::Key_Right);
    }
    if (last) {
        Pump();
        return true;
    }
    if (!PumpUntil([&] { return item->SubMenu() && item->SubMenu()->isVisible(); })) {
        ADD_FAILURE() << "real input: the sub-menu of \"" << item->Caption() << "\" did not open";
        return false;
    }
    return true;
}

// The window that takes the keyboard. The offscreen platform leaves a closed pop-up menu the focus
// window, or no window at all; on a desktop the window under it has the keyboard again.
QWindow *KeyboardWindow()
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window || !window->isVisible()) {
        // The active window, or else the one under the mouse, which chose in the menu.
        QWidget *active = QApplication::activeWindow();
        window = active ? active->windowHandle() : QGuiApplication::topLevelAt(QCursor::pos());
        if (window) {
            window->requestActivate();
            PumpUntil([window] { return QGuiApplication::focusWindow() == window; });
        }
    }
    if (!window || !window->isVisible()) {
        ADD_FAILURE() << "real input: no window is active to take the keyboard";
        return nullptr;
    }
    return window;
}

}  // namespace

void Click(TControl *control, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    if (control) Click(control, Centre(control), button, keys);
    else ADD_FAILURE() << "real input: no control to click";
}

void Click(TControl *control, TPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    QWindow *window = WindowOf(control);
    if (!window) return;
    const QPoint p = WindowPoint(window, control, at);
    QTest::mouseMove(window, p);
    QTest::mouseClick(window, button, keys, p);
    Pump();
}

void DoubleClick(TControl *control, TPoint at)
{
    QWindow *window = WindowOf(control);
    if (!window) return;
    const QPoint p = WindowPoint(window, control, at);
    QTest::mouseMove(window, p);
    QTest::mouseDClick(window, Qt::LeftButton, {}, p);
    Pump();
}

void Drag(TControl *source, TPoint from, TControl *target, TPoint to)
{
    QWindow *window = WindowOf(source);
    if (!window || !WindowOf(target)) return;
    const QPoint start = WindowPoint(window, source, from);
    QTest::mouseMove(window, start);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // The grab keeps the moves with the pressed window, wherever the target lies.
    const TPoint end = target->ClientToScreen(to);
    const TPoint begin = source->ClientToScreen(from);
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        const QPoint screen(begin.X + (end.X - begin.X) * i / steps, begin.Y + (end.Y - begin.Y) * i / steps);
        QCursor::setPos(screen);
        QTest::mouseMove(window, window->mapFromGlobal(screen));
    }
    // Mapped again: a window the last move moved is elsewhere now, and a release at the old window
    // point would be one more move to a point the pointer never went to.
    QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(QPoint(end.X, end.Y)));
    Pump();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow *window = KeyboardWindow();
    if (!window) return;
    QTest::keyClick(window, key, modifiers);
    Pump();
}

void Type(const std::string &text)
{
    QWindow *window = KeyboardWindow();
    if (!window) return;
    const QString chars = QString::fromStdString(text);
    for (const char32_t ch : chars.toUcs4()) {
        const QString one = QString::fromUcs4(&ch, 1);
        // The key code a keyboard gives: the letter's capital (Qt's codes), the character itself
        // for one no key carries.
        const int code = ch < 0x80 ? QTest::asciiToKey(static_cast<char>(ch)) : static_cast<int>(QChar::toUpper(ch));
        QTest::sendKeyEvent(QTest::Click, window, static_cast<Qt::Key>(code), one,
                            ch < 0x80 && QChar::isUpper(ch) ? Qt::ShiftModifier : Qt::NoModifier);
        if (!QGuiApplication::focusWindow()) break;  // the typing closed the window
        window = QGuiApplication::focusWindow();
    }
    Pump();
}

namespace {
int commitsBeingDelivered = 0;  // Compose's commits under way, nested ones counted
}  // namespace

bool InsideCommit() { return commitsBeingDelivered > 0; }

void Compose(const std::string &composition, const std::string &chosen)
{
    QObject *target = QGuiApplication::focusObject();
    if (!target) {
        ADD_FAILURE() << "real input: no box has the focus to take the input method's text";
        return;
    }
    QInputMethodEvent preedit(QString::fromStdString(composition), {});
    QGuiApplication::sendEvent(target, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromStdString(chosen));
    ++commitsBeingDelivered;
    QGuiApplication::sendEvent(target, &commit);
    --commitsBeingDelivered;
    Pump();
}

void Choose(TMenuItem *item, MenuWay way)
{
    const std::vector<TMenuItem *> path = PathTo(item);
    if (path.empty()) {
        ADD_FAILURE() << "real input: the item is in no menu";
        return;
    }
    TMenuItem *root = path.front()->Parent();
    QMenu *open = root->SubMenu() && root->SubMenu()->isVisible() ? root->SubMenu() : nullptr;
    size_t level = 0;
    if (!open) {
        if (TbsSkinMainMenuBar *skinned = SkinnedBarShowing(path.front())) {
            ChooseOnSkinnedBar(skinned, path, way);
            return;
        }
        QMenuBar *bar = MenuBarShowing(path.front());
        if (!bar) {
            ADD_FAILURE() << "real input: \"" << item->Caption() << "\" is in no open menu and no menu bar";
            return;
        }
        ClickWidgetAt(bar, bar->actionGeometry(path.front()->QtAction()).center());
        if (path.size() == 1) return;
        if (!PumpUntil([&] { return path.front()->SubMenu() && path.front()->SubMenu()->isVisible(); })) {
            ADD_FAILURE() << "real input: the menu \"" << path.front()->Caption() << "\" did not open";
            return;
        }
        open = path.front()->SubMenu();
        level = 1;
    }
    for (; level < path.size(); ++level) {
        const bool last = level + 1 == path.size();
        if (!PickIn(open, path[level], last, way)) return;
        if (!last) open = path[level]->SubMenu();
    }
}

namespace {

void ChooseOnSkinnedBar(TbsSkinMainMenuBar *bar, const std::vector<TMenuItem *> &path, MenuWay way)
{
    int top = -1;
    for (int i = 0; i < bar->ItemCount(); ++i)
        if (bar->Item(i)->MenuItem == path.front()) top = i;
    if (top < 0 || !bar->Item(top)->Fits) {
        ADD_FAILURE() << "real input: \"" << path.front()->Caption() << "\" is not on the menu bar";
        return;
    }
    const TRect r = bar->Item(top)->ObjectRect;
    Click(bar, Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    if (path.size() == 1) return;
    TbsSkinMenu &engine = bar->SkinFrame()->SkinMenu();
    for (size_t level = 1; level < path.size(); ++level) {
        const bool last = level + 1 == path.size();
        if (!PumpUntil([&] { return engine.LevelCount() >= static_cast<int>(level); })) {
            ADD_FAILURE() << "real input: the menu \"" << path[level - 1]->Caption() << "\" did not open";
            return;
        }
        TbsSkinPopupWindow *open = engine.Level(static_cast<int>(level) - 1);
        const int row = RowOf(open, path[level]);
        if (row < 0 || !path[level]->Enabled()) {
            ADD_FAILURE() << "real input: \"" << path[level]->Caption() << "\" is not in the open menu";
            return;
        }
        if (way == ByMouse) {
            QWindow *window = open->Widget()->windowHandle();
            const QPoint at = RowCentre(open, row);
            QCursor::setPos(open->Widget()->mapToGlobal(at));
            QTest::mouseMove(window, at);
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
            Pump();
        } else {
            for (int step = 0; open->ActiveItem != row && step <= open->RowCount(); ++step) Key(Qt::Key_Down);
            if (open->ActiveItem != row) {
                ADD_FAILURE() << "real input: \"" << path[level]->Caption() << "\" cannot be reached by the arrows";
                return;
            }
            Key(last ? Qt::Key_Return : Qt::Key_Right);
        }
    }
}

}  // namespace

void Pick(TComboBox *box, int index)
{
    QComboBox *combo = box->Combo();
    // A click opens the list; on a box one can type into, a click on its arrow does.
    Click(box, combo->isEditable() ? Point(box->ClientWidth() - 6, box->ClientHeight() / 2) : Centre(box));
    QAbstractItemView *list = combo->view();
    if (!PumpUntil([list] { return list->isVisible(); })) {
        ADD_FAILURE() << "real input: the drop-down list did not open";
        return;
    }
    QWindow *window = list->window()->windowHandle();
    for (int step = 0; list->currentIndex().row() != index && step <= combo->count(); ++step)
        QTest::keyClick(window, list->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
    if (list->currentIndex().row() != index) ADD_FAILURE() << "real input: entry " << index << " cannot be reached";
    QTest::keyClick(window, Qt::Key_Return);
    Pump();
}

void SetWindowState(TForm *form, Qt::WindowState state)
{
    QWindow *window = WindowOf(form);
    if (!window) return;
    window->setWindowStates(state);  // the platform reports the change back, as a window manager does
    Pump();
}

bool CloseWindow(TForm *form)
{
    QWindow *window = WindowOf(form);
    if (!window) return false;
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(window, &close);
    Pump();
    return close.isAccepted();
}

void Activate(TForm *form)
{
    QWindow *window = WindowOf(form);
    if (!window) return;
    window->requestActivate();
    if (!PumpUntil([&] { return QGuiApplication::focusWindow() == window; }))
        ADD_FAILURE() << "real input: the window did not become active";
}

bool PumpUntil(const std::function<bool()> &condition)
{
    QElapsedTimer spin;
    spin.start();
    while (!condition()) {
        if (spin.elapsed() > 2000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void Pump()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void OnNextModal(std::function<void(QWidget *dialog)> act)
{
    // Polls from the dialog's own event loop; gives up after a while so a test never hangs on it.
    auto *poll = new QTimer;
    auto *waited = new QElapsedTimer;
    waited->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, act = std::move(act)] {
        QWidget *dialog = QApplication::activeModalWidget();
        const bool up = dialog && dialog->isVisible();
        if (!up && waited->elapsed() < 5000) return;
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (up) act(dialog);
    });
    poll->start();
}

}  // namespace realinput
