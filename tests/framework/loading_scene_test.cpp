/*
 * Tests the progress bar alone and then the whole loading scene, which loads another scene, fades
 * out and unloads itself. Time is stepped by hand, so values can be checked partway through a
 * glide or fade.
 */
#include "framework/ui/loading_scene.h"

#include "tests/framework/ui_fixture.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

class LoadingSceneTest : public UITest {
protected:
    static ProgressBar& AddBar(SceneObject& object) {
        auto& bar = object.Add<ProgressBar>();
        bar.filler = AddPart<Image>(object);
        return bar;
    }
};

TEST_F(LoadingSceneTest, BarGlidesFromWhereItStandsToTheClampedTarget) {
    auto& bar = OnScreen(AddBar);
    bar.UpdateProgress(0.5f, 0.5f, 0.8f);
    Run(0.1);
    EXPECT_NEAR(bar.filler->FillAmount(), 0.325f, 0.01f);
    bar.UpdateProgress(2, 0.5f, 0.8f);
    // The fill must be unchanged right after the new call, so the second glide begins where the
    // first stood. Its target of 2 is held to the limit, 0.8.
    EXPECT_NEAR(bar.filler->FillAmount(), 0.325f, 0.01f);
    Run(0.25);
    EXPECT_FLOAT_EQ(bar.filler->FillAmount(), 0.8f);
}

TEST_F(LoadingSceneTest, LoadsTheNextSceneThenFadesInGameTimeAndUnloadsItself) {
    Scenes().Register("Main.scene", [](SceneObject&) {});
    Ref<OpacityGroup> group;
    const Ref<Scene> loading = LoadScene("Loading.scene", [&](SceneObject& scene) {
        SceneObject& root = scene.AddChild("Loading");
        group = root.Add<OpacityGroup>();
        AddBar(root);
        root.Add<LoadingSceneHandler>().sceneToLoad = "Main";
    });
    // With game time stopped the next scene still loads, but the fade stays at full opacity until
    // the scale is 1 again.
    SetWantedTimeScale(0);
    Step(100);
    EXPECT_NE(Scenes().FindLoaded("Main"), nullptr);
    EXPECT_EQ(group->alpha, 1);
    SetWantedTimeScale(1);
    Step(15);
    EXPECT_NEAR(group->alpha, 0.5f, 0.01f);
    Step(20);
    // The reference turns false once the scene it points to is gone.
    EXPECT_FALSE(loading);
}

}  // namespace
