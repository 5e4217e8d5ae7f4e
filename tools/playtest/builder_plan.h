#pragma once

#include "platform/math.h"

class Player;

namespace platform {
class SceneObject;
}

namespace playtest {

/// The pad, the block or the free room that a competent player would make for now; null when it would stand guard.
platform::SceneObject* ChooseErrand(const Player& player);

/// Where to stand guard: as near the door as the boss allows.
platform::Vec3 ChoosePost(const Player& player);

}  // namespace playtest
