#pragma once

#include <vector>

#include "platform/navigation/nav_surface.h"
#include "platform/physics/volume.h"

namespace playtest {

/// Finds ways over the ground of one filter of the navigation surface that, unlike an agent's, also keep clear of given
/// volumes where they can.
class Wayfinder {
public:
    Wayfinder(const platform::NavSurface& surface, platform::NavFilter filter) : surface(surface), filter(filter) {}

    /// The corners after `from`. When `to` cannot be reached, the way ends as near to it as it can.
    std::vector<platform::Vec3> FindWay(platform::Vec3 from, platform::Vec3 to,
                                        const std::vector<platform::Volume>& avoided);

private:
    using Cell = glm::ivec2;
    /// Each is also the cost of a step onto it.
    enum Ground : unsigned char { Blocked = 0, Clear = 1, Avoided = 25 };

    void ReadSurface();
    void Fill(const std::vector<platform::Vec3>& polygon);
    void Avoid(const platform::Volume& volume);
    std::vector<Cell> Search(Cell start, Cell goal) const;
    bool IsClearBetween(platform::Vec3 from, platform::Vec3 to) const;

    Cell CellAt(platform::Vec3 point) const;
    platform::Vec3 MiddleOf(Cell cell) const;
    int IndexOf(Cell cell) const { return cell.y * size.x + cell.x; }
    template <class Visit>
    void ForEachCell(platform::Vec3 low, platform::Vec3 high, Visit visit) const;

    const platform::NavSurface& surface;
    platform::NavFilter filter;
    int readBuild = 0;
    platform::Vec3 origin{0};
    Cell size{0};  ///< The outermost cells are blocked, so a search never leaves the grid.
    std::vector<Ground> walkable;
    std::vector<Ground> ground;  ///< `walkable`, with the latest search's volumes marked.
};

}  // namespace playtest
