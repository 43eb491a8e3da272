/*
 * Implements ownership, free notifications and published properties. An owner lists what it owns,
 * and InsertComponent takes a component from any previous owner first. The destructor runs in a
 * fixed order: it marks the component as destroying, unlinks each free-notification partner on
 * both sides and notifies it, deletes the owned components last first, and finally leaves its own
 * owner. Notification with opRemove drops any link to the removed component and passes the news to
 * every owned component except that one. Published properties are a map from a name to a getter.
 */
#include "platform/ui/kernel/Component.h"

#include "platform/core/SysUtils.h"

#include <algorithm>

// The callables' types are compared first, and only plain function pointers are compared by value,
// so two copies of one lambda count as the same handler whatever they captured.
bool SameEvent(const TNotifyEvent &a, const TNotifyEvent &b)
{
    // Two unassigned events match; an assigned one never matches an unassigned one.
    if (!a || !b) return !a && !b;
    if (a.target_type() != b.target_type()) return false;
    using Function = void (*)(TObject *);
    if (const Function *f = a.target<Function>()) return *f == *b.target<Function>();
    return true;
}

TComponent::TComponent(TComponent *owner)
{
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    Destroying();
    // Tell everything that holds a reference to this one, then free what it owns.
    while (!FFreeNotifies.empty()) {
        TComponent *other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        auto &back = other->FFreeNotifies;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
        other->Notification(this, opRemove);
    }
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

TComponent *TComponent::FindComponent(const std::string &name) const
{
    // An empty name never matches, not even a component that has no name.
    if (name.empty()) return nullptr;
    for (TComponent *c : FComponents)
        if (SameText(c->FName, name)) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent *component)
{
    // Inserting into the same owner again does nothing, so no component is listed twice; a
    // component with another owner is first removed there, which notifies that owner with
    // opRemove.
    if (!component || component->FOwner == this) return;
    if (component->FOwner) component->FOwner->RemoveComponent(component);
    FComponents.push_back(component);
    component->FOwner = this;
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent *component)
{
    auto it = std::find(FComponents.begin(), FComponents.end(), component);
    if (it == FComponents.end()) return;
    FComponents.erase(it);
    component->FOwner = nullptr;
    Notification(component, opRemove);
}

void TComponent::DestroyComponents()
{
    // The loop ends only because each destructor erases itself from FComponents. For owned A, B
    // and C the order is C, B, A.
    while (!FComponents.empty()) {
        TComponent *last = FComponents.back();
        // The component removes itself from this list in its destructor (through RemoveComponent).
        delete last;
    }
}

void TComponent::FreeNotification(TComponent *component)
{
    // The link is kept on both sides with no duplicates, so whichever party is freed first can
    // find and clear it.
    if (!component || component == this) return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end())
        FFreeNotifies.push_back(component);
    if (std::find(component->FFreeNotifies.begin(), component->FFreeNotifies.end(), this) ==
        component->FFreeNotifies.end())
        component->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent *component)
{
    FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), component), FFreeNotifies.end());
    if (component) {
        auto &back = component->FFreeNotifies;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
    }
}

void TComponent::Notification(TComponent *component, TOperation operation)
{
    // A removed component loses its free-notification link, so this one will not try to notify it
    // later.
    if (operation == opRemove && component) RemoveFreeNotification(component);
    // Copy: a handler may free or insert components while the news goes round.
    const std::vector<TComponent *> owned = FComponents;
    // Components in the snapshot that a handler has already removed are skipped, and the component
    // concerned is not told of its own change.
    for (TComponent *c : owned)
        if (c != component && std::find(FComponents.begin(), FComponents.end(), c) != FComponents.end())
            c->Notification(component, operation);
}

void TComponent::SetLoading(bool loading)
{
    if (loading)
        FState |= csLoading;
    else
        FState &= ~csLoading;
}

void TComponent::Loaded()
{
    // Only csLoading is cleared; the other state bits stay as they are.
    FState &= ~csLoading;
}

void TComponent::PublishObjectProperty(const std::string &name, std::function<TObject *()> getter)
{
    // Publishing again under the same name replaces the earlier getter.
    FPublished[name] = std::move(getter);
}

bool TComponent::HasPublishedProperty(const std::string &name) const
{
    return FPublished.count(name) != 0;
}

TObject *TComponent::GetObjectProp(const std::string &name) const
{
    auto it = FPublished.find(name);
    // A name with an empty getter reads as nullptr, the same as an unknown name.
    return (it != FPublished.end() && it->second) ? it->second() : nullptr;
}
