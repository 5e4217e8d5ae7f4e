#pragma once

#include <optional>

#include "tools/playtest/wayfinder.h"

class Player;

namespace playtest {

class Thumb;

/// Steers the player to places, round the pads, blocks and rooms that it has no business in. It lasts for one match.
class Walker {
public:
    Walker(Player& player, Thumb& thumb);

    /// Call it in each frame of the walk. `errand` is the object whose trigger is to be entered, if any.
    void WalkTo(platform::Vec3 place, const platform::SceneObject* errand = nullptr);
    /// Stays on the spot. While there is something to shoot it shuffles, since only a walking player turns to aim.
    void Stand();
    /// Whether the player stands at `place`: within a step of it, the nearest that a walk at this frame rate comes.
    bool IsAt(platform::Vec3 place) const;
    /// Whether the last walk to `place` has ended as near to it as the ground lets the player come, though not on it,
    /// as at a point beside the back wall.
    bool IsAsNearAsItGets(platform::Vec3 place) const { return goal == place && corners.empty(); }

    /// Whether standing with nothing to carry or shoot lifts the finger, or keeps it down on the joystick at rest.
    bool liftsToStand = true;
    /// Whether the way keeps clear, where it can, of the pads, blocks and rooms that are not the errand.
    bool keepsClearOfTriggers = true;
    /// What else the way keeps clear of where it can, such as what the walker has seen of the pads.
    std::vector<platform::Volume> avoided;

private:
    std::vector<platform::Volume> TriggersToAvoid(const platform::SceneObject* errand) const;

    Player& player;
    Thumb& thumb;
    Wayfinder wayfinder;
    std::optional<platform::Vec3> goal;
    std::vector<platform::Vec3> corners;
    double plannedAt = 0;
    float shuffleSide = 1;
};

}  // namespace playtest
