/*
 * Drives started coroutines from wait to wait. A run keeps a stack of routines and resumes the
 * innermost; when that one finishes, the one that awaited it goes on. Start runs a routine up to
 * its first real wait, and ResumeWaiting later takes up the runs whose wait is due. Ended runs
 * stay listed until ResumeAtEndOfFrame drops them.
 */
#include "platform/time/scheduler.h"

#include <algorithm>

#include "platform/time/clock.h"

namespace platform {

void RoutineRun::Enter(Routine routine) {
    routine.handle.promise().run = this;
    stack.push_back(std::move(routine));
}

void RoutineRun::Resume() {
    do {
        // Stands unless the routine awaits a Wait. After a nested routine is entered or one
        // returns, the loop therefore goes straight on with the new top of the stack.
        wait = {.isOver = true};
        const Routine::Handle innermost = stack.back().handle;
        innermost.resume();
        if (!innermost.done()) continue;
        // Copied out first, because the pop destroys the coroutine that holds it.
        const std::exception_ptr error = innermost.promise().error;
        stack.pop_back();
        if (error) {
            stack.clear();
            std::rethrow_exception(error);
        }
    } while (wait.isOver && !HasEnded());
}

bool RoutineRun::HasEnded() const {
    // Comparing counts also catches a host that was deactivated and activated again between two
    // checks.
    return isStopped || stack.empty() || !owner || (host != nullptr && host->DeactivationCount() != hostDeactivations);
}

RoutineHandle Scheduler::Start(Routine routine, const Tracked& owner, const SceneObject* host) {
    // A copy of the pointer, since the routine may start others and so move the elements of
    // `runs`.
    const auto run = runs.emplace_back(std::make_shared<RoutineRun>());
    run->owner = owner;
    run->host = host;
    if (host != nullptr) run->hostDeactivations = host->DeactivationCount();
    run->Enter(std::move(routine));
    run->Resume();
    return RoutineHandle(run);
}

void Scheduler::StopRoutinesOf(const Tracked& owner) {
    for (const auto& run : runs) {
        if (run->owner == &owner && run->host != nullptr) run->isStopped = true;
    }
}

std::size_t Scheduler::CountRunning(const Tracked& owner) const {
    return std::ranges::count_if(runs, [&owner](const auto& run) { return run->owner == &owner && !run->HasEnded(); });
}

void Scheduler::ResumeWaiting(bool atEndOfFrame) {
    const Clock& clock = Engine::Get<Clock>();
    // By index, because resuming one routine may start others.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        RoutineRun& run = *runs[i];
        const Wait& wait = run.wait;
        if (wait.atEndOfFrame != atEndOfFrame || clock.frameCount < wait.frame || clock.now < wait.time) continue;
        if (!run.HasEnded() && (!wait.condition || wait.condition())) run.Resume();
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    ResumeWaiting(true);
    std::erase_if(runs, [](const auto& run) { return run->HasEnded(); });
}

}  // namespace platform
