/*
 * Keeps a copy of each running collider's volume, finds the pairs in which a trigger touches
 * something, and reports how those pairs differ from the step before. Step first settles all
 * positions, then collects contacts, and calls hooks last, so hooks cannot disturb the search.
 * Contacts are identified by the ids of both colliders' current spells of running. Both contact
 * lists must stay sorted by that key, because the set differences and the binary search rely on
 * it.
 */
#include "platform/physics/physics_world.h"

#include <array>
#include <bit>
#include <iterator>
#include <tuple>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/library_time.h"

namespace platform {
namespace {

/// How far a collider may move before its place in the tree is renewed.
constexpr float kBoundsSlack = 0.25f;
// Ten halvings narrow the meeting point to 1/1024 of the sweep.
constexpr int kSweepBisections = 10;

btDbvtVolume BoundsOf(const Volume& volume) {
    const Vec3 half = volume.HalfBounds();
    return btDbvtVolume::FromCE({volume.center.x, volume.center.y, volume.center.z}, {half.x, half.y, half.z});
}

}  // namespace

/// One tree of bounding boxes for each layer, so that a trigger never meets what it does not look for.
class PhysicsWorld::Broadphase : private btDbvt::ICollide {
public:
    void Place(Collider& collider) {
        Collider::Body& body = collider.body;
        btDbvtVolume bounds = BoundsOf(body.volume);
        btDbvt& tree = trees[body.layer.Index()];
        const LibraryScope timed;
        if (body.leaf == nullptr) {
            body.leaf = tree.insert(bounds, &collider);
        } else {
            // Bullet leaves the leaf alone while its box still contains the new bounds, and
            // otherwise stores them enlarged by the slack. Boxes in the tree can thus be too
            // large, and Near yields candidates that still need an exact test.
            tree.update(body.leaf, bounds, kBoundsSlack);
        }
        usedLayers |= 1U << body.layer.Index();
    }

    void Remove(Collider::Body& body) {
        // Clearing the leaf makes a second removal harmless and lets Place insert the collider
        // anew.
        if (body.leaf != nullptr) trees[body.layer.Index()].remove(std::exchange(body.leaf, nullptr));
    }

    /// The colliders on `layers` that may touch `volume`; good until the next call.
    const std::vector<Collider*>& Near(const Volume& volume, LayerMask layers) {
        found.clear();
        const btDbvtVolume bounds = BoundsOf(volume);
        const LibraryScope timed;
        // Visits the set bits from the lowest up, as `left & (left - 1)` clears the lowest one:
        // 1010 gives layer 1, then 1000 gives layer 3.
        for (std::uint32_t left = layers.Bits() & usedLayers; left != 0; left &= left - 1) {
            const btDbvt& tree = trees[std::countr_zero(left)];
            tree.collideTVNoStackAlloc(tree.m_root, bounds, stack, *this);
        }
        return found;
    }

private:
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }

    std::array<btDbvt, 32> trees;
    std::uint32_t usedLayers = 0;
    btNodeStack stack;
    std::vector<Collider*> found;
};

PhysicsWorld::PhysicsWorld() : broadphase(std::make_unique<Broadphase>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    // Resets the whole body. The null leaf makes the next Follow insert it, and `sweepEnd` becomes
    // the start of its first sweep.
    collider.body = {.id = ++lastId, .sweepEnd = collider.WorldVolume().center};
}

void PhysicsWorld::Remove(Collider& collider) {
    broadphase->Remove(collider.body);
    // Contacts that still hold the old id now fail IsPresent, so no exit is reported for them.
    collider.body.id = 0;
}

void PhysicsWorld::Step() {
    // Bodies fall before any collider is followed, so that the volumes include this step's fall.
    RigidBody::ForEachRunning([seconds = FrameTime()](RigidBody& body) { body.Fall(seconds); });
    Collider::ForEachRunning([this](Collider& collider) { Follow(collider); });

    std::swap(contacts, oldContacts);
    contacts.clear();
    Collider::ForEachRunning([this](Collider& collider) {
        if (collider.isTrigger) FindContactsOf(collider);
    });
    // Of two triggers that found each other, a swept one speaks for the pair, else the older one.
    std::ranges::sort(contacts, {}, [](const Contact& each) {
        return std::tuple(each.Key(), !each.trigger.collider->isSwept, each.trigger.id);
    });
    // Keeps the first contact of each key. If unswept trigger 3 and swept trigger 7 found each
    // other, both contacts have key (3, 7), and the one from 7 sorts first and stays.
    contacts.erase(std::ranges::unique(contacts, {}, &Contact::Key).begin(), contacts.end());

    ReportExits();
    ReportEntries();
}

void PhysicsWorld::Follow(Collider& collider) {
    Collider::Body& body = collider.body;
    Volume volume = collider.WorldVolume();
    // Each sweep begins where the last one ended, so no stretch of the way is left out between
    // steps.
    body.sweepStart = std::exchange(body.sweepEnd, volume.center);
    if (collider.isSwept && body.sweepStart != body.sweepEnd) {
        volume = Volume::Swept(body.sweepStart, body.sweepEnd, volume.radius + glm::length(volume.halfSize));
    }
    if (body.layer != collider.Object().layer) {
        // Must come before the new layer is stored, since the old layer tells which tree holds the
        // leaf.
        broadphase->Remove(body);
        body.layer = collider.Object().layer;
    }
    // A swept collider that comes to rest changes once more, as its volume shrinks from the whole
    // way to its own shape.
    body.hasChanged = body.leaf == nullptr || volume != body.volume;
    if (!body.hasChanged) return;
    body.volume = volume;
    broadphase->Place(collider);
}

void PhysicsWorld::FindContactsOf(Collider& trigger) {
    for (Collider* other : broadphase->Near(trigger.body.volume, trigger.detects)) {
        if (&other->Object() == &trigger.Object()) continue;
        const Contact contact{{trigger, trigger.body.id}, {other, other->body.id}};
        // If neither side changed, the last step's answer still holds, and a lookup by key
        // replaces the costlier shape test.
        const bool isTouching = trigger.body.hasChanged || other->body.hasChanged
                                    ? trigger.body.volume.Touches(other->body.volume)
                                    : std::ranges::binary_search(oldContacts, contact.Key(), {}, &Contact::Key);
        if (isTouching) contacts.push_back(contact);
    }
}

void PhysicsWorld::ReportExits() {
    changes.clear();
    std::ranges::set_difference(oldContacts, contacts, std::back_inserter(changes), {}, &Contact::Key, &Contact::Key);
    for (const Contact& contact : changes) Report(contact, &Component::WhenTriggerLeft);
}

void PhysicsWorld::ReportEntries() {
    changes.clear();
    std::ranges::set_difference(contacts, oldContacts, std::back_inserter(changes), {}, &Contact::Key, &Contact::Key);
    for (Contact& each : changes) each.sweepFraction = SweepFraction(*each.trigger.collider, *each.other.collider);
    // Each trigger hears of what it met in the order along its way; ties go to the older collider.
    std::ranges::sort(changes, {}, [](const Contact& each) {
        return std::tuple(each.trigger.id, each.sweepFraction, each.other.id);
    });
    for (const Contact& contact : changes) Report(contact, &Component::WhenTriggerEntered);
}

float PhysicsWorld::SweepFraction(const Collider& trigger, const Collider& other) {
    if (!trigger.isSwept) return 0;
    const Collider::Body& body = trigger.body;
    float missing = 0;
    float touching = 1;
    // The sweep up to `touching` reaches the other, and a shorter part can only reach less, so
    // halving works. For a first touch at 0.3 the upper end goes from 1 to 0.5, stays while 0.25
    // misses, then drops to 0.375.
    for (int i = 0; i < kSweepBisections; ++i) {
        const float middle = (missing + touching) / 2;
        const Vec3 end = glm::mix(body.sweepStart, body.sweepEnd, middle);
        const bool touches = Volume::Swept(body.sweepStart, end, body.volume.radius).Touches(other.body.volume);
        (touches ? touching : missing) = middle;
    }
    return touching;
}

void PhysicsWorld::Report(const Contact& contact, Hook hook) {
    // A hook called earlier in this step may have switched off either collider.
    if (!contact.trigger.IsPresent() || !contact.other.IsPresent()) return;

    // A hook may add components, or send either object to the pool and even take it out again.
    const auto tell = [hook](const SceneObject& listener, unsigned spell, Collider& about) {
        // Goes by index because a hook that adds components could invalidate iterators. A changed
        // count shows that the object was deactivated, even if it is active again, and ends the
        // telling.
        for (std::size_t i = 0; i < listener.Components().size() && listener.DeactivationCount() == spell; ++i) {
            Component& component = *listener.Components()[i];
            if (component.IsRunning()) (component.*hook)(about);
        }
    };
    Collider& trigger = *contact.trigger.collider;
    Collider& other = *contact.other.collider;
    // Read before the trigger's hooks run: if they deactivate the other object, its own components
    // are told nothing.
    const unsigned othersSpell = other.Object().DeactivationCount();
    tell(trigger.Object(), trigger.Object().DeactivationCount(), other);
    tell(other.Object(), othersSpell, trigger);
}

}  // namespace platform
