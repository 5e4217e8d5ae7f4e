#include "tests/game/characters/combat_test.h"

#include "content/assets.h"
#include "content/game/buildings.h"
#include "content/game/characters.h"
#include "game/ai/boss_fsm.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_targets.h"
#include "game/characters/animation_controllers.h"
#include "game/characters/movement.h"
#include "platform/scene/object_pool.h"

using namespace platform;

void CombatTest::SetUp() {
    ASSERT_NO_FATAL_FAILURE(StartQuietMatch());
    ThePlayer().Object().SetRotation(kNoRotation);
    ThePlayer().CharacterCurrencyController->SetEnabled(false);
    SetEnemyHealth(100);
}

void CombatTest::SetAttack(AttackScaling& record, float damage, float interval) {
    record = {.defaultDamage = damage,
              .damageIncreaseAmount = 0,
              .defaultAttackRate = interval,
              .attackRateDecreaseAmount = 0};
}

void CombatTest::SetEnemyHealth(int atFirstLevel, float perLevel) {
    HealthSO& record = Tune(Level().EnemySpawner->enemyTemplate.Sample().GetComponent<IDamagable>()->HealthSo);
    record.DefaultHealth = atFirstLevel;
    record.HealthIncreaseAmount = perLevel;
    record.HealthIncreaseMultiplier = 1;
}

int CombatTest::Money() {
    return ThePlayer().CharacterCurrencyController->GetCurrency();
}

float CombatTest::Wounds(const CharacterBase& character) {
    return character.Health->MaxHealth - character.Health->CurrentHealth();
}

bool CombatTest::IsTargetIn(const RoomBase& room, const IDamagable& target) {
    return std::ranges::any_of(room.RoomTargets->Damagables(), [&](const IDamagable* each) { return each == &target; });
}

bool CombatTest::IsPlaying(const CharacterBase& character, std::string_view state) {
    const Animator& animator = *character.CharacterAnimationController->Animator;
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
    return *PlayersRoom().RoomUpgradableHandler->UpgradableParent().Children().back();
}

Boss& CombatTest::SpawnBoss(Vec3 position) {
    Level().EnemySpawner->SpawnRandomBoss();
    Boss& boss = *CurrentBoss();
    Run(0.5);
    boss.BossFsmController->ChangeFSM(FSMBehaviour::Idle);
    boss.BossFsmController->SetEnabled(false);
    Teleport(boss, position);
    return boss;
}

Helper& CombatTest::SpawnHelper(RoomBase& room, Vec3 position) {
    const auto& record = content::LoadRecord<content::HelperRecord>(std::string("characters/helper"));
    Helper& helper = Pool().Take(record.source, {.position = position});
    helper.CharactersRoom = room;
    room.RoomTargets->AddDamagable(*helper.Health);
    Run(0.2);
    return helper;
}

testing::AssertionResult CombatTest::HappensAfter(double seconds, const std::function<bool()>& happened) {
    const double slack = 3 * frameTime;
    Run(seconds - slack);
    if (happened()) return testing::AssertionFailure() << "it happened too early";
    Run(2 * slack);
    return happened() ? testing::AssertionSuccess() : testing::AssertionFailure() << "it has not happened";
}
