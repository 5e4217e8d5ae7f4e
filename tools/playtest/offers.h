#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

class RoomBase;

namespace playtest {

/// Something that a room sells now, and the pad on which it is bought.
struct Offer {
    enum class Kind { Turret, WeaponShelf, Trap, HelperPlatform, Helper, TurretLevel, Weapon, PlatformLevel };

    Kind kind;
    int price;
    platform::SceneObject* pad;
};

std::vector<Offer> OffersOf(const RoomBase& room);

}  // namespace playtest
