// TMDIClient: the client window of an MDI form. It fills the form's client area left free by the
// form's aligned controls, and the form's MDI children live inside it as windows of their own. It
// answers the MDI messages: activate a child, go to the next one, tell the active one, restore or
// maximise a child.
#pragma once

#include "platform/ui/kernel/WinControl.h"

class TForm;

constexpr UINT WM_MDIACTIVATE = 0x0222;   // wParam: the child's handle
constexpr UINT WM_MDIRESTORE = 0x0223;    // wParam: the child's handle
constexpr UINT WM_MDINEXT = 0x0224;       // wParam: the child to start from (0: the active one); lParam 1: backwards
constexpr UINT WM_MDIMAXIMIZE = 0x0225;   // wParam: the child's handle
constexpr UINT WM_MDIGETACTIVE = 0x0229;  // result: the active child's handle

// The MDI form's client window.
class TMDIClient : public TCustomControl {
public:
    explicit TMDIClient(TForm *form);

protected:
    void Dispatch(TMessage &message) override;

private:
    TForm *FForm;
};
