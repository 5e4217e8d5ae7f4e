#pragma once

#include <optional>

#include "content/game/blocks.h"
#include "content/game/buildings.h"
#include "content/game/masonry.h"

class EnemyNavMeshAreaController;

namespace content {

/// How the rooms of a level are furnished. Points are from the room's centre, with the door toward +z.
struct RoomPlan final : platform::Record {
    struct BuildSpot {
        const BuildingRecord* building;
        platform::Vec3 position;
        platform::Vec3 site;
        platform::Quat facing;
    };

    platform::Vec2 size{0};
    int columns = 0;
    const platform::Model* gatePost = nullptr;
    std::vector<const BlockRecord*> blocks;
    std::vector<SnapSize> firstSpawnSizes;
    std::vector<platform::Vec3> blockSpawnPoints;
    std::vector<BuildSpot> buildSpots;  ///< In the order in which opponents build.
    std::vector<platform::Vec3> defendPoints;
    std::vector<platform::Vec3> helperPosts;
    std::optional<Json> file;  ///< What the plan was read from, for the checks that need the level.

    platform::Vec3 Door() const { return {0, 0, size.y / 2}; }
};
void ReadRecord(const Json& json, RoomPlan& plan);

/// Fails, naming the room's file, unless a person who walks from the throwing half circle, of radius `throwRadius`, to
/// a block or a pad, a little off the straight line, comes onto no other block or pad on the way.
void RequireWalksClear(const RoomPlan& plan, float throwRadius);

/// What a room needs to know of its level.
struct RoomSetting {
    const RoomPlan& plan;
    const ArenaColors& colors;
    float throwRadius;  ///< The player's, which the indicator shows.
    EnemyNavMeshAreaController& navigation;
};

/// A new child that is a whole room. A mirrored one has its door toward -z.
RoomBase& AddRoom(platform::SceneObject& parent, platform::Vec3 center, bool isMirrored, const RoomSetting& setting);

}  // namespace content
