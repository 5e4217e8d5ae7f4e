/*
 * Handles characters that enter the room's trigger. An empty room is claimed at once, whoever it
 * was reserved for; at a taken one, the player without a room sees a message and another roomless
 * character is moved by the map. MapController also calls the claim directly after moving someone.
 */
#include "game/arena/room_selection_handler.h"

#include "game/ai/nav_mesh_controllers.h"
#include "game/arena/map_controller.h"
#include "game/arena/room_targets.h"
#include "game/arena/scene_level_handler.h"
#include "game/hud/feedback_ui.h"
#include "platform/physics/collider.h"

using namespace platform;

RoomSelectionHandler* RoomSelectionHandler::Init(RoomBase& room) {
    // Switched off here, then the base Init is called by name because this one hides it.
    if (outsideCollider != nullptr) outsideCollider->SetEnabled(false);
    return RoomPart::Init(room);
}

void RoomSelectionHandler::WhenTriggerEntered(Collider& other) {
    auto* character = other.GetComponent<CharacterBase>();
    if (character == nullptr) return;
    if (isRoomEmpty) {
        HandleOnEnteredEmptyRoom(*character);
        return;
    }

    ::MapController& map = *MapController();
    if (std::ranges::count(map.Characters, character) == 0 || character->HasEnteredRoom()) return;
    if (character == map.FindPlayer()) {
        ShowTextFeedBack();
    } else {
        map.ChangeCharacterRoom(*character);
    }
}

void RoomSelectionHandler::HandleOnEnteredEmptyRoom(CharacterBase& character) {
    character.SetHasEnteredRoom(true);
    roomBase->RoomsCharacter = character;
    character.CharactersRoom = roomBase;
    // The volume must be active before Build for the new mesh to take it into account.
    navMeshModifierVolume->SetActive(true);
    navMeshAreaController->Build();
    OnEnteredEmptyRoom.Raise(character);
    isRoomEmpty = false;
    roomBase->RoomTargets->AddDamagable(*character.Health);
}

::MapController* RoomSelectionHandler::MapController() const {
    return CurrentMap();
}

void RoomSelectionHandler::ShowTextFeedBack() {
    if (FeedbackUI* feedback = CurrentLevel()->FeedbackUI) feedback->OpenPanel();
}
