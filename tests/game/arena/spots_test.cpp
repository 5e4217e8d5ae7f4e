#include <limits>

#include "game/arena/upgrade_spots.h"
#include "game/characters/turrets.h"
#include "game/characters/weapon_controllers.h"
#include "platform/device/device.h"
#include "platform/graphics/camera.h"
#include "platform/navigation/nav_surface.h"
#include "platform/ui/input.h"
#include "tests/game/arena/arena_test.h"

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class BuildingTest : public ArenaTest, public testing::WithParamInterface<bool> {};

TEST_P(BuildingTest, EverySpotSellsItsBuildingOnceAndFacesItTheRoomsWay) {
    StartQuietMatch(GetParam());
    const auto& unbuilt = PlayersRoom().RoomBuildableHandler->BuildableObjectBases;
    const NavSurface& surface = *Map().GetComponent<NavSurface>();

    for (BuildableObjectBase* spot : std::vector(unbuilt)) {
        SCOPED_TRACE(spot->BuildableObjectSo->BuildableName);
        EXPECT_EQ(spot->BuildableArea->buildCostText->text, std::to_string(spot->BuildableObjectSo->BuildCost));
        EXPECT_THAT(spot->Canvas->Forward(), IsAt(kForward));
        const std::size_t buildings = Buildings().size();
        const int bakes = surface.BuildCount();
        std::size_t buildingsWhenTold = 0;
        spot->OnBuilt.Add(&probe, [&] { buildingsWhenTold = Buildings().size(); });

        const SceneObject& building = Build(*spot);
        EXPECT_EQ(Money(), 0);
        EXPECT_THAT(unbuilt, Not(Contains(spot)));
        EXPECT_EQ(surface.BuildCount(), bakes + 1);
        EXPECT_THAT(building.Position(), IsAt(spot->spawnPosition->Position()));
        EXPECT_THAT(building.Forward(), IsAt(spot->spawnPosition->Forward() * (GetParam() ? -1.0f : 1.0f)));
        EXPECT_THAT(building.LocalScale(), IsAt(Vec3(1)));
        const bool isMadeFirst =
            dynamic_cast<BuildableTrapObject*>(spot) || dynamic_cast<BuildableHelperPlatform*>(spot);
        EXPECT_EQ(buildingsWhenTold, buildings + isMadeFirst);
        if (const auto* upgrade = building.GetComponentInChildren<UpgradableObjectBase>()) {
            EXPECT_EQ(upgrade->RoomBase, &PlayersRoom());
            EXPECT_THAT(upgrade->canvas->Forward(), IsAt(kForward));
        }
    }
    EXPECT_NE(PlayersRoom().HelperPlatformController, nullptr);
    EXPECT_NE(ThePlayer().PlayerWeaponController->CurrentWeapon, nullptr);
    EXPECT_THAT(logLines, Contains(HasSubstr("unlock building_name=")));
}

// One who has just thrown, anywhere along the inside of the door, drags straight at a pad and gets onto it: nothing
// by the door catches it on the way. Beside the gate post, 4.43 along and 1.2 in, a move once ended 2 cm beside its
// aim and was refused, and so held the player there for as long as it dragged.
TEST_P(BuildingTest, AStraightDragFromTheDoorEndsOnEachPad) {
    StartQuietMatch(GetParam());
    Player& player = ThePlayer();
    const Vec3 door = PlayersRoom().DoorPosition->Position();
    const Vec3 inward = glm::normalize(Flat(PlayersRoom().Object().Position() - door));
    const Vec3 along = Yaw(90) * inward;
    for (BuildableObjectBase* spot : std::vector(PlayersRoom().RoomBuildableHandler->BuildableObjectBases)) {
        for (const float side : {-4.43f, -2.2f, 0.0f, 2.2f, 4.43f}) {
            for (const float depth : {0.0f, 1.2f}) {
                SCOPED_TRACE(testing::Message()
                             << spot->BuildableObjectSo->BuildableName << " from " << side << ", " << depth);
                Teleport(player, door + inward * depth + along * side);
                Run(0.2);
                const Vec3 way = glm::normalize(Flat(spot->Position() - player.Position()));
                Finger finger;
                finger.position = Vec2(Device().screenWidth, Device().screenHeight) * Vec2(0.5f, 0.3f);
                Input().PressFinger(finger);
                finger.position += Vec2(way.x, way.z) * (Device().screenWidth * 0.3f);
                Input().MoveFinger(finger);
                const auto isOn = [&] {
                    const Vec3 gap = glm::abs(Flat(player.Position() - spot->Position()));
                    return std::max(gap.x, gap.z) < 1.0f;
                };
                ASSERT_FALSE(isOn());
                EXPECT_TRUE(RunUntil(isOn, 6));
                Input().ReleaseFinger(finger);
                Run(0.2);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, BuildingTest, testing::Bool(), [](auto& each) { return each.param ? "Mirrored" : "Plain"; });

class BuildSpotTest : public ArenaTest {
protected:
    void SetUp() override {
        StartQuietMatch();
        spot = &Spot<BuildableWeaponObject>();
        price = spot->BuildableObjectSo->BuildCost;
        SetMoney(price);
    }

    BuildableWeaponObject* spot = nullptr;
    int price = 0;
};

TEST_F(BuildSpotTest, OneWhoStaysOnTheSpotStartsTheFillOnceItsHandsAreEmptyAndItCanPay) {
    PickUp(SnapSize::OneXOne);
    StepOn(*spot);
    Run(0.5);
    EXPECT_EQ(FillOf(*spot), 0);
    TapScreen();  // Far from the door, the block goes back.
    ASSERT_FALSE(Hands().HasCurrentThrowable());
    Run(0.5);
    EXPECT_GT(FillOf(*spot), 0.4f);

    StepAside();
    SetMoney(price - 1);
    Run(1);
    StepOn(*spot);
    Run(0.5);
    EXPECT_EQ(FillOf(*spot), 0);
    SetMoney(price);
    Run(1.1);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Buildings().size(), 1);
}

TEST_F(BuildSpotTest, AnywhereOnTheDrawnPadCounts) {
    // The pad is 2.6 across, with corners rounded by half a unit. The offsets lead away from the walls beside it.
    for (const auto& [offset, counts] : {std::pair{Vec3(1.25f, 0, 0), true},
                                         {Vec3(0, 0, -1.25f), true},
                                         {Vec3(1, 0, -1), true},
                                         {Vec3(1.45f, 0, 0), false},
                                         {Vec3(1.2f, 0, -1.2f), false}}) {
        SCOPED_TRACE(testing::PrintToString(offset));
        StepAside();
        Run(1);
        Teleport(ThePlayer(), spot->Position() + offset);
        Run(0.5);
        EXPECT_EQ(FillOf(*spot) > 0, counts);
    }
}

TEST_F(BuildSpotTest, FillDrainsWhileTheSpotIsLeft) {
    StepOn(*spot);
    Run(0.6);
    StepAside();
    Run(0.3);
    StepOn(*spot);
    Run(0.65);
    EXPECT_EQ(Money(), price);
    Run(0.1);
    EXPECT_EQ(Money(), 0);
}

TEST_F(BuildSpotTest, WhileAFillRunsTheOthersWaitAndTheOneWhoStartedItPays) {
    SetMoney(price, Rival());
    StepOn(*spot);
    Run(0.3);
    StepOn(*spot, Rival());
    Run(0.3);
    StepAside(Rival());
    Run(0.5);
    EXPECT_EQ(Buildings().size(), 1);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Money(Rival()), price);

    // When the one paying steps off, one who waited and can pay starts its own fill.
    auto& shelf = Spot<BuildableWeaponShelf>();
    SetMoney(shelf.BuildableObjectSo->BuildCost);
    SetMoney(shelf.BuildableObjectSo->BuildCost, Rival());
    StepOn(shelf, Rival());
    Run(0.3);
    StepOn(shelf);
    StepAside(Rival());
    Run(1.1);
    EXPECT_EQ(Buildings().size(), 2);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Money(Rival()), shelf.BuildableObjectSo->BuildCost);
}

// One who steps on as the payer steps off starts its own fill, from empty: 0.2 s of standing buys nothing.
TEST_F(BuildSpotTest, OneWhoStepsOnAsThePayerStepsOffFillsFromEmpty) {
    SetMoney(price, Rival());
    StepOn(*spot);
    Run(0.8);
    StepOn(*spot, Rival());
    StepAside();
    Run(0.5);
    EXPECT_TRUE(Buildings().empty());
    EXPECT_EQ(Money(Rival()), price);
    Run(0.6);
    EXPECT_EQ(Buildings().size(), 1);
    EXPECT_EQ(Money(Rival()), 0);
    EXPECT_EQ(Money(), price);
}

// A player who stands on a pad that sells it nothing is told why, on the pad.
TEST_F(BuildSpotTest, APadThatSellsNothingToThePlayerOnItSaysWhy) {
    auto& shelf = Spot<BuildableWeaponShelf>();
    SetMoney(4000);
    PickUp(SnapSize::OneXOne);
    StepOn(shelf);
    Run(0.3);
    EXPECT_THAT(DrawnTextsOn(shelf), Contains("Hands full"));
    TapScreen();  // Far from the door, the block goes back.
    Await("the shelf", [] { return !Buildings().empty(); });

    // Its own pad comes up under the one who built it, and the crowd presses it about there.
    const auto& upgrade = *Buildings().back()->GetComponentInChildren<UpgradableObjectBase>();
    for (int push = 0; push < 10; ++push) {
        Teleport(ThePlayer(), upgrade.Position() + Vec3(push % 2 ? 1.6f : -1.6f, 0, 0));
        Run(0.25);
        StepOn(upgrade);
        Run(0.25);
    }
    EXPECT_EQ(upgrade.Level, 1);
    EXPECT_THAT(DrawnTextsOn(upgrade), Contains("Step off and on again"));

    StepAside();
    SetMoney(10);
    StepOn(upgrade);
    Run(0.3);
    EXPECT_THAT(DrawnTextsOn(upgrade), Contains("Not enough coins"));
    SetMoney(4000);
    Run(0.3);
    EXPECT_THAT(DrawnTextsOn(upgrade), ElementsAre(std::to_string(upgrade.NextLevelCost())));
    Run(0.8);
    EXPECT_EQ(upgrade.Level, 2);
}

// The player's body lies where it fell, and is revived there: back on its feet on the pad, it is told to step off and
// on again, as one who came onto the pad unasked, and then the pad sells to it.
TEST_F(BuildSpotTest, APayerWhoDiesOnTheSpotBuysNothingAndIsToldWhyOnceRevivedThere) {
    StepOn(*spot);
    Run(0.3);
    ThePlayer().Health->Die();
    Run(3);
    EXPECT_EQ(Money(), price);
    EXPECT_TRUE(Buildings().empty());

    Game().PlayerRevive();
    Run(2);
    ASSERT_TRUE(ThePlayer().Health->IsAlive());
    EXPECT_TRUE(Buildings().empty());
    EXPECT_THAT(DrawnTextsOn(*spot), Contains("Step off and on again"));
    StepAside();
    StepOn(*spot);
    Await(
        "the building", [] { return !Buildings().empty(); }, 1.5);
}

/// On the screen, in pixels: the box round a rectangle of the world UI, or of the screen UI.
std::pair<Vec2, Vec2> ScreenBoxOf(const UIDrawItem& item, bool isInWorld) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : {Vec2(0), Vec2(1, 0), Vec2(0, 1), Vec2(1)}) {
        const Vec4 point = item.transform * Vec4(corner * item.size, 0, 1);
        const Vec2 pixels = isInWorld ? Vec2(Camera::Main()->WorldToScreenPoint(Vec3(point))) : Vec2(point);
        low = glm::min(low, pixels);
        high = glm::max(high, pixels);
    }
    return {low, high};
}

/// What is drawn over the wording of the sign over the pad, where the player stands; empty when nothing is.
std::string HiderOfTheSign(const Component& spot) {
    LayOutUI();
    UIDrawList list;
    CollectUI(list);
    const auto isOfTheSign = [](const UIDrawItem& item) {
        for (const SceneObject* object = &(item.image ? item.image->Object() : item.text->Object()); object != nullptr;
             object = object->Parent()) {
            if (object->name == "Sign") return true;
        }
        return false;
    };
    const auto wording = std::ranges::find_if(list.world, [&](const UIDrawItem& item) {
        return item.text != nullptr && isOfTheSign(item) &&
               glm::length(Flat(Vec3(item.transform[3]) - spot.Position())) < 3;
    });
    if (wording == list.world.end()) return "no sign";
    const auto [low, high] = ScreenBoxOf(*wording, true);
    const auto overlaps = [&](const UIDrawItem& item, bool isInWorld) {
        const auto [otherLow, otherHigh] = ScreenBoxOf(item, isInWorld);
        return glm::all(glm::lessThan(otherLow, high)) && glm::all(glm::lessThan(low, otherHigh));
    };
    for (auto over = wording + 1; over != list.world.end(); ++over) {
        if (!isOfTheSign(*over) && overlaps(*over, true)) {
            return (over->image ? over->image->Object().name : "text '" + over->text->text + "'") + " in the world";
        }
    }
    for (const UIDrawItem& over : list.screen) {
        const std::string name = over.image ? over.image->Object().name : over.text->text;
        if (name.starts_with("joystick/") || !overlaps(over, false)) continue;
        return name + " on the screen";
    }
    return {};
}

// Whatever the window, nothing is drawn over the wording of a pad's sign, of one line or of two.
TEST_F(BuildSpotTest, APadsSignShowsWholeOnEveryScreen) {
    const auto expectWholeSigns = [&](const char* wording) {
        for (const glm::ivec2& size :
             {glm::ivec2(360, 640), glm::ivec2(540, 960), glm::ivec2(1080, 2400), glm::ivec2(1440, 3120)}) {
            SCOPED_TRACE(testing::Message() << wording << " on " << size.x << "x" << size.y);
            Device().screenWidth = size.x;
            Device().screenHeight = size.y;
            Run(0.5);
            ASSERT_THAT(DrawnTextsOn(*spot), Contains(wording));
            EXPECT_EQ(HiderOfTheSign(*spot), "");
        }
    };
    SetMoney(0);
    StepOn(*spot);
    expectWholeSigns("Not enough coins");

    StepAside();
    SetMoney(price);
    StepOn(*spot);
    Run(0.3);
    ThePlayer().Health->Die();
    Run(3);
    Game().PlayerRevive();
    Run(2);
    expectWholeSigns("Step off and on again");
}

TEST_F(BuildSpotTest, ACrowdThatPushesThePayerAboutOnTheSpotLeavesItServed) {
    // Its middle is pushed off the trigger, and its body still touches the drawn pad.
    StepOn(*spot);
    for (int push = 0; push < 8 && Buildings().empty(); ++push) {
        Teleport(ThePlayer(), spot->Position() + Vec3(push % 2 ? 1.7f : -1.6f, 0, 0.4f));
        Run(0.15);
        Teleport(ThePlayer(), spot->Position());
        Run(0.05);
    }
    EXPECT_EQ(Buildings().size(), 1);
    EXPECT_EQ(Money(), 0);
}

TEST_F(BuildSpotTest, NewBuildingsPadSellsNothingToWhoeverStaysOnItUntilItStepsOffAndOn) {
    SetMoney(100000);
    StepOn(*spot);
    ASSERT_TRUE(RunUntil([] { return !Buildings().empty(); }));
    const auto& upgrade = *Buildings().back()->GetComponentInChildren<UpgradableObjectBase>();
    Run(6);
    ASSERT_LT(glm::length(Flat(upgrade.Position() - ThePlayer().Position())), 1);
    EXPECT_EQ(upgrade.Level, 1);
    EXPECT_THAT(upgrade.canvas->LocalScale(), IsAt(Vec3(1)));

    StepAside();
    StepOn(upgrade);
    Run(1.1);
    EXPECT_EQ(upgrade.Level, 2);
}

/// A turret whose three upgrades cost 10, 20 and 30.
class UpgradeSpotTest : public BuildSpotTest {
protected:
    void SetUp() override {
        BuildSpotTest::SetUp();
        auto& record = Records().Create<UpgradableWeaponSO>("prices");
        record.UpgradableName = "Gun";
        record.UpgradeCosts = {10, 20, 30, 0};
        record.MaxLevel = 4;
        spot->upgradableObjectSo = &record;
        upgrade = Build(*spot).GetComponentInChildren<UpgradableObjectBase>();
    }

    const std::string& Label() const { return upgrade->GetComponent<UpgradableArea>()->upgradeCostText->text; }

    UpgradableObjectBase* upgrade = nullptr;
};

TEST_F(UpgradeSpotTest, EachSteppingOnBuysOneLevel) {
    EXPECT_EQ(Label(), "10");
    SetMoney(59);
    PickUp(SnapSize::OneXOne);
    StepOn(*upgrade);
    Run(1.1);
    EXPECT_EQ(Money(), 49);
    EXPECT_EQ(Label(), "20");
    EXPECT_THAT(logLines, Contains("Event analytics: upgrade building_name=gun level=L02"));

    // Stepping off and on while the spot rests after the sale counts once it wakes.
    StepAside();
    StepOn(*upgrade);
    Run(2.2);
    EXPECT_EQ(upgrade->Level, 3);
    EXPECT_EQ(Money(), 29);

    // Staying on buys nothing more, even with the money for it.
    SetMoney(59);
    Run(3);
    EXPECT_EQ(upgrade->Level, 3);
    SetMoney(29);

    // Too poor to start when stepping on, and then rich enough while still standing there.
    StepAside();
    Run(1);
    StepOn(*upgrade);
    Run(2);
    EXPECT_EQ(upgrade->Level, 3);
    SetMoney(30);
    Run(1.1);
    EXPECT_EQ(upgrade->Level, 4);
    EXPECT_EQ(Money(), 0);
}

// A crowd presses a payer about on the pad: off the trigger, with its body still touching the drawn pad, and back.
// That is no stepping off, and buys nothing more; only a step off the drawn pad does.
TEST_F(UpgradeSpotTest, OnlyAStepOffTheDrawnPadLetsItSellAgain) {
    SetMoney(30);
    StepOn(*upgrade);
    Run(2.2);
    ASSERT_EQ(upgrade->Level, 2);
    for (const Vec3& push : {Vec3(1.5f, 0, 0), Vec3(1.75f, 0, 0), Vec3(-1.75f, 0, 0)}) {
        SCOPED_TRACE(testing::PrintToString(push));
        Teleport(ThePlayer(), upgrade->Position() + push);
        Run(0.2);
        StepOn(*upgrade);
        Run(1.3);
        EXPECT_EQ(upgrade->Level, 2);
        EXPECT_EQ(Money(), 20);
    }
    StepAside();
    Run(0.2);
    StepOn(*upgrade);
    Run(1.1);
    EXPECT_EQ(upgrade->Level, 3);
    EXPECT_EQ(Money(), 0);
}

TEST_F(UpgradeSpotTest, OneWhoWaitedWhileAnothersFillRanIsServedInItsTurn) {
    SetMoney(10);
    SetMoney(100, Rival());
    StepOn(*upgrade);
    Run(0.3);
    StepOn(*upgrade, Rival());
    Run(0.8);
    ASSERT_EQ(upgrade->Level, 2);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Money(Rival()), 100);
    // After the rest, and a fill of its own.
    Run(2.2);
    EXPECT_EQ(upgrade->Level, 3);
    EXPECT_EQ(Money(Rival()), 80);
}

TEST_F(UpgradeSpotTest, SpotIsGoneForGoodAtTheMaximum) {
    RoomUpgradableHandler& handler = *PlayersRoom().RoomUpgradableHandler;
    EXPECT_EQ(handler.GetRandomUpgradable(), upgrade);
    SetMoney(100);
    for (int i = 0; i < 3; ++i) {
        StepOn(*upgrade);
        Run(1.1);
        StepAside();
        Run(1);
    }
    EXPECT_EQ(Money(), 40);
    EXPECT_FALSE(upgrade->Object().IsActive());
    EXPECT_TRUE(upgrade->GetComponentInParent<TurretUpgradeController>()->turrets[3]->Object().IsActive());

    handler.UpdateUpgradableList();
    EXPECT_EQ(handler.AvailableUpgradableCount(), 0);
    EXPECT_EQ(handler.GetRandomUpgradable(), nullptr);
}

}  // namespace
