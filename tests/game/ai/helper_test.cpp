/*
 * Follows helpers from being granted to a room, through the walk to a post, to fighting and
 * returning. `PostHelper` is the usual start: it grants a helper and waits until it idles, which
 * means it has arrived or has no post to go to. The distance helpers then measure from
 * `MoveTargetPosition`, so they need a helper that was given a post.
 */
#include <set>

#include "game/ai/helper_fsm.h"
#include "game/arena/helper_platform.h"
#include "game/arena/room_handlers.h"
#include "tests/game/ai/ai_test.h"

using namespace platform;

namespace {

using State = FSMBehaviour;

class HelperBehaviourTest : public AiTest {
protected:
    void SetUp() override { StartQuietMatch(); }

    Helper& PostHelper(RoomBase& room) {
        Helper& helper = GrantHelper(room);
        EXPECT_TRUE(RunUntilIn(helper, State::Idle));
        return helper;
    }

    static float DistanceToPost(const Helper& helper) {
        return glm::distance(helper.Position(), helper.MoveTargetPosition->Position());
    }

    void PutShortOfPost(Helper& helper, float distance) {
        const Vec3 post = helper.MoveTargetPosition->Position();
        // Offsets from the post towards the room's own position, so the helper lands on the room's
        // side of its post.
        Teleport(helper, post + Direction(post, helper.CharactersRoom->Position()) * distance);
    }
};

TEST_F(HelperBehaviourTest, EachStopsFourUnitsShortOfAPostOfItsOwnAndFacesTheDoor) {
    std::set<SceneObject*> posts;
    for (int left = TankOf(PlayersRoom()).maxCapacity; left > 0; --left) {
        const Helper& helper = PostHelper(PlayersRoom());
        // The insertion fails if two living helpers share a post.
        EXPECT_TRUE(posts.insert(helper.MoveTargetPosition).second);
        // Gives the helper time to turn after it stops. A dot product above 0.99 allows about 8
        // degrees of error.
        Run(1);
        EXPECT_LE(DistanceToPost(helper), 4);
        EXPECT_GT(glm::dot(helper.Object().Forward(), PlayersRoom().Object().Forward()), 0.99f);
    }
}

TEST_F(HelperBehaviourTest, WalksBackOnlyFromBeyondFourUnits) {
    Helper& helper = PostHelper(PlayersRoom());
    PutShortOfPost(helper, 3.9f);
    EXPECT_TRUE(IsIn(helper, State::Idle));
    PutShortOfPost(helper, 4.5f);
    EXPECT_TRUE(IsIn(helper, State::MoveToTarget));

    // The helper was on its way back, but once dead it must idle wherever it is.
    Kill(helper);
    Run(1);
    EXPECT_TRUE(IsIn(helper, State::Idle));
}

TEST_F(HelperBehaviourTest, StaysReadyAfterAFightThatBeganWithinThreeUnitsOfItsPost) {
    Helper& helper = PostHelper(PlayersRoom());
    // The 3.1 case comes first because it ends in `Idle`, so both fights start from the same
    // state. At 2.9 the helper remains in `Attack` after its enemy is dead.
    for (const float distance : {3.1f, 2.9f}) {
        PutShortOfPost(helper, distance);
        const SimpleEnemy& enemy = SpawnEnemy(helper.Position() + kRight * 3.0f);
        ASSERT_TRUE(RunUntilIn(helper, State::Attack, 0.1));
        ASSERT_TRUE(RunUntil([&] { return !enemy.Health->IsAlive(); }, 30));
        Run(0.5);
        EXPECT_TRUE(IsIn(helper, distance < 3 ? State::Attack : State::Idle));
    }
}

TEST_F(HelperBehaviourTest, SecondLifeTakesAPostOfItsNewRoom) {
    Helper& first = PostHelper(PlayersRoom());
    Kill(first);
    Run(2);
    const Helper& second = PostHelper(RivalsRoom());
    // The same object is handed out again, so a post kept from its first life would lie in the
    // other room.
    ASSERT_EQ(&second, &first);
    EXPECT_THAT(RivalsRoom().RoomHelperHandler->helperPositions, testing::Contains(second.MoveTargetPosition));
    EXPECT_LE(DistanceToPost(second), 4);
}

TEST_F(HelperBehaviourTest, GuardsWhereItStandsWhenNoPostIsFree) {
    const auto posts = static_cast<int>(PlayersRoom().RoomHelperHandler->helperPositions.size());
    // One place more than there are posts, so the last helper finds none left.
    TankOf(PlayersRoom()).maxCapacity = posts + 1;
    for (int i = 0; i < posts; ++i) PostHelper(PlayersRoom());
    const Helper& helper = PostHelper(PlayersRoom());
    EXPECT_FALSE(helper.MoveTargetPosition);
    Toughen(SpawnEnemy(helper.Position() + helper.Object().Forward() * 3.0f));
    EXPECT_TRUE(RunUntilIn(helper, State::Attack, 0.1));
}

}  // namespace
