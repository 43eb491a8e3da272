// TStatusBar: the bar along the bottom of a window with panels of text side by side; the last panel
// takes the rest of the width. Changing a panel's text or width repaints the bar.
#pragma once

#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/WinControl.h"

#include <string>
#include <vector>

class TStatusBar;

// One panel of a status bar.
class TStatusPanel {
public:
    explicit TStatusPanel(TStatusBar *bar) : FBar(bar) {}
    const std::string &Text() const { return FText; }
    void SetText(const std::string &text);
    int Width() const { return FWidth; }
    void SetWidth(int width);  // a negative width counts as 0
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);

private:
    TStatusBar *FBar;
    std::string FText;
    int FWidth = 50;
    TAlignment FAlignment = taLeftJustify;
};

// The panels of a status bar.
class TStatusPanels {
public:
    explicit TStatusPanels(TStatusBar *bar) : FBar(bar) {}
    ~TStatusPanels();
    int Count() const { return static_cast<int>(FItems.size()); }
    TStatusPanel *Items(int index) const;  // Exception "List index out of bounds" outside
    TStatusPanel *operator[](int index) const { return Items(index); }
    TStatusPanel *Add();
    void Clear();

private:
    TStatusBar *FBar;
    std::vector<TStatusPanel *> FItems;
};

// A status bar.
class TStatusBar : public TCustomControl {
public:
    explicit TStatusBar(TComponent *owner);
    ~TStatusBar() override;

    TStatusPanels &Panels() { return *FPanels; }
    // The rectangle panel `index` occupies (client coordinates).
    TRect PanelRect(int index) const;

protected:
    void Paint() override;

private:
    TStatusPanels *FPanels;
};
