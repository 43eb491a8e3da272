// TDateTimePicker over QDateEdit: a date (with the time of day kept) chosen from a drop-down
// calendar, which F4 and Alt+Down open as its arrow does; OnChange when the user changes it.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/ui/kernel/WinControl.h"

class QDateEdit;

// A date picker.
class TDateTimePicker : public TWinControl {
public:
    explicit TDateTimePicker(TComponent *owner);

    TDateTime DateTime() const;
    void SetDateTime(TDateTime value);
    TDateTime Date() const;           // the date part
    void SetDate(TDateTime value);    // the time of day stays
    TNotifyEvent OnChange;
    QDateEdit *Editor() const;
    void DropDown();  // opens the calendar as a click on the arrow does

protected:
    void KeyDown(int &key, TShiftState shift) override;

private:
    double FTimeOfDay = 0;
    bool FSetting = false;
};
