#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// Names one subscription, for ending it before its owner does.
enum class Subscription : std::uint64_t { None };

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// Only listeners added with `Bind` are copied.
    EventBase(const EventBase& original);
    EventBase& operator=(const EventBase& original) { return *this = EventBase(original); }
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(EventBase&&) noexcept = default;

    void Unsubscribe(Subscription subscription);
    /// Ends every subscription of this owner.
    void Unsubscribe(const Object& owner);
    /// Ends every subscription of this method of this owner.
    template <class Method>
    void Unsubscribe(const Object& owner, Method method) {
        RemoveMethod(owner, KeyOf(method));
    }
    void Clear();
    bool hasListeners() const;

protected:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;
    using Call = std::function<void(Object& owner, void* arguments)>;

    template <class Callable>
    static MethodKey KeyOf(const Callable& callable) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            static_assert(sizeof callable == sizeof key);
            std::memcpy(key.data(), &callable, sizeof key);
        }
        return key;
    }

    Subscription Add(Object& owner, Call call, MethodKey method, bool bound);
    void Dispatch(void* arguments) const;

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void RemoveMethod(const Object& owner, MethodKey method);
    template <class Predicate>
    void RemoveIf(Predicate matches);

    // Replaced, never edited, so that a raise in progress keeps the list that it began with.
    std::shared_ptr<const Listeners> listeners_;
};

/// A multicast callback. Every subscription has an owner and ends with it.
///
/// A listener may change or destroy the event: one removed during a raise is not called, and one
/// added waits for the next raise. What a listener throws is logged, and the others still run.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` is a method of the owner, or anything callable with the event's arguments.
    template <std::derived_from<Object> Owner, class Callable>
    Subscription Subscribe(Owner& owner, Callable listener) {
        const MethodKey key = KeyOf(listener);
        return Add(owner, Erase<Owner>(std::move(listener)), key, false);
    }

    /// A subscription for content to make: in a copy of the tree, it calls the owner's copy.
    template <std::derived_from<Object> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Bind(Owner& owner,
                                                                         Method method) {
        return Add(owner, Erase<Owner>(method), KeyOf(method), true);
    }

    void Raise(Args... args) const {
        Arguments arguments{args...};
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Owner, class Callable>
    static Call Erase(Callable listener) {
        return [listener = std::move(listener)]([[maybe_unused]] Object& owner,
                                                void* arguments) mutable {
            const auto call = [&](Args&... args) {
                if constexpr (std::is_member_function_pointer_v<Callable>) {
                    (static_cast<Owner&>(owner).*listener)(args...);
                } else {
                    listener(args...);
                }
            };
            std::apply(call, *static_cast<Arguments*>(arguments));
        };
    }
};

/// A single callback; it may be empty.
using Action = std::function<void()>;

}  // namespace Engine
