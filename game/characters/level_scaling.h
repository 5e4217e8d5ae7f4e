#pragma once

#include <algorithm>
#include <vector>

/// How an attacker's damage and its pause between attacks change with its level. Level 1 already takes one step.
struct AttackScaling {
    float defaultDamage = 0;
    float damageIncreaseMultiplier = 1.1f;
    float damageIncreaseAmount = 0.2f;
    float defaultAttackRate = 0;  ///< Seconds between attacks at level 0.
    float attackRateDecreaseMultiplier = 1.1f;
    float attackRateDecreaseAmount = 0.2f;

    float GetDamageIncreaseAmount() const { return damageIncreaseAmount * damageIncreaseMultiplier; }
    float GetAttackRateDecreaseAmount() const { return attackRateDecreaseAmount * attackRateDecreaseMultiplier; }
    float GetDamage(int level) const { return defaultDamage + GetDamageIncreaseAmount() * level; }
    /// It has no lower bound.
    float GetAttackRate(int level) const { return defaultAttackRate - GetAttackRateDecreaseAmount() * level; }
};

/// The entry of a hand-set table, or the nearest one for an index outside it.
template <class T>
T NearestEntry(const std::vector<T>& table, int index) {
    return table.empty() ? T{} : table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}
