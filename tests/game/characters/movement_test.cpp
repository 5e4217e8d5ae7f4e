/*
 * Checks how characters move, turn and stop, from the player's stick to the agents of enemies,
 * opponents and bosses, ending with the player walking through a crowd. The fixture turns a drag
 * of a finger into stick input and measures speed from the distance covered in one frame.
 * Measuring and moving the stick both advance the match, so the order of calls in a test is part
 * of its timing. The stick stays held until ReleaseStick, through deaths and teleports too.
 */
#include "game/characters/movement.h"

#include "content/game/parts.h"
#include "game/ai/boss_fsm.h"
#include "game/ai/enemy_attack_controller.h"
#include "game/arena/snap_size.h"
#include "game/arena/throw_controllers.h"
#include "game/characters/animation_controllers.h"
#include "game/characters/weapon_controllers.h"
#include "platform/device/device.h"
#include "platform/time/clock.h"
#include "platform/time/scheduler.h"
#include "platform/ui/input.h"
#include "tests/game/characters/combat_test.h"

using namespace platform;

namespace {

class MovementTest : public CombatTest {
protected:
    static float Parameter(const CharacterBase& character, int hash = AnimatorHashKeys::MoveHashKey) {
        return character.CharacterAnimationController->Animator->GetFloat(hash);
    }

    /// Puts a finger down and drags it well past full tilt.
    void HoldStick(Vec2 direction) {
        // Starts from the same spot each time, because the finger keeps the place where the last
        // drag left it.
        finger.position = Vec2(Device().screenWidth, Device().screenHeight) * Vec2(0.5f, 0.3f);
        Input().PressFinger(finger);
        // The direction should have length one, so that the drag is 0.3 of the screen's width
        // whichever way it points.
        finger.position += direction * (Device().screenWidth * 0.3f);
        Input().MoveFinger(finger);
        Step();
    }

    void ReleaseStick() {
        Input().ReleaseFinger(finger);
        Step();
    }

    /// Over the next frame.
    Vec3 VelocityOf(const CharacterBase& character) {
        const Vec3 from = character.Position();
        // Asking for the velocity moves the world on by a frame, so two calls in a row measure two
        // different frames.
        Step();
        return (character.Position() - from) / static_cast<float>(frameTime);
    }

    static auto IsAbout(Vec3 vector) { return IsNear(vector, 0.1f); }

    Finger finger;
};

TEST_F(MovementTest, PlayerFollowsTheStickAndStopsAtOnce) {
    Player& player = ThePlayer();
    PlayerMovement& movement = *player.GetCharacterMovement();
    movement.defaultRotationSpeed = 15;
    // Both directions have length one, so full speed is expected in each. The stick's y becomes z
    // on the floor.
    for (const Vec2& stick : {Vec2(1, 0), Vec2(-0.6f, 0.8f)}) {
        const Vec3 heading(stick.x, 0, stick.y);
        HoldStick(stick);
        Run(0.3);
        EXPECT_THAT(VelocityOf(player), IsAbout(heading * movement.defaultMoveSpeed));
        EXPECT_THAT(player.Object().Forward(), IsAbout(heading));
        EXPECT_GT(Parameter(player), 0.95f);

        ReleaseStick();
        // The body halts in the first frame after release, while the animator's move value gets
        // 0.3 seconds to sink. The heading stays as it was.
        EXPECT_EQ(VelocityOf(player), Vec3(0));
        Run(0.3);
        EXPECT_LT(Parameter(player), 0.05f);
        EXPECT_THAT(player.Object().Forward(), IsAbout(heading));
    }
}

TEST_F(MovementTest, PlayerTurnsToItsTargetOnlyWhileWalkingAndThenWalksBackwards) {
    Player& player = ThePlayer();
    player.GetCharacterMovement()->defaultRotationSpeed = 30;
    player.PlayerWeaponController->SetCurrentWeapon(0);
    SimpleEnemy& enemy = SpawnEnemy(At(-2, 0));
    Run(0.3);
    // The enemy stands to the left, but a player at rest keeps facing ahead.
    EXPECT_THAT(player.Object().Forward(), IsAbout(kForward));

    HoldStick({1, 0});
    Run(0.2);
    EXPECT_THAT(player.Object().Forward(), IsAbout({-1, 0, 0}));
    // Walking towards +x while facing the enemy at -x makes the multiplier -1, which plays the
    // walk backwards. With the enemy dead it returns to 1.
    EXPECT_EQ(Parameter(player, PlayerAnimationController::MoveMultiplier), -1);
    Kill(enemy);
    Step(2);
    EXPECT_EQ(Parameter(player, PlayerAnimationController::MoveMultiplier), 1);
}

TEST_F(MovementTest, PlayersSpeedFollowsCarryingDeathAndRevival) {
    Player& player = ThePlayer();
    PlayerMovement& movement = *player.GetCharacterMovement();
    // Two different speeds, so that each measurement tells which of them is in force.
    movement.defaultMoveSpeed = 2;
    movement.throwableMoveSpeed = 3;
    const auto pickUpAndWalk = [&] {
        PickUp(SnapSize::OneXOne);
        // Back to the middle, so that no wall ahead can slow the measured frame.
        Teleport(player, At(0, 0));
        EXPECT_THAT(VelocityOf(player), IsAbout(kForward * 3.0f));
    };
    HoldStick({0, 1});
    pickUpAndWalk();
    Hands().FailThrow();
    EXPECT_THAT(VelocityOf(player), IsAbout(kForward * 2.0f));

    pickUpAndWalk();
    // Dies while still carrying. The held stick must not move a dead player, and after revival the
    // speed is 2 again, not the carrying speed of 3.
    Kill(player);
    EXPECT_EQ(VelocityOf(player), Vec3(0));
    Game().PlayerRevive();
    EXPECT_THAT(VelocityOf(player), IsAbout(kForward * 2.0f));
}

TEST_F(MovementTest, OpponentWalksToItsDestinationAndComesToRest) {
    Opponent& opponent = Rival();
    OpponentMovement& movement = *opponent.GetCharacterMovement();
    const Vec3 goal = opponent.Position() + kForward * 4.0f;
    movement.SetDestination(goal);
    Run(0.3);
    EXPECT_NEAR(Parameter(opponent), 0.79f, 0.03f);

    ASSERT_TRUE(RunUntil([&] { return !movement.IsMoving(); }));
    // Arrival ends the movement within half a unit of the goal, not exactly on it.
    EXPECT_LT(glm::distance(opponent.Position(), goal), 0.5f);
    Run(1);
    EXPECT_LT(Parameter(opponent), 0.05f);
}

TEST_F(MovementTest, EnemyTakesEachDestinationATenthOfASecondLate) {
    SimpleEnemy& enemy = SpawnEnemy(At(3, 0));
    // Gives the spawned enemy time to finish its own first delayed calls, so that the tenth of a
    // second measured below belongs to the new destination.
    Run(0.2);
    EnemyMovement& movement = *enemy.GetCharacterMovement();
    movement.SetDestination(At(3, 4));
    EXPECT_TRUE(HappensAfter(0.1, [&] { return movement.Agent->HasPath(); }));
    EXPECT_GT(VelocityOf(enemy).z, 0);
}

TEST_F(MovementTest, EnemyAskedForOneDestinationInEveryFrameOfAPauseWaitsForItOnce) {
    SimpleEnemy& enemy = SpawnEnemy(At(3, 0));
    Run(0.2);
    EnemyMovement& movement = *enemy.GetCharacterMovement();
    const auto waitingCalls = [&] { return Engine::Get<Scheduler>().CountRunning(movement); };
    ASSERT_EQ(waitingCalls(), 0);
    // At time scale zero a delayed call can't come due, so calls that were not shared would pile
    // up, one for each of the 100 requests.
    SetWantedTimeScale(0);
    // As a chasing enemy's state machine asks while the clock stands still.
    for (int frame = 0; frame < 100; ++frame) {
        movement.SetDestination(At(3, 4));
        Step();
    }
    EXPECT_EQ(waitingCalls(), 1) << "a delayed call for each frame";

    SetWantedTimeScale(1);
    EXPECT_TRUE(HappensAfter(0.1, [&] { return movement.Agent->HasPath(); }));
    // The single waiting call has run and left nothing behind.
    EXPECT_EQ(waitingCalls(), 0);
}

TEST_F(MovementTest, BossRunsThreeTimesAsFastAsItWalks) {
    Teleport(ThePlayer(), At(0, -4));
    Boss& boss = SpawnStillBoss(At(0, 0));
    BossMovement& movement = *boss.GetCharacterMovement();
    movement.defaultMoveSpeed = 1;
    movement.SetDestination(At(0, 4));
    Run(0.3);
    EXPECT_NEAR(glm::length(VelocityOf(boss)), 1, 0.15);
    // The same goal again, so the speed is all that changes, from 1 to 3. After 0.3 seconds at
    // walking pace, most of the four units are still ahead.
    movement.SetDestinationFast(At(0, 4));
    Run(0.3);
    EXPECT_NEAR(glm::length(VelocityOf(boss)), 3, 0.3);
    EXPECT_TRUE(RunUntil([&] { return !movement.IsMoving(); }));
}

TEST_F(MovementTest, BossSwitchedOffAndOnLeavesItsAgentsUpdatingAlone) {
    Teleport(ThePlayer(), At(0, -4));
    Boss& boss = SpawnStillBoss(At(0, 0));
    BossMovement& movement = *boss.GetCharacterMovement();
    const NavAgent& agent = *movement.Agent;
    // A function rather than a stored pair, because the flags have to be read afresh after each
    // change.
    const auto updating = [&] { return std::pair(agent.updatePosition, agent.updateRotation); };

    movement.DisableMovement(*boss.Health);
    EXPECT_FALSE(agent.IsEnabled());
    EXPECT_EQ(updating(), std::pair(true, true));
    // Comes while movement is already off. EnableMovement must still bring the agent back with
    // both flags false.
    movement.HandleDeathMovement(*boss.Health);
    movement.EnableMovement();
    EXPECT_TRUE(agent.IsEnabled());
    EXPECT_EQ(updating(), std::pair(false, false));
}

TEST_F(MovementTest, BossesModelStandsClearOfAWallThatItsAgentHugs) {
    Teleport(ThePlayer(), At(0, -4));
    const Boss& boss = SpawnStillBoss(At(0, 0));
    // The animator sits on an object of its own, so the visible model can shift while the boss's
    // position stays put.
    const SceneObject& model = boss.CharacterAnimationController->Animator->Object();
    SceneObject& wall = Spawn([](SceneObject& object) -> SceneObject& {
        return content::AddSolid(object, At(1, 0), {1, 2, 8}).Object();
    });
    Run(1);
    EXPECT_THAT(boss.Position(), IsAbout(At(0, 0)));
    // The boss itself stays where it was and the model alone moves away from the wall, on the far
    // side from it. Once the wall is gone, the model comes back.
    EXPECT_LT(model.Position().x, boss.Position().x - 1.5f);

    wall.SetActive(false);
    Run(1);
    EXPECT_THAT(model.Position(), IsAbout(boss.Position()));
}

// The player in a crowd that presses on it.

struct Press {
    const char* name;
    int enemies;
    bool withBoss;
    /// A slow window's rate too: the slowest at which the game keeps time.
    double framesASecond = 60;
};

// GoogleTest finds this by its name and parameter types when it prints a parameter. Without it, a
// failure would show the struct as raw bytes.
void PrintTo(const Press& press, std::ostream* out) {
    *out << press.name;
}

class PressTest : public MovementTest, public testing::WithParamInterface<Press> {};

TEST_P(PressTest, PlayerWalksStraightThroughTheCrowdWhichStillCatchesUpAndHurtsIt) {
    // Set before anything is spawned or stepped, so the whole test runs at this rate: at ten
    // frames a second, a frame lasts 0.1 seconds.
    frameTime = 1 / GetParam().framesASecond;
    Player& player = ThePlayer();
    const float speed = player.GetCharacterMovement()->defaultMoveSpeed;
    constexpr double kDrag = 1.5;
    Toughen(player);
    Teleport(player, At(0, -4));
    // Straight ahead where it walks: the boss's body against the player's, or else the first enemy.
    Boss* boss = nullptr;
    if (GetParam().withBoss) {
        boss = &SpawnStillBoss(player.Position() + kForward * 1.8f);
        Toughen(*boss);
        // The other tests want a boss that stands still. This one has to chase and strike, so its
        // state machine is switched on.
        boss->BossFsmController->SetEnabled(true);
    }
    std::vector<SimpleEnemy*> enemies;
    // With a boss ahead, the ring leaves the front free for it: six enemies stand at 60, 100, 140,
    // 180, 220 and 260 degrees. Without one, four stand at 0, 90, 180 and 270. The last angle is
    // never used, as at 360 it would fall on the first enemy.
    const float first = GetParam().withBoss ? 60 : 0;
    const float last = GetParam().withBoss ? 300 : 360;
    for (int i = 0; i < GetParam().enemies; ++i) {
        // A ring that touches the player.
        const float degrees = first + (last - first) * static_cast<float>(i) / static_cast<float>(GetParam().enemies);
        enemies.push_back(&SpawnEnemy(player.Position() + Yaw(degrees) * kForward * 1.1f, true));
        enemies.back()->SimpleEnemyAttackController->FindNewTarget();
    }
    // Lets the crowd close in before the walk is measured.
    Run(1);
    const Vec3 from = player.Position();
    HoldStick({0, 1});
    Run(kDrag);
    // Nothing ahead but the crowd: the player is steered by hand, and no one whom it meets takes any of its stride.
    EXPECT_GE(glm::length(Flat(player.Position() - from)), 0.9f * speed * kDrag);
    ReleaseStick();

    // With no enemies in the list this holds at once, so the case with the boss alone goes
    // straight on to the blow.
    EXPECT_TRUE(RunUntil([&] {
        return std::ranges::all_of(enemies, [&](const SimpleEnemy* enemy) {
            return glm::length(Flat(enemy->Position() - player.Position())) <= 3;
        });
    }));
    // The boss's blow takes a third of a character in one frame, which all of the enemies together do not.
    const float blow = boss != nullptr ? 0.3f * player.Health->MaxHealth : 0;
    // Read after the crowd has caught up, so that wounds from the walk don't count.
    float health = player.Health->CurrentHealth();
    EXPECT_TRUE(RunUntil([&] {
        // Keeps the previous check's health in was and stores the new one. With a maximum of 100
        // and a boss, a fall from 90 to 57 passes, as 57 is below 90 - 30. Without a boss, any
        // loss will do.
        const float was = std::exchange(health, player.Health->CurrentHealth());
        return health < was - blow;
    }));
}

// The names become part of the test names, where GoogleTest allows no spaces and no duplicates.
INSTANTIATE_TEST_SUITE_P(Crowds, PressTest,
                         testing::Values(Press{"FourEnemies", 4, false}, Press{"EightEnemies", 8, false},
                                         Press{"Boss", 0, true}, Press{"BossAndSixEnemies", 6, true},
                                         Press{"BossAndSixEnemiesAtTenFramesASecond", 6, true, 10}),
                         [](const testing::TestParamInfo<Press>& info) { return info.param.name; });

}  // namespace
