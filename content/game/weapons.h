#pragma once

#include "content/json.h"
#include "game/characters/projectiles.h"

namespace content {

/// A weapon that a character can hold: its kind, its model and its numbers.
struct HeldWeaponRecord final : platform::Record {
    const platform::Model* model = nullptr;
    std::unique_ptr<WeaponSO> tuning;
    /// Adds the kind's two components.
    WeaponAttackController& (*addComponents)(platform::SceneObject&) = nullptr;
};
void ReadRecord(const Json& json, HeldWeaponRecord& record);

/// The weapons on the shelf, in the order in which they are bought.
struct ArsenalRecord final : platform::Record {
    std::vector<const HeldWeaponRecord*> weapons;
};
void ReadRecord(const Json& json, ArsenalRecord& record);

/// A new child that is that weapon.
WeaponBase& AddHeldWeapon(platform::SceneObject& parent, const HeldWeaponRecord& record);

/// Makes the model's "Muzzle" the place that `controller` fires from, with that flash.
void WireMuzzle(WeaponAttackController& controller, const std::string& flashEffect);

platform::Template<WeaponBullet> BulletTemplate();
platform::Template<CannonBall> CannonBallTemplate();

}  // namespace content
