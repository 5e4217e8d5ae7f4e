#include "game/characters/movement.h"

#include "content/game/parts.h"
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
        finger.position = Vec2(Device().screenWidth, Device().screenHeight) * Vec2(0.5f, 0.3f);
        Input().PressFinger(finger);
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
    for (const Vec2& stick : {Vec2(1, 0), Vec2(-0.6f, 0.8f)}) {
        const Vec3 heading(stick.x, 0, stick.y);
        HoldStick(stick);
        Run(0.3);
        EXPECT_THAT(VelocityOf(player), IsAbout(heading * movement.defaultMoveSpeed));
        EXPECT_THAT(player.Object().Forward(), IsAbout(heading));
        EXPECT_GT(Parameter(player), 0.95f);

        ReleaseStick();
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
    EXPECT_THAT(player.Object().Forward(), IsAbout(kForward));

    HoldStick({1, 0});
    Run(0.2);
    EXPECT_THAT(player.Object().Forward(), IsAbout({-1, 0, 0}));
    EXPECT_EQ(Parameter(player, PlayerAnimationController::MoveMultiplier), -1);
    Kill(enemy);
    Step(2);
    EXPECT_EQ(Parameter(player, PlayerAnimationController::MoveMultiplier), 1);
}

TEST_F(MovementTest, PlayersSpeedFollowsCarryingDeathAndRevival) {
    Player& player = ThePlayer();
    PlayerMovement& movement = *player.GetCharacterMovement();
    movement.defaultMoveSpeed = 2;
    movement.throwableMoveSpeed = 3;
    const auto pickUpAndWalk = [&] {
        PickUp(SnapSize::OneXOne);
        Teleport(player, At(0, 0));
        EXPECT_THAT(VelocityOf(player), IsAbout(kForward * 3.0f));
    };
    HoldStick({0, 1});
    pickUpAndWalk();
    Hands().FailThrow();
    EXPECT_THAT(VelocityOf(player), IsAbout(kForward * 2.0f));

    pickUpAndWalk();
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
    EXPECT_LT(glm::distance(opponent.Position(), goal), 0.5f);
    Run(1);
    EXPECT_LT(Parameter(opponent), 0.05f);
}

TEST_F(MovementTest, EnemyTakesEachDestinationATenthOfASecondLate) {
    SimpleEnemy& enemy = SpawnEnemy(At(3, 0));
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
    SetTimeScale(0);
    // As a chasing enemy's state machine asks while the clock stands still.
    for (int frame = 0; frame < 100; ++frame) {
        movement.SetDestination(At(3, 4));
        Step();
    }
    EXPECT_EQ(waitingCalls(), 1) << "a delayed call for each frame";

    SetTimeScale(1);
    EXPECT_TRUE(HappensAfter(0.1, [&] { return movement.Agent->HasPath(); }));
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
    const auto updating = [&] { return std::pair(agent.updatePosition, agent.updateRotation); };

    movement.DisableMovement(*boss.Health);
    EXPECT_FALSE(agent.IsEnabled());
    EXPECT_EQ(updating(), std::pair(true, true));
    movement.HandleDeathMovement(*boss.Health);
    movement.EnableMovement();
    EXPECT_TRUE(agent.IsEnabled());
    EXPECT_EQ(updating(), std::pair(false, false));
}

TEST_F(MovementTest, BossesModelStandsClearOfAWallThatItsAgentHugs) {
    Teleport(ThePlayer(), At(0, -4));
    const Boss& boss = SpawnStillBoss(At(0, 0));
    const SceneObject& model = boss.CharacterAnimationController->Animator->Object();
    SceneObject& wall = Spawn([](SceneObject& object) -> SceneObject& {
        return content::AddSolid(object, At(1, 0), {1, 2, 8}).Object();
    });
    Run(1);
    EXPECT_THAT(boss.Position(), IsAbout(At(0, 0)));
    EXPECT_LT(model.Position().x, boss.Position().x - 1.5f);

    wall.SetActive(false);
    Run(1);
    EXPECT_THAT(model.Position(), IsAbout(boss.Position()));
}

// The player in a crowd of enemies.

TEST_F(MovementTest, PlayerWalksOutOfACrowdThatPressesOnItAndTheCrowdStillCatchesUpAndHurtsIt) {
    Player& player = ThePlayer();
    const float speed = player.GetCharacterMovement()->defaultMoveSpeed;
    constexpr double kDrag = 1.5;
    for (const int count : {4, 8}) {
        SCOPED_TRACE(count);
        Toughen(player);
        Teleport(player, At(0, -4));
        std::vector<SimpleEnemy*> crowd;
        for (int i = 0; i < count; ++i) {
            // A ring that touches the player, the first of them straight ahead where it walks.
            const Vec3 offset = Yaw(360.0f * static_cast<float>(i) / static_cast<float>(count)) * kForward * 1.1f;
            crowd.push_back(&SpawnEnemy(player.Position() + offset, true));
            crowd.back()->SimpleEnemyAttackController->FindNewTarget();
        }
        Run(1);
        const Vec3 from = player.Position();
        HoldStick({0, 1});
        Run(kDrag);
        EXPECT_GE(glm::length(Flat(player.Position() - from)), 0.5f * speed * kDrag);
        ReleaseStick();

        const float health = player.Health->CurrentHealth();
        EXPECT_TRUE(RunUntil([&] {
            return std::ranges::all_of(crowd, [&](const SimpleEnemy* enemy) {
                return glm::length(Flat(enemy->Position() - player.Position())) <= 3;
            });
        }));
        EXPECT_TRUE(RunUntil([&] { return player.Health->CurrentHealth() < health; }));
        for (SimpleEnemy* enemy : crowd) Kill(*enemy);
        Run(1);
    }
}

}  // namespace
