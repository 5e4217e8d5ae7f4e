#include "host/world/shape_batches.h"

#include <glm/gtx/component_wise.hpp>

#include "platform/graphics/particles.h"

namespace host {

using namespace platform;

namespace {

constexpr std::size_t kPassCount = static_cast<std::size_t>(Pass::Translucent) + 1;

/// The shapes' share of a frame; trails and the UI come on top.
constexpr FrameStats kBudget{.drawCalls = 88, .triangles = 140'000};
/// Detail comes back only when it fits with room to spare, so that it does not flicker.
constexpr float kRefiningShare = 0.92f;
/// Pixels of the world's picture. Half as fine takes twice the triangles (104,000 against 56,000 at the first level's
/// start) for a difference that does not show, and a processor that draws spends a third more on the world.
constexpr float kFinestError = 0.6f;
constexpr float kErrorStep = 1.2f;
/// A shadow is blurred and has no shading, so it does with a coarser mesh.
constexpr float kShadowDetail = 0.3f;
constexpr float kShadowEdgeDetail = 0.4f;
/// A top of no width would have no normal.
constexpr float kLeastTaper = 0.001f;
/// A highlight on a tight curve slips between the pixels and sparkles. It fades in between these radii, in pixels.
constexpr float kDullRadius = 2.5f;
constexpr float kGlossyRadius = 6;

float AllowedError(int coarseness) {
    return kFinestError * std::pow(kErrorStep, static_cast<float>(coarseness));
}

bool Fits(FrameStats cost, float share = 1) {
    return cost.drawCalls <= kBudget.drawCalls * share && cost.triangles <= kBudget.triangles * share;
}

bool HasEdges(Primitive primitive) {
    return primitive == Primitive::Box || primitive == Primitive::Cylinder;
}

float RoundingOf(const Shape& shape, Vec3 halfSize) {
    if (shape.primitive == Primitive::Torus) return halfSize.y;
    return HasEdges(shape.primitive) ? std::min(shape.rounding, glm::compMin(halfSize)) : 0;
}

Color Paint(const Shape& shape, const Material& material) {
    const Color own = shape.isAccent ? shape.color * material.accent : shape.color;
    return {glm::mix(Vec3(own), Vec3(material.wash), material.wash.a), own.a};
}

float Median(Vec3 values) {
    return glm::compAdd(values) - glm::compMin(values) - glm::compMax(values);
}

}  // namespace

void ShapeBatches::Gather(const View& camera, const View& sun) {
    shapes.clear();
    candidates.clear();
    ModelRenderer::ForEachRunning([&](const ModelRenderer& renderer) {
        if (renderer.material.dissolve >= 1) return;
        for (const ModelRenderer::Group& group : renderer.groups) {
            if (!group.object || !group.object->IsActive()) continue;
            const Mat4 toWorld = group.object->WorldPose().Matrix();
            for (const Shape& shape : *group.shapes) {
                Add(shape, toWorld, renderer.material, camera, renderer.castsShadows ? &sun : nullptr);
            }
        }
    });
    ParticleSystem::ForEachRunning([&](const ParticleSystem& system) {
        for (const Shape& particle : system.Particles()) Add(particle, Mat4(1), {}, camera, nullptr);
    });
    FitBudget();
    FillBatches();
}

void ShapeBatches::Add(const Shape& shape, const Mat4& toWorld, const Material& material, const View& camera,
                       const View* sun) {
    const glm::mat3 outer(toWorld);
    const Vec3 center = outer * shape.pose.position + Vec3(toWorld[3]);
    const float scale =
        std::sqrt(std::max({glm::dot(outer[0], outer[0]), glm::dot(outer[1], outer[1]), glm::dot(outer[2], outer[2])}));
    const Vec3 halfSize = glm::abs(shape.pose.scale) / 2.0f;
    const float taper = HasEdges(shape.primitive) ? std::max(shape.taper, kLeastTaper) : 1;
    const float reach = scale * glm::length(halfSize) * std::max(taper, 1.0f);
    const Color color = Paint(shape, material);

    const bool isSeen = color.a > 0 && camera.Sees(center, reach);
    const bool castsShadow = sun != nullptr && color.a >= 1 && sun->Sees(center, reach);
    if (!isSeen && !castsShadow) return;

    glm::mat3 axes = outer * glm::mat3_cast(shape.pose.rotation);
    for (int axis = 0; axis < 3; ++axis) axes[axis] *= std::copysign(1.0f, shape.pose.scale[axis]);
    // Every primitive is its own mirror image in x, so this turns a mirrored one right side out.
    if (glm::determinant(axes) < 0) axes[0] = -axes[0];
    const glm::mat3 rows = glm::transpose(axes);
    const float rounding = RoundingOf(shape, halfSize);
    const float dissolved = Clamp01((material.dissolve + 1) / 2);
    const int index = static_cast<int>(shapes.size());
    shapes.push_back({.rows = {Vec4(rows[0], center.x), Vec4(rows[1], center.y), Vec4(rows[2], center.z)},
                      .halfSize = halfSize,
                      .rounding = rounding,
                      .color = color,
                      .taper = taper,
                      .glow = shape.glows ? 1.0f : 0.0f,
                      .dissolved = dissolved});

    const float radius =
        shape.primitive == Primitive::Sphere ? glm::compMax(halfSize) : std::max(halfSize.x, halfSize.z);
    if (isSeen) {
        const Pass pass = dissolved > 0 ? Pass::Dissolving : color.a < 1 ? Pass::Translucent : Pass::Solid;
        const float pixelsPerUnit = camera.PixelsPerUnit(center);
        const float pixels = scale * pixelsPerUnit;
        const bool curvesOnlyAtEdges = shape.primitive == Primitive::Box || shape.primitive == Primitive::Torus;
        shapes.back().gloss =
            glm::smoothstep(kDullRadius, kGlossyRadius, (curvesOnlyAtEdges ? rounding : radius) * pixels);
        // Glass goes from far to near. The rest goes from high to low, so that hidden floor is never shaded.
        const float order = pass == Pass::Translucent ? pixelsPerUnit : -center.y;
        candidates.push_back(
            {index, pass, shape.primitive, glm::compMax(halfSize) * pixels, radius * pixels, rounding * pixels, order});
    }
    if (castsShadow) {
        const float pixels = scale * sun->PixelsPerUnit(center) * kShadowDetail;
        candidates.push_back({index, Pass::Shadow, shape.primitive, Median(halfSize) * pixels, radius * pixels,
                              rounding * pixels * kShadowEdgeDetail, 0});
    }
}

void ShapeBatches::FitBudget() {
    while (coarseness > 0 && Fits(Deal(AllowedError(coarseness - 1)), kRefiningShare)) --coarseness;
    while (!Fits(Deal(AllowedError(coarseness)))) ++coarseness;
}

FrameStats ShapeBatches::Deal(float allowedError) {
    const std::size_t meshCount = meshes.meshes.size();
    bins.resize(kPassCount * meshCount);
    for (auto& bin : bins) bin.clear();

    FrameStats cost;
    for (const Candidate& each : candidates) {
        if (each.extent <= allowedError) continue;
        const int mesh = meshes.Choose(each.primitive, each.radius / allowedError, each.rounding / allowedError);
        auto& bin = bins[static_cast<std::size_t>(each.pass) * meshCount + mesh];
        if (bin.empty()) ++cost.drawCalls;
        cost.triangles += meshes.meshes[mesh].triangleCount;
        bin.push_back(&each);
    }
    return cost;
}

void ShapeBatches::FillBatches() {
    instances.clear();
    batches.clear();
    const std::size_t meshCount = meshes.meshes.size();
    // Backward, so that the plain boxes, which floors are made of, come last.
    for (std::size_t i = bins.size(); i-- > 0;) {
        if (bins[i].empty()) continue;
        const Mesh& mesh = meshes.meshes[i % meshCount];
        batches.push_back({static_cast<Pass>(i / meshCount), &mesh, static_cast<int>(instances.size()),
                           static_cast<int>(bins[i].size())});
        std::ranges::stable_sort(bins[i], {}, &Candidate::order);
        for (const Candidate* each : bins[i]) {
            ShapeInstance& instance = instances.emplace_back(shapes[each->shape]);
            if (mesh.hasSharpEdges) instance.rounding = 0;
        }
    }
}

}  // namespace host
