/*
 * Keeps the object tree, its transforms and its switches. Parents own their children through
 * unique pointers, so moving an object means detaching that pointer and handing it to another
 * list. World poses are worked out on demand from the parent's, and a change of local pose or
 * parent marks the whole subtree stale. Hooks are left to Lifecycle, which is called after a
 * switch, a move or an attachment, and which collects objects to be destroyed.
 */
#include "platform/scene/scene_object.h"

#include "platform/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_manager.h"

namespace platform {

namespace {

/// Divides axis by axis, leaving alone any axis that is scaled to nothing.
Vec3 Unscale(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) vector[axis] /= scale[axis];
    }
    return vector;
}

Routine DestroyLater(SceneObject& object, float delay) {
    co_await Seconds(delay);
    object.Destroy();
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

// Defined here because the header merely declares Component, and freeing components needs the full
// type.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
    SceneObject& child = *children.emplace_back(std::make_unique<SceneObject>(std::move(childName)));
    child.parent = this;
    // Copied directly, as a new child has no components whose hooks would have to run.
    child.active = active;
    child.local.position = localPosition;
    return child;
}

SceneObject* SceneObject::Parent() const {
    return parent != nullptr && parent->holderOf == nullptr ? parent : nullptr;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == nullptr) newParent = &GetScene()->Holder();
    if (newParent == parent) return;

    // A copy taken under the old parent, since the cached world pose is overwritten once the
    // parent changes.
    const Pose before = WorldPose();
    newParent->children.push_back(Detach());
    parent = newParent;
    MarkWorldStale();
    if (keep == Keep::World) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        // A world scale of 6 under a parent scaled by 2 gives a local scale of 3.
        SetLocalScale(Unscale(before.scale, parent->WorldPose().scale));
    }
    // Comes last, so that hooks see the new parent and the final pose.
    Lifecycle::RefreshActivity(*this);
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

SceneObject& SceneObject::Root() {
    return Parent() != nullptr ? parent->Root() : *this;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        // Depth first: a match deep below the first child wins over the second child itself.
        if (SceneObject* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

void SceneObject::MoveToLastSibling() {
    parent->children.push_back(Detach());
}

Scene* SceneObject::GetScene() const {
    return parent != nullptr ? parent->GetScene() : holderOf;
}

void SceneObject::SetActive(bool isActive) {
    activeSelf = isActive;
    Lifecycle::RefreshActivity(*this);
}

void SceneObject::Destroy(float delay) {
    if (delay > 0) {
        StartTask(*this, DestroyLater(*this, delay));
    } else {
        Engine::Get<Lifecycle>().Doom(*this);
    }
}

void SceneObject::SetLocalPose(const Pose& pose) {
    local = pose;
    MarkWorldStale();
}

void SceneObject::SetPosition(Vec3 position) {
    const Pose outer = parent != nullptr ? parent->WorldPose() : Pose{};
    // Undoes the parent's offset, rotation and scale in that order. With an unrotated parent at x
    // = 10 and scale 2, world x = 16 becomes local x = 3.
    SetLocalPosition(Unscale(glm::conjugate(outer.rotation) * (position - outer.position), outer.scale));
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(parent != nullptr ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void SceneObject::MarkWorldStale() {
    // Stopping here relies on all descendants of a stale object being stale already.
    if (worldIsStale) return;
    worldIsStale = true;
    for (const auto& child : children) child->MarkWorldStale();
}

void SceneObject::UpdateWorldPose() const {
    // Asking the parent first refreshes the stale ancestors too, so a fresh object never sits
    // below a stale one.
    world = parent != nullptr ? parent->WorldPose() * local : local;
    worldIsStale = false;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The component is in the list before it is adopted, so its hooks can already find it through
    // GetComponent.
    Lifecycle::Adopt(*this, *components.emplace_back(std::move(component)));
}

}  // namespace platform
