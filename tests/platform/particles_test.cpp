/*
 * Runs particle effects and trails in simulated time and checks what is still alive at chosen
 * moments. Play() hands one emitter to a new ParticleSystem on the shared object, then Run() or
 * Step() advances it by frames of frameTime. The expected counts follow from emission rate and
 * particle life.
 */
#include "platform/graphics/particles.h"

#include "platform/graphics/particle_effect.h"
#include "tests/support/engine_test.h"

using namespace platform;

namespace {

class ParticlesTest : public EngineTest {
protected:
    ParticleSystem& Play(Emitter emitter) {
        effect.emitters = {std::move(emitter)};
        auto& system = object.Add<ParticleSystem>(effect);
        system.Play();
        return system;
    }

    ParticleEffect effect;
    SceneObject& object = Stage().AddChild("Effect");
};

TEST_F(ParticlesTest, ABurstTakesItsObjectsPoseAndThenStaysInTheWorld) {
    object.SetLocalPose({{0, 1, 0}, Yaw(90), Vec3(2)});
    const ParticleSystem& system = Play({.burst = 1, .direction = kForward, .speed = {3, 3}});
    object.SetPosition({50, 50, 50});
    Run(0.5);
    ASSERT_EQ(system.Particles().size(), 1);
    // The burst took its pose before the object moved: 3 units/s for 0.5 s, doubled by the scale,
    // gives 3, and Yaw(90) turns forward to +X.
    EXPECT_LT(glm::distance(system.Particles()[0].pose.position, Vec3(3, 1, 0)), 0.01f);
    EXPECT_EQ(system.Particles()[0].pose.scale, Vec3(2));
}

TEST_F(ParticlesTest, ASpentEffectLeavesTheFrameUntilItIsPlayedAgain) {
    ParticleSystem& system = Play({.burst = 5});
    Run(0.9);
    EXPECT_TRUE(system.IsPlaying());
    Run(0.2);
    EXPECT_TRUE(system.IsStopped());
    EXPECT_FALSE(system.IsRunning());

    system.Play();
    Step();
    EXPECT_EQ(system.Particles().size(), 5);
    object.SetActive(false);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_TRUE(system.IsStopped());
}

TEST_F(ParticlesTest, AStreamKeepsItsRateAndItsParticlesOutliveTheStop) {
    ParticleSystem& system = Play({.rate = 25});
    // At 25 per second these frames owe 0.125 and 2.5 particles, so fractions must carry over
    // between frames.
    for (const double seconds : {0.005, 0.1}) {
        frameTime = seconds;
        system.Play();
        Run(2);
        EXPECT_NEAR(system.Particles().size(), 25, 1);
    }
    system.Stop();
    EXPECT_TRUE(system.IsStopped());
    Run(0.6);
    // Only particles born in the last 0.4 s before the stop remain: 25 * 0.4 = 10.
    EXPECT_NEAR(system.Particles().size(), 10, 1);
}

TEST_F(ParticlesTest, ATrailHoldsItsRecentPathAndForgetsItWhenDeactivated) {
    frameTime = 0.1;
    auto& trail = object.Add<TrailRenderer>();
    trail.lifetime = 0.25f;
    for (const float x : {1, 2, 3, 4, 5}) {
        trail.emitting = x < 5;
        object.SetPosition({x, 0, 0});
        Step();
    }
    // The points at x = 3 and 4 are 0.2 s and 0.1 s old; x = 2, at 0.3 s, has expired.
    ASSERT_EQ(trail.Points().size(), 2);
    EXPECT_EQ(trail.Points().front().position.x, 3);
    object.SetActive(false);
    EXPECT_TRUE(trail.Points().empty());
}

}  // namespace
