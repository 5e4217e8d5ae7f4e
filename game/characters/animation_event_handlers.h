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

class PlayerAnimationEventHandler final : public AnimationEventBridge<Player> {
public:
    void Throw();

private:
    void WhenCreated() override;
};

class OpponentAnimationEventHandler final : public AnimationEventBridge<Opponent> {
public:
    void Throw();

private:
    void WhenCreated() override;
};

class EnemyAnimationEventHandler final : public AnimationEventBridge<EnemyAttackControllerBase> {
public:
    void Attack();

private:
    void WhenCreated() override;
};

class BossAnimationEventHandler final : public AnimationEventBridge<BossAttackController> {
public:
    void Attack();
    void SpecialAttack();
    void HeavySpecialAttack();

private:
    void WhenCreated() override;
};

class HelperTankAnimationEventHandler final : public AnimationEventBridge<HelperPlatformController> {
public:
    void SpawnHelper();
    void HandleTankOpenEnded();
    void DisableHelperInTank();
    void EnableHelperInTank();

private:
    void WhenCreated() override;
};

class MinigunAnimationEventHandler final : public AnimationEventBridge<MiniGunAttackController> {
public:
    void Fire();

private:
    void WhenCreated() override;
};

class TurretAnimationEventHandler final : public AnimationEventBridge<Turret> {
public:
    void Fire();

private:
    void WhenCreated() override;
};
