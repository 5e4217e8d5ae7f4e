#include "content/sprites.h"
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

// The first scene and the overlay share one layout, so that the one fades into the other unnoticed.
const Box kLogo{{0, 300}, {600, 600}};
const Box kLogoShadow{kLogo.at + Vec2(0, -26), kLogo.size};

void AddBackdrop(SceneObject& parent) {
    auto& sky = AddRect(parent, "Sky").Add<Image>();
    sky.sprite = LoadSprite("ui/sky");
    sky.takesInput = true;
    AddRays(parent, {kLogo.at, {1700, 1700}}, {1, 1, 1, 0.4f});
    AddGameTitle(parent, {0, -220});
    AddLabel(parent, "LOADING...", {{0, 330}, {600, 80}, anchor::kBottom}, 54);
}

}  // namespace

void AddLoadingScreen(SceneObject& scene, std::string sceneToLoad) {
    SceneObject& root = AddScreenCanvas(scene, "Loading Screen", Order::LoadingScreen);
    AddBackdrop(root);
    AddImage(root, "logo", kLogo);
    Image& filler = AddBar(root, {{0, 240}, {700, 64}, anchor::kBottom}, palette::kGold);
    filler.Object().Add<ProgressBar>().filler = filler;
    root.Add<LoadingSceneHandler>().sceneToLoad = std::move(sceneToLoad);
}

void AddLastingUI(SceneObject& scene) {
    SceneObject& root = AddScreenCanvas(scene, "Panels", Order::LoadingOverlay);
    root.Add<PanelService>();

    auto& overlay = AddFadingPanel<LoadingPanel>(root.AddChild("Loading Overlay"));
    AddBackdrop(overlay.Object());
    overlay.coloredLoadingImage = AddImage(overlay.Object(), "logo", kLogoShadow);
    overlay.loadingImage = AddImage(overlay.Object(), "logo", kLogo);
}

}  // namespace content
