// A published reference from one component to another that need not belong to the same owner: the
// holder asks to hear of the other's removal as soon as the reference is set, so its Notification
// can clear it before it dangles. It reads and is assigned as the plain pointer it stands for.
#pragma once

#include "platform/ui/kernel/Component.h"

// A pointer to a component of type T that `holder` watches for its removal.
template <class T>
class TFreeWatched {
public:
    explicit TFreeWatched(TComponent &holder) : FHolder(holder) {}
    TFreeWatched(const TFreeWatched &) = delete;

    // The notification is never asked off again: the holder may still reach the old component
    // through another reference, and a notice about a component it no longer holds is harmless.
    TFreeWatched &operator=(T *value)
    {
        FValue = value;
        if (FValue) FValue->FreeNotification(&FHolder);
        return *this;
    }
    TFreeWatched &operator=(const TFreeWatched &) = delete;

    T *get() const { return FValue; }
    operator T *() const { return FValue; }
    T *operator->() const { return FValue; }

private:
    TComponent &FHolder;
    T *FValue = nullptr;
};
