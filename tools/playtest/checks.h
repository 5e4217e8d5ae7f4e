#pragma once

#include <optional>
#include <stdexcept>

#include "platform/math.h"

class MapController;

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
    void CheckEnding();

    const MapController& map;
    // The corners of the arena's ground.
    platform::Vec3 low;
    platform::Vec3 high;
    std::optional<double> wonAt;
};

}  // namespace playtest
