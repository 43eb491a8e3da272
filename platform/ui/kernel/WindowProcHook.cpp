#include "platform/ui/kernel/WindowProcHook.h"

#include "platform/ui/kernel/ControlBridge_p.h"

struct TWindowProcHook::Link {
    TWndMethod Proc;
    TWndMethod Previous;
    bool Linked = true;
};

namespace {

// What stands in the control's WindowProc for a hook: recognisable by type, so removal can tell
// whether the hook is still on top and find its neighbour in the chain.
struct HookedProc {
    std::shared_ptr<TWindowProcHook::Link> Link;
    void operator()(TMessage &m) const
    {
        if (Link->Linked)
            Link->Proc(m);
        else if (Link->Previous)
            Link->Previous(m);
    }
};

std::shared_ptr<TWindowProcHook::Link> LinkOf(const TWndMethod &proc)
{
    const auto *hooked = proc.target<HookedProc>();
    return hooked ? hooked->Link : nullptr;
}

}  // namespace

TWindowProcHook::TWindowProcHook(TControl &control, TWndMethod proc)
    : FControl(&control), FLink(std::make_shared<Link>())
{
    FLink->Proc = std::move(proc);
    FLink->Previous = control.WindowProc;
    control.WindowProc = HookedProc{FLink};
}

TWindowProcHook::~TWindowProcHook()
{
    Unhook();
}

void TWindowProcHook::CallPrevious(TMessage &message) const
{
    if (FLink->Previous) FLink->Previous(message);
}

bool TWindowProcHook::Hooked() const
{
    return FLink->Linked;
}

void TWindowProcHook::Unhook()
{
    if (!FLink->Linked) return;
    // From now on the hook passes every message straight on, wherever it stands in the chain.
    FLink->Linked = false;
    if (bridge::IsLive(FControl) && LinkOf(FControl->WindowProc) == FLink) FControl->WindowProc = FLink->Previous;
}
