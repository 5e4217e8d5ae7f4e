#pragma once

#include "content/game/masonry.h"
#include "content/json.h"

namespace content {

/// The shape and the look of an arena: a yard about the origin, with a row of rooms along each of its long sides.
struct ArenaPlan final : platform::Record {
    struct RoomPlace {
        float x;
        bool isMirrored;  ///< On the far side, at +z.
    };
    struct Prop {
        const platform::Model* model;
        platform::Pose pose;
        float solidWidth;  ///< 0 for one that is walked over.
    };

    platform::Vec2 yardSize{0};
    ArenaColors colors;
    platform::Color sunlight{1};
    std::vector<RoomPlace> rooms;
    std::vector<platform::Vec3> startPoints;  ///< The player's first.
    std::vector<platform::Vec3> spawnPoints;
    platform::Vec3 healingArea{0};
    std::vector<Prop> props;
    std::vector<const platform::Model*> groundCover;  ///< Scattered over the yard, and walked over.
    std::vector<const platform::Model*> scenery;      ///< Scattered outside the walls.

    platform::Vec3 DoorOf(const RoomPlace& room) const {
        return {room.x, 0, room.isMirrored ? yardSize.y / 2 : -yardSize.y / 2};
    }
};
void ReadRecord(const Json& json, ArenaPlan& plan);

/// Everything of the arena but its rooms, which are `roomSize` large.
void AddYard(platform::SceneObject& parent, const ArenaPlan& plan, platform::Vec2 roomSize);

}  // namespace content
