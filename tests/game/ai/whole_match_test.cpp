#include <map>

#include "content/game/parts.h"
#include "game/ai/opponent_decisions.h"
#include "tests/game/ai/ai_test.h"

using namespace platform;

namespace {

/// A match as it comes, except that nobody dies but the wave enemies. The parameter is both the level and the seed.
class UnattendedMatchTest : public AiTest, public testing::WithParamInterface<int> {
protected:
    UnattendedMatchTest() : AiTest(GetParam()) { frameTime = 1.0 / 30; }

    // Three minutes in all.
    static constexpr double kLookPeriod = 0.5;
    static constexpr int kLookCount = 360;
    /// Longer than from a block's landing to the rebuild that puts its ground off limits.
    static constexpr double kLongestTimeInASolid = 1.5;

    void WatchForTrespassers() {
        std::vector<const SceneObject*> walkers;
        for (const CharacterBase* character : Map().Characters) walkers.push_back(&character->Object());
        for (const IDamagable* enemy : Spawner().GetEnemyList()) walkers.push_back(&enemy->OwnerObject());
        for (const SceneObject* walker : walkers) {
            std::array<Collider*, 1> solid{};
            const LayerMask solids = LayerMask::Of({content::layers::kObstacle});
            double& seconds = timeInASolid[walker];
            seconds =
                OverlapSphere(walker->Position() + kUp * 0.5f, 0.1f, solids, solid) > 0 ? seconds + kLookPeriod : 0;
            ASSERT_LE(seconds, kLongestTimeInASolid) << walker->name << " at " << Map().LevelTime;
        }
    }

    std::map<const SceneObject*, double> timeInASolid;
};

TEST_P(UnattendedMatchTest, OpponentsBuildAndNobodyStandsInAWall) {
    StartMatch({.level = GetParam()});
    for (const CharacterBase* character : Map().Characters) Toughen(*character);

    for (int look = 0; look < kLookCount && !HasFatalFailure(); ++look) {
        Run(kLookPeriod);
        if (CurrentBoss() != nullptr) Toughen(TheBoss());
        WatchForTrespassers();
    }
    for (const Opponent* opponent : Map().opponents) {
        EXPECT_TRUE(opponent->HasEnteredRoom());
        EXPECT_GT(opponent->OpponentBuildController->BuildCount, 0);
    }
    EXPECT_THAT(logErrors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(SmallAndLargeArena, UnattendedMatchTest, testing::Values(0, 5));

}  // namespace
