/*
 * Lends out template instances and takes them back, with a ticket component on each root to track
 * the loan. Taking pops the newest living ticket from the template's shelf or builds an inactive
 * instance, then resets its pose, places it and activates it. Returning deactivates the instance
 * and shelves it under its home scene, or destroys it if that scene has gone.
 */
#include "platform/scene/object_pool.h"

#include "platform/engine.h"
#include "platform/scene/scene_manager.h"

namespace platform {

/// The pool's notes on one instance, kept on the instance's root.
class ObjectPool::Ticket final : public Component {
public:
    ObjectTemplate source;
    Pose templatePose;
    Ref<Scene> home;
    bool isOut = false;
    unsigned life = 0;
};

ObjectPool& Pool() {
    return Engine::Get<ObjectPool>();
}

SceneObject& ObjectPool::TakeObject(const ObjectTemplate& source, const Placement& placement) {
    Ticket* ticket = TakeIdle(source);
    if (ticket == nullptr) ticket = &Make(source, placement.parent);
    ticket->isOut = true;
    ++ticket->life;

    SceneObject& instance = ticket->Object();
    instance.SetParent(placement.parent, Keep::Local);
    instance.SetLocalPose(ticket->templatePose);
    ObjectTemplate::PlaceAndActivate(instance, placement);
    return instance;
}

ObjectPool::Shelf& ObjectPool::ShelfOf(const ObjectTemplate& source) {
    const auto found = std::ranges::find(shelves, source, &Shelf::source);
    // The reference holds until another shelf is added, which may move them all.
    return found != shelves.end() ? *found : shelves.emplace_back(Shelf{source, {}});
}

ObjectPool::Ticket* ObjectPool::TakeIdle(const ObjectTemplate& source) {
    for (auto& idle = ShelfOf(source).idle; !idle.empty();) {
        Ticket* ticket = idle.back();
        idle.pop_back();
        // An instance that died on the shelf reads as null here and is dropped.
        if (ticket != nullptr) return ticket;
    }
    return nullptr;
}

ObjectPool::Ticket& ObjectPool::Make(const ObjectTemplate& source, SceneObject* parent) {
    SceneObject& instance = source.BuildInactive(parent);
    auto& ticket = instance.Add<Ticket>();
    ticket.source = source;
    ticket.templatePose = instance.LocalPose();
    ticket.home = Scenes().Active();
    std::erase(made, nullptr);
    made.emplace_back(ticket);
    return ticket;
}

void ObjectPool::Return(SceneObject& instance, float delay) {
    auto* ticket = instance.GetComponent<Ticket>();
    if (ticket == nullptr) {
        instance.Destroy(delay);
        return;
    }
    if (!ticket->isOut) return;
    if (delay > 0) {
        StartTask(*ticket, ReturnLater(*ticket, delay));
        return;
    }

    // Cleared before the deactivation, so a disable hook that returns the same instance again
    // stops at the check above.
    ticket->isOut = false;
    instance.SetActive(false);
    if (ticket->home) {
        instance.SetParent(&ticket->home->Holder());
        ShelfOf(ticket->source).idle.emplace_back(ticket);
    } else {
        instance.Destroy();
    }
}

Routine ObjectPool::ReturnLater(Ticket& ticket, float delay) {
    // If the instance leaves with life 3, comes back early and is taken again, its life is 4 and
    // this old timer leaves it alone.
    const unsigned life = ticket.life;
    co_await Seconds(delay);
    if (ticket.life == life) Return(ticket.Object());
}

void ObjectPool::ReturnAll() {
    // A copy, because a disable hook may take something from the pool.
    for (Ticket* ticket : std::vector(made)) {
        if (ticket != nullptr) Return(ticket->Object());
    }
}

}  // namespace platform
