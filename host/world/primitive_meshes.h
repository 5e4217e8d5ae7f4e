#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/model.h"

namespace host {

/// The vertex shader puts it at `core * (halfSize - rounding) + normal * rounding`, so one mesh serves every size with
/// edges of the true radius.
struct MeshVertex {
    platform::Vec3 core;
    platform::Vec3 normal;
    /// Whether the normal leans with the shape's proportions: x about the vertical axis, y up and down as well.
    platform::Vec2 stretch;
    /// Its greatest part is 1 all over a flat face, and less on a curve, even between corners that lie on flat faces.
    platform::Vec3 flatness{0};

    bool operator==(const MeshVertex&) const = default;
};

using Triangle = std::array<MeshVertex, 3>;

/// One primitive at one level of detail.
struct Mesh {
    int firstIndex = 0;
    int triangleCount = 0;
    bool hasSharpEdges = false;  ///< It must be drawn with no rounding.
    /// How far it looks to be from the true shape, as fractions of the shape's radius and of its rounding.
    float girthError = 0;
    float edgeError = 0;
};

/// Every primitive at every level of detail, in one list of vertices. Triangles are clockwise from outside.
class PrimitiveMeshes {
public:
    PrimitiveMeshes();

    /// The index of the cheapest mesh that is within one unit of a shape of that radius and rounding.
    int Choose(platform::Primitive primitive, float radius, float rounding) const;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<Mesh> meshes;

private:
    void Add(platform::Primitive primitive, const std::vector<Triangle>& triangles, Mesh mesh);

    static constexpr std::size_t kPrimitiveCount = static_cast<std::size_t>(platform::Primitive::Torus) + 1;

    std::array<std::vector<int>, kPrimitiveCount> levels;  ///< Each primitive's meshes, cheapest first.
};

}  // namespace host
