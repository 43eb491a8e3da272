// TEdit: a one-line text box over QLineEdit: text, password character, read-only, maximum length,
// selection, the modified mark and OnChange (also for changes made in code, as the framework does).
#pragma once

#include "platform/ui/kernel/WinControl.h"

class QLineEdit;

// A one-line text box.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent *owner);

    void SetPasswordChar(char32_t ch);  // 0 shows the text; any other hides it
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    int MaxLength() const;
    void SetMaxLength(int length);  // 0: no limit
    bool Modified() const { return FModified; }
    void SetModified(bool modified) { FModified = modified; }

    int SelStart() const;
    void SetSelStart(int start);  // in characters; clears the selection
    int SelLength() const;
    void SetSelLength(int length);
    std::string SelText() const;
    void SelectAll();
    void Clear() { SetText(""); }

    TNotifyEvent OnChange;
    QLineEdit *LineEdit() const;

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string &text) override;
    virtual void Change();

private:
    bool FModified = false;
};
