#include "game/arena/room_throwables_handler.h"
#include "tests/game/match_test.h"

namespace {

TEST_F(MatchTest, EveryoneHasARoomOfTheirOwnWhenTheCountdownEnds) {
    StartMatch({});
    Run(20);
    for (const CharacterBase* character : Map().Characters) {
        EXPECT_TRUE(character->HasEnteredRoom());
        EXPECT_EQ(character->CharactersRoom->RoomsCharacter, character);
    }
    EXPECT_THAT(logErrors, testing::IsEmpty());
}

}  // namespace
