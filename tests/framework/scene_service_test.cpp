/*
 * Runs the loading of the main, game and level scenes and checks that reloads replace them in
 * order behind a covering overlay. The tests register levels, start the game, trigger the loader
 * and wait until the overlay has come and gone; the list of loaded scenes then shows whether
 * anything is missing or doubled. Several of them interrupt a reload or withhold the level to see
 * that the overlay still leaves.
 */
#include "platform/scene/object_pool.h"
#include "tests/framework/game_loop_fixture.h"

using namespace platform;
using namespace VelmoraGames;
using testing::Contains;
using testing::ElementsAre;

namespace {

using SceneServiceTest = GameLoopTest;

TEST_F(SceneServiceTest, ReloadReplacesTheLevelAndThenTheGameSceneBehindOneOverlay) {
    AddLevel("First");
    AddLevel("Second");
    StartUp();
    EXPECT_THAT(SceneNames(), ElementsAre("Main", "Game", "First"));

    std::vector<std::string> story;
    const Tracked narrator;  // Gone before the engine unloads the scenes.
    overlay->OnPostAppear.Add(&narrator, [&] { story.push_back("covered"); });
    overlay->OnPreDisappear.Add(&narrator, [&] { story.push_back("uncovering"); });
    loader->OnSceneLoaded.Add(&narrator, [&](Scene& scene) { story.push_back("+" + scene.Name()); });
    loader->OnSceneUnLoaded.Add(&narrator, [&](Scene& scene) { story.push_back("-" + scene.Name()); });
    loader->OnGameSceneLoaded.Add(&narrator, [&] { story.push_back("new game"); });
    const SceneObject& pooled = Pool().TakeObject({"Pooled", [](SceneObject&) {}});

    Game().WinGame();
    loader->CleanAndReload();
    // The reload returns pooled objects at once, before a frame has passed.
    EXPECT_FALSE(pooled.IsActive());
    ASSERT_TRUE(RunUntilOverlayHasComeAndGone());
    // Nothing is unloaded before the screen is covered, the level goes before the game scene, and
    // the overlay lifts only after the new level is in. Each overlay entry appears once, so one
    // overlay spans both replacements.
    EXPECT_THAT(story, ElementsAre("covered", "-First", "-Game", "new game", "+Game", "+Second", "uncovering"));
    EXPECT_EQ(Scenes().Active().Name(), "Second");
    EXPECT_FALSE(Game().IsGameFinished);
}

TEST_F(SceneServiceTest, SecondReloadAtAnyFrameOfTheFirstEndsWithOneGameAndOneLevel) {
    constexpr int kFramesOfAWholeReload = 60;
    AddLevel("Arena");
    StartUp();
    // The timers of earlier rounds run out at all sorts of moments in later ones.
    for (int gap = 0; gap <= kFramesOfAWholeReload; ++gap) {
        SCOPED_TRACE(gap);
        loader->CleanAndReload();
        Step(gap);
        // With a gap of 0 both requests fall into the same frame; larger gaps move the second
        // through the stages of the first.
        loader->CleanAndReload();
        Run(1.2);
        ASSERT_THAT(SceneNames(), ElementsAre("Main", "Game", "Arena"));
        ASSERT_NE(Levels().CurrentLevelHandler, nullptr);
        ASSERT_FALSE(overlay->IsVisible() || overlay->IsAppearing());
    }
    // Some of the gaps hit the moment when the game scene is loading; the repeated load is then
    // refused with this line and not carried out twice.
    EXPECT_THAT(logLines, Contains("Scenes/Game.scene is already loading!"));
    EXPECT_THAT(logWarnings, testing::IsEmpty());
}

TEST_F(SceneServiceTest, ReloadInEveryFrameFromTheVeryStartNeverUncoversAMissingLevel) {
    AddLevel("Arena");
    LoadMain();
    // Checked whenever the overlay has finished leaving, so also during the 600 frames of constant
    // reloading and not just at the end.
    overlay->OnPostDisappear.Add(&probe, [] { EXPECT_NE(Scenes().FindLoaded("Arena"), nullptr); });
    for (int frame = 0; frame < 600; ++frame) {
        loader->CleanAndReload();
        Step();
    }
    ASSERT_TRUE(RunUntilOverlayHasComeAndGone());
    EXPECT_THAT(SceneNames(), ElementsAre("Main", "Game", "Arena"));
}

TEST_F(SceneServiceTest, WithoutALevelTheOverlayLeavesAfterFiveGameSeconds) {
    LoadMain();
    ASSERT_TRUE(RunUntil([&] { return overlay->IsVisible(); }));
    // Six seconds at time scale 0 must not use up the wait, which counts game time. After that the
    // overlay still stands at 4.9 game seconds and leaves by 5.1.
    SetWantedTimeScale(0);
    Run(6);
    SetWantedTimeScale(1);
    Run(4.9);
    EXPECT_FALSE(overlay->IsDisappearing());
    EXPECT_TRUE(RunUntil([&] { return overlay->IsDisappearing(); }, 0.2));
    EXPECT_THAT(logWarnings, ElementsAre("Level set is empty!", "Level set is empty!", "Level set is null!"));
}

TEST_F(SceneServiceTest, UnloadingALevelEmptiesOnlyItsSlot) {
    SceneLevel& level = AddLevel("Arena");
    StartUp();
    Levels().UnloadLevel(&level);
    // No level follows, so the overlay leaves only after its wait of five seconds; the limit of 6
    // leaves room for that.
    ASSERT_TRUE(RunUntilOverlayHasComeAndGone(6));
    EXPECT_THAT(SceneNames(), ElementsAre("Main", "Game"));
    EXPECT_THAT(logLines, Contains(" is not a valid scene!"));
}

TEST_F(SceneServiceTest, MetaSceneTakesTheLevelsPlace) {
    AddLevel("Arena");
    StartUp();
    loader->LoadMetaScene();
    ASSERT_TRUE(RunUntilOverlayHasComeAndGone(6));
    // The meta scene stands third, where the level was, and the game scene below it stays loaded.
    EXPECT_THAT(SceneNames(), ElementsAre("Main", "Game", "Meta"));
}

}  // namespace
