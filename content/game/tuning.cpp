/*
 * Fills tuning records from JSON and rejects numbers that break the game's rules. Each reader
 * first writes the fields into a record that already holds its defaults and only then checks it,
 * so a default is held to the same rules as a value from the file. Where a table needs one row per
 * level, the level limit is read before the table or passed in by the caller.
 */
#include "content/game/tuning.h"

#include "content/sprites.h"
#include "game/ai/enemy_spawner.h"
#include "game/characters/held_weapons.h"

namespace content {

namespace {

void ReadScaling(const Json& json, AttackScaling& scaling) {
    json.Read("defaultDamage", scaling.defaultDamage);
    json.Read("damageIncreaseMultiplier", scaling.damageIncreaseMultiplier);
    json.Read("damageIncreaseAmount", scaling.damageIncreaseAmount);
    json.Read("defaultAttackRate", scaling.defaultAttackRate);
    json.Read("attackRateDecreaseMultiplier", scaling.attackRateDecreaseMultiplier);
    json.Read("attackRateDecreaseAmount", scaling.attackRateDecreaseAmount);
}

// With `rowsNeeded` at 0 the table may be empty, but rows that are present still may not be
// negative; zero is accepted. Extra rows are accepted too.
template <class T>
void ReadTable(const Json& json, const std::string& key, std::vector<T>& table, int rowsNeeded) {
    json.Read(key, table);
    json.Require(std::ssize(table) >= rowsNeeded, key, "must list at least " + std::to_string(rowsNeeded));
    json.Require(std::ranges::all_of(table, [](T row) { return row >= 0; }), key, "must list nothing below 0");
}

}  // namespace

// Looks at the value already in the record, so it has to run after ReadScaling.
void RequireAttackInterval(const Json& json, const AttackScaling& scaling) {
    json.Require(scaling.defaultAttackRate > 0, "defaultAttackRate", "must be above 0");
}

void ReadRecord(const Json& json, CharacterSO& record) {
    ReadPositive(json, "MaxLevel", record.MaxLevel);
}

void ReadRecord(const Json& json, EnemySO& record) {
    // The cast selects the CharacterSO overload; without it this function would call itself
    // without end. It also has to come first, as it reads the MaxLevel that the row count below
    // depends on.
    ReadRecord(json, static_cast<CharacterSO&>(record));
    ReadScaling(json, record);
    json.Read("setByHand", record.setByHand);
    // Set by hand with a MaxLevel of 10, both tables need at least 10 rows; otherwise they may be
    // left out.
    const int rows = record.setByHand ? record.MaxLevel : 0;
    ReadTable(json, "DefaultDamages", record.DefaultDamages, rows);
    ReadTable(json, "AttackRates", record.AttackRates, rows);
}

void ReadRecord(const Json& json, CurrencySO& record) {
    json.Read("DefaultCurrency", record.DefaultCurrency);
    json.Read("earnAmount", record.earnAmount);
    ReadPositive(json, "earnRate", record.earnRate);
    json.Read("earnByMultiplying", record.earnByMultiplying);
    json.Read("setByHand", record.setByHand);
    ReadTable(json, "earnAmountEveryMinute", record.earnAmountEveryMinute, record.setByHand ? 1 : 0);
}

// The check below goes by the record's dynamic type, so the caller must already have created the
// record of the right kind.
void ReadRecord(const Json& json, WeaponSO& record) {
    ReadScaling(json, record);
    // Every weapon but the flamethrower, which burns on every call, waits that long between its shots.
    if (dynamic_cast<const FlameThrowerWeaponSO*>(&record) == nullptr) RequireAttackInterval(json, record);
    ReadPositive(json, "Speed", record.Speed);
    ReadPositive(json, "TriggerRadius", record.TriggerRadius);
}

void ReadRecord(const Json& json, PropellerTrapSO& record) {
    json.Read("DefaultDamage", record.DefaultDamage);
    json.Read("damageMultiplier", record.damageMultiplier);
    json.Read("damageIncreaseAmount", record.damageIncreaseAmount);
    json.Read("DefaultDamageTickRate", record.DefaultDamageTickRate);
    json.Read("damageTickRateMultiplier", record.damageTickRateMultiplier);
    json.Read("damageTickRateDecreaseAmount", record.damageTickRateDecreaseAmount);
    ReadPositive(json, "AnimationInterval", record.AnimationInterval);
}

void ReadRecord(const Json& json, UpgradableObjectSO& record) {
    record.UpgradableName = json["UpgradableName"].As<std::string>();
    record.UpgradableSprite = LoadSprite(json["UpgradableSprite"]);
    ReadPositive(json, "MaxLevel", record.MaxLevel);
    // One cost for each level: a MaxLevel of 5 needs at least five.
    ReadTable(json, "UpgradeCosts", record.UpgradeCosts, record.MaxLevel);
}

void ReadRecord(const Json& json, EnemySpawnSO& record) {
    ReadPositive(json, "SpawnRate", record.SpawnRate);
    ReadPositive(json, "WaveSpawnRate", record.WaveSpawnRate);
    ReadTable(json, "WaveCount", record.WaveCount, 1);
}

void ReadHealth(const Json& json, HealthSO& record, int maxLevel) {
    ReadPositive(json, "DefaultHealth", record.DefaultHealth);
    json.Read("HealthIncreaseMultiplier", record.HealthIncreaseMultiplier);
    json.Read("HealthIncreaseAmount", record.HealthIncreaseAmount);
    // The next check looks at `maxLevel` alone, which can stand for the lower levels only if
    // health never falls from one level to the next.
    json.Require(record.GetIncreaseAmount() >= 0, "HealthIncreaseAmount", "must not take health away");
    json.Require(record.GetMaxHealth(maxLevel) <= kLethalDamage, "DefaultHealth",
                 "must stay at or below 999 at every level, or the match could not end");
}

void ReadHelperPrices(const Json& json, HelperBuySO& record, int maxLevel) {
    ReadPositive(json, "defaultBuyCost", record.defaultBuyCost);
    json.Read("setByHand", record.setByHand);
    // Prices set by hand for a `maxLevel` of 4 need at least four rows.
    ReadTable(json, "costs", record.costs, record.setByHand ? maxLevel : 0);
}

}  // namespace content
