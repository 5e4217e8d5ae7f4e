/*
 * Dissolves a model after its owner's death: `OnDie` starts a routine that waits, drives the
 * material's value from -1 to 1, waits again and hands the object to the pool.
 */
#include "game/characters/dissolve_controller.h"

#include "platform/scene/object_pool.h"

using namespace platform;

namespace {
constexpr float kLieStillTime = 1.5f;
constexpr float kLingerTime = 0.1f;
}  // namespace

void DissolveController::WhenEnabled() {
    // Undoes the 1 that a dissolve in an earlier life left on the material.
    dissolveRenderer->material.SetFloat(DISSOLVE, -1);
}

void DissolveController::AtFirstFrame() {
    GetComponent<IDamagable>()->OnDie.Add(this, &DissolveController::SetDissolve);
}

void DissolveController::SetDissolve(IDamagable& dying) {
    StartRoutine(Dissolve(dying.OwnerObject()));
}

Routine DissolveController::Dissolve(Ref<SceneObject> target) {
    co_await Seconds(kLieStillTime);
    for (float elapsed = 0; elapsed <= totalTime;) {
        elapsed += FrameTime();
        // Maps the elapsed share onto -1 to 1: with a `totalTime` of 2.5, 1.25 s gives 0.5 * 2 - 1
        // = 0. The last step can run past `totalTime`, and the clamp holds it at 1.
        dissolveRenderer->material.SetFloat(DISSOLVE, Clamp01(elapsed / totalTime) * 2 - 1);
        co_await NextFrame();
    }
    co_await Seconds(kLingerTime);
    if (target) Pool().Return(*target);
}
