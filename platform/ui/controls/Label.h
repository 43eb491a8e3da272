// TLabel: a caption drawn on its parent (no window of its own), optionally word-wrapped, sized to
// its text when AutoSize is set; a click on it is a click like on any control.
#pragma once

#include "platform/ui/kernel/Control.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

// A text label.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent *owner);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout layout);

protected:
    void Paint() override;
    void SetTextValue(const std::string &text) override;
    void FontChanged() override;
    void AdjustBounds();

private:
    bool FAutoSize = true;
    bool FWordWrap = false;
    bool FTransparent = false;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
};
