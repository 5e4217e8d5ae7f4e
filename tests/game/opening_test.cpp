#include <optional>

#include "game/arena/countdown_handler.h"
#include "game/hud/tutorial_manager.h"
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

TEST_P(FirstWaveTest, OnTheFirstLevelWaitsForTheTutorialAndThenTenSeconds) {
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
    {"DoneBefore", false, std::nullopt, 25},  {"DoneWithinTheDelay", true, 5, 25},   {"DoneLate", true, 40, 50},
    {"DoneJustBeforeTheLimit", true, 85, 90}, {"NeverDone", true, std::nullopt, 90},
};

INSTANTIATE_TEST_SUITE_P(, FirstWaveTest, testing::ValuesIn(kFirstWaves),
                         [](const testing::TestParamInfo<FirstWave>& info) { return info.param.name; });

}  // namespace
