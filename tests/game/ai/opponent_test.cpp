/*
 * Plays the computer opponent from its walk into a room through throwing, building, defending,
 * upgrading and buying helpers. The first fixture runs a normal match start; the second places the
 * opponent in its room with plenty of money and leaves it passive until `Send` or the decision
 * controller gives it a state. Many tests then measure how long that state lasts by watching the
 * machine's change counter. The time limits differ by state: some give up after a few seconds,
 * while others wait for as long as the purchase stays possible.
 */
#include <set>

#include "game/ai/opponent_decisions.h"
#include "game/ai/opponent_fsm.h"
#include "game/arena/build_spots.h"
#include "game/arena/helper_platform.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_selection_handler.h"
#include "game/arena/room_targets.h"
#include "game/arena/room_throwables_handler.h"
#include "game/arena/throw_controllers.h"
#include "game/arena/upgrade_spots.h"
#include "game/characters/movement.h"
#include "game/characters/weapon_controllers.h"
#include "tests/game/ai/ai_test.h"

using namespace platform;
using testing::UnorderedElementsAre;

namespace {

using State = FSMBehaviour;
constexpr int kRiches = 1'000'000;

class OpponentStartTest : public AiTest {
protected:
    void SetUp() override { StartMatch({}); }
};

TEST_F(OpponentStartTest, WaitsThreeSecondsAndWalksIntoItsReservedRoom) {
    const RoomBase* reserved = &RivalsRoom();
    ASSERT_TRUE(RunUntilIn(Rival(), State::MoveToRoom));
    EXPECT_NEAR(Map().LevelTime, 3, 0.1);

    ASSERT_TRUE(RunUntilIn(Rival(), State::Throw, 15));
    // `Throw` is the first state after the walk, so reaching it also shows that entering the room
    // ends `MoveToRoom`.
    EXPECT_TRUE(Rival().HasEnteredRoom());
    EXPECT_EQ(&RivalsRoom(), reserved);
}

TEST_F(OpponentStartTest, TurnsToTheFirstEmptyRoomWhenItsOwnIsTaken) {
    const RoomBase* left = &PlayersRoom();
    ASSERT_TRUE(RunUntilIn(Rival(), State::MoveToRoom));
    // The player takes the opponent's room and thereby frees its own, which the opponent must then
    // claim within one frame, still without having entered it.
    Teleport(ThePlayer(), RivalsRoom().Position());
    Step();
    EXPECT_EQ(&RivalsRoom(), left);
    EXPECT_FALSE(Rival().HasEnteredRoom());
}

TEST_F(OpponentStartTest, StaysWhereItIsWhenNoRoomIsEmpty) {
    ASSERT_TRUE(RunUntilIn(Rival(), State::MoveToRoom));
    // Passing through each room in turn takes them all, so none is left for the opponent to turn
    // to.
    for (const RoomBase* room : Map().Rooms) Teleport(ThePlayer(), room->Position());
    // Lets the opponent come to a halt before its resting place is noted.
    Run(0.5);
    const Vec3 stop = Rival().Position();
    Run(2);
    EXPECT_TRUE(IsIn(Rival(), State::MoveToRoom));
    EXPECT_LT(glm::distance(Rival().Position(), stop), 0.5f);
}

TEST_F(OpponentStartTest, DeathDropsAPendingDecision) {
    ASSERT_TRUE(RunUntilIn(Rival(), State::Throw, 15));
    Send(Rival(), State::Upgrade);  // There is nothing to upgrade.
    // Without a pending decision at this moment, the check after the death would prove nothing.
    ASSERT_TRUE(Rival().OpponentDecisionController->IsDecisionPending());
    Kill(Rival());
    Run(1);
    EXPECT_TRUE(IsIn(Rival(), State::Idle));
}

/// An opponent in its room that does nothing until it is told to, and earns nothing.
class OpponentTest : public AiTest {
protected:
    void SetUp() override {
        StartQuietMatch();
        SetMoney(kRiches, Rival());
    }

    static OpponentDecisionController& Decisions() { return *Rival().OpponentDecisionController; }
    // Returned by reference, so tests can set the count without building anything.
    static int& BuildCount() { return Rival().OpponentBuildController->BuildCount; }
    static unsigned ChangeCount() { return Rival().OpponentFsmController->ChangeCount(); }

    static std::set<State> Draws() {
        std::set<State> drawn;
        // The draw is random, so it is repeated until a possible result is almost sure to show.
        // Even one with a chance of one in ten would be missed in 200 draws less than once in a
        // billion runs.
        for (int i = 0; i < 200; ++i) drawn.insert(Decisions().GetRandomBehaviour());
        return drawn;
    }

    /// Runs until the state is left or entered anew, and gives the seconds that took.
    double SecondsToNextChange() {
        const double start = Now();
        // Compares the counter and not the state, because a state may be followed by itself, as
        // when a fight is renewed. The count is captured before the first frame runs. On a timeout
        // the test is marked as failed, but the elapsed time is still returned.
        EXPECT_TRUE(RunUntil([count = ChangeCount()] { return ChangeCount() != count; }, 15));
        return Now() - start;
    }

    void RunUntilArrived() {
        EXPECT_TRUE(RunUntil([] { return !Rival().GetCharacterMovement()->IsMoving(); }));
    }

    /// Arms the opponent, and puts an enemy that outlasts the test beside it.
    SimpleEnemy& Threaten() {
        // Unarmed, the opponent could not be relied on to fight, so the weapon comes before the
        // enemy.
        Rival().OpponentWeaponController->SetCurrentWeapon(0);
        SimpleEnemy& enemy = SpawnEnemy(Rival().Position() + kRight * 3.0f);
        Toughen(enemy);
        return enemy;
    }
};

TEST_F(OpponentTest, DecidesOnFiveBlocksFirstAndThenSixBuildings) {
    Supply(RivalsRoom()).BarricadeCount = 4;
    // The building count is already sufficient here, so `Throw` shows that the blocks are checked
    // first. The repeats guard against a random draw that happens to agree.
    BuildCount() = 6;
    for (int i = 0; i < 20; ++i) {
        Decisions().DecideNextBehaviour();
        ASSERT_TRUE(IsIn(Rival(), State::Throw));
    }

    Supply(RivalsRoom()).BarricadeCount = 5;
    BuildCount() = 5;
    for (int i = 0; i < 20; ++i) {
        Decisions().DecideNextBehaviour();
        ASSERT_TRUE(IsIn(Rival(), State::Build));
    }

    BuildCount() = 6;
    // With 5 blocks and 6 buildings the choice becomes random, so the test decides again until
    // `Defend` comes up.
    EXPECT_TRUE(RunUntil([] {
        Decisions().DecideNextBehaviour();
        return IsIn(Rival(), State::Defend);
    }));
}

TEST_F(OpponentTest, OnlyBuyingHelpersComesBackIntoTheDraw) {
    auto& spots = RivalsRoom().RoomBuildableHandler->BuildableObjectBases;
    // Taking the spots away makes building impossible while the first draws are made. After they
    // are put back, `Build` still does not return, whereas `BuyHelper` appears once there is a
    // tank with room.
    const auto unbuilt = std::exchange(spots, {});
    EXPECT_THAT(Draws(), UnorderedElementsAre(State::Defend, State::Throw));

    spots = unbuilt;
    HelperPlatformBuyController& tank = TankOf(RivalsRoom());
    EXPECT_THAT(Draws(), UnorderedElementsAre(State::Defend, State::Throw, State::BuyHelper));

    tank.maxCapacity = 0;
    EXPECT_THAT(Draws(), UnorderedElementsAre(State::Defend, State::Throw));
}

TEST_F(OpponentTest, BehaviourThatCannotStartIsChosenOnceAFrame) {
    Supply(RivalsRoom()).BarricadeCount = 5;
    RivalsRoom().RoomBuildableHandler->BuildableObjectBases.clear();
    Decisions().DecideNextBehaviour();
    const unsigned before = ChangeCount();
    // A failed start must wait for the next frame before choosing again: ten frames, ten changes.
    // Choosing again at once would never end here, since the blocks and buildings still demand
    // `Build`.
    Step(10);
    EXPECT_EQ(ChangeCount(), before + 10);
    EXPECT_TRUE(IsIn(Rival(), State::Build));
}

TEST_F(OpponentTest, CountsASpotOnceAndOnlyWhileItIsItsChoice) {
    OpponentBuildController& builder = *Rival().OpponentBuildController;
    builder.SetBuildable();
    // The second call replaces the first choice. Should both pick the same spot, building it must
    // still add 1 and not 2.
    BuildableObjectBase* chosen = builder.SetBuildable();
    // A spot other than the chosen one gets built, which must leave the count alone.
    RivalsRoom().RoomBuildableHandler->BuildableObjectBases.back()->Build();
    EXPECT_EQ(BuildCount(), 0);
    chosen->Build();
    EXPECT_EQ(BuildCount(), 1);
}

TEST_F(OpponentTest, GivesUpASpotThatItCannotPayForAfterSixSeconds) {
    SetMoney(0, Rival());
    Send(Rival(), State::Build);
    EXPECT_NEAR(SecondsToNextChange(), 6, 0.05);
    EXPECT_TRUE(IsIn(Rival(), State::Defend));
}

TEST_F(OpponentTest, DefendsFromTheNearestPointOrGivesUpAfterFourSeconds) {
    // The last point is used, so an opponent that simply took the first in the list would fail.
    const Vec3 point = RivalsRoom().RoomTargets->DefendPoints.back()->Position();
    Teleport(Rival(), point + kRight * 0.5f);
    Send(Rival(), State::Defend);
    ASSERT_TRUE(RunUntilIn(Rival(), State::Attack, 1));
    EXPECT_LT(glm::distance(Rival().Position(), point), 0.3f);

    Teleport(Rival(), RivalsRoom().Position());
    // At 0.1 units a second it covers about 0.4 units in four seconds, too little to arrive before
    // it gives up.
    Rival().CharacterMovement->defaultMoveSpeed = 0.1f;
    Send(Rival(), State::Defend);
    EXPECT_NEAR(SecondsToNextChange(), 4, 0.05);
    EXPECT_TRUE(IsIn(Rival(), State::Throw));
}

TEST_F(OpponentTest, FightsInsteadOfFetchingForSevenSecondsAtATime) {
    SimpleEnemy& enemy = Threaten();
    const float health = enemy.Health->CurrentHealth();
    Send(Rival(), State::Throw);
    // The switch from `Throw` to `Attack` happens within the call, with no frame between.
    ASSERT_TRUE(IsIn(Rival(), State::Attack));
    EXPECT_NEAR(SecondsToNextChange(), 7, 0.05);
    EXPECT_LT(enemy.Health->CurrentHealth(), health);

    Kill(enemy);
    EXPECT_TRUE(RunUntilIn(Rival(), State::Throw, 0.1));
}

TEST_F(OpponentTest, FallbackStateChasesItsTargetAndIdlesWithoutOne) {
    Send(Rival(), State::Heal);
    EXPECT_TRUE(IsIn(Rival(), State::Idle));

    const SimpleEnemy& enemy = Threaten();
    EXPECT_TRUE(RunUntilIn(Rival(), State::Attack, 0.1));
    // A direct order to chase moves it from 3 units away to within half a unit of the enemy before
    // the state changes.
    Send(Rival(), State::MoveToTarget);
    SecondsToNextChange();
    EXPECT_LT(glm::distance(Rival().Position(), enemy.Position()), 0.5f);
}

TEST_F(OpponentTest, StillThrowsABlockThatItHeldWhenItDecidedAnew) {
    Send(Rival(), State::Throw);
    ASSERT_TRUE(RunUntil([] { return Hands(Rival()).HasCurrentThrowable(); }));
    const ThrowableObject* block = Hands(Rival()).CurrentThrowable();
    // The new decision comes while the block is in its hands; the block must end up in the
    // barricade and not be dropped or kept.
    Decisions().StartNextBehaviour();
    ASSERT_TRUE(RunUntil([] { return Supply(RivalsRoom()).BarricadeCount == 1; }));
    EXPECT_FALSE(block->IsThrowable);
}

TEST_F(OpponentTest, PicksUpABlockThatWasNotReadyWhenItArrived) {
    const auto blocks = Supply(RivalsRoom()).AvailableObjects();
    // The opponent reaches a block it cannot take yet, so arrival alone must not be its one chance
    // to pick it up.
    for (ThrowableObject* block : blocks) block->IsInteractable = false;
    Send(Rival(), State::Throw);
    RunUntilArrived();
    for (ThrowableObject* block : blocks) block->IsInteractable = true;
    EXPECT_TRUE(RunUntil([] { return Hands(Rival()).HasCurrentThrowable(); }, 2));
}

TEST_F(OpponentTest, WaitsOnAnUpgradePadUntilItCanPay) {
    BuildIn<BuildableWeaponObject>(RivalsRoom());
    const UpgradableObjectBase& spot = *RivalsRoom().RoomUpgradableHandler->GetRandomUpgradable();
    // One short of the price. The opponent earns nothing in this fixture, so the sum stays short
    // however long it waits.
    SetMoney(spot.NextLevelCost() - 1, Rival());
    Send(Rival(), State::Upgrade);
    Run(30);
    ASSERT_TRUE(IsIn(Rival(), State::Upgrade));

    SetMoney(spot.NextLevelCost(), Rival());
    EXPECT_LT(SecondsToNextChange(), 3);
    EXPECT_EQ(spot.Level, 2);
    EXPECT_EQ(Money(Rival()), 0);
}

TEST_F(OpponentTest, BuysFromAPadThatWokeUnderItOnlyOnceItChoosesThatPad) {
    // It has to stand there before the spot is built, so that the pad appears under it and no step
    // onto the pad takes place.
    Teleport(Rival(), RivalsRoom().GetComponentInChildren<BuildableWeaponObject>()->Position());
    BuildIn<BuildableWeaponObject>(RivalsRoom());
    const UpgradableObjectBase& spot = *RivalsRoom().RoomUpgradableHandler->GetRandomUpgradable();
    ASSERT_LT(glm::length(Flat(spot.Position() - Rival().Position())), 1);
    Run(5);
    EXPECT_EQ(spot.Level, 1);

    Send(Rival(), State::Upgrade);
    EXPECT_LT(SecondsToNextChange(), 3);
    EXPECT_EQ(spot.Level, 2);
}

TEST_F(OpponentTest, BuysOneHelperAfterAnotherWithoutLeavingThePad) {
    TankOf(RivalsRoom());
    for (int i = 0; i < 3; ++i) {
        const int before = Money(Rival());
        // Ordered anew while still on the pad, so each purchase has to work without the opponent
        // stepping off and on again.
        Send(Rival(), State::BuyHelper);
        SecondsToNextChange();
        EXPECT_LT(Money(Rival()), before);
    }
    EXPECT_TRUE(RunUntil([] { return RivalsRoom().RoomHelperHandler->HelperCount() == 3; }));
}

TEST_F(OpponentTest, WaitsWithoutALimitAtATankThatStaysOpen) {
    TankOf(RivalsRoom()).maxCapacity = 1;
    Kill(GrantHelper(RivalsRoom()));
    Send(Rival(), State::BuyHelper);
    // Five times the six seconds after which it abandons a building spot.
    Run(30);
    EXPECT_TRUE(IsIn(Rival(), State::BuyHelper));
}

TEST_F(OpponentTest, ShouldersThroughHelpersThatHemItIn) {
    std::vector<Helper*> helpers(TankOf(RivalsRoom()).maxCapacity);
    for (Helper*& helper : helpers) helper = &GrantHelper(RivalsRoom());
    float angle = 45;
    for (Helper* helper : helpers) {
        // Without a post they have nowhere to walk back to and stay in the ring.
        helper->MoveTargetPosition = nullptr;
        // The angle grows before it is used: 135, 225, 315, 405 and so on, so four helpers close
        // the ring at 1.3 units.
        helper->Object().SetPosition(Rival().Position() + Yaw(angle += 90) * kForward * 1.3f);
    }
    Run(0.5);
    Send(Rival(), State::Upgrade);
    EXPECT_LT(SecondsToNextChange(), 6);
}

}  // namespace
