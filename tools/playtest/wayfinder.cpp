/*
 * Finds ways with an A* search over a grid of square cells laid on the navigation surface. The
 * walkable grid is read again only when the surface's build count changes; each request marks its
 * volumes on a copy. A clear straight line needs no search, and otherwise the cells found are
 * thinned to the corners where the straight line breaks. Avoided cells are costly rather than
 * closed, so a way may still cross them.
 */
#include "tools/playtest/wayfinder.h"

#include <algorithm>
#include <limits>
#include <queue>

using namespace platform;

namespace playtest {

namespace {

constexpr float kCellSize = 0.4f;
constexpr float kBorder = 3 * kCellSize;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

std::pair<Vec3, Vec3> BoundsOf(const std::vector<Vec3>& points) {
    Vec3 low(kInfinity);
    Vec3 high(-kInfinity);
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high};
}

// The point is outside only if it lies left of one edge and right of another, so either winding
// works and a point on an edge is inside. The polygon must not be empty.
bool IsInConvex(const std::vector<Vec3>& polygon, Vec3 point) {
    bool isLeftOfAny = false;
    bool isRightOfAny = false;
    Vec3 from = polygon.back();
    for (const Vec3& to : polygon) {
        const float side = glm::cross(to - from, point - from).y;
        isLeftOfAny |= side < 0;
        isRightOfAny |= side > 0;
        from = to;
    }
    return !(isLeftOfAny && isRightOfAny);
}

}  // namespace

// With the origin at -1.2, a point at 0.1 is 3.25 cells in and falls in cell 3. The clamp keeps
// off the rim, so all eight neighbours of a cell are valid indices.
Wayfinder::Cell Wayfinder::CellAt(Vec3 point) const {
    const Vec3 cells = (point - origin) / kCellSize;
    return glm::clamp(Cell(cells.x, cells.z), Cell(1), size - 2);
}

Vec3 Wayfinder::MiddleOf(Cell cell) const {
    return origin + (Vec3(cell.x, 0, cell.y) + Vec3(0.5f, 0, 0.5f)) * kCellSize;
}

template <class Visit>
void Wayfinder::ForEachCell(Vec3 low, Vec3 high, Visit visit) const {
    const Cell first = CellAt(low);
    const Cell last = CellAt(high);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) visit(IndexOf({x, y}), MiddleOf({x, y}));
    }
}

void Wayfinder::ReadSurface() {
    readBuild = surface.BuildCount();
    const std::vector<std::vector<Vec3>> polygons = surface.Outlines(filter);
    std::vector<Vec3> corners;
    for (const auto& polygon : polygons) corners.insert(corners.end(), polygon.begin(), polygon.end());
    const auto [low, high] = BoundsOf(corners);
    origin = Flat(low - kBorder);
    size = Cell((Vec2(high.x - low.x, high.z - low.z) + 2 * kBorder) / kCellSize);
    walkable.assign(static_cast<std::size_t>(size.x) * size.y, Blocked);
    for (const auto& polygon : polygons) Fill(polygon);
}

void Wayfinder::Fill(const std::vector<Vec3>& polygon) {
    const auto [low, high] = BoundsOf(polygon);
    ForEachCell(low, high, [&](int index, Vec3 middle) {
        if (IsInConvex(polygon, middle)) walkable[index] = Clear;
    });
}

void Wayfinder::Avoid(const Volume& volume) {
    // Grown by the agent's radius, because the way is that of the agent's middle.
    const Vec3 reach = volume.HalfBounds() + surface.agentRadius;
    ForEachCell(volume.center - reach, volume.center + reach, [&](int index, Vec3) {
        // Blocked cells must stay so, or a volume that overlaps a wall would open a way through
        // it.
        if (ground[index] == Clear) ground[index] = Avoided;
    });
}

std::vector<Wayfinder::Cell> Wayfinder::Search(Cell start, Cell goal) const {
    struct Lead {
        float estimate;
        Cell cell;
        // Reversed, since the queue hands out its greatest element first and the lowest estimate
        // is wanted.
        bool operator<(const Lead& other) const { return estimate > other.estimate; }
    };
    const auto distanceLeft = [goal](Cell cell) { return glm::distance(Vec2(cell), Vec2(goal)); };

    std::vector<float> costs(ground.size(), kInfinity);
    std::vector<Cell> cameFrom(ground.size());
    std::priority_queue<Lead> leads;
    costs[IndexOf(start)] = 0;
    leads.push({0, start});
    Cell nearest = start;
    // If the goal is cut off, the queue runs dry and the way leads to the reached cell nearest to
    // it.
    while (!leads.empty() && nearest != goal) {
        const Cell cell = leads.top().cell;
        leads.pop();
        if (distanceLeft(cell) < distanceLeft(nearest)) nearest = cell;
        for (const Cell& step : {Cell(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const int next = IndexOf(cell + step);
            // A straight step onto an avoided cell costs 25 instead of 1, so a detour of less than
            // 24 extra cells, or 9.6 m, is preferred.
            const float cost = costs[IndexOf(cell)] + glm::length(Vec2(step)) * static_cast<float>(ground[next]);
            // Blocked has to be tested by itself, as its cost of 0 would make the step free.
            if (ground[next] == Blocked || cost >= costs[next]) continue;
            costs[next] = cost;
            cameFrom[next] = cell;
            leads.push({cost + distanceLeft(cell + step), cell + step});
        }
    }

    std::vector<Cell> cells;
    for (Cell cell = nearest; cell != start; cell = cameFrom[IndexOf(cell)]) cells.push_back(cell);
    std::ranges::reverse(cells);
    return cells;
}

bool Wayfinder::IsClearBetween(Vec3 from, Vec3 to) const {
    // Samples lie at most half a cell apart: 0.9 m gives 5 of them, 0.18 m apart. The start is not
    // sampled, so a way can leave an avoided cell.
    const int samples = 1 + static_cast<int>(2 * glm::distance(from, to) / kCellSize);
    for (int i = 1; i <= samples; ++i) {
        if (ground[IndexOf(CellAt(glm::mix(from, to, static_cast<float>(i) / samples)))] != Clear) return false;
    }
    return true;
}

std::vector<Vec3> Wayfinder::FindWay(Vec3 from, Vec3 to, const std::vector<Volume>& avoided) {
    if (surface.BuildCount() == 0) return {};
    if (surface.BuildCount() != readBuild) ReadSurface();
    ground = walkable;
    for (const Volume& volume : avoided) Avoid(volume);
    if (IsClearBetween(from, to)) return {Flat(to)};

    const std::vector<Cell> cells = Search(CellAt(from), CellAt(to));
    std::vector<Vec3> corners;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vec3 latest = corners.empty() ? from : corners.back();
        // A cell becomes a corner when the next one can't be reached in a clear line from the
        // latest corner; the last cell is always kept.
        if (i + 1 == cells.size() || !IsClearBetween(latest, MiddleOf(cells[i + 1]))) {
            corners.push_back(MiddleOf(cells[i]));
        }
    }
    return corners;
}

}  // namespace playtest
