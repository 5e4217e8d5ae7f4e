/*
 * Keeps the room's records of build spots, upgrade spots, helpers and guard posts, and blocks the
 * owner's throwables while the boss is inside. Buildings are picked up by scanning the children of
 * upgradableParent. Helpers arrive through the platform's spawn event and leave through their own
 * death event, which also returns their post.
 */
#include "game/arena/room_handlers.h"

#include "framework/core/delay_method.h"
#include "framework/core/extensions.h"
#include "game/arena/build_spots.h"
#include "game/arena/helper_platform.h"
#include "game/arena/upgrade_spots.h"
#include "game/characters/character_kinds.h"
#include "platform/physics/collider.h"

using namespace platform;
using namespace VelmoraGames;

namespace {
// The declared type selects the overload that takes an IDamagable. Adding and removing the
// listener both use this constant, so they name the same method.
constexpr void (RoomHelperHandler::*kOnHelperDie)(IDamagable&) = &RoomHelperHandler::RemoveHelper;
}

void RoomBossHandler::SetCanTake(const Collider& visitor, bool canTake) {
    if (visitor.GetComponent<Boss>() == nullptr) return;
    if (auto* owner = roomBase->GetOwnersComponent<IThrower>()) owner->CanTakeThrowable = canTake;
}

void RoomBuildableHandler::AtFirstFrame() {
    for (BuildableObjectBase* spot : BuildableObjectBases) spot->RoomBase = roomBase;
}

SceneObject& RoomUpgradableHandler::UpgradableParent() {
    // The scan waits a frame because the caller receives the parent first and can then put its
    // building there.
    DelayMethod::DelayOneFrame(*this, [this] { UpdateUpgradableList(); });
    return *upgradableParent;
}

void RoomUpgradableHandler::UpdateUpgradableList() {
    for (const auto& building : upgradableParent->Children()) {
        if (!building->IsActive()) continue;
        auto* spot = building->GetComponentInChildren<UpgradableObjectBase>();
        // Each scan walks over all the children again, so spots already listed must be skipped.
        if (spot != nullptr && std::count(upgradableObjects.begin(), upgradableObjects.end(), spot) == 0) {
            AddUpgradable(*spot);
        }
    }
}

void RoomUpgradableHandler::AddUpgradable(UpgradableObjectBase& spot) {
    upgradableObjects.emplace_back(spot);
    spot.RoomBase = roomBase;
}

void RoomUpgradableHandler::RemoveUpgradable(UpgradableObjectBase& spot) {
    std::erase(upgradableObjects, &spot);
}

UpgradableObjectBase* RoomUpgradableHandler::GetRandomUpgradable() const {
    std::vector<UpgradableObjectBase*> open;
    for (UpgradableObjectBase* spot : upgradableObjects) {
        if (spot != nullptr && !spot->HasReachedMaxLevel()) open.push_back(spot);
    }
    return VelmoraExtensions::GetRandom(open);
}

void RoomHelperHandler::HandleBuildHelperPlatform(HelperPlatformController& platform) {
    platform.HelperPlatformBuyController->OnHelperSpawn.AddOnce(this, &RoomHelperHandler::AddHelper);
    // The platform reads this in its own first frame, so it must be set before then.
    platform.RoomBase = roomBase;
}

void RoomHelperHandler::AddHelper(Helper& helper) {
    helpers.emplace_back(helper);
    helper.Health->OnDie.AddOnce(this, kOnHelperDie);
}

void RoomHelperHandler::RemoveHelper(Helper& helper) {
    std::erase(helpers, &helper);
}

auto RoomHelperHandler::FindReservation(const Helper& helper) -> std::vector<Reservation>::iterator {
    return std::ranges::find_if(unavailablePositions, [&](const Reservation& each) { return each.helper == &helper; });
}

SceneObject* RoomHelperHandler::GetRandomPosition(Helper& helper) {
    // A helper that asks again gets the post it already holds, so it never takes up two.
    if (const auto held = FindReservation(helper); held != unavailablePositions.end()) return held->position;
    SceneObject* position = VelmoraExtensions::GetRandom(availablePositions);
    if (position != nullptr) {
        // A post is in one list at a time: with four posts, the first draw leaves three available
        // and one reserved.
        std::erase(availablePositions, position);
        unavailablePositions.push_back({helper, position});
    }
    return position;
}

void RoomHelperHandler::RemoveHelper(IDamagable& dying) {
    // Its next life from the pool may be in another room.
    dying.OnDie.Remove(this, kOnHelperDie);
    Helper& helper = *dying.OwnerObject().GetComponent<Helper>();
    if (const auto held = FindReservation(helper); held != unavailablePositions.end()) {
        // The post is copied out before the erase, which invalidates the iterator.
        availablePositions.push_back(held->position);
        unavailablePositions.erase(held);
    }
    // The argument is a Helper, so this calls the other overload, which shortens the list and so
    // lowers HelperCount.
    RemoveHelper(helper);
}
