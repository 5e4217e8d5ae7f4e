#include <algorithm>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "content/game/blocks.h"
#include "content/game/pads.h"
#include "framework/core/scene_service.h"
#include "game/arena/barricade.h"
#include "game/arena/build_spots.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_targets.h"
#include "game/arena/room_throwables_handler.h"
#include "game/arena/stand_to_fill_area.h"
#include "game/arena/throw_controllers.h"
#include "game/characters/health.h"
#include "game/hud/tutorial_manager.h"
#include "game/hud/unlock_indicator.h"
#include "platform/device/device.h"
#include "platform/device/key_value_store.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/input.h"
#include "tests/game/hud/hud_test.h"
#include "tools/playtest/newcomer.h"
#include "tools/playtest/sight.h"
#include "tools/playtest/thumb.h"
#include "tools/playtest/walker.h"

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

/// Someone who goes by the screen alone, as the scripted newcomer of playtest does.
class ByTheScreenTest : public TutorialTest {
protected:
    using TutorialTest::TutorialTest;

    void FollowThePointer() {
        if (!newcomer || newcomer->IsOver()) newcomer.emplace(ThePlayer(), thumb, habits);
        newcomer->Act();
    }

    playtest::Habits habits;
    playtest::Thumb thumb;
    std::optional<playtest::Newcomer> newcomer;
};

class NewcomerTest : public ByTheScreenTest, public testing::WithParamInterface<int> {
protected:
    NewcomerTest() : ByTheScreenTest(GetParam()) {}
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

class NewcomerPaceTest : public ByTheScreenTest, public testing::WithParamInterface<double> {};

TEST_P(NewcomerPaceTest, ReadsTheCaptionAndThinksBeforeItsFirstMoveForLongerTheSlowerItIs) {
    habits.pace = GetParam();
    StartTutorial();
    playtest::Sight sight;
    ASSERT_TRUE(RunUntil([&] {
        FollowThePointer();
        sight.Look();
        return !sight.Caption().empty();
    }));
    const Vec3 start = ThePlayer().Position();
    const double shown = Now();
    ASSERT_TRUE(RunUntil(
        [&] {
            FollowThePointer();
            return glm::distance(ThePlayer().Position(), start) > 0.01f;
        },
        30));
    // Two seconds of reading and half a second of thought, each at its pace.
    EXPECT_NEAR(Now() - shown, 2.5 * GetParam(), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Paces, NewcomerPaceTest, testing::Values(1.0, 3.0));

/// A newcomer that the tutorial has parted with, in a match without waves, so that only the newcomer changes the room.
class PlayingOnTest : public ByTheScreenTest {
protected:
    void SetUp() override {
        StartTutorial();
        ASSERT_TRUE(RunUntil(PlayingOn(TutorialManager::HasCompletedTutorial), 60));
        SetMoney(0);
    }

    /// Each frame the newcomer acts, and then the test looks.
    std::function<bool()> PlayingOn(std::function<bool()> isDone) {
        return [this, isDone = std::move(isDone)] {
            FollowThePointer();
            return isDone();
        };
    }

    static bool IsDoorShut() {
        return std::ranges::all_of(Barricade().snapPoints, [](const SnapPoint* column) {
            return std::ssize(column->AvailableSnapPoints) < RoomBarricade::kSlotsPerColumn;
        });
    }

    /// Lets the newcomer shut its door, and waits until the last block has landed.
    void AwaitShutDoor() {
        ASSERT_TRUE(RunUntil(PlayingOn(IsDoorShut), 90));
        ASSERT_TRUE(RunUntil(PlayingOn([] { return !Hands().HasCurrentThrowable(); })));
        Run(1);
    }

    /// A block of the barricade that stands in the lowest row, by which the monsters would come in.
    static ThrowableObject& LowestBlock() {
        ThrowableObject* lowest = nullptr;
        for (const IDamagable* target : Targets().Damagables()) {
            auto* block = target->OwnerObject().GetComponent<ThrowableObject>();
            if (block != nullptr && (lowest == nullptr || block->Position().y < lowest->Position().y)) lowest = block;
        }
        return *lowest;
    }

    /// The prices shown on the pads of the player's room, each once, from the cheapest.
    static std::vector<int> Prices() {
        std::vector<int> prices;
        for (const Text* text : PlayersRoom().Object().GetComponentsInChildren<Text>()) {
            if (!text->text.empty() && std::ranges::all_of(text->text, ::isdigit))
                prices.push_back(std::stoi(text->text));
        }
        std::ranges::sort(prices);
        prices.erase(std::unique(prices.begin(), prices.end()), prices.end());
        return prices;
    }

    int thrown = 0;
};

/// How a gap comes into the door once it is shut, and whether the newcomer should see one.
struct Gap {
    std::string name;
    std::function<void(ThrowableObject&)> open;
    bool isSeen;
};

class GapTest : public PlayingOnTest, public testing::WithParamInterface<Gap> {};

TEST_P(GapTest, WhileItsDoorShowsAGapTheNewcomerFetchesABlockAndThrowsIt) {
    AwaitShutDoor();
    PlayersRoom().RoomThrowablesHandler->OnBarricadeAdd.Add(&probe, [this] { ++thrown; });
    GetParam().open(LowestBlock());
    const bool hasThrown = RunUntil(PlayingOn([this] { return thrown > 0; }), 25);
    EXPECT_EQ(hasThrown, GetParam().isSeen);
    EXPECT_EQ(Money(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Doors, GapTest,
    testing::Values(Gap{"ABlockIsBroken", [](ThrowableObject& block) { block.ThrowableHealth->Die(); }, true},
                    // It goes by what it sees: a block that stands where it is not drawn is a gap.
                    Gap{"ABlockIsNotDrawn",
                        [](ThrowableObject& block) { block.Object().FindDescendant("Look")->SetActive(false); }, true},
                    Gap{"NothingHappens", [](ThrowableObject&) {}, false}),
    [](const testing::TestParamInfo<Gap>& info) { return info.param.name; });

class ShoppingTest : public PlayingOnTest, public testing::WithParamInterface<bool> {};

TEST_P(ShoppingTest, WithItsDoorShutTheNewcomerBuysAtTheCheapestPadWhosePriceItSeesAndCanPay) {
    const bool isCheapestHidden = GetParam();
    AwaitShutDoor();
    const std::vector<int> prices = Prices();
    ASSERT_GE(prices.size(), 2u);
    if (isCheapestHidden) {
        for (Text* text : PlayersRoom().Object().GetComponentsInChildren<Text>()) {
            if (text->text == std::to_string(prices[0])) text->Object().SetActive(false);
        }
    }
    // Enough for the second cheapest, and after the cheapest for nothing more.
    ASSERT_LT(prices[1] - prices[0], prices[0]);
    SetMoney(prices[1]);
    EXPECT_TRUE(RunUntil(PlayingOn([&] { return Money() < prices[1]; }), 20));
    Run(3);
    EXPECT_EQ(Money(), isCheapestHidden ? 0 : prices[1] - prices[0]);
}

INSTANTIATE_TEST_SUITE_P(Labels, ShoppingTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "CheapestPriceHidden" : "AllPricesShown";
});

TEST_F(ByTheScreenTest, AWalkToWhereNoBodyFitsEndsAsNearAsTheGroundLets) {
    StartTutorial();
    Player& player = ThePlayer();
    const RoomBase& room = *Map().Rooms.front();
    const Vec3 middle = room.Position();
    Teleport(player, middle);
    Run(0.2);
    playtest::Walker walker(player, thumb);
    walker.keepsClearOfTriggers = false;

    // Where a block's mat meets the back wall the arrow's tip can lie over ground that a body never reaches.
    const Vec3 wall = middle + glm::normalize(Flat(middle - room.DoorPosition->Position())) *
                                   glm::length(Flat(room.DoorPosition->Position() - middle));
    walker.WalkTo(wall);
    EXPECT_FALSE(walker.IsAsNearAsItGets(wall));
    EXPECT_TRUE(RunUntil(
        [&] {
            walker.WalkTo(wall);
            return walker.IsAsNearAsItGets(wall);
        },
        10));
    EXPECT_LT(glm::length(Flat(player.Position() - wall)), 2.0f);
    EXPECT_FALSE(walker.IsAsNearAsItGets(middle));
}

TEST_F(ByTheScreenTest, DefeatedTheNewcomerPressesRevive) {
    StartTutorial();
    Kill(ThePlayer());
    ASSERT_TRUE(RunUntil([] { return !ThePlayer().Health->IsAlive(); }));
    EXPECT_TRUE(RunUntil(
        [this] {
            FollowThePointer();
            return ThePlayer().Health->IsAlive();
        },
        6));
}

/// A level, from 0, on a screen of a size in pixels, with a seed, which decides the room that the player is led to.
using LevelOnScreen = std::tuple<int, glm::ivec2, int>;

/// Where the drawn arrow's tip lies, while a newcomer plays the tutorial by it.
class DrawnArrowTest : public ByTheScreenTest, public testing::WithParamInterface<LevelOnScreen> {
protected:
    DrawnArrowTest() : ByTheScreenTest(std::get<2>(GetParam())) {
        Device().screenWidth = std::get<1>(GetParam()).x;
        Device().screenHeight = std::get<1>(GetParam()).y;
    }

    /// What is wrong with where the arrow on the target shows now; empty when nothing is, or no such arrow shows.
    std::string FaultOfTheArrow() {
        sight.Look();
        const std::optional<Vec2> tip = sight.ArrowTip();
        if (!tip) return {};
        // The arrow at the edge, too, which points the way to what is not on the screen.
        if (sight.IsArrowOverText()) return "covers text";
        if (const std::string fault = FaultOfTheDrawnArrow(); !fault.empty()) return fault;
        if (!Pointer().visibleIndicator->Object().IsActive()) return {};
        const Vec3 floor = playtest::FloorAt(*tip, ThePlayer().Position().y).value();
        if (Pointer().GetTarget() == nullptr) return "has no target";
        const SceneObject& target = *Pointer().GetTarget();
        // Where the player's body hides the target, or stands so close to it that not even a small arrow fits
        // between them, the arrow can only point at the body's edge.
        if (IsInside(Vec2(Camera::Main()->WorldToScreenPoint(target.Position())), Widened(SeenBody(ThePlayer())))) {
            return {};
        }
        const StandToFillArea* pad = PadAt(floor);
        if (const auto* room = target.GetComponent<RoomBase>()) {
            return IsSeenThrough(floor, room->GetComponent<Collider>()->WorldVolume()) && pad == nullptr
                       ? ""
                       : "misses the room";
        }
        // The tip stops at the block's edge, so as not to hide it.
        if (const auto* block = target.GetComponentInParent<ThrowableObject>()) {
            const float beside = kTipReach * PixelsPerUIUnit();
            const playtest::PixelBox body = SeenVolume(content::DrawnBodyOf(*block));
            return IsInside(*tip, {body.low - beside, body.high + beside}) ? "" : "misses the block";
        }
        if (const auto* room = target.Parent()->GetComponent<RoomBase>();
            room != nullptr && room->DoorPosition == &target) {
            return glm::distance(Flat(floor), Flat(target.Position())) < kDoorReach && pad == nullptr
                       ? ""
                       : "misses the door";
        }
        return pad != nullptr && &pad->Object() == target.Parent() ? "" : "misses the pad";
    }

private:
    /// Whether the arrow hides the player's own body or lies under the joystick's ring, as they are drawn now.
    std::string FaultOfTheDrawnArrow() {
        CollectUI(drawn);
        const auto shows = [&](std::string_view sprite) {
            return std::ranges::find_if(drawn.screen, [sprite](const UIDrawItem& item) {
                return item.image != nullptr && item.image->sprite != nullptr && item.image->sprite->name == sprite &&
                       item.opacity > 0;
            });
        };
        const auto arrow = shows("hud/arrow");
        if (arrow == drawn.screen.end()) return {};
        if (const auto ring = shows("joystick/base"); ring != drawn.screen.end() && ring > arrow) {
            return "lies under the joystick";
        }
        const playtest::PixelBox body = SeenBody(ThePlayer());
        for (const playtest::PixelBox& part : kArrowShape) {
            const playtest::PixelBox drawnPart = Round(*arrow, part);
            if (glm::all(glm::lessThan(drawnPart.low, body.high)) &&
                glm::all(glm::lessThan(body.low, drawnPart.high))) {
                return "covers the player";
            }
        }
        return {};
    }

    /// By half an arrowhead of the drawn arrow at its smallest, a little under half its size.
    playtest::PixelBox Widened(const playtest::PixelBox& box) const {
        const auto arrow = std::ranges::find_if(drawn.screen, [](const UIDrawItem& item) {
            return item.image != nullptr && item.image->sprite != nullptr && item.image->sprite->name == "hud/arrow";
        });
        if (arrow == drawn.screen.end()) return box;
        const float scale = glm::length(Vec3(arrow->transform[0])) / kPulsedOut;
        const float halfHead =
            arrow->size.x * scale * kSmallestArrow * (kArrowShape[1].high.x - kArrowShape[1].low.x) / 2;
        return {box.low - halfHead, box.high + halfHead};
    }

    static bool IsInside(Vec2 point, const playtest::PixelBox& box) {
        return glm::all(glm::lessThanEqual(box.low, point)) && glm::all(glm::lessThanEqual(point, box.high));
    }

    /// Round the character's solid as the camera sees it, in pixels.
    static playtest::PixelBox SeenBody(const CharacterBase& character) {
        return SeenVolume(character.GetComponent<Collider>()->WorldVolume());
    }

    static playtest::PixelBox SeenVolume(const Volume& body) {
        const Vec3 half = body.HalfBounds();
        playtest::PixelBox box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const float x : {-1, 1}) {
            for (const float y : {-1, 1}) {
                for (const float z : {-1, 1}) {
                    const Vec2 seen(Camera::Main()->WorldToScreenPoint(body.center + half * Vec3(x, y, z)));
                    box = {glm::min(box.low, seen), glm::max(box.high, seen)};
                }
            }
        }
        return box;
    }

    /// Round the part of a drawn picture between two fractions of it, from its bottom left.
    static playtest::PixelBox Round(const UIDrawItem& item, const playtest::PixelBox& fractions) {
        playtest::PixelBox box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec2& corner : {fractions.low, fractions.high, Vec2(fractions.low.x, fractions.high.y),
                                   Vec2(fractions.high.x, fractions.low.y)}) {
            const Vec2 pixel(item.transform * Vec4(item.size * corner, 0, 1));
            box = {glm::min(box.low, pixel), glm::max(box.high, pixel)};
        }
        return box;
    }

    /// Where the arrow's picture is opaque, from its bottom left: its shaft, and its head less the corners by the tip.
    static constexpr std::array<playtest::PixelBox, 3> kArrowShape{{
        {{0.34f, 0.55f}, {0.66f, 0.92f}},
        {{0.13f, 0.3f}, {0.87f, 0.55f}},
        {{0.3f, 0.02f}, {0.7f, 0.3f}},
    }};

    UIDrawList drawn;
    /// How far the arrow pulses out, and the least share of its size that it shrinks to beside the player.
    static constexpr float kPulsedOut = 1.2f;
    static constexpr float kSmallestArrow = 0.45f;

    /// UI units from the edge of a block to the arrow's tip beside it, at the most.
    static constexpr float kTipReach = 20;
    /// Metres from the middle of the door to the side of its opening.
    static constexpr float kDoorReach = 1.2f;
    /// The tallest that a thing to point at is, in metres, and the step along a line of sight.
    static constexpr float kTallest = 3;
    static constexpr float kSightStep = 0.05f;

    /// The pad drawn on the floor there, if any.
    static const StandToFillArea* PadAt(Vec3 floor) {
        for (const StandToFillArea* pad : Level().Object().GetComponentsInChildren<StandToFillArea>()) {
            const Vec3 local = glm::inverse(pad->Object().Rotation()) * (floor - pad->Object().Position());
            if (std::abs(local.x) <= content::kPadSize / 2 && std::abs(local.z) <= content::kPadSize / 2) return pad;
        }
        return nullptr;
    }

    /// Whether the line of sight to that point of the floor passes through the volume.
    static bool IsSeenThrough(Vec3 floor, const Volume& volume) {
        const Vec3 toEye = glm::normalize(Camera::Main()->Object().Position() - floor);
        for (float along = 0; along * toEye.y <= kTallest; along += kSightStep) {
            const Vec3 point = floor + toEye * along;
            if (volume.Touches(Volume::Swept(point, point, 0))) return true;
        }
        return false;
    }

    playtest::Sight sight;
};

TEST_P(
    DrawnArrowTest,
    ItsTipLiesOnWhatEachStepWaitsForAndItHidesNoTextNorThePlayerNorWhatThePlayerLooksForInItsRoomAndShowsOverTheJoystick) {
    StartMatch({.level = std::get<0>(GetParam()), .withTutorial = true});
    std::map<std::string, int> faults;  // Frames, by fault and step.
    int framesSeen = 0;
    playtest::HudCover cover(ThePlayer());
    const auto playOn = [&] {
        cover.Look(frameTime);
        FollowThePointer();
        if (const std::string fault = FaultOfTheArrow(); !fault.empty()) {
            ++faults[fault + " at step " + std::to_string(Manager().tutorialIndex)];
        }
        framesSeen += Pointer().visibleIndicator->Object().IsActive();
        return TutorialManager::HasCompletedTutorial();
    };
    ASSERT_TRUE(RunUntil(playOn, 60)) << "stuck at step " << Manager().tutorialIndex;
    EXPECT_THAT(faults, testing::IsEmpty()) << "of " << framesSeen << " frames";
    EXPECT_THAT(cover.Findings(), testing::Not(testing::Contains(testing::StartsWith("hud/arrow"))));
}

std::string NameOf(const testing::TestParamInfo<LevelOnScreen>& info) {
    const glm::ivec2 screen = std::get<1>(info.param);
    return fmt::format("Level{}At{}x{}Seed{}", std::get<0>(info.param) + 1, screen.x, screen.y,
                       std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawnArrowTest,
                         testing::Combine(testing::Range(0, 6),
                                          testing::Values(glm::ivec2(360, 640), glm::ivec2(540, 960),
                                                          glm::ivec2(1080, 2400)),
                                          testing::Values(1, 2, 3)),
                         NameOf);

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

// The caption that asks for the lift goes with the lift, also when the block still turns with the player to the door.
TEST_F(TutorialTest, TheCaptionThatAsksForTheLiftGoesWithIt) {
    ReachFirstBlock();
    // Out of reach of the door, and then near it.
    for (const float fromTheDoor : {20.0f, 0.5f}) {
        SCOPED_TRACE(fromTheDoor);
        const Finger finger{.id = 1, .position = Vec2(Device().screenWidth, Device().screenHeight) * Vec2(0.5f, 0.2f)};
        Input().PressFinger(finger);
        Teleport(ThePlayer(), Supply().GetClosestThrowable(MarkedBlock())->Position());
        ASSERT_TRUE(Hands().HasCurrentThrowable());
        Teleport(ThePlayer(), OutsideDoor(PlayersRoom(), -fromTheDoor));
        EXPECT_THAT(ScreenTexts(), Contains(HasSubstr("Lift your finger")));
        Input().ReleaseFinger(finger);
        Step();
        EXPECT_THAT(ScreenTexts(), Not(Contains(HasSubstr("Lift your finger"))));
        Run(1.5);
        EXPECT_EQ(Supply().BarricadeCount, fromTheDoor < 1 ? 1 : 0);
    }
}

/// On a screen of a size in pixels, a player that has walked that many metres out of its door.
class MarkedFromOutsideTest : public TutorialTest, public testing::WithParamInterface<std::tuple<glm::ivec2, float>> {
protected:
    MarkedFromOutsideTest() {
        Device().screenWidth = std::get<0>(GetParam()).x;
        Device().screenHeight = std::get<0>(GetParam()).y;
    }
};

// A throw step lets the block go while the finger is still down, and the drag then walks the player out of its door.
TEST_P(MarkedFromOutsideTest, ThePlayerOutsideItsRoomSeesTheMarkedBlockClearOfTheDisplay) {
    ReachFirstBlock();
    playtest::HudCover cover(ThePlayer());
    Teleport(ThePlayer(), OutsideDoor(PlayersRoom(), std::get<1>(GetParam())));
    // Once the camera has caught up with the leap.
    Run(1.5);
    for (double waited = 0; waited < 1; waited += frameTime) {
        Step();
        cover.Look(frameTime);
    }
    ASSERT_EQ(Manager().tutorialIndex, kFirstBlock);
    EXPECT_THAT(cover.Findings(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, MarkedFromOutsideTest,
                         testing::Combine(testing::Values(glm::ivec2(360, 640), glm::ivec2(540, 960),
                                                          glm::ivec2(1080, 2400), glm::ivec2(1440, 3120)),
                                          testing::Values(2.0f, 4.0f, 7.0f, 10.0f)),
                         [](const testing::TestParamInfo<std::tuple<glm::ivec2, float>>& info) {
                             const glm::ivec2 screen = std::get<0>(info.param);
                             return fmt::format("{}x{}At{}m", screen.x, screen.y, std::get<1>(info.param));
                         });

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
