// Actions: a named command (OnExecute) that buttons, menu items and code run through Execute, with
// its caption, enabled and checked state; TActionList groups a window's actions.
#pragma once

#include "platform/ui/kernel/Component.h"

#include <string>
#include <vector>

class TActionList;
class TImageList;

// A command that controls can be linked to.
class TBasicAction : public TComponent {
public:
    using TComponent::TComponent;
    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;
    // Runs OnExecute; false when nothing ran.
    virtual bool Execute();
    virtual bool Update();  // OnUpdate when assigned
};

// An action with the state its clients show.
class TAction : public TBasicAction {
public:
    explicit TAction(TComponent *owner);
    ~TAction() override;

    std::string Caption;
    std::string Hint;
    bool Enabled = true;
    bool Checked = false;
    bool Visible = true;
    bool AutoCheck = false;
    int ImageIndex = -1;
    TActionList *ActionList() const { return FActionList; }
    void SetActionList(TActionList *list);

    // OnUpdate, then, when enabled, AutoCheck and OnExecute; false for a disabled action.
    bool Execute() override;

private:
    friend class TActionList;
    TActionList *FActionList = nullptr;
};

// The actions of a window.
class TActionList : public TComponent {
public:
    using TComponent::TComponent;
    ~TActionList() override;
    TAction *Actions(int index) const { return FActions.at(static_cast<size_t>(index)); }
    TImageList *Images = nullptr;  // the pictures the actions' ImageIndex names; not owned

private:
    friend class TAction;
    std::vector<TAction *> FActions;
};
