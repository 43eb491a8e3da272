// The window both kinds of skinned menu pop-ups are: a top-level pop-up of the layer, made hidden,
// that never takes the focus (a press on it answers MA_NOACTIVATE), with a drop shadow.
#pragma once

#include "platform/ui/kernel/WinControl.h"

// Base of the menu level and the images grid.
class TbsMenuPopupBase : public TCustomControl {
public:
    TbsMenuPopupBase();

protected:
    void CreateParams(TCreateParams &params) override;
    void Dispatch(TMessage &message) override;
};
