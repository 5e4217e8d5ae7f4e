/*
 * Rebuilds the navigation surface a fixed 1.1 seconds after a listed room gains or loses a
 * barricade block.
 */
#include "game/ai/nav_mesh_controllers.h"

#include "framework/core/delay_method.h"
#include "game/arena/room_throwables_handler.h"

namespace {
/// A little more than the longest flight of a block.
constexpr float kBakeDelay = 1.1f;
}  // namespace

void EnemyNavMeshAreaController::AtFirstFrame() {
    for (const RoomBase* room : rooms) {
        room->RoomThrowablesHandler->OnBarricadeAdd.Add(this, &EnemyNavMeshAreaController::Bake);
        room->RoomThrowablesHandler->OnBarricadeRemove.Add(this, &EnemyNavMeshAreaController::Bake);
    }
}

void EnemyNavMeshAreaController::Bake() {
    // Changes at 0 and 0.5 seconds give builds at 1.1 and 1.6.
    DelayMethod::DelayConstTime(
        *this, [this] { Build(); }, kBakeDelay);
}
