/*
 * Builds cannon and minigun turrets, spawns enemies at chosen distances and watches wounds, money
 * and cannonballs. EachTurretTest holds both kinds to the same rules, while the TurretTest cases
 * follow a single cannonball from launch to landing and into its next use. Tests that count hits
 * go through BuildTunedTurret, whose fixed damage and interval make the totals predictable.
 */
#include "game/characters/turrets.h"

#include "game/arena/upgrade_spots.h"
#include "game/characters/projectiles.h"
#include "tests/game/characters/combat_test.h"

using namespace platform;

namespace {

class TurretTest : public CombatTest {
protected:
    TurretUpgradeController& BuildTurret(const std::string& kind, Vec3 site) {
        return BuildAt<TurretUpgradeController>("buildings/" + kind, site);
    }

    /// A first-level turret that deals 10 a shot, once a second.
    MountedAttackController& BuildTunedTurret(const std::string& kind, Vec3 site) {
        auto& controller = *BuildTurret(kind, site).GetComponentInChildren<MountedAttackController>();
        SetAttack(Tune(controller.WeaponSo), 10, 1);
        return controller;
    }

    // Gives the first ball in flight, or null if none appears before RunUntil gives up, so callers
    // check the result before they use it.
    CannonBall* AwaitBall() {
        return RunUntil([] { return !Running<CannonBall>().empty(); }) ? Running<CannonBall>().front() : nullptr;
    }
};

class EachTurretTest : public TurretTest, public testing::WithParamInterface<std::string> {};

TEST_P(EachTurretTest, EveryLevelStandsAloneKillsNearAndFarAndPaysTheOwner) {
    SetEnemyHealth(10);
    const TurretUpgradeController& building = BuildTurret(GetParam(), At(0, 3));
    UpgradableTurret& spot = *building.UpgradableTurret;
    for (int level = 1; level <= spot.UpgradableObjectSo->MaxLevel; ++level) {
        if (level > 1) spot.Upgrade();
        Run(0.5);
        // Levels count from 1 but the list from 0, so level 1 is turrets[0].
        Turret* shown = building.turrets[level - 1];
        // Exactly one turret may be found, so the previous level's must have gone when the next
        // one came.
        EXPECT_THAT(building.Object().GetComponentsInChildren<Turret>(), testing::ElementsAre(shown));
        EXPECT_EQ(shown->Object().LocalScale(), Vec3(1));

        // Tries a close target and one just inside the turret's own trigger radius, which is read
        // afresh for each level.
        for (const float distance : {2.5f, shown->WeaponAttackController->WeaponSo->TriggerRadius - 0.1f}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " at " << distance);
            const int money = Money();
            const SimpleEnemy& enemy = SpawnEnemy(At(distance, 3));
            EXPECT_TRUE(RunUntil([&] { return !enemy.Health->IsAlive(); }));
            EXPECT_EQ(Money(), money + 1);
        }
    }
    // Once the highest level is reached there is nothing left to buy, and the spot is switched
    // off.
    EXPECT_FALSE(spot.Object().IsActive());
}

TEST_P(EachTurretTest, SwingsRoundAndFiresOneShotAnInterval) {
    const MountedAttackController& turret = BuildTunedTurret(GetParam(), At(0, 3));
    const SimpleEnemy& enemy = SpawnEnemy(At(-6, 3));
    ASSERT_TRUE(RunUntil([&] { return Wounds(enemy) > 0; }));
    // Hits fall at about 0, 1 and 2 seconds after the first wound, which makes 3 times 10. At 2.7
    // the fourth is still 0.3 seconds away.
    Run(2.7);
    EXPECT_EQ(Wounds(enemy), 30);
    EXPECT_LT(glm::distance(turret.turretFBX->Forward(), Vec3(-1, 0, 0)), 0.01f);
}

TEST_P(EachTurretTest, OnlyTheMinigunFightsOnForADeadOwner) {
    BuildTunedTurret(GetParam(), At(0, 3));
    Kill(ThePlayer());
    const SimpleEnemy& enemy = SpawnEnemy(At(6, 3));
    Run(3);
    // One comparison covers both kinds: the minigun must have wounded the enemy, and the cannon
    // must not.
    EXPECT_EQ(Wounds(enemy) > 0, GetParam() == "minigun");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachTurretTest, testing::Values("cannon", "minigun"),
                         [](const auto& test) { return test.param; });

TEST_F(TurretTest, CannonFiresNothingAtATargetThatLeftDuringItsClip) {
    const MountedAttackController& cannon = BuildTunedTurret("cannon", At(0, 3));
    SimpleEnemy& enemy = SpawnEnemy(At(6, 3));
    // The cannon is already busy with its attack here, so the target leaves after the attack began
    // and before a ball exists.
    ASSERT_FALSE(cannon.CanFire());
    Teleport(enemy, At(100, 3));
    EXPECT_FALSE(RunUntil([] { return !Running<CannonBall>().empty(); }, 1));
}

TEST_F(TurretTest, BallLandsHarmlesslyWhereItsTargetStood) {
    BuildTunedTurret("cannon", At(0, 3));
    SimpleEnemy& enemy = SpawnEnemy(At(6, 3));
    const CannonBall* ball = AwaitBall();
    ASSERT_NE(ball, nullptr);
    Teleport(enemy, At(100, 3));
    ASSERT_TRUE(RunUntil([&] { return !ball->Object().IsActive(); }));
    // The ball flies to the point one unit above where the enemy stood at launch, and does not
    // follow it.
    EXPECT_LT(glm::distance(ball->Position(), At(6, 3) + kUp), 0.01f);
    EXPECT_EQ(Wounds(enemy), 0);
}

TEST_F(TurretTest, BallThatHitEarlyForgetsItsOldArc) {
    MountedAttackController& cannon = BuildTunedTurret("cannon", At(0, 3));
    // With 100 seconds between shots, the second ball comes from the direct call to Fire and not
    // from the cannon's own clock.
    SetAttack(Tune(cannon.WeaponSo), 10, 100);
    // The cast is unchecked and relies on a turret's record being a TurretSO.
    Tune(static_cast<const TurretSO*>(cannon.WeaponSo)).TargetTime = 2;
    SimpleEnemy& enemy = SpawnEnemy(At(6, 3));
    cannon.Fire(nullptr);
    const CannonBall* ball = AwaitBall();
    ASSERT_TRUE(RunUntil([&] { return Wounds(enemy) == 10; }));

    Teleport(enemy, At(-6, 3));
    cannon.Fire(nullptr);
    // The same ball must be reused. If its old arc still steered it, it would head for +6 while
    // the enemy now stands at -6.
    ASSERT_EQ(AwaitBall(), ball);
    EXPECT_TRUE(RunUntil([&] { return Wounds(enemy) == 20; }, 2));
}

}  // namespace
