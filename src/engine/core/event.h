#pragma once

#include <vector>

#include "engine/core/callback.h"

/// Calls its listeners in the order they were added; a listener ends with its owner. During a call, listeners may
/// be added (they hear the next call) and removed (at once), and the event itself may be destroyed.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (Call* call = calls; call; call = call->outer) call->eventGone = true;
    }

    void Add(Listener listener) {
        Sweep();
        listeners.push_back(std::move(listener));
    }

    /// Removes the listeners equal to this one: `Remove(Bind(this, &Shelf::Refresh))`.
    void Remove(const Listener& listener) {
        RemoveIf([&](const Listener& each) { return each == listener; });
    }

    void RemoveOwnedBy(const Tracked* owner) {
        RemoveIf([&](const Listener& each) { return each.OwnedBy(owner); });
    }

    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool Empty() const {
        for (const Listener& listener : listeners) {
            if (listener) return false;
        }
        return true;
    }

    void operator()(const Args&... args) {
        Call call{calls};
        calls = &call;
        for (size_t i = 0, count = listeners.size(); i < count; ++i) {
            listeners[i](args...);
            if (call.eventGone) return;
        }
        calls = call.outer;
    }

private:
    /// One call in progress. Calls nest when a listener raises the event again.
    struct Call {
        Call* outer;
        bool eventGone = false;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (Listener& listener : listeners) {
            if (matches(listener)) listener = nullptr;
        }
        Sweep();
    }

    void Sweep() {
        if (!calls) std::erase_if(listeners, [](const Listener& listener) { return !listener; });
    }

    std::vector<Listener> listeners;
    Call* calls = nullptr;
};
