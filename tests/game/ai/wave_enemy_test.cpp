/*
 * Sends wave enemies against the player's room and checks whom they target, how far they reach and
 * how they get past a barricade; a last test times the navigation rebuilds that barricade changes
 * cause. Enemies choose targets on a six-second rhythm, so `SetUp` first runs out the opening wait
 * and `SpawnHunter` asks for a target directly. The player is toughened so that it outlives the
 * attacks.
 */
#include "game/ai/enemy_attack_controller.h"
#include "game/ai/nav_mesh_controllers.h"
#include "game/arena/barricade.h"
#include "game/arena/room_targets.h"
#include "game/arena/room_throwables_handler.h"
#include "game/characters/health.h"
#include "platform/navigation/nav_agent.h"
#include "tests/game/ai/ai_test.h"

using namespace platform;

namespace {

using State = FSMBehaviour;

class WaveEnemyTest : public AiTest {
protected:
    void SetUp() override {
        StartQuietMatch();
        Toughen(ThePlayer());
        Run(6);  // No target is chosen in the application's first six seconds.
    }

    static IDamagable* TargetOf(const SimpleEnemy& enemy) { return enemy.SimpleEnemyAttackController->CurrentTarget(); }

    /// An enemy that has chosen its target in the player's room.
    SimpleEnemy& SpawnHunter(Vec3 position) {
        SimpleEnemy& enemy = SpawnEnemy(position, true);
        enemy.SimpleEnemyAttackController->FindNewTarget();
        return enemy;
    }

    static bool IsInside(const SimpleEnemy& enemy) {
        // Negative on the room's side of the door: 5 units outside gives 5, 2 units inside gives
        // -2.
        return glm::dot(enemy.Position() - OutsideDoor(PlayersRoom(), 0), PlayersRoom().Object().Forward()) < 0;
    }
};

TEST_F(WaveEnemyTest, WalksInThroughAnOpenDoorAndHitsAtItsRecordsPace) {
    const SimpleEnemy& enemy = SpawnHunter(OutsideDoor(PlayersRoom(), 5));
    const IDamagable& player = *ThePlayer().Health;
    // Returns the moment of the hit, so the difference between two calls is the pace of attack.
    const auto runUntilHit = [&] {
        const float before = player.CurrentHealth();
        EXPECT_TRUE(RunUntil([&] { return player.CurrentHealth() < before; }));
        EXPECT_NEAR(before - player.CurrentHealth(), enemy.GetCharacterSo()->Damage(enemy.GetLevel()), 0.02);
        return Now();
    };
    const double first = runUntilHit();
    EXPECT_LE(glm::distance(enemy.Position(), ThePlayer().Position()), 3);
    EXPECT_NEAR(runUntilHit() - first, enemy.GetCharacterSo()->AttackRate(enemy.GetLevel()), 0.25);
}

TEST_F(WaveEnemyTest, ReachIsThreeUnitsWhateverTheHeight) {
    SimpleEnemy& enemy = SpawnHunter(ThePlayer().Position() + kRight * 5.0f);
    // Switched off so that the player stays where it is put, 2 units above the enemy's level.
    ThePlayer().GetComponent<NavAgent>()->SetEnabled(false);
    for (const float gap : {2.95f, 3.05f}) {
        ThePlayer().Object().SetPosition(enemy.Position() + Vec3(-gap, 2, 0));
        Send(enemy, State::Attack);
        Step();
        // With a gap of 2.95 the full distance is about 3.56, yet the enemy attacks: the flat
        // distance decides.
        EXPECT_EQ(IsIn(enemy, State::Attack), gap < 3);
    }
}

TEST_F(WaveEnemyTest, HordeBreaksAClosedBarricadeFromTheTopBeforeItGetsIn) {
    CloseBarricade();
    float top = 0;
    for (const IDamagable* target : Targets().Damagables()) top = std::max(top, target->OwnerPosition().y);

    std::vector<SimpleEnemy*> horde;
    for (int i = 0; i < 8; ++i) {
        horde.push_back(&SpawnHunter(OutsideDoor(PlayersRoom(), 8)));
        // Several blocks may share the top height, so the height is compared and not the target
        // itself.
        EXPECT_EQ(TargetOf(*horde.back())->OwnerPosition().y, top);
    }
    ASSERT_TRUE(RunUntil([&] { return std::ranges::any_of(horde, [](auto* each) { return IsInside(*each); }); }, 300));
    EXPECT_FALSE(Barricade().IsBarricadeClosed());
}

TEST_F(WaveEnemyTest, IdlesFromItsTargetsDeathUntilItsNextChoice) {
    CloseBarricade();
    const double spawnTime = Now();
    const SimpleEnemy& enemy = SpawnHunter(OutsideDoor(PlayersRoom(), 3));
    Run(2);
    Kill(*TargetOf(enemy));
    enemy.SimpleEnemyAttackController->HandleAttackAnimation();  // A swing that was under way hits nothing.
    Step();
    EXPECT_TRUE(IsIn(enemy, State::Idle));
    ASSERT_TRUE(RunUntil([&] { return !IsIn(enemy, State::Idle); }));
    // The next choice comes six seconds after the spawn. Neither the early choice in `SpawnHunter`
    // nor the death at two seconds shifts it, so the enemy idles for about four.
    EXPECT_NEAR(Now() - spawnTime, 6, 0.1);
}

TEST_F(WaveEnemyTest, DeathOfAFormerTargetsNextLifeLeavesItsTargetAlone) {
    IDamagable& block = *Throw(SnapSize::OneXOne).ThrowableHealth;
    const SimpleEnemy& enemy = SpawnEnemy(OutsideDoor(PlayersRoom(), 3));
    // A choice need not fall on the block at first, so it is repeated until it does.
    ASSERT_TRUE(RunUntil([&] {
        enemy.SimpleEnemyAttackController->FindNewTarget();
        return TargetOf(enemy) == &block;
    }));
    Kill(block);

    enemy.SimpleEnemyAttackController->FindNewTarget();
    // Stands in for the block dying again in a later life. An enemy still listening to it would
    // lose its new target, the player.
    block.OnDie.Raise(block);
    EXPECT_EQ(TargetOf(enemy), ThePlayer().Health);
}

using NavigationRebuildTest = WaveEnemyTest;

TEST_F(NavigationRebuildTest, EachBarricadeChangeGetsItsOwnRebuildOfAFewTiles) {
    const NavSurface& surface = *Map().GetComponent<NavSurface>();
    const std::array blocks{&Throw(SnapSize::OneXOne), &Throw(SnapSize::OneXOne)};
    // Lets the rebuilds caused by the two throws finish before counting starts.
    Run(1.2);
    const int before = surface.BuildCount();

    for (ThrowableObject* block : blocks) {
        Kill(*block->ThrowableHealth);
        Run(0.2);
    }
    // The blocks died at 0 and 0.2 seconds, and this ends at 1.05. The first rebuild comes by 1.15
    // and the second by 1.35, so each waits about 1.1 seconds from its own change and the two are
    // not merged.
    Run(0.65);
    EXPECT_EQ(surface.BuildCount(), before);
    Run(0.1);
    EXPECT_EQ(surface.BuildCount(), before + 1);
    EXPECT_THAT(surface.BakedTileCount(), testing::AllOf(testing::Gt(0), testing::Le(4)));
    Run(0.2);
    EXPECT_EQ(surface.BuildCount(), before + 2);
}

}  // namespace
