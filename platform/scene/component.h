#pragma once

#include "platform/scene/event.h"
#include "platform/scene/scene_object.h"
#include "platform/time/clock.h"
#include "platform/time/routine.h"

namespace platform {

class Collider;

/// A piece of behaviour on a scene object. The engine calls its hooks; see docs/architecture.md for their order.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }
    Vec3 Position() const { return object->Position(); }

    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return object->GetComponentInParent<T>();
    }

    void SetEnabled(bool isEnabled);
    bool IsEnabled() const { return enabled; }
    /// Between its enable hook and its disable hook: enabled, on an active object.
    bool IsRunning() const { return running; }

    /// Removes this component, not its object, at the end of the frame.
    void DestroyComponent();

    /// Runs `routine` up to its first wait. It ends when this component's object is deactivated or destroyed, and on
    /// an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class Lifecycle;
    friend class PhysicsWorld;

    /// Components of a lower order are created, enabled and updated first.
    virtual int ExecutionOrder() const { return 0; }

    /// Once, when the object is first active.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once in the component's life, before its first `EachFrame`.
    virtual void AtFirstFrame() {}
    virtual void EachFrame() { wantsFrames = false; }
    virtual void WhenDisabled() {}
    /// Only for a component that was created.
    virtual void WhenDestroyed() {}
    virtual void WhenTriggerEntered(Collider& /*other*/) {}
    virtual void WhenTriggerLeft(Collider& /*other*/) {}

    SceneObject* object = nullptr;
    std::uint64_t creationIndex = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool hadFirstFrame = false;
    bool wantsFrames = true;  ///< Cleared by the default `EachFrame`, so idle components cost nothing.
};

}  // namespace platform
