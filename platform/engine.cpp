/*
 * Owns the platform's systems and runs each frame through them in a fixed order. Step advances the
 * clock first, then runs the full frame or, while the clock is held, StepStill, which leaves out
 * physics, the scheduler, tweens and animation. Both lay out the UI before input is delivered and
 * again once doomed objects are destroyed, and end with the autosave.
 */
#include "platform/engine.h"

#include "platform/animation/animator.h"
#include "platform/animation/secondary_motion_bone.h"
#include "platform/device/key_value_store.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/particles.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/clock.h"
#include "platform/time/scheduler.h"
#include "platform/tween/timeline.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_rect.h"

namespace platform {

Engine::Engine(std::uint64_t seed) : seed(seed) {
    assert(current == nullptr);
    current = this;
}

Engine::~Engine() {
    // Scenes unload while the systems still stand. The systems then go in reverse order of
    // adoption, so a later one can still use an earlier one, and `current` is cleared last.
    Scenes().UnloadEverything();
    while (!systems.empty()) systems.pop_back();
    current = nullptr;
}

void Engine::Adopt(std::size_t slot, std::shared_ptr<void> system) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    // `slots` only points at the system by its number; `systems` owns it and keeps the order of
    // adoption.
    slots[slot] = system.get();
    systems.push_back(std::move(system));
}

void Engine::Step(double realSeconds) {
    Clock& clock = Get<Clock>();
    clock.Advance(realSeconds);
    if (clock.IsHeld()) return StepStill(realSeconds);
    Scenes().AdvanceOperations();
    Get<Lifecycle>().RunFirstFrames();
    Get<PhysicsWorld>().Step();

    LayOutUI();
    Input().Deliver();
    Get<Lifecycle>().RunEachFrame();
    Get<Scheduler>().ResumeDue();
    Get<TweenPlayer>().Advance();
    NavAgent::StepAll();

    Animator::AdvanceAll();
    SecondaryMotionBone::AdvanceAll();
    ParticleSystem::AdvanceAll();
    TrailRenderer::AdvanceAll();
    Camera::AdvanceAll();

    Get<Scheduler>().ResumeAtEndOfFrame();
    Get<Lifecycle>().DestroyDoomed();
    LayOutUI();
    Store().Autosave(realSeconds);
}

void Engine::StepStill(double realSeconds) {
    LayOutUI();
    Input().Deliver();
    Get<Clock>().RunWhileHeld();
    Get<Lifecycle>().DestroyDoomed();
    LayOutUI();
    Store().Autosave(realSeconds);
}

}  // namespace platform
