/*
 * Plays out the sale of helpers from a tank: a payer steps on the buying area, a fill runs, the
 * price is taken, and a helper joins the room's crew and is later given a post. The tests cover
 * who is served and when, how long the tank goes on selling, and how posts are taken and freed.
 * Many go through Buy, which waits for the tank before the purchase and for the helper's post
 * after it.
 */
#include "game/arena/helper_platform.h"

#include <set>

#include "game/arena/upgrade_spots.h"
#include "tests/game/arena/arena_test.h"

using namespace platform;

namespace {

/// A platform with the default prices: ten coins for each of its levels.
class HelperPlatformTest : public ArenaTest {
protected:
    void SetUp() override {
        StartQuietMatch();
        hub = Build(Spot<BuildableHelperPlatform>()).GetComponent<HelperPlatformController>();
        tank = hub->HelperPlatformBuyController;
        area = tank->GetComponent<HelperPlatformBuyArea>();
        area->helperBuySo = &Records().Create<HelperBuySO>("prices");
        // This comes last because Build sets the player's money to the price of the platform and
        // spends it.
        SetMoney(100);
    }

    static RoomHelperHandler& Crew() { return *PlayersRoom().RoomHelperHandler; }

    // Steps on and off with no time between, since the entry alone starts the fill or turns it
    // back.
    void Touch(CharacterBase& character = ThePlayer()) {
        StepOn(*area, character);
        StepAside(character);
    }

    /// Runs until the helper has been given its post.
    Helper& Buy() {
        // A pooled helper can come back as the same object, so a new one is recognised by the
        // count and not by its address.
        const int count = Crew().HelperCount();
        Await("the tank to sell", [&] { return tank->CanSpawn(); });
        Touch();
        Await("a helper", [&] { return Crew().HelperCount() > count; });
        Helper& helper = *Crew().Helpers().back();
        EXPECT_TRUE(RunUntil([&] { return helper.MoveTargetPosition != nullptr; }));
        return helper;
    }

    static std::size_t DistinctPosts() {
        std::set<const SceneObject*> posts;
        for (const Helper* helper : Crew().Helpers()) posts.insert(helper->MoveTargetPosition);
        return posts.size();
    }

    HelperPlatformController* hub = nullptr;
    HelperPlatformBuyController* tank = nullptr;
    HelperPlatformBuyArea* area = nullptr;
};

TEST_F(HelperPlatformTest, EachPayingEntryFlipsTheFillAndLeavingDoesNothing) {
    Touch();
    Run(0.5);
    Touch();
    Run(1);
    // The second entry turned the fill back after half a second, and one more second is enough to
    // drain it, so nothing was paid.
    EXPECT_EQ(FillOf(*area), 0);
    EXPECT_EQ(Money(), 100);

    // While a fill runs, another who steps on waits, and does not turn it off; it is served in its turn.
    Touch();
    SetMoney(100, Rival());
    StepOn(*area, Rival());
    Run(1.1);
    EXPECT_FALSE(tank->CanSpawn());
    EXPECT_EQ(Money(Rival()), 100);
    EXPECT_EQ(Money(), 90);
    Await("the tank to sell", [&] { return tank->CanSpawn(); });
    // The rival has not moved since the player's fill, and its own starts without a new step: 100
    // less 10 leaves 90.
    Run(1.2);
    EXPECT_FALSE(tank->CanSpawn());
    EXPECT_EQ(Money(Rival()), 90);
}

TEST_F(HelperPlatformTest, AFillWhosePayerDiesStops) {
    Touch();
    Run(0.3);
    ThePlayer().Health->Die();
    Run(3);
    EXPECT_TRUE(tank->CanSpawn());
    EXPECT_EQ(Money(), 100);
}

TEST_F(HelperPlatformTest, OneWhoStaysIsServedOnceAndOneTooPoorBuysOnceItCanPay) {
    StepOn(*area);
    Await("a helper", [] { return Crew().HelperCount() == 1; });
    Await("the tank to sell", [&] { return tank->CanSpawn(); });
    Run(2);
    EXPECT_EQ(Crew().HelperCount(), 1);
    EXPECT_EQ(Money(), 90);

    StepAside();
    SetMoney(9);
    StepOn(*area);
    Run(1.5);
    EXPECT_TRUE(tank->CanSpawn());
    // The player is still standing there from before, so the money alone has to start the fill.
    SetMoney(10);
    Run(1.1);
    EXPECT_FALSE(tank->CanSpawn());
    EXPECT_EQ(Money(), 0);
}

TEST_F(HelperPlatformTest, FourthHelperLeavesTheTankOpenForGood) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Buy().CharactersRoom, &PlayersRoom());
    Run(3);
    EXPECT_EQ(Money(), 60);
    EXPECT_EQ(DistinctPosts(), 4);
    EXPECT_FALSE(area->canvas->IsActive());
    EXPECT_FALSE(tank->helperInTank->IsActive());

    Crew().Helpers().front()->Health->Die();
    // Three seconds after the fourth helper the tank has stopped selling. A death now brings the
    // canvas back, but this entry buys nothing and the money stays at 60.
    Touch();
    Run(5);
    EXPECT_TRUE(area->canvas->IsActive());
    EXPECT_EQ(Money(), 60);
    EXPECT_EQ(Crew().HelperCount(), 3);
}

TEST_F(HelperPlatformTest, DeathJustAfterTheFourthHelperLeftLetsTheTankCloseAndSellAgain) {
    for (int i = 0; i < 4; ++i) Buy();
    // Half the wait of the test before this one: a death this soon still lets a fifth helper be
    // bought.
    Run(1.5);
    Crew().Helpers().front()->Health->Die();
    Buy();
    EXPECT_EQ(DistinctPosts(), 4);
}

TEST_F(HelperPlatformTest, EachDeathOfAPooledHelperFreesItsPostOnce) {
    Helper& pooled = Buy();
    // One life more than there are posts, so a death that failed to free its post would leave the
    // room without one before the loop ends.
    for (std::size_t life = 0; life <= Crew().helperPositions.size(); ++life) {
        EXPECT_EQ(Crew().GetRandomPosition(pooled), pooled.MoveTargetPosition);
        pooled.Health->Die();
        EXPECT_EQ(Crew().HelperCount(), 0);
        SetMoney(100);
        ASSERT_EQ(&Buy(), &pooled);
    }
    // A post freed twice could be handed to two helpers, which would show as fewer than four
    // distinct posts.
    for (int i = 0; i < 3; ++i) Buy();
    EXPECT_EQ(DistinctPosts(), 4);
}

TEST_F(HelperPlatformTest, HelperKilledInsideTheTankTakesNoPost) {
    Touch();
    // At this moment the helper already counts as crew but has no post yet.
    ASSERT_TRUE(RunUntil([] { return Crew().HelperCount() == 1; }));
    Helper& helper = *Crew().Helpers().front();
    helper.Health->Die();
    Run(1.4);
    EXPECT_EQ(helper.MoveTargetPosition, nullptr);
    for (int i = 0; i < 4; ++i) Buy();
    EXPECT_EQ(DistinctPosts(), 4);
}

TEST_F(HelperPlatformTest, UpgradeRaisesThePriceTheModelAndTheHelpers) {
    const Helper& helper = Buy();
    EXPECT_FALSE(hub->levelModels[1]->IsActive());
    hub->UpgradableHelperPlatform->Upgrade();
    EXPECT_EQ(helper.GetLevel(), 2);
    EXPECT_TRUE(hub->levelModels[0]->IsActive() && hub->levelModels[1]->IsActive());
    EXPECT_FALSE(hub->levelModels[2]->IsActive());
    EXPECT_EQ(area->costText->text, "20");
    Buy();
    // The first helper cost 10 and the second 20, which leaves 70 of the 100.
    EXPECT_EQ(Money(), 70);
}

TEST_F(HelperPlatformTest, HelpersAreTargetsThatTheBossPassesOver) {
    const Helper& helper = Buy();
    Targets().RemoveDamagable(*ThePlayer().Health);
    EXPECT_EQ(Targets().GetClosestDamagable(Vec3(0)), helper.Health);
    // The helper is still listed, so the room is not empty: the query gives null instead of moving
    // on to another room.
    EXPECT_EQ(Targets().GetClosestDamagableDiscarded(Vec3(0)), nullptr);
}

}  // namespace
