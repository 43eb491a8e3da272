// TEventHook: puts a handler in place of an application-wide event (or any replaceable function
// slot) and takes it out again in any order. The handler reaches what was there before through
// Previous. Removing gives that back when this hook is still the slot's; when another hook was put in
// since, that one inherits this hook's previous handler instead, so neither is lost.
#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// One replacement of an event slot.
template <class Event>
class TEventHook {
public:
    explicit TEventHook(Event &slot) : FSlot(&slot) {}
    ~TEventHook() { Remove(); }
    TEventHook(const TEventHook &) = delete;
    TEventHook &operator=(const TEventHook &) = delete;

    void Install(Event handler)
    {
        if (FInstalled) return;
        FInstalled = true;
        FPrevious = *FSlot;
        Chain().push_back(this);
        *FSlot = std::move(handler);
    }
    void Remove()
    {
        if (!FInstalled) return;
        FInstalled = false;
        std::vector<TEventHook *> &chain = Chain();
        const auto at = std::find(chain.begin(), chain.end(), this);
        if (at + 1 == chain.end())
            *FSlot = std::move(FPrevious);
        else
            (*(at + 1))->FPrevious = std::move(FPrevious);
        FPrevious = nullptr;
        chain.erase(at);
    }
    bool Installed() const { return FInstalled; }
    const Event &Previous() const { return FPrevious; }

private:
    // The hooks of this slot, in the order they went in: each one's previous is the one below it.
    std::vector<TEventHook *> &Chain()
    {
        static std::map<Event *, std::vector<TEventHook *>> chains;
        return chains[FSlot];
    }

    Event *FSlot;
    Event FPrevious;
    bool FInstalled = false;
};
