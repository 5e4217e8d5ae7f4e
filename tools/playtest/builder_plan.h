#pragma once

#include "platform/math.h"

class Player;

namespace platform {
class SceneObject;
}

namespace playtest {

/// The pad, the block or the free room that a competent player would make for now; null when it would stand guard.
/// It sees its `current` errand through, while that can be done.
platform::SceneObject* ChooseErrand(const Player& player, platform::SceneObject* current);

/// Where to stand guard: as near the door as the boss allows.
platform::Vec3 ChoosePost(const Player& player);

}  // namespace playtest
