#include "framework/core/scene_service.h"
#include "game/arena/build_spots.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_throwables_handler.h"
#include "game/arena/throw_controllers.h"
#include "game/characters/health.h"
#include "game/hud/tutorial_manager.h"
#include "game/hud/unlock_indicator.h"
#include "platform/device/key_value_store.h"
#include "platform/ui/input.h"
#include "tests/game/hud/hud_test.h"

using namespace platform;
using namespace VelmoraGames;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

enum StepIndex { kClaim, kFirstBlock, kFirstThrow, kSecondBlock, kSecondThrow, kBuild, kDone };

class TutorialTest : public HudTest {
protected:
    using HudTest::HudTest;

    static TutorialManager& Manager() { return *TutorialManager::Instance(); }
    static UnlockIndicator& Pointer() { return *Level().UnlockIndicatorUI; }
    static ThrowableObject& MarkedBlock() { return *Pointer().GetTarget()->GetComponentInParent<ThrowableObject>(); }

    void StartTutorial(bool isQuiet = true) {
        StartMatch({.withTutorial = true, .isQuiet = isQuiet});
        ASSERT_TRUE(RunUntil([] { return Manager().CurrentTutorial != nullptr; }));
    }

    /// Claims the marked room, and runs until a block is marked.
    void ReachFirstBlock() {
        StartTutorial();
        Teleport(ThePlayer(), PlayersRoom().Position());
        Run(0.6);
    }

    void ReloadLevel() {
        const Ref<SceneLevelHandler> old = Level();
        Velmora::GetService<SceneService>()->CleanAndReload();
        ASSERT_TRUE(RunUntil([&] { return !old && CurrentLevel() != nullptr; }));
    }
};

/// Someone who only drags the joystick toward what the pointer shows, and lets go when the caption says so.
class NewcomerTest : public TutorialTest, public testing::WithParamInterface<int> {
protected:
    NewcomerTest() : TutorialTest(GetParam()) {}

    void FollowThePointer() {
        const Finger rest{.position = {270, 200}};
        if (Hands().HasCurrentThrowable() && !Manager().IsThrowTutorial()) Input().ReleaseFinger(rest);
        Input().PressFinger(rest);

        const Vec3 goal = Pointer().GetTarget()->Position();
        const Vec3 way = Pointer().IsRunning() ? Flat(goal - ThePlayer().Position()) : Vec3(0);
        const Vec2 tilt = Vec2(way.x, way.z) / std::max(glm::length(way), 1.0f);
        Input().MoveFinger({.position = rest.position + tilt * 60.0f});
    }
};

TEST_P(NewcomerTest, IsLedToARoomTwoThrowsAndABuildingAndNeverAgain) {
    StartTutorial(false);
    int thrown = 0;
    for (const RoomBase* room : Map().Rooms) {
        room->RoomThrowablesHandler->OnBarricadeAdd.Add(&probe, [&, room] { thrown += room == &PlayersRoom(); });
    }
    const auto playOn = [&] {
        FollowThePointer();
        return TutorialManager::HasCompletedTutorial();
    };
    ASSERT_TRUE(RunUntil(playOn, 60)) << "stuck at step " << Manager().tutorialIndex;
    EXPECT_GE(thrown, 2);
    EXPECT_EQ(Manager().tutorialIndex, kDone);
    EXPECT_EQ(Store().GetInt("CompleteTutorialKey"), 1);
    EXPECT_FALSE(Pointer().IsRunning());
    EXPECT_FALSE(Pointer().visibleIndicator->IsRunning());

    ReloadLevel();
    Run(5);
    EXPECT_EQ(Manager().CurrentTutorial, nullptr);
    EXPECT_FALSE(Pointer().IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Seeds, NewcomerTest, testing::Values(1, 2, 3));

TEST_F(TutorialTest, LeftUnfinishedItStartsAfreshThreeSecondsIntoTheNextLevel) {
    ReachFirstBlock();
    Store().SetInt("CompleteTutorialKey", 2);  // Only 1 counts as done.
    ReloadLevel();
    ASSERT_TRUE(RunUntil([] { return Manager().CurrentTutorial != nullptr; }));
    EXPECT_NEAR(Map().LevelTime, 3, 0.05);
    EXPECT_EQ(Manager().tutorialIndex, kClaim);
    EXPECT_EQ(Pointer().GetTarget(), &PlayersRoom().Object());
}

TEST_F(TutorialTest, OnlyThePlayersClaimEndsTheFirstStepAndAnyRoomWillDo) {
    StartTutorial();
    Teleport(Rival(), RivalsRoom().Position());
    ASSERT_TRUE(Rival().HasEnteredRoom());
    EXPECT_EQ(Manager().tutorialIndex, kClaim);

    const RoomBase& marked = PlayersRoom();
    Teleport(ThePlayer(), Rival(1).CharactersRoom->Position());
    EXPECT_EQ(Manager().tutorialIndex, kFirstBlock);
    EXPECT_FALSE(Level().chooseRoomPanel->IsActiveSelf());

    Teleport(ThePlayer(), marked.Position());
    EXPECT_EQ(Manager().tutorialIndex, kFirstBlock);
}

TEST_F(TutorialTest, AnotherBlockThanTheMarkedOneHasToBePutDown) {
    ReachFirstBlock();
    Teleport(ThePlayer(), Supply().GetClosestThrowable(MarkedBlock())->Position());
    EXPECT_EQ(Manager().tutorialIndex, kFirstBlock);
    EXPECT_THAT(ScreenTexts(), Contains(HasSubstr("hands are full")));
}

TEST_F(TutorialTest, TheThrowStepIgnoresTheFingerAndThrowsAtTheDoor) {
    ReachFirstBlock();
    Teleport(ThePlayer(), MarkedBlock().Position());
    EXPECT_EQ(Pointer().GetTarget(), PlayersRoom().DoorPosition);
    TapScreen();
    Run(1);
    ASSERT_TRUE(Hands().HasCurrentThrowable());

    Teleport(ThePlayer(), PlayersRoom().DoorPosition->Position());
    Run(0.95);
    EXPECT_EQ(Supply().BarricadeCount, 1);
    EXPECT_EQ(Manager().tutorialIndex, kFirstThrow);
    Run(0.1);
    EXPECT_EQ(Manager().tutorialIndex, kSecondBlock);
}

TEST_F(TutorialTest, ABrokenBlockHandsTheMarkOnAndNoLongerCounts) {
    ReachFirstBlock();
    Supply().spawnPoints.clear();  // So that it does not come back from the pool.
    ThrowableObject& broken = MarkedBlock();
    broken.ThrowableHealth->Die();
    Run(0.6);
    ASSERT_NE(&MarkedBlock(), &broken);

    broken.OnGet.Raise(broken);
    EXPECT_EQ(Manager().tutorialIndex, kFirstBlock);
    Teleport(ThePlayer(), MarkedBlock().Position());
    EXPECT_EQ(Manager().tutorialIndex, kFirstThrow);
}

TEST_F(TutorialTest, StepsWithNothingToPointAtArePassedOver) {
    StartTutorial();
    Supply().spawnPoints.clear();
    for (ThrowableObject* block : Supply().AvailableObjects()) block->ThrowableHealth->Die();
    PlayersRoom().RoomBuildableHandler->BuildableObjectBases.clear();
    Teleport(ThePlayer(), PlayersRoom().Position());
    Run(1.1);
    EXPECT_TRUE(TutorialManager::HasCompletedTutorial());
}

TEST_F(TutorialTest, TheBuildStepPointsOnlyWhileTheSpotCanBePaidFor) {
    StartTutorial();
    Manager().tutorialIndex = kSecondThrow;
    Teleport(ThePlayer(), PlayersRoom().Position());
    BuildableObjectBase& spot = *PlayersRoom().RoomBuildableHandler->BuildableObjectBases.front();
    EXPECT_EQ(Pointer().GetTarget(), spot.Canvas);

    SetMoney(spot.BuildableObjectSo->BuildCost - 1);
    Step(2);
    EXPECT_FALSE(Pointer().IsRunning());
    EXPECT_FALSE(Pointer().visibleIndicator->IsRunning());
    EXPECT_THAT(ScreenTexts(), Contains(HasSubstr("Save up")));

    SetMoney(spot.BuildableObjectSo->BuildCost);
    Step(2);
    EXPECT_TRUE(Pointer().IsRunning());
    EXPECT_THAT(ScreenTexts(), Not(Contains(HasSubstr("Save up"))));

    spot.Build();
    EXPECT_TRUE(TutorialManager::HasCompletedTutorial());
}

TEST_F(TutorialTest, JumpingToAStepCompletesTheRunningOne) {
    StartTutorial();
    Manager().SetCurrentTutorial(*Manager().tutorials[kClaim]);
    EXPECT_EQ(Manager().tutorialIndex, kClaim);

    Manager().SetCurrentTutorial(*Manager().tutorials[kBuild]);
    EXPECT_EQ(Manager().CurrentTutorial, Manager().tutorials[kBuild]);
    EXPECT_EQ(Manager().tutorialIndex, kFirstBlock);
}

TEST_F(TutorialTest, ASecondManagerRemovesItself) {
    StartTutorial();
    const TutorialManager* first = TutorialManager::Instance();
    const Ref<TutorialManager> second = Level().Object().Add<TutorialManager>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(TutorialManager::Instance(), first);
}

}  // namespace
