/*
 * Exercises the lookup of services by type: when they are initialized, who stays registered when
 * there are two, and what happens after one is destroyed. Two small services record what they see
 * during their own start, while the other tests use the data service on the stage. The last test
 * checks that the game settings are found once their record exists and computes rewards from them.
 */
#include "framework/core/base_service.h"
#include "framework/core/data_service.h"
#include "framework/core/settings.h"
#include "tests/support/engine_test.h"

using namespace platform;
using namespace VelmoraGames;
using testing::ElementsAre;

namespace {

struct CountingService final : BaseService<CountingService> {
    void Initialize() override { ++initializations; }
    int initializations = 0;
};

/// Looks for the counting service as it starts.
struct EarlyService final : BaseService<EarlyService> {
    void Initialize() override {
        // Asked before the lookup on the next line, because that lookup initializes the service
        // and could change the answer.
        wasRegistered = Velmora::HasService<CountingService>();
        found = Velmora::GetService<CountingService>();
    }
    // Both fields start with the values that the test rejects, so it fails if Initialize did not
    // run.
    bool wasRegistered = true;
    CountingService* found = nullptr;
};

class RegistryTest : public EngineTest {
protected:
    DataService& AddData() { return Stage().AddChild("Data").Add<DataService>(); }
};

TEST_F(RegistryTest, ServiceAskedForBeforeItsCreationIsInitializedOnceOnTheSpot) {
    EarlyService& early = Spawn([](SceneObject& object) -> EarlyService& {
        // Added first, so it starts before the other service has registered, although that one is
        // already on the object.
        auto& first = object.Add<EarlyService>();
        object.Add<CountingService>();
        return first;
    });
    EXPECT_FALSE(early.wasRegistered);
    ASSERT_NE(early.found, nullptr);
    // The lookup initialized the service at once, and its own start afterwards must not do so
    // again.
    EXPECT_EQ(early.found->initializations, 1);
}

TEST_F(RegistryTest, InactiveServiceIsNotFound) {
    SceneObject& object = Stage().AddChild("Data");
    // Switched off before the service is added, so the service does not get to register.
    object.SetActive(false);
    object.Add<DataService>();
    EXPECT_EQ(Velmora::GetService<DataService>(), nullptr);
    EXPECT_THAT(logLines, ElementsAre("There is no service : VelmoraGames.DataService"));
}

TEST_F(RegistryTest, RefusedSecondServiceLeavesTheFirstRegisteredWhenItGoes) {
    DataService& first = AddData();
    DataService& second = AddData();
    EXPECT_TRUE(second.IsInitialized);
    EXPECT_THAT(logLines, ElementsAre("VelmoraGames.DataService service is already registered."));

    // The refused service must not clear the registration on its way out, since that belongs to
    // the first.
    second.Object().Destroy();
    Step();
    EXPECT_EQ(Velmora::GetService<DataService>(), &first);
}

TEST_F(RegistryTest, CacheMovesOnToTheServiceThatReplacesADestroyedOne) {
    // Created before there is a service, so the cache has to look again later instead of keeping
    // an empty result.
    const CachedService<DataService> cached;
    AddData();
    cached->Object().Destroy();
    Step();
    EXPECT_FALSE(Velmora::HasService<DataService>());

    DataService& replacement = AddData();
    EXPECT_EQ(cached.Get(), &replacement);
}

TEST_F(RegistryTest, RewardFollowsTheSettingsOnceTheyExist) {
    EXPECT_EQ(Velmora::GetGameSettings(), nullptr);
    auto& settings = Records().Create<GameSettings>("GameSettings");
    settings.AdCurrencyBaseValue = 10;
    settings.AdCurrencyMultiplierValue = 2;
    // Linear: 10 + 2 * 3 = 16. Exponential: 10 * 2^3 = 80.
    EXPECT_FLOAT_EQ(Velmora::GetGameSettings()->GetGoldToBeEarned(3), 16);
    settings.calculationType = CalculationType::Exponential;
    EXPECT_FLOAT_EQ(Velmora::GetGameSettings()->GetGoldToBeEarned(3), 80);
}

}  // namespace
