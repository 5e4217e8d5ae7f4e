/*
 * Moves the characters through their `NavAgent` and feeds the animation a walk value between 0 and
 * 1. The player is pushed along by the joystick on each frame; the other kinds are given a point
 * and leave the way there to the agent. For those, setting a destination raises `targetMoveValue`
 * to 1, arrival drops it to 0, and `SmoothMoveValue` eases the shown value toward it. Death stops
 * the agent through a handler of `OnDie`.
 */
#include "game/characters/movement.h"

#include "framework/core/delay_method.h"
#include "framework/core/game_service.h"
#include "game/arena/throw_controllers.h"
#include "game/characters/animation_controllers.h"
#include "game/characters/facing.h"
#include "game/characters/weapon_controllers.h"
#include "platform/ui/controls.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

constexpr float kPlayerSmoothing = 15;
constexpr float kOpponentSmoothing = 5;
constexpr float kHelperSmoothing = 1;
constexpr float kEnemySmoothing = 2;
constexpr float kBossSmoothing = 15;

constexpr float kEnemyReactionTime = 0.1f;
constexpr float kBossRunFactor = 3;

}  // namespace

CharacterMovement* CharacterMovement::Init(CharacterBase& owner) {
    Agent = GetComponent<NavAgent>();
    characterBase = &owner;
    // `currentMoveSpeed` starts at the default and is the value that changes later;
    // `defaultMoveSpeed` is what `EnableMovement` restores.
    Agent->speed = currentMoveSpeed = defaultMoveSpeed;
    return this;
}

void CharacterMovement::AtFirstFrame() {
    characterBase->Health->OnDie.Add(this, &CharacterMovement::DisableMovement);
}

void CharacterMovement::DisableMovement(IDamagable& /*dying*/) {
    Agent->SetEnabled(false);
    currentMoveSpeed = 0;
}

void CharacterMovement::EnableMovement() {
    Agent->SetEnabled(true);
    currentMoveSpeed = defaultMoveSpeed;
}

void CharacterMovement::SmoothMoveValue(float target, float rate) {
    // Closes a share of the gap on each frame. At a rate of 5 and a frame of 0.02 s the share is
    // 0.1, so 0 goes to 0.1 and then 0.19 on the way to 1. Clamping the share keeps a long frame
    // from overshooting the target.
    currentMoveValue = Clamp01(currentMoveValue + (target - currentMoveValue) * Clamp01(rate * FrameTime()));
    characterBase->CharacterAnimationController->SetFloat(AnimationKeys::Move, currentMoveValue);
}

bool PlayerMovement::IsMoving() const {
    return joystick && joystick->Direction() != Vec2(0);
}

void PlayerMovement::AtFirstFrame() {
    // Keeps the base's subscription, which stops the player at death.
    CharacterMovement::AtFirstFrame();
    CharacterThrowController& thrower = *GetCharacterBase()->CharacterThrowController;
    thrower.OnGetThrowable.Add(this, &PlayerMovement::SetSpeedToThrowable);
    thrower.OnReleaseThrowable.Add(this, &PlayerMovement::SetSpeedToDefault);
    Velmora::GetService<GameService>()->OnPlayerRevive.Add(this, &PlayerMovement::HandleRevive);
}

void PlayerMovement::EachFrame() {
    if (!Agent->IsEnabled()) return;
    const Vec2 stick = joystick ? joystick->Direction() : Vec2(0);
    const Vec3 walkDirection(stick.x, 0, stick.y);
    // The product is the step for this frame: a full stick at speed 4 moves 0.08 in 0.02 s.
    Agent->Move(walkDirection * currentMoveSpeed * FrameTime());
    SmoothMoveValue(glm::length(stick), kPlayerSmoothing);
    // A stick at rest gives a zero vector, which has no direction to turn to. A standing player
    // therefore keeps its rotation, even with a target.
    if (IsMoving()) LookAtTarget(walkDirection);
}

void PlayerMovement::LookAtTarget(Vec3 walkDirection) {
    const Player& player = *GetCharacterBase();
    const IDamagable* target = player.PlayerWeaponController->CurrentTarget();
    player.GetPlayerAnimationController()->ChangeAnimationSpeed(target != nullptr);
    // The target takes precedence over the stick, so the player can walk backward while it faces
    // an enemy.
    const Vec3 look = target != nullptr ? Direction(Position(), target->OwnerPosition()) : walkDirection;
    TurnToward(Object(), LookRotation(look), defaultRotationSpeed);
}

void DestinationMovement::DisableMovement(IDamagable& dying) {
    CharacterMovement::DisableMovement(dying);
    if (switchesAgentUpdates) SetAgentUpdates(false);
}

void DestinationMovement::EnableMovement() {
    CharacterMovement::EnableMovement();
    if (switchesAgentUpdates) SetAgentUpdates(true);
}

void DestinationMovement::SetOff() {
    // Has to come first: after `DisableMovement` the current speed is 0, and the next line would
    // pass that on to the agent.
    EnableMovement();
    Agent->speed = currentMoveSpeed;
    targetMoveValue = 1;
}

void OpponentMovement::SetDestination(Vec3 point) {
    SetOff();
    Agent->SetDestination(point);
}

void OpponentMovement::EachFrame() {
    // Worked out afresh on each frame, so the 1 from `SetOff` lasts only if the agent has a path
    // and has not arrived.
    targetMoveValue = Agent->HasPath() && !IsAtDestination() ? 1 : 0;
    SmoothMoveValue(targetMoveValue, kOpponentSmoothing);
}

void HelperMovement::SetDestination(Vec3 point) {
    SetOff();
    Agent->SetDestination(point);
    // Skips the easing at the start. At a rate of 1, the value would cover only about 63% of the
    // way from 0 to 1 in the first second.
    currentMoveValue = 1;
}

void HelperMovement::EachFrame() {
    if (!Agent->IsEnabled()) return;
    if (IsAtDestination()) targetMoveValue = 0;
    SmoothMoveValue(targetMoveValue, kHelperSmoothing);
}

void EnemyMovement::SetDestination(Vec3 point) {
    SetOff();
    // Drops a repeat of the same point at the same moment, so that it does not queue a second
    // delayed call. The same point at a later time is queued again.
    if (Now() == latestRequestTime && point == latestRequest) return;
    latestRequestTime = Now();
    latestRequest = point;
    DelayMethod::DelayConstTime(
        *this, [this, point] { Agent->SetDestination(point); }, kEnemyReactionTime);
}

void EnemyMovement::EachFrame() {
    if (!Agent->HasPath() || IsAtDestination()) targetMoveValue = 0;
    SmoothMoveValue(targetMoveValue, kEnemySmoothing);
}

void BossMovement::SetDestination(Vec3 point) {
    Agent->SetDestination(point);
    Agent->speed = defaultMoveSpeed;
    targetMoveValue = 1;
}

void BossMovement::SetDestinationFast(Vec3 point) {
    SetDestination(point);
    // Has to follow `SetDestination`, which sets the speed back to the default.
    Agent->speed = kBossRunFactor * defaultMoveSpeed;
    currentMoveValue = 1;
}

void BossMovement::HandleDeathMovement(IDamagable& /*dying*/) {
    Agent->ResetPath();
    SetAgentUpdates(false);
}

void BossMovement::AtFirstFrame() {
    // The base's `AtFirstFrame` is not called, so this handler takes the place of
    // `DisableMovement`: the boss's agent stays enabled, but loses its path and its updates.
    characterBase->Health->OnDie.Add(this, &BossMovement::HandleDeathMovement);
}

void BossMovement::EachFrame() {
    // Stays 0 until the next `SetDestination`.
    if (IsAtDestination()) targetMoveValue = 0;
    SmoothMoveValue(targetMoveValue, kBossSmoothing);
}
