#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/navigation/footprint.h"
#include "platform/scene/ref.h"

class MapController;
class RoomBase;

namespace platform {
class NavAgent;
}

namespace playtest {

/// Something that must hold in every frame has not.
class CheckFailure final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a walker was at the end of a frame, and how fast it could go then.
struct Sighting {
    /// From where it was placed, and only while it walks, so that a revival is measured from its death.
    double time;
    platform::Vec3 position;
    float speed;
};

/// Adds a walker's latest sighting to its track, which holds the sightings since it was placed over the last window
/// and the one before it, oldest first. Throws `CheckFailure` if the walker has gone farther than its speed and a push
/// take it, over any stretch of the window or in the last frame alone.
void FollowTrack(std::deque<Sighting>& track, const Sighting& now, float radius, std::string_view name);

/// Watches one match for states that no play may lead to.
class Checks {
public:
    explicit Checks(const MapController& map);

    /// Call it after each frame. Throws `CheckFailure`.
    void Run();

private:
    void CheckPositions() const;
    void CheckStrides();
    void CheckEnding();

    /// A walker that is running or switched off; one whose object has left play comes back as a new walker.
    struct Walker {
        platform::Ref<const platform::NavAgent> agent;
        /// Oldest first, over the last window and the sighting before it, since it was last placed.
        std::deque<Sighting> track;
        bool hasEnteredRoom;
        bool isAlive;
        int seenInFrame;
        double seenAt;
        /// The obstacles that came while it was switched off, such as a building finished as it lay dead: new to it
        /// when it comes back.
        std::vector<platform::Footprint> landedWhileAway;
    };

    /// Notes the obstacles that came with a rebuild in this frame.
    void NoteNewObstacles();
    /// Whether a new obstacle covers the walker, which steps out to the nearest ground. Throws `CheckFailure` if it
    /// goes farther.
    bool IsSteppingOut(const Walker& walker, const platform::NavAgent& agent) const;
    /// Whether the walker is placed by the rules in this frame, and its stride is not its own.
    static bool IsPlaced(const Walker& walker, const platform::NavAgent& agent);

    const MapController& map;
    std::unordered_map<const platform::NavAgent*, Walker> walkers;
    int frame = 0;
    int buildCount = 0;
    std::vector<platform::Footprint> obstacles;  ///< Those that the latest rebuild baked.
    /// Those that came with a rebuild in this frame or the last: walkers step out in the frame after a late one.
    std::vector<platform::Footprint> landed;
    std::vector<platform::Footprint> landedBefore;
    // The corners of the arena's ground.
    platform::Vec3 low;
    platform::Vec3 high;
    std::optional<double> wonAt;
};

}  // namespace playtest
