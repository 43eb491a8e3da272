// TButton over QPushButton: a click (mouse, keyboard) runs OnClick (or the linked action) and sets
// the form's ModalResult when the button carries one.
#pragma once

#include "platform/ui/WinControl.h"

class QPushButton;

// A push button.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent *owner);
    int ModalResult = 0;  // given to the form on click
    bool Default() const;
    void SetDefault(bool isDefault);
    void Click() override;
    QPushButton *Button() const;

protected:
    void SetTextValue(const std::string &text) override;
};
