#pragma once

#include "platform/animation/animator.h"

class BossAttackController;
class EnemyAttackControllerBase;
class HelperPlatformController;
class MiniGunAttackController;
class Opponent;
class Player;
class Turret;

/// Sits beside a model's animator, and forwards its clip events to the `Served` component above it.
template <class Served>
class AnimationEventBridge : public platform::Component {
protected:
    template <class Bridge>
    void Forward(std::string_view clipEvent, void (Bridge::*method)()) {
        served = GetComponentInParent<Served>();
        GetComponent<platform::Animator>()->ClipEvent(clipEvent).Add(static_cast<Bridge*>(this), method);
    }

    Served* served = nullptr;
};

/// Lets go of the player's block at the throw clip's release.
class PlayerAnimationEventHandler final : public AnimationEventBridge<Player> {
public:
    void Throw();

private:
    void WhenCreated() override;
};

/// Lets go of an opponent's block at the throw clip's release.
class OpponentAnimationEventHandler final : public AnimationEventBridge<Opponent> {
public:
    void Throw();

private:
    void WhenCreated() override;
};

/// Lands a wave enemy's blow.
class EnemyAnimationEventHandler final : public AnimationEventBridge<EnemyAttackControllerBase> {
public:
    void Attack();

private:
    void WhenCreated() override;
};

/// Lands each of the boss's three kinds of blow.
class BossAnimationEventHandler final : public AnimationEventBridge<BossAttackController> {
public:
    void Attack();
    void SpecialAttack();
    void HeavySpecialAttack();

private:
    void WhenCreated() override;
};

/// Tells a helper platform how far its tank has opened.
class HelperTankAnimationEventHandler final : public AnimationEventBridge<HelperPlatformController> {
public:
    void SpawnHelper();
    void HandleTankOpenEnded();
    void DisableHelperInTank();
    void EnableHelperInTank();

private:
    void WhenCreated() override;
};

/// Fires a shot beyond the minigun's own pace, for a clip that asks for one.
class MinigunAnimationEventHandler final : public AnimationEventBridge<MiniGunAttackController> {
public:
    void Fire();

private:
    void WhenCreated() override;
};

/// Launches the cannon's ball.
class TurretAnimationEventHandler final : public AnimationEventBridge<Turret> {
public:
    void Fire();

private:
    void WhenCreated() override;
};
