// The object model every window part stands on: TObject, TComponent with ownership (an owner frees
// what it owns), names, free notifications (Notification with opRemove reaches every sibling and
// every component that asked for it), and published object properties looked up by name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// Base of every class of the framework layer; virtual destructor so owners free through it.
class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject *sender)>;  // fired only when assigned

// Whether two events hold the same handler: both unassigned, the same function, or copies of one
// lambda of the program (what it captured is not compared).
bool SameEvent(const TNotifyEvent &a, const TNotifyEvent &b);

enum TOperation { opInsert, opRemove };

constexpr unsigned csLoading = 0x01;     // the component is being read from its description
constexpr unsigned csDesigning = 0x02;   // never set at run time; kept for the Parts that test it
constexpr unsigned csDestroying = 0x04;  // the component is being freed

// A named part that belongs to an owner and is freed with it.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent *owner);
    ~TComponent() override;
    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    TComponent *Owner() const { return FOwner; }
    const std::string &Name() const { return FName; }
    void SetName(const std::string &name) { FName = name; }
    int Tag = 0;

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent *Components(int index) const { return FComponents.at(static_cast<size_t>(index)); }
    TComponent *FindComponent(const std::string &name) const;  // owned component by name, ASCII case-insensitive
    void InsertComponent(TComponent *component);
    void RemoveComponent(TComponent *component);
    // Frees every owned component, the last first.
    void DestroyComponents();

    // `component` hears this one's removal even though it is not a sibling.
    void FreeNotification(TComponent *component);
    void RemoveFreeNotification(TComponent *component);
    // A component is inserted or removed: the owner passes the news on to everything it owns.
    virtual void Notification(TComponent *component, TOperation operation);

    bool IsDesigning() const { return (FState & csDesigning) != 0; }
    bool IsLoading() const { return (FState & csLoading) != 0; }
    bool IsDestroying() const { return (FState & csDestroying) != 0; }
    void SetLoading(bool loading);
    // Ends loading: clears csLoading and runs Loaded.
    virtual void Loaded();

    // Published object properties: a class publishes a named object-valued property (its value may be
    // nil); readers ask by name, as run-time type information does.
    void PublishObjectProperty(const std::string &name, std::function<TObject *()> getter);
    bool HasPublishedProperty(const std::string &name) const;
    TObject *GetObjectProp(const std::string &name) const;  // nil when absent or unset

protected:
    void Destroying() { FState |= csDestroying; }

private:
    TComponent *FOwner = nullptr;
    std::string FName;
    std::vector<TComponent *> FComponents;
    std::vector<TComponent *> FFreeNotifies;
    unsigned FState = 0;
    std::map<std::string, std::function<TObject *()>> FPublished;
};
