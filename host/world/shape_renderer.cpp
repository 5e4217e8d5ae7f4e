/*
 * Draws a frame in a fixed order: gather the batches, upload all their instances at once, draw
 * depth from the sun, then draw the solid, dissolving and translucent passes into the target. The
 * constructor stores the meshes and their attributes in the vertex array once, and each batch
 * re-points only the instance attributes. That needs the vertex array and the instance buffer to
 * stay bound from the upload until the last batch.
 */
#include "host/world/shape_renderer.h"

#include "host/world/shape_shaders.h"
#include "platform/graphics/camera.h"

namespace host {

using namespace platform;

namespace {

/// A surface looks up its shadow this many texels above itself, so that a thin shape does not shade its own top.
constexpr float kShadowLift = 1.2f;

struct Attribute {
    int floatCount;
    std::size_t offset;
};

/// In the order of the vertex shader's locations.
constexpr std::array kVertexAttributes{
    Attribute{3, offsetof(MeshVertex, core)}, Attribute{3, offsetof(MeshVertex, normal)},
    Attribute{2, offsetof(MeshVertex, stretch)}, Attribute{3, offsetof(MeshVertex, flatness)}};
// Follows the order of ShapeInstance's members, since some entries read across several: halfSize
// brings rounding as its fourth float, and glow brings gloss and dissolved. The three rows fill
// the three locations of one matrix.
constexpr std::array kInstanceAttributes{Attribute{4, offsetof(ShapeInstance, rows)},
                                         Attribute{4, offsetof(ShapeInstance, rows) + sizeof(Vec4)},
                                         Attribute{4, offsetof(ShapeInstance, rows) + 2 * sizeof(Vec4)},
                                         Attribute{4, offsetof(ShapeInstance, halfSize)},
                                         Attribute{4, offsetof(ShapeInstance, color)},
                                         Attribute{1, offsetof(ShapeInstance, taper)},
                                         Attribute{3, offsetof(ShapeInstance, glow)}};

// The draw call takes no first instance, so the batch's start goes into the offsets: with first at
// 10, every attribute begins ten instances into the buffer.
void PointAtInstances(int first) {
    GLuint location = kVertexAttributes.size();
    for (const auto [floatCount, offset] : kInstanceAttributes) {
        glVertexAttribDivisor(location, 1);
        gl::PointAttribute(location++, floatCount, sizeof(ShapeInstance), first * sizeof(ShapeInstance) + offset);
    }
}

}  // namespace

ShapeRenderer::ShapeRenderer(FrameStats& stats)
    : stats(stats),
      shadowProgram(kShapeVertexShader, kDepthOnlyFragmentShader, "#define SHADOW"),
      litProgram(kShapeVertexShader, kShapeFragmentShader),
      dissolveProgram(kShapeVertexShader, kShapeFragmentShader, "#define DISSOLVE") {
    // The vertex array remembers the index buffer bound while it is bound itself, so it comes
    // first, and Draw need not bind the indices again.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, meshes.indices, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    gl::Upload(GL_ARRAY_BUFFER, meshes.vertices, GL_STATIC_DRAW);
    GLuint location = 0;
    for (const auto [floatCount, offset] : kVertexAttributes) {
        gl::PointAttribute(location++, floatCount, sizeof(MeshVertex), offset);
    }
}

void ShapeRenderer::Draw(const View& camera, Vec3 eye, const gl::RenderTarget& target) {
    const Sunlight usualLight;
    const Sunlight* light = &usualLight;
    // With several lights running, the last one visited wins; with none, the default one stays.
    Sunlight::ForEachRunning([&](const Sunlight& each) { light = &each; });

    const int side = ShadowMap::SideFor(target.Size());
    // The map is made anew only when the side changes, as when the picture's longer side goes from
    // 1280 to 1281 and the map from 1024 to 2048.
    if (!shadowMap || shadowMap->Side() != side) shadowMap.emplace(side);
    const View sun = shadowMap->Cover(camera, light->direction);
    batches.Gather(camera, sun);

    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    gl::Upload(GL_ARRAY_BUFFER, batches.Instances(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    DrawShadows(sun);

    target.Bind();
    shadowMap->BindForReading();
    glCullFace(GL_BACK);
    const auto use = [&](const gl::Program& program) {
        program.Use();
        program.Set("worldToClip", camera.WorldToClip());
        program.Set("worldToSunClip", sun.WorldToClip());
        // Texels over texels per unit gives world units: at 50 per unit the lift is 0.024.
        program.Set("shadowLift", kShadowLift / sun.PixelsPerUnit(eye));
        program.Set("shadowTexel", 1.0f / side);
        program.Set("eye", eye);
        program.Set("towardSun", -glm::normalize(light->direction));
        program.Set("sunColor", Vec3(light->color));
        program.Set("shadeColor", Vec3(light->shade));
    };
    use(litProgram);
    DrawBatches(Pass::Solid);
    glEnable(GL_BLEND);
    use(dissolveProgram);
    DrawBatches(Pass::Dissolving);
    // Translucent shapes are still hidden by what is solid but write no depth, so they cannot hide
    // one another across batches, which are sorted only within themselves.
    glDepthMask(GL_FALSE);
    litProgram.Use();
    DrawBatches(Pass::Translucent);
    // Clearing depth obeys this mask too, so the next frame's shadow map would keep its old
    // contents without it.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

/// Draws the faces that look away from the sun, so that no lit face finds itself in the map.
void ShapeRenderer::DrawShadows(const View& sun) {
    shadowMap->BindForDrawing();
    glClear(GL_DEPTH_BUFFER_BIT);
    glCullFace(GL_FRONT);
    shadowProgram.Use();
    shadowProgram.Set("worldToClip", sun.WorldToClip());
    DrawBatches(Pass::Shadow);
}

void ShapeRenderer::DrawBatches(Pass pass) {
    for (const ShapeBatch& batch : batches.Batches()) {
        if (batch.pass != pass) continue;
        PointAtInstances(batch.firstInstance);
        // The first index becomes a byte offset: index 300 lies 600 bytes in.
        glDrawElementsInstanced(GL_TRIANGLES, 3 * batch.mesh->triangleCount, GL_UNSIGNED_SHORT,
                                gl::BufferOffset(batch.mesh->firstIndex * sizeof meshes.indices[0]),
                                batch.instanceCount);
        ++stats.drawCalls;
        stats.triangles += batch.mesh->triangleCount * batch.instanceCount;
    }
}

}  // namespace host
