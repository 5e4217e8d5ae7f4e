/*
 * Builds the two loading views, which share a backdrop with its label: a screen with a progress
 * bar, whose handler is told which scene to load, and an overlay on the canvas that also carries
 * the panel service.
 */
#include "content/ui/decor.h"
#include "content/ui/screens.h"
#include "framework/ui/loading_panel.h"
#include "framework/ui/loading_scene.h"
#include "framework/ui/panel_services.h"

using namespace platform;
using namespace VelmoraGames;

namespace content {

using namespace ui;

namespace {

void AddBackdrop(SceneObject& parent) {
    AddTitleBackdrop(parent);
    AddLabel(parent, "LOADING...", {{0, 330}, {600, 80}, anchor::kBottom}, 54);
}

}  // namespace

void AddLoadingScreen(SceneObject& scene, std::string sceneToLoad) {
    SceneObject& root = AddScreenCanvas(scene, "Loading Screen", Order::LoadingScreen);
    AddBackdrop(root);
    AddImage(root, "logo", kLogoBox);
    Image& filler = AddBar(root, {{0, 240}, {700, 64}, anchor::kBottom}, palette::kGold);
    // AddBar returns the inner bar, so the ProgressBar sits on the very image that it fills, not
    // on the trough.
    filler.Object().Add<ProgressBar>().filler = filler;
    root.Add<LoadingSceneHandler>().sceneToLoad = std::move(sceneToLoad);
}

void AddLastingUI(SceneObject& scene) {
    SceneObject& root = AddScreenCanvas(scene, "Panels", Order::LoadingOverlay);
    root.Add<PanelService>();

    auto& overlay = AddFadingPanel<LoadingPanel>(root.AddChild("Loading Overlay"));
    AddBackdrop(overlay.Object());
    // A second logo, 26 units lower; it is added first so that the other lies over it.
    overlay.coloredLoadingImage = AddImage(overlay.Object(), "logo", {kLogoBox.at + Vec2(0, -26), kLogoBox.size});
    overlay.loadingImage = AddImage(overlay.Object(), "logo", kLogoBox);
}

}  // namespace content
