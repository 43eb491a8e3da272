#include "skin/controls/SkinChangeWalk.h"

#include <vector>

#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/WindowProcHook.h"
#include "skin/controls/SkinControl.h"
#include "skin/data/SkinMessages.h"

namespace {

// Every control under `root`, at any depth (no recursion: trees of controls may be deep).
std::vector<TControl *> ControlsUnder(TWinControl *root)
{
    std::vector<TControl *> controls;
    std::vector<TWinControl *> pending{root};
    while (!pending.empty()) {
        TWinControl *parent = pending.back();
        pending.pop_back();
        for (int i = 0; i < parent->ControlCount(); ++i) {
            TControl *child = parent->Controls(i);
            controls.push_back(child);
            if (auto *win = dynamic_cast<TWinControl *>(child)) pending.push_back(win);
        }
    }
    return controls;
}

}  // namespace

void ApplySkinDataToControls(TWinControl *root, TbsSkinData *skin)
{
    // Collected first: applying a skin may resize controls, but never adds or removes any.
    for (TControl *control : ControlsUnder(root))
        if (auto *skinned = dynamic_cast<TbsSkinAware *>(control); skinned && (!skin || skinned->SkinData() == skin))
            skinned->ApplySkinData();
}

void ResetSkinIndexOfControls(TWinControl *root, TbsSkinData *skin)
{
    for (TControl *control : ControlsUnder(root))
        if (auto *skinned = dynamic_cast<TbsSkinControl *>(control); skinned && (!skin || skinned->SkinData() == skin))
            skinned->ResetSkinIndex();
}

namespace {

// Owned by the form it watches, so its hook goes when the form does.
class TbsSkinChangeFollower : public TComponent {
public:
    explicit TbsSkinChangeFollower(TForm &form)
        : TComponent(&form), FHook(form, [this, &form](TMessage &m) {
              FHook.CallPrevious(m);
              if (m.Msg == WM_CHANGESKINDATA)
                  ApplySkinDataToControls(&form, reinterpret_cast<TbsSkinData *>(m.WParam));
          })
    {
    }

private:
    TWindowProcHook FHook;
};

}  // namespace

void FollowSkinChanges(TForm &form) { new TbsSkinChangeFollower(form); }
