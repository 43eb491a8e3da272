#include "platform/ui/kernel/ModalHold_p.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/WindowFunctions.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <map>

namespace modal {

namespace {

// Swallows the user's input to held windows, for the whole application while any hold lasts.
class InputFilter : public QObject {
public:
    std::map<const QWidget *, int> Holds;  // held window -> number of holds on it
    std::vector<QPointer<QWidget>> Modals;  // the modal windows, newest last

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType() || !IsUserInput(event)) return false;
        const QWidget *window = static_cast<QWidget *>(watched)->window();
        if (!Holds.count(window)) return false;
        switch (event->type()) {
        case QEvent::Close:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            event->ignore();  // refused: the window stays, nothing is dropped
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            BringModalForward();
            event->accept();
            break;
        default:
            event->accept();  // taken here: not passed on to the parents, and no shortcut fires
            break;
        }
        return true;
    }

private:
    static bool IsUserInput(const QEvent *event)
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:  // asked of the focus widget before any key, from code
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Close:
            return event->spontaneous();
        default:
            return false;
        }
    }

    void BringModalForward()
    {
        for (auto it = Modals.rbegin(); it != Modals.rend(); ++it) {
            if (!*it || !(*it)->isVisible()) continue;
            (*it)->raise();
            (*it)->activateWindow();
            return;
        }
    }
};

InputFilter *Filter()
{
    static InputFilter *filter = nullptr;
    if (!filter) filter = new InputFilter;
    return filter;
}

}  // namespace

void CancelModes()
{
    // The capture's holder first: its mode (a pressed button, a drag) is the one to end.
    const HWND capture = GetCapture();
    if (capture) bridge::Guarded([&] { SendMessage(capture, WM_CANCELMODE, 0, 0); });
    else if (TControl *pressed = bridge::PressedControl()) bridge::Guarded([&] { pressed->Perform(WM_CANCELMODE); });
    for (int i = 0; i < Application->FormCount(); ++i) {
        TForm *form = Application->Forms(i);
        if (form->Active() && form->Handle() != capture) bridge::Guarded([&] { form->Perform(WM_CANCELMODE); });
    }
}

InputHold::InputHold(QWidget *modal) : FModal(modal)
{
    InputFilter *filter = Filter();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window == modal || !window->isVisible()) continue;
        const Qt::WindowType type = window->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip) continue;  // gone at the next click anyway
        FHeld.emplace_back(window);
        ++filter->Holds[window];
        // A window that goes while held leaves no entry behind for a new one at its address.
        FForget.push_back(QObject::connect(window, &QObject::destroyed, filter,
                                           [filter, window] { filter->Holds.erase(window); }));
    }
    if (filter->Modals.empty()) qApp->installEventFilter(filter);
    filter->Modals.emplace_back(modal);
}

InputHold::~InputHold()
{
    InputFilter *filter = Filter();
    for (const QMetaObject::Connection &c : FForget) QObject::disconnect(c);
    for (const QPointer<QWidget> &window : FHeld) {
        if (!window) continue;
        auto it = filter->Holds.find(window.data());
        if (it != filter->Holds.end() && --it->second == 0) filter->Holds.erase(it);
    }
    std::erase_if(filter->Modals, [this](const QPointer<QWidget> &m) { return !m || m == FModal; });
    if (filter->Modals.empty()) qApp->removeEventFilter(filter);
}

}  // namespace modal
