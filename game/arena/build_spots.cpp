/*
 * Turns a paid build spot into a building. When its fill completes, BuildableArea pays and calls
 * Build on the BuildableObjectBase beside it; the override takes a building from the pool,
 * connects it to the room and passes it to HandleSpawn. Each override also runs the shared base
 * step, and its place in the order decides what listeners of OnBuilt find.
 */
#include "game/arena/build_spots.h"

#include "framework/services/remote_event_service.h"
#include "game/ai/nav_mesh_controllers.h"
#include "game/arena/helper_platform.h"
#include "game/arena/map_controller.h"
#include "game/arena/room_handlers.h"
#include "game/arena/scene_level_handler.h"
#include "game/arena/throw_controllers.h"
#include "game/arena/upgrade_spots.h"
#include "game/characters/turrets.h"
#include "game/characters/weapon_controllers.h"
#include "game/characters/weapon_shelf_controller.h"
#include "platform/scene/object_pool.h"

using namespace platform;
using namespace VelmoraGames;

namespace {
constexpr float kHalfTurn = 180;
}

void BuildableObjectBase::WhenCreated() {
    BuildableArea = GetComponent<::BuildableArea>();
}

void BuildableObjectBase::AtFirstFrame() {
    StartRoutine(TurnIfMirrored());
}

Routine BuildableObjectBase::TurnIfMirrored() {
    // By then the room has introduced itself. The turn makes the label read the same way as in any other room.
    co_await EndOfFrame();
    if (RoomBase && RoomBase->IsReverse) Object().SetRotation(Yaw(kHalfTurn) * Object().Rotation());
}

SceneObject& BuildableObjectBase::TakeFromPool() const {
    return Pool().TakeObject(BuildableObjectSo->BuildableTemplate);
}

void BuildableObjectBase::Build() {
    PlayScaledEffect(buildParticle, spawnPosition->Position(), particleSize);
    Velmora::GetService<RemoteEventService>()->Unlock(BuildableObjectSo->BuildableName);
    // Done before OnBuilt is raised, so that a listener which looks for the next spot does not
    // meet this one in the list.
    std::erase(RoomBase->RoomBuildableHandler->BuildableObjectBases, this);
    OnBuilt.Raise();
}

void BuildableObjectBase::HandleSpawn(SceneObject& building) {
    building.SetPosition(spawnPosition->Position());
    building.SetRotation(Yaw(RoomBase->IsReverse ? kHalfTurn : 0) * spawnPosition->Rotation());
    // It grows back to the template's own scale, whatever the scale of the parent it then joins.
    const Tween popIn = BounceIn(building);
    building.SetParent(&RoomBase->RoomUpgradableHandler->UpgradableParent());
    EnemyNavMeshAreaController* surface = CurrentMap()->HumanoidNavMeshController;
    // The ground is rebuilt only when the pop-in has ended, so that the building is measured at
    // its full size and not while it is still growing.
    popIn.OnComplete(surface, [surface] { surface->Build(); });
}

void BuildableTrapObject::Build() {
    // With a record of another kind no trap appears, but the base step still runs and the spot
    // counts as built.
    if (SceneObject* trap = TakeBuilding<BuildableTrapSO>()) HandleSpawn(*trap);
    BuildableObjectBase::Build();
}

void BuildableWeaponObject::Build() {
    BuildableObjectBase::Build();
    SceneObject* building = TakeBuilding<BuildableTurretSO>();
    if (building == nullptr) return;
    // Dereferenced without a test: the turret's template must carry this controller on itself or
    // on a child.
    const auto& controller = *building->GetComponentInChildren<TurretUpgradeController>();
    controller.UpgradableTurret->UpgradableObjectSo = upgradableObjectSo;
    // The upgrade record and the room are handed over before HandleSpawn, so the turret has both
    // when it is put in place.
    for (Turret* turret : controller.turrets) turret->RoomBase = RoomBase;
    HandleSpawn(*building);
}

void BuildableWeaponShelf::Build() {
    BuildableObjectBase::Build();
    SceneObject* shelf = TakeBuilding<BuildableWeaponShelfSO>();
    if (shelf == nullptr) return;
    shelf->GetComponent<WeaponShelfController>()->RoomBase = RoomBase;
    // The room's owner may have no weapon controller; the shelf is then placed all the same.
    if (auto* holder = RoomBase->GetOwnersComponent<CharacterWeaponController>()) holder->SetCurrentWeapon(0);
    HandleSpawn(*shelf);
}

void BuildableHelperPlatform::Build() {
    SceneObject* building = TakeBuilding<BuildableHelperPlatformSO>();
    if (building != nullptr) HandleSpawn(*building);
    BuildableObjectBase::Build();
    if (building != nullptr) {
        // Comes after the base step, so listeners of OnBuilt run before the helper handler has
        // been told of the platform.
        RoomBase->RoomHelperHandler->HandleBuildHelperPlatform(*building->GetComponent<HelperPlatformController>());
    }
}

void BuildableArea::WhenCreated() {
    StandToFillArea::WhenCreated();
    // Must be found at creation, since AtFirstFrame and Price read the record through it.
    buildableObjectBase = GetComponent<BuildableObjectBase>();
}

void BuildableArea::AtFirstFrame() {
    buildableImage->sprite = buildableObjectBase->BuildableObjectSo->BuildableImage;
    ShowPrice(*buildCostText);
    StandToFillArea::AtFirstFrame();
}

StandToFillArea::Refusal BuildableArea::HindranceOf(const CharacterBase& character) const {
    // Full hands are reported ahead of whatever the base class would object to. Each character
    // tested here must have a throw controller.
    if (character.GetComponent<CharacterThrowController>()->HasCurrentThrowable()) return Refusal::HandsFull;
    return StandToFillArea::HindranceOf(character);
}

void BuildableArea::HandleFillCompleted() {
    Pay();
    // OnBuilt is raised inside this call, so its listeners run while the spot is still active; it
    // is closed and hidden only afterwards.
    buildableObjectBase->Build();
    Stop();
    imageFiller->ResetFillAmount(true);
    imageFiller->Disable();
    IsInteractable = false;
    Object().SetActive(false);
}
