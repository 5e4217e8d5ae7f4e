#include "host/world/shadow_map.h"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace host {

using namespace platform;

namespace {

/// Shadows fall on what lies between these heights.
constexpr float kGroundHeight = 0;
constexpr float kCeilingHeight = 6;
/// Toward the horizon they end at this many times the depth of the ground in the middle of the picture.
constexpr float kReach = 1.8f;
/// How far toward the sun, and away from it, the map looks beyond what is in view.
constexpr float kDepthMargin = 30;
constexpr float kSizeStep = 1.12f;

/// The line of sight through a point of the picture, from the near plane to the far one.
struct Sightline {
    Sightline(const Mat4& clipToWorld, Vec2 point) {
        const Vec4 nearEnd = clipToWorld * Vec4(point, -1, 1);
        const Vec4 farEnd = clipToWorld * Vec4(point, 1, 1);
        from = Vec3(nearEnd) / nearEnd.w;
        to = Vec3(farEnd) / farEnd.w;
    }

    /// The fraction of its length at which it has come down to that height; all of it, if it never does.
    float Descent(float height) const {
        if (from.y <= height) return 0;
        return to.y < height ? (from.y - height) / (from.y - to.y) : 1;
    }

    Vec3 from;
    Vec3 to;
};

}  // namespace

int ShadowMap::SideFor(Vec2 screenSize) {
    constexpr float kSmallScreen = 1280;
    return std::max(screenSize.x, screenSize.y) <= kSmallScreen ? 1024 : 2048;
}

ShadowMap::ShadowMap(int side) : side(side) {
    gl::Allocate(depth, GL_DEPTH_COMPONENT24, glm::ivec2(side));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

View ShadowMap::Cover(const View& camera, Vec3 sunDirection) const {
    // Texels line up with z: a portrait view lies that way, and so do the walls whose shadows show most.
    const Mat4 worldToSun = glm::lookAtLH(Vec3(0), sunDirection, kForward);
    const Mat4 clipToWorld = glm::inverse(camera.WorldToClip());
    const float reach = kReach * Sightline(clipToWorld, {0, 0}).Descent(kGroundHeight);

    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Sightline line(clipToWorld, corner);
        for (const float height : {kGroundHeight, kCeilingHeight}) {
            const Vec3 point =
                worldToSun * Vec4(glm::mix(line.from, line.to, std::min(line.Descent(height), reach)), 1);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }

    const float needed = std::max(high.x - low.x, high.y - low.y);
    const float width = std::pow(kSizeStep, std::ceil(std::log(needed) / std::log(kSizeStep)));
    const float texel = width / side;
    const Vec2 corner = glm::round((Vec2(low + high) - width) / 2.0f / texel) * texel;
    const Mat4 projection = glm::orthoLH_NO(corner.x, corner.x + width, corner.y, corner.y + width,
                                            low.z - kDepthMargin, high.z + kDepthMargin);
    return {projection * worldToSun, Vec2(side)};
}

void ShadowMap::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, side, side);
}

void ShadowMap::BindForReading() const {
    glBindTexture(GL_TEXTURE_2D, depth);
}

}  // namespace host
