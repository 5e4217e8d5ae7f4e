#pragma once

#include <optional>

#include "host/gl/render_target.h"
#include "host/world/shadow_map.h"
#include "host/world/shape_batches.h"

namespace host {

/// Draws the models and particles of the current engine, lit and shadowed.
class ShapeRenderer {
public:
    /// Adds what it draws to `stats`.
    explicit ShapeRenderer(FrameStats& stats);

    void Draw(const View& camera, platform::Vec3 eye, const gl::RenderTarget& target);

private:
    void DrawShadows(const View& sun);
    void DrawBatches(Pass pass);

    FrameStats& stats;
    PrimitiveMeshes meshes;
    ShapeBatches batches{meshes};
    std::optional<ShadowMap> shadowMap;
    gl::Program shadowProgram;
    gl::Program litProgram;
    gl::Program dissolveProgram;  ///< Apart, since a shader that can discard is slower for everything.
    gl::VertexArray vertexArray;
    gl::Buffer vertexBuffer;
    gl::Buffer indexBuffer;
    gl::Buffer instanceBuffer;
};

}  // namespace host
