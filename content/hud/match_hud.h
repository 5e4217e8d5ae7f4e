#pragma once

#include <vector>

#include "platform/math.h"

class GameEvent;
class SceneLevelHandler;

namespace platform {
class Joystick;
}

namespace content {

/// What the match display needs of the level that is being built.
struct MatchHudSetup {
    /// The display goes under its object. Its map is set, and lists the player and then the opponents.
    SceneLevelHandler& level;
    std::vector<platform::Color> characterColors;  ///< In the map's order; 4 to 6.
    float countdownSeconds;
    GameEvent& countdownComplete;
    GameEvent& bossArrived;  ///< Raised right after the boss has been spawned.
};

/// Adds all that a match shows on the screen, the tutorial and their bindings. Returns the joystick.
platform::Joystick& AddMatchHud(const MatchHudSetup& setup);

}  // namespace content
