#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace platform {

/// Something that a `Ref` can point at, and that can own listeners, tasks and tweens.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

private:
    template <class>
    friend class Ref;

    /// A counter that outlives this object and moves on when it dies.
    std::uint64_t* generation;
};

/// A weak pointer that reads as null once its target is destroyed. `T` is `Tracked`, or an interface of something
/// that is.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target(target) {
        if (target == nullptr) return;
        const Tracked* tracked = nullptr;
        if constexpr (std::derived_from<T, Tracked>) {
            tracked = target;
        } else {
            tracked = dynamic_cast<const Tracked*>(target);
        }
        assert(tracked != nullptr);
        generation = tracked->generation;
        expected = *generation;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : target(other.Get()), generation(other.generation), expected(other.expected) {}

    // Reads only the counter, which outlives the target. The analyzer cannot see that a destructor elsewhere moves it
    // on, and takes a target that has died for one that is returned.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete)
    T* Get() const { return target != nullptr && *generation == expected ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        assert(Get() != nullptr);
        return Get();
    }
    T& operator*() const { return *operator->(); }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    const std::uint64_t* generation = nullptr;
    std::uint64_t expected = 0;
};

}  // namespace platform
