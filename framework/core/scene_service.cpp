/*
 * Loads scenes into numbered slots, optionally behind the loading overlay. A request runs through
 * `Serve`, which empties the slot, loads the scene and makes it the active one. `activeScenes`
 * works as a stack: replacing a slot also unloads whatever lies above it. `requestedScenes` covers
 * a request from start to end and serves to refuse duplicates, while `loadingScenes` covers only
 * the load itself. The overlay goes once `IsSceneActivated` is set, by a registering level handler
 * or by a timeout.
 */
#include "framework/core/scene_service.h"

#include "framework/ui/loading_panel.h"
#include "framework/ui/panel_services.h"
#include "platform/log.h"
#include "platform/scene/object_pool.h"

using namespace platform;

namespace VelmoraGames {

namespace {

/// The overlay is not asked for until the application has run more frames than this.
constexpr int kStartUpFrames = 5;
/// Game seconds after which the overlay stops waiting for the new content.
constexpr float kActivationTimeout = 5;

bool Contains(const std::vector<std::string>& scenes, const std::string& scene) {
    return std::ranges::find(scenes, scene) != scenes.end();
}

void RemoveFirst(std::vector<std::string>& scenes, const std::string& scene) {
    const auto found = std::ranges::find(scenes, scene);
    if (found != scenes.end()) scenes.erase(found);
}

void LogAlreadyLoading(const std::string& scene) {
    LogInfo(scene + " is already loading!");
}

LoadingPanel* FindOverlay() {
    const PanelService* panels = Velmora::GetService<PanelService>();
    return panels != nullptr ? panels->Get<LoadingPanel>() : nullptr;
}

Routine ShowOverlay() {
    const Ref<LoadingPanel> overlay = FindOverlay();
    if (!overlay) co_return;
    // One that is fading out still counts as visible.
    if (!overlay->IsVisible() || overlay->IsDisappearing()) overlay->Appear();
    // The overlay may be destroyed during the wait, which must then end too.
    co_await Until([&overlay] { return !overlay || overlay->IsVisible(); });
}

// Taken by value, so the coroutine holds its own copy while it is suspended.
Routine Completion(SceneOperation operation) {
    co_await Until([&operation] { return operation->isDone; });
}

}  // namespace

void SceneService::Initialize() {
    // Subscribed before the first load starts, so that its event is heard as well.
    Scenes().OnSceneLoaded.Add(this, &SceneService::HandleOnSceneLoaded);
    Scenes().OnSceneUnloaded.Add(this, &SceneService::HandleOnSceneUnloaded);
    LoadInitialScene();
}

void SceneService::DeInitialize() {
    Scenes().OnSceneLoaded.Remove(this, &SceneService::HandleOnSceneLoaded);
    Scenes().OnSceneUnloaded.Remove(this, &SceneService::HandleOnSceneUnloaded);
}

void SceneService::LoadInitialScene() {
    StartRoutine(Serve(InitialScene().ScenePath, kGameSlot, true));
}

void SceneService::LoadScene(const std::string& sceneName, int sceneOrderIndex, bool showLoading) {
    if (IsRequested(sceneName)) return LogAlreadyLoading(sceneName);
    StartRoutine(Serve(sceneName, sceneOrderIndex, showLoading));
}

void SceneService::CleanAndReload() {
    // A reload that will be refused must leave the incoming level its pooled objects.
    if (!IsRequested(GameScene().ScenePath)) Pool().ReturnAll();
    LoadScene(GameScene().ScenePath, kGameSlot);
}

void SceneService::LoadGameScene(bool /*showAds*/) {
    CleanAndReload();
}

void SceneService::LoadMetaScene(bool withGameScene) {
    if (withGameScene) {
        // Set before the reload, because the level service reads it when it initializes and then
        // calls back with false, which puts the meta scene in the level slot in place of a level.
        ShouldLoadMetaScene = true;
        CleanAndReload();
    } else {
        LoadScene(MetaScene().ScenePath, kLevelSlot);
    }
}

bool SceneService::IsSceneLoading(const std::string& sceneNameOrPath) const {
    return Contains(loadingScenes, sceneNameOrPath);
}

bool SceneService::IsSceneOpen(const std::string& sceneNameOrPath) const {
    return Scenes().FindLoaded(sceneNameOrPath) != nullptr;
}

bool SceneService::IsSceneValid(const std::string& sceneNameOrPath) const {
    return Scenes().IsInBuild(sceneNameOrPath);
}

Routine SceneService::WaitUntilAsync(float durationInSeconds, std::function<void()> callBack) {
    co_await Seconds(durationInSeconds);
    if (callBack) callBack();
}

bool SceneService::IsRequested(const std::string& scene) const {
    return Contains(requestedScenes, scene);
}

// The name is a copy because the routine outlives the caller's reference. It stays in
// `requestedScenes` through the wait for the overlay, so a second request is refused even before
// loading begins.
Routine SceneService::Serve(std::string scene, int slot, bool showLoading) {
    requestedScenes.push_back(scene);
    if (showLoading) {
        co_await LoadBehindOverlay(scene, slot);
    } else {
        co_await LoadIntoSlot(scene, slot);
    }
    RemoveFirst(requestedScenes, scene);
}

Routine SceneService::LoadBehindOverlay(std::string scene, int slot) {
    co_await Until([] { return FrameCount() > kStartUpFrames; });
    co_await ShowOverlay();

    // Cleared before the load, since a level handler may register while it is still running;
    // clearing it later would lose that release.
    IsSceneActivated = false;
    // Never cancelled: the timer of an earlier load may release a later one.
    StartTask(*this, WaitUntilAsync(kActivationTimeout, [this] { IsSceneActivated = true; }));
    co_await LoadIntoSlot(scene, slot);
    // If loading alone outlasts the timeout, the flag is already set and this wait ends at once.
    co_await Until([this] { return IsSceneActivated; });

    if (LoadingPanel* overlay = FindOverlay()) overlay->Disappear();
}

Routine SceneService::LoadIntoSlot(std::string scene, int slot) {
    // The slot is emptied before the scene is checked, so a request for an invalid scene still
    // unloads; `SceneLevel::UnloadLevel` depends on this order.
    co_await UnloadFrom(slot);
    if (!IsSceneValid(scene)) co_return LogInfo(scene + " is not a valid scene!");
    if (IsSceneLoading(scene)) co_return LogAlreadyLoading(scene);

    loadingScenes.push_back(scene);
    const SceneOperation loading = loadingOperations.emplace_back(Scenes().Load(scene));
    co_await Completion(loading);
    std::erase(loadingOperations, loading);
    RemoveFirst(loadingScenes, scene);
    // Added at the end, which is place `slot` when the lower slots are filled and this one has
    // just been emptied.
    activeScenes.push_back(scene);

    // The new scene may have begun a load of its own, as the game scene does for its level. Both then go on in the
    // same frame, so the later scene ends up as the active one.
    co_await Until([this] { return std::ranges::all_of(loadingOperations, &SceneProgress::isDone); });
    if (Scene* loaded = Scenes().FindLoaded(scene)) Scenes().SetActive(*loaded);
}

Routine SceneService::UnloadFrom(int slot) {
    // A negative slot, or one past the end, unloads nothing, and the new scene is loaded beside
    // the others.
    if (slot < 0 || slot >= std::ssize(activeScenes) || !IsSceneOpen(activeScenes[slot])) co_return;
    // Unloads from the top down: with two active scenes, slot 0 removes the second and then the
    // first, slot 1 only the second.
    while (slot < std::ssize(activeScenes)) {
        const SceneOperation unloading = Scenes().Unload(activeScenes.back());
        // Dropped before the wait, so that another routine running meanwhile does not unload the
        // same entry again.
        activeScenes.pop_back();
        co_await Completion(unloading);
    }
}

void SceneService::HandleOnSceneLoaded(Scene& scene) {
    // Listeners for the game scene hear of it before the general ones.
    if (scene.Path() == GameScene().ScenePath) OnGameSceneLoaded.Raise(scene);
    OnSceneLoaded.Raise(scene);
}

void SceneService::HandleOnSceneUnloaded(Scene& scene) {
    if (scene.Path() == GameScene().ScenePath) OnGameSceneUnLoaded.Raise(scene);
    OnSceneUnLoaded.Raise(scene);
}

}  // namespace VelmoraGames
