#pragma once

#include <array>

#include "game/ai/enemy_attack_controller.h"

/// Chooses the boss's room, the player's first and then any at intervals, and deals its three kinds of hit.
class BossAttackController final : public PartOf<Boss, EnemyAttackControllerBase> {
public:
    static constexpr double ChangeRate = 30;  ///< Seconds from one choice of room to the next.

    float specialAttackRange = 10;
    platform::LayerMask targetLayers;
    /// Raised by the attack state, with the owner of the attacked room.
    platform::Event<CharacterBase*> OnStartAttack;
    platform::Event<> OnEndAttack;

    double LastChangeTime() const { return lastChangeTime; }

    void FindNewTarget() override { SetRandomTarget(); }
    void SetRandomTarget();
    void FindNewTargetInCurrentRoom();
    void RemoveTarget(IDamagable& dying) override;

    /// Hits the current target.
    void HandleAttackAnimation() override;
    /// Hits all around: characters hard, blocks lightly.
    void SpecialAttack();
    /// Hits all around, each as hard as the current target would be hit.
    void HeavySpecialAttack();

private:
    void AtFirstFrame() override;
    void EachFrame() override;
    float NormalDamage() const;
    template <class DamageRule>
    void HitArea(DamageRule damageFor);

    std::array<platform::Collider*, 10> specialAttackTargets{};
    double lastChangeTime = 0;
    int targetIndex = 0;  ///< The choices of room that have found a target.
    platform::Ref<RoomBase> currentRoom;
};
