/*
 * Runs the enemy spawner through simulated time and checks how many enemies come out, at which
 * level and in which room. `SetUp` hands it a record with short waves, after which a test switches
 * `CanSpawn` on or places enemies by hand. Results are read in two ways that must not be confused:
 * `Spawned` still counts the dead, while `GetEnemyList` drops a wave's enemy at its death.
 */
#include "tests/game/ai/ai_test.h"
#include "tests/support/allocations.h"

using namespace platform;
using namespace VelmoraGames;
using testing::ElementsAre;

namespace {

/// Waves of three and then five, a second apart, once spawning is switched on.
class EnemySpawnerTest : public AiTest {
protected:
    void SetUp() override {
        StartQuietMatch();
        waves = &Records().Create<EnemySpawnSO>("test");
        waves->WaveSpawnRate = 1;
        waves->SpawnRate = 0.1f;
        waves->WaveCount = {3, 5};
        Spawner().enemySpawnSo = waves;
        Run(waves->WaveSpawnRate);  // The first wave is not due sooner after the application's start.
    }

    static std::vector<SimpleEnemy*> Spawned() { return Spawner().spawnParent->GetComponentsInChildren<SimpleEnemy>(); }

    EnemySpawnSO* waves = nullptr;
};

TEST_F(EnemySpawnerTest, WavesGrowUntilTheLastRepeatsAndGoRoundTheRooms) {
    Spawner().CanSpawn = true;
    // Waves begin at about 0, 1 and 2 seconds and take under half a second each, so 3 + 5 + 5 = 13
    // enemies exist before a fourth wave is due.
    Run(2.9);
    std::vector<int> levels;
    for (const SimpleEnemy* enemy : Spawned()) {
        EXPECT_EQ(enemy->CharactersRoom, Map().Rooms[levels.size() % Map().Rooms.size()]);
        levels.push_back(enemy->GetLevel());
    }
    EXPECT_THAT(levels, ElementsAre(1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2));
}

TEST_F(EnemySpawnerTest, PlayersDeathHoldsBackNewWavesOnly) {
    Spawner().CanSpawn = true;
    Step();
    Game().PlayerDie();
    Run(3);
    EXPECT_EQ(Spawned().size(), 3U);
    Game().PlayerRevive();
    // A wave came due during the player's death, so one frame after the revival is enough for its
    // first enemy.
    Step();
    EXPECT_EQ(Spawned().size(), 4U);
}

TEST_F(EnemySpawnerTest, ListsAnEnemyFromAMomentAfterItsSpawnUntilItDies) {
    waves->SpawnRate = 0.3f;
    Spawner().CanSpawn = true;
    Step();
    EXPECT_TRUE(Spawner().GetEnemyList().empty());
    // It dies before it is listed and must not turn up later. By 0.5 seconds the second enemy, due
    // at 0.3, is listed, and the third, due at 0.6, does not exist yet.
    Kill(*Spawned().front());

    Run(0.5);
    IDamagable* second = Spawned().back()->Health;
    EXPECT_THAT(Spawner().GetEnemyList(), ElementsAre(second));
    Kill(*second);
    EXPECT_TRUE(Spawner().GetEnemyList().empty());
}

TEST_F(EnemySpawnerTest, FindsTheClosestStrictlyInRangeWithoutAllocating) {
    const IDamagable* first = SpawnEnemy(kRight * 4.0f).Health;
    const IDamagable* second = SpawnEnemy(kRight * -4.0f).Health;
    EXPECT_EQ(Spawner().GetClosestEnemyInRange(4, Vec3(0)), nullptr);
    // Both enemies are exactly 4 away, and the tie goes to the one spawned first.
    EXPECT_EQ(Spawner().GetClosestEnemyInRange(4.1f, Vec3(0)), first);
    EXPECT_EQ(Spawner().GetClosestEnemyInRange(9, -kRight), second);
    // Height counts: from 2 up, the distance is the root of 16 + 4, about 4.47.
    EXPECT_EQ(Spawner().GetClosestEnemyInRange(4.1f, kUp * 2.0f), nullptr);

    EXPECT_EQ(AllocationsOf([] { ClosestEnemyInRange(9, Vec3(0)); }), 0U);
    EXPECT_GT(AllocationsOf([] { Spawned(); }), 0U) << "The count itself is broken.";
}

TEST_F(EnemySpawnerTest, GamesEndStopsTheWaveAndKillsEveryone) {
    Spawner().SpawnRandomBoss();
    Spawner().CanSpawn = true;
    ASSERT_TRUE(RunUntil([] { return Spawned().size() == 2; }));
    Game().WinGame();
    Run(1.5);
    EXPECT_FALSE(TheBoss().Health->IsAlive());
    ASSERT_EQ(Spawned().size(), 2U);
    for (const SimpleEnemy* enemy : Spawned()) EXPECT_FALSE(enemy->Health->IsAlive());
}

TEST_F(EnemySpawnerTest, BossesDeathEndsTheWavesStampsTheSurvivorsAndWins) {
    Kill(Rival());
    const float rivalsTime = Rival().DeadTime;
    Spawner().SpawnRandomBoss();
    Spawner().CanSpawn = true;
    ASSERT_TRUE(RunUntil([] { return Spawner().GetEnemyList().size() == 2; }));

    IDamagable* boss = TheBoss().Health;
    Kill(*boss);
    // The dead boss stays listed, unlike the enemy that was listed beside it.
    EXPECT_THAT(Spawner().GetEnemyList(), ElementsAre(boss));
    EXPECT_EQ(ThePlayer().DeadTime, Map().LevelTime);
    EXPECT_EQ(Rival().DeadTime, rivalsTime);

    Run(1.5);
    EXPECT_EQ(Spawned().size(), 3U) << "The running wave ends, and no other starts.";
    Run(0.6);
    EXPECT_EQ(Game().GetCurrentGameState(), GameState::Won);
}

}  // namespace
