// TPageControl and TTabSheet: pages stacked in one place with a strip of tabs along the top; one page
// shows at a time, chosen by clicking its tab or by the program. The plain stand-in for the skinned
// page control.
#pragma once

#include "platform/ui/kernel/WinControl.h"

#include <vector>

class TPageControl;

// One page of a page control; its caption is the tab's text.
class TTabSheet : public TCustomControl {
public:
    explicit TTabSheet(TComponent *owner);
    ~TTabSheet() override;

    TPageControl *PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl *pageControl);  // joins it as its last page; nullptr leaves
    int PageIndex() const;                           // -1 outside a page control

protected:
    void Paint() override;
    void SetTextValue(const std::string &text) override;

private:
    friend class TPageControl;
    TPageControl *FPageControl = nullptr;
};

// The page control.
class TPageControl : public TCustomControl {
public:
    explicit TPageControl(TComponent *owner);
    ~TPageControl() override;

    int PageCount() const { return static_cast<int>(FPages.size()); }
    TTabSheet *Pages(int index) const { return FPages.at(static_cast<size_t>(index)); }
    TTabSheet *ActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet *page);  // a page of another control is ignored
    int ActivePageIndex() const { return FActivePage ? FActivePage->PageIndex() : -1; }
    void SetActivePageIndex(int index);
    TRect TabRect(int index) const;       // where the page's tab lies in the strip
    int IndexOfTabAt(int x, int y) const; // -1 when no tab is there

    TNotifyEvent OnChange;  // the user chose another page

protected:
    void Paint() override;
    void AdjustClientRect(TRect &rect) const override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    friend class TTabSheet;
    void AddPage(TTabSheet *page);
    void RemovePage(TTabSheet *page);
    void ShowOnlyActive();
    int TabStripHeight() const;

    std::vector<TTabSheet *> FPages;
    TTabSheet *FActivePage = nullptr;
};
