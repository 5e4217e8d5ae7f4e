/*
 * Launches particles in bursts and streams, and records for each only its launch and its age. Each
 * frame ages them, feeds the streams and drops the spent ones; their shapes are computed from the
 * launch record only when asked for. Flights point into the effect's emitters, so that list must
 * not change while a system uses it. Trails work more simply, as a list of ageing points.
 */
#include "platform/graphics/particles.h"

#include <cmath>

#include "platform/graphics/particle_effect.h"
#include "platform/random.h"

namespace platform {

namespace {

constexpr float kFullTurn = 360;

float Draw(Random& random, Emitter::Range range) {
    return random.Range(range.min, range.max);
}

/// The rotation that takes the y axis to `direction`.
Quat Pointing(Vec3 direction) {
    // `LookRotation` aims the z axis, so the y axis is first laid onto z by a quarter turn about
    // x.
    static const Quat kForwardToUp = Euler({90, 0, 0});
    return LookRotation(direction) * kForwardToUp;
}

/// A direction within `spread` degrees of `direction`, each as likely as the next.
Vec3 Stray(Random& random, Vec3 direction, float spread) {
    // Equal steps of height cut equal areas from a sphere, so an even draw of the height favours
    // no direction. A spread of 60 degrees draws from 0.5 to 1.
    const float height = Draw(random, {std::cos(glm::radians(spread)), 1});
    const Vec3 tilted(std::sqrt(std::max(0.0f, 1 - height * height)), height, 0);
    return Pointing(direction) * (Yaw(Draw(random, {0, kFullTurn})) * tilted);
}

/// The value at `fraction` of the way through evenly spaced `stops`.
template <class T>
T Along(const std::vector<T>& stops, float fraction) {
    // Needs at least one stop. With three stops, a fraction of 0.75 gives place 1.5, halfway
    // between the second and the third.
    const float place = fraction * static_cast<float>(stops.size() - 1);
    const auto stop = static_cast<std::size_t>(place);
    if (stop + 1 >= stops.size()) return stops.back();
    return stops[stop] + (stops[stop + 1] - stops[stop]) * (place - static_cast<float>(stop));
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleEffect& effect) : effect(effect), owed(effect.emitters.size()) {}

void ParticleSystem::Play() {
    if (!Object().IsActive()) return;
    // `Advance` switches a spent system off, so each `Play` has to switch it on again.
    SetEnabled(true);
    isPlaying = true;
    std::size_t burst = 0;
    for (const Emitter& emitter : effect.emitters) burst += emitter.burst;
    flights.reserve(flights.size() + burst);
    for (const Emitter& emitter : effect.emitters) {
        // One random heading turns the whole ring: a burst of 4 stays 90 degrees apart, but
        // successive bursts do not line up.
        const float firstHeading = Draw(LookRandom(), {0, kFullTurn});
        for (int i = 0; i < emitter.burst; ++i) {
            Launch(emitter, firstHeading + kFullTurn * static_cast<float>(i) / static_cast<float>(emitter.burst), 0);
        }
    }
}

void ParticleSystem::Stop() {
    isPlaying = false;
}

bool ParticleSystem::IsPlaying() const {
    return isPlaying;
}

// The span points into a buffer that the next call refills, so it must not be kept across calls.
std::span<const Shape> ParticleSystem::Particles() const {
    particles.clear();
    for (const Flight& flight : flights) particles.push_back(ShapeOf(flight));
    return particles;
}

void ParticleSystem::AdvanceAll() {
    ForEachRunning([](ParticleSystem& system) { system.Advance(); });
}

void ParticleSystem::WhenDisabled() {
    Rostered::WhenDisabled();
    isPlaying = false;
    flights.clear();
}

void ParticleSystem::Advance() {
    const float seconds = FrameTime();
    // Done before the launches below, since new particles already come with their age.
    for (Flight& flight : flights) flight.age += seconds;

    bool isStreaming = false;
    for (std::size_t i = 0; isPlaying && i < owed.size(); ++i) {
        const Emitter& emitter = effect.emitters[i];
        isStreaming |= emitter.rate > 0;
        // Each is as old as if it had been born between the frames, so a stream does not come in clumps.
        for (owed[i] += emitter.rate * seconds; owed[i] >= 1; --owed[i]) {
            // At a rate of 40, an `owed` of 2.5 launches two, aged 0.0375 s and 0.0125 s, and
            // carries 0.5 over. An emitter without a rate never gets here, so the division is
            // sound.
            Launch(emitter, Draw(LookRandom(), {0, kFullTurn}), (owed[i] - 1) / emitter.rate);
        }
    }

    // After the launches, so that one born already past its life goes too.
    std::erase_if(flights, [](const Flight& flight) { return flight.age >= flight.life; });
    // A running stream keeps the system enabled through the gaps between its particles.
    if (flights.empty() && !isStreaming) SetEnabled(false);
}

void ParticleSystem::Launch(const Emitter& emitter, float heading, float age) {
    Random& random = LookRandom();
    Flight flight{.emitter = &emitter, .origin = Object().WorldPose(), .start = emitter.look.pose, .age = age};
    const Vec3 outward = Yaw(heading) * kForward;
    flight.start.position += outward * Draw(random, emitter.radius);
    for (int axis = 0; axis < 3; ++axis) {
        flight.start.position[axis] += emitter.area[axis] * Draw(random, {-0.5f, 0.5f});
    }
    flight.start.scale *= Draw(random, emitter.scale);
    flight.velocity = Stray(random, emitter.direction, emitter.spread);
    flight.velocity *= Draw(random, emitter.speed);
    flight.velocity += outward * Draw(random, emitter.outward);
    flight.life = Draw(random, emitter.life);
    flight.tint = emitter.tints[random.Range(0, static_cast<int>(emitter.tints.size()))];

    if (emitter.facing == Emitter::Facing::Flight) {
        // Uses the whole velocity, outward part included, and turns the look's own rotation along
        // with it. Tumbling replaces that rotation instead.
        flight.start.rotation = Pointing(flight.velocity) * flight.start.rotation;
    } else if (emitter.facing == Emitter::Facing::Tumble) {
        flight.spinAxis = random.OnUnitSphere();
        flight.start.rotation = Pointing(random.OnUnitSphere());
    }
    flights.push_back(flight);
}

Shape ParticleSystem::ShapeOf(const Flight& flight) const {
    const Emitter& emitter = *flight.emitter;
    const float fraction = flight.age / flight.life;
    // The seconds at launch speed that would cover the same distance. With a drag of 2 it nears
    // 0.5, so a particle launched at 6 comes to rest 3 units away.
    const float travel = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * flight.age)) / emitter.drag : flight.age;
    const Pose local{flight.start.position + flight.velocity * travel,
                     glm::angleAxis(glm::radians(emitter.spin * flight.age), flight.spinAxis) * flight.start.rotation,
                     flight.start.scale * Along(emitter.growth, fraction)};
    const Pose& origin = emitter.isAttached ? Object().WorldPose() : flight.origin;

    Shape shape = emitter.look;
    shape.pose = origin * local;
    // Applied after the move into the world, so particles fall straight down however the object is
    // tilted. Drag does not slow the fall.
    shape.pose.position.y -= emitter.gravity * origin.scale.y * flight.age * flight.age / 2;
    shape.color = Along(emitter.colors, fraction) * flight.tint;
    return shape;
}

std::span<const TrailRenderer::Point> TrailRenderer::Points() const {
    return points;
}

void TrailRenderer::AdvanceAll() {
    ForEachRunning([](TrailRenderer& trail) { trail.Advance(); });
}

void TrailRenderer::WhenDisabled() {
    Rostered::WhenDisabled();
    points.clear();
}

void TrailRenderer::Advance() {
    const float seconds = FrameTime();
    for (Point& point : points) point.age += seconds;
    std::erase_if(points, [&](const Point& point) { return point.age > lifetime; });
    // A resting object adds no points, so its ribbon shrinks as the old ones expire; once none is
    // left, a fresh one marks the place.
    if (emitting && (points.empty() || points.back().position != Position())) points.push_back({Position()});
}

}  // namespace platform
