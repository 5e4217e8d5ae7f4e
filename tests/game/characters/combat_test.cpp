/*
 * Prepares the quiet match that the combat tests share and gives them ways to tune records,
 * inspect rooms and animators, and put buildings and helpers into play. Tuning comes before
 * spawning or fighting, and the helpers that build or spawn also run the clock, so match time has
 * moved on when they return.
 */
#include "tests/game/characters/combat_test.h"

#include "content/assets.h"
#include "content/game/buildings.h"
#include "content/game/characters.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_targets.h"
#include "game/characters/animation_controllers.h"
#include "platform/scene/object_pool.h"

using namespace platform;

void CombatTest::SetUp() {
    StartQuietMatch();
    ThePlayer().Object().SetRotation(kNoRotation);
    SetMoney(0);
    SetEnemyHealth(100);
}

void CombatTest::SetAttack(AttackScaling& record, float damage, float interval) {
    // Assigns the whole AttackScaling part, so a member not named here goes back to its default.
    // With both steps at zero, the level drops out of the sum.
    record = {.defaultDamage = damage,
              .damageIncreaseAmount = 0,
              .defaultAttackRate = interval,
              .attackRateDecreaseAmount = 0};
}

void CombatTest::SetEnemyHealth(int atFirstLevel, float perLevel) {
    HealthSO& record = Tune(Spawner().enemyTemplate.Sample().GetComponent<IDamagable>()->HealthSo);
    record.DefaultHealth = atFirstLevel;
    record.HealthIncreaseAmount = perLevel;
    // A multiplier of one makes perLevel the exact gain: 10 and 5 give 20 at level three.
    record.HealthIncreaseMultiplier = 1;
}

bool CombatTest::IsTargetIn(const RoomBase& room, const IDamagable& target) {
    return std::ranges::any_of(room.RoomTargets->Damagables(), [&](const IDamagable* each) { return each == &target; });
}

bool CombatTest::IsPlaying(const CharacterBase& character, std::string_view state) {
    const Animator& animator = *character.CharacterAnimationController->Animator;
    // An empty state name marks the end of the layers.
    for (int layer = 0; !animator.CurrentState(layer).empty(); ++layer) {
        if (animator.CurrentState(layer) == state) return true;
    }
    return false;
}

SceneObject& CombatTest::BuildObject(const std::string& record, Vec3 site) {
    SceneObject& spot = Level().Object().AddChild("Build spot");
    spot.SetPosition(site);
    BuildableObjectBase& builder = content::LoadRecord<content::BuildingRecord>(record).design->AddBuilder(spot);
    builder.RoomBase = PlayersRoom();
    builder.spawnPosition = &spot;
    builder.Build();
    Run(0.6);
    // The newest child is taken for the finished building, so nothing else may join this parent
    // during the wait.
    return *PlayersRoom().RoomUpgradableHandler->UpgradableParent().Children().back();
}

Helper& CombatTest::SpawnHelper(RoomBase& room, Vec3 position) {
    const auto& record = content::LoadRecord<content::HelperRecord>(std::string("characters/helper"));
    Helper& helper = Pool().Take(record.source, {.position = position});
    helper.CharactersRoom = room;
    // Listed by hand, as the room's targets are what the death tests look through.
    room.RoomTargets->AddDamagable(*helper.Health);
    Run(0.2);
    return helper;
}
