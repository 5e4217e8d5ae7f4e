#include "platform/navigation/nav_mesh.h"

#include <array>
#include <cmath>
#include <limits>
#include <new>

#include <glm/gtc/type_ptr.hpp>

#include "platform/log.h"

namespace platform {
namespace {

constexpr int kMaxTiles = 2048;
constexpr int kMaxPolygonsPerTile = 1024;
constexpr int kMaxSearchNodes = 8192;
/// What a step on dear ground costs, in steps on plain ground.
constexpr float kDearCost = 3;
constexpr int kNoIsland = -1;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// How much farther than the nearest ground something may be set, to find ground that it need not cross an obstacle
/// to reach. Beyond that it takes the nearest, or a search over the whole surface could set it down anywhere.
constexpr float kLongestDetour = 5;

Vec2 FromAbove(Vec3 point) {
    return {point.x, point.z};
}

Vec3 CornerOf(const dtMeshTile& tile, const dtPoly& polygon, int corner) {
    return glm::make_vec3(&tile.verts[3 * polygon.verts[corner]]);
}

/// Visits the tiles that come within `margin` of a footprint's bounds.
template <class Visit>
void ForEachTileNear(const Footprint& footprint, float margin, Visit visit) {
    const Vec3 reach = footprint.HalfBounds() + margin;
    const glm::ivec3 first(glm::floor((footprint.Center() - reach) / kNavTileSize));
    const glm::ivec3 last(glm::floor((footprint.Center() + reach) / kNavTileSize));
    for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.z; z <= last.z; ++z) visit(TileIndex{x, z});
    }
}

}  // namespace

NavMesh::NavMesh() : firstSlotByTile(kMaxTiles) {
    const dtNavMeshParams params{{0, 0, 0}, kNavTileSize, kNavTileSize, kMaxTiles, kMaxPolygonsPerTile};
    if (dtStatusFailed(mesh.init(&params)) || dtStatusFailed(query.init(&mesh, kMaxSearchNodes))) {
        throw std::bad_alloc();
    }
    for (dtQueryFilter& ground : grounds) {
        ground.setIncludeFlags(FlagOf(kPlainArea) | FlagOf(kDearArea));
        ground.setAreaCost(kDearArea, kDearCost);
    }
    grounds[static_cast<int>(NavFilter::ThroughGates)].setIncludeFlags(FlagOf(kPlainArea) | FlagOf(kDearArea) |
                                                                       FlagOf(kGateArea));
    plainGround.setIncludeFlags(FlagOf(kPlainArea));
}

int NavMesh::Update(std::vector<Footprint> newFootprints, Clearance newClearance) {
    const bool isAllStale = clearance != newClearance;
    clearance = newClearance;
    std::ranges::sort(newFootprints, std::less<>());
    std::vector<int> newArrivals;
    newArrivals.reserve(newFootprints.size());
    for (const Footprint& each : newFootprints) {
        const auto old = std::ranges::lower_bound(footprints, each);
        const bool isOld = old != footprints.end() && *old == each;
        newArrivals.push_back(isOld ? arrivals[old - footprints.begin()] : version + 1);
    }
    footprints = std::move(newFootprints);
    arrivals = std::move(newArrivals);

    auto inputs = InputByTile();
    for (const auto& [index, tile] : tiles) inputs.try_emplace(index);
    int bakedCount = 0;
    for (auto& [index, input] : inputs) {
        Tile& tile = tiles[index];
        if (!isAllStale && tile.input == input) continue;
        Replace(index, tile, std::move(input));
        ++bakedCount;
    }
    if (bakedCount > 0) {
        FindIslands();
        ++version;
    }
    return bakedCount;
}

std::map<TileIndex, std::vector<Footprint>> NavMesh::InputByTile() const {
    std::map<TileIndex, std::vector<Footprint>> inputs;
    for (const Footprint& footprint : footprints) {
        ForEachTileNear(footprint, clearance.TileMargin(), [&](TileIndex index) {
            if (footprint.kind == Footprint::Kind::Ground || inputs.contains(index)) inputs[index].push_back(footprint);
        });
    }
    return inputs;
}

void NavMesh::Replace(TileIndex index, Tile& tile, std::vector<Footprint> input) {
    if (tile.ref != 0) mesh.removeTile(tile.ref, nullptr, nullptr);
    tile.ref = 0;
    tile.input = std::move(input);
    tile.data = BakeTile(index, tile.input, clearance);
    if (tile.data.empty()) return;
    if (dtStatusFailed(mesh.addTile(tile.data.data(), static_cast<int>(tile.data.size()), 0, 0, &tile.ref))) {
        LogError("The navigation surface has no room for another tile");
    }
}

void NavMesh::FindIslands() {
    std::vector<dtPolyRef> polygons;
    for (const auto& [index, tile] : tiles) {
        const dtMeshTile* baked = mesh.getTileByRef(tile.ref);
        if (baked == nullptr) continue;
        firstSlotByTile[mesh.decodePolyIdTile(tile.ref)] = polygons.size();
        const dtPolyRef base = mesh.getPolyRefBase(baked);
        for (int i = 0; i < baked->header->polyCount; ++i) polygons.push_back(base | static_cast<dtPolyRef>(i));
    }

    for (int index = 0; index < kNavFilterCount; ++index) {
        Islands& each = islands[index];
        each.islandBySlot.assign(polygons.size(), kNoIsland);
        each.patchBySlot.assign(polygons.size(), 0);
        each.patches.clear();
        each.starts.assign(1, 0);
        const auto filter = static_cast<NavFilter>(index);
        for (const dtPolyRef polygon : polygons) {
            if (each.islandBySlot[SlotOf(polygon)] == kNoIsland && IsOnGround(filter, polygon)) {
                FloodIsland(filter, polygon);
            }
        }
    }
}

bool NavMesh::IsOnGround(NavFilter filter, dtPolyRef polygon) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* found = nullptr;
    mesh.getTileAndPolyByRefUnsafe(polygon, &tile, &found);
    return Admits(filter, found->flags);
}

void NavMesh::FloodIsland(NavFilter filter, dtPolyRef seed) {
    Islands& each = islands[static_cast<int>(filter)];
    const int island = static_cast<int>(each.starts.size()) - 1;
    const auto join = [&](dtPolyRef polygon) {
        int& polygonsIsland = each.islandBySlot[SlotOf(polygon)];
        if (polygonsIsland != kNoIsland || !IsOnGround(filter, polygon)) return;
        polygonsIsland = island;
        each.patchBySlot[SlotOf(polygon)] = each.patches.size();
        each.patches.push_back({polygon, Vec2(kInfinity), Vec2(-kInfinity)});
    };
    join(seed);
    for (std::size_t next = each.starts.back(); next < each.patches.size(); ++next) {
        Patch& patch = each.patches[next];
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(patch.polygon, &tile, &polygon);
        for (int i = 0; i < polygon->vertCount; ++i) {
            const Vec2 corner = FromAbove(CornerOf(*tile, *polygon, i));
            patch.low = glm::min(patch.low, corner);
            patch.high = glm::max(patch.high, corner);
        }
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            join(tile->links[link].ref);
        }
    }
    each.starts.push_back(each.patches.size());
}

std::size_t NavMesh::SlotOf(dtPolyRef polygon) const {
    return firstSlotByTile[mesh.decodePolyIdTile(polygon)] + mesh.decodePolyIdPoly(polygon);
}

template <class Accept>
std::optional<NavPoint> NavMesh::Nearest(std::span<const Patch> among, Vec3 target, NavFilter filter,
                                         Accept accept) const {
    // Most targets stand on the surface. The scan below would stop at the first patch that holds one, and Detour's
    // tree of each tile finds that patch without a look at every other.
    if (auto holding = FirstHolding(among, target, filter); holding && accept(holding->position)) {
        query.getPolyHeight(holding->polygon, glm::value_ptr(holding->position), &holding->position.y);
        return holding;
    }

    const Vec2 aim = FromAbove(target);
    const auto squaredDistance = [aim](Vec2 point) { return glm::dot(point - aim, point - aim); };
    std::optional<NavPoint> nearest;
    float least = kInfinity;
    for (const Patch& patch : among) {
        if (squaredDistance(glm::clamp(aim, patch.low, patch.high)) >= least) continue;
        Vec3 point;
        query.closestPointOnPolyBoundary(patch.polygon, glm::value_ptr(target), glm::value_ptr(point));
        const float distance = squaredDistance(FromAbove(point));
        if (!(distance < least) || !accept(point)) continue;
        nearest = {patch.polygon, point};
        least = distance;
        if (least == 0) break;
    }
    if (nearest) query.getPolyHeight(nearest->polygon, glm::value_ptr(nearest->position), &nearest->position.y);
    return nearest;
}

std::optional<NavPoint> NavMesh::FirstHolding(std::span<const Patch> among, Vec3 target, NavFilter filter) const {
    constexpr int kMostHolding = 16;
    constexpr float kAnyHeight = 1e4f;
    const Vec3 halfExtents(kNavCellSize / 8, kAnyHeight, kNavCellSize / 8);
    std::array<dtPolyRef, kMostHolding> polygons;
    int count = 0;
    const dtStatus status = query.queryPolygons(glm::value_ptr(target), glm::value_ptr(halfExtents), &Ground(filter),
                                                polygons.data(), &count, kMostHolding);
    if (dtStatusFailed(status) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) return std::nullopt;

    const Islands& ground = IslandsOf(filter);
    const std::size_t first = among.data() - ground.patches.data();
    std::optional<std::size_t> firstHolding;
    NavPoint holding;
    for (const dtPolyRef polygon : std::span(polygons.data(), count)) {
        const std::size_t patch = ground.patchBySlot[SlotOf(polygon)];
        if (patch < first || patch >= first + among.size() || (firstHolding && patch > *firstHolding)) continue;
        Vec3 point;
        query.closestPointOnPolyBoundary(polygon, glm::value_ptr(target), glm::value_ptr(point));
        const Vec2 offset = FromAbove(point) - FromAbove(target);
        if (glm::dot(offset, offset) != 0) continue;
        firstHolding = patch;
        holding = {polygon, point};
    }
    if (!firstHolding) return std::nullopt;
    return holding;
}

std::optional<NavPoint> NavMesh::Footing(Vec3 position, NavFilter filter, NavWalk walk) const {
    const std::vector<Patch>& patches = IslandsOf(filter).patches;
    const auto nearest = Nearest(patches, position, filter, [](Vec3) { return true; });
    const auto isClear = [&](Vec3 point) {
        return !IsObstacleBetween(position, point, filter) && !IsAcrossObstacle(position, point, filter, walk);
    };
    if (!nearest || isClear(nearest->position)) return nearest;
    const float farthest = glm::length(Flat(nearest->position - position)) + kLongestDetour;
    return Nearest(patches, position, filter,
                   [&](Vec3 point) { return glm::length(Flat(point - position)) <= farthest && isClear(point); })
        .value_or(*nearest);
}

bool NavMesh::IsInTheWay(const Footprint& obstacle, float feet, NavFilter filter) const {
    return obstacle.kind == Footprint::Kind::Obstacle && !(obstacle.IsGate() && Admits(filter, FlagOf(kGateArea))) &&
           obstacle.bottom < feet + clearance.height;
}

/// The obstacles that `from` lies in do not count: those have to be left somehow.
bool NavMesh::IsObstacleBetween(Vec3 from, Vec3 to, NavFilter filter) const {
    const float length = glm::length(Flat(to - from));
    if (length < kNavCellSize) return false;
    const Vec3 direction = Flat(to - from) / length;
    return std::ranges::any_of(footprints, [&](const Footprint& each) {
        if (!IsInTheWay(each, to.y, filter)) return false;
        // Each stride is the distance to the obstacle, and so cannot overstep it.
        constexpr float kTouching = 0.01f;
        for (float walked = 0; walked < length;) {
            const float stride = each.DistanceTo(from + direction * walked);
            if (stride < kTouching) return walked > 0;
            walked += stride;
        }
        return false;
    });
}

/// One who stands where an obstacle has come leaves it on the side that it came from, and not through a doorway that
/// the obstacle stands in: a monster that a new block of a barricade covers halfway through the gap stays outside.
bool NavMesh::IsAcrossObstacle(Vec3 from, Vec3 to, NavFilter filter, NavWalk walk) const {
    for (std::size_t index = 0; index < footprints.size(); ++index) {
        const Footprint& each = footprints[index];
        const auto isCovered = [&](Vec3 point) { return each.DistanceTo(point) < clearance.radius; };
        if (!IsInTheWay(each, from.y, filter) || !isCovered(from)) continue;
        // One that is no longer than it is deep, a building, has no two sides; the nearest way out is the way out.
        if (each.halfLength <= each.halfWidth) continue;
        // Beside an obstacle that it knew, as one is that walks along a barricade and round its end, it stays where it
        // is; the trail would lead round the end to the other side.
        const bool isNew = arrivals[index] > walk.knownVersion;
        const auto cameFrom =
            isNew ? std::find_if_not(walk.trail.rbegin(), walk.trail.rend(), isCovered) : walk.trail.rend();
        const Vec2 start = each.OffsetOf(cameFrom == walk.trail.rend() ? from : *cameFrom);
        const Vec2 end = each.OffsetOf(to);
        // Beyond its ends the obstacle divides nothing, and a step aside may overstep its middle by less than a body.
        const float reach = std::max(each.halfLength, each.halfWidth) + each.radius + clearance.radius;
        if ((start.y < 0) != (end.y < 0) && std::abs(end.y) > clearance.radius && std::abs(end.x) < reach) return true;
    }
    return false;
}

NavPoint NavMesh::NearestReachable(dtPolyRef from, Vec3 target, NavFilter filter) const {
    const Islands& ground = IslandsOf(filter);
    const int island = ground.islandBySlot[SlotOf(from)];
    // Off its ground, as one is whose ground has just been taken from under it, anywhere on the ground will do.
    const std::span<const Patch> among = island == kNoIsland
                                             ? std::span<const Patch>(ground.patches)
                                             : std::span(ground.patches.begin() + ground.starts[island],
                                                         ground.patches.begin() + ground.starts[island + 1]);
    return Nearest(among, target, filter, [](Vec3) { return true; }).value_or(NavPoint{});
}

std::vector<std::vector<Vec3>> NavMesh::Outlines(NavFilter filter) const {
    std::vector<std::vector<Vec3>> outlines;
    for (const auto& [index, tile] : tiles) {
        const dtMeshTile* baked = mesh.getTileByRef(tile.ref);
        if (baked == nullptr) continue;
        for (const dtPoly& polygon : std::span(baked->polys, baked->header->polyCount)) {
            if (!Admits(filter, polygon.flags)) continue;
            auto& outline = outlines.emplace_back();
            for (int i = 0; i < polygon.vertCount; ++i) outline.push_back(CornerOf(*baked, polygon, i));
        }
    }
    return outlines;
}

const dtQueryFilter& NavMesh::ShortCutGround(dtPolyRef from, NavFilter filter) const {
    return query.isValidPolyRef(from, &plainGround) ? plainGround : Ground(filter);
}

}  // namespace platform
