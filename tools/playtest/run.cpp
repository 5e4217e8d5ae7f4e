#include "tools/playtest/run.h"

#include <csignal>
#include <iostream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/boot.h"
#include "framework/core/level_service.h"
#include "framework/core/scene_service.h"
#include "game/arena/map_controller.h"
#include "game/arena/scene_level_handler.h"
#include "game/hud/tutorial_manager.h"
#include "host/locations.h"
#include "platform/device/device.h"
#include "platform/device/key_value_store.h"
#include "platform/time/clock.h"
#include "tools/playtest/checks.h"
#include "tools/playtest/match_record.h"
#include "tools/playtest/sight.h"

using namespace platform;
using namespace VelmoraGames;

namespace playtest {

namespace {

/// Game seconds that may pass between two levels.
constexpr double kLongestLoad = 30;

/// The signal that asked the run to stop, or 0.
volatile std::sig_atomic_t stopSignal = 0;

void NoteStop(int signal) {
    stopSignal = signal;
}

/// Stopping between frames lets the store write its last changes, as the window does.
void StopOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A run started in the background of a script leaves SIGINT to the script.
        if (std::signal(signal, NoteStop) == SIG_IGN) std::signal(signal, SIG_IGN);
    }
}

std::unique_ptr<Script> MakeScript(const Options& options, Thumb& thumb) {
    if (options.player == "builder") return MakeBuilder(thumb);
    if (options.player == "newcomer") return MakeNewcomer(thumb, options.pace, options.seed);
    return options.player == "idle" ? MakeIdler(thumb) : MakeMonkey(thumb, options.seed);
}

/// Null during a load. That begins with the request, which empties the level of all that is pooled, and ends with the
/// new level's first frame, which bakes the ground.
MapController* RunningMap() {
    MapController* map = CurrentMap();
    if (map == nullptr || map->LevelTime == 0) return nullptr;
    const auto* scenes = Velmora::GetService<SceneService>();
    return scenes->IsRequested(scenes->GameScene().ScenePath) ? nullptr : map;
}

}  // namespace

Run::Run(const Options& options)
    : options(options),
      log([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error) ++logErrors;
          PrintLogLine(level, line);
      }),
      engine(options.seed),
      script(MakeScript(options, thumb)) {
    StopOnSignals();
    Device().isNetworkReachable = [] { return true; };
    if (!options.saveFile.empty()) Store().Open(options.saveFile);
    if (options.level) {
        LevelService().SetCurrentLevelNumber(*options.level - 1);
        if (*options.level > 1) TutorialManager::SetHasCompletedTutorial(true);
    }
    // Whatever the level, someone new has not been through the tutorial. The save file keeps its own flag, unless the
    // newcomer finishes the tutorial.
    if (options.player == "newcomer") Store().SetIntForThisRun(TutorialManager::tutorialCompleteKey, 0);
    if (options.screen) {
        Device().screenWidth = options.screen->x;
        Device().screenHeight = options.screen->y;
    }
    if (!options.shotsDir.empty()) {
        std::filesystem::create_directories(options.shotsDir);
        offscreen.emplace();
    }
    content::Boot({.assetsDir = options.assetsDir.empty() ? host::FindAssetsDir() : options.assetsDir});
}

void Run::Play() {
    try {
        for (int number = 1; number <= options.matches; ++number) {
            AwaitLevel();
            if (IsOutOfTime()) {
                // A run with nothing to report has not done what it was asked. A signal speaks for itself.
                if (number == 1 && stopSignal == 0) {
                    throw std::runtime_error(
                        fmt::format("--max-seconds {} ends the run before the first level starts, {:.2f} s in",
                                    *options.maxSeconds, Now()));
                }
                break;
            }
            PlayMatch(number);
        }
    } catch (const CheckFailure& failure) {
        throw CheckFailure(fmt::format("seed {}, frame {}: {}", options.seed, FrameCount(), failure.what()));
    }
}

void Run::AwaitLevel() {
    const double deadline = Now() + kLongestLoad;
    while (RunningMap() == nullptr && !IsOutOfTime()) {
        if (Now() > deadline) throw CheckFailure("no level starts");
        Step();
    }
}

void Run::PlayMatch(int number) {
    MatchRecord record(*RunningMap());
    Checks checks(*RunningMap());
    // Only one who goes by the screen needs to see it.
    std::optional<HudCover> hudCover;
    if (options.player == "newcomer") hudCover.emplace(*RunningMap()->FindPlayer());
    nextShot = 0;
    cost.NoteStart();
    while (RunningMap() != nullptr && !IsOutOfTime()) {
        checks.Run();
        record.Observe();
        DrawIfDue(number, RunningMap()->LevelTime);
        Step();
        if (hudCover) hudCover->Look(1.0 / options.fps);
    }

    nlohmann::ordered_json line{{"player", options.player}, {"seed", options.seed}, {"fps", options.fps}};
    line.update(record.Report(IsOutOfTime() ? "cut" : "retried"));
    if (hudCover) {
        line["hidden_under_hud_seconds"] = Rounded(hudCover->HiddenSeconds());
        line["hidden_under_hud"] = hudCover->Findings();
    }
    line.update(std::exchange(cost, {}).Report());
    line["log_errors"] = std::exchange(logErrors, 0);
    std::cout << line << std::endl;
}

void Run::Step() {
    script->Act();
    const bool wasRunning = RunningMap() != nullptr;
    const double start = ThreadSeconds();
    engine.Step(1.0 / options.fps);
    cost.AddFrame(ThreadSeconds() - start, !wasRunning || RunningMap() == nullptr);
}

void Run::DrawIfDue(int matchNumber, float matchSeconds) {
    if (!offscreen || matchSeconds < nextShot) return;
    nextShot += options.shotEvery;
    offscreen->Draw().SavePng(options.shotsDir / fmt::format("match{:02}_{:06.2f}.png", matchNumber, matchSeconds));
    cost.AddDrawing(offscreen->LastFrame());
}

bool Run::IsOutOfTime() const {
    return stopSignal != 0 || (options.maxSeconds && Now() >= *options.maxSeconds);
}

void EndBySignalIfStopped() {
    if (stopSignal == 0) return;
    std::signal(stopSignal, SIG_DFL);
    std::raise(stopSignal);
}

}  // namespace playtest
