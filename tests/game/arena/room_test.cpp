/*
 * Follows a match from the claiming of rooms to its end. One group of tests walks characters onto
 * rooms and checks who owns them, another checks what a claimed room offers to attackers and
 * forbids its owner, and a third runs the level's clock past the countdown, the wave delay and the
 * time limit. A room's reserved character, its emptiness and its list of targets are separate
 * pieces of state, and a claim has to bring them into line. The clock tests depend on the order
 * and length of their runs, as each run starts where the last one stopped.
 */
#include "framework/core/camera_service.h"
#include "framework/ui/hand_tutorials.h"
#include "framework/ui/menus.h"
#include "framework/ui/panel_services.h"
#include "game/arena/countdown_handler.h"
#include "game/arena/room_selection_handler.h"
#include "game/hud/feedback_ui.h"
#include "platform/device/device.h"
#include "platform/graphics/camera.h"
#include "platform/navigation/nav_surface.h"
#include "tests/game/arena/arena_test.h"

using namespace platform;
using namespace VelmoraGames;
using testing::ElementsAre;

namespace {

/// Nobody has claimed a room yet, and nobody moves.
class RoomClaimTest : public ArenaTest {
protected:
    void SetUp() override { StartMatch({.isQuiet = true}); }

    static RoomBase& Room(int index) { return *Map().Rooms[index]; }
    static bool IsEmpty(int index) { return Room(index).RoomSelectionHandler->IsRoomEmpty(); }
};

TEST_F(RoomClaimTest, FirstToWalkInOwnsTheRoomWhateverWasReserved) {
    RoomBase& room = RivalsRoom();
    RoomSelectionHandler& selection = *room.RoomSelectionHandler;
    EXPECT_EQ(room.RoomsCharacter, &Rival());
    // A reservation names the rival as the room's character but does not fill the room, so it is
    // still open to whoever comes first.
    EXPECT_TRUE(selection.IsRoomEmpty());
    const NavSurface& surface = *Map().GetComponent<NavSurface>();
    const int bakes = surface.BuildCount();

    StepOn(room);
    EXPECT_TRUE(ThePlayer().HasEnteredRoom());
    // PlayersRoom follows the claim, so from here it is the room that had been reserved for the
    // rival.
    EXPECT_EQ(&PlayersRoom(), &room);
    EXPECT_EQ(room.RoomsCharacter, &ThePlayer());
    EXPECT_FALSE(selection.IsRoomEmpty());
    EXPECT_THAT(Targets().Damagables(), ElementsAre(ThePlayer().Health));
    EXPECT_TRUE(selection.navMeshModifierVolume->IsActive());
    // The claim switches the modifier volume on, and the navigation surface is built once more,
    // not once per change.
    EXPECT_EQ(surface.BuildCount(), bakes + 1);
}

TEST_F(RoomClaimTest, TakenRoomSendsAnOpponentOnTellsThePlayerAndIgnoresAnOwner) {
    const Image& notice = *Level().FeedbackUI->panel;
    StepOn(Room(0), Rival(0));
    StepOn(Room(0), Rival(1));
    // The room was taken, so the rival was moved on to the next one and claimed it in the same
    // step.
    EXPECT_EQ(Room(1).RoomsCharacter, &Rival(1));
    EXPECT_THAT(Rival(1).Position(), IsAt(Room(1).Position()));

    // The rival now owns a room, so stepping on a foreign one neither moves it nor shows the
    // notice, which is meant for the player.
    StepOn(Room(0), Rival(1));
    Run(0.3);
    EXPECT_EQ(Rival(1).CharactersRoom, &Room(1));
    EXPECT_EQ(notice.color.a, 0);

    StepOn(Room(0));
    Run(0.3);
    EXPECT_EQ(notice.color.a, 1);
    EXPECT_FALSE(ThePlayer().HasEnteredRoom());
    EXPECT_EQ(Room(0).RoomsCharacter, &Rival(0));
    // Unlike an opponent, the player is not passed on to an empty room and has to choose again.
    EXPECT_TRUE(IsEmpty(2));
}

TEST_F(RoomClaimTest, PlayerWithTwoRoomsLeavesTheLastOpponentWithNone) {
    StepOn(Room(0));
    StepOn(Room(1));
    EXPECT_EQ(&PlayersRoom(), &Room(1));
    // A second claim does not give up the first: both rooms keep the player as owner and target.
    EXPECT_EQ(Room(0).RoomsCharacter, &ThePlayer());
    EXPECT_THAT(Room(0).RoomTargets->Damagables(), ElementsAre(ThePlayer().Health));

    Opponent& last = *Map().opponents.back();
    const Vec3 start = last.Position();
    // The end of the countdown places those who have no room yet. The first rival gets the first
    // empty room, and by the last opponent none is left, so it stays where it stood.
    Map().HandleCountdownComplete();
    EXPECT_EQ(Room(2).RoomsCharacter, &Rival(0));
    EXPECT_FALSE(last.HasEnteredRoom());
    EXPECT_EQ(last.Position(), start);

    StepOn(Room(0), last);
    EXPECT_FALSE(last.HasEnteredRoom());
}

TEST_F(RoomClaimTest, RoomsAreHandedOutInTurn) {
    // The second round shows that the hand-out starts again from the first room after the last.
    for (int round = 0; round < 2; ++round) {
        for (const RoomBase* room : Map().Rooms) EXPECT_EQ(&Map().GetRoom(), room);
    }
}

class RoomTest : public ArenaTest {
protected:
    void SetUp() override { StartQuietMatch(); }

    /// Any block will do as a target, since the ranking looks only at where it is.
    static IDamagable& AddTarget(RoomBase& room, Vec3 position) {
        // Takes the first block whose health is not listed yet, so that repeated calls give
        // different targets. The block is moved before it is listed, and the call throws when the
        // blocks run out.
        for (ThrowableObject* block : room.RoomThrowablesHandler->AvailableObjects()) {
            const DamagableList& listed = room.RoomTargets->Damagables();
            if (std::count(listed.begin(), listed.end(), block->ThrowableHealth) > 0) continue;
            block->Object().SetPosition(position);
            room.RoomTargets->AddDamagable(*block->ThrowableHealth);
            return *block->ThrowableHealth;
        }
        throw std::logic_error("the room has no more blocks");
    }
};

TEST_F(RoomTest, BossInsideKeepsTheOwnerFromPickingUpAndIgnoresARoomWithoutOne) {
    Boss& boss = SpawnStillBoss();
    const ThrowableObject& block = *Supply().GetClosestThrowable();

    StepOn(PlayersRoom(), boss);
    StepOn(block);
    EXPECT_FALSE(Hands().HasCurrentThrowable());

    RoomBase& ownerless = RivalsRoom();
    // With no owner set, the boss's entry has nobody to keep from picking up, and it must cope
    // with the null. The move also takes the boss out of the player's room.
    ownerless.RoomsCharacter = nullptr;
    StepOn(ownerless, boss);
    // The player is already on the block, so it steps off first to make the next step a new entry.
    StepAside();
    StepOn(block);
    EXPECT_EQ(Hands().CurrentThrowable(), &block);
}

TEST_F(RoomTest, BestTargetIsTheHighestThenTheNearestThenTheFirstListed) {
    const Vec3 asker = ThePlayer().Position();
    IDamagable& far = AddTarget(PlayersRoom(), {100, 2, 0});
    IDamagable& left = AddTarget(PlayersRoom(), {-4, 2, 0});
    IDamagable& right = AddTarget(PlayersRoom(), {4, 2, 0});
    // Adding a listed target again must not list it twice: the player and three blocks make 4.
    Targets().AddDamagable(left);
    EXPECT_EQ(Targets().damagablesCount(), 4);

    // Left and right are equally high and both 4 away from the origin, so the one listed first
    // wins. From x = 1 the distances are 5 and 3, and the right one wins.
    EXPECT_EQ(Targets().GetClosestDamagable(Vec3(0)), &left);
    EXPECT_EQ(Targets().GetClosestDamagable({1, 0, 0}), &right);
    Targets().RemoveDamagable(left);
    Targets().RemoveDamagable(right);
    // The player stands at distance 0 and the far block is nearly 100 away, but height is compared
    // first.
    EXPECT_EQ(Targets().GetClosestDamagable(asker), &far);
    EXPECT_EQ(Targets().GetCharacterDamagable(asker), ThePlayer().Health);
}

TEST_F(RoomTest, RoomWithNothingLeftSendsAttackersToTheFirstRoomWithALivingTarget) {
    std::vector<RoomBase*> others = Map().Rooms;
    std::erase(others, &PlayersRoom());
    IDamagable& corpse = *others[0]->RoomsCharacter->Health;
    corpse.Die();
    // Listed again after its death, the corpse makes the first of the other rooms look occupied,
    // and the search has to pass over it.
    others[0]->RoomTargets->AddDamagable(corpse);
    IDamagable& best = AddTarget(*others[1], {0, 2, 0});
    // This target is higher than the best one but in a later room: the order of the rooms decides
    // before the ranking within a room does.
    AddTarget(*others[2], {0, 3, 0});

    ThePlayer().Health->Die();
    // With the room empty, all four queries give the same answer, even the random one and the one
    // for the room's character.
    for (const auto query : {&RoomTargets::GetClosestDamagable, &RoomTargets::GetClosestDamagableDiscarded,
                             &RoomTargets::GetRandomDamagable, &RoomTargets::GetCharacterDamagable}) {
        EXPECT_EQ((Targets().*query)(Vec3(0)), &best);
    }
    PlayersRoom().RoomsCharacter = nullptr;
    EXPECT_EQ(Targets().GetCharacterDamagable(Vec3(0)), &best);

    Map().KillAllOpponents();
    EXPECT_EQ(Targets().GetClosestDamagable(Vec3(0)), nullptr);
}

class MatchFlowTest : public ArenaTest {
protected:
    static CountdownHandler& Countdown() {
        // The handler may sit on an inactive object, so the search includes those.
        return *Level().GetComponentInChildren<CountdownHandler>(Inactive::Include);
    }
    // The target time must lie ahead of the level's present time, because the difference is what
    // gets run.
    void RunToLevelTime(double seconds) { Run(seconds - Map().LevelTime); }

    template <class Menu>
    static bool IsShown() {
        return Velmora::GetService<MenuService>()->Get<Menu>()->IsVisible();
    }
};

TEST_F(MatchFlowTest, CountdownBeginsAfterThreeSecondsOnceTheBannerHasGoneAndPlacesAnIdlePlayerAtZero) {
    StartMatch({});
    const Text& digits = *Countdown().countdownText;
    // Shortened so that the runs of 1.9 and 0.2 seconds below end just before and just after zero.
    Countdown().countDownTime = 2;
    RunToLevelTime(2.9);
    EXPECT_FALSE(digits.Object().IsActive());
    // The level's banner is still flying over the rooms three seconds in, and the countdown waits for it.
    ASSERT_NE(Scenes().FindComponent<HeaderTextTutorial>(), nullptr);
    RunToLevelTime(3.1);
    EXPECT_FALSE(digits.Object().IsActive());
    Await("the banner to leave", [] { return Scenes().FindComponent<HeaderTextTutorial>() == nullptr; });
    Step();
    EXPECT_TRUE(digits.Object().IsActive());
    EXPECT_EQ(digits.text, "2");
    Run(1.9);
    EXPECT_FALSE(ThePlayer().HasEnteredRoom());
    EXPECT_FALSE(Spawner().CanSpawn);

    Run(0.2);
    EXPECT_FALSE(digits.Object().IsActive());
    EXPECT_FALSE(Countdown().radialFillImage->Object().IsActive());
    EXPECT_THAT(ThePlayer().Position(), IsAt(PlayersRoom().Position()));
    for (const CharacterBase* character : Map().Characters) {
        EXPECT_TRUE(character->HasEnteredRoom());
        EXPECT_EQ(character->CharactersRoom->RoomsCharacter, character);
    }
    // The first level holds its waves back for 25 seconds.
    EXPECT_FALSE(Spawner().CanSpawn);
    // The countdown ended about 0.1 seconds ago, so this run reaches about 24.8 of the 25 seconds
    // and the next one about 25.1.
    Run(24.7);
    EXPECT_FALSE(Spawner().CanSpawn);
    Run(0.3);
    EXPECT_TRUE(Spawner().CanSpawn);
}

TEST_F(MatchFlowTest, ClaimSwapsTheNoticesForASecond) {
    StartMatch({.isQuiet = true});
    const Image& captured = *Countdown().capturedPanel;
    StepOn(PlayersRoom());
    // Long enough for one panel to have faded out and the other to be fully visible; 0.2 seconds
    // later the second is gone too.
    Run(1.2);
    EXPECT_EQ(Countdown().chooseARoomPanel->color.a, 0);
    EXPECT_TRUE(captured.Object().IsActive());
    EXPECT_EQ(captured.color.a, 1);
    Run(0.2);
    EXPECT_FALSE(captured.Object().IsActive());
}

TEST_F(MatchFlowTest, PassingTheTimeLimitKillsTheOpponentsAndWinsTwoSecondsLater) {
    StartQuietMatch();
    Rival().Health->Die();
    frameTime = 1.0 / 16;
    // Longer than the two seconds between victory and the end of the game, so one dead opponent
    // would have shown by now if it were enough to win.
    Run(3);
    EXPECT_FALSE(Game().IsGameFinished);

    // One frame of 1/16 short of 360. The first step lands exactly on the limit, where nobody dies
    // yet, and the second passes it at 360.0625, the time then found in DeadTime.
    Map().LevelTime = 359.9375f;
    Step();
    EXPECT_TRUE(Rival(1).Health->IsAlive());
    Step();
    for (const Opponent* opponent : Map().opponents) EXPECT_FALSE(opponent->Health->IsAlive());

    Run(1.8);
    EXPECT_EQ(ThePlayer().DeadTime, 360.0625f);
    EXPECT_FALSE(Game().IsGameFinished);
    Run(0.4);
    EXPECT_EQ(Game().GetCurrentGameState(), GameState::Won);
}

TEST_F(MatchFlowTest, LevelOpensWithThePlayCameraAndThenTheInGameMenu) {
    StartMatch({.isQuiet = true});
    const auto* cameras = Velmora::GetService<CameraService>();
    RunToLevelTime(2.9);
    EXPECT_EQ(cameras->ActiveVirtualCamera(), cameras->GamePlayCamera);
    EXPECT_FALSE(IsShown<GamePlayMenu>());
    RunToLevelTime(4);
    EXPECT_TRUE(IsShown<GamePlayMenu>());
}

class ViewTest : public ArenaTest, public testing::WithParamInterface<bool> {};

TEST_P(ViewTest, KeepsThePlayerWellInsideWhereverItWalks) {
    const bool isMirrored = GetParam();
    {
        StartQuietMatch(isMirrored);
        const RoomBase& room = PlayersRoom();
        const Vec3 door = room.DoorPosition->Position();
        // The places are laid out from the door, outwards and sideways, so they turn with the room
        // when the arena is mirrored.
        const Vec3 out = room.Object().Forward();
        const Vec3 across = glm::cross(kUp, out);
        const Vec3 toCentre = Flat(room.Position() - door);
        const Vec3 places[] = {room.Position(),
                               door + toCentre * 1.8f + across * 6.0f,
                               door - out + across * 5.0f,
                               door + out * 3.0f,
                               door + out * 8.0f + across * 10.0f,
                               door + out * 12.0f - across * 18.0f,
                               RivalsRoom().DoorPosition->Position() + RivalsRoom().Object().Forward() * 2.0f};
        for (const Vec3& place : places) {
            Teleport(ThePlayer(), place);
            // Gives the camera time to follow the jump before the player's place on the screen is
            // measured.
            Run(2);
            const Vec3 seen = Camera::Main()->WorldToScreenPoint(ThePlayer().Position());
            // As a share of the screen the limits hold for any resolution: on a screen 1000 pixels
            // wide, the player must be between 200 and 800.
            const Vec2 share = Vec2(seen) / Vec2(Device().screenWidth, Device().screenHeight);
            SCOPED_TRACE(testing::Message() << "at " << ThePlayer().Position().x << ", " << ThePlayer().Position().z
                                            << (isMirrored ? ", mirrored" : ""));
            // A point behind the camera can also project into the middle of the screen, so the
            // depth is checked separately.
            EXPECT_GT(seen.z, 0);
            EXPECT_TRUE(share.x > 0.2f && share.x < 0.8f && share.y > 0.15f && share.y < 0.8f)
                << share.x << ", " << share.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ViewTest, testing::Bool(), [](auto& each) { return each.param ? "Mirrored" : "Plain"; });

TEST_F(MatchFlowTest, InGameMenuDoesNotHideTheMenuOfAnEarlyEnd) {
    StartMatch({.isQuiet = true});
    Game().FailGame();
    // Past the time at which the in-game menu opens, which the test of the level's opening puts
    // before 4 seconds.
    RunToLevelTime(5);
    EXPECT_TRUE(IsShown<GameFailMenu>());
}

}  // namespace
