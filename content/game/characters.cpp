/*
 * Reads the records of the player, opponent, helpers, enemies and bosses, and builds each from its
 * record. A `ReadRecord` overload loads the model and the tuning, checks them, and finally makes a
 * template from the matching build function. Those functions start with `AddBasics`, which sets up
 * what the characters share, and then add gear, animation and AI. The built objects point into
 * their records, so a record must stay in place while they exist.
 */
#include "content/game/characters.h"

#include "content/assets.h"
#include "content/effects.h"
#include "content/game/foot_shuffle.h"
#include "content/game/parts.h"
#include "content/game/tuning.h"
#include "content/game/wall_clearance.h"
#include "game/ai/boss_attack_controller.h"
#include "game/ai/boss_fsm.h"
#include "game/ai/enemy_fsm.h"
#include "game/ai/helper_fsm.h"
#include "game/ai/opponent_decisions.h"
#include "game/ai/opponent_fsm.h"
#include "game/arena/throw_controllers.h"
#include "game/characters/animation_controllers.h"
#include "game/characters/animation_event_handlers.h"
#include "game/characters/dissolve_controller.h"
#include "game/characters/health.h"
#include "game/characters/movement.h"
#include "game/characters/weapon_controllers.h"

using namespace platform;

namespace content {

namespace {

/// How much room a kind of character takes up.
struct Body {
    // Becomes the root's layer, which triggers and attacks use to pick out whom they affect.
    std::string_view layer;
    float radius;
    float height;
    float stoppingDistance;
};

// Shared by the player and the opponent, so both fit through the same gaps.
constexpr Body kContestantBody{layers::kContestant, kContestantRadius, 2.4f, 0.2f};
constexpr Body kHelperBody{layers::kHelper, 0.75f, 1.6f, 0.5f};
/// It is tall enough for the highest muzzle, and stops near enough to a block's face to reach the block's centre.
constexpr Body kEnemyBody{kEnemyLayer, 0.6f, 2.6f, 1.5f};
constexpr Body kBossBody{kEnemyLayer, 1.4f, 5.5f, 0.5f};

/// With its arms, which its body leaves out.
constexpr float kBossHalfWidth = 2.5f;

constexpr float kCarryHeight = 3.1f;
constexpr float kHealthBarHeight = 3.6f;
constexpr float kEffectTime = 1.5f;
/// Short enough to end before the pool takes the corpse back.
constexpr float kDissolveTime = 0.9f;

/// Gives `root` a hub, a model, a collider, an agent, movement and health.
template <class Hub, class Movement, class Health, class Tuning>
Hub& AddBasics(SceneObject& root, const CharacterRecord<Tuning>& record, const Body& body) {
    root.layer = Layer::Named(body.layer);
    // Must stay the first child added to the root, because `ModelOf` finds the model by that
    // position.
    AddModelChild(root, *record.model);
    // Raised by half its height, so the capsule stands on the root's origin: an enemy 2.6 high has
    // its centre at 1.3.
    root.Add<Collider>(CapsuleShape{body.radius, body.height}).center = kUp * (body.height / 2);
    auto& agent = root.Add<NavAgent>();
    agent.radius = body.radius;
    agent.stoppingDistance = body.stoppingDistance;

    auto& hub = root.Add<Hub>();
    // Shared by every character built from this record, and not copied here.
    hub.CharacterSo = &record.tuning;
    root.Add<Movement>().defaultMoveSpeed = record.defaultMoveSpeed;
    root.Add<Health>().HealthSo = &record.health;
    return hub;
}

// Valid only after `AddBasics`, which adds the model before any other child.
SceneObject& ModelOf(const SceneObject& root) {
    return *root.Children().front();
}

// Contestants' models are required to have all four parts when they are read, helpers' models only
// the two default ones.
void WireWeaponParents(CharacterWeaponController& controller) {
    const SceneObject& model = ModelOf(controller.Object());
    controller.defaultWeaponUseParent = model.FindDescendant("WeaponUse");
    controller.defaultWeaponRunParent = model.FindDescendant("WeaponRun");
    controller.flamethrowerWeaponUseParent = model.FindDescendant("FlameUse");
    controller.flamethrowerWeaponRunParent = model.FindDescendant("FlameRun");
}

// Gives a player or an opponent its purse, its hands for carrying blocks and its weapons. The
// three types differ between the two, but the wiring and the record's fields are the same.
template <class Purse, class Hands, class Weapons>
void AddContestantGear(SceneObject& root, const ContestantRecord& record) {
    root.Add<Purse>().CurrencySo = &record.currency;
    auto& hands = root.Add<Hands>();
    hands.carryPosition = &root.AddChild("Carry point", kUp * kCarryHeight);
    hands.ThrowRadius = record.throwRadius;

    auto& weapons = root.Add<Weapons>();
    // Must come before the loop, which hangs the weapons from the parent found here.
    WireWeaponParents(weapons);
    for (const HeldWeaponRecord* weapon : record.arsenal->weapons) {
        // The whole arsenal is created up front, in its own order, and hidden, so that changing
        // weapons needs no new objects.
        weapons.weapons.push_back(&AddHeldWeapon(*weapons.defaultWeaponRunParent, *weapon));
        weapons.weapons.back()->Object().SetActive(false);
    }
}

/// Plays an effect where `root` stands whenever `event` is raised.
template <class... Args>
void AnswerWithEffect(Event<Args...>& event, SceneObject& root, const std::string& effect) {
    // The effect is looked up once, when the character is built, while the position is read each
    // time the event is raised.
    event.Add(&root, [&root, source = EffectTemplate(effect)] { PlayEffect(source, root.Position(), kEffectTime); });
}

Player& BuildPlayer(SceneObject& root, const PlayerRecord& record) {
    auto& player = AddBasics<Player, PlayerMovement, PlayerHealth>(root, record, kContestantBody);
    AddContestantGear<PlayerCurrencyController, PlayerThrowController, PlayerWeaponController>(root, record);
    root.Add<PlayerAnimationController>();
    ModelOf(root).Add<PlayerAnimationEventHandler>();
    // Reading the player's record makes sure that the model has this part, so the result is used
    // unchecked.
    root.FindDescendant("Plume")->Add<SecondaryMotionBone>();

    NavAgent& agent = *root.GetComponent<NavAgent>();
    agent.holdsItsGround = true;
    // Walking does not turn the player. `PlayerMovement` has a rotation speed of its own, set
    // below.
    agent.updateRotation = false;
    // Its own barricade lets it through, and holds everyone else back.
    agent.filter = NavFilter::ThroughGates;
    PlayerMovement& movement = *root.GetComponent<PlayerMovement>();
    movement.defaultRotationSpeed = record.defaultRotationSpeed;
    movement.throwableMoveSpeed = record.throwableMoveSpeed;
    root.GetComponent<PlayerHealth>()->HealthBarPosition = &root.AddChild("Health bar", kUp * kHealthBarHeight);
    return player;
}

Opponent& BuildOpponent(SceneObject& root, const OpponentRecord& record) {
    auto& opponent = AddBasics<Opponent, OpponentMovement, OpponentHealth>(root, record, kContestantBody);
    AddContestantGear<OpponentCurrencyController, OpponentThrowController, OpponentWeaponController>(root, record);
    root.Add<OpponentAnimationController>();
    ModelOf(root).Add<OpponentAnimationEventHandler>();
    root.Add<OpponentDecisionController>();
    root.Add<OpponentBuildController>();
    root.Add<OpponentFSMController>();
    // Needs the hub, so it is handed the opponent that `AddBasics` returned.
    root.Add<FootShuffle>(opponent);
    // It shoulders through its helpers, as the player does. One that steered round them would be shut out by a row.
    root.GetComponent<NavAgent>()->holdsItsGround = true;
    return opponent;
}

Helper& BuildHelper(SceneObject& root, const HelperRecord& record) {
    auto& helper = AddBasics<Helper, HelperMovement, HelperHealth>(root, record, kHelperBody);
    root.Add<HelperAnimationController>();
    auto& weapons = root.Add<HelperWeaponController>();
    WireWeaponParents(weapons);
    // A helper has one weapon for good. It is set as the current one here and left visible, unlike
    // a contestant's arsenal.
    weapons.CurrentWeapon = &AddHeldWeapon(*weapons.defaultWeaponRunParent, *record.weapon);
    root.Add<HelperFSMController>();
    // Reached through the interface, which the health component from `AddBasics` implements.
    AnswerWithEffect(root.GetComponent<IDamagable>()->OnDie, root, "cannon_impact");
    return helper;
}

SimpleEnemy& BuildEnemy(SceneObject& root, const EnemyRecord& record) {
    auto& enemy = AddBasics<SimpleEnemy, EnemyMovement, EnemyHealth>(root, record, kEnemyBody);
    root.Add<EnemyAnimationController>();
    ModelOf(root).Add<EnemyAnimationEventHandler>();
    root.Add<SimpleEnemyAttackController>();
    root.Add<FSMControllerSimpleEnemy>();

    EnemyHealth& health = *root.GetComponent<EnemyHealth>();
    health.deadMaterial.wash = Rgb(0x8C88A8, 0.75f);
    AnswerWithEffect(health.OnDie, root, "enemy_pop");
    auto& dissolve = root.Add<DissolveController>();
    // The renderer sits on the model child and not on the root.
    dissolve.dissolveRenderer = ModelOf(root).GetComponent<ModelRenderer>();
    dissolve.totalTime = kDissolveTime;
    return enemy;
}

Boss& BuildBoss(SceneObject& root, const BossRecord& record) {
    auto& boss = AddBasics<Boss, BossMovement, BossHealth>(root, record, kBossBody);
    // Which controller this adds was settled by the file's "kind" when the record was read.
    record.addAnimationController(root);
    ModelOf(root).Add<BossAnimationEventHandler>();
    // Uses the width with arms, 2.5 to either side, where the collider and the agent have a radius
    // of only 1.4.
    ModelOf(root).Add<WallClearance>(kBossHalfWidth);
    auto& attacks = root.Add<BossAttackController>();
    attacks.specialAttackRange = record.specialAttackRange;
    // Enemies are not among the targets, so a special attack passes over the boss's own side.
    attacks.targetLayers = LayerMask::Of({layers::kContestant, layers::kHelper, layers::kBlock});
    root.Add<BossFSMController>();
    root.GetComponent<BossHealth>()->HealAmount = record.HealAmount;
    root.GetComponent<NavAgent>()->avoidance = Avoidance::High;

    // Both slams get the same effect. The names must match the events in the clips of the boss's
    // model, and the animator sits on the model child.
    for (const char* slam : {"SpecialAttack", "HeavySpecialAttack"}) {
        AnswerWithEffect(ModelOf(root).GetComponent<Animator>()->ClipEvent(slam), root, "boss_slam");
    }
    return boss;
}

// The tuning has to be read before the health, which depends on its `MaxLevel`. `parts` names what
// the build functions will look for in the model, so that a model without them is caught while
// reading.
template <class Tuning>
void ReadBasics(const Json& json, CharacterRecord<Tuning>& record, std::initializer_list<std::string_view> parts = {}) {
    record.model = &LoadAnimatedModel(json["model"], parts);
    ReadRecord(json, record.tuning);
    ReadHealth(json["health"], record.health, record.tuning.MaxLevel);
    ReadPositive(json, "defaultMoveSpeed", record.defaultMoveSpeed);
}

void ReadContestant(const Json& json, ContestantRecord& record) {
    // The four parts that `WireWeaponParents` looks up.
    ReadBasics(json, record, {"WeaponUse", "WeaponRun", "FlameUse", "FlameRun"});
    ReadRecord(json["currency"], record.currency);
    record.arsenal = &LoadRecord<ArsenalRecord>(json["arsenal"]);
    ReadPositive(json, "throwRadius", record.throwRadius);
}

// Wraps adding a component in a plain function, so that the table of boss kinds can hold a pointer
// to it.
template <class Controller>
void AddComponent(SceneObject& root) {
    root.Add<Controller>();
}

}  // namespace

void ReadRecord(const Json& json, PlayerRecord& record) {
    ReadContestant(json, record);
    // The result is dropped: the call is there to demand the plume, which `BuildPlayer` uses
    // without a check.
    LoadModelWithParts(json["model"], {"Plume"});
    ReadPositive(json, "defaultRotationSpeed", record.defaultRotationSpeed);
    ReadPositive(json, "throwableMoveSpeed", record.throwableMoveSpeed);
    // Made last, when the record that `BuildPlayer` works from has been filled in.
    record.source = TemplateOf("Player", record, BuildPlayer);
}

void ReadRecord(const Json& json, OpponentRecord& record) {
    ReadContestant(json, record);
    record.source = TemplateOf("Opponent", record, BuildOpponent);
}

void ReadRecord(const Json& json, HelperRecord& record) {
    ReadBasics(json, record, {"WeaponUse", "WeaponRun"});
    // Loaded as a record of its own, which `BuildHelper` hangs in the hand and the helper platform
    // shows on its display model.
    record.weapon = &LoadRecord<HeldWeaponRecord>(json["weapon"]);
    record.source = TemplateOf("Helper", record, BuildHelper);
}

void ReadRecord(const Json& json, EnemyRecord& record) {
    ReadBasics(json, record);
    // Tuning marked as set by hand is exempt from the check on the attack interval.
    if (!record.tuning.setByHand) RequireAttackInterval(json, record.tuning);
    record.source = TemplateOf("Enemy", record, BuildEnemy);
}

void ReadRecord(const Json& json, BossRecord& record) {
    ReadBasics(json, record);
    // Stores a function and not a component, since there is no boss to add one to yet; `BuildBoss`
    // calls it for each boss.
    record.addAnimationController = json["kind"].OneOf<void (*)(SceneObject&)>({
        {"monster", AddComponent<MonsterBossAnimationController>},
        {"robot", AddComponent<RobotBossAnimationController>},
        {"demon", AddComponent<DemonBoiBossAnimationController>},
    });
    ReadPositive(json, "HealAmount", record.HealAmount);
    ReadPositive(json, "specialAttackRange", record.specialAttackRange);
    record.source = TemplateOf("Boss", record, BuildBoss);
}

}  // namespace content
