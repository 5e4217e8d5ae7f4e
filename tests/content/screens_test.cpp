#include "content/boot.h"
#include "framework/core/delay_method.h"
#include "framework/core/game_service.h"
#include "framework/core/level_service.h"
#include "framework/ui/currency_panel.h"
#include "framework/ui/feedback.h"
#include "framework/ui/hand_tutorials.h"
#include "framework/ui/loading_panel.h"
#include "framework/ui/menus.h"
#include "framework/ui/panel_services.h"
#include "framework/ui/popups.h"
#include "platform/device/device.h"
#include "platform/time/clock.h"
#include "platform/ui/input.h"
#include "tests/support/engine_test.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

/// The whole application, driven by taps on the screen.
class ScreensTest : public EngineTest {
protected:
    static constexpr double kTimeToSettle = 2;

    template <class T>
    static T* Find() {
        return Velmora::GetService<PanelService>()->Get<T>();
    }

    static Vec2 ScreenPointOf(const SceneObject& object) { return UIToScreen(object.Position()); }

    /// Once in each of that many frames.
    void Tap(const SceneObject& target, int frames = 1) {
        const Finger finger{.position = ScreenPointOf(target)};
        for (int frame = 0; frame < frames; ++frame) {
            Input().PressFinger(finger);
            Input().ReleaseFinger(finger);
            Step();
        }
    }

    void OpenSettings() { Tap(*Find<GamePlayMenu>()->Object().FindDescendant("icons/settings")); }

    CachedService<GameService> game;
    CachedService<LevelService> levels;
};

class GameScreensTest : public ScreensTest {
protected:
    static constexpr double kTimeToPlay = 5;

    GameScreensTest() { content::Boot({AssetsDir()}); }

    void ExpectFreshGameAtLevel(int number) {
        std::vector<std::string> scenes;
        for (const auto& scene : Scenes().All()) scenes.push_back(scene->Name());
        EXPECT_THAT(scenes, testing::ElementsAre("Main", "Game", levels->LevelSet->Levels[number]->ID));
        EXPECT_EQ(levels->GetCurrentLevelNumber(), number);
        EXPECT_FALSE(game->IsGameFinished || game->IsPlayerDead);
        EXPECT_FALSE(Find<LoadingPanel>()->IsVisible());
    }
};

TEST_F(GameScreensTest, HammeredButtonsGoOnAfterAWinAndRetryAfterAFailure) {
    constexpr int kFramesOfAWholeReload = 60;
    Run(kTimeToPlay);
    ExpectFreshGameAtLevel(0);

    game->WinGame();
    Run(kTimeToSettle);
    Tap(Find<GameWonMenu>()->priceButton->Object(), kFramesOfAWholeReload);
    Run(kTimeToPlay);
    ExpectFreshGameAtLevel(1);

    game->FailGame();
    Run(kTimeToSettle);
    EXPECT_FALSE(Find<GameFailMenu>()->reviveButton->Object().IsActive());
    Tap(Find<GameFailMenu>()->retryButton->Object(), kFramesOfAWholeReload);
    Run(kTimeToSettle);
    ExpectFreshGameAtLevel(1);

    EXPECT_THAT(logWarnings, testing::IsEmpty());
    EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("There is no service"))));
}

TEST_F(GameScreensTest, HeaderShowsEvenAtTheLowestFrameRateAndLeavesTheJoystickItsPresses) {
    frameTime = 0.1;
    ASSERT_TRUE(RunUntil([] { return Scenes().FindComponent<HeaderTextTutorial>() != nullptr; }));
    Run(1);
    EXPECT_EQ(Input().PressTargetAt(ScreenPointOf(Find<HeaderTextTutorial>()->Object())), nullptr);
    EXPECT_TRUE(RunUntil([] { return Find<HeaderTextTutorial>() == nullptr; }));
}

TEST_F(GameScreensTest, RevivalIgnoresAnEarlyThumbAndBringsTheControlsBack) {
    Run(kTimeToPlay);
    const SceneObject& revive = Find<GameFailMenu>()->reviveButton->Object();
    game->PlayerDie();
    Run(0.25);
    Tap(revive);
    EXPECT_TRUE(game->IsPlayerDead);
    Run(0.5);
    Tap(revive);
    EXPECT_FALSE(game->IsPlayerDead);

    Run(0.5);
    EXPECT_TRUE(Find<CurrencyPanelHandler>()->IsVisible());
    OpenSettings();
    Run(0.5);
    ASSERT_NE(Find<SettingsPopup>(), nullptr);
    Tap(Find<SettingsPopup>()->soundButton->Object());
    EXPECT_EQ(Device().audioVolume, 0);
    Tap(Find<SettingsPopup>()->escapeButton->Object());
    EXPECT_TRUE(RunUntil([] { return Find<SettingsPopup>() == nullptr; }));
}

TEST_F(GameScreensTest, SettingsHoldTheMatchStillUntilTheyAreClosed) {
    Run(kTimeToPlay);
    ASSERT_EQ(game->GetCurrentGameState(), GameState::Playing);
    OpenSettings();
    Run(0.5);
    const double openedAt = Now();
    const std::int64_t openedInFrame = FrameCount();
    int framesCounted = 0;
    DelayMethod::DelayNumberedFrame(
        *game.Get(), [&] { ++framesCounted; }, 2);
    Run(3);
    EXPECT_EQ(Now(), openedAt);
    EXPECT_EQ(FrameCount(), openedInFrame);
    EXPECT_EQ(framesCounted, 0);
    EXPECT_EQ(game->GetCurrentGameState(), GameState::Paused);

    // Hidden and shown again, as when another app comes in front.
    Device().OnVisibilityChanged.Raise(false);
    Run(0.5);
    Device().OnVisibilityChanged.Raise(true);
    Run(2);
    EXPECT_EQ(Now(), openedAt);
    EXPECT_EQ(game->GetCurrentGameState(), GameState::Paused);

    Tap(Find<SettingsPopup>()->escapeButton->Object());
    EXPECT_TRUE(RunUntil([] { return Find<SettingsPopup>() == nullptr; }));
    EXPECT_EQ(game->GetCurrentGameState(), GameState::Playing);
    EXPECT_EQ(RunningTimeScale(), 1);
    EXPECT_EQ(framesCounted, 1);
    EXPECT_TRUE(Find<CurrencyPanelHandler>()->IsVisible());
}

TEST_F(GameScreensTest, ClosedSettingsGiveBackOnlyWhatTheyTook) {
    constexpr float kDebugTimeScale = 0.5f;
    Run(kTimeToPlay);
    OpenSettings();
    Run(0.5);
    SetWantedTimeScale(kDebugTimeScale);
    game->PauseGame();  // as another control may
    Tap(Find<SettingsPopup>()->escapeButton->Object());
    EXPECT_TRUE(RunUntil([] { return Find<SettingsPopup>() == nullptr; }));
    EXPECT_EQ(RunningTimeScale(), kDebugTimeScale);
    EXPECT_EQ(game->GetCurrentGameState(), GameState::Paused);
}

TEST_F(GameScreensTest, ADeathWhileTheSettingsOpenLeavesTheFailureMenuOnceTheyClose) {
    Run(kTimeToPlay);
    for (const double openFor : {0.0, 0.5}) {
        SCOPED_TRACE(openFor);
        OpenSettings();
        Step(2);  // still appearing
        game->PlayerDie();
        Run(openFor + 0.5);
        Tap(Find<SettingsPopup>()->escapeButton->Object());
        ASSERT_TRUE(RunUntil([] { return Find<SettingsPopup>() == nullptr; }));
        Run(1);
        EXPECT_EQ(game->GetCurrentGameState(), GameState::Playing);
        EXPECT_TRUE(Find<GameFailMenu>()->IsVisible());
        EXPECT_FALSE(Find<GamePlayMenu>()->IsVisible() || Find<GamePlayMenu>()->IsAppearing());
        Tap(Find<GameFailMenu>()->reviveButton->Object());
        EXPECT_FALSE(game->IsPlayerDead);
        Run(1);
    }
}

TEST_F(GameScreensTest, ASecondTapOnTheGearLeavesTheSettingsOpen) {
    Run(kTimeToPlay);
    OpenSettings();
    Step(2);
    OpenSettings();
    Run(1);
    ASSERT_NE(Find<SettingsPopup>(), nullptr);
    EXPECT_TRUE(Find<SettingsPopup>()->IsVisible());
    EXPECT_EQ(game->GetCurrentGameState(), GameState::Paused);
}

TEST_F(GameScreensTest, AVictoryInPlaceOfDefeatTakesNoTapMeantForRevive) {
    Run(kTimeToPlay);
    game->PlayerDie();
    Run(1);
    game->WinGame();
    // Shown in full, with NEXT LEVEL where REVIVE was.
    Run(0.4);
    ASSERT_TRUE(Find<GameWonMenu>()->IsVisible());
    Tap(Find<GameFailMenu>()->reviveButton->Object());
    Run(0.05);
    EXPECT_FALSE(Find<LoadingPanel>()->IsVisible() || Find<LoadingPanel>()->IsAppearing());
    Run(0.2);
    Tap(Find<GameWonMenu>()->priceButton->Object());
    EXPECT_TRUE(RunUntil([] { return Find<LoadingPanel>()->IsVisible(); }, 1));
}

class DemoScreensTest : public ScreensTest {
protected:
    DemoScreensTest() {
        content::Boot({.assetsDir = AssetsDir(), .demo = true});
        Run(kTimeToSettle);
    }

    void Press(const std::string& label) {
        const SceneObject* button = Scenes().FindLoaded("Demo")->Holder().FindDescendant(label);
        ASSERT_NE(button, nullptr) << label;
        Tap(*button);
    }

    template <class Overlay>
    void ExpectShowsMovesAndHides(const std::string& kind) {
        SCOPED_TRACE(kind);
        Press("Show " + kind);
        const Ref<Overlay> replaced = Find<Overlay>();
        Run(0.5);
        Press("Show " + kind);
        const Ref<Overlay> overlay = Find<Overlay>();
        ASSERT_TRUE(overlay);
        ASSERT_NE(overlay, replaced);
        const SceneObject& hand = overlay->handImage->Object();
        const Pose start = hand.WorldPose();
        EXPECT_TRUE(RunUntil([&] { return hand.WorldPose() != start; }, 1));
        Press("Hide " + kind);
        Step(4);
        EXPECT_TRUE(overlay->GetCanvas()->IsEnabled()) << "its fade is cut short";
        Run(0.2);
        EXPECT_FALSE(overlay);
        EXPECT_FALSE(replaced);
        EXPECT_THAT(Velmora::GetService<PanelService>()->Panels<Overlay>(), testing::IsEmpty());
    }

    static const std::string& Money() { return Find<CurrencyPanelHandler>()->currencyText->text; }
};

TEST_F(DemoScreensTest, OverlaysAndPopInsComeAndGo) {
    ExpectShowsMovesAndHides<SlideHandTutorial>("slide");
    ExpectShowsMovesAndHides<TapAndHoldHandTutorial>("hold");
    ExpectShowsMovesAndHides<TapHandTutorial>("tap");
    ExpectShowsMovesAndHides<EightSlideHandTutorial>("eight");
    Press("Pop text");
    Press("Pop emoji");
    EXPECT_TRUE(Find<TextFeedback>() != nullptr && Find<EmojiFeedback>() != nullptr);
    Run(1.5);
    EXPECT_EQ(Find<BaseFeedback>(), nullptr);
}

TEST_F(DemoScreensTest, EveryWayOfEarningReachesTheCounter) {
    int expected = 0;
    for (const char* button : {"Count up", "Coin flow", "Coin burst"}) {
        Press(button);
        Run(2.5);
        EXPECT_EQ(Money(), std::to_string(expected += 100));
    }
    Input().PressKey('a');
    Run(2.5);
    EXPECT_EQ(Money(), "400");
}

TEST_F(DemoScreensTest, HomeMenuAndTheWonMenuLeadBackToTheDemonstration) {
    Press("Home menu");
    Run(1);
    ASSERT_TRUE(Find<HomeMenu>()->IsVisible());
    Tap(Find<HomeMenu>()->playButton->Object());
    Run(1);
    EXPECT_TRUE(Find<GamePlayMenu>()->IsVisible());

    Press("Win");
    Run(1);
    Tap(Find<GameWonMenu>()->priceButton->Object());
    Run(kTimeToSettle);
    EXPECT_EQ(levels->GetCurrentLevelNumber(), 1);
    EXPECT_NE(Scenes().FindLoaded("Demo"), nullptr);
    EXPECT_TRUE(levels->CurrentLevelHandler->IsStarted && levels->CurrentLevelHandler->HasMiniGame());
}

}  // namespace
