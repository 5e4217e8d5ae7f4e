#include <benchmark/benchmark.h>

#include "content/boot.h"
#include "framework/core/level_service.h"
#include "game/ai/enemy_spawner.h"
#include "game/arena/scene_level_handler.h"
#include "game/hud/tutorial_manager.h"
#include "platform/log.h"
#include "platform/time/clock.h"
#include "tools/benchmarks/frame_timer.h"

using namespace platform;

namespace {

/// The real game in its largest arena, under a horde that is kept at one size. The horde's blows do no harm, so the
/// barricades stand and the match goes on; all else, the shooting and the dying included, is as in play.
class Siege {
public:
    explicit Siege(std::size_t hordeSize) {
        constexpr int kLastLevel = 5;
        constexpr double kBuildingTime = 90;
        constexpr double kMarchingTime = 20;

        VelmoraGames::LevelService().SetCurrentLevelNumber(kLastLevel);
        TutorialManager::SetHasCompletedTutorial(true);
        content::Boot({.assetsDir = VELMORA_ASSETS_DIR});
        while (CurrentLevel() == nullptr || !CurrentLevel()->EnemySpawner->CanSpawn) engine.Step(kFrameTime);

        spawner = CurrentLevel()->EnemySpawner;
        spawner->StopAllRoutines();  // The boss stays away.
        auto& oneEachFrame = Records().Create<EnemySpawnSO>("one each frame");
        oneEachFrame.WaveSpawnRate = 0;
        oneEachFrame.WaveCount = {1};
        spawner->enemySpawnSo = &oneEachFrame;
        harmless.setByHand = true;
        harmless.DefaultDamages = {0};
        harmless.AttackRates = {spawner->enemyTemplate.Sample().GetCharacterSo()->AttackRate(1)};

        Run(kBuildingTime);
        size = hordeSize;
        Run(kMarchingTime);
    }

    /// Call it before each frame.
    void KeepUpTheHorde() {
        spawner->CanSpawn = EnemyCount() < size;
        for (IDamagable* enemy : spawner->GetEnemyList()) {
            enemy->OwnerObject().GetComponent<SimpleEnemy>()->CharacterSo = &harmless;
        }
    }

    std::size_t EnemyCount() const { return spawner->GetEnemyList().size(); }

    LogSink silence{[](LogLevel, std::string_view) {}};
    Engine engine;

private:
    void Run(double seconds) {
        for (const double end = Now() + seconds; Now() < end; engine.Step(kFrameTime)) KeepUpTheHorde();
    }

    EnemySO& harmless = Records().Create<EnemySO>("harmless");
    EnemySpawner* spawner = nullptr;
    std::size_t size = 0;
};

/// Times the whole frames of a match.
void MatchFrame(benchmark::State& state) {
    Siege siege(state.range(0));
    FrameTimer timer;
    double enemies = 0;
    for ([[maybe_unused]] auto iteration : state) {
        siege.KeepUpTheHorde();
        enemies += static_cast<double>(siege.EnemyCount());
        timer.Time([&] { siege.engine.Step(kFrameTime); });
    }
    timer.Report(state);
    state.counters["enemies"] = {enemies, benchmark::Counter::kAvgIterations};
}
BENCHMARK(MatchFrame)->Arg(300)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
