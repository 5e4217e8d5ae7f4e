/*
 * Keeps the health of each kind of target and decides what its death leads to. `BeginLife` fills
 * the health and clears the death flag; `TakeDamage` subtracts a hit between two hooks and calls
 * `Die` once nothing is left. `Die` lets the kind's `HandleDeath` run once in a life. That raises
 * `OnDie` and brings on the rest, mostly after a delay: the failure, the win, or the object's
 * removal.
 */
#include "game/characters/health.h"

#include "framework/core/delay_method.h"
#include "framework/core/game_service.h"
#include "game/ai/boss_fsm.h"
#include "game/arena/room.h"
#include "game/arena/room_targets.h"
#include "game/characters/animation_controllers.h"
#include "game/characters/character_kinds.h"
#include "platform/scene/object_pool.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

// Seconds from a death to what follows from it.
constexpr float kCharacterDeathTime = 1.5f;
constexpr float kEnemyDeathTime = 3;
constexpr float kBossDeathTime = 2;

constexpr float kBossLowHealthFraction = 0.25f;
constexpr float kHealedTolerance = 0.1f;

constexpr float kBlockShakeTime = 0.15f;
constexpr float kBlockHitEffectTime = 1;
const Shake kBlockShake{.strength = Vec3(0.25f), .vibrato = 1, .randomness = 90};

/// Null while its room is only reserved for it: another character may hold that room by now.
RoomBase* ClaimedRoomOf(const CharacterBase& character) {
    return character.HasEnteredRoom() ? character.CharactersRoom : nullptr;
}

void LeaveRoomTargets(const CharacterBase& character) {
    if (RoomBase* room = character.CharactersRoom) room->RoomTargets->RemoveDamagable(*character.Health);
}

}  // namespace

void HealthBase::BeginLife(int level) {
    // Level 1 gives the default alone. With a default of 100, an amount of 10 and a multiplier of
    // 2, level 3 gives 20 * 2 + 100 = 140.
    currentHealth = MaxHealth = HealthSo->GetMaxHealth(level);
    // Without this reset, `Die` would return at once in a reused object's next life.
    hasDied = false;
}

void HealthBase::TakeDamage(float damage) {
    if (!IsAlive()) return;
    ReactToHit();
    currentHealth -= damage;
    ShowHit();
    if (!IsAlive()) Die();
}

void HealthBase::Die() {
    // The flag is set before `HandleDeath` runs, so a handler of `OnDie` that calls `Die` again
    // changes nothing.
    if (std::exchange(hasDied, true)) return;
    // Matters when `Die` is called directly: 50 health becomes 0, so `IsAlive` turns false. After
    // a fatal hit the value is already 0 or less and stays as it is.
    currentHealth = std::min(currentHealth, 0.0f);
    HandleDeath();
}

void SurvivorHealth::Fall(CharacterBase& character) {
    // Comes before `OnDie`, so that the handlers find the room's targets without the fallen
    // character.
    LeaveRoomTargets(character);
    OnDie.Raise(*this);
    // `BeginLife` does not reset `levelTime`, so a second death after a revive notes the time of
    // both lives together.
    character.DeadTime = levelTime;
}

PlayerHealth* PlayerHealth::Init(Player& owner) {
    player = &owner;
    BeginLife(owner.GetLevel());
    return this;
}

void PlayerHealth::AtFirstFrame() {
    Velmora::GetService<GameService>()->OnPlayerRevive.Add(this, &PlayerHealth::HandleRevive);
}

void PlayerHealth::ReactToHit() {
    player->GetPlayerAnimationController()->HandleGetHit();
    OnTakeDamage.Raise();
}

void PlayerHealth::HandleDeath() {
    Fall(*player);
    DelayMethod::DelayConstTime(
        *this, [] { Velmora::GetService<GameService>()->PlayerDie(); }, kCharacterDeathTime);
}

void PlayerHealth::HandleRevive() {
    BeginLife(player->GetLevel());
    // A player who has not entered the room yet is not listed as a target in it.
    if (RoomBase* room = ClaimedRoomOf(*player)) room->RoomTargets->AddDamagable(*this);
}

OpponentHealth* OpponentHealth::Init(Opponent& owner) {
    opponent = &owner;
    BeginLife(owner.GetLevel());
    return this;
}

void OpponentHealth::HandleDeath() {
    Fall(*opponent);
    // `Fall` has already taken the opponent off this list, so the lethal blow goes to the others
    // in the room. A room that is only reserved is spared.
    if (const RoomBase* room = ClaimedRoomOf(*opponent)) DestroyAll(room->RoomTargets->Damagables());
    DelayMethod::DelayConstTime(
        *this, [this] { Object().SetActive(false); }, kCharacterDeathTime);
}

HelperHealth* HelperHealth::Init(Helper& owner) {
    helper = &owner;
    BeginLife(owner.GetLevel());
    return this;
}

void HelperHealth::WhenEnabled() {
    // Refills a helper that is enabled again. `Init` must have run by then, because `helper` is
    // null before it.
    BeginLife(helper->GetLevel());
}

void HelperHealth::HandleDeath() {
    OnDie.Raise(*this);
    LeaveRoomTargets(*helper);
    DelayMethod::DelayConstTime(
        *this, [this] { Pool().Return(Object()); }, kCharacterDeathTime);
}

EnemyHealth* EnemyHealth::Init(SimpleEnemy& owner) {
    simpleEnemy = &owner;
    meshRenderer = GetComponentInChildren<ModelRenderer>();
    BeginLife(owner.GetLevel());
    return this;
}

void EnemyHealth::WhenEnabled() {
    // The spawner sets the level only after this, so a reused enemy's health follows its earlier life's level.
    BeginLife(simpleEnemy->GetLevel());
    meshRenderer->material = defaultMaterial;
}

void EnemyHealth::EachFrame() {
    // Repeats on each frame after the end of the game. The dead ignore it, and an enemy with 1500
    // health falls on the second blow: 1500 - 999 = 501, then -498.
    if (gameService->IsGameFinished) TakeDamage(kLethalDamage);
}

void EnemyHealth::HandleDeath() {
    meshRenderer->material = deadMaterial;
    OnDie.Raise(*this);
    Pool().Return(Object(), kEnemyDeathTime);
}

BossHealth* BossHealth::Init(Boss& owner) {
    boss = &owner;
    BeginLife(owner.GetLevel());
    return this;
}

void BossHealth::TakeDamage(float damage) {
    // At level 1 or below, the boss takes no damage while it is in the `Heal` state. That includes
    // `KillBoss`, which goes through this method as well.
    const bool isOnFirstRetreat = boss->GetLevel() <= 1 && boss->BossFsmController->IsCurrentState(FSMBehaviour::Heal);
    if (!isOnFirstRetreat) HealthBase::TakeDamage(damage);
}

void BossHealth::Heal() {
    currentHealth = std::min(currentHealth + HealAmount, MaxHealth);
}

bool BossHealth::IsHealingDone() const {
    // Counts as full just short of the maximum: with a `MaxHealth` of 100, 99.95 is enough.
    return std::abs(MaxHealth - currentHealth) < kHealedTolerance;
}

bool BossHealth::NeedHealing() const {
    return currentHealth <= kBossLowHealthFraction * MaxHealth;
}

void BossHealth::EachFrame() {
    BossFSMController& machine = *boss->BossFsmController;
    // A dead boss also passes `NeedHealing`, hence the test for life. The test of the state keeps
    // the change from being requested again on each frame while the health is still low.
    if (IsAlive() && NeedHealing() && !machine.IsCurrentState(FSMBehaviour::Heal)) {
        machine.ChangeFSM(FSMBehaviour::Heal);
    }
}

void BossHealth::HandleDeath() {
    OnDie.Raise(*this);
    const auto winAndVanish = [this] {
        Velmora::GetService<GameService>()->WinGame();
        Object().SetActive(false);
    };
    DelayMethod::DelayConstTime(*this, winAndVanish, kBossDeathTime);
}

ThrowableHealth* ThrowableHealth::Init(ThrowableObject& /*owner*/) {
    // A block has no level of its own, and 1 makes its maximum equal to `DefaultHealth`.
    BeginLife(1);
    return this;
}

void ThrowableHealth::EachFrame() {
    if (currentHealth < 0) Die();
}

void ThrowableHealth::ReactToHit() {
    tween::ShakePosition(*Variant, kBlockShakeTime, kBlockShake).SetLoops(2).SetEase(Ease::Linear);
}

void ThrowableHealth::ShowHit() {
    PlayEffect(hitParticle, Position(), kBlockHitEffectTime);
}

void ThrowableHealth::HandleDeath() {
    OnDie.Raise(*this);
    Pool().Return(Object());
}
