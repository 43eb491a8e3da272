// TCustomMemo: the multi-line text box over QTextEdit that TMemo (plain lines) and TRichEdit (rich
// text) are made of: Lines (one per paragraph), Text with CR LF line ends, read-only, word wrap,
// scroll bars, the background colour and OnChange.
#pragma once

#include "platform/ui/kernel/Strings.h"
#include "platform/ui/kernel/WinControl.h"

#include <memory>

class QTextEdit;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text box.
class TCustomMemo : public TWinControl {
public:
    ~TCustomMemo() override;

    TStrings &Lines() { return *FLines; }
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    bool WordWrap() const;
    void SetWordWrap(bool wrap);
    void SetScrollBars(TScrollStyle style);
    TNotifyEvent OnChange;
    QTextEdit *Editor() const;

protected:
    // `richText`: text pasted or dropped in keeps its formatting.
    TCustomMemo(TComponent *owner, bool richText);
    std::string GetText() const override;
    void SetTextValue(const std::string &text) override;
    TPoint KeyboardPopupPoint() override;
    virtual void Change();

    std::unique_ptr<TStrings> FLines;  // a kind of memo may put lines of its own in place
};
