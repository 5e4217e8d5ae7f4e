#pragma once

#include "game/characters/character_kinds.h"
#include "platform/navigation/nav_agent.h"

namespace platform {
class Joystick;
}

/// Moves a character on its navigation agent, feeds its walk animation, and stops it when it dies.
class CharacterMovement : public CharacterPart {
public:
    float defaultMoveSpeed = 5;
    platform::NavAgent* Agent = nullptr;

    CharacterMovement* Init(CharacterBase& owner);
    virtual void DisableMovement(IDamagable& dying);
    virtual void EnableMovement();

protected:
    void AtFirstFrame() override;
    /// Eases the animator's `Move` toward `target`; `rate` is the fraction of the gap closed in a second.
    void SmoothMoveValue(float target, float rate);

    float currentMoveSpeed = 0;
    float currentMoveValue = 0;
};

/// Follows the joystick, and faces the weapon's target while it walks.
class PlayerMovement final : public PartOf<Player, CharacterMovement> {
public:
    float defaultRotationSpeed = 5;
    float throwableMoveSpeed = 7;
    platform::Ref<platform::Joystick> joystick;

    bool IsMoving() const;
    void SetSpeedToThrowable() { Agent->speed = currentMoveSpeed = throwableMoveSpeed; }
    void SetSpeedToDefault() { Agent->speed = currentMoveSpeed = defaultMoveSpeed; }
    void HandleRevive() { EnableMovement(); }

private:
    void AtFirstFrame() override;
    void EachFrame() override;
    void LookAtTarget(platform::Vec3 walkDirection);
};

/// Walks to the destinations that a state machine sets.
class DestinationMovement : public CharacterMovement {
public:
    /// False once it has arrived.
    bool IsMoving() const { return targetMoveValue != 0; }
    void DisableMovement(IDamagable& dying) override;
    void EnableMovement() override;

protected:
    bool IsAtDestination() const { return Agent->RemainingDistance() <= Agent->stoppingDistance; }
    void SetAgentUpdates(bool areOn) { Agent->updatePosition = Agent->updateRotation = areOn; }
    /// Switches movement on at walking speed, with a goal.
    void SetOff();

    float targetMoveValue = 0;
    /// Whether switching movement off and on also switches the agent's own updating of position and rotation.
    bool switchesAgentUpdates = true;
};

/// Counts as moving whenever its agent has somewhere left to go.
class OpponentMovement final : public PartOf<Opponent, DestinationMovement> {
public:
    void SetDestination(platform::Vec3 point);

private:
    void EachFrame() override;
};

/// Sets off with its walk animation at full weight.
class HelperMovement final : public PartOf<Helper, DestinationMovement> {
public:
    void SetDestination(platform::Vec3 point);

private:
    void EachFrame() override;
};

/// Reacts to each destination a moment late.
class EnemyMovement final : public PartOf<SimpleEnemy, DestinationMovement> {
public:
    void SetDestination(platform::Vec3 point);

private:
    void EachFrame() override;
    /// The delayed calls end with it.
    void WhenDisabled() override { latestRequestTime = -1; }

    /// The latest delayed destination: asked for again while the clock stands still, as it does while the game is
    /// paused, it is already on its way, and another delayed call in every frame would pile up until the clock moves.
    double latestRequestTime = -1;
    platform::Vec3 latestRequest{0};
};

/// Can also run, and keeps its agent on when it dies. Switched off and on, it leaves the agent's own updating alone.
class BossMovement final : public PartOf<Boss, DestinationMovement> {
public:
    BossMovement() { switchesAgentUpdates = false; }
    void SetDestination(platform::Vec3 point);
    void SetDestinationFast(platform::Vec3 point);
    void HandleDeathMovement(IDamagable& dying);

private:
    void AtFirstFrame() override;
    void EachFrame() override;
};
