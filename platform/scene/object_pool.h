#pragma once

#include <vector>

#include "platform/scene/template.h"

namespace platform {

class Scene;

/// Hands out instances of templates and keeps returned ones for reuse. An idle instance dies with the scene that was
/// active when it was made, so no state leaks from one level into the next.
class ObjectPool {
public:
    /// The instance has its parent, its placement and the template's scale before it is activated.
    SceneObject& TakeObject(const ObjectTemplate& source, const Placement& placement = {});

    template <class T>
    T& Take(const Template<T>& source, const Placement& placement = {}) {
        return *TakeObject(source, placement).template GetComponent<T>();
    }

    /// Deactivates the instance and keeps it. Returning twice is harmless, and a delayed return never hits a later
    /// life. An object that did not come from the pool is destroyed instead.
    void Return(SceneObject& instance, float delay = 0);
    void ReturnAll();

private:
    class Ticket;

    struct Shelf {
        ObjectTemplate source;
        std::vector<Ref<Ticket>> idle;
    };

    Shelf& ShelfOf(const ObjectTemplate& source);
    Ticket* TakeIdle(const ObjectTemplate& source);
    Ticket& Make(const ObjectTemplate& source, SceneObject* parent);
    Routine ReturnLater(Ticket& ticket, float delay);

    std::vector<Shelf> shelves;
    std::vector<Ref<Ticket>> made;
};

ObjectPool& Pool();

}  // namespace platform
