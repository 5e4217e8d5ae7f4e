#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/ref.h"

namespace platform {

/// A multicast callback. Listeners are called in the order they attached, a raise calls those attached when it began,
/// and a listener whose owner has been destroyed is dropped.
template <class... Args>
class Event {
public:
    /// Attaches a member function of `owner`, or a lambda that `owner` answers for. Either may leave out the arguments.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        Listeners edited = LivingListeners();
        edited.push_back({owner, KeyOf(handler), Bind(owner, std::move(handler))});
        listeners = std::make_shared<const Listeners>(std::move(edited));
    }

    /// Attaches a member function unless it is attached already.
    template <class Owner, class Method>
    void AddOnce(Owner* owner, Method method) {
        if (!listeners || std::ranges::none_of(*listeners, Matching(owner, method))) Add(owner, method);
    }

    /// Detaches a member function, once.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Listeners edited = LivingListeners();
        const auto found = std::ranges::find_if(edited, Matching(owner, method));
        if (found == edited.end()) return;
        edited.erase(found);
        listeners = std::make_shared<const Listeners>(std::move(edited));
    }

    void Clear() { listeners.reset(); }

    void Raise(Args... args) const {
        const auto attached = listeners;
        if (!attached) return;
        for (const Listener& listener : *attached) {
            if (listener.owner) listener.call(args...);
        }
    }

    std::size_t ListenerCount() const { return LivingListeners().size(); }

private:
    /// The bytes of a member function pointer; all zero for a lambda.
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    struct Listener {
        Ref<const Tracked> owner;
        Key key;
        std::function<void(Args...)> call;
    };
    using Listeners = std::vector<Listener>;

    template <class Handler>
    static Key KeyOf([[maybe_unused]] const Handler& handler) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof key);
            std::memcpy(key.data(), &handler, sizeof handler);
        }
        return key;
    }

    template <class Owner, class Handler>
    static std::function<void(Args...)> Bind([[maybe_unused]] Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Bind(owner, std::bind_front(handler, owner));
        } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    template <class Method>
    static auto Matching(const Tracked* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "only a member function can be named again");
        return [owner, key = KeyOf(method)](const Listener& each) { return each.owner == owner && each.key == key; };
    }

    Listeners LivingListeners() const {
        Listeners living = listeners ? *listeners : Listeners{};
        std::erase_if(living, [](const Listener& each) { return !each.owner; });
        return living;
    }

    /// Replaced on every change and never edited, so a raise holds on to its own list without copying it.
    std::shared_ptr<const Listeners> listeners;
};

}  // namespace platform
