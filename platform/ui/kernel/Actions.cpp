/*
 * TBasicAction runs its handlers and reports whether one was assigned. TAction adds shared state
 * and belongs to at most one TActionList, and each side clears the other's link when destroyed.
 */
#include "platform/ui/kernel/Actions.h"

#include <algorithm>

bool TBasicAction::Execute()
{
    if (!OnExecute) return false;
    OnExecute(this);
    return true;
}

bool TBasicAction::Update()
{
    if (!OnUpdate) return false;
    OnUpdate(this);
    return true;
}

TAction::TAction(TComponent *owner) : TBasicAction(owner)
{
}

TAction::~TAction()
{
    SetActionList(nullptr);
}

void TAction::SetActionList(TActionList *list)
{
    if (FActionList == list) return;
    if (FActionList) {
        auto &v = FActionList->FActions;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    FActionList = list;
    if (list) list->FActions.push_back(this);
}

bool TAction::Execute()
{
    // Update runs first so OnUpdate can still disable the action before Enabled is read.
    Update();
    if (!Enabled) return false;
    if (AutoCheck) Checked = !Checked;
    return TBasicAction::Execute();
}

TActionList::~TActionList()
{
    for (TAction *a : FActions) a->FActionList = nullptr;
}
