/*
 * Puts real trap buildings into a match, moves characters in and out of them and counts the
 * wounds. BuildTrap sets the damage to 1, so a wound count is also a hit count. The parameterised
 * tests demand the same of the nail, propeller and flame traps, while the plain ones pin what a
 * single kind does. Time passes between the checks, so their order matters.
 */
#include "game/characters/traps.h"

#include "tests/game/characters/combat_test.h"

using namespace platform;

namespace {

class TrapTest : public CombatTest {
protected:
    static Vec3 Inside() { return At(0, 4); }
    static Vec3 Outside() { return At(0, -4); }

    /// A trap that deals 1 a hit, and ticks once a second.
    template <class Kind = Trap>
    Kind& BuildTrap(const std::string& kind) {
        Trap& trap = *BuildAt<TrapUpgradeController>("buildings/" + kind + "_trap", Inside()).traps.front();
        PropellerTrapSO& record = Tune(trap.TrapSo);
        record.DefaultDamage = record.DefaultDamageTickRate = 1;
        // With both increases at zero, the damage and the interval stay at 1 whatever the trap's
        // level.
        record.damageIncreaseAmount = record.damageTickRateDecreaseAmount = 0;
        // Throws std::bad_cast if the building's trap is not of the kind asked for.
        return dynamic_cast<Kind&>(trap);
    }
};

class EachTrapTest : public TrapTest, public testing::WithParamInterface<std::string> {};

TEST_P(EachTrapTest, HitsAnEnemyOnEntryAndOnEachTickUntilItLeaves) {
    BuildTrap(GetParam());
    SimpleEnemy& enemy = SpawnEnemy(Inside());
    EXPECT_EQ(Wounds(enemy), 1);
    // The first tick gets a little slack, 1.1 seconds, but the one after it must follow a second
    // later.
    ASSERT_TRUE(RunUntil([&] { return Wounds(enemy) == 2; }, 1.1));
    EXPECT_TRUE(HappensAfter(1, [&] { return Wounds(enemy) == 3; }));

    Teleport(enemy, Outside());
    // Two more seconds would add two more hits if the trap still held on to the enemy.
    Run(2);
    EXPECT_EQ(Wounds(enemy), 3);
}

TEST_P(EachTrapTest, SparesTheBossAndThePlayer) {
    BuildTrap(GetParam());
    const Boss& boss = SpawnStillBoss(Inside());
    Teleport(ThePlayer(), Inside());
    Run(2);
    EXPECT_EQ(Wounds(boss), 0);
    EXPECT_EQ(Wounds(ThePlayer()), 0);
}

TEST_P(EachTrapTest, LeavesTheNextLifeOfAnEnemyThatDiedInItAlone) {
    BuildTrap(GetParam());
    SimpleEnemy& enemy = SpawnEnemy(Inside());
    Kill(enemy);
    Run(3.1);
    // The enemy must be the very same object, or a claim the trap still had on its former life
    // would go unnoticed.
    ASSERT_EQ(&SpawnEnemy(Outside()), &enemy);
    Run(2);
    EXPECT_EQ(Wounds(enemy), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachTrapTest, testing::Values("nail", "propeller", "flame"),
                         [](const auto& test) { return test.param; });

TEST_F(TrapTest, TicksOnlyTheLatestEnemyAndNobodyOnceAnyHasLeft) {
    BuildTrap("propeller");
    SimpleEnemy& first = SpawnEnemy(Inside());
    const SimpleEnemy& second = SpawnEnemy(Inside());
    // The propeller's clock starts afresh with each entry.
    EXPECT_TRUE(HappensAfter(1, [&] { return Wounds(second) == 2; }));
    // One hit on entry and no tick, because the second entry took the first enemy's place.
    EXPECT_EQ(Wounds(first), 1);

    Teleport(first, Outside());
    Run(2);
    // The second enemy is still inside, yet the first one's departure ended its ticks too.
    EXPECT_EQ(Wounds(second), 2);
}

TEST_F(TrapTest, FlameFlaresUntilItsEnemyLeavesOrDies) {
    const auto& trap = BuildTrap<FlameThrowerTrap>("flame");
    const auto isFlaring = [&] {
        // Each call also checks that exactly one of the two effects is playing.
        EXPECT_NE(trap.workingParticle->IsPlaying(), trap.idleParticle->IsPlaying());
        return trap.workingParticle->IsPlaying();
    };
    EXPECT_FALSE(isFlaring());
    SimpleEnemy& enemy = SpawnEnemy(Inside());
    EXPECT_TRUE(isFlaring());
    Teleport(enemy, Outside());
    EXPECT_FALSE(isFlaring());
    Teleport(enemy, Inside());
    Kill(enemy);
    EXPECT_FALSE(isFlaring());

    SetEnemyHealth(1);
    // With 1 health the entry hit already kills during the spawn, so no flame may be left burning.
    EXPECT_FALSE(SpawnEnemy(Inside()).Health->IsAlive());
    EXPECT_FALSE(isFlaring());
}

TEST_F(TrapTest, NailsPumpWithNobodyInside) {
    const auto& trap = BuildTrap<NailTrap>("nail");
    ASSERT_FALSE(trap.trapNails.empty());
    // Open, closed and open again proves a whole cycle, not just one move.
    for (const float height : {trap.openHeight, trap.closeHeight, trap.openHeight}) {
        EXPECT_TRUE(RunUntil([&] { return std::abs(trap.trapNails.back()->LocalPosition().y - height) < 0.01f; }));
    }
}

TEST_F(TrapTest, BladeSpinsWithNobodyInside) {
    const auto& trap = BuildTrap<PropellerTrap>("propeller");
    const Vec3 before = trap.propeller->Forward();
    // Time for a quarter turn at rotateSpeed degrees a second: 180 would give half a second. The
    // 0.15 allowed between the unit vectors is about 8.6 degrees.
    Run(90 / trap.rotateSpeed);
    EXPECT_LT(glm::distance(trap.propeller->Forward(), Yaw(90) * before), 0.15f);
}

}  // namespace
