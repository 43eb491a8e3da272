// The skinned frame's handling of the window messages that reach the form before the form's own
// procedure: one small handler a message, looked up in one table. What no handler takes goes on to
// the frame's MDI handling.
#pragma once

#include "platform/ui/kernel/Messages.h"

class TbsSkinFrame;

// One per frame, owned by it; reads and changes the frame's state as the frame itself would.
class TbsFrameMessages {
public:
    explicit TbsFrameMessages(TbsSkinFrame &frame) : FFrame(frame) {}

    // True when the form's procedure was already called or is to be skipped.
    bool HandleBefore(TMessage &m);

private:
    bool OnDestroy(TMessage &m);
    bool OnSize(TMessage &m);
    bool OnActivate(TMessage &m);
    bool OnSetText(TMessage &m);
    bool OnEraseBackground(TMessage &m);
    bool OnShowWindow(TMessage &m);
    bool OnSetCursor(TMessage &m);
    bool OnGetMinMaxInfo(TMessage &m);
    bool OnNCCalcSize(TMessage &m);
    bool OnNCHitTest(TMessage &m);
    bool OnNCPaint(TMessage &m);
    bool OnMouseActivate(TMessage &m);
    bool OnNCActivate(TMessage &m);
    bool OnSyncPaint(TMessage &m);
    bool OnDisplayChange(TMessage &m);
    bool OnSysCommand(TMessage &m);
    bool OnSizing(TMessage &m);
    bool OnMoving(TMessage &m);
    bool OnEnterSizeMove(TMessage &m);
    bool OnExitSizeMove(TMessage &m);
    bool OnCaptureChanged(TMessage &m);
    bool OnBeforeChangeSkinData(TMessage &m);
    bool OnChangeSkinData(TMessage &m);
    bool OnAfterChangeSkinData(TMessage &m);
    bool OnCloseSkinMenu(TMessage &m);
    bool OnChangeResStrData(TMessage &m);
    bool OnChangeFormSkinnable(TMessage &m);
    bool OnCheckSkinForm(TMessage &m);
    bool OnCheckSkinControl(TMessage &m);
    bool OnSkinFramePaint(TMessage &m);

    TbsSkinFrame &FFrame;
};
