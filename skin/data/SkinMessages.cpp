#include "skin/data/SkinMessages.h"

#include <algorithm>

#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"

namespace {

// The application's own forms, reached through Perform so a form without a window yet hears it too.
class TPlatformFormList : public TbsSkinFormList {
public:
    bool IsForm(TComponent *component) override { return dynamic_cast<TForm *>(component) != nullptr; }

    std::vector<TComponent *> Forms() override
    {
        std::vector<TComponent *> forms;
        for (int i = 0; i < Application->FormCount(); ++i)
            forms.push_back(Application->Forms(i));
        return forms;
    }

    void Send(TComponent *form, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        static_cast<TForm *>(form)->Perform(msg, wParam, lParam);
    }
};

TbsSkinFormList *replacement = nullptr;

}  // namespace

TbsSkinFormList &SkinFormList()
{
    static TPlatformFormList platformList;
    return replacement ? *replacement : platformList;
}

void SetSkinFormList(TbsSkinFormList *list) { replacement = list; }

void BroadcastSkinMessage(TComponent *owner, UINT msg, WPARAM sender)
{
    TbsSkinFormList &list = SkinFormList();
    const bool ownerIsForm = owner != nullptr && list.IsForm(owner);
    if (ownerIsForm)
        list.Send(owner, msg, sender, SKIN_MESSAGE_LPARAM);
    // Every form hears each message once; one that a receiver freed meanwhile is skipped.
    for (TComponent *form : list.Forms()) {
        if (ownerIsForm && form == owner)
            continue;
        const auto current = list.Forms();
        if (std::find(current.begin(), current.end(), form) != current.end())
            list.Send(form, msg, sender, SKIN_MESSAGE_LPARAM);
    }
}
