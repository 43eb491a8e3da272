// TCheckBox over QCheckBox. Setting Checked in code fires OnClick when the state changes, as a
// click by the user does; State has a third, greyed value when AllowGrayed is set.
#pragma once

#include "platform/ui/kernel/WinControl.h"

class QCheckBox;

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A check box with a caption.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent *owner);

    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState state);
    bool AllowGrayed = false;
    QCheckBox *CheckBox() const;

protected:
    void SetTextValue(const std::string &text) override;

private:
    TCheckBoxState FState = cbUnchecked;
};
