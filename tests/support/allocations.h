#pragma once

#include <cstddef>

/// How often this thread has allocated so far.
std::size_t AllocationCount();

/// How often `action` allocates.
template <class Action>
std::size_t AllocationsOf(Action action) {
    const std::size_t before = AllocationCount();
    action();
    return AllocationCount() - before;
}
