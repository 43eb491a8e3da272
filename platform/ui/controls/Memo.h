// TMemo: a multi-line box of plain lines, read-only or editable, with key events.
#pragma once

#include "platform/ui/controls/CustomMemo.h"

// A multi-line plain text box: text pasted into it loses its formatting.
class TMemo : public TCustomMemo {
public:
    explicit TMemo(TComponent *owner) : TCustomMemo(owner, false) {}
};
