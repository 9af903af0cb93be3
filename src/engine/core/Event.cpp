/*
 * Keeps an event's listeners in a shared list that adding and removing replace with a new one.
 * Dispatch walks the list it started with, so listeners may subscribe, unsubscribe or destroy the
 * event meanwhile. Since that older list can still hold listeners that have been removed, each
 * carries a flag that all lists holding it share.
 */
#include "engine/core/Event.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

struct EventBase::Listener {
    Ref<Object> owner;
    Call call;
    MethodKey method;
    Subscription id;
    bool bound;
    bool removed = false;
};

EventBase::EventBase(const EventBase& original) {
    if (!original.listeners_) return;
    Listeners copies;
    for (const auto& listener : *original.listeners_) {
        // Copying the listener copies its Ref, which a CopyScope redirects to the owner's copy.
        // The id stays the same, so a Subscription from the original also fits the copy.
        if (listener->bound) copies.push_back(std::make_shared<Listener>(*listener));
    }
    listeners_ = std::make_shared<const Listeners>(std::move(copies));
}

Subscription EventBase::Add(Object& owner, Call call, MethodKey method, bool bound) {
    // One counter serves all events, so an id taken from one event does not match an unrelated
    // one. It starts at 1, as 0 is Subscription::None.
    static std::uint64_t lastId = 0;
    const Subscription id{++lastId};
    Listeners next = listeners_ ? *listeners_ : Listeners();
    // Listeners of dead owners are dropped only when a list is rebuilt here; until then Dispatch
    // and hasListeners skip them.
    std::erase_if(next, [](const auto& listener) { return !listener->owner; });
    next.push_back(std::make_shared<Listener>(Listener{owner, std::move(call), method, id, bound}));
    listeners_ = std::make_shared<const Listeners>(std::move(next));
    return id;
}

template <class Predicate>
void EventBase::RemoveIf(Predicate matches) {
    if (!listeners_) return;
    Listeners kept;
    for (const auto& listener : *listeners_) {
        // Marks the shared listener itself, so that a raise still walking an older list passes
        // over it.
        listener->removed = matches(*listener);
        if (!listener->removed) kept.push_back(listener);
    }
    listeners_ = std::make_shared<const Listeners>(std::move(kept));
}

void EventBase::Unsubscribe(Subscription subscription) {
    RemoveIf([&](const Listener& listener) { return listener.id == subscription; });
}

void EventBase::Unsubscribe(const Object& owner) {
    RemoveIf([&](const Listener& listener) { return listener.owner == &owner; });
}

void EventBase::RemoveMethod(const Object& owner, MethodKey method) {
    RemoveIf([&](const Listener& listener) {
        return listener.owner == &owner && listener.method == method;
    });
}

void EventBase::Clear() {
    RemoveIf([](const Listener&) { return true; });
}

bool EventBase::hasListeners() const {
    return listeners_ && std::ranges::any_of(*listeners_, [](const auto& listener) {
               return bool(listener->owner);
           });
}

void EventBase::Dispatch(void* arguments) const {
    // This copy keeps the list alive even if a listener destroys the event.
    const auto listeners = listeners_;
    if (!listeners) return;
    for (const auto& listener : *listeners) {
        Object* owner = listener->owner.get();
        if (owner && !listener->removed) Guarded([&] { listener->call(*owner, arguments); });
    }
}

}  // namespace Engine
