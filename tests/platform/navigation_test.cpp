/*
 * Walks agents over a baked surface and checks paths, steering, avoidance and rebuilds. The
 * fixture lays ground, a room with one doorway and a NavSurface; tests add obstacles, place
 * agents, give them destinations or move them by hand, and step frames until they arrive or time
 * runs out. A change of obstacles is followed by Build before its effect is checked. Distances are
 * mostly taken on the flat, since the ground lies at height 0.
 */
#include <array>
#include <map>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "tests/support/engine_test.h"

using namespace platform;

namespace {

float FlatDistance(Vec3 from, Vec3 to) {
    return glm::length(Flat(to - from));
}

/// A field with one room, x from -10 to 10 and z from 0 to 22, whose doorway is in the middle of its south wall.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        AddSolid({0, -1, 0}, BoxShape{{100, 1, 80}}, "Ground");
        for (const float side : {-1.0f, 1.0f}) {
            AddWall({10 * side, 0, 11}, {1, 1.2f, 23});
            // From 4.8 to 10 on either side, which leaves a doorway 9.6 wide: room for four blocks
            // of 2.4.
            AddWall({7.4f * side, 0, 0}, {5.2f, 1.2f, 1});
        }
        AddWall({0, 0, 22}, {21, 1.2f, 1});
        surface = AddSurface();
        // No Build here: a new surface bakes itself as frames go by.
        Step();
    }

    NavSurface& AddSurface() {
        auto& added = Stage().AddChild("Surface").Add<NavSurface>();
        added.groundLayers = LayerMask::Of({"Ground"});
        added.obstacleLayers = LayerMask::Of({"Obstacle"});
        return added;
    }

    SceneObject& AddSolid(Vec3 base, BoxShape box, std::string_view layer) {
        // The base is the middle of the underside, so the centre goes up by half the height.
        SceneObject& object = Stage().AddChild("Solid", base + kUp * (box.size.y / 2));
        object.layer = Layer::Named(layer);
        object.Add<Collider>(box);
        return object;
    }
    SceneObject& AddWall(Vec3 base, Vec3 size) { return AddSolid(base, {size}, "Obstacle"); }
    SceneObject& AddBlock(Vec3 base) { return AddWall(base, {2.4f, 1.1f, 1.2f}); }

    /// Returns the blocks from west to east. The second has lost the block under it.
    std::vector<SceneObject*> CloseDoorway(bool withGates = false) {
        // Centres 2.4 apart fill the doorway from -4.8 to 4.8 without a gap.
        std::vector blocks{&AddBlock({-3.6f, 0, 0}), &AddBlock({-1.2f, 1.1f, 0}), &AddBlock({1.2f, 0, 0}),
                           &AddBlock({3.6f, 0, 0})};
        if (withGates) {
            for (SceneObject* block : blocks) block->Add<NavGate>();
        }
        // Comes after the gates are added, so that the bake knows which blocks are gates.
        surface->Build();
        return blocks;
    }

    NavAgent& AddAgent(Vec3 position) {
        auto& agent = Stage().AddChild("Agent", position).Add<NavAgent>();
        agent.speed = 5;
        agent.stoppingDistance = 0.1f;
        return agent;
    }

    /// Sixty agents in six rows of ten, a metre apart, east of the room.
    std::vector<NavAgent*> AddHorde() {
        std::vector<NavAgent*> horde;
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 10; ++column)
                horde.push_back(&AddAgent({12.0f + static_cast<float>(column), 0, 8.0f + static_cast<float>(row)}));
        return horde;
    }

    [[nodiscard]] bool Arrives(NavAgent& agent, double seconds = 20) {
        // Also true for an agent that has got as near as it can to a goal it cannot reach; where
        // that matters, the position is checked too.
        return RunUntil([&] { return agent.RemainingDistance() <= agent.stoppingDistance; }, seconds);
    }

    const Vec3 kInRoom{0, 0, 12};
    // A Ref, since some tests destroy or replace the surface.
    Ref<NavSurface> surface;
};

TEST_F(NavigationTest, APathIsKnownAtOnceAndLeadsThroughTheDoorway) {
    NavAgent& agent = AddAgent({20, 0, 12});
    EXPECT_FALSE(agent.HasPath());
    agent.SetDestination(kInRoom);
    EXPECT_TRUE(agent.HasPath());
    const float length = agent.RemainingDistance();
    // The straight line is 20 and crosses the east wall; the way round by the doorway makes it
    // about 37.
    EXPECT_NEAR(length, 37, 2);

    ASSERT_TRUE(Arrives(agent, length / agent.speed + 0.7));
    EXPECT_LE(FlatDistance(agent.Position(), kInRoom), 0.1f);
    EXPECT_NEAR(agent.Position().y, 0, 0.001f);
    EXPECT_GT(agent.Object().Forward().z, 0.8f);
    // Arriving does not clear the path; ResetPath does.
    EXPECT_TRUE(agent.HasPath());
}

TEST_F(NavigationTest, OpenGroundIsCrossedInAStraightLine) {
    NavAgent& agent = AddAgent({});
    Random random(3);
    for (int trial = 0; trial < 50; ++trial) {
        const auto anywhere = [&] { return Vec3{random.Range(-48.0f, 48.0f), 0, random.Range(-38.0f, -3.0f)}; };
        const Vec3 from = anywhere();
        const Vec3 to = anywhere();
        agent.Object().SetPosition(from);
        agent.SetDestination(to);
        // A needless bend at a polygon border would make the path longer than the straight line.
        EXPECT_NEAR(agent.RemainingDistance(), FlatDistance(from, to), 0.01f);
    }
}

TEST_F(NavigationTest, AgentsArriveWithoutOrbitingAndStayPut) {
    struct Case {
        float speed, stoppingDistance, radius;
        Avoidance avoidance;
        int framesPerSecond;
    };
    // From 10 to 144 frames a second, since a long frame can carry an agent past its goal: at
    // speed 15 and 30 frames a second, one covers half a unit, five times the stopping distance.
    for (const Case& each : {Case{15, 0.1f, 1.3f, Avoidance::Off, 30}, Case{15, 0.1f, 1.3f, Avoidance::High, 30},
                             Case{5, 0, 0.5f, Avoidance::Separation, 144}, Case{7, 2, 0.5f, Avoidance::High, 10}}) {
        SCOPED_TRACE(each.framesPerSecond);
        frameTime = 1.0 / each.framesPerSecond;
        NavAgent& agent = AddAgent({-30, 0, -20});
        agent.speed = each.speed;
        agent.stoppingDistance = each.stoppingDistance;
        agent.radius = each.radius;
        agent.avoidance = each.avoidance;
        agent.SetDestination({40, 0, -20});
        Run(1);

        // Three units to the side of an agent at full speed, close enough that one with too wide a
        // turn would circle it.
        const Vec3 abeam = agent.Position() + Vec3(0, 0, 3);
        agent.SetDestination(abeam);
        ASSERT_TRUE(Arrives(agent, 1.5));
        const Vec3 stop = agent.Position();
        // With a stopping distance of 2 it halts 2 short; with 0.1, nearly on the point.
        EXPECT_NEAR(FlatDistance(stop, abeam), each.stoppingDistance, 0.07f);
        Run(1);
        EXPECT_EQ(agent.Position(), stop);
        agent.Object().SetActive(false);
    }
}

// Multiples of four put walks exactly onto the edges and corners of tiles.
TEST_F(NavigationTest, NobodySticksAmongPropsOrOnTheEdgesOfTiles) {
    Random random(7);
    const auto anywhere = [&] { return Vec3(random.Range(-10, 11), 0, random.Range(-8, 9)) * 4.0f; };
    for (int prop = 0; prop < 30; ++prop) AddBlock(anywhere()).SetRotation(Yaw(random.Range(0, 12) * 15.0f));
    surface->Build();

    NavAgent& agent = AddAgent({});
    for (int walk = 0; walk < 200; ++walk) {
        frameTime = 1.0 / (walk % 2 == 0 ? 30 : 60);
        agent.speed = walk % 3 == 0 ? 15 : 5;
        const Vec3 from = anywhere();
        const Vec3 to = anywhere();
        agent.Object().SetPosition(from);
        // Two walks in five keep x or z fixed and so run exactly along a line of multiples of
        // four.
        agent.SetDestination({walk % 5 == 0 ? from.x : to.x, 0, walk % 5 == 1 ? from.z : to.z});
        // A quarter more than the path needs at full speed, and 2 seconds for starting and
        // turning.
        EXPECT_TRUE(Arrives(agent, 1.25 * agent.RemainingDistance() / agent.speed + 2)) << walk;
    }
}

TEST_F(NavigationTest, ResetPathHaltsUnlessADestinationFollowsInTheSameFrame) {
    NavAgent& agent = AddAgent({-30, 0, -20});
    for (int frame = 0; frame < 120; ++frame) {
        agent.ResetPath();
        agent.SetDestination({30, 0, -20});
        Step();
    }
    const Vec3 position = agent.Position();
    // Over 9 units in 120 frames: resetting before each new order must not cost the agent its
    // speed.
    EXPECT_NEAR(position.x, -20.3f, 0.2f);

    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    Run(1);
    EXPECT_EQ(agent.Position(), position);
}

TEST_F(NavigationTest, ABlockIsApproachedFromTheAgentsOwnSide) {
    for (const SceneObject* block : CloseDoorway()) {
        for (const float side : {-1.0f, 1.0f}) {
            NavAgent& agent = AddAgent({7, 0, 15 * side});
            agent.SetDestination(block->Position());
            ASSERT_TRUE(Arrives(agent));
            // The 0.6 to the block's face and about half a unit of body make 1.2 or so from its
            // middle.
            EXPECT_LT(FlatDistance(agent.Position(), Vec3(block->Position().x, 0, 1.2f * side)), 0.3f);
            agent.Object().SetActive(false);
        }
    }
}

TEST_F(NavigationTest, AnAgentKeepsItsDestinationAsTheWayClosesAndOpens) {
    NavAgent& agent = AddAgent({0, 0, -20});
    agent.SetDestination({0, 0, 5});
    Run(1);
    const auto blocks = CloseDoorway();
    EXPECT_LT(agent.RemainingDistance(), 15);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LT(agent.Position().z, -1);
    blocks[3]->SetActive(false);
    surface->Build();
    // No new order is given: the destination at z 5, out of reach until now, leads it on.
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LE(FlatDistance(agent.Position(), {0, 0, 5}), 0.1f);
}

TEST_F(NavigationTest, AShortCutThatOpensAwayFromThePathIsTaken) {
    AddWall({-21.5f, 0, -20}, {37, 1, 1});
    AddWall({21.5f, 0, -20}, {37, 1, 1});
    SceneObject& gate = AddWall({0, 0, -20}, {6, 1, 1});
    surface->Build();
    NavAgent& agent = AddAgent({0, 0, -38});
    agent.SetDestination({0, 0, -3});
    // The wall runs from -40 to 40, so the way round one end is about 44 + 43, while the straight
    // line is 35.
    EXPECT_GT(agent.RemainingDistance(), 80);

    gate.SetActive(false);
    surface->Build();
    // The opening lies off the present path, so the agent needs a moment to find the better one.
    Run(0.2);
    EXPECT_LT(agent.RemainingDistance(), 36);
}

TEST_F(NavigationTest, AMovingTargetIsFollowedRoundAWall) {
    NavAgent& agent = AddAgent({8, 0, 10});
    Vec3 target{8, 0, 8};
    // The target slides through the east wall at x 10, while the agent must turn back and go round
    // by the doorway.
    for (; target.x < 14; target.x += 0.05f) {
        agent.SetDestination(target);
        Step();
    }
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LT(FlatDistance(agent.Position(), target), 0.2f);
}

TEST_F(NavigationTest, NothingOnOrInsideAnObstacleIsWalkable) {
    SceneObject& rock = AddWall({-30, 0, -20}, {12, 6, 12});
    rock.SetRotation(Yaw(30));
    SceneObject& boulder = Stage().AddChild("Boulder", {30, 1, -20});
    boulder.layer = rock.layer;
    boulder.Add<Collider>(SphereShape{4});
    surface->Build();

    NavAgent& agent = AddAgent({0, 0, -20});
    for (const auto& [obstacle, radius] : {std::pair(&rock, 6.0f), std::pair(&boulder, 4.0f)}) {
        agent.Object().SetPosition(obstacle->Position());
        Step();
        // Put out to the nearest ground: the obstacle's half width and the body's 0.5.
        EXPECT_NEAR(FlatDistance(agent.Position(), obstacle->Position()), radius + 0.5f, 0.35f);
        EXPECT_NEAR(agent.Position().y, 0, 0.001f);
    }
}

TEST_F(NavigationTest, AnAgentStepsOutFromUnderANewObstacleButNotOverAWall) {
    NavAgent& agent = AddAgent({8.7f, 0, 11});
    Step();
    AddWall({7, 0, 11}, {6, 2, 8});
    surface->Build();
    Step();
    EXPECT_LT(agent.Position().x, 9.5f);
    // The nearest ground, 2.3 to the east, lies beyond the wall. Inside, west is 5.2 away and
    // north or south 4 + 0.5, so it leaves by one of these.
    EXPECT_NEAR(FlatDistance(agent.Position(), {8.7f, 0, 11}), 4.5f, 0.4f);
}

TEST_F(NavigationTest, AnAgentCaughtUnderANewBlockStepsOutOnTheSideWhereItStood) {
    // A bench just inside the doorway puts the nearest open ground outside, for some who stand inside.
    AddWall({0, 0, 1.5f}, {3, 1, 1});
    // From -0.5 to 0.5, each within the block's half depth of 0.6, so the agent is caught inside
    // it.
    for (const float z : {-0.5f, -0.1f, 0.1f, 0.3f, 0.5f}) {
        for (const float x : {-1.2f, 0.0f, 1.2f}) {
            SCOPED_TRACE(testing::Message() << x << ", " << z);
            NavAgent& agent = AddAgent({x, 0, z});
            Step();
            SceneObject& block = AddBlock({x, 0, 0});
            surface->Build();
            Step();
            // Less than a body across the middle of the block, which a step aside along the doorway may be.
            EXPECT_GT(agent.Position().z * (z > 0 ? 1 : -1), -0.5f);
            EXPECT_LT(FlatDistance(agent.Position(), {x, 0, z}), 3);
            agent.Object().SetActive(false);
            block.SetActive(false);
        }
    }
}

TEST_F(NavigationTest, OneThatTheLastBlockOfABarricadeCatchesInTheGapStepsOutOnTheSideItCameFrom) {
    for (const float x : {-3.6f, 1.2f, 3.6f}) AddBlock({x, 0, 0});
    surface->Build();
    for (const float way : {1.0f, -1.0f}) {
        for (const float depth : {-0.2f, 0.15f, 0.3f, 0.5f}) {
            SCOPED_TRACE(testing::Message() << (way > 0 ? "in" : "out") << " to " << depth << " past the middle");
            NavAgent& agent = AddAgent({-1.2f, 0, -4 * way});
            agent.SetDestination({-1.2f, 0, 4 * way});
            // Walks until it is depth past the middle of the gap, or short of it where depth is
            // negative; way turns the signs round for those going out.
            ASSERT_TRUE(RunUntil([&] { return agent.Position().z * way >= depth; }, 5));
            SceneObject& block = AddBlock({-1.2f, 0, 0});
            surface->Build();
            Step();
            // Even 0.5 past the middle, with open ground just ahead, it goes back to where it came
            // from; 0.6 is the block's face.
            EXPECT_LT(agent.Position().z * way, -0.6f);
            EXPECT_LT(FlatDistance(agent.Position(), {-1.2f, 0, 0}), 2);
            agent.Object().SetActive(false);
            block.SetActive(false);
            // Opens the gap again, or the next agent would find no way through.
            surface->Build();
        }
    }
}

TEST_F(NavigationTest, AGateLetsThoseWhoWalkThroughGatesPassAndHoldsEveryoneElseBack) {
    NavAgent& keeper = AddAgent({0, 0, -0.3f});
    keeper.holdsItsGround = true;
    // With this filter an agent's ways lead through gates; the bystander's do not.
    keeper.filter = NavFilter::ThroughGates;
    NavAgent& bystander = AddAgent({2, 0, -0.2f});
    Step();
    CloseDoorway(true);
    // Gates still change the surface, for those who do not pass them.
    ASSERT_GT(surface->BakedTileCount(), 0);
    Step();
    // Where the keeper stood when the doorway closed, it stays; anyone else there is put out on its own side.
    EXPECT_LT(FlatDistance(keeper.Position(), {0, 0, -0.3f}), 0.01f);
    EXPECT_LT(bystander.Position().z, -0.6f);
    EXPECT_LT(FlatDistance(bystander.Position(), {2, 0, -0.2f}), 3);

    // The keeper walks in by hand, and finds its way out.
    keeper.Object().SetPosition({-2, 0, -6});
    Step();
    // A hundred moves of 0.1 carry it 10 units straight through the second block, from z -6 to 4.
    for (int frame = 0; frame < 100; ++frame) {
        keeper.Move({0, 0, 0.1f});
        Step();
    }
    EXPECT_NEAR(keeper.Position().z, 4, 0.05f);
    EXPECT_NEAR(keeper.Position().x, -2, 0.05f);
    const Vec3 outside{-2, 0, -6};
    keeper.SetDestination(outside);
    ASSERT_TRUE(Arrives(keeper));
    EXPECT_LE(FlatDistance(keeper.Position(), outside), 0.1f);

    // Nobody else gets in, whether it looks for a way or is pushed.
    const auto isInRoomOrDoorway = [](Vec3 at) { return std::abs(at.x) < 10 && at.z > -0.6f; };
    bystander.SetDestination(kInRoom);
    // It arrives at the nearest place outside, not in the room.
    ASSERT_TRUE(Arrives(bystander));
    EXPECT_FALSE(isInRoomOrDoorway(bystander.Position()));
    bystander.Object().SetPosition({2, 0, -2});
    Step();
    // Unhindered, 50 moves of 0.1 would take it from z -2 to 3, well into the room.
    for (int frame = 0; frame < 50; ++frame) {
        bystander.Move({0, 0, 0.1f});
        Step();
    }
    EXPECT_FALSE(isInRoomOrDoorway(bystander.Position()));
}

TEST_F(NavigationTest, AHandSteeredAgentSlidesAlongWallsAndIsNeverPushed) {
    NavAgent& player = AddAgent({8.9f, 0, 2});
    player.holdsItsGround = true;
    player.updateRotation = false;
    for (int frame = 1; frame <= 150; ++frame) {
        player.Move({0.1f, 0, 0.1f});
        // The wall's face is at 9.5 and the body reaches 0.5 to a side, so x stays at 9 while z
        // keeps its full 0.1 a frame. Move acts at once, before the Step.
        ASSERT_LT(FlatDistance(player.Position(), {9, 0, 2 + 0.1f * frame}), 0.05f) << frame;
        Step();
    }

    const Vec3 position = player.Position();
    NavAgent& pusher = AddAgent(kInRoom);
    pusher.SetDestination(position);
    Run(4);
    EXPECT_EQ(player.Position(), position);
    // Two bodies of half a unit keep the pusher 1 away.
    EXPECT_NEAR(FlatDistance(pusher.Position(), position), 1, 0.25f);
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnGetPastEachOther) {
    for (const Avoidance avoidance : {Avoidance::Off, Avoidance::Separation, Avoidance::High}) {
        NavAgent& east = AddAgent({-10, 0, -20});
        NavAgent& west = AddAgent({10, 0, -20});
        east.avoidance = west.avoidance = avoidance;
        east.SetDestination(west.Position());
        // Both goals are read before a frame has run, so the two swap places along one line.
        west.SetDestination(east.Position());
        float nearest = 20;
        for (int frame = 0; frame < 330; ++frame) {
            Step();
            nearest = std::min(nearest, FlatDistance(east.Position(), west.Position()));
        }
        EXPECT_LE(east.RemainingDistance() + west.RemainingDistance(), 0.2f) << static_cast<int>(avoidance);
        // With avoidance off they walk through each other; otherwise they keep at least half a
        // unit apart.
        EXPECT_EQ(nearest < 0.5f, avoidance == Avoidance::Off) << static_cast<int>(avoidance);
        east.Object().SetActive(false);
        west.Object().SetActive(false);
    }
}

TEST_F(NavigationTest, AHordePressesOnABarricadeAndNobodyGetsThrough) {
    frameTime = 1.0 / 30;
    const auto blocks = CloseDoorway();
    std::vector<NavAgent*> horde;
    for (int frame = 0; frame < 600; ++frame) {
        if (frame < 320) horde.push_back(&AddAgent({frame % 40 - 20, 0, -30}));
        // Each frame one agent is switched off and on again and everyone gets the order anew;
        // nobody may slip past the blocks while being put back on the surface.
        horde[frame * 7 % horde.size()]->SetEnabled(false);
        for (std::size_t i = 0; i < horde.size(); ++i) {
            horde[i]->SetEnabled(true);
            horde[i]->SetDestination(blocks[i % blocks.size()]->Position());
        }
        Step();
    }
    for (const NavAgent* agent : horde) {
        const Vec3 at = agent->Position();
        // In the room, its walls or the doorway; everyone must also be within 18 of the doorway,
        // so the crowd did gather.
        ASSERT_FALSE(std::abs(at.x) < 10.5f && at.z > -0.6f);
        ASSERT_LT(FlatDistance(at, {}), 18);
    }
}

TEST_F(NavigationTest, AgentsThatAllNeedWaysAtOnceWaitAFrameOrTwoWithoutSeemingToArrive) {
    const std::vector<NavAgent*> horde = AddHorde();
    Step();
    std::vector<Vec3> starts;
    for (NavAgent* agent : horde) {
        agent->SetDestination(kInRoom);
        starts.push_back(agent->Position());
    }
    // From east of the room, the way round to its doorway is far longer than the line to the goal.
    const auto withWays = [&] {
        return std::ranges::count_if(horde, [&](const NavAgent* agent) {
            return agent->RemainingDistance() > FlatDistance(agent->Position(), kInRoom) + 5;
        });
    };
    // Ways are shared out over frames: right after the orders some agents have theirs and others
    // do not.
    EXPECT_GT(withWays(), 0);
    EXPECT_LT(withWays(), std::ssize(horde));
    // One still waiting must not report 0, which would look like arrival.
    for (const NavAgent* agent : horde) EXPECT_GT(agent->RemainingDistance(), 10);

    Run(0.1);
    EXPECT_EQ(withWays(), std::ssize(horde));
    Run(3);
    for (std::size_t i = 0; i < horde.size(); ++i) EXPECT_GT(FlatDistance(horde[i]->Position(), starts[i]), 5) << i;
}

TEST_F(NavigationTest, AgentsStillWaitingForWaysGetThemOnTheNextSurface) {
    const std::vector<NavAgent*> horde = AddHorde();
    Step();
    for (NavAgent* agent : horde) agent->SetDestination(kInRoom);
    // Taken away in the same frame, while some orders still wait for a way.
    surface->Object().SetActive(false);
    surface = AddSurface();
    Run(0.2);
    for (const NavAgent* agent : horde) {
        EXPECT_GT(agent->RemainingDistance(), FlatDistance(agent->Position(), kInRoom) + 5);
    }
}

TEST_F(NavigationTest, ASwitchedOffAgentIgnoresOrdersAndComesBackWhereItsObjectIs) {
    NavAgent& agent = AddAgent({0, 0, -20});
    agent.SetDestination({20, 0, -20});
    Run(1);
    agent.SetEnabled(false);
    agent.Object().SetPosition(kInRoom);
    agent.SetDestination({});
    agent.Move({1, 0, 0});
    agent.SetEnabled(true);
    Run(1);
    // Both orders given while off were ignored, and the old destination is gone too.
    EXPECT_FALSE(agent.HasPath());
    EXPECT_LT(glm::distance(agent.Position(), kInRoom), 0.001f);
}

TEST_F(NavigationTest, AgentsMayComeBeforeTheSurfaceAndOutliveIt) {
    NavAgent& agent = AddAgent({0, 0, -20});
    Step();
    surface->Object().Destroy();
    Step();
    agent.SetDestination(kInRoom);
    agent.Move({1, 0, 0});
    Run(1);
    // The straight line, 20 + 12: with no surface, neither the order nor Move has shifted the
    // agent, and the order is kept for the next surface.
    EXPECT_EQ(agent.RemainingDistance(), 32);

    AddSurface();
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LE(FlatDistance(agent.Position(), kInRoom), 0.1f);
}

TEST_F(NavigationTest, DearGroundIsSkirtedButCanBeEntered) {
    Stage().AddChild("Mud", {0, 0, -20}).Add<NavModifierVolume>().size = {16, 2, 6};
    surface->Build();
    NavAgent& agent = AddAgent({-15, 0, -20});
    agent.SetDestination({15, 0, -20});
    ASSERT_TRUE(RunUntil([&] { return agent.Position().x > 0; }));
    // At x 0 the mud reaches 3 to either side of z -20, so the agent goes along its border or
    // outside it.
    EXPECT_GT(std::abs(agent.Position().z + 20), 2.9f);

    agent.SetDestination({0, 0, -20});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LE(FlatDistance(agent.Position(), {0, 0, -20}), 0.1f);
}

TEST_F(NavigationTest, ARebuildBakesFewTilesAndEqualsABakeFromScratch) {
    Random random(5);
    std::vector<SceneObject*> blocks;
    for (int change = 0; change < 40; ++change) {
        if (change % 4 == 3) {
            // Takes indices 1, 3, 5 and so on, each once; they stay below the 3 blocks added per 4
            // changes.
            blocks[change / 2]->SetActive(false);
        } else {
            blocks.push_back(&AddBlock({random.Range(-20.0f, 20.0f), 0, random.Range(-10.0f, 10.0f)}));
            blocks.back()->SetRotation(Yaw(random.Range(0.0f, 360.0f)));
        }
        surface->Build();
        // A block about 2.7 across at most touches one tile, or up to four where tiles meet.
        EXPECT_THAT(surface->BakedTileCount(), testing::AllOf(testing::Ge(1), testing::Le(4)));
    }
    surface->Build();
    EXPECT_EQ(surface->BakedTileCount(), 0);

    NavSurface& fresh = AddSurface();
    fresh.Build();
    EXPECT_GT(fresh.BakedTileCount(), 100);
    // Rebuilding piece by piece must leave exactly the same polygons, in the same order.
    EXPECT_TRUE(surface->Outlines(NavFilter::AroundGates) == fresh.Outlines(NavFilter::AroundGates));
    EXPECT_THAT(logErrors, testing::IsEmpty());
}

// Walking and being pushed: how far a move along the surface may take an agent.

/// Points a third and two thirds of the way along each edge that two polygons share.
std::vector<std::pair<Vec3, Vec3>> MovesAlongSharedEdges(const NavSurface& surface) {
    std::map<std::array<float, 4>, int> edges;
    // Compares coordinates exactly, so the corners two polygons share must have equal values.
    const auto key = [](Vec3 from, Vec3 to) { return std::array{from.x, from.z, to.x, to.z}; };
    std::vector<std::pair<Vec3, Vec3>> moves;
    for (const std::vector<Vec3>& outline : surface.Outlines(NavFilter::AroundGates)) {
        for (std::size_t corner = 0; corner < outline.size(); ++corner) {
            const Vec3 from = outline[corner];
            const Vec3 to = outline[(corner + 1) % outline.size()];
            // Each polygon goes round the other way, so a shared edge comes back reversed.
            if (edges.contains(key(to, from)) && FlatDistance(from, to) > 1.5f) {
                moves.emplace_back(glm::mix(from, to, 1.0f / 3), glm::mix(from, to, 2.0f / 3));
            }
            // The first polygon just leaves its edge here; the second finds it, so a shared edge
            // yields one move.
            ++edges[key(from, to)];
        }
    }
    return moves;
}

TEST_F(NavigationTest, AMoveAlongTheEdgeBetweenTwoPolygonsEndsWhereItWasAimed) {
    Random random(7);
    for (int prop = 0; prop < 30; ++prop) {
        AddBlock(Vec3(random.Range(-10, 11), 0, random.Range(-8, 9)) * 4.0f)
            .SetRotation(Yaw(random.Range(0, 12) * 15.0f));
    }
    surface->Build();
    const auto moves = MovesAlongSharedEdges(*surface);
    // Without enough moves the two zero counts below would prove nothing.
    ASSERT_GT(moves.size(), 100u);

    frameTime = 1.0 / 37;
    int strays = 0;
    int leaps = 0;
    for (const auto& [start, end] : moves) {
        // By hand, as the player walks.
        NavAgent& player = AddAgent(start);
        player.holdsItsGround = true;
        Step();
        player.Move(end - start);
        if (FlatDistance(player.Position(), end) > 0.01f) ++strays;
        player.Object().SetActive(false);

        // In the crowd, toward a destination on the same line: no frame takes it farther than its speed.
        NavAgent& walker = AddAgent(start);
        // The start is at one third and the end at two, so this goal is the edge's far corner.
        walker.SetDestination(start + 2.0f * (end - start));
        float longest = 0;
        for (int frame = 0; frame < 4; ++frame) {
            const Vec3 before = walker.Position();
            Step();
            longest = std::max(longest, FlatDistance(before, walker.Position()));
        }
        // At 37 frames a second a step is 5 / 37, about 0.135; the whole move is over 0.5.
        if (longest > walker.speed * frameTime + 0.01f) ++leaps;
        walker.Object().SetActive(false);
    }
    EXPECT_EQ(strays, 0) << "of " << moves.size();
    EXPECT_EQ(leaps, 0) << "of " << moves.size();
}

TEST_F(NavigationTest, AnAgentUnderANewBuildingStepsOutToTheNearestGroundOnAnySide) {
    // Square buildings by the east wall, turned as the rooms turn them, leave no ground behind them. Two stand side by
    // side; past the second, a gap. One who stands just east of the first one's middle, nearer to its west side than
    // to the gap, leaves it westward.
    NavAgent& agent = AddAgent({8.05f, 0, 11.6f});
    Step();
    for (const float z : {9.9f, 12.0f, 16.0f}) AddWall({8, 0, z}, {2.1f, 2, 2.1f}).SetRotation(Yaw(90));
    surface->Build();
    Step();
    EXPECT_LT(agent.Position().x, 7) << agent.Position().z;
    // West is about 1.6 away, 1.1 to the face and the body's 0.5; the gap to the north takes 1.95.
    EXPECT_LT(FlatDistance(agent.Position(), {8.05f, 0, 11.6f}), 1.05f + agent.radius + 0.3f);
}

TEST_F(NavigationTest, OneThatIsPressedIntoALargeAgentStepsOutOfItAtAWalk) {
    for (const double rate : {60.0, 23.0}) {
        frameTime = 1 / rate;
        // As a boss that walks through the crowd has one pressed into it by those around.
        NavAgent& large = AddAgent({0, 0, -20});
        large.radius = 1.4f;
        large.avoidance = Avoidance::Off;
        NavAgent& small = AddAgent({0.1f, 0, -20});
        small.radius = 0.6f;
        const float apart = large.radius + small.radius;
        // Nobody sees a shove as quick as twice a walker's stride.
        const float mostStride = 2 * small.speed * static_cast<float>(frameTime);
        // The two start 0.1 apart and have a second to get 2 apart, at no more than 10 units a
        // second: 0.17 a frame at 60, 0.43 at 23.
        for (int frame = 0; frame < static_cast<int>(rate); ++frame) {
            const Vec3 before = small.Position();
            Step();
            ASSERT_LE(FlatDistance(before, small.Position()), mostStride) << rate << " Hz, frame " << frame;
        }
        EXPECT_GT(FlatDistance(large.Position(), small.Position()), apart - 0.1f) << rate << " Hz";
        large.Object().SetActive(false);
        small.Object().SetActive(false);
    }
}

}  // namespace
