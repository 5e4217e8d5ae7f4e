#include "host/world/primitive_meshes.h"

#include <numbers>

namespace host {

using namespace platform;

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

const Vec2 kNoStretch{0, 0};
const Vec2 kLevelStretch{1, 0};
const Vec2 kFullStretch{1, 1};

/// A point of an outline (x, z) or of a profile (distance from the axis, y).
struct CurvePoint {
    Vec2 core;
    Vec2 normal;
};
using Curve = std::vector<CurvePoint>;

/// Rounded, so that points which should coincide do.
Vec2 Heading(float turns) {
    constexpr float kGrain = 65536;
    return glm::round(Vec2(std::cos(turns * kTurn), std::sin(turns * kTurn)) * kGrain) / kGrain;
}

/// How far a circle of unit radius bulges beyond a polygon within it.
float Bulge(int sides) {
    return 1 - std::cos(kTurn / 2 / sides);
}

/// A sharp edge lacks the whole band of shading that a round one has; smooth normals hide part of a bevel's error.
float EdgeError(int segments) {
    constexpr float kShowing = 0.7f;
    return segments == 0 ? 1 : kShowing * Bulge(4 * segments);
}

Curve Arc(float fromTurns, float toTurns, int segments) {
    Curve arc;
    for (int i = 0; i <= segments; ++i) {
        const Vec2 heading = Heading(glm::mix(fromTurns, toTurns, static_cast<float>(i) / segments));
        arc.push_back({heading, heading});
    }
    return arc;
}

Curve Circle(int sides) {
    return Arc(0, 1, sides);
}

/// Corners of a square in turn, from the one that begins at `firstQuarter` quarter turns.
Curve Corners(int firstQuarter, int count, int segments) {
    Curve corners;
    for (int quarter = firstQuarter; quarter < firstQuarter + count; ++quarter) {
        const Vec2 corner = glm::sign(Heading((quarter + 0.5f) / 4));
        for (const CurvePoint& point : Arc(quarter / 4.0f, (quarter + 1) / 4.0f, std::max(segments, 1))) {
            corners.push_back({corner, point.normal});
        }
    }
    return corners;
}

Curve Square(int segments) {
    Curve square = Corners(0, 4, segments);
    square.push_back(square.front());
    return square;
}

/// The bottom edge and the top edge of a box or a cylinder.
Curve Wall(int segments) {
    return Corners(-1, 2, segments);
}

Curve Tube(int sides) {
    Curve tube = Circle(sides);
    for (CurvePoint& point : tube) point.core = {1, 0};
    return tube;
}

Curve Slope() {
    const Vec2 outward = glm::normalize(Vec2(2, 1));
    return {{{1, -1}, {0, -1}}, {{1, -1}, outward}, {{0, 1}, outward}};
}

/// Carries a profile round a closed outline, and caps each end of the profile that faces straight up or down.
std::vector<Triangle> Sweep(const Curve& outline, const Curve& profile, Vec2 stretch) {
    const auto vertex = [&](std::size_t around, const CurvePoint& level) {
        const Vec2 core = outline[around].core * level.core.x;
        const Vec2 normal = outline[around].normal * level.normal.x;
        return MeshVertex{{core.x, level.core.y, core.y}, {normal.x, level.normal.y, normal.y}, stretch};
    };
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        for (std::size_t j = 0; j + 1 < profile.size(); ++j) {
            triangles.push_back({vertex(i, profile[j]), vertex(i + 1, profile[j]), vertex(i, profile[j + 1])});
            triangles.push_back({vertex(i + 1, profile[j]), vertex(i + 1, profile[j + 1]), vertex(i, profile[j + 1])});
        }
        for (const CurvePoint& end : {profile.front(), profile.back()}) {
            if (end.normal.x == 0) triangles.push_back({vertex(0, end), vertex(i, end), vertex(i + 1, end)});
        }
    }
    return triangles;
}

/// A box whose top edge toward -z is pressed down onto its bottom.
std::vector<Triangle> Wedge() {
    std::vector<Triangle> triangles = Sweep(Square(0), Wall(0), kFullStretch);
    for (Triangle& triangle : triangles) {
        for (MeshVertex& vertex : triangle) {
            if (vertex.core.z < 0) vertex.core.y = -1;
            if (vertex.normal == kUp) vertex.normal = glm::normalize(kUp - kForward);
        }
    }
    return triangles;
}

Vec3 FlatnessAt(Primitive primitive, Vec3 normal) {
    switch (primitive) {
        case Primitive::Box: return glm::abs(normal);
        case Primitive::Cylinder:
        case Primitive::Cone: return glm::abs(normal) * kUp;
        case Primitive::Wedge: return Vec3(1);
        case Primitive::Sphere:
        case Primitive::Torus: break;
    }
    return Vec3(0);
}

}  // namespace

PrimitiveMeshes::PrimitiveMeshes() {
    for (const int segments : {0, 1, 2, 4}) {
        Add(Primitive::Box, Sweep(Square(segments), Wall(segments), kNoStretch),
            {.hasSharpEdges = segments == 0, .edgeError = EdgeError(segments)});
    }
    for (const int sides : {4, 6, 8, 12, 18, 28, 44}) {
        Add(Primitive::Sphere, Sweep(Circle(sides), Arc(-0.25f, 0.25f, sides / 2), kFullStretch),
            {.hasSharpEdges = true, .girthError = Bulge(sides)});
    }
    for (const auto& [sides, segments] :
         {std::pair{4, 0}, {6, 0}, {10, 0}, {16, 0}, {10, 1}, {16, 1}, {40, 0}, {18, 2}, {32, 2}, {56, 4}}) {
        Add(Primitive::Cylinder, Sweep(Circle(sides), Wall(segments), kLevelStretch),
            {.hasSharpEdges = segments == 0, .girthError = Bulge(sides), .edgeError = EdgeError(segments)});
    }
    for (const int sides : {5, 10, 18, 40}) {
        Add(Primitive::Cone, Sweep(Circle(sides), Slope(), kFullStretch),
            {.hasSharpEdges = true, .girthError = Bulge(sides)});
    }
    Add(Primitive::Wedge, Wedge(), {.hasSharpEdges = true});
    for (const auto& [sides, segments] : {std::pair{6, 1}, {12, 1}, {20, 2}, {48, 2}, {56, 4}}) {
        Add(Primitive::Torus, Sweep(Circle(sides), Tube(4 * segments), kLevelStretch),
            {.girthError = Bulge(sides), .edgeError = EdgeError(segments)});
    }
}

int PrimitiveMeshes::Choose(Primitive primitive, float radius, float rounding) const {
    const std::vector<int>& ladder = levels[static_cast<std::size_t>(primitive)];
    for (const int index : ladder) {
        if (meshes[index].girthError * radius <= 1 && meshes[index].edgeError * rounding <= 1) return index;
    }
    return ladder.back();
}

/// Drops the triangles that have no area, turns the others outward and shares their vertices.
void PrimitiveMeshes::Add(Primitive primitive, const std::vector<Triangle>& triangles, Mesh mesh) {
    const float rounding = mesh.hasSharpEdges ? 0 : 0.5f;
    const auto place = [&](const MeshVertex& vertex) { return vertex.core + vertex.normal * rounding; };
    const auto firstVertex = std::ssize(vertices);
    mesh.firstIndex = static_cast<int>(indices.size());
    for (auto [a, b, c] : triangles) {
        const float facing =
            glm::dot(glm::cross(place(b) - place(a), place(c) - place(a)), a.normal + b.normal + c.normal);
        if (facing == 0) continue;
        if (facing < 0) std::swap(b, c);
        for (MeshVertex vertex : {a, b, c}) {
            vertex.flatness = FlatnessAt(primitive, vertex.normal);
            const auto index = std::find(vertices.begin() + firstVertex, vertices.end(), vertex) - vertices.begin();
            if (index == std::ssize(vertices)) vertices.push_back(vertex);
            indices.push_back(static_cast<std::uint16_t>(index));
        }
        ++mesh.triangleCount;
    }
    levels[static_cast<std::size_t>(primitive)].push_back(static_cast<int>(meshes.size()));
    meshes.push_back(mesh);
}

}  // namespace host
