/*
 * Draws a frame in two layers: the world goes into a target of limited size that is stretched over
 * the given framebuffer, then the UI goes on top at the screen's full size. Without a main camera
 * the world is plain black, and only the UI on the screen is drawn. The counts in `stats` start
 * afresh with each frame.
 */
#include "host/renderer.h"

#include <fmt/format.h>

#include "host/world/trails.h"
#include "platform/device/device.h"
#include "platform/graphics/camera.h"
#include "platform/log.h"

namespace host {

using namespace platform;

glm::ivec2 Renderer::WorldSizeFor(glm::ivec2 screenSize, float share) {
    // Shrinks both sides alike, so the shape stays. A screen of 1080 by 1920 has four times the
    // pixels allowed, and the root of a quarter halves each side to 540 by 960. A screen within
    // the limit keeps its size.
    const float scale =
        std::min(1.0f, std::sqrt(share * kWorldPixels / (static_cast<float>(screenSize.x) * screenSize.y)));
    return glm::max(glm::ivec2(glm::round(Vec2(screenSize) * scale)), 1);
}

void Renderer::Draw(GLuint framebuffer, float worldShare) {
    stats = {};
    const glm::ivec2 size(Device().screenWidth, Device().screenHeight);
    const glm::ivec2 worldSize = WorldSizeFor(size, worldShare);
    stats.worldWidth = worldSize.x;
    stats.worldHeight = worldSize.y;
    if (!world || world->Size() != worldSize) {
        world.reset();  // before the next one is made, so that the driver can use its memory again
        world.emplace(worldSize);
    }

    const Camera* camera = Camera::Main();
    const Color background = camera != nullptr ? camera->background : Rgb(0x000000);
    world->Bind();
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Blends colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const std::optional<Mat4> worldToClip =
        camera != nullptr ? std::optional(camera->ProjectionMatrix() * camera->ViewMatrix()) : std::nullopt;
    if (worldToClip) {
        const View view(*worldToClip, worldSize);
        shapes.Draw(view, camera->Position(), *world);
        DrawTrails(flats, view, camera->Position());
        flats.Flush();
    }

    world->Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, worldSize.x, worldSize.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);

    CollectUI(uiItems);
    flats.ShowWorld(*world, size);
    // The camera's matrix is used again with the screen's size, so UI that stands in the world is
    // not limited to the world's coarser pixels.
    if (worldToClip) ui.DrawInWorld(uiItems.world, View(*worldToClip, size));
    ui.DrawOnScreen(uiItems.screen, size);
    flats.Flush();

    if (const GLenum error = glGetError(); error != GL_NO_ERROR) LogError(fmt::format("OpenGL error {:#06x}", error));
}

}  // namespace host
