#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/base_service.h"
#include "framework/core/settings.h"

namespace VelmoraGames {

/// Loads scenes into ordered slots, behind the loading overlay. It lives in a scene that is never unloaded.
class SceneService final : public BaseService<SceneService> {
public:
    static constexpr int kGameSlot = 0;
    static constexpr int kLevelSlot = 1;

    void Initialize() override;
    void DeInitialize() override;

    const SceneReference& MainScene() const { return GetSettings()->MainScene; }
    const SceneReference& InitialScene() const { return GetSettings()->InitialScene; }
    const SceneReference& GameScene() const { return GetSettings()->GameScene; }
    const SceneReference& MetaScene() const { return GetSettings()->MetaScene; }

    void LoadInitialScene();
    /// Empties that slot and every later one, then loads a scene, given by name or path. A request for a scene whose
    /// last request is still under way is refused.
    void LoadScene(const std::string& sceneName, int sceneOrderIndex = kGameSlot, bool showLoading = true);
    /// Returns every pooled object and loads the game scene afresh, which in turn loads the level.
    void CleanAndReload();
    void LoadGameScene(bool showAds = true);
    void LoadMetaScene(bool withGameScene = true);

    /// From a request for that scene until its content is ready.
    bool IsRequested(const std::string& scene) const;
    bool IsSceneLoading(const std::string& sceneNameOrPath) const;
    bool IsAnySceneLoading() const { return !loadingScenes.empty(); }
    bool IsSceneOpen(const std::string& sceneNameOrPath) const;
    bool IsSceneValid(const std::string& sceneNameOrPath) const;

    /// Waits game seconds, then calls back.
    static platform::Routine WaitUntilAsync(float durationInSeconds = 1, std::function<void()> callBack = {});

    /// Makes the next level service load the meta scene in place of a level.
    bool ShouldLoadMetaScene = false;
    /// Cleared by each load behind the overlay; setting it says that the new content is ready to be seen.
    bool IsSceneActivated = false;

    platform::Event<platform::Scene&> OnSceneLoaded;
    platform::Event<platform::Scene&> OnSceneUnLoaded;
    platform::Event<platform::Scene&> OnGameSceneLoaded;
    platform::Event<platform::Scene&> OnGameSceneUnLoaded;

private:
    platform::Routine Serve(std::string scene, int slot, bool showLoading);
    platform::Routine LoadBehindOverlay(std::string scene, int slot);
    platform::Routine LoadIntoSlot(std::string scene, int slot);
    platform::Routine UnloadFrom(int slot);
    void HandleOnSceneLoaded(platform::Scene& scene);
    void HandleOnSceneUnloaded(platform::Scene& scene);

    /// From the request until the new content is ready: this spans the overlay's fade-in and the unloading too.
    std::vector<std::string> requestedScenes;
    /// Only while the engine loads them.
    std::vector<std::string> loadingScenes;
    std::vector<platform::SceneOperation> loadingOperations;
    /// The slots.
    std::vector<std::string> activeScenes;
};

}  // namespace VelmoraGames
