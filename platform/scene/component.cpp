/*
 * Forwards a component's requests to Lifecycle and Scheduler; enabling takes effect at once, while
 * destruction is queued.
 */
#include "platform/scene/component.h"

#include "platform/engine.h"
#include "platform/scene/lifecycle.h"
#include "platform/time/scheduler.h"

namespace platform {

void Component::SetEnabled(bool isEnabled) {
    enabled = isEnabled;
    Lifecycle::RefreshRunning(*this);
}

void Component::DestroyComponent() {
    Engine::Get<Lifecycle>().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An inactive object yields an empty handle, and the routine never reaches the scheduler.
    if (!object->IsActive()) return {};
    return Engine::Get<Scheduler>().Start(std::move(routine), *this, object);
}

void Component::StopAllRoutines() {
    Engine::Get<Scheduler>().StopRoutinesOf(*this);
}

}  // namespace platform
