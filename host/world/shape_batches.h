#pragma once

#include <span>
#include <vector>

#include "host/frame_stats.h"
#include "host/world/primitive_meshes.h"
#include "host/world/view.h"

namespace host {

/// One shape, as the vertex shader reads it.
struct ShapeInstance {
    std::array<platform::Vec4, 3> rows;  ///< From the shape's own space to the world; it never mirrors.
    platform::Vec3 halfSize;
    float rounding;
    platform::Color color;
    float taper;
    float glow;
    float gloss;      ///< The share of the highlight that it shows.
    float dissolved;  ///< From 0, whole, to 1, gone.
};

enum class Pass { Shadow, Solid, Dissolving, Translucent };

/// Instances that one call draws.
struct ShapeBatch {
    Pass pass;
    const Mesh* mesh;
    int firstInstance;
    int instanceCount;
};

/// Gathers the shapes that are in sight or cast a shadow into it, and gives each as much detail as the frame affords.
class ShapeBatches {
public:
    explicit ShapeBatches(const PrimitiveMeshes& meshes) : meshes(meshes) {}

    void Gather(const View& camera, const View& sun);

    std::span<const ShapeInstance> Instances() const { return instances; }
    std::span<const ShapeBatch> Batches() const { return batches; }

private:
    /// A shape in one pass. Its lengths are in that pass's pixels.
    struct Candidate {
        int shape;
        Pass pass;
        platform::Primitive primitive;
        float extent;
        float radius;
        float rounding;
        float order;  ///< The lowest of a batch is drawn first.
    };

    void Add(const platform::Shape& shape, const platform::Mat4& toWorld, const platform::Material& material,
             const View& camera, const View* sun);
    void FitBudget();
    /// Deals the candidates into `bins`, each within that many pixels of its true shape.
    FrameStats Deal(float allowedError);
    void FillBatches();

    const PrimitiveMeshes& meshes;
    std::vector<ShapeInstance> shapes;
    std::vector<Candidate> candidates;
    std::vector<std::vector<const Candidate*>> bins;  ///< By pass, then by mesh.
    int coarseness = 0;                               ///< Steps down from full detail.
    std::vector<ShapeInstance> instances;
    std::vector<ShapeBatch> batches;
};

}  // namespace host
