/*
 * Drives the game service through starts, wins, failures, deaths and a skip, and checks what
 * reaches the state event, the key-value store, the log and the menus. Before a test body runs,
 * the whole loop is started with two levels and a listener begins to fill `states`. Calls on
 * Game() change its state at once, while menus need engine time to fade, so menu checks go through
 * SettledMenus().
 */
#include <climits>

#include "platform/device/key_value_store.h"
#include "tests/framework/game_loop_fixture.h"

using namespace platform;
using namespace VelmoraGames;
using testing::Contains;
using testing::ElementsAre;

namespace {

class GameFlowTest : public GameLoopTest {
protected:
    void SetUp() override {
        AddLevel("First");
        AddLevel("Second");
        StartUp();
        // Added after StartUp() because the game service is created by the game scene. `states`
        // therefore holds just the changes a test causes itself.
        Game().OnGameStateChanged.Add(&probe, [this](GameState state) { states.push_back(state); });
    }

    /// The menus that are up once their sequences have ended.
    std::string SettledMenus() {
        Run(1);
        const auto& panels = *Velmora::GetService<PanelService>();
        // The names are joined without a separator, so two menus left up together give a text such
        // as "playwon" and fail the comparison.
        return std::string(panels.IsVisible<GamePlayMenu>() ? "play" : "") +
               (panels.IsVisible<GameWonMenu>() ? "won" : "") + (panels.IsVisible<GameFailMenu>() ? "fail" : "");
    }

    std::vector<GameState> states;
};

TEST_F(GameFlowTest, StartingReachesTheLevelTheUserFlagAndAnalytics) {
    Game().StartGame();
    // A repeated start is reported to listeners again, but the analytics event below must still be
    // logged once.
    Game().StartGame();
    EXPECT_THAT(states, ElementsAre(GameState::Playing, GameState::Playing));
    EXPECT_TRUE(Levels().CurrentLevelHandler->IsStarted);
    EXPECT_EQ(Store().GetString("Velmora.DataService.IsNewUser"), "false");
    EXPECT_THAT(logLines, Contains("Event analytics: level_start level=L00").Times(1));
}

TEST_F(GameFlowTest, FirstWinIsFinalAndIsAnnouncedBeforeAnythingChanges) {
    int finishes = 0;
    Game().OnGameFinished.Add(&probe, [&] {
        ++finishes;
        // The listener runs inside WinGame(), so it sees the unfinished game and level 0. The
        // stored number is "1" by the time the call returns.
        EXPECT_FALSE(Game().IsGameFinished);
        EXPECT_EQ(Levels().GetCurrentLevelNumber(), 0);
    });
    Game().WinGame();
    Game().WinGame();
    Game().FailGame();
    EXPECT_EQ(finishes, 1);
    EXPECT_THAT(states, ElementsAre(GameState::Won));
    EXPECT_EQ(Store().GetString("Velmora.LevelService.CurrentLevelNumber"), "1");
    EXPECT_THAT(logLines, Contains("Event analytics: level_complete level=L00"));
    EXPECT_EQ(SettledMenus(), "won");
}

TEST_F(GameFlowTest, FailureIsFinalAndKeepsTheLevelNumber) {
    Game().FailGame();
    Game().WinGame();
    EXPECT_THAT(states, ElementsAre(GameState::Failed));
    EXPECT_EQ(Levels().GetCurrentLevelNumber(), 0);
    EXPECT_EQ(SettledMenus(), "fail");
}

TEST_F(GameFlowTest, DeathAndRevivalSwapMenusWithoutEndingTheGame) {
    int revivals = 0;
    Game().OnPlayerRevive.Add(&probe, [&] { ++revivals; });
    Game().PlayerDie();
    EXPECT_TRUE(Game().IsPlayerDead);
    EXPECT_EQ(SettledMenus(), "fail");
    Game().PlayerRevive();
    EXPECT_FALSE(Game().IsPlayerDead);
    EXPECT_EQ(SettledMenus(), "play");
    EXPECT_EQ(revivals, 1);
    EXPECT_THAT(states, testing::IsEmpty());
}

TEST_F(GameFlowTest, DeathAfterTheWinLeavesTheWonMenuUp) {
    int deaths = 0;
    Game().OnPlayerDied.Add(&probe, [&] { ++deaths; });
    Game().WinGame();
    Run(1);
    Game().PlayerDie();
    EXPECT_TRUE(Game().IsPlayerDead);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(SettledMenus(), "won");
}

TEST_F(GameFlowTest, WinReplacesAFailureMenuThatIsStillAppearing) {
    Game().PlayerDie();
    // Three steps leave the failure menu partway through its fade, so the win has to replace a
    // menu that is not yet fully up.
    Step(3);
    Game().WinGame();
    EXPECT_EQ(SettledMenus(), "won");
}

TEST_F(GameFlowTest, SkippingLoadsTheNextLevel) {
    Levels().SkipLevel();
    EXPECT_THAT(states, ElementsAre(GameState::Skipped));
    ASSERT_TRUE(RunUntilOverlayHasComeAndGone());
    EXPECT_THAT(SceneNames(), ElementsAre("Main", "Game", "Second"));
}

TEST_F(GameFlowTest, LevelNumberStaysInRange) {
    // Writing to the store directly puts an out-of-range number where the getter reads it; -3 must
    // come back as 0.
    Store().SetString("Velmora.LevelService.CurrentLevelNumber", "-3");
    EXPECT_EQ(Levels().GetCurrentLevelNumber(), 0);
    Levels().SetCurrentLevelNumber(INT_MAX);
    // A win normally adds one to the number. At INT_MAX that would overflow, so the number has to
    // stay where it is.
    Game().WinGame();
    EXPECT_EQ(Levels().GetCurrentLevelNumber(), INT_MAX);
}

}  // namespace
