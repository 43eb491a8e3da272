// The frame's MDI side: an MDI child's tab on the MDI form's tabs bar follows the child being shown,
// hidden, renamed and activated; an MDI form's client window shows the skin's background.
#include "skin/frame/SkinFrame.h"

#include "platform/ui/MDIClient.h"
#include "skin/frame/SkinMDITabsBar.h"

TbsSkinFrame *FindSkinFrame(TForm *form)
{
    for (int i = 0; form && i < form->ComponentCount(); ++i)
        if (auto *frame = dynamic_cast<TbsSkinFrame *>(form->Components(i))) return frame;
    return nullptr;
}

void TbsSkinFrame::SetMDITabsBar(TbsSkinMDITabsBar *bar)
{
    if (FMDITabsBar) FMDITabsBar->RemoveFreeNotification(this);
    FMDITabsBar = bar;
    if (bar) {
        bar->FreeNotification(this);
        bar->bsSkinFrame = this;
    }
}

void TbsSkinFrame::MDIAfter(const TMessage &m)
{
    if (FForm.FormStyle() == fsMDIForm) {
        // Hooked once: switching skinning off and on again must not stack a second procedure.
        if (m.Msg == WM_SHOWWINDOW && m.WParam && !FMDIClientHook && FForm.MDIClient())
            FMDIClientHook = std::make_unique<TWindowProcHook>(*FForm.MDIClient(), [this](TMessage &cm) { MDIClientProc(cm); });
        if (m.Msg == WM_ACTIVATE && FMDITabsBar) FMDITabsBar->CheckActive();
        return;
    }
    TbsSkinFrame *formFrame = FindSkinFrame(Application->MainForm());  // the MDI form's
    TbsSkinMDITabsBar *bar = formFrame ? formFrame->MDITabsBar() : nullptr;
    if (!bar) return;
    switch (m.Msg) {
    case WM_SHOWWINDOW:
        if (m.WParam)
            bar->AddTab(&FForm);
        else
            bar->DeleteTab(&FForm);
        break;
    case WM_NCACTIVATE:
    case WM_DESTROY: bar->CheckActive(); break;
    case WM_SETTEXT: bar->Invalidate(); break;
    default: break;
    }
}

void TbsSkinFrame::MDIClientProc(TMessage &m)
{
    if (m.Msg == WM_ERASEBKGND && FSkinnableForm && FSkinLoaded) {
        if (auto *canvas = reinterpret_cast<TCanvas *>(m.WParam)) PaintBackground(*canvas);
        m.Result = 1;
        return;
    }
    FMDIClientHook->CallPrevious(m);
}
