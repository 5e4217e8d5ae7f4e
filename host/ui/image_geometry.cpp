/*
 * Turns an image into textured convex polygons in three steps: fit the sprite to the rectangle,
 * cut it into one cell or nine, then clip the cells to the fill. Each corner carries its position
 * and its place in the sprite together, so a cut through a polygon moves both alike and the
 * picture does not slide.
 */
#include "host/ui/image_geometry.h"

#include <array>

#include <glm/gtx/component_wise.hpp>

namespace host {

using namespace platform;

namespace {

using Polygon = std::vector<ImageCorner>;

// Drops cells without area, such as the middle ones when the rim takes up half of a side. The
// corners run counterclockwise from the bottom left.
void AddCell(std::vector<Polygon>& polygons, ImageCorner low, ImageCorner high) {
    if (high.position.x <= low.position.x || high.position.y <= low.position.y) return;
    polygons.push_back({low,
                        {{high.position.x, low.position.y}, {high.uv.x, low.uv.y}},
                        high,
                        {{low.position.x, high.position.y}, {low.uv.x, high.uv.y}}});
}

/// What is left of the polygons behind a line through `point`.
std::vector<Polygon> Clip(const std::vector<Polygon>& polygons, Vec2 point, Vec2 outward) {
    std::vector<Polygon> kept;
    for (const Polygon& polygon : polygons) {
        Polygon rest;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ImageCorner& from = polygon[i];
            const ImageCorner& to = polygon[(i + 1) % polygon.size()];
            // Signed distances from the line along `outward`: negative is kept, while zero counts
            // as beyond, so a polygon that only touches the line from outside vanishes.
            const float fromBeyond = glm::dot(from.position - point, outward);
            const float toBeyond = glm::dot(to.position - point, outward);
            if (fromBeyond < 0) rest.push_back(from);
            if ((fromBeyond < 0) != (toBeyond < 0)) {
                // The share of the edge that lies before the line. Distances of -1 and 3 give -1 /
                // (-1 - 3) = 0.25. The signs differ here, so the divisor is not zero.
                const float t = fromBeyond / (fromBeyond - toBeyond);
                rest.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t)});
            }
        }
        if (!rest.empty()) kept.push_back(std::move(rest));
    }
    return kept;
}

/// A sector of more than half a turn is not convex, so each half is cut on its own.
std::vector<Polygon> Sector(const std::vector<Polygon>& polygons, Vec2 center, float turns) {
    const float angle = glm::radians(360 * turns);
    // The outward normal of the sector's far edge, for a sweep that starts at the top and runs
    // clockwise. A quarter turn gives (0, -1), which leaves the upper part of the right half;
    // three quarters give (0, 1), which leaves the lower part of the left half beside the whole
    // right half.
    const Vec2 clockwise(std::cos(angle), -std::sin(angle));
    std::vector<Polygon> rightHalf = Clip(polygons, center, {-1, 0});
    if (turns <= 0.5f) return Clip(rightHalf, center, clockwise);
    std::vector<Polygon> sector = Clip(Clip(polygons, center, {1, 0}), center, clockwise);
    sector.insert(sector.end(), rightHalf.begin(), rightHalf.end());
    return sector;
}

}  // namespace

ImageGeometry CutOut(const Image& image, Vec2 size) {
    const Sprite* sprite = image.sprite;
    // A sprite of 100 by 50 in a rectangle of 200 by 200 takes the smaller scale, 2, and is shown
    // at 200 by 100, with 50 left free below and above.
    const Vec2 shown =
        sprite != nullptr && image.preserveAspect ? sprite->size * glm::compMin(size / sprite->size) : size;
    const ImageCorner low{(size - shown) / 2.0f, Vec2(0)};
    const ImageCorner high{low.position + shown, Vec2(1)};

    ImageGeometry geometry;
    auto& polygons = geometry.polygons;
    if (sprite != nullptr && sprite->border > 0) {
        // A rectangle too small for its rim gets a narrower one all round, so that corners stay round.
        const float rim = std::min(sprite->border * image.borderScale, glm::compMin(shown) / 2);
        // Stays the sprite's full border even where `rim` was narrowed, so the whole border is
        // squeezed in rather than cropped.
        const Vec2 uvRim = sprite->border / sprite->size;
        // Each entry holds a cut across x and one across y. `crossing` takes x from the column's
        // entry and y from the row's.
        const std::array<ImageCorner, 4> cuts{
            {low, {low.position + rim, uvRim}, {high.position - rim, 1.0f - uvRim}, high}};
        const auto crossing = [&](int column, int row) {
            return ImageCorner{{cuts[column].position.x, cuts[row].position.y}, {cuts[column].uv.x, cuts[row].uv.y}};
        };
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                AddCell(polygons, crossing(column, row), crossing(column + 1, row + 1));
            }
        }
        geometry.spriteScale = rim / sprite->border;
    } else {
        AddCell(polygons, low, high);
        if (sprite != nullptr) geometry.spriteScale = glm::compMax(shown / sprite->size);
    }

    const float amount = image.FillAmount();
    if (amount >= 1) return geometry;
    switch (image.fill) {
        case ImageFill::None: break;
        // Only x counts, since the normal has no y. The fill is measured from the left edge of the
        // shown sprite, not of the rectangle.
        case ImageFill::Horizontal: polygons = Clip(polygons, low.position + shown * amount, {1, 0}); break;
        case ImageFill::Radial: polygons = Sector(polygons, size / 2.0f, amount); break;
    }
    return geometry;
}

}  // namespace host
