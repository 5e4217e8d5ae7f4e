#pragma once

#include <optional>
#include <string>

#include "platform/scene/ref.h"
#include "tools/playtest/sight.h"
#include "tools/playtest/walker.h"

class Player;

namespace playtest {

/// Someone in their first match, who goes by the screen alone: it reads each new caption, walks toward the floor under
/// the tip of the drawn arrow, lets go only when a caption says so, and stands where it is when no arrow shows. It
/// lasts for one match.
class Newcomer {
public:
    Newcomer(Player& player, Thumb& thumb);

    bool IsOver() const { return !player; }
    /// Call it before each frame of the match.
    void Act();

private:
    void ReadCaption();
    void WalkToward(platform::Vec2 tip);

    platform::Ref<Player> player;
    Thumb& thumb;
    Walker walker;
    Sight sight;
    std::string caption;
    double readUntil = 0;  ///< Game seconds.
    std::optional<platform::Vec3> goal;
};

}  // namespace playtest
