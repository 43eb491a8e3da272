/*
 * Drives the program over Qt. Run keeps its own event loop until Terminate, and the application
 * keeps the list of forms used by Minimize, Restore and deferred release. An event filter on the
 * whole application reports mouse moves, which drive the mouse enter and leave messages and the
 * hint timers. ActivateHint builds a THintInfo, lets the control and OnShowHint change it, and
 * shows it in a hint window made on demand. ControlGone and RemoveForm drop pointers to objects
 * being destroyed, so none of this reaches a freed control or form.
 */
#include "platform/ui/kernel/Application.h"

#include "platform/core/FileFaults.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/HintWindow.h"
#include "platform/ui/desktop/Screen.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

TApplication *const Application = new TApplication;  // lives as long as the program

namespace {

constexpr HWND kApplicationHandle = 0x10000;  // below every control's handle

// Watches the whole program's input: mouse moves drive the mouse-enter/leave hit test and the hints;
// a press anywhere cancels a hint.
class InputWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
            // Only events addressed to widgets count; other objects receiving input are skipped.
            if (watched->isWidgetType())
                Application->MouseMovedTo(FromQPoint(static_cast<QMouseEvent *>(event)->globalPosition().toPoint()));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            if (watched->isWidgetType()) Application->CancelHint();
            break;
        case QEvent::ApplicationStateChange:
            if (watched == qApp) {
                const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
                bridge::Guarded([&] {
                    if (active && Application->OnActivate) Application->OnActivate(Application);
                    if (!active && Application->OnDeactivate) Application->OnDeactivate(Application);
                });
            }
            break;
        default:
            break;
        }
        // The filter only watches: it never consumes an event.
        return false;
    }
};

void WatchInput()
{
    // The static pointer makes every later call a no-op once installed. Calls made before a
    // QApplication exists do nothing, which is why the filter is requested from several places.
    static InputWatcher *watcher = nullptr;
    if (watcher || !qApp) return;
    watcher = new InputWatcher(qApp);
    qApp->installEventFilter(watcher);
}

// The control whose hint shows when the cursor is over `c`: the nearest with a hint text.
TControl *HintSource(TControl *c)
{
    // The walk goes up the Parent chain: a control without a hint inside a panel with one shows
    // the panel's hint.
    for (; c; c = c->Parent())
        if (!c->Hint().empty()) return c;
    return nullptr;
}

std::string ShortHint(const std::string &hint)
{
    // Only the text before the first bar is shown: "Save|Saves the file" gives "Save", and text
    // without a bar is used whole.
    const auto bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(0, bar);
}

}  // namespace

TApplication::TApplication() : TComponent(nullptr), FHandle(kApplicationHandle)
{
}

TApplication::~TApplication() = default;

void TApplication::SetIcon(const std::vector<TAlphaImage> &sizes)
{
    QIcon icon;
    for (const TAlphaImage &image : sizes)
        icon.addPixmap(QPixmap::fromImage(image.Native()));
    QApplication::setWindowIcon(icon);
}

TAlphaImage TApplication::Icon(int size) const
{
    const QIcon icon = QApplication::windowIcon();
    return icon.isNull() ? TAlphaImage() : TAlphaImage(icon.pixmap(size, size).toImage());
}

void TApplication::Initialize()
{
    WatchInput();
}

void TApplication::SetTitle(const std::string &title)
{
    // Kept apart from Qt's display name: Qt appends that to every window caption (" — Mossbrook"),
    // and each caption must read exactly as its window sets it.
    FTitle = title;
}

void TApplication::Run()
{
    WatchInput();
    // A Terminate before Run returns at once, without showing the main form.
    if (FTerminated) return;
    if (ShowMainForm && FMainForm) FMainForm->Show();
    FRunning = true;
    while (!FTerminated) {
        // Deferred deletions are sent explicitly each pass so objects queued with deleteLater are
        // freed inside this loop. WaitForMoreEvents then blocks until input arrives, which is why
        // Terminate posts an empty call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    FRunning = false;
}

void TApplication::Terminate()
{
    FTerminated = true;
    // Wakes a loop that waits for input.
    if (qApp) QMetaObject::invokeMethod(qApp, [] {}, Qt::QueuedConnection);
}

// A zero-length single shot runs the call on a later pass of the loop, after the current event is
// handled.
void TApplication::QueueCall(std::function<void()> call) { QTimer::singleShot(0, std::move(call)); }

void TApplication::ProcessMessages()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Minimize()
{
    // Without this guard, a second Minimize would clear the list of hidden forms and lose them.
    if (FMinimized) return;
    FMinimized = true;
    CancelHint();
    FHiddenByMinimize.clear();
    for (TForm *form : FForms) {
        // Desktop-owned and stay-on-top forms stay on screen while minimized.
        if (form->DesktopOwned || form->FormStyle() == fsStayOnTop) continue;
        if (form->Widget() && form->Widget()->isVisible()) {
            FHiddenByMinimize.push_back(form);
            form->FPlacing = true;
            form->Widget()->hide();
            form->FPlacing = false;
        }
    }
    if (OnMinimize) OnMinimize(this);
}

void TApplication::Restore()
{
    if (!FMinimized) return;
    FMinimized = false;
    for (TForm *form : FHiddenByMinimize)
        if (HasForm(form) && form->Visible()) form->ShowWindowNow(true);
    FHiddenByMinimize.clear();
    if (OnRestore) OnRestore(this);
}

void TApplication::BringToFront()
{
    if (FMainForm && FMainForm->Visible()) FMainForm->BringToFront();
}

int TApplication::MessageBox(const std::string &text, const std::string &caption, unsigned flags)
{
    // The global qualifier calls the dialog function, not this member again.
    return ::MessageBox(text, caption, flags);
}

void TApplication::HandleException(TObject *sender, const std::exception &e)
{
    // An assigned OnException replaces the default message box entirely.
    if (OnException)
        OnException(sender, e);
    else
        ShowException(e);
}

void TApplication::ShowException(const std::exception &e)
{
    std::string text = e.what();
    // The framework ends a message with a full stop; the program's Chinese texts end in their own.
    if (!text.empty() && text.back() != '.' && static_cast<unsigned char>(text.back()) < 0x80) text += ".";
    ::MessageBox(FailureForUser(text), FTitle, MB_OK | MB_ICONSTOP);
}

// --- forms ------------------------------------------------------------------------------------------

void TApplication::AddForm(TForm *form)
{
    WatchInput();
    FForms.push_back(form);
}

void TApplication::RemoveForm(TForm *form)
{
    FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
    // The form also leaves the hidden list, so Restore cannot show a form that is gone.
    FHiddenByMinimize.erase(std::remove(FHiddenByMinimize.begin(), FHiddenByMinimize.end(), form),
                            FHiddenByMinimize.end());
    if (FMainForm == form) FMainForm = nullptr;
}

bool TApplication::HasForm(const TForm *form) const
{
    return std::find(FForms.begin(), FForms.end(), form) != FForms.end();
}

void TApplication::ReleaseForm(TForm *form)
{
    // With no application object there is no loop to queue on, so the form is deleted at once.
    if (!qApp) {
        delete form;
        return;
    }
    QMetaObject::invokeMethod(
        qApp, [this, form] {
            // The check runs when the queued call does, so a form already removed or already
            // destroying is not deleted twice.
            if (HasForm(form) && !form->IsDestroying()) delete form;
        },
        Qt::QueuedConnection);
}

bool TApplication::DispatchQueued(TMsg &msg)
{
    if (!OnMessage) return false;
    bool handled = false;
    bridge::Guarded([&] { OnMessage(msg, handled); });
    return handled;
}

void TApplication::ControlGone(TControl *control)
{
    // Every pointer the hint and mouse tracking hold to the dying control is cleared.
    if (FMouseControl == control) FMouseControl = nullptr;
    if (FHintControl == control) {
        FHintControl = nullptr;
        HideHint();
    }
    if (control == FHintWindow) FHintWindow = nullptr;
}

// --- mouse tracking and hints --------------------------------------------------------------------------

void TApplication::MouseMovedTo(const TPoint &screenPos)
{
    TControl *over = nullptr;
    if (QWidget *w = QApplication::widgetAt(ToQPoint(screenPos))) over = bridge::ControlOfWidget(w);
    // The hint window is ignored, so a hint appearing under the cursor does not count as leaving
    // the control.
    if (over && over == FHintWindow) over = nullptr;
    if (over != FMouseControl) {
        TControl *old = FMouseControl;
        FMouseControl = over;
        // The leave message goes before the enter message. Each is sent only while its control is
        // still live.
        if (bridge::IsLive(old)) bridge::Guarded([&] { old->Perform(CM_MOUSELEAVE); });
        if (bridge::IsLive(over)) bridge::Guarded([&] { over->Perform(CM_MOUSEENTER); });
    }
    FHintCursor = screenPos;
    TControl *source = HintSource(FMouseControl);
    const bool showing = FHintWindow && FHintWindow->IsShowing();
    if (source != FHintControl) {
        HideHint();
        FHintControl = source;
        if (source && FShowHint) {
            if (!FHintTimer) {
                FHintTimer = new QTimer();
                FHintTimer->setSingleShot(true);
                QObject::connect(FHintTimer, &QTimer::timeout, [this] { HintTimerFired(); });
            }
            // While a hint is already showing, moving to another hinted control waits only the
            // short pause.
            FHintTimer->start(showing ? HintShortPause : HintPause);
        }
    } else if (source && FShowHint && !showing && FHintTimer) {
        // Over the same source with no hint showing, each move restarts the full pause.
        FHintTimer->start(HintPause);  // the hint waits for the cursor to rest
    }
}

void TApplication::HintTimerFired()
{
    if (FHintControl) ActivateHint(FHintCursor);
}

void TApplication::SetShowHint(bool show)
{
    if (show == FShowHint) return;
    FShowHint = show;
    HideHint();
    // The hint window is made again, with the class in force, when the next hint shows.
    delete FHintWindow;
    FHintWindow = nullptr;
}

void TApplication::EnsureHintWindow()
{
    if (FHintWindow) return;
    FHintWindow = HintWindowClass ? HintWindowClass(this) : new THintWindow(this);
}

void TApplication::ActivateHint(const TPoint &cursorPos)
{
    if (!FShowHint) return;
    TControl *over = nullptr;
    // The hit test is repeated at fire time because the cursor may have moved since the timer
    // started. The tracked control is the fallback.
    if (QWidget *w = QApplication::widgetAt(ToQPoint(cursorPos))) over = bridge::ControlOfWidget(w);
    if (!over) over = FMouseControl;
    TControl *control = HintSource(over);
    if (!control || !control->ShowHint()) return;
    FHintControl = control;
    THintInfo info;
    info.HintControl = control;
    // The hint goes 20 pixels below the cursor: cursor (100, 200) puts it at (100, 220).
    info.HintPos = {cursorPos.X, cursorPos.Y + 20};
    info.HintMaxWidth = ScreenRect().Width();
    info.HintColor = HintColor;
    info.CursorRect = control->ClientRect();
    info.CursorPos = control->ScreenToClient(cursorPos);
    info.HideTimeout = HintHidePause;
    info.HintStr = ShortHint(control->Hint());
    // The control gets a pointer to info and may change it; a result other than 0 refuses the
    // hint.
    bool canShow = control->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) == 0;
    std::string text = info.HintStr;
    // OnShowHint may change the text, the permission and info.
    if (OnShowHint) OnShowHint(text, canShow, info);
    // An empty short hint, as from "|details", shows nothing.
    if (!canShow || text.empty()) return;
    EnsureHintWindow();
    FHintWindow->SetColor(info.HintColor);
    TRect r = FHintWindow->CalcHintRect(info.HintMaxWidth, text, info.HintData);
    OffsetRect(r, info.HintPos.X, info.HintPos.Y);
    FHintWindow->ActivateHintData(r, text, info.HintData);
    if (!FHideTimer) {
        FHideTimer = new QTimer();
        FHideTimer->setSingleShot(true);
        QObject::connect(FHideTimer, &QTimer::timeout, [this] { HideHint(); });
    }
    // A timeout of 0 or less leaves the hint up until something else hides it.
    if (info.HideTimeout > 0) FHideTimer->start(info.HideTimeout);
    if (OnHint) OnHint(this);
}

void TApplication::CancelHint()
{
    HideHint();
    if (FHintTimer) FHintTimer->stop();
}

void TApplication::HideHint()
{
    // A hint window already destroyed is not touched.
    if (FHintWindow && bridge::IsLive(FHintWindow)) FHintWindow->ReleaseHandle();
    if (FHideTimer) FHideTimer->stop();
}
