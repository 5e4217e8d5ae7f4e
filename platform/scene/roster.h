#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/scene/component.h"

namespace platform {

/// A base for components that a phase of the frame, or the renderer, walks: `T::ForEachRunning(...)`.
/// A kind that overrides the enable or disable hook must call this class's.
template <class T>
class Rostered : public Component {
public:
    /// Visits the running components in the order they were enabled. `visit` may enable and disable any of them;
    /// one that is enabled meanwhile waits for the next walk.
    template <class Visit>
    static void ForEachRunning(Visit&& visit) {
        Roster& roster = Engine::Get<Roster>();
        if (roster.walks == 0 && roster.hasGaps) CloseGaps(roster);
        ++roster.walks;
        for (std::size_t i = 0, count = roster.members.size(); i < count; ++i) {
            if (Rostered* member = roster.members[i]) visit(static_cast<T&>(*member));
        }
        --roster.walks;
    }

protected:
    void WhenEnabled() override {
        Roster& roster = Engine::Get<Roster>();
        // A roster that nobody walks (renderers, when headless) must not grow without bound.
        const bool isFull = roster.members.size() == roster.members.capacity();
        if (isFull && roster.walks == 0 && roster.hasGaps) CloseGaps(roster);
        place = roster.members.size();
        roster.members.push_back(this);
    }

    void WhenDisabled() override {
        Roster& roster = Engine::Get<Roster>();
        roster.members[place] = nullptr;
        roster.hasGaps = true;
    }

private:
    struct Roster {
        std::vector<Rostered*> members;
        int walks = 0;
        bool hasGaps = false;
    };

    static void CloseGaps(Roster& roster) {
        std::erase(roster.members, nullptr);
        for (std::size_t i = 0; i < roster.members.size(); ++i) roster.members[i]->place = i;
        roster.hasGaps = false;
    }

    std::size_t place = 0;
};

}  // namespace platform
