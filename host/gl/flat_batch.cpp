/*
 * Gathers coloured, textured polygons as triangles and draws them in one call for as long as their
 * transform and hiding stay the same. Pictures go into a shared atlas first, and the regions that
 * come back supply the `uv` of the vertices. `Begin` sets the state that the following `Add` calls
 * share; a change of that state, a full atlas or a new world first draws what is waiting. The last
 * polygons wait until someone calls `Flush`.
 */
#include "host/gl/flat_batch.h"

namespace host {

using namespace platform;

namespace {

// An upper limit: the constructor takes less where the driver's largest texture is smaller.
constexpr int kAtlasSide = 4096;
/// Each picture's rim is repeated this far outward, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;
/// A shelf takes pictures down to this fraction of its height.
constexpr float kShelfFit = 0.7f;

constexpr std::string_view kVertexShader = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 atlasPosition;
out vec4 tint;

void main() {
    atlasPosition = uv;
    tint = vec4(color.rgb * color.a, color.a);
    gl_Position = toClip * vec4(position, 1.0);
}
)glsl";

/// `HIDDEN_BY_WORLD` compares with the world's depth, which may have fewer pixels than the picture, so that each of
/// its texels spans several of the picture's. What lies on a surface of the world, and so is as deep as the surface
/// one texel away, is let through.
constexpr std::string_view kFragmentShader = R"glsl(
in vec2 atlasPosition;
in vec4 tint;
uniform sampler2D atlas;
#ifdef HIDDEN_BY_WORLD
uniform highp sampler2DShadow worldDepth;
uniform vec2 pictureSize;
uniform float pixelsPerTexel;
#endif
out vec4 result;

void main() {
    result = texture(atlas, atlasPosition) * tint;
#ifdef HIDDEN_BY_WORLD
    float depth = gl_FragCoord.z - fwidth(gl_FragCoord.z) * (pixelsPerTexel + 1.0);
    result *= texture(worldDepth, vec3(gl_FragCoord.xy / pictureSize, depth));
#endif
}
)glsl";

/// The texture unit of the world's depth; the atlas has the first.
constexpr int kWorldDepthUnit = 1;

/// Also multiplies colours by their opacity, so that filtering leaves no dark fringes.
Bitmap Padded(const Bitmap& picture) {
    Bitmap padded(picture.width + 2 * kPadding, picture.height + 2 * kPadding);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            // Clamping repeats the rim: with a padding of 2, x = 0, 1 and 2 all read column 0 of
            // the picture.
            const Pixel pixel = picture.At(std::clamp(x - kPadding, 0, picture.width - 1),
                                           std::clamp(y - kPadding, 0, picture.height - 1));
            // The product needs more than 8 bits, hence the `ivec3`: a red of 200 at opacity 128
            // is 25600 / 255 = 100.
            padded.At(x, y) = Pixel(glm::ivec3(pixel) * int{pixel.a} / 255, pixel.a);
        }
    }
    return padded;
}

}  // namespace

FlatBatch::FlatBatch(FrameStats& stats)
    : stats(stats),
      program(kVertexShader, kFragmentShader),
      hiddenByWorldProgram(kVertexShader, kFragmentShader, "#define HIDDEN_BY_WORLD") {
    // The vertex array remembers these attributes together with the buffer bound now, so `Flush`
    // can refill that buffer without describing them again.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    gl::PointAttribute(0, 3, sizeof(FlatVertex), offsetof(FlatVertex, position));
    gl::PointAttribute(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    gl::PointAttribute(2, 4, sizeof(FlatVertex), offsetof(FlatVertex, color));

    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &atlasSide);
    atlasSide = std::min(atlasSide, kAtlasSide);
    gl::Allocate(atlas, GL_RGBA8, glm::ivec2(atlasSide));
    EmptyAtlas();
}

AtlasRegion FlatBatch::Store(const Bitmap& picture) {
    const Bitmap padded = Padded(picture);
    const glm::ivec2 size(padded.width, padded.height);
    std::optional<glm::ivec2> corner = Allocate(size);
    if (!corner) {
        // Waiting vertices still point at the old pictures, so they must be drawn before new ones
        // overwrite the atlas.
        Flush();
        EmptyAtlas();
        corner = Allocate(size).value();
    }
    glBindTexture(GL_TEXTURE_2D, atlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.pixels.data());
    const Vec2 topLeft = *corner + kPadding;
    const auto side = static_cast<float>(atlasSide);
    // Row 0 is a picture's top, so its bottom has the larger v: a 10 x 20 picture stored at corner
    // (0, 0) runs from (2, 22) to (12, 2) before the division.
    return {(topLeft + Vec2(0, picture.height)) / side, (topLeft + Vec2(picture.width, 0)) / side};
}

void FlatBatch::EmptyAtlas() {
    shelves.clear();
    ++atlasGeneration;
    Bitmap white(1, 1);
    white.At(0, 0) = Pixel(255);
    // The shelves are already cleared, so this `Store` finds room and does not come back here. The
    // point lies where four texels meet, and the repeated rim makes all four white.
    whiteUv = Store(white).bottomLeft;
}

std::optional<glm::ivec2> FlatBatch::Allocate(glm::ivec2 size) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
        // A shelf 100 high takes heights from 70 to 100; a picture 40 high would waste too much of
        // it and looks further.
        return size.y <= each.height && size.y >= kShelfFit * each.height && each.usedWidth + size.x <= atlasSide;
    });
    if (shelf == shelves.end()) {
        // Shelves are stacked without gaps and appended in order, so free space begins where the
        // last one ends.
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + size.y > atlasSide) return std::nullopt;
        shelf = shelves.insert(shelf, {top, size.y, 0});
    }
    shelf->usedWidth += size.x;
    return glm::ivec2(shelf->usedWidth - size.x, shelf->top);
}

void FlatBatch::ShowWorld(const gl::RenderTarget& newWorld, glm::ivec2 newPictureSize) {
    Flush();
    world = &newWorld;
    pictureSize = newPictureSize;
}

void FlatBatch::Begin(const Mat4& newToClip, Hiding newHiding) {
    // `Flush` reads both fields, so it has to run before they change.
    if (newToClip != toClip || newHiding != hiding) Flush();
    toClip = newToClip;
    hiding = newHiding;
}

void FlatBatch::Add(std::span<const FlatVertex> corners) {
    // Cuts the polygon into a fan around its first corner: four corners give 0 1 2 and 0 2 3.
    // Fewer than three add nothing.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        vertices.insert(vertices.end(), {corners[0], corners[i - 1], corners[i]});
    }
}

void FlatBatch::Flush() {
    if (vertices.empty()) return;
    // Before any `ShowWorld`, `ByWorld` falls back to the plain program and nothing hides the
    // polygons.
    const bool isHiddenByWorld = hiding == Hiding::ByWorld && world != nullptr;
    const gl::Program& used = isHiddenByWorld ? hiddenByWorldProgram : program;
    used.Use();
    used.Set("toClip", toClip);
    if (isHiddenByWorld) {
        glActiveTexture(GL_TEXTURE0 + kWorldDepthUnit);
        glBindTexture(GL_TEXTURE_2D, world->Depth());
        // Back to the first unit, where the atlas is bound below and in `Store`. The `atlas`
        // sampler is not set because uniforms start at 0.
        glActiveTexture(GL_TEXTURE0);
        used.Set("worldDepth", kWorldDepthUnit);
        used.Set("pictureSize", Vec2(pictureSize));
        // A picture 1920 pixels across over a world of 960 gives 2.
        used.Set("pixelsPerTexel", static_cast<float>(pictureSize.x) / static_cast<float>(world->Size().x));
    }
    glBindTexture(GL_TEXTURE_2D, atlas);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    gl::Upload(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
    (hiding == Hiding::ByDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // These polygons leave the depth buffer as it was, so they do not hide one another. Writing is
    // turned on again afterwards, since the mask would also stop a later clearing of depth.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(vertices.size() / 3);
    vertices.clear();
}

}  // namespace host
