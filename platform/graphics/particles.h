#pragma once

#include <span>
#include <vector>

#include "platform/graphics/model.h"

namespace platform {

struct ParticleEffect;

/// One living particle: a small primitive, placed in the world.
struct Particle {
    Shape shape;
};

/// Plays an effect where its object is. Deactivating the object clears it.
class ParticleSystem final : public Rostered<ParticleSystem> {
public:
    /// The effect outlives the system.
    explicit ParticleSystem(const ParticleEffect& effect);

    /// Fires the effect's bursts, and starts its streams unless they run already.
    void Play();
    /// Ends the streams; the particles in the air live out their time.
    void Stop();
    /// From `Play` until `Stop`, or until an effect without streams has died down.
    bool IsPlaying() const;
    bool IsStopped() const { return !IsPlaying(); }

    std::span<const Particle> Particles() const;
};

/// Draws a fading ribbon behind its object. Deactivating the object clears it.
class TrailRenderer final : public Rostered<TrailRenderer> {
public:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    bool emitting = true;
    float lifetime = 0.15f;
    float width = 0.25f;
    Color color = kWhite;

    /// Oldest first.
    std::span<const Point> Points() const;
};

}  // namespace platform
