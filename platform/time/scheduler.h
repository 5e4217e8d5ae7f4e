#pragma once

#include <memory>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/time/routine.h"

namespace platform {

/// One started routine, with those that it awaits.
struct RoutineRun {
    void Enter(Routine routine);
    /// Runs until a wait that is not over yet, or the end.
    void Resume();
    bool HasEnded() const;

    std::vector<Routine> stack;  ///< The innermost is last.
    Wait wait;
    Ref<const Tracked> owner;
    const SceneObject* host = nullptr;  ///< The owner's object; null for a task.
    unsigned hostDeactivations = 0;
    bool isStopped = false;
};

/// Resumes routines and tasks in the order they were started. Only the platform uses it.
class Scheduler {
public:
    RoutineHandle Start(Routine routine, const Tracked& owner, const SceneObject* host);
    void StopRoutinesOf(const Tracked& owner);
    /// How many routines of `owner` have started and not ended, such as delayed calls still waiting.
    std::size_t CountRunning(const Tracked& owner) const;

    void ResumeDue() { ResumeWaiting(false); }
    void ResumeAtEndOfFrame();

private:
    void ResumeWaiting(bool atEndOfFrame);

    std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace platform
