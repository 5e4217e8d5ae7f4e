#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"

namespace platform {

/// Finds what the triggers touch, and tells the objects what has changed. Only the platform uses it.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Lets rigid bodies fall, then reports all exits, then all entries.
    void Step();

private:
    class Broadphase;

    /// One spell of a collider's running.
    struct Party {
        bool IsPresent() const { return collider && collider->body.id == id; }

        Ref<Collider> collider;
        std::uint64_t id;
    };

    /// A trigger and something that it touches.
    struct Contact {
        /// The same whichever of two triggers found the other.
        std::pair<std::uint64_t, std::uint64_t> Key() const { return std::minmax(trigger.id, other.id); }

        Party trigger;
        Party other;
        float sweepFraction = 0;  ///< How far along its sweep the trigger met the other.
    };

    using Hook = void (Component::*)(Collider&);

    void Follow(Collider& collider);
    void FindContactsOf(Collider& trigger);
    void ReportExits();
    void ReportEntries();
    static float SweepFraction(const Collider& trigger, const Collider& other);
    static void Report(const Contact& contact, Hook hook);

    std::unique_ptr<Broadphase> broadphase;
    std::uint64_t lastId = 0;
    std::vector<Contact> contacts;     ///< By key.
    std::vector<Contact> oldContacts;  ///< Those of the step before, by key.
    std::vector<Contact> changes;
};

}  // namespace platform
