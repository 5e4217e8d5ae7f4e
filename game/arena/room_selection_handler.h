#pragma once

#include "game/arena/room.h"

class EnemyNavMeshAreaController;
class MapController;

/// Decides what becomes of a character that walks in: it claims the room, is sent on, or is told that it is taken.
class RoomSelectionHandler final : public RoomPart<RoomSelectionHandler> {
public:
    platform::SceneObject* navMeshModifierVolume = nullptr;
    platform::Ref<EnemyNavMeshAreaController> navMeshAreaController;
    platform::Collider* outsideCollider = nullptr;  ///< Optional; it is switched off for good.
    /// Raised during a claim, while the room still counts as empty.
    platform::Event<CharacterBase&> OnEnteredEmptyRoom;

    RoomSelectionHandler* Init(RoomBase& room);
    /// A room that is only reserved is still empty. A claim is final.
    bool IsRoomEmpty() const { return isRoomEmpty; }
    void HandleOnEnteredEmptyRoom(CharacterBase& character);
    void ShowTextFeedBack();
    /// The map of the running match.
    ::MapController* MapController() const;

private:
    void WhenTriggerEntered(platform::Collider& other) override;

    bool isRoomEmpty = true;
};
