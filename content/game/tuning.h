#pragma once

#include "content/json.h"
#include "game/arena/character_currency.h"
#include "game/arena/helper_platform.h"
#include "game/arena/upgrade_spots.h"
#include "game/characters/traps.h"
#include "game/characters/weapon.h"

struct EnemySpawnSO;

/// Readers of the game's tuning numbers. A field that is left out keeps the code's default.
namespace content {

/// Reads a field that may be left out, and that must be above 0.
template <class T>
void ReadPositive(const Json& json, const std::string& key, T& target) {
    json.Read(key, target);
    json.Require(target > 0, key, "must be above 0");
}

/// For those that wait `defaultAttackRate` seconds between attacks, which at 0 would attack in every frame.
void RequireAttackInterval(const Json& json, const AttackScaling& scaling);

void ReadRecord(const Json& json, CharacterSO& record);
void ReadRecord(const Json& json, EnemySO& record);
void ReadRecord(const Json& json, CurrencySO& record);
void ReadRecord(const Json& json, WeaponSO& record);
void ReadRecord(const Json& json, PropellerTrapSO& record);
void ReadRecord(const Json& json, UpgradableObjectSO& record);
void ReadRecord(const Json& json, EnemySpawnSO& record);

/// Also checks that the lethal blow kills at every level up to `maxLevel`.
void ReadHealth(const Json& json, HealthSO& record, int maxLevel);
/// Also checks that there is a price for every level up to `maxLevel`.
void ReadHelperPrices(const Json& json, HelperBuySO& record, int maxLevel);

}  // namespace content
