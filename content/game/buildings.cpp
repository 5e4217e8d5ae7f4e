/*
 * Turns a building's file into a design, and the design into a template that a build spot can
 * sell. The file's "kind" selects a design type, whose constructor reads its records and then
 * makes a template from its own static `Build`. `AddBuilder` later gives a spot the component that
 * sells the building. Builders and finished buildings hold pointers into the design, so it must
 * stay in place and outlive them.
 */
#include "content/game/buildings.h"

#include <deque>

#include "content/assets.h"
#include "content/effects.h"
#include "content/game/characters.h"
#include "content/game/pads.h"
#include "content/game/parts.h"
#include "content/game/tuning.h"
#include "content/models.h"
#include "content/sprites.h"
#include "game/arena/room.h"
#include "game/characters/animation_event_handlers.h"
#include "game/characters/turrets.h"
#include "game/characters/weapon_shelf_controller.h"

using namespace platform;

namespace content {

namespace {

/// A small building's upgrade pad takes the place of its build pad, this far in front of it.
constexpr float kSetback = 2.8f;
// The solid of a turret or a shelf. It is 2 high and placed 1 up, so it stands on the ground.
const Vec3 kFootprint{2.1f, 2, 2.1f};
// Only a trigger for enemies: a trap gets no solid, so it can be walked over.
const Vec3 kTrapVolume{2.8f, 2, 2.4f};

// The helper platform has its two pads side by side, with the way out between them, and far enough apart that a walk
// to one stays off the other even when they stand one behind the other as seen from the door.
constexpr float kPlatformSetback = 3.4f;
constexpr float kPlatformPadSpread = 2.6f;
const Vec3 kUpgradePad = kForward * kSetback;
const Vec3 kHelperPad{kPlatformPadSpread, 0, kPlatformSetback};
const Vec3 kPlatformUpgradePad{-kPlatformPadSpread, 0, kPlatformSetback};
const Vec3 kPlatformBack{4, 2, 0.8f};

/// Paints a building in the colour of its room's owner.
class OwnersColor final : public Component {
private:
    // The owner is found through the building's parents. Outside a room, or in a room without a
    // character, the building keeps the colours of its model.
    void AtFirstFrame() override {
        const RoomBase* room = GetComponentInParent<RoomBase>();
        if (room != nullptr && room->RoomsCharacter) Paint(Object(), AccentOf(room->RoomsCharacter->Object()));
    }
};

/// What all designs share: a build record of one kind, and the spot that reads it.
template <class RecordKind, class Builder>
struct DesignOf : BuildingRecord::Design {
    // Reads what every kind has in common. The derived constructors run after it and read the rest
    // from the same JSON.
    explicit DesignOf(const Json& json) {
        buildable.BuildableName = json["BuildableName"].As<std::string>();
        buildable.BuildableImage = LoadSprite(json["BuildableImage"]);
        ReadPositive(json, "BuildCost", buildable.BuildCost);
    }

    // The builder points to this design's record and does not own it.
    Builder& AddBuilder(SceneObject& spot) const override {
        auto& builder = spot.Add<Builder>();
        builder.BuildableObjectSo = &buildable;
        builder.buildParticle = buildEffect;
        return builder;
    }

    RecordKind buildable;
    ParticleTemplate buildEffect = EffectTemplate("build_burst");
};

// `record` may be null: a turret passes none here and gives its upgrade record to the builder
// instead. The pad is added last, once the spot's fields are set.
template <class Spot>
Spot& AddUpgradeSpot(SceneObject& building, Vec3 position, const UpgradableObjectSO* record) {
    auto& spot = building.AddChild("Upgrade spot", position).Add<Spot>();
    spot.UpgradableObjectSo = record;
    spot.upgradeParticleTemplate = EffectTemplate("upgrade_burst");
    spot.particleSpawnPos = &spot.Object();
    AddUpgradePad(spot);
    return spot;
}

/// A cannon or a minigun: a model and a weapon record for each level.
template <class Controller, class Bridge>
struct TurretDesign final : DesignOf<BuildableTurretSO, BuildableWeaponObject> {
    // One template serves both weapons. This decides whether a target time is read, which
    // projectile is loaded and which muzzle effect is wired.
    static constexpr bool kIsCannon = std::is_same_v<Controller, TurretAttackController>;
    static std::vector<Vec3> Pads() { return {kUpgradePad}; }

    struct Level {
        const Model* model = nullptr;
        typename Controller::RecordType weapon;
    };

    explicit TurretDesign(const Json& json) : DesignOf(json) {
        // Read before the levels, since `MaxLevel` sets how many of them the file must list at
        // least.
        ReadRecord(json["upgrade"], upgrade);
        for (const Json& entry : json["levels"].AtLeast(upgrade.MaxLevel)) {
            Level& level = levels.emplace_back();
            // The parts are named here because `Build` looks for the head by name in each level's
            // model.
            level.model = &LoadAnimatedModel(entry["model"], {"Head", "Muzzle"});
            ReadRecord(entry, level.weapon);
            if constexpr (kIsCannon) {
                ReadPositive(entry, "TargetTime", level.weapon.TargetTime);
                level.weapon.BulletTemplate = CannonBallTemplate();
            } else {
                level.weapon.BulletTemplate = BulletTemplate();
            }
        }
        // Comes last, so that the design is complete whenever `Build` first reads it.
        buildable.BuildableTemplate = TemplateOf("Turret", *this, Build);
    }

    BuildableWeaponObject& AddBuilder(SceneObject& spot) const override {
        // The shared part fills in the price record and the effect; only the upgrade record is
        // added here.
        BuildableWeaponObject& builder = DesignOf::AddBuilder(spot);
        builder.upgradableObjectSo = &upgrade;
        return builder;
    }

    static TurretUpgradeController& Build(SceneObject& root, const TurretDesign& design) {
        auto& variants = root.Add<TurretUpgradeController>();
        variants.upgradeParticle = EffectTemplate("upgrade_burst");
        // Every level's model is built at once and starts hidden. `turrets` keeps the order of the
        // file, so its first entry is the first level.
        for (const Level& level : design.levels) {
            SceneObject& variant = AddModelChild(root, *level.model);
            variant.SetActive(false);
            variants.turrets.push_back(&variant.Add<Turret>());
            auto& controller = variant.Add<Controller>();
            // Points into the design's own level, so turrets from the same template share one
            // weapon record.
            controller.WeaponSo = &level.weapon;
            controller.turretFBX = variant.FindDescendant("Head");
            WireMuzzle(controller, kIsCannon ? "cannon_muzzle" : "muzzle_flash");
            variant.Add<Bridge>();
        }
        AddUpgradeSpot<UpgradableTurret>(root, kUpgradePad, nullptr);
        AddSolid(root, kUp, kFootprint);
        root.Add<OwnersColor>();
        return variants;
    }

    UpgradableWeaponSO upgrade;
    // Growing a deque at its end leaves its entries where they are, so references to a level and
    // its weapon stay valid.
    std::deque<Level> levels;
};

// The trap's type picks the overload. This one takes the model's direct children whose names begin
// with "Nail", so a renamed or deeper nested nail would be left out.
void WireTrap(NailTrap& trap) {
    for (const auto& part : trap.Object().Children()) {
        if (part->name.starts_with("Nail")) trap.trapNails.push_back(part.get());
    }
}

void WireTrap(PropellerTrap& trap) {
    trap.propeller = trap.Object().FindDescendant("Blade");
}

void WireTrap(FlameThrowerTrap& trap) {
    // The working and the idle flame sit on children of their own, so the trap has two separate
    // effects to refer to.
    trap.workingParticle = &AddEffect(trap.Object().AddChild("Flare"), "trap_flame");
    trap.idleParticle = &AddEffect(trap.Object().AddChild("Pilot light"), "trap_flame_idle");
}

/// A trap has no upgrade pad, since a level would change nothing on it.
template <class Kind>
struct TrapDesign final : DesignOf<BuildableTrapSO, BuildableTrapObject> {
    static std::vector<Vec3> Pads() { return {}; }

    explicit TrapDesign(const Json& json) : DesignOf(json) {
        // Only the propeller's model must have a blade, as only its `WireTrap` looks for one.
        model = std::is_same_v<Kind, PropellerTrap> ? &LoadModelWithParts(json["model"], {"Blade"})
                                                    : &LoadModel(json["model"]);
        ReadRecord(json["trap"], tuning);
        buildable.BuildableTemplate = TemplateOf("Trap", *this, Build);
    }

    static TrapUpgradeController& Build(SceneObject& root, const TrapDesign& design) {
        SceneObject& variant = AddModelChild(root, *design.model);
        AddTrigger(variant, kUp, kTrapVolume, kEnemyLayer);
        auto& trap = variant.Add<Kind>();
        trap.TrapSo = &design.tuning;
        WireTrap(trap);
        root.Add<OwnersColor>();
        auto& variants = root.Add<TrapUpgradeController>();
        // The trap is the only variant, in keeping with its having no upgrade pad.
        variants.traps = {&trap};
        return variants;
    }

    const Model* model = nullptr;
    // One record type serves every kind of trap here, whichever `Kind` the design is made for.
    PropellerTrapSO tuning;
};

struct ShelfDesign final : DesignOf<BuildableWeaponShelfSO, BuildableWeaponShelf> {
    static std::vector<Vec3> Pads() { return {kUpgradePad}; }

    explicit ShelfDesign(const Json& json)
        : DesignOf(json), model(LoadModel(json["model"])), arsenal(LoadRecord<ArsenalRecord>(json["arsenal"])) {
        ReadRecord(json["upgrade"], upgrade);
        // Each level needs a weapon to show: with 3 weapons a `MaxLevel` of 3 passes and 4 is
        // refused. `std::ssize` gives a signed count, so the comparison does not mix signs.
        json["upgrade"].Require(upgrade.MaxLevel <= std::ssize(arsenal.weapons), "MaxLevel",
                                "must not be above the number of weapons in the arsenal");
        buildable.BuildableTemplate = TemplateOf("Weapon shelf", *this, Build);
    }

    static WeaponShelfController& Build(SceneObject& root, const ShelfDesign& design) {
        constexpr float kDisplayScale = 1.35f;
        AddModelChild(root, design.model);
        auto& shelf = root.Add<WeaponShelfController>();
        shelf.weaponParent = &root.AddChild("Display", {0, 1.9f, -0.5f});
        // A sibling of the display, 0.6 above it, so it stays where it is when the display moves
        // or is scaled.
        shelf.movePosition = &root.AddChild("Top of the float", {0, 2.5f, -0.5f});
        shelf.moveDuration = 1.2f;
        shelf.upgradeParticle = EffectTemplate("upgrade_burst");
        // Scaling the parent enlarges every weapon under it and leaves their own poses alone.
        shelf.weaponParent->SetLocalScale(kDisplayScale);
        for (const HeldWeaponRecord* weapon : design.arsenal.weapons) {
            shelf.weaponVariants.push_back(&AddModelChild(*shelf.weaponParent, *weapon->model));
        }
        AddUpgradeSpot<UpgradableWeaponShelf>(root, kUpgradePad, &design.upgrade);
        AddSolid(root, kUp, kFootprint);
        root.Add<OwnersColor>();
        return shelf;
    }

    const Model& model;
    const ArsenalRecord& arsenal;
    UpgradableWeaponShelfSO upgrade;
};

struct HelperPlatformDesign final : DesignOf<BuildableHelperPlatformSO, BuildableHelperPlatform> {
    static std::vector<Vec3> Pads() { return {kHelperPad, kPlatformUpgradePad}; }

    explicit HelperPlatformDesign(const Json& json)
        : DesignOf(json),
          model(LoadModel(json["model"])),
          tankModel(LoadAnimatedModel(json["tankModel"])),
          helper(LoadRecord<HelperRecord>(json["helper"])) {
        ReadRecord(json["upgrade"], upgrade);
        // Needs the `MaxLevel` read just before.
        ReadHelperPrices(json["helperPrice"], prices, upgrade.MaxLevel);
        buildable.BuildableTemplate = TemplateOf("Helper platform", *this, Build);
    }

    static HelperPlatformController& Build(SceneObject& root, const HelperPlatformDesign& design) {
        auto& platform = root.Add<HelperPlatformController>();
        platform.upgradeParticle = EffectTemplate("upgrade_burst");
        // The model's direct children are the platform's pieces. They start hidden and are handed
        // to the controller in the model's order.
        for (const auto& piece : AddModelChild(root, design.model).Children()) {
            piece->SetActive(false);
            platform.levelModels.push_back(piece.get());
        }
        // Before the helper on display, as the tank takes the platform's first animator for its own.
        AddModelChild(root, design.tankModel).Add<HelperTankAnimationEventHandler>();

        auto& tank = root.AddChild("Buy spot", kHelperPad).Add<HelperPlatformBuyController>();
        tank.helperTemplate = design.helper.source;
        tank.spawnPosition = &root.AddChild("Helper spawn").Add<HelperSpawner>().Object();
        // Only a model for show, without the components of a real helper, which comes from
        // `helperTemplate`.
        tank.helperInTank = &AddModelChild(root, *design.helper.model, kUp * 0.15f);
        // The part is certain to be there, because reading a `HelperRecord` asks its model for
        // "WeaponRun".
        AddModelChild(*tank.helperInTank->FindDescendant("WeaponRun"), *design.helper.weapon->model);
        // The accent is looked up at each spawn and not once here, where `OwnersColor` has yet to
        // run.
        tank.OnHelperSpawn.Add(&root, [&root](Helper& helper) { Paint(helper.Object(), AccentOf(root)); });
        AddHelperPad(tank, design.prices);

        AddUpgradeSpot<UpgradableHelperPlatform>(root, kPlatformUpgradePad, &design.upgrade);
        // Covers only the back, from z -2 to -1.2, and leaves the front open for walking in to the
        // pads.
        AddSolid(root, {0, 1, -1.6f}, kPlatformBack);
        root.Add<OwnersColor>();
        return platform;
    }

    const Model& model;
    const Model& tankModel;
    const HelperRecord& helper;
    UpgradableHelperPlatformSO upgrade;
    HelperBuySO prices;
};

// The design lives on the heap, so its address, which its template was given, stays the same if
// the record's pointer is moved. `Pads` is static, so the pads are known without building
// anything.
template <class Design>
void ReadDesign(const Json& json, BuildingRecord& record) {
    record.design = std::make_unique<Design>(json);
    record.sellsHelpers = std::is_same_v<Design, HelperPlatformDesign>;
    record.setback = record.sellsHelpers ? kPlatformSetback : kSetback;
    record.pads = Design::Pads();
}

}  // namespace

// The table maps each kind to a reader, which is called at once with the same arguments. A new
// kind needs an entry here and a design type with a static `Pads` and a constructor that takes the
// JSON.
void ReadRecord(const Json& json, BuildingRecord& record) {
    json["kind"].OneOf<void (*)(const Json&, BuildingRecord&)>({
        {"cannon", ReadDesign<TurretDesign<TurretAttackController, TurretAnimationEventHandler>>},
        {"minigun", ReadDesign<TurretDesign<MiniGunAttackController, MinigunAnimationEventHandler>>},
        {"nail_trap", ReadDesign<TrapDesign<NailTrap>>},
        {"propeller_trap", ReadDesign<TrapDesign<PropellerTrap>>},
        {"flame_trap", ReadDesign<TrapDesign<FlameThrowerTrap>>},
        {"weapon_shelf", ReadDesign<ShelfDesign>},
        {"helper_platform", ReadDesign<HelperPlatformDesign>},
    })(json, record);
}

}  // namespace content
