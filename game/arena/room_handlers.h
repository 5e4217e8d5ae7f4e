#pragma once

#include "game/arena/room.h"

class BuildableObjectBase;
class Helper;
class UpgradableObjectBase;

/// Keeps a room's owner from picking up blocks while the boss is inside.
class RoomBossHandler final : public RoomPart<RoomBossHandler> {
private:
    void WhenTriggerEntered(platform::Collider& other) override { SetCanTake(other, false); }
    void WhenTriggerLeft(platform::Collider& other) override { SetCanTake(other, true); }
    void SetCanTake(const platform::Collider& visitor, bool canTake);
};

/// The room's build spots that have not been built yet.
class RoomBuildableHandler final : public RoomPart<RoomBuildableHandler> {
public:
    std::vector<BuildableObjectBase*> BuildableObjectBases;

private:
    void AtFirstFrame() override;
};

/// The room's upgrade spots that are below their maximum level.
class RoomUpgradableHandler final : public RoomPart<RoomUpgradableHandler> {
public:
    platform::SceneObject* upgradableParent = nullptr;

    /// Where buildings go. Asking for it has the room look for new upgrade spots in the next frame.
    platform::SceneObject& UpgradableParent();
    void UpdateUpgradableList();
    void AddUpgradable(UpgradableObjectBase& spot);
    void RemoveUpgradable(UpgradableObjectBase& spot);
    UpgradableObjectBase* GetRandomUpgradable() const;
    int AvailableUpgradableCount() const { return static_cast<int>(upgradableObjects.size()); }

private:
    std::vector<platform::Ref<UpgradableObjectBase>> upgradableObjects;
};

/// The helper tanks that live in the room, and the posts that they guard.
class RoomHelperHandler final : public RoomPart<RoomHelperHandler> {
public:
    std::vector<platform::SceneObject*> helperPositions;

    void HandleBuildHelperPlatform(HelperPlatformController& platform);
    void AddHelper(Helper& helper);
    /// Answers a helper's death: frees its post and takes it off the list.
    void RemoveHelper(IDamagable& dying);
    /// Takes it off the list only.
    void RemoveHelper(Helper& helper);
    /// The helper's post, drawn from the free ones if it holds none yet; null when none is free.
    platform::SceneObject* GetRandomPosition(Helper& helper);

    const std::vector<platform::Ref<Helper>>& Helpers() const { return helpers; }
    int HelperCount() const { return static_cast<int>(helpers.size()); }

private:
    struct Reservation {
        platform::Ref<Helper> helper;
        platform::SceneObject* position;
    };

    void AtFirstFrame() override { availablePositions = helperPositions; }
    std::vector<Reservation>::iterator FindReservation(const Helper& helper);

    std::vector<platform::Ref<Helper>> helpers;
    std::vector<platform::SceneObject*> availablePositions;
    std::vector<Reservation> unavailablePositions;
};
