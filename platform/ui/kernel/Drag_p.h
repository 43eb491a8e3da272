// Private: the drag engine behind BeginDrag and automatic drag mode. One drag at a time: it waits
// for the mouse to move 5 pixels, then asks the control under the cursor (DragOver) whether it
// accepts, and on release drops there (DragDrop) and tells the source (OnEndDrag). Esc, a right
// press, the source's mode cancelled (a modal window, its form deactivated, disabled or hidden) or
// the source disabled or hidden end it with no drop.
#pragma once

#include "platform/ui/kernel/Control.h"

namespace drag {

void Begin(TControl *source, bool immediately);
void End(bool drop);
bool IsDragging(const TControl *source);  // a drag of `source` is pending or running
// Mouse messages of the source while a drag is pending or running; true when the engine took it.
bool HandleMouse(TControl *source, const TMessage &message);
// Every message to the source while its drag is pending or running: those that end it, end it.
void SourceMessage(TControl *source, const TMessage &message);
void Forget(const TControl *control);  // the control is gone

}  // namespace drag
