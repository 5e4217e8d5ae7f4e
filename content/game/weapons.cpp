/*
 * Turns weapon records into held weapons and hands out the projectile templates. Reading a record
 * picks its kind, which creates the matching tuning object and stores a function that adds the
 * matching components. AddHeldWeapon later runs that function on a new model and connects the
 * tuning and the muzzle. The record keeps ownership of the tuning that its weapons point to, so it
 * must outlive them.
 */
#include "content/game/weapons.h"

#include "content/assets.h"
#include "content/effects.h"
#include "content/game/parts.h"
#include "content/game/tuning.h"
#include "content/models.h"
#include "game/characters/held_weapons.h"

using namespace platform;

namespace content {

namespace {

// Ties a kind's tuning type, weapon component and controller together through the controller's own
// type names, so they cannot be mismatched. The lambda captures nothing, which lets it be stored
// as a plain function pointer.
template <class Controller>
void BecomeKind(HeldWeaponRecord& record) {
    record.tuning = std::make_unique<typename Controller::RecordType>();
    record.addComponents = [](SceneObject& object) -> WeaponAttackController& {
        object.Add<typename Controller::WeaponType>();
        return object.Add<Controller>();
    };
}

// Shared by both projectiles: they differ in component type, model, trigger radius and impact
// effect, while the trail is added by the caller.
template <class Kind>
Kind& BuildProjectile(SceneObject& root, const std::string& model, float radius, const std::string& impactEffect) {
    AddModel(root, LoadModel(model)).castsShadows = false;
    auto& trigger = root.Add<Collider>(SphereShape{radius});
    trigger.isTrigger = trigger.isSwept = true;
    trigger.detects = LayerMask::Of({kEnemyLayer});
    auto& projectile = root.Add<Kind>();
    projectile.particleTemplate = EffectTemplate(impactEffect);
    return projectile;
}

WeaponBullet& BuildBullet(SceneObject& root) {
    auto& trail = root.Add<TrailRenderer>();
    trail.color = Rgb(0xFFC93C);
    trail.lifetime = 0.09f;
    return BuildProjectile<WeaponBullet>(root, "projectiles/bullet", 0.3f, "bullet_impact");
}

CannonBall& BuildCannonBall(SceneObject& root) {
    auto& trail = root.Add<TrailRenderer>();
    trail.color = Rgb(0xFFFFFF, 0.7f);
    trail.width = 0.5f;
    // Wider than it looks, as its target walks on while it flies.
    return BuildProjectile<CannonBall>(root, "projectiles/cannon_ball", 0.9f, "cannon_impact");
}

/// One of each for all weapons, so that they share what is in the pool.
struct Projectiles {
    Projectiles() {
        bullet.Sample();
        cannonBall.Sample();
    }

    Template<WeaponBullet> bullet{"Bullet", BuildBullet};
    Template<CannonBall> cannonBall{"Cannon ball", BuildCannonBall};
};

}  // namespace

Template<WeaponBullet> BulletTemplate() {
    return Engine::Get<Projectiles>().bullet;
}

Template<CannonBall> CannonBallTemplate() {
    return Engine::Get<Projectiles>().cannonBall;
}

void ReadRecord(const Json& json, HeldWeaponRecord& record) {
    // The chosen function is called at once, and must be, as it creates the `tuning` that the
    // lines below dereference.
    json["kind"].OneOf<void (*)(HeldWeaponRecord&)>({
        {"pistol", BecomeKind<PistolAttackController>},
        {"uzi", BecomeKind<UziWeaponAttackController>},
        {"mp5", BecomeKind<MP5WeaponAttackController>},
        {"shotgun", BecomeKind<ShotgunWeaponAttackController>},
        {"assault", BecomeKind<AssaultAttackController>},
        {"machine_gun", BecomeKind<MachineGunAttackController>},
        {"flamethrower", BecomeKind<FlameThrowerWeaponAttackController>},
    })(record);
    // The part is asked for by name here because AddHeldWeapon and WireMuzzle rely on finding it.
    record.model = &LoadModelWithParts(json["model"], {"Muzzle"});
    // Resolves to the WeaponSO overload for every kind, as that is the pointer's static type.
    ReadRecord(json, *record.tuning);
    record.tuning->BulletTemplate = BulletTemplate();
}

// Keeps the file's order and holds pointers only, so the loaded records must stay alive as long as
// the arsenal is used.
void ReadRecord(const Json& json, ArsenalRecord& record) {
    for (const Json& weapon : json["weapons"].AtLeast(1))
        record.weapons.push_back(&LoadRecord<HeldWeaponRecord>(weapon));
}

WeaponBase& AddHeldWeapon(SceneObject& parent, const HeldWeaponRecord& record) {
    SceneObject& object = AddModelChild(parent, *record.model);
    WeaponAttackController& controller = record.addComponents(object);
    controller.WeaponSo = record.tuning.get();
    // A flamethrower gets a flame effect at its muzzle, while the others get a firing position and
    // a flash.
    if (auto* flameThrower = dynamic_cast<FlameThrowerWeaponAttackController*>(&controller)) {
        flameThrower->particle = &AddEffect(*object.FindDescendant("Muzzle"), "flame");
    } else {
        WireMuzzle(controller, "muzzle_flash");
    }
    // The stored function returns only the controller, so the weapon component it added is looked
    // up by its base class.
    return *object.GetComponent<WeaponBase>();
}

void WireMuzzle(WeaponAttackController& controller, const std::string& flashEffect) {
    // Must be set before the next line, which hangs the flash on it.
    controller.bulletSpawnPosition = controller.Object().FindDescendant("Muzzle");
    controller.gunMuzzle = &AddEffect(*controller.bulletSpawnPosition, flashEffect);
}

}  // namespace content
