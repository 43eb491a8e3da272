// TButton over QPushButton: a click (mouse, keyboard) runs OnClick (or the linked action) and sets
// the form's ModalResult when the button carries one. Enter clicks the form's Default button (or
// the button that has the focus), Escape its Cancel button, each once, through CM_DIALOGKEY.
#pragma once

#include "platform/ui/kernel/WinControl.h"

class QPushButton;

// A push button.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent *owner);
    int ModalResult = 0;  // given to the form on click
    bool Default() const;
    void SetDefault(bool isDefault);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool cancel) { FCancel = cancel; }
    void Click() override;
    QPushButton *Button() const;

protected:
    void Dispatch(TMessage &message) override;
    void SetTextValue(const std::string &text) override;

private:
    bool FCancel = false;
    bool FActive = false;  // Enter clicks this button: it is focused, or the default with no button focused
};
