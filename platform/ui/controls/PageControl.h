// TPageControl and TTabSheet: pages stacked in one place with a strip of tabs along the top; one page
// shows at a time, chosen by clicking its tab, by the keys a desktop tab control answers or by the
// program. The plain stand-in for the skinned page control.
//
// Keys: Ctrl+Tab and Ctrl+PageDown go to the next page, Ctrl+Shift+Tab and Ctrl+PageUp to the
// previous one (round the end), from the control or any control on its pages; while the strip has
// the focus, Left and Right go to the neighbouring page, Home and End to the first and the last. A
// change by key or click asks OnChanging first (which may refuse) and tells OnChange after.
#pragma once

#include "platform/ui/kernel/WinControl.h"

#include <functional>
#include <vector>

class TPageControl;

// Asked before the user changes the page; clearing allowChange keeps the page.
using TTabChangingEvent = std::function<void(TObject *sender, bool &allowChange)>;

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

    TTabChangingEvent OnChanging;  // the user is about to choose another page
    TNotifyEvent OnChange;         // the user chose another page

    // The user's choice of `page` (by click or key): OnChanging may refuse; then the page shows and
    // Change runs. False when the page stayed.
    bool ChangeActivePage(TTabSheet *page);
    // The user's step to the next or previous page whose tab shows; `wrap` goes round the end.
    void SelectNextPage(bool forward, bool wrap);

protected:
    void Paint() override;
    void AdjustClientRect(TRect &rect) const override;
    void Dispatch(TMessage &m) override;
    void KeyDown(int &key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    virtual void Change();  // the user's change has happened: OnChange
    virtual bool TabShown(const TTabSheet *) const { return true; }  // a page whose tab is hidden is skipped by keys

private:
    friend class TTabSheet;
    void AddPage(TTabSheet *page);
    void RemovePage(TTabSheet *page);
    void ShowOnlyActive();
    int TabStripHeight() const;

    std::vector<TTabSheet *> FPages;
    TTabSheet *FActivePage = nullptr;
};
