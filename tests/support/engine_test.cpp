/*
 * Drives the engine for the tests in whole frames of `frameTime`. Waiting, running for a time and
 * loading a scene all come down to `Step`, and the log sink sorts each line as it arrives.
 */
#include "tests/support/engine_test.h"

#include <cmath>
#include <stdexcept>

using namespace platform;

std::filesystem::path EngineTest::AssetsDir() {
    return VELMORA_ASSETS_DIR;
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(frameTime);
}

void EngineTest::Run(double seconds) {
    // Rounded, because a quotient that falls just short of a whole number would lose a frame if
    // truncated.
    Step(static_cast<int>(std::lround(seconds / frameTime)));
}

bool EngineTest::RunUntil(const std::function<bool()>& isDone, double seconds) {
    // The condition is tested before the time limit, so one that already holds costs no frame and
    // one met by the last step still counts.
    for (double waited = 0; !isDone(); waited += frameTime) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

Scene& EngineTest::LoadScene(const std::string& path, SceneManager::Builder build) {
    Scenes().Register(path, std::move(build));
    const SceneOperation load = Scenes().Load(path);
    if (!RunUntil([&] { return load->isDone; })) throw std::runtime_error(path + " does not load");
    return *Scenes().FindLoaded(path);
}

SceneObject& EngineTest::Stage() {
    if (!stage) stage = LoadScene("Stage", [](SceneObject&) {});
    return stage->Holder();
}

void EngineTest::Record(LogLevel level, std::string_view line) {
    logLines.emplace_back(line);
    if (level == LogLevel::Warning) logWarnings.emplace_back(line);
    if (level == LogLevel::Error) logErrors.emplace_back(line);
}
