#pragma once

#include "content/game/weapons.h"
#include "game/arena/character_currency.h"

/// The records of the five kinds of character. Each holds the template that it describes.
namespace content {

/// What the records of all kinds hold. `Tuning` is `CharacterSO` or `EnemySO`.
template <class Tuning>
struct CharacterRecord : platform::Record {
    const platform::Model* model = nullptr;
    Tuning tuning;
    HealthSO health;
    float defaultMoveSpeed = 5;
};

/// The player, or an opponent.
struct ContestantRecord : CharacterRecord<CharacterSO> {
    CurrencySO currency;
    const ArsenalRecord* arsenal = nullptr;
    float throwRadius = 0;
};

struct PlayerRecord final : ContestantRecord {
    float defaultRotationSpeed = 5;
    float throwableMoveSpeed = 7;
    platform::Template<Player> source;
};

struct OpponentRecord final : ContestantRecord {
    platform::Template<Opponent> source;
};

struct HelperRecord final : CharacterRecord<CharacterSO> {
    const HeldWeaponRecord* weapon = nullptr;
    platform::Template<Helper> source;
};

struct EnemyRecord final : CharacterRecord<EnemySO> {
    platform::Template<SimpleEnemy> source;
};

struct BossRecord final : CharacterRecord<EnemySO> {
    float HealAmount = 0;
    float specialAttackRange = 10;
    void (*addAnimationController)(platform::SceneObject&) = nullptr;
    platform::Template<Boss> source;
};

void ReadRecord(const Json& json, PlayerRecord& record);
void ReadRecord(const Json& json, OpponentRecord& record);
void ReadRecord(const Json& json, HelperRecord& record);
void ReadRecord(const Json& json, EnemyRecord& record);
void ReadRecord(const Json& json, BossRecord& record);

}  // namespace content
