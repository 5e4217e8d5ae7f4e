#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/boot.h"
#include "framework/core/level_service.h"
#include "framework/core/scene_service.h"
#include "game/arena/map_controller.h"
#include "game/arena/scene_level_handler.h"
#include "game/hud/tutorial_manager.h"
#include "host/offscreen.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/time/clock.h"
#include "tools/benchmarks/frame_timer.h"
#include "tools/playtest/script.h"
#include "tools/playtest/thumb.h"

using namespace platform;

namespace {

/// The screen that the match is played on, whatever size it is drawn at: the player's way follows the screen's shape.
constexpr glm::ivec2 kPlayedOn{540, 960};

/// A `builder` match on the last level, with the game's own seed, stopped at its busiest frame to be drawn: the one
/// with the most triangles among those drawn every few seconds, as the playtest's pictures find it.
class BusiestMatchFrame {
public:
    BusiestMatchFrame() {
        Play(Play(std::nullopt));
        still = HoldTime("benchmark");
    }

    /// Lays the UI out for that screen, and leaves the match where it is.
    void ShowOn(glm::ivec2 screen) {
        Device().screenWidth = screen.x;
        Device().screenHeight = screen.y;
        played->engine.Step(kFrameTime);
    }

    host::Offscreen offscreen;

private:
    TimeHold still;

    struct Match {
        LogSink silence{[](LogLevel, std::string_view) {}};
        Engine engine{1};
        playtest::Thumb thumb;
        std::unique_ptr<playtest::Script> builder = playtest::MakeBuilder(thumb);
    };

    /// Plays afresh until that frame or the match's end, and returns the busiest frame that it looked at.
    std::optional<int> Play(std::optional<int> stopAt) {
        constexpr int kLastLevel = 5;
        constexpr double kLookEvery = 5;
        constexpr double kLongestMatch = 600;
        played.reset();  // An engine at a time.
        played = std::make_unique<Match>();
        Device().screenWidth = kPlayedOn.x;
        Device().screenHeight = kPlayedOn.y;
        VelmoraGames::LevelService().SetCurrentLevelNumber(kLastLevel);
        TutorialManager::SetHasCompletedTutorial(true);
        content::Boot({.assetsDir = VELMORA_ASSETS_DIR});

        std::optional<int> busiest;
        int mostTriangles = -1;
        bool hasBegun = false;
        double nextLook = 0;
        while (FrameCount() != stopAt && Now() < kLongestMatch) {
            const MapController* map = RunningMap();
            if (hasBegun && map == nullptr) break;
            if (map != nullptr && map->LevelTime >= nextLook) {
                hasBegun = true;
                nextLook += kLookEvery;
                offscreen.Render();
                if (offscreen.LastFrame().triangles > mostTriangles) {
                    mostTriangles = offscreen.LastFrame().triangles;
                    busiest = FrameCount();
                }
            }
            played->builder->Act();
            played->engine.Step(kFrameTime);
        }
        return busiest;
    }

    /// Null before the level's first frame and once it is being left.
    static MapController* RunningMap() {
        MapController* map = CurrentMap();
        if (map == nullptr || map->LevelTime == 0) return nullptr;
        const auto* scenes = VelmoraGames::Velmora::GetService<VelmoraGames::SceneService>();
        return scenes->IsRequested(scenes->GameScene().ScenePath) ? nullptr : map;
    }

    std::unique_ptr<Match> played;
};

BusiestMatchFrame& Busiest() {
    static BusiestMatchFrame frame;
    return frame;
}

/// The processor seconds that the whole process has spent, in all its threads: the driver draws with several.
double ProcessSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// Milliseconds a frame at a size, in real time and in processor time. Other processes that hold up the driver's
/// threads now and then lengthen the real time of some frames, and a median passes over those; processor time is what
/// the drawing costs, however busy the machine is.
class FrameTimes {
public:
    explicit FrameTimes(glm::ivec2 screen) {
        Busiest().ShowOn(screen);
        Busiest().offscreen.Render();  // Makes what a new size needs.
    }

    /// Returns the real seconds that it took.
    double Draw() {
        const double processorStart = ProcessSeconds();
        const double seconds = SecondsTakenBy([] { Busiest().offscreen.Render(); });
        processor.push_back(1000 * (ProcessSeconds() - processorStart));
        real.push_back(1000 * seconds);
        return seconds;
    }

    double RealMedian() { return Median(real); }
    double ProcessorMedian() { return Median(processor); }

private:
    static double Median(std::vector<double>& milliseconds) {
        std::ranges::nth_element(milliseconds, milliseconds.begin() + milliseconds.size() / 2);
        return milliseconds[milliseconds.size() / 2];
    }

    std::vector<double> real;
    std::vector<double> processor;
};

/// The drawing of the busiest frame of a match, and what it costs against the same frame at 540 x 960.
void DrawnMatchFrame(benchmark::State& state) {
    constexpr int kBaselineFrames = 60;
    static FrameTimes baseline = [] {
        FrameTimes times(kPlayedOn);
        for (int i = 0; i < kBaselineFrames; ++i) times.Draw();
        return times;
    }();
    FrameTimes times({state.range(0), state.range(1)});
    for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(times.Draw());
    state.counters["ms"] = times.RealMedian();
    state.counters["times_540x960"] = times.RealMedian() / baseline.RealMedian();
    state.counters["cpu_ms"] = times.ProcessorMedian();
    state.counters["cpu_times_540x960"] = times.ProcessorMedian() / baseline.ProcessorMedian();
    state.counters["triangles"] = Busiest().offscreen.LastFrame().triangles;
}
BENCHMARK(DrawnMatchFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Args({1440, 2560})
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
