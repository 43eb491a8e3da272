// TMemo over QPlainTextEdit: plain lines of text, read-only or editable, with key events.
#pragma once

#include "platform/ui/RichEdit.h"
#include "platform/ui/Strings.h"
#include "platform/ui/WinControl.h"

class QPlainTextEdit;

// A multi-line plain text box.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent *owner);
    ~TMemo() override;

    TStrings &Lines() { return *FLines; }
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    bool WordWrap() const;
    void SetWordWrap(bool wrap);
    void SetScrollBars(TScrollStyle style);
    TNotifyEvent OnChange;
    QPlainTextEdit *Editor() const;

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string &text) override;
    void ColorChanged() override;

private:
    class LineList;
    TStrings *FLines;
};
