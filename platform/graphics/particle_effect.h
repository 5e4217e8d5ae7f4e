#pragma once

#include <vector>

#include "platform/graphics/model.h"

namespace platform {

/// One kind of particle within an effect. Lengths are in the units of the effect's object.
struct Emitter {
    /// Each particle draws its own value from `min` to `max`.
    struct Range {
        float min = 0;
        float max = 0;
    };

    enum class Facing {
        Fixed,   ///< As `look` has it.
        Flight,  ///< With its y axis along the direction it was launched in.
        Tumble,  ///< Any way, and turning by `spin`.
    };

    int burst = 0;   ///< Particles at each `Play`.
    float rate = 0;  ///< Particles a second, from `Play` until `Stop`.
    Range life{1, 1};

    /// The primitive, its size and rotation, and the middle of the place where particles are born.
    Shape look;
    Vec3 area{0};  ///< The size of that place.
    /// How far from it, on the level, a particle is born. A burst is spaced evenly round the circle.
    Range radius;

    Vec3 direction = kUp;
    float spread = 0;  ///< Degrees by which a particle may stray from `direction`.
    Range speed;
    Range outward;   ///< Speed away from the vertical axis.
    float drag = 0;  ///< The rate at which both speeds die away, per second.
    float gravity = 0;
    /// Whether particles move with the object, instead of staying in the world.
    bool isAttached = false;

    Facing facing = Facing::Fixed;
    float spin = 0;  ///< Degrees a second.
    Range scale{1, 1};
    std::vector<Vec3> growth{Vec3(1)};  ///< Multiplies the size; spaced evenly over a particle's life.
    std::vector<Color> colors{kWhite};  ///< Spaced likewise.
    std::vector<Color> tints{kWhite};   ///< Each particle is multiplied by one of these.
};

/// What a `ParticleSystem` plays.
struct ParticleEffect {
    std::vector<Emitter> emitters;
};

}  // namespace platform
