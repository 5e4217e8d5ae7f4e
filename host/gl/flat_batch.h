#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/bitmap.h"
#include "host/frame_stats.h"
#include "host/gl/render_target.h"

namespace host {

struct FlatVertex {
    platform::Vec3 position;
    platform::Vec2 uv;
    platform::Color color;
};

/// Where a picture lies in the atlas.
struct AtlasRegion {
    platform::Vec2 bottomLeft;
    platform::Vec2 topRight;
};

/// What hides a polygon.
enum class Hiding {
    None,
    /// What is nearer in the bound framebuffer's depth.
    ByDepth,
    /// What is nearer in the world's depth, as `ShowWorld` gave it, drawn at a size of its own.
    ByWorld,
};

/// Draws unlit polygons in the order they come. All their pictures share one atlas, so one call draws them all.
class FlatBatch {
public:
    /// The most pixels that a picture may have along a side.
    static constexpr int kLargestPicture = 1024;

    /// Adds what it draws to `stats`.
    explicit FlatBatch(FrameStats& stats);

    /// Copies a picture into the atlas. A full atlas is emptied first, after drawing what waits for it.
    AtlasRegion Store(const Bitmap& picture);
    /// Grows each time the atlas is emptied, which voids every region.
    int AtlasGeneration() const { return atlasGeneration; }
    /// A place in the atlas that is always plain white.
    platform::Vec2 WhiteUv() const { return whiteUv; }

    /// The world that `Hiding::ByWorld` hides behind, and the size of the picture drawn over it. It must last as long
    /// as anything is drawn so.
    void ShowWorld(const gl::RenderTarget& world, glm::ivec2 pictureSize);
    /// Sets how the polygons that follow are drawn.
    void Begin(const platform::Mat4& toClip, Hiding hiding);
    /// The corners are those of a convex polygon, in order.
    void Add(std::span<const FlatVertex> corners);
    void Flush();

private:
    /// A row of the atlas, filled from the left with pictures of about its height.
    struct Shelf {
        int top;
        int height;
        int usedWidth;
    };

    void EmptyAtlas();
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);

    FrameStats& stats;
    gl::Program program;
    gl::Program hiddenByWorldProgram;
    gl::VertexArray vertexArray;
    gl::Buffer vertexBuffer;
    std::vector<FlatVertex> vertices;
    platform::Mat4 toClip{1};
    Hiding hiding = Hiding::None;
    const gl::RenderTarget* world = nullptr;
    glm::ivec2 pictureSize{1};

    gl::Texture atlas;
    int atlasSide = 0;
    int atlasGeneration = 0;
    std::vector<Shelf> shelves;
    platform::Vec2 whiteUv;
};

}  // namespace host
