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

}  // namespace
