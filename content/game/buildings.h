#pragma once

#include "content/json.h"
#include "game/arena/build_spots.h"

namespace content {

/// Anything that a build spot can sell. Its file's "kind" says which.
struct BuildingRecord final : platform::Record {
    /// What one kind of building is made from.
    struct Design {
        virtual ~Design() = default;

        /// Gives `spot` the component that builds it.
        virtual BuildableObjectBase& AddBuilder(platform::SceneObject& spot) const = 0;
    };

    std::unique_ptr<Design> design;
    /// How far behind its spot the building stands, facing it.
    float setback = 0;
    bool sellsHelpers = false;
    /// The pads that the building brings once it stands, from its site and turned as it faces.
    std::vector<platform::Vec3> pads;
};
void ReadRecord(const Json& json, BuildingRecord& record);

}  // namespace content
