/*
 * The MDI client answers the MDI messages by acting on the form's list of children. An
 * application-wide event filter makes a mouse press anywhere inside a child activate that child.
 */
#include "platform/ui/controls/MDIClient.h"

#include "platform/ui/kernel/Form.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// A press anywhere on a child (its frame, its client area, a control on it) makes it the active one.
class ActivateOnPress : public QObject {
public:
    ActivateOnPress(TForm *form, QWidget *client) : QObject(client), FForm(form), FClient(client) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
        // Walks up from the pressed widget to the ancestor whose parent is the client widget, the
        // child's top window. The filter always returns false, so the press still reaches its
        // target.
        for (auto *w = static_cast<QWidget *>(watched); w; w = w->parentWidget())
            if (w->parentWidget() == FClient) {
                if (auto *child = dynamic_cast<TForm *>(FindControlOfWidget(w))) FForm->MDIActivate(child);
                break;
            }
        return false;
    }

private:
    TForm *FForm;
    QWidget *FClient;
};

} // namespace

TMDIClient::TMDIClient(TForm *form) : TCustomControl(form), FForm(form)
{
    SetColor(clAppWorkSpace);
    SetParent(form);
    SetAlign(alClient);
    // The filter is parented to the client widget, so Qt deletes it together with that widget.
    qApp->installEventFilter(new ActivateOnPress(form, Widget()));
}

void TMDIClient::Dispatch(TMessage &m)
{
    auto child = [](WPARAM handle) { return dynamic_cast<TForm *>(FindControl(HWND(handle))); };
    switch (m.Msg) {
    case WM_MDIACTIVATE:
        if (TForm *c = child(m.WParam)) FForm->MDIActivate(c);
        return;
    case WM_MDINEXT: {
        const int count = FForm->MDIChildCount();
        if (count == 0) return;
        TForm *from = m.WParam ? child(m.WParam) : FForm->ActiveMDIChild();
        // A start child not found in the list falls back to index 0.
        int at = 0;
        for (int i = 0; i < count; ++i)
            if (FForm->MDIChildren(i) == from) at = i;
        // Going backwards adds count − 1, which equals minus one modulo count. With 3 children and
        // the start at 0, backwards picks 2 and forwards picks 1.
        FForm->MDIActivate(FForm->MDIChildren((at + (m.LParam ? count - 1 : 1)) % count));
        return;
    }
    case WM_MDIGETACTIVE:
        m.Result = FForm->ActiveMDIChild() ? LRESULT(FForm->ActiveMDIChild()->Handle()) : 0;
        return;
    case WM_MDIRESTORE:
        if (TForm *c = child(m.WParam)) c->SetWindowState(wsNormal);
        return;
    case WM_MDIMAXIMIZE:
        if (TForm *c = child(m.WParam)) c->SetWindowState(wsMaximized);
        return;
    }
    TCustomControl::Dispatch(m);
}
