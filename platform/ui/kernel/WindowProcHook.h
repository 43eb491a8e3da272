// TWindowProcHook: puts a window procedure in front of a control's WindowProc and takes it out
// again in any order. Removing gives the previous procedure back only when this hook is still the
// control's WindowProc; when another procedure was put in front of it since (another hook, or one
// saved by hand), this one is unlinked instead: it stays in the chain as a plain pass-through, so
// the later one keeps working and never calls a procedure that is gone (a frame and a tray icon
// hooking one form can be removed in either order). Removing after the control is gone does
// nothing.
#pragma once

#include "platform/ui/kernel/Control.h"

#include <memory>

// One replacement of a control's window procedure.
class TWindowProcHook {
public:
    // `proc` becomes the control's WindowProc; what it does not take it passes to CallPrevious.
    TWindowProcHook(TControl &control, TWndMethod proc);
    ~TWindowProcHook();
    TWindowProcHook(const TWindowProcHook &) = delete;
    TWindowProcHook &operator=(const TWindowProcHook &) = delete;

    // The procedure that was the control's WindowProc when this hook went in (or the one it was
    // relinked to since).
    void CallPrevious(TMessage &message) const;
    void Unhook();
    bool Hooked() const;

    struct Link;  // the hook's place in the chain, shared with the procedure standing in WindowProc

private:
    TControl *FControl;
    std::shared_ptr<Link> FLink;
};
