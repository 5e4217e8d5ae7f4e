#pragma once

#include "platform/graphics/model.h"
#include "platform/random.h"

/// The floors and walls of which rooms and yards are laid out.
namespace content {

/// The colours of one arena.
struct ArenaColors {
    platform::Color outside;
    platform::Color yard;
    platform::Color yardTiles;
    platform::Color road;
    platform::Color cobbles;
    platform::Color wall;
    platform::Color wallTop;
};

inline constexpr float kWallThickness = 1;
/// How far above the floor a road's cobbles end, and so where whatever lies on a road begins.
inline constexpr float kRoadHeight = 0.03f;

/// A new child: walkable ground about `parent`'s origin, chequered in two colours that its accent colour tints.
platform::SceneObject& AddFloor(platform::SceneObject& parent, platform::Vec2 size, platform::Color color,
                                platform::Color tileColor);

/// A new child: a cobbled strip on the floor, which is only for show.
void AddRoad(platform::SceneObject& parent, platform::Vec2 center, platform::Vec2 size, const ArenaColors& colors,
             platform::Random& random);

/// A new child: a low wall along x or z, with a top in `topColor` times its accent colour.
platform::SceneObject& AddWall(platform::SceneObject& parent, platform::Vec3 from, platform::Vec3 to,
                               platform::Color color, platform::Color topColor);

}  // namespace content
