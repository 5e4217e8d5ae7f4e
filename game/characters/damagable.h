#pragma once

#include "platform/scene/component.h"
#include "platform/scene/records.h"

/// How much health a target has at each level.
struct HealthSO final : platform::Record {
    int DefaultHealth = 0;
    float HealthIncreaseMultiplier = 0;
    float HealthIncreaseAmount = 0;

    float GetIncreaseAmount() const { return HealthIncreaseAmount * HealthIncreaseMultiplier; }
    float GetMaxHealth(int level) const { return GetIncreaseAmount() * (level - 1) + DefaultHealth; }
};

/// The blow that ends whatever the match has to clear away.
inline constexpr float kLethalDamage = 999;

/// Anything that can be attacked.
class IDamagable {
public:
    virtual ~IDamagable() = default;

    const HealthSO* HealthSo = nullptr;
    float MaxHealth = 0;
    /// Raised once in each life, with the dying target.
    platform::Event<IDamagable&> OnDie;

    virtual float CurrentHealth() const = 0;
    virtual platform::SceneObject& OwnerObject() const = 0;
    /// A dead target ignores it.
    virtual void TakeDamage(float damage) = 0;
    virtual void Die() = 0;

    bool IsAlive() const { return CurrentHealth() > 0; }
    platform::Vec3 OwnerPosition() const { return OwnerObject().Position(); }
};

using DamagableList = std::vector<platform::Ref<IDamagable>>;

/// Deals the lethal blow to each target. It takes a copy, because the dying leave the list that they came from.
inline void DestroyAll(DamagableList targets) {
    for (IDamagable* target : targets) {
        if (target != nullptr) target->TakeDamage(kLethalDamage);
    }
}

/// A target that can get its health back.
class IHealable {
public:
    virtual ~IHealable() = default;

    float HealAmount = 0;  ///< Per call of `Heal`.

    virtual void Heal() = 0;
};
