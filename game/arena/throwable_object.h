#pragma once

#include "game/arena/interactable.h"
#include "game/arena/snap_size.h"
#include "game/arena/thrower.h"
#include "game/flourishes.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/scene/roster.h"

class RoomBase;
class ThrowableHealth;

/// Something that can be thrown to a place.
class IThrowable {
public:
    virtual ~IThrowable() = default;

    bool IsThrowable = false;

    virtual void Throw(const platform::SceneObject& target, float throwRadius) = 0;
};

/// A block: it waits at a spawn point, is carried, flies to its slot, and stays there until it is broken.
///
/// It is picked up by a player or opponent who touches it, as soon as the one who touches it may take it and it may be
/// taken: one who walks into it, or stands against it when it comes back, when its own hands become empty or when its
/// fight is over. Of the blocks that one touches, it takes the nearest.
class ThrowableObject final : public platform::Rostered<ThrowableObject>, public IInteractable, public IThrowable {
public:
    ::SnapSize SnapSize = ::SnapSize::OneXOne;
    ParticleTemplate objectSlamParticle;
    bool SetLocalPosToZero = true;  ///< Off, it is carried `YOffset` above the carry point.
    float YOffset = -0.5f;
    platform::SceneObject* Canvas = nullptr;  ///< Where the tutorial points.
    ::ThrowableHealth* ThrowableHealth = nullptr;

    platform::Event<ThrowableObject&> OnGet;
    platform::Event<ThrowableObject&> OnThrow;
    platform::Event<> OnLand;

    void SetKinematic(bool isKinematic);
    void OnSpawn(const platform::SceneObject& spawnPoint);
    void OnDespawn() {}
    /// Goes into the hands of the thrower that touched it last.
    void Interact(CharacterBase* characterBase) override;
    void Throw(const platform::SceneObject& target, float throwRadius) override;
    /// Goes back to where it was picked up.
    void ResetThrowable();

private:
    void WhenCreated() override;
    void AtFirstFrame() override { SetKinematic(true); }
    void WhenDisabled() override;
    void EachFrame() override;
    void WhenTriggerEntered(platform::Collider& other) override;
    void WhenTriggerLeft(platform::Collider& other) override;

    /// The pick-up test, for `body`, which touches it.
    void TryPickUp(platform::Collider& body);
    /// Whether another block that `body` touches is nearer to it.
    bool IsNearerBlockTouching(const platform::Collider& body) const;

    void GrowUntilReady(float seconds, platform::Ease ease);
    /// The room on whose barricade it lands: its thrower's.
    const RoomBase* TargetRoom() const;
    platform::Vec3 LandingPoint(const platform::SceneObject& slot) const;
    /// Whether it was thrown onto the barricade of a room that is now the player's, which lets the player through.
    bool IsOnPlayersBarricade() const;
    void Land();

    platform::RigidBody* rigidBody = nullptr;
    platform::Vec3 variantRestPosition{0};
    platform::Ref<IThrower> currentThrower;
    /// The bodies within its trigger.
    std::vector<platform::Ref<platform::Collider>> touching;
    platform::Ref<const RoomBase> landingRoom;  ///< Null until it is thrown.
    platform::Vec3 startPos{0};
    platform::Quat startRotation = platform::kNoRotation;
    platform::Ref<platform::SceneObject> startParent;
};
