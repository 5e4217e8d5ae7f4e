#include <optional>

#include "framework/ui/hand_tutorials.h"
#include "framework/ui/level_canvas_handler.h"
#include "game/arena/countdown_handler.h"
#include "game/hud/tutorial_manager.h"
#include "platform/physics/collider.h"
#include "tests/game/match_test.h"

namespace {

TEST_F(MatchTest, EveryoneHasARoomOfTheirOwnWhenTheCountdownEnds) {
    StartMatch({});
    ASSERT_TRUE(RunUntil([] { return Spawner().CanSpawn; }, 60));
    Step();
    for (const CharacterBase* character : Map().Characters) {
        EXPECT_TRUE(character->HasEnteredRoom());
        EXPECT_EQ(character->CharactersRoom->RoomsCharacter, character);
    }
    EXPECT_THAT(logErrors, testing::IsEmpty());
}

struct FirstWave {
    const char* name;
    bool withTutorial;
    /// Seconds from the countdown's end; none for a tutorial that is never finished.
    std::optional<double> tutorialDoneAfter;
    double firstWaveAfter;  ///< Seconds from the countdown's end.
};

void PrintTo(const FirstWave& wave, std::ostream* out) {
    *out << wave.name;
}

class FirstWaveTest : public MatchTest, public testing::WithParamInterface<FirstWave> {};

TEST_P(FirstWaveTest, OnTheFirstLevelWaitsForTheTutorialAndThenFortySeconds) {
    const FirstWave& wave = GetParam();
    StartMatch({.withTutorial = wave.withTutorial});
    Level().GetComponentInChildren<CountdownHandler>(platform::Inactive::Include)->countDownTime = 1;
    // Whoever has not claimed a room by then is given one at the countdown's end.
    ASSERT_TRUE(RunUntil([] { return ThePlayer().HasEnteredRoom(); }));
    double waited = 0;
    if (wave.tutorialDoneAfter) {
        Run(*wave.tutorialDoneAfter);
        waited = *wave.tutorialDoneAfter;
        EXPECT_FALSE(Spawner().CanSpawn);
        while (!TutorialManager::HasCompletedTutorial()) TutorialManager::Instance()->StartNextTutorial();
    }
    EXPECT_TRUE(HappensAfter(wave.firstWaveAfter - waited, [] { return Spawner().CanSpawn; }));
}

const FirstWave kFirstWaves[] = {
    {"DoneBefore", false, std::nullopt, 25},
    {"DoneEarly", true, 5, 45},
    {"DoneLate", true, 60, 100},
    {"DoneJustBeforeTheLimit", true, 110, 120},
    {"NeverDone", true, std::nullopt, 120},
};

INSTANTIATE_TEST_SUITE_P(, FirstWaveTest, testing::ValuesIn(kFirstWaves),
                         [](const testing::TestParamInfo<FirstWave>& info) { return info.param.name; });

/// On a level, as one who has played before and stands still, so that its door stays open.
class QuietStartTest : public MatchTest, public testing::WithParamInterface<int> {
protected:
    /// A listed monster, the boss too, whose body reaches past the threshold of the player's room.
    static const IDamagable* MonsterInTheRoom() {
        const platform::Volume room = PlayersRoom().GetComponent<platform::Collider>()->WorldVolume();
        for (const IDamagable* enemy : Spawner().GetEnemyList()) {
            if (enemy->OwnerObject().GetComponent<platform::Collider>()->WorldVolume().Touches(room)) return enemy;
        }
        return nullptr;
    }
};

TEST_P(QuietStartTest, NoMonsterComesIntoThePlayersRoomInTheFirstTwentyFiveSecondsAfterTheCountdown) {
    constexpr double kQuietStart = 25;
    StartMatch({.level = GetParam()});
    // Whoever has not claimed a room by then is given one at the countdown's end.
    ASSERT_TRUE(RunUntil([] { return ThePlayer().HasEnteredRoom(); }, 60));
    const double countdownEnd = Map().LevelTime;
    while (Map().LevelTime < countdownEnd + kQuietStart) {
        Step();
        if (const IDamagable* monster = MonsterInTheRoom()) {
            FAIL() << monster->OwnerObject().name << " is in the room " << Map().LevelTime - countdownEnd
                   << " s after the countdown";
        }
    }
    // The door stands open, and they do come in later, so the look above can see them.
    EXPECT_TRUE(RunUntil([] { return MonsterInTheRoom() != nullptr; }, 60));
}

INSTANTIATE_TEST_SUITE_P(, QuietStartTest, testing::Range(0, 6), [](const testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param + 1);
});

/// On a level, and with or without a second banner that comes five seconds in, as a mini-game's header would.
class BannerTest : public MatchTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    static bool IsBannerUp() { return platform::Scenes().FindComponent<VelmoraGames::HeaderTextTutorial>() != nullptr; }
    static const CountdownHandler& Countdown() {
        return *Level().GetComponentInChildren<CountdownHandler>(platform::Inactive::Include);
    }
    /// What the countdown's digits show; empty while they are hidden.
    static std::string Shown() {
        const platform::Text& digits = *Countdown().countdownText;
        return digits.Object().IsActive() ? digits.text : "";
    }

    /// Runs until the banners that have come so far have left the screen. Meanwhile the countdown shows what it
    /// showed when they came, and stands still.
    void AwaitBannersGone() {
        const std::string shown = Shown();
        const float left = Countdown().countDownTime;
        while (IsBannerUp()) {
            ASSERT_LT(Map().LevelTime, 20) << "the banner stays";
            Step();
            ASSERT_EQ(Shown(), shown) << "at " << Map().LevelTime << " s";
            ASSERT_EQ(Countdown().countDownTime, left) << "at " << Map().LevelTime << " s";
        }
    }
};

TEST_P(BannerTest, TheRoomCountdownShowsAndCountsOnlyWhileNoBannerIsUp) {
    const auto [level, withSecondBanner] = GetParam();
    StartMatch({.level = level});
    const float whole = Countdown().countDownTime;
    Await("the level's banner", IsBannerUp);
    EXPECT_EQ(Shown(), "");
    AwaitBannersGone();
    // It shows at the later of three seconds and the banner's leaving, with none of its time gone.
    Await("the countdown", [] { return !Shown().empty(); });
    EXPECT_GE(Map().LevelTime, 3);
    EXPECT_EQ(Shown(), CountdownText(whole));
    EXPECT_EQ(Countdown().countDownTime, whole - static_cast<float>(frameTime));
    if (withSecondBanner) {
        Await("five seconds", [] { return Map().LevelTime >= 5; });
        Level().GetLevelCanvasHandler()->TryShowHeaderText("Watch out!");
        ASSERT_TRUE(IsBannerUp());
        AwaitBannersGone();
    }
    EXPECT_FALSE(ThePlayer().HasEnteredRoom());
    const float left = Countdown().countDownTime;
    Run(1);
    EXPECT_NEAR(Countdown().countDownTime, left - 1, frameTime);
    EXPECT_EQ(Shown(), CountdownText(Countdown().countDownTime));
}

INSTANTIATE_TEST_SUITE_P(, BannerTest, testing::Combine(testing::Range(0, 6), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& info) {
                             return "Level" + std::to_string(std::get<0>(info.param) + 1) +
                                    (std::get<1>(info.param) ? "WithASecondBanner" : "");
                         });

}  // namespace
