#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/scene_manager.h"

/// A fresh headless engine, stepped by a fixed frame time, whose log is kept for the test to read.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(std::uint64_t seed = 1) : engine(seed) {}

    /// The game's own assets.
    static std::filesystem::path AssetsDir();

    void Step(int frames = 1);
    void Run(double seconds);
    /// Steps until `isDone` holds; false when it still does not after `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, double seconds = 10);

    /// Loads a scene and runs its first frame.
    platform::Scene& LoadScene(const std::string& path, platform::SceneManager::Builder build);

    /// Builds an object while it is inactive, then activates it. `build` returns what the test wants to hold.
    template <class Build>
    decltype(auto) Spawn(Build build) {
        const Activator activator{Stage().AddChild("Object")};
        activator.object.SetActive(false);
        return build(activator.object);
    }

    /// The top of a scene that is loaded at first use, which takes two frames.
    platform::SceneObject& Stage();

    double frameTime = 1.0 / 60;
    std::vector<std::string> logLines;  ///< Every level, in order.
    std::vector<std::string> logWarnings;
    std::vector<std::string> logErrors;
    /// An owner for the listeners, tasks and tweens that a test starts.
    platform::Tracked probe;

private:
    struct Activator {
        platform::SceneObject& object;
        ~Activator() { object.SetActive(true); }
    };

    void Record(platform::LogLevel level, std::string_view line);

    platform::LogSink sink{[this](platform::LogLevel level, std::string_view line) { Record(level, line); }};
    platform::Ref<platform::Scene> stage;

protected:
    platform::Engine engine;
};
