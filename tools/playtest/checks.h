#pragma once

#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "platform/math.h"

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

    /// Where a walker was at the end of the last frame, and what it could do then.
    struct Stride {
        platform::Vec3 position;
        float speed;
        const RoomBase* room;
        bool hasEnteredRoom;
        bool isAlive;
        double since;  ///< When it came into play.
    };

    const MapController& map;
    /// Those that were walking at the end of the last frame.
    std::unordered_map<const platform::NavAgent*, Stride> strides;
    int buildCount = 0;
    // The corners of the arena's ground.
    platform::Vec3 low;
    platform::Vec3 high;
    std::optional<double> wonAt;
};

}  // namespace playtest
