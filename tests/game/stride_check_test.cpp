#include <deque>
#include <string>
#include <vector>

#include "game/arena/room_throwables_handler.h"
#include "game/arena/throwable_object.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "tests/game/match_test.h"
#include "tools/playtest/checks.h"

using namespace platform;
using playtest::CheckFailure;
using playtest::Checks;
using playtest::Sighting;

namespace {

constexpr float kRadius = 0.5f;
constexpr float kPlayersSpeed = 6;
constexpr float kEnemysSpeed = 3.5f;

/// A track, frame by frame from where the walker was placed.
class Track {
public:
    explicit Track(int fps, float speed) : frameTime(1.0 / fps), speed(speed) {}

    /// Walks straight along x at `metresPerSecond` for `seconds`.
    Track& Walk(double seconds, float metresPerSecond) {
        for (double walked = 0; walked < seconds - frameTime / 2; walked += frameTime) {
            Frame(Vec3(metresPerSecond * static_cast<float>(frameTime), 0, 0));
        }
        return *this;
    }
    /// Goes by `offset` in one frame.
    Track& Frame(Vec3 offset) {
        at += offset;
        sightings.push_back({static_cast<double>(sightings.size()) * frameTime, at, speed});
        return *this;
    }

    /// What the check says of the track, sighting by sighting as the match gives them; empty if it holds.
    std::string Complaint() const {
        std::deque<Sighting> followed;
        try {
            for (const Sighting& each : sightings) playtest::FollowTrack(followed, each, kRadius, "walker");
        } catch (const CheckFailure& failure) {
            return failure.what();
        }
        return "";
    }

private:
    double frameTime;
    float speed;
    Vec3 at{0};
    std::vector<Sighting> sightings;
};

struct TrackCase {
    const char* what;
    Track track;
    const char* complaint;  ///< Part of it; empty for a sound track.
};

TEST(StrideCheckTest, SoundMovesPassAndLeapsAreCaught) {
    const Vec3 across(0, 0, 1);
    const TrackCase cases[] = {
        // Sound, at every frame rate that a match runs at.
        {"full speed at 10 fps", Track(10, kPlayersSpeed).Walk(3, kPlayersSpeed), ""},
        {"full speed at 23 fps", Track(23, kPlayersSpeed).Walk(3, kPlayersSpeed), ""},
        {"full speed at 37 fps", Track(37, kPlayersSpeed).Walk(3, kPlayersSpeed), ""},
        {"full speed at 144 fps", Track(144, kPlayersSpeed).Walk(3, kPlayersSpeed), ""},
        {"a quarter over its speed, for frame times that round", Track(60, kEnemysSpeed).Walk(3, kEnemysSpeed * 1.24f),
         ""},
        {"a shove of 3 m/s beside its walk, for a quarter of a second",
         Track(60, kEnemysSpeed).Walk(1, kEnemysSpeed).Walk(0.25, kEnemysSpeed + 3).Walk(1, kEnemysSpeed), ""},
        {"a jostle of 0.3 m in one frame", Track(60, kEnemysSpeed).Walk(1, 0).Frame(across * 0.3f).Walk(1, 0), ""},
        {"a push out of a crowd that it was placed in", Track(60, kEnemysSpeed).Walk(0.45f, kEnemysSpeed + 3), ""},
        // Leaps.
        {"a pop of 0.5 m in one frame", Track(60, kEnemysSpeed).Walk(1, 0).Frame(across * 0.5f),
         "went 0.50 in 0.02 s of one frame"},
        {"a pop of 1.2 m in one frame at 23 fps", Track(23, kPlayersSpeed).Walk(1, kPlayersSpeed).Frame(across * 1.2f),
         "went 1.20 in 0.04 s of one frame"},
        {"a leap of 3 m", Track(60, kEnemysSpeed).Walk(1, 0).Frame(across * 3.0f), "went 3.00 in 0.02 s"},
        {"twice its speed", Track(60, kEnemysSpeed).Walk(3, 2 * kEnemysSpeed), " s, where its speed allows"},
        {"twice its speed at 144 fps", Track(144, kPlayersSpeed).Walk(3, 2 * kPlayersSpeed),
         " s, where its speed allows"},
        {"a push out of a crowd that goes on after it has settled",
         Track(60, kEnemysSpeed).Walk(1.5f, kEnemysSpeed + 3), " s, where its speed allows"},
    };
    for (const TrackCase& each : cases) {
        const std::string complaint = each.track.Complaint();
        if (*each.complaint == '\0') {
            EXPECT_EQ(complaint, "") << each.what;
        } else {
            EXPECT_NE(complaint.find(each.complaint), std::string::npos) << each.what << ": " << complaint;
        }
    }
}

/// An enemy that stands still outside the player's door, watched by the stride check.
class StrideCheckMatchTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        StartQuietMatch();
        enemy = &SpawnEnemy(OutsideDoor(PlayersRoom(), 8));
        agent = enemy->GetComponent<NavAgent>();
        agent->SetEnabled(true);
        Run(0.2);  // Orders that it had before come due.
        agent->ResetPath();
        Teleport(*enemy, OutsideDoor(PlayersRoom(), 8));
        checks.emplace(Map());
        Play(0.5);
        stood = enemy->Position();
    }

    void Play(double seconds) {
        for (double played = 0; played < seconds; played += FrameTime()) {
            Step();
            checks->Run();
        }
    }

    /// Rebuilds the surface as the game does, at the end of a frame, and has the check look at it.
    void Rebuild() {
        Step();
        Map().GetComponent<NavSurface>()->Build();
        checks->Run();
    }

    /// Brings waiting blocks of the player's room to rest where the enemy stands, one behind the other.
    void LandBlocksOnTheEnemy(int count) {
        const std::vector<ThrowableObject*> waiting = Supply().AvailableObjects();
        ASSERT_GE(waiting.size(), static_cast<std::size_t>(count));
        const Vec3 forward = PlayersRoom().Object().Forward();
        for (int each = 0; each < count; ++each) {
            ThrowableObject& block = *waiting[each];
            block.Object().SetParent(nullptr);
            block.Object().SetLocalPose({stood + forward * (1.2f * static_cast<float>(each) - 0.3f),
                                         PlayersRoom().Object().Rotation(), Vec3(1)});
            block.OnLand.Raise();
        }
    }

    float HowFarItWent() const { return glm::length(Flat(enemy->Position() - stood)); }

    SimpleEnemy* enemy = nullptr;
    NavAgent* agent = nullptr;
    std::optional<Checks> checks;
    Vec3 stood{0};
};

/// Blocks that come to rest in the frame of a rebuild, after it, are baked by the next one, and whoever stood under
/// them steps out then.
TEST_F(StrideCheckMatchTest, AStepOutFromUnderBlocksThatCameToRestJustAfterARebuildIsNoLeap) {
    Rebuild();
    LandBlocksOnTheEnemy(2);
    checks->Run();
    Play(0.6);
    EXPECT_LT(HowFarItWent(), 0.01f) << "it stepped out before the blocks were baked";

    Rebuild();
    EXPECT_NO_THROW(Play(0.5));
    EXPECT_GT(HowFarItWent(), 1) << "it did not step out";
}

/// One that is switched off, as the player lies dead, while an obstacle is baked where it stands, steps out from under
/// it when it is back, however long after.
TEST_F(StrideCheckMatchTest, AStepOutFromUnderAnObstacleThatCameWhileItWasOffIsNoLeap) {
    agent->SetEnabled(false);
    Play(0.2);
    LandBlocksOnTheEnemy(2);
    Rebuild();
    Play(2);
    EXPECT_LT(HowFarItWent(), 0.01f) << "it moved while it was off";

    agent->SetEnabled(true);
    EXPECT_NO_THROW(Play(0.5));
    EXPECT_GT(HowFarItWent(), 1) << "it did not step out";
}

}  // namespace
