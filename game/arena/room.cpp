/*
 * Finds the room's handlers at creation and gives each a pointer back to the room through Init,
 * which returns the handler itself for storing. The lookups are not tested for null, so the room
 * needs every one of these components.
 */
#include "game/arena/room.h"

#include "game/arena/barricade.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_selection_handler.h"
#include "game/arena/room_targets.h"
#include "game/arena/room_throwables_handler.h"

void RoomBase::WhenCreated() {
    RoomBossHandler = GetComponentInChildren<::RoomBossHandler>()->Init(*this);
    RoomUpgradableHandler = GetComponent<::RoomUpgradableHandler>()->Init(*this);
    RoomSelectionHandler = GetComponent<::RoomSelectionHandler>()->Init(*this);
    RoomBuildableHandler = GetComponent<::RoomBuildableHandler>()->Init(*this);
    RoomHelperHandler = GetComponent<::RoomHelperHandler>()->Init(*this);
    RoomTargets = GetComponent<::RoomTargets>()->Init(*this);
    RoomBarricade = GetComponent<::RoomBarricade>()->Init(*this);
    RoomThrowablesHandler = GetComponent<::RoomThrowablesHandler>()->Init(*this);
}
