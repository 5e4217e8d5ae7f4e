/*
 * Builds the floors, roads and walls of an arena out of simple shapes. Each builder adds a child
 * object to the parent it is given, collects its shapes in a vector and hands them over in one go.
 * Lengths are divided into a whole number of pieces, which are then stretched or shrunk to fit
 * exactly. Floors and walls also get a solid body, while a road is only drawn.
 */
#include "content/game/masonry.h"

#include <cmath>

#include "content/game/parts.h"

using namespace platform;

namespace content {

namespace {

constexpr float kTileSize = 2.75f;
constexpr float kSlabThickness = 1;
constexpr float kTileLift = 0.008f;

constexpr float kCobblePitch = 1.7f;
constexpr float kCobbleDensity = 0.45f;

constexpr float kWallHeight = 1.1f;
constexpr float kStoneLength = 2.5f;
constexpr float kStoneGap = 0.08f;

/// How many pieces of about `ideal` fill `length`.
int PieceCount(float length, float ideal) {
    // At least 1, because callers divide by the result. A length of 12 with an ideal of 2.75 gives
    // 4 pieces, each 3 long.
    return std::max(1, static_cast<int>(std::lround(length / ideal)));
}

}  // namespace

SceneObject& AddFloor(SceneObject& parent, Vec2 size, Color color, Color tileColor) {
    SceneObject& floor = parent.AddChild("Floor");
    // Sunk by half its thickness, so that its top lies at the parent's height 0.
    const Pose slab{-kUp * (kSlabThickness / 2), kNoRotation, {size.x, kSlabThickness, size.y}};
    AddSolid(floor, slab.position, slab.scale, layers::kGround);

    std::vector<Shape> shapes{{.pose = slab, .color = color, .isAccent = true}};
    const int columns = PieceCount(size.x, kTileSize);
    const int rows = PieceCount(size.y, kTileSize);
    const Vec2 tile = size / Vec2(columns, rows);
    for (int row = 0; row < rows; ++row) {
        // Lays only every other tile, starting one column later on odd rows; the slab shows
        // through as the other colour of the chequerboard.
        for (int column = row % 2; column < columns; column += 2) {
            const Vec2 center = (Vec2(column, row) + 0.5f) * tile - size / 2.0f;
            // With no thickness, since sides thinner than a pixel would show as dotted seams.
            const Pose pose{{center.x, kTileLift, center.y}, kNoRotation, {tile.x, 0, tile.y}};
            shapes.push_back({.pose = pose, .color = tileColor, .isAccent = true});
        }
    }
    AddShapes(floor, std::move(shapes)).castsShadows = false;
    return floor;
}

void AddRoad(SceneObject& parent, Vec2 center, Vec2 size, const ArenaColors& colors, Random& random) {
    const auto paving = [](Vec2 at, Vec2 extent, float height, Color color) {
        return Shape{.pose = {{at.x, height, at.y}, kNoRotation, {extent.x, 0, extent.y}}, .color = color};
    };
    // The base lies midway between the floor's tiles and the cobbles, so that no two of these flat
    // layers share a height.
    std::vector<Shape> shapes{paving(Vec2(0), size, (kTileLift + kRoadHeight) / 2, colors.road)};
    const int columns = PieceCount(size.x, kCobblePitch);
    const int rows = PieceCount(size.y, kCobblePitch);
    const Vec2 cell = size / Vec2(columns, rows);
    for (int i = 0; i < rows * columns; ++i) {
        if (random.Range(0.0f, 1.0f) > kCobbleDensity) continue;
        const Vec2 at = (Vec2(i % columns, i / columns) + 0.5f + 0.12f * random.InsideUnitCircle()) * cell;
        // Even at its widest, 0.75 of a cell, and shifted by 0.12, a cobble ends 0.995 of the way
        // across, so neighbours at the same height don't overlap. The braces fix the order of the
        // two draws, which a seeded layout depends on.
        const Vec2 extent = cell * Vec2{random.Range(0.45f, 0.75f), random.Range(0.35f, 0.55f)};
        shapes.push_back(paving(at - size / 2.0f, extent, kRoadHeight, colors.cobbles));
    }
    AddShapes(parent.AddChild("Road", {center.x, 0, center.y}), std::move(shapes)).castsShadows = false;
}

SceneObject& AddWall(SceneObject& parent, Vec3 from, Vec3 to, Color color, Color topColor) {
    SceneObject& wall = parent.AddChild("Wall", (from + to) / 2.0f);
    // Turns local z along the wall, so the two ends must differ.
    wall.SetLocalRotation(LookRotation(to - from));
    const float length = glm::distance(from, to);
    AddSolid(wall, kUp * (kWallHeight / 2), {kWallThickness, kWallHeight, length});

    // Reaches from 0.25 below the ground to 0.85, where the top stones, from 0.75 up, cover its
    // edge.
    std::vector<Shape> shapes{
        {.pose = {kUp * 0.3f, kNoRotation, {kWallThickness, kWallHeight, length}}, .rounding = 0.1f, .color = color}};
    const int stones = PieceCount(length, kStoneLength);
    // A wall 12 long gets 5 stones, one every 2.4, each 2.32 long.
    const float step = length / static_cast<float>(stones);
    for (int i = 0; i < stones; ++i) {
        const Vec3 center(0, kWallHeight - 0.15f, (static_cast<float>(i) + 0.5f) * step - length / 2);
        const Pose pose{center, kNoRotation, {kWallThickness + 0.2f, 0.4f, step - kStoneGap}};
        shapes.push_back({.pose = pose, .rounding = 0.16f, .color = topColor, .isAccent = true});
    }
    AddShapes(wall, std::move(shapes));
    return wall;
}

}  // namespace content
