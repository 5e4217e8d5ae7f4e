/*
 * Checks how records turn a level into damage, attack interval and health, and how a character in
 * a match takes a new level or enters a room. The scaling tests need no scene, while the others
 * change the rival's records before setting its level.
 */
#include "game/characters/traps.h"
#include "game/characters/weapon.h"
#include "tests/game/characters/combat_test.h"

namespace {

TEST(ScalingTest, AttacksTakeTheirFirstStepAtLevelOneAndHealthAtLevelTwo) {
    WeaponSO weapon;
    weapon.defaultDamage = 4;
    weapon.defaultAttackRate = 0.5f;
    // The step counts from level one: 4 + 0.22 is 4.22 and 0.5 - 0.22 is 0.28. Nothing stops the
    // interval at zero, so level three gives 0.5 - 3 * 0.22 = -0.16.
    EXPECT_FLOAT_EQ(weapon.Damage(1), 4.22f);
    EXPECT_FLOAT_EQ(weapon.AttackRate(1), 0.28f);
    EXPECT_NEAR(weapon.AttackRate(3), -0.16f, 1e-5f);

    const PropellerTrapSO trap;
    EXPECT_FLOAT_EQ(trap.GetCurrentDamage(1), 6);
    EXPECT_FLOAT_EQ(trap.GetCurrentDamageTickRate(1), 0.89f);

    HealthSO health;
    health.DefaultHealth = 100;
    health.HealthIncreaseAmount = 10;
    health.HealthIncreaseMultiplier = 1.5f;
    EXPECT_EQ(health.GetMaxHealth(1), 100);
    // Health counts from level two, so level five has four steps of 10 * 1.5: 100 + 60.
    EXPECT_EQ(health.GetMaxHealth(5), 160);
}

TEST(ScalingTest, HandSetTableGivesItsNearestEntryOutsideItsLength) {
    EnemySO enemy;
    enemy.DefaultDamages = {4, 6, 9};
    enemy.AttackRates = {3, 2, 1};
    // The tables are ignored until setByHand is set, so this is still three steps of 0.22.
    EXPECT_FLOAT_EQ(enemy.Damage(3), 0.66f);

    enemy.setByHand = true;
    for (const auto& [level, damage, interval] : {std::tuple{0, 4, 3}, {1, 4, 3}, {2, 6, 2}, {3, 9, 1}, {8, 9, 1}}) {
        EXPECT_EQ(enemy.Damage(level), damage) << "at level " << level;
        EXPECT_EQ(enemy.AttackRate(level), interval) << "at level " << level;
    }
}

using CharacterTest = CombatTest;

TEST_F(CharacterTest, LevelStopsAtTheRecordsMaximumAndLeavesHealthAlone) {
    Opponent& opponent = Rival();
    Tune(opponent.CharacterSo).MaxLevel = 4;
    Tune(opponent.Health->HealthSo).HealthIncreaseAmount = 10;
    Tune(opponent.Health->HealthSo).HealthIncreaseMultiplier = 1;
    const float health = opponent.Health->MaxHealth;

    opponent.SetLevel(3);
    EXPECT_EQ(opponent.GetLevel(), 3);
    opponent.SetLevel(7);
    EXPECT_EQ(opponent.GetLevel(), 4);
    Step();
    // Three levels up would have added 30 if a new level raised the maximum.
    EXPECT_EQ(opponent.Health->MaxHealth, health);
}

TEST_F(CharacterTest, EveryEntryIsAnnouncedAndLeavingIsNot) {
    int entries = 0;
    ThePlayer().OnEnteredRoom.Add(&probe, [&] { ++entries; });
    for (const bool hasEntered : {true, true, false}) ThePlayer().SetHasEnteredRoom(hasEntered);
    EXPECT_EQ(entries, 2);
}

}  // namespace
