/*
 * TButton wraps a QPushButton, whose clicked signal runs Click() under bridge::Guarded. Click()
 * passes ModalResult on to the nearest enclosing form. FActive records whether Enter should click
 * this button. CM_FOCUSCHANGED sets it from the focused control and the Default flag, and
 * CM_DIALOGKEY clicks on Enter or Escape.
 */
#include "platform/ui/controls/Button.h"

#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/kernel/Form.h"

#include <QPushButton>

TButton::TButton(TComponent *owner) : TWinControl(owner)
{
    auto *button = new QPushButton();
    SetTabStop(true);
    SetColor(clBtnFace);
    FControlStyle &= ~csClickEvents;  // clicks come from the button itself
    AttachWidget(button);
    SetBounds(0, 0, 75, 25);
    QObject::connect(button, &QPushButton::clicked, [this](bool) { bridge::Guarded([this] { Click(); }); });
}

QPushButton *TButton::Button() const
{
    return static_cast<QPushButton *>(Widget());
}

void TButton::Click()
{
    // A ModalResult of 0 leaves the form alone; otherwise only the nearest form ancestor gets it.
    if (ModalResult != 0) {
        for (TControl *c = Parent(); c; c = c->Parent())
            if (auto *form = dynamic_cast<TForm *>(c)) {
                form->ModalResult = ModalResult;
                break;
            }
    }
    TWinControl::Click();
}

bool TButton::Default() const
{
    return Button()->isDefault();
}

void TButton::SetDefault(bool isDefault)
{
    Button()->setDefault(isDefault);
    // Inside a form, the focus rule in Dispatch is run again for the form's active control; with
    // no form, the flag follows Default directly.
    if (TForm *form = GetParentForm(this))
        form->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->ActiveControl()));
    else
        FActive = isDefault;
}

void TButton::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case CM_FOCUSCHANGED: {
        auto *focused = reinterpret_cast<TWinControl *>(m.LParam);
        // If a button has the focus, only that button is active; if another control or none has
        // it, the default button is.
        FActive = dynamic_cast<TButton *>(focused) ? focused == this : Default();
        break;
    }
    case CM_DIALOGKEY: {
        // Plain means no Shift, Ctrl or Alt held, and no Alt flag in the key data.
        const bool plain = (KeyboardShiftState() & (ssShift | ssCtrl | ssAlt)) == 0 && !(m.LParam & KF_ALTDOWN);
        if (plain && CanFocus() &&
            ((m.WParam == VK_RETURN && FActive) || (m.WParam == VK_ESCAPE && FCancel))) {
            Click();
            // The key is marked handled and the base dispatch is skipped.
            m.Result = 1;
            return;
        }
        break;
    }
    default:
        break;
    }
    TWinControl::Dispatch(m);
}

void TButton::SetTextValue(const std::string &text)
{
    FText = text;
    // The widget may not be attached yet; FText keeps the text either way.
    if (Button()) Button()->setText(QString::fromStdString(text));
}
