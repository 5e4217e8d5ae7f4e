#pragma once

#include "game/arena/room.h"

/// What can be attacked in a room, and how attackers choose among it. The best target is the highest, then the
/// nearest, then the one listed first. A room with nothing left sends attackers on to the other rooms.
class RoomTargets final : public RoomPart<RoomTargets> {
public:
    std::vector<platform::SceneObject*> DefendPoints;

    const DamagableList& Damagables() const { return damagables; }
    int damagablesCount() const { return static_cast<int>(damagables.size()); }
    void AddDamagable(IDamagable& damagable);
    void RemoveDamagable(IDamagable& damagable) { std::erase(damagables, &damagable); }

    IDamagable* GetClosestDamagable(platform::Vec3 enemyPosition) const;
    /// Passes over helper tanks, and gives null when only they are left.
    IDamagable* GetClosestDamagableDiscarded(platform::Vec3 enemyPosition) const;
    IDamagable* GetRandomDamagable(platform::Vec3 enemyPosition) const;
    /// The owner, while it lives.
    IDamagable* GetCharacterDamagable(platform::Vec3 enemyPosition) const;
    /// The best living target of the first other room that has one.
    IDamagable* FindTargetFromOtherRooms(platform::Vec3 targetPosition) const;

private:
    DamagableList damagables;
};
