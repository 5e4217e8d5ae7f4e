/*
 * Boots the whole game, or its demonstration, and works it through the screen: taps and drags go
 * in as fingers, frames are stepped by hand, and the outcome is read back from panels, services
 * and scenes. ScreensTest holds the shared means, GameScreensTest boots the game and
 * DemoScreensTest the demonstration, while two parameterised fixtures build on the game one to
 * vary drags and window sizes. Calls such as PlayerDie and WinGame stand in for play; the menus
 * they bring up are then tapped. Waits count in seconds of stepped frames, and a tap sent before a
 * menu is ready can be refused, so the lengths of the waits are part of what is tested.
 */
#include <optional>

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
#include "game/arena/scene_level_handler.h"
#include "game/characters/character_kinds.h"
#include "platform/device/device.h"
#include "platform/graphics/camera.h"
#include "platform/time/clock.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/input.h"
#include "tests/support/engine_test.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

/// The whole application, driven by taps on the screen.
class ScreensTest : public EngineTest {
protected:
    static constexpr double kTimeToSettle = 2;

    // Asks the PanelService afresh on each call and gives null when there is no such panel, which
    // is how the tests see that a popup has closed. Look a panel up again after running frames
    // rather than keep the pointer.
    template <class T>
    static T* Find() {
        return Velmora::GetService<PanelService>()->Get<T>();
    }

    static Vec2 ScreenPointOf(const SceneObject& object) { return UIToScreen(object.Position()); }

    /// Once in each of that many frames.
    void Tap(const SceneObject& target, int frames = 1) {
        // The point is worked out once, before the loop, so later taps land on the same spot even
        // if an earlier one has led to a reload and target is gone.
        const Finger finger{.position = ScreenPointOf(target)};
        for (int frame = 0; frame < frames; ++frame) {
            // Press and release both come before the same frame, so a tap takes one Step at
            // whatever frame rate the test has set.
            Input().PressFinger(finger);
            Input().ReleaseFinger(finger);
            Step();
        }
    }

    // The gear belongs to GamePlayMenu, so that menu has to exist before this is called.
    void OpenSettings() { Tap(*Find<GamePlayMenu>()->Object().FindDescendant("icons/settings")); }

    CachedService<GameService> game;
    CachedService<LevelService> levels;
};

class GameScreensTest : public ScreensTest {
protected:
    static constexpr double kTimeToPlay = 5;

    // Runs no frames after booting, so each test can first set its frame rate or window size and
    // then wait for as much of the start as it needs.
    GameScreensTest() { content::Boot({AssetsDir()}); }

    // The number is an index from 0 into the level set. The scenes must match in order and in
    // count, so a level left loaded beside the new one fails here.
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
    // Sixty taps, one a frame, go on through the fade and the reload. They must count as one:
    // level 0 leads to level 1, not to level 2 or a second reload.
    Tap(Find<GameWonMenu>()->priceButton->Object(), kFramesOfAWholeReload);
    Run(kTimeToPlay);
    ExpectFreshGameAtLevel(1);

    game->FailGame();
    Run(kTimeToSettle);
    // FailGame offers a retry alone. The revive button is for a death through PlayerDie, as the
    // revival test below shows.
    EXPECT_FALSE(Find<GameFailMenu>()->reviveButton->Object().IsActive());
    Tap(Find<GameFailMenu>()->retryButton->Object(), kFramesOfAWholeReload);
    Run(kTimeToSettle);
    ExpectFreshGameAtLevel(1);

    EXPECT_THAT(logWarnings, testing::IsEmpty());
    EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("There is no service"))));
}

TEST_F(GameScreensTest, HeaderShowsEvenAtTheLowestFrameRateAndLeavesTheJoystickItsPresses) {
    // Ten frames a second. An animation that assumes short frames could step right over the moment
    // in which the header is to be seen.
    frameTime = 0.1;
    ASSERT_TRUE(RunUntil([] { return Scenes().FindComponent<HeaderTextTutorial>() != nullptr; }));
    Run(1);
    // No press target at the header's own position means that a thumb put down there is left for
    // the joystick.
    EXPECT_EQ(Input().PressTargetAt(ScreenPointOf(Find<HeaderTextTutorial>()->Object())), nullptr);
    EXPECT_TRUE(RunUntil([] { return Find<HeaderTextTutorial>() == nullptr; }));
}

TEST_F(GameScreensTest, RevivalIgnoresAnEarlyThumbAndBringsTheControlsBack) {
    Run(kTimeToPlay);
    // Taken before the death: the menu and its button already exist while hidden, so the reference
    // serves both taps.
    const SceneObject& revive = Find<GameFailMenu>()->reviveButton->Object();
    game->PlayerDie();
    // A thumb still steering at the moment of death may land on the button. A tap about 0.25 s
    // after the death is ignored, and one about 0.75 s after it revives.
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
    // The popup has stopped the game's clock by now, so both readings must stay exactly equal
    // through the waits below, not just close.
    const double openedAt = Now();
    const std::int64_t openedInFrame = FrameCount();
    int framesCounted = 0;
    DelayMethod::DelayNumberedFrame(
        *game.Get(), [&] { ++framesCounted; }, 2);
    // Frames are still stepped here, but none of them counts for the match: the two-frame delay
    // above stays pending for the whole three seconds.
    Run(3);
    EXPECT_EQ(Now(), openedAt);
    EXPECT_EQ(FrameCount(), openedInFrame);
    EXPECT_EQ(framesCounted, 0);
    EXPECT_EQ(game->GetCurrentGameState(), GameState::Paused);

    // Hidden and shown again, as when another app comes in front.
    Device().OnVisibilityChanged.Raise(false);
    Run(0.5);
    // Coming back to the front ends the hold that hiding placed on the game, but must leave the
    // one the settings placed.
    Device().OnVisibilityChanged.Raise(true);
    Run(2);
    EXPECT_EQ(Now(), openedAt);
    EXPECT_EQ(game->GetCurrentGameState(), GameState::Paused);

    Tap(Find<SettingsPopup>()->escapeButton->Object());
    EXPECT_TRUE(RunUntil([] { return Find<SettingsPopup>() == nullptr; }));
    EXPECT_EQ(game->GetCurrentGameState(), GameState::Playing);
    EXPECT_EQ(RunningTimeScale(), 1);
    // No frame runs between the popup's end and this line, so the callback's two frames passed
    // while the popup was still going away. The match therefore resumes before the popup is gone,
    // and the callback fires once.
    EXPECT_EQ(framesCounted, 1);
    EXPECT_TRUE(Find<CurrencyPanelHandler>()->IsVisible());
}

TEST_F(GameScreensTest, ClosedSettingsGiveBackOnlyWhatTheyTook) {
    constexpr float kDebugTimeScale = 0.5f;
    Run(kTimeToPlay);
    OpenSettings();
    Run(0.5);
    // Both changes come while the settings hold the game. Closing must end their own hold and
    // nothing else: the speed becomes 0.5 rather than 1, and the pause made by the other control
    // stays.
    SetWantedTimeScale(kDebugTimeScale);
    game->PauseGame();  // as another control may
    Tap(Find<SettingsPopup>()->escapeButton->Object());
    EXPECT_TRUE(RunUntil([] { return Find<SettingsPopup>() == nullptr; }));
    EXPECT_EQ(RunningTimeScale(), kDebugTimeScale);
    EXPECT_EQ(game->GetCurrentGameState(), GameState::Paused);
}

TEST_F(GameScreensTest, ADeathWhileTheSettingsOpenLeavesTheFailureMenuOnceTheyClose) {
    Run(kTimeToPlay);
    // The popup is closed about 0.5 s after the death in the first round and about 1 s after it in
    // the second, so the failure menu meets the popup at two different moments.
    for (const double openFor : {0.0, 0.5}) {
        SCOPED_TRACE(openFor);
        OpenSettings();
        Step(2);  // still appearing
        game->PlayerDie();
        Run(openFor + 0.5);
        Tap(Find<SettingsPopup>()->escapeButton->Object());
        ASSERT_TRUE(RunUntil([] { return Find<SettingsPopup>() == nullptr; }));
        Run(1);
        // The pause ends with the settings even though the player is dead; death is kept apart in
        // IsPlayerDead and does not change the state.
        EXPECT_EQ(game->GetCurrentGameState(), GameState::Playing);
        EXPECT_TRUE(Find<GameFailMenu>()->IsVisible());
        // Closing must not bring the play menu back over the failure menu, not even as a fade that
        // has just begun.
        EXPECT_FALSE(Find<GamePlayMenu>()->IsVisible() || Find<GamePlayMenu>()->IsAppearing());
        Tap(Find<GameFailMenu>()->reviveButton->Object());
        EXPECT_FALSE(game->IsPlayerDead);
        // Gives the play menu time to return, as the next round opens the settings from its gear.
        Run(1);
    }
}

TEST_F(GameScreensTest, ASecondTapOnTheGearLeavesTheSettingsOpen) {
    Run(kTimeToPlay);
    OpenSettings();
    // Two frames in, the popup is still appearing, and the second tap falls on the spot where the
    // gear is. It must neither close the popup nor end the pause.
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
    // Aimed at the failure menu's button, although the won menu now covers it. This tap, about 0.4
    // s after the win, must not start a load, while the one about 0.25 s later must.
    Tap(Find<GameFailMenu>()->reviveButton->Object());
    Run(0.05);
    EXPECT_FALSE(Find<LoadingPanel>()->IsVisible() || Find<LoadingPanel>()->IsAppearing());
    Run(0.2);
    Tap(Find<GameWonMenu>()->priceButton->Object());
    EXPECT_TRUE(RunUntil([] { return Find<LoadingPanel>()->IsVisible(); }, 1));
}

/// A person who shuts what covers the screen and drags at once: at a steady frame rate or a slow one, with a new
/// finger that comes down that long after the tap, or with the tapping finger kept down.
struct DragAfterClosing {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores.
    const char* name;
    double framesPerSecond;
    /// From the closing tap to the drag's press; none for the closing finger itself.
    std::optional<double> pressAfter;
    Vec2 pressAt;  ///< A fraction of the screen, from the bottom left.
};

// GoogleTest finds this by its argument's namespace and prints the name in failure messages;
// without it the struct would appear as raw bytes.
void PrintTo(const DragAfterClosing& drag, std::ostream* out) {
    *out << drag.name;
}

class DragAfterClosingTest : public GameScreensTest, public testing::WithParamInterface<DragAfterClosing> {
protected:
    static Vec3 PlayerAt() { return CurrentPlayer()->Object().Position(); }

    void AwaitPlay() {
        ASSERT_TRUE(RunUntil(
            [] {
                // The wait begins right after Boot, when the service may not be registered yet, so
                // HasService has to be asked before Find goes through it.
                return Velmora::HasService<PanelService>() && Find<GamePlayMenu>() != nullptr &&
                       Find<GamePlayMenu>()->IsVisible();
            },
            30));
        Run(1);
    }

    /// A second and a half of a finger that came down, sideways by `side` (1 to the right, -1 to the left), then
    /// lifted. How far the player went.
    float Drag(Finger finger, float side) {
        constexpr double kDragTime = 1.5;
        constexpr double kTurnTime = 0.2;
        // In pixels, so the same share of the width on any screen.
        const float reach = 0.3f * static_cast<float>(Device().screenWidth) * side;
        const Vec3 start = PlayerAt();
        const Vec2 pressedAt = finger.position;
        for (double dragged = 0; dragged < kDragTime; dragged += frameTime) {
            // The finger slides for 0.2 s and then holds at full reach until 1.5 s. With a reach
            // of 300 pixels at 7 frames a second it stands at 0, 214 and then 300; min keeps it
            // from going further.
            finger.position = pressedAt + Vec2(reach * static_cast<float>(std::min(1.0, dragged / kTurnTime)), 0);
            Input().MoveFinger(finger);
            Step();
        }
        Input().ReleaseFinger(finger);
        Step();
        // The straight line from start to end, so a player that walks off and comes back counts as
        // having gone nowhere.
        return glm::distance(Flat(start), Flat(PlayerAt()));
    }

    // Carries an id of its own, as a second finger would, while the closing finger keeps the
    // default one.
    Finger DragFinger() const {
        return {.id = 1, .position = Vec2(Device().screenWidth, Device().screenHeight) * GetParam().pressAt};
    }

    /// The same drag on an open screen.
    float DragOnTheOpenScreen() {
        Input().PressFinger(DragFinger());
        Step();
        // To the right, and DragAfterTapping goes to the left, so the second walk leads back over
        // ground the first has just crossed.
        return Drag(DragFinger(), 1);
    }

    /// Closes with a tap on `closer` and drags the other way.
    float DragAfterTapping(const SceneObject& closer) {
        const DragAfterClosing& drag = GetParam();
        Finger finger{.position = ScreenPointOf(closer)};
        Input().PressFinger(finger);
        // Asks whether there is a value, not whether it is zero: the 0 of NextFrameOnTheCard still
        // lifts the finger and presses a new one. With none, the closing finger stays down and
        // drags from the button itself, and pressAt goes unused.
        if (drag.pressAfter) {
            Input().ReleaseFinger(finger);
            Step();
            Run(*drag.pressAfter);
            finger = DragFinger();
            Input().PressFinger(finger);
        }
        Step();
        return Drag(finger, -1);
    }
};

/// What a person does not notice.
constexpr float kLostWalk = 0.3f;

TEST_P(DragAfterClosingTest, WalksThePlayerOnceTheSettingsAreShut) {
    // Set before any frame runs, so both walks are made at the same rate and can be compared.
    frameTime = 1 / GetParam().framesPerSecond;
    AwaitPlay();
    const float openWalk = DragOnTheOpenScreen();
    OpenSettings();
    Run(1);
    ASSERT_NE(Find<SettingsPopup>(), nullptr);
    // The walk on the open screen is the measure. If that was 6 units, this one must exceed 5.7,
    // so a press that is swallowed or picked up late shows as lost distance.
    EXPECT_GT(DragAfterTapping(Find<SettingsPopup>()->escapeButton->Object()), openWalk - kLostWalk);
}

TEST_P(DragAfterClosingTest, WalksThePlayerOnceTheFailureMenuHasRevivedIt) {
    frameTime = 1 / GetParam().framesPerSecond;
    AwaitPlay();
    const float openWalk = DragOnTheOpenScreen();
    game->PlayerDie();
    // Well past the time in which the revive button ignores taps, so the closing tap is sure to
    // count.
    Run(2);
    ASSERT_TRUE(Find<GameFailMenu>()->IsVisible());
    EXPECT_GT(DragAfterTapping(Find<GameFailMenu>()->reviveButton->Object()), openWalk - kLostWalk);
    EXPECT_FALSE(game->IsPlayerDead);
}

// The popup's card fills the middle of the screen, and its shade the rest.
const DragAfterClosing kDragsAfterClosing[] = {
    {"NextFrameOnTheCard", 60, 0, {0.5f, 0.5f}},
    {"AfterAPersonsBlinkOnTheCard", 60, 0.08, {0.5f, 0.45f}},
    {"AfterAPersonsBlinkOnTheShade", 60, 0.12, {0.3f, 0.15f}},
    {"MidFadeOnTheShade", 60, 0.25, {0.3f, 0.15f}},
    {"WithTheClosingFinger", 60, std::nullopt, {}},
    {"SlowFramesOnTheCard", 7, 0.08, {0.5f, 0.45f}},
    {"SlowFramesOnTheShade", 7, 0.3, {0.3f, 0.15f}},
    {"SlowFramesWithTheClosingFinger", 7, std::nullopt, {}},
};

// The empty prefix leaves the test's name to the suite and the case's own name.
INSTANTIATE_TEST_SUITE_P(, DragAfterClosingTest, testing::ValuesIn(kDragsAfterClosing),
                         [](const testing::TestParamInfo<DragAfterClosing>& info) { return info.param.name; });

/// A person's thumb on the joystick, on a window of a size in pixels.
class ThumbOnTheJoystickTest : public GameScreensTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    // The base constructor has already booted the game, so the window takes its size after Boot
    // but before the test runs a frame.
    ThumbOnTheJoystickTest() {
        Device().screenWidth = GetParam().x;
        Device().screenHeight = GetParam().y;
    }

    /// Where the joystick's ring is drawn, in pixels; none while it is not.
    static std::optional<std::pair<Vec2, Vec2>> DrawnRing() {
        // Reads what would be drawn in this frame rather than the joystick's own state, so a ring
        // that is enabled but not drawn counts as absent.
        UIDrawList list;
        CollectUI(list);
        for (const UIDrawItem& item : list.screen) {
            if (item.image == nullptr || item.image->Object().name != "joystick/base") continue;
            // The item's origin and its far corner, which the test takes as the low and high ends
            // of a box; that holds while the ring is neither turned nor mirrored.
            return std::pair{Vec2(item.transform * Vec4(0, 0, 0, 1)), Vec2(item.transform * Vec4(item.size, 0, 1))};
        }
        return std::nullopt;
    }

    static Vec2 PlayerOnScreen() { return Vec2(Camera::Main()->WorldToScreenPoint(CurrentPlayer()->Position())); }
};

// The ring comes down round the thumb and stays there: a drag past the player leaves the player in sight, and the
// thumb back where it came down stands still, however far it went.
TEST_P(ThumbOnTheJoystickTest, RingStaysWhereTheThumbCameDown) {
    ASSERT_TRUE(RunUntil([] { return CurrentPlayer() != nullptr && Find<GamePlayMenu>() != nullptr; }, 30));
    Run(kTimeToSettle);
    // On the 360 by 640 window this is the point (180, 192), with y counted upwards from the
    // bottom.
    Finger finger{.id = 1, .position = Vec2(GetParam()) * Vec2(0.5f, 0.3f)};
    const Vec2 pressedAt = finger.position;
    Input().PressFinger(finger);
    Step();
    const auto ring = DrawnRing();
    ASSERT_TRUE(ring);
    // The middle of the two corners, so the ring must be centred on the thumb to within a pixel.
    EXPECT_LT(glm::distance((ring->first + ring->second) / 2.0f, pressedAt), 1);

    // Up to a little beyond the player, as one does who heads for what lies beyond it.
    const Vec2 beyond = PlayerOnScreen() + Vec2(0, 0.1f * static_cast<float>(GetParam().y));
    // The thumb takes 0.2 s to get beyond the player and rests there for the remaining 0.4 s, so a
    // ring that trails after it would have time to reach the player.
    for (double dragged = 0; dragged < 0.6; dragged += frameTime) {
        finger.position = glm::mix(pressedAt, beyond, std::min(1.0, dragged / 0.2));
        Input().MoveFinger(finger);
        Step();
        // Should the ring vanish in the middle of the drag, value() throws and the test fails.
        const auto [low, high] = DrawnRing().value();
        const Vec2 player = PlayerOnScreen();
        // The player is covered when it lies between the corners on both axes; being level with
        // the ring on one axis is allowed.
        EXPECT_FALSE(glm::all(glm::greaterThan(player, low)) && glm::all(glm::lessThan(player, high)))
            << "the ring lies over the player after " << dragged << " s";
    }

    finger.position = pressedAt;
    Input().MoveFinger(finger);
    Step();
    // Read after one frame, in which the returned thumb takes effect, so the last stride of the
    // drag is not counted as movement.
    const Vec3 stoodAt = CurrentPlayer()->Position();
    Run(0.5);
    EXPECT_LT(glm::distance(Flat(stoodAt), Flat(CurrentPlayer()->Position())), 0.01f);

    Input().ReleaseFinger(finger);
    Step();
    EXPECT_FALSE(DrawnRing());
}

INSTANTIATE_TEST_SUITE_P(, ThumbOnTheJoystickTest,
                         testing::Values(glm::ivec2(360, 640), glm::ivec2(540, 960), glm::ivec2(1080, 2400),
                                         glm::ivec2(1440, 3120)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

class DemoScreensTest : public ScreensTest {
protected:
    DemoScreensTest() {
        content::Boot({.assetsDir = AssetsDir(), .demo = true});
        // Ends with the demonstration on screen, so tests can press its buttons straight away.
        Run(kTimeToSettle);
    }

    // Finds the button by its label in the Demo scene. An unknown label fails with that label in
    // the message and no tap is made.
    void Press(const std::string& label) {
        const SceneObject* button = Scenes().FindLoaded("Demo")->Holder().FindDescendant(label);
        ASSERT_NE(button, nullptr) << label;
        Tap(*button);
    }

    template <class Overlay>
    void ExpectShowsMovesAndHides(const std::string& kind) {
        SCOPED_TRACE(kind);
        Press("Show " + kind);
        // Held as a Ref because it is read again after the overlay has been destroyed, when a Ref
        // tests false and a plain pointer would dangle.
        const Ref<Overlay> replaced = Find<Overlay>();
        Run(0.5);
        Press("Show " + kind);
        const Ref<Overlay> overlay = Find<Overlay>();
        ASSERT_TRUE(overlay);
        // A second Show puts a new overlay in place of the first rather than reusing it, and the
        // first must be gone by the end.
        ASSERT_NE(overlay, replaced);
        const SceneObject& hand = overlay->handImage->Object();
        const Pose start = hand.WorldPose();
        // The hand's pose in the world is compared, so movement of the hand or of anything it
        // hangs from counts.
        EXPECT_TRUE(RunUntil([&] { return hand.WorldPose() != start; }, 1));
        Press("Hide " + kind);
        // Press has run one frame already. A few frames into hiding the canvas must still be on,
        // and 0.2 s later the overlay must be destroyed.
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
    // Grows by 100 a button and is never reset, so the counter has to read 100, 200 and 300 in
    // turn, and a sum that is lost or paid twice also upsets the later checks.
    int expected = 0;
    for (const char* button : {"Count up", "Coin flow", "Coin burst"}) {
        Press(button);
        Run(2.5);
        EXPECT_EQ(Money(), std::to_string(expected += 100));
    }
    // The key is the fourth way of earning and brings the total from 300 to 400.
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
    // The win moves on from level 0 to level 1, and the Demo scene must be loaded again or still,
    // with the new level already started.
    EXPECT_EQ(levels->GetCurrentLevelNumber(), 1);
    EXPECT_NE(Scenes().FindLoaded("Demo"), nullptr);
    EXPECT_TRUE(levels->CurrentLevelHandler->IsStarted && levels->CurrentLevelHandler->HasMiniGame());
}

}  // namespace
