#pragma once

#include <span>
#include <vector>

#include "platform/graphics/model.h"

namespace platform {

struct Emitter;
struct ParticleEffect;

/// Plays an effect where its object is. Deactivating the object clears it. With nothing left to show it disables itself
/// until the next `Play`, so a spent effect costs nothing.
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

    /// Placed in the world. Worked out at each call, so a game that nobody draws does not pay for it.
    std::span<const Shape> Particles() const;

    static void AdvanceAll();

private:
    /// How a particle was launched; all the rest follows from its age.
    struct Flight {
        const Emitter* emitter;
        Pose origin;  ///< The object's, at the launch. What follows is relative to it.
        Pose start;
        Vec3 velocity{0};
        Vec3 spinAxis = kUp;
        Color tint = kWhite;
        float age = 0;
        float life = 0;
    };

    void WhenDisabled() override;
    void Advance();
    void Launch(const Emitter& emitter, float heading, float age);
    Shape ShapeOf(const Flight& flight) const;

    const ParticleEffect& effect;
    bool isPlaying = false;
    std::vector<float> owed;  ///< For each emitter, the fraction of a particle that its stream has yet to launch.
    std::vector<Flight> flights;
    mutable std::vector<Shape> particles;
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

    static void AdvanceAll();

private:
    void WhenDisabled() override;
    void Advance();

    std::vector<Point> points;
};

}  // namespace platform
