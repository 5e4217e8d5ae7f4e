#include "platform/scene/ref.h"

#include <deque>
#include <vector>

namespace platform {

namespace {

struct Generations {
    std::deque<std::uint64_t> counters;  ///< A deque never moves its elements.
    std::vector<std::uint64_t*> unused;
};

/// Shared by all engines, so that a `Ref` in a static stays safe to read after its engine has gone.
Generations& AllGenerations() {
    static Generations generations;
    return generations;
}

}  // namespace

Tracked::Tracked() {
    Generations& all = AllGenerations();
    if (all.unused.empty()) {
        generation = &all.counters.emplace_back(0);
    } else {
        generation = all.unused.back();
        all.unused.pop_back();
    }
}

Tracked::~Tracked() {
    ++*generation;
    AllGenerations().unused.push_back(generation);
}

}  // namespace platform
