/*
 * Chooses whom an attacker in a room goes for. Three of the getters look first at the room's list
 * of targets and one at its owner. When the list is empty, or the owner is missing or dead, the
 * search passes to the other rooms.
 */
#include "game/arena/room_targets.h"

#include "framework/core/extensions.h"
#include "game/arena/map_controller.h"
#include "game/arena/scene_level_handler.h"

using namespace platform;
using namespace VelmoraGames;

namespace {

IDamagable* BestOf(const DamagableList& targets, Vec3 from, bool (*takesPart)(const IDamagable&)) {
    const auto rank = [from](const IDamagable* target) {
        // Pairs compare height first, negated so that the higher target sorts first: heights 2 and
        // 1 give -2 and -1, and the former wins however far away it is.
        return std::pair(-target->OwnerPosition().y, glm::distance(target->OwnerPosition(), from));
    };
    IDamagable* best = nullptr;
    for (IDamagable* target : targets) {
        if (target != nullptr && takesPart(*target) && (best == nullptr || rank(target) < rank(best))) best = target;
    }
    return best;
}

}  // namespace

void RoomTargets::AddDamagable(IDamagable& damagable) {
    if (std::count(damagables.begin(), damagables.end(), &damagable) == 0) damagables.emplace_back(damagable);
}

IDamagable* RoomTargets::GetClosestDamagable(Vec3 enemyPosition) const {
    if (damagables.empty()) return FindTargetFromOtherRooms(enemyPosition);
    // Life is not tested here, unlike in the search of other rooms, so the dead must already have
    // been removed from the list.
    return BestOf(damagables, enemyPosition, [](const IDamagable&) { return true; });
}

IDamagable* RoomTargets::GetClosestDamagableDiscarded(Vec3 enemyPosition) const {
    if (damagables.empty()) return FindTargetFromOtherRooms(enemyPosition);
    return BestOf(damagables, enemyPosition,
                  [](const IDamagable& target) { return target.OwnerObject().GetComponent<Helper>() == nullptr; });
}

IDamagable* RoomTargets::GetRandomDamagable(Vec3 enemyPosition) const {
    if (damagables.empty()) return FindTargetFromOtherRooms(enemyPosition);
    return VelmoraExtensions::GetRandom(damagables);
}

IDamagable* RoomTargets::GetCharacterDamagable(Vec3 enemyPosition) const {
    auto* owner = roomBase->GetOwnersComponent<IDamagable>();
    return owner != nullptr && owner->IsAlive() ? owner : FindTargetFromOtherRooms(enemyPosition);
}

IDamagable* RoomTargets::FindTargetFromOtherRooms(Vec3 targetPosition) const {
    for (const RoomBase* room : CurrentMap()->Rooms) {
        if (room == roomBase) continue;
        const auto isAlive = [](const IDamagable& target) { return target.IsAlive(); };
        // The order of the map's rooms decides between them, not distance.
        if (IDamagable* best = BestOf(room->RoomTargets->damagables, targetPosition, isAlive)) return best;
    }
    return nullptr;
}
