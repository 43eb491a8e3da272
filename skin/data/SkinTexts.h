// Interface texts of the skinning layer: a component holding NAME=Value lines (captions of the
// system menu, caption-button hints, dialog and button texts) so a program can translate them in one
// list. The frames read them through the skin data's ResourceStrData.
#pragma once

#include <string>

#include "platform/core/StringList.h"
#include "platform/gfx/Font.h"
#include "platform/ui/kernel/Component.h"

// The skinning layer's interface texts, English by default.
class TbsResourceStrData : public TComponent {
public:
    explicit TbsResourceStrData(TComponent *owner);

    const TStringList &ResStrings() const { return FResStrings; }
    void SetResStrings(const TStringList &lines) { FResStrings.Assign(lines); }  // copies the lines

    // The value after the first "=" of the first line whose name matches (ignoring case), or "".
    std::string GetResStr(const std::string &name) const;

    TFontCharset CharSet = DEFAULT_CHARSET;

private:
    void InitResStrings();

    TStringList FResStrings;
};
