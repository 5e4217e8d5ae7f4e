#include "game/ai/nav_mesh_controllers.h"
#include "game/characters/movement.h"
#include "game/characters/weapon_controllers.h"
#include "platform/device/device.h"
#include "platform/navigation/nav_surface.h"
#include "platform/ui/input.h"
#include "tests/game/arena/arena_test.h"

using namespace platform;
using testing::Contains;
using testing::Not;
using enum SnapSize;

namespace {

class ThrowTest : public ArenaTest {
protected:
    void SetUp() override { StartQuietMatch(); }

    void StandFromDoor(float distance) { Teleport(ThePlayer(), OutsideDoor(PlayersRoom(), -distance)); }

    /// Runs until the throw clip has begun and the slots are booked.
    ThrowableObject& BeginThrow(SnapSize size) {
        ThrowableObject& block = PickUp(size);
        StandFromDoor(Hands().ThrowRadius / 2);
        TapScreen();
        EXPECT_TRUE(RunUntil([] { return Hands().IsThrowing(); }, 0.3));
        return block;
    }

    static std::vector<SnapSize> WaitingSizes() {
        std::vector<SnapSize> sizes;
        for (const ThrowableObject* block : Supply().AvailableObjects()) sizes.push_back(block->SnapSize);
        return sizes;
    }

    static void ExpectUntouchedRoom() {
        EXPECT_FALSE(Hands().HasCurrentThrowable() || Hands().IsThrowing());
        EXPECT_EQ(TakenSlots(), 0);
        EXPECT_EQ(Supply().BarricadeCount, 0);
        EXPECT_THAT(WaitingSizes(), testing::UnorderedElementsAreArray(Supply().firstSpawnSizes));
        for (const ThrowableObject* block : Supply().AvailableObjects()) {
            EXPECT_TRUE(block->IsInteractable && block->IsThrowable);
            EXPECT_THAT(block->Object().WorldPose().scale, IsAt(Vec3(1)));
            EXPECT_THAT(Supply().spawnPoints,
                        Contains(testing::Property(&Component::Position, IsAt(block->Position()))));
        }
    }
};

class LandingTest : public ArenaTest, public testing::WithParamInterface<bool> {
protected:
    /// Steers the player by hand toward `to` for at most 200 frames, and returns how far from it the player ends.
    float WalkByHand(Vec3 to) {
        Player& player = ThePlayer();
        auto& agent = *player.GetComponent<NavAgent>();
        for (int frame = 0; frame < 200 && glm::length(Flat(to - player.Position())) > 0.1f; ++frame) {
            agent.Move(glm::normalize(Flat(to - player.Position())) * 0.05f);
            Step();
        }
        return glm::length(Flat(to - player.Position()));
    }
};

TEST_P(LandingTest, EachSizeLandsInTheMiddleOfTheColumnsItCovers) {
    StartQuietMatch(GetParam());
    for (const SnapSize size : {OneXOne, OneXTwo, TwoXOne, TwoXTwo}) {
        const ThrowableObject& block = Throw(size);
        std::vector<Vec3> covered;
        for (const SnapPoint* column : Barricade().snapPoints) {
            const SnapPointTransform& lowest = *column->snapPoints.front();
            if (lowest.GetThrowableObject() == &block) covered.push_back(lowest.Position());
        }
        ASSERT_EQ(std::ssize(covered), ColumnsOf(size));
        EXPECT_THAT(block.Position(), IsAt((covered.front() + covered.back()) / 2.0f));
        EXPECT_THAT(block.Object().Forward(), IsAt(PlayersRoom().Object().Forward()));
        EXPECT_EQ(TakenSlots(), ColumnsOf(size) * SlotsOf(size));
        EXPECT_EQ(Targets().GetClosestDamagable(Vec3(0)), block.ThrowableHealth);
        block.ThrowableHealth->Die();
    }
}

TEST_P(LandingTest, NoLandingMovesThePlayerWhereverItThrowsFromAndItsOwnBarricadeLetsItThrough) {
    StartQuietMatch(GetParam());
    const RoomBase& room = PlayersRoom();
    const Vec3 door = room.DoorPosition->Position();
    const Vec3 out = room.Object().Forward();
    const Vec3 across = glm::cross(kUp, out);
    const float radius = Hands().ThrowRadius;

    // Throw by throw, each column in turn: in the doorway under the column that the block lands on, and all over the
    // half circle inside the room.
    std::vector<Vec3> stands;
    const std::size_t columnCount = Barricade().snapPoints.size();
    for (const float depth : {0.4f, 0.0f, -0.3f, -0.8f}) {
        for (std::size_t column = 0; column < columnCount; ++column) {
            const std::size_t throwNumber = stands.size();
            const Vec3 under = Barricade().snapPoints[throwNumber % columnCount]->Position();
            stands.push_back(Flat(door + across * glm::dot(under - door, across) + out * depth));
        }
    }
    for (const float reach : {0.3f, 0.6f, 0.95f}) {
        for (int degrees = 20; degrees <= 160; degrees += 35) {
            const Vec3 way = Yaw(static_cast<float>(degrees)) * across;
            stands.push_back(door - out * 0.05f + way * reach * radius);
        }
    }

    Player& player = ThePlayer();
    const NavSurface& surface = *Map().GetComponent<NavSurface>();
    for (const Vec3& stand : stands) {
        SCOPED_TRACE(testing::Message() << "from " << glm::dot(stand - door, across) << " along the door and "
                                        << glm::dot(stand - door, out) << " out of it");
        const ThrowableObject& block = PickUp(OneXOne);
        Teleport(player, stand);
        const Vec3 start = player.Position();
        TapScreen();
        float farthest = 0;
        const auto hasMoved = [&] {
            farthest = std::max(farthest, glm::length(Flat(player.Position() - start)));
            return farthest >= 0.05f;
        };
        // Through the turn, the flight and the rebuild that the landing brings, and a while after it.
        const int bakes = surface.BuildCount();
        EXPECT_TRUE(RunUntil([&] { return hasMoved() || surface.BuildCount() > bakes; }, 2.5));
        EXPECT_GT(surface.BuildCount(), bakes) << "the landing rebuilt nothing";
        EXPECT_FALSE(RunUntil(hasMoved, 0.5));
        EXPECT_EQ(Supply().BarricadeCount, 1);
        EXPECT_LT(farthest, 0.05f);
        block.ThrowableHealth->Die();
        Run(0.3);
    }

    // With the door shut, the owner still walks out through it and back in.
    for (const SnapSize size : {TwoXTwo, TwoXOne, OneXTwo, OneXOne}) {
        while (Barricade().IsAbleToSnap(size) && Supply().GetClosestThrowable(size) != nullptr) Throw(size);
    }
    ASSERT_TRUE(Barricade().IsBarricadeClosed());
    Run(1);
    Teleport(player, door - out * 3.0f);
    EXPECT_LT(WalkByHand(door + out * 3.0f), 0.1f);
    EXPECT_LT(WalkByHand(door - out * 3.0f), 0.1f);

    // It stays shut to everyone else, whether they look for a way in or are pushed.
    const CharacterBase* others[] = {&SpawnEnemy(door + out * 3.0f), &Rival(), &SpawnStillBoss(door + out * 3.0f)};
    const auto outOf = [&](const CharacterBase& other) { return glm::dot(other.Position() - door, out); };
    for (const CharacterBase* other : others) {
        SCOPED_TRACE(other->Object().name);
        auto& othersAgent = *other->GetComponent<NavAgent>();
        othersAgent.SetEnabled(true);
        Run(0.2);  // Orders that it had before, such as an enemy's delayed ones, come due.
        othersAgent.Object().SetPosition(door + out * 3.0f);
        othersAgent.SetDestination(door - out * 3.0f);
        Run(3);
        EXPECT_GT(outOf(*other), 0.5f);
        othersAgent.ResetPath();
        othersAgent.Object().SetPosition(door + out * 3.0f);
        for (int frame = 0; frame < 50; ++frame) {
            othersAgent.Move(-out * 0.1f);
            Step();
        }
        EXPECT_THAT(outOf(*other), testing::AllOf(testing::Gt(0.5f), testing::Lt(2.0f)));
        othersAgent.Object().SetPosition(door + out * 8.0f + across * 6.0f);
    }
}

TEST_P(LandingTest, AnotherRoomsBarricadeHoldsThePlayerBackUnlessTheRoomBecomesThePlayers) {
    StartQuietMatch(GetParam());
    RoomBase& room = RivalsRoom();
    Opponent& rival = Rival();
    Await(
        "the rival to shut its door",
        [&] {
            if (!IsIn(rival, FSMBehaviour::Throw)) Send(rival, FSMBehaviour::Throw);
            return room.RoomBarricade->IsBarricadeClosed();
        },
        60);
    Send(rival, FSMBehaviour::Idle);
    Run(2);

    Teleport(ThePlayer(), OutsideDoor(room, 3));
    WalkByHand(OutsideDoor(room, -3));
    EXPECT_GT(glm::dot(ThePlayer().Position() - OutsideDoor(room, 0), room.Object().Forward()), 0.5f);

    // Should the room become the player's, as one that nobody has claimed yet may, its barricade lets the player
    // through.
    room.RoomsCharacter = ThePlayer();
    Map().HumanoidNavMeshController->Build();
    EXPECT_LT(WalkByHand(OutsideDoor(room, -3)), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(, LandingTest, testing::Bool(), [](auto& each) { return each.param ? "Mirrored" : "Plain"; });

TEST_F(ThrowTest, FlightTimeGrowsWithTheDistanceUpToOneSecond) {
    const struct { float distance, throwRadius, seconds; } flights[] = {{3, 5, 0.3f}, {12, 5, 1}, {3, 0, 0}};
    const SceneObject& slot = Barricade().snapPoints[0]->snapPoints[0]->Object();
    for (const auto& flight : flights) {
        ThrowableObject& block = *Supply().GetClosestThrowable();
        block.Object().SetPosition(slot.Position() + kUp * flight.distance);
        const double start = Now();
        block.Throw(slot, flight.throwRadius);
        ASSERT_TRUE(RunUntil([&] { return block.GetComponent<RigidBody>()->isKinematic; }));
        EXPECT_NEAR(Now() - start, flight.seconds, 1.5 * frameTime);
    }
}

TEST_F(ThrowTest, ThrownBlockIsReplacedAQuarterSecondAfterItBreaks) {
    int changes = 0;
    Supply().OnBarricadeAdd.Add(&probe, [&] { changes += 10; });
    Supply().OnBarricadeRemove.Add(&probe, [&] { changes += 1; });
    const std::size_t stock = WaitingSizes().size();
    ThrowableObject& block = Throw(TwoXOne);
    EXPECT_EQ(Supply().BarricadeCount, 1);
    EXPECT_FALSE(block.IsInteractable || block.IsThrowable);

    block.ThrowableHealth->Die();
    Run(0.2);
    EXPECT_EQ(WaitingSizes().size(), stock - 1);
    EXPECT_EQ(Targets().damagablesCount(), 1);
    Run(0.4);
    EXPECT_EQ(changes, 11);
    ExpectUntouchedRoom();
}

TEST_F(ThrowTest, BlockBrokenBeforeItLandsIsReplacedAsIfNothingHadHappened) {
    const std::pair<const char*, std::function<ThrowableObject&()>> moments[] = {
        {"waiting", []() -> auto& {return *Supply().GetClosestThrowable();
}
}  // namespace
, {"carried", [&]() -> auto& {return PickUp(OneXTwo);
}
}
, {"booked", [&]() -> auto& {return BeginThrow(TwoXTwo);
}
}
, {"flying", [&]() -> auto& {ThrowableObject& block = BeginThrow(TwoXOne);
EXPECT_TRUE(RunUntil([] { return !Hands().HasCurrentThrowable(); }));
return block;
}
}
, {"on its way back", [&]() -> auto& {ThrowableObject& block = PickUp(OneXOne);
TapScreen();
return block;
}
}
,
}
;
for (const auto& [name, reach] : moments) {
    SCOPED_TRACE(name);
    reach().ThrowableHealth->TakeDamage(kLethalDamage);
    StepAside();
    Run(1.5);
    ExpectUntouchedRoom();
}
}

// One who stands against a block takes it as soon as it may: once its own block has gone back, once its fight is
// over, and once a block that comes back where it stands has grown. Until then it takes nothing.
TEST_F(ThrowTest, OneWhoStandsAgainstABlockTakesItAsSoonAsItMay) {
    const ThrowableObject& other = *Supply().GetClosestThrowable(TwoXTwo);
    const ThrowableObject& first = PickUp(OneXOne);
    StepOn(other);
    Run(0.3);
    EXPECT_EQ(Hands().CurrentThrowable(), &first);
    TapScreen();  // Far from the door, its own block goes back.
    Run(0.1);
    EXPECT_EQ(Hands().CurrentThrowable(), &other);
    TapScreen();
    StepAside();
    Run(1);

    ThePlayer().PlayerWeaponController->SetCurrentWeapon(0);
    SimpleEnemy& enemy = SpawnEnemy(ThePlayer().Position() + kForward);
    Step();
    enemy.Object().SetPosition(Flat(other.Position()) + PlayersRoom().Object().Forward() * 2.0f);
    StepOn(other);
    Run(0.5);
    EXPECT_FALSE(Hands().HasCurrentThrowable());
    enemy.Health->Die();
    Run(0.5);
    EXPECT_EQ(Hands().CurrentThrowable(), &other);
    TapScreen();
    StepAside();
    Run(1);

    // A broken block comes back a quarter of a second later, and grows for as long, where the thrown one lay.
    const ThrowableObject& thrown = Throw(OneXOne);
    const auto freed = std::ranges::find_if(Supply().spawnPoints, &ThrowableSpawnPoint::IsEmpty);
    ASSERT_NE(freed, Supply().spawnPoints.end());
    Teleport(ThePlayer(), Flat((*freed)->Position()) + PlayersRoom().Object().Forward() * 1.4f);
    thrown.ThrowableHealth->Die();
    Run(0.4);
    EXPECT_FALSE(Hands().HasCurrentThrowable());
    Run(0.3);
    ASSERT_TRUE(Hands().HasCurrentThrowable());
    EXPECT_THAT(Hands().CurrentThrowable()->Object().WorldPose().scale, IsAt(Vec3(1)));
}

// From each side of a block that a body can stand against, it takes that block, and no other: on a side that faces
// a neighbour, the body stands as near to the neighbour as to the block, or nearer. A waiting two-column block is drawn
// wider than the pick-up reaches to the sides, which the room's rows leave no room to widen, so only its front counts.
TEST_F(ThrowTest, OneWhoStandsAgainstAnySideOfABlockTakesThatOne) {
    const Vec3 across = glm::cross(kUp, PlayersRoom().Object().Forward());
    const float bodyRadius = ThePlayer().GetComponent<NavAgent>()->radius;
    std::vector<Vec3> rests;
    for (const ThrowableObject* each : Supply().AvailableObjects()) rests.push_back(Flat(each->Position()));
    for (const ThrowableObject* block : Supply().AvailableObjects()) {
        const Vec3 rest = Flat(block->Position());
        const SceneObject& look = *block->Object().FindDescendant("Look");
        // Its solid is as large as the landed block, and the waiting one is drawn smaller.
        const Vec3 solid = block->Object().FindDescendant("Solid")->GetComponent<Collider>()->WorldVolume().halfSize;
        const float halfWidth = solid.x * look.LocalScale().x;
        const float halfDepth = solid.z * look.LocalScale().z;
        for (const Vec3& side : {across, -across, PlayersRoom().Object().Forward()}) {
            const bool isASide = glm::abs(glm::dot(side, across)) > 0.5f;
            if (isASide && ColumnsOf(block->SnapSize) > 1) continue;
            const float reach = isASide ? halfWidth : halfDepth;
            const Vec3 against = rest + side * (reach + bodyRadius - 0.01f);
            SCOPED_TRACE(testing::Message()
                         << "block " << int(block->SnapSize) << " at " << testing::PrintToString(against));
            const auto isNearer = [&](Vec3 other) {
                return other != rest && glm::distance(other, against) <= glm::distance(rest, against);
            };
            if (std::ranges::any_of(rests, isNearer)) continue;
            StepAside();
            Run(1);
            Teleport(ThePlayer(), against);
            Run(0.2);
            // Where a wall leaves no room for a body, it is put elsewhere.
            if (glm::distance(Flat(ThePlayer().Position()), against) < 0.05f) {
                EXPECT_EQ(Hands().CurrentThrowable(), block);
            }
            TapScreen();
        }
    }
}

// A body that comes to touch two blocks at once takes the one that it is nearer to, whichever that is.
TEST_F(ThrowTest, OneWhoTouchesTwoBlocksAtOnceTakesTheNearer) {
    const std::vector<ThrowableObject*> blocks = Supply().AvailableObjects();
    ThrowableObject& left = *blocks[2];
    ThrowableObject& right = *blocks[4];
    const Vec3 across = glm::cross(kUp, PlayersRoom().Object().Forward());
    right.Object().SetPosition(left.Position() + across * 2.0f);
    for (const auto& [along, nearer] : {std::pair{1.15f, &right}, {0.85f, &left}}) {
        SCOPED_TRACE(along);
        StepAside();
        Run(1);
        Teleport(ThePlayer(), Flat(left.Position()) + across * along);
        EXPECT_EQ(Hands().CurrentThrowable(), nearer);
        TapScreen();
    }
}

class BlockWalkTest : public ArenaTest, public testing::WithParamInterface<int> {};

// A finger drags the player straight at a block, from inside the door and from a little in front of the block, at a
// window's and at a slow machine's frame rate: the walk takes that block and no other.
TEST_P(BlockWalkTest, AStraightDragAtABlockTakesThatBlock) {
    frameTime = 1.0 / GetParam();
    StartQuietMatch();
    Player& player = ThePlayer();
    const Vec3 inward = -PlayersRoom().Object().Forward();
    for (const ThrowableObject* block : Supply().AvailableObjects()) {
        const Vec3 rest = Flat(block->Position());
        for (const Vec3& start : {OutsideDoor(PlayersRoom(), -2), rest - inward * 3.0f}) {
            SCOPED_TRACE(testing::Message()
                         << "block " << int(block->SnapSize) << " from " << testing::PrintToString(Flat(start)));
            StepAside();
            Run(1);
            Teleport(player, start);
            Run(0.2);
            const Vec3 way = glm::normalize(rest - Flat(player.Position()));
            Finger finger;
            finger.position = Vec2(Device().screenWidth, Device().screenHeight) * Vec2(0.5f, 0.3f);
            Input().PressFinger(finger);
            finger.position += Vec2(way.x, way.z) * (Device().screenWidth * 0.3f);
            Input().MoveFinger(finger);
            EXPECT_TRUE(RunUntil([] { return Hands().HasCurrentThrowable(); }, 8));
            EXPECT_EQ(Hands().CurrentThrowable(), block);
            Input().ReleaseFinger(finger);
            Step();
            if (Hands().HasCurrentThrowable()) TapScreen();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, BlockWalkTest, testing::Values(60, 10),
                         [](auto& each) { return std::to_string(each.param) + "Fps"; });

// One who walks up to a block stops where its mat begins, and is taken to have reached it there; from a little
// farther it has not.
TEST_F(ThrowTest, OneWhoStopsAtTheFrontOfABlocksMatPicksItUp) {
    const ThrowableObject& block = *Supply().GetClosestThrowable(OneXOne);
    const Vec3 toDoor = glm::normalize(Flat(PlayersRoom().DoorPosition->Position() - block.Position()));
    for (const auto& [distance, picksUp] : {std::pair{1.7f, false}, {1.4f, true}}) {
        SCOPED_TRACE(distance);
        StepAside();
        Run(0.5);
        Teleport(ThePlayer(), Flat(block.Position()) + toDoor * distance);
        Run(0.5);
        EXPECT_EQ(Hands().CurrentThrowable() == &block, picksUp);
    }
}

TEST_F(ThrowTest, IndicatorForetellsWhatLiftingTheFingerDoes) {
    const Image& indicator = *PlayersRoom().throwIndicator;
    EXPECT_FALSE(indicator.Object().IsActive());
    PickUp(TwoXOne);
    StandFromDoor(Hands().ThrowRadius + 0.1f);
    EXPECT_TRUE(indicator.Object().IsActive());
    EXPECT_EQ(indicator.color, kWhite);
    TapScreen();
    Run(0.7);
    EXPECT_FALSE(indicator.Object().IsActive());
    ExpectUntouchedRoom();

    PickUp(TwoXOne);
    StandFromDoor(Hands().ThrowRadius - 0.1f);
    EXPECT_EQ(indicator.color, PlayersRoom().successColor);

    for (SnapPoint* column : Barricade().snapPoints) column->nextSnapPoint = nullptr;
    Step();
    EXPECT_EQ(indicator.color, PlayersRoom().failColor);
    TapScreen();
    Run(1);
    ExpectUntouchedRoom();
}

TEST_F(ThrowTest, FurtherReleasesDuringAThrowBookNothingMore) {
    PickUp(OneXOne);
    StandFromDoor(Hands().ThrowRadius / 2);
    for (int frame = 0; frame < 60; ++frame) TapScreen();
    EXPECT_EQ(Supply().BarricadeCount, 1);
    EXPECT_EQ(TakenSlots(), 1);
}

TEST_F(ThrowTest, CancelledThrowGivesItsSlotsBackAndItsLateEventThrowsNothing) {
    BeginThrow(TwoXTwo);
    EXPECT_EQ(TakenSlots(), 4);
    Hands().FailThrow();
    const ThrowableObject& next = PickUp(OneXOne);
    Run(1);
    EXPECT_EQ(Hands().CurrentThrowable(), &next);

    // Nor does a turn toward the door outlive the block that it was for.
    StandFromDoor(Hands().ThrowRadius / 2);
    TapScreen();
    Hands().FailThrow();
    PickUp(TwoXOne);
    Run(1);
    EXPECT_TRUE(Hands().HasCurrentThrowable());
    TapScreen();
    StepAside();
    Run(1);
    ExpectUntouchedRoom();
}

TEST_F(ThrowTest, DeathCancelsAThrowAndTheDeadStartNone) {
    BeginThrow(OneXTwo);
    ThePlayer().Health->Die();
    Run(1);
    ExpectUntouchedRoom();

    PickUp(OneXOne);
    StandFromDoor(Hands().ThrowRadius / 2);
    TapScreen();
    Run(1);
    ExpectUntouchedRoom();
}

TEST_F(ThrowTest, OpponentThatLeavesItsThrowStateGivesBlockAndSlotsBack) {
    const RoomBase& room = RivalsRoom();
    const CharacterThrowController& hands = Hands(Rival());
    EXPECT_FALSE(Rival().CanTakeThrowable);
    Send(Rival(), FSMBehaviour::Throw);
    ASSERT_TRUE(RunUntil([&] { return hands.IsThrowing(); }, 30));
    const ThrowableObject& block = *hands.CurrentThrowable();

    Send(Rival(), FSMBehaviour::Idle);
    Run(1);
    EXPECT_EQ(TakenSlots(room), 0);
    EXPECT_EQ(room.RoomThrowablesHandler->BarricadeCount, 0);
    EXPECT_TRUE(block.IsInteractable);
}

TEST_F(ThrowTest, BlockFromAnotherRoomLandsHereButCountsThere) {
    const RoomBase& source = RivalsRoom();
    const ThrowableObject& block = *source.RoomThrowablesHandler->GetClosestThrowable(OneXOne);
    StepOn(block);
    StandFromDoor(Hands().ThrowRadius / 2);
    TapScreen();
    Run(1.5);
    EXPECT_EQ(TakenSlots(), 1);
    EXPECT_EQ(Supply().BarricadeCount, 0);
    EXPECT_EQ(source.RoomThrowablesHandler->BarricadeCount, 1);
    EXPECT_THAT(source.RoomTargets->Damagables(), Contains(block.ThrowableHealth));
}

TEST_F(ThrowTest, SupplyFindsBlocksNearItsOwnerAndSuggestsTheSizeThatBrokeLast) {
    ThrowableObject& nearest = PickUp(TwoXOne);
    EXPECT_EQ(Supply().GetClosestThrowable(TwoXOne), &nearest);
    EXPECT_THAT(Supply().GetClosestThrowable(nearest), testing::AllOf(testing::NotNull(), Not(&nearest)));
    nearest.ThrowableHealth->Die();
    Run(2);
    EXPECT_EQ(Supply().GetThrowableObject().Sample().SnapSize, TwoXOne);

    for (ThrowableSpawnPoint* point : Supply().spawnPoints) point->IsEmpty = false;
    Supply().SpawnThrowableObject(Supply().GetThrowableObject());
    EXPECT_EQ(WaitingSizes().size(), Supply().firstSpawnSizes.size());
}

using TwoRoomThrowTest = ArenaTest;

TEST_F(TwoRoomThrowTest, ClaimingAnotherRoomWhileCarryingMovesTheIndicator) {
    StartMatch({.isQuiet = true});
    const RoomBase& first = PlayersRoom();
    PickUp(OneXOne);
    EXPECT_TRUE(first.throwIndicator->Object().IsActive());
    StepOn(RivalsRoom());
    EXPECT_FALSE(first.throwIndicator->Object().IsActive());
    EXPECT_TRUE(PlayersRoom().throwIndicator->Object().IsActive());
}

}  // namespace
