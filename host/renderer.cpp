#include "host/renderer.h"

#include <fmt/format.h>

#include "host/world/trails.h"
#include "platform/device/device.h"
#include "platform/graphics/camera.h"
#include "platform/log.h"

namespace host {

using namespace platform;

const gl::RenderTarget& Renderer::Draw() {
    stats = {};
    const glm::ivec2 size(Device().screenWidth, Device().screenHeight);
    if (!target || target->Size() != size) target.emplace(size);

    const Camera* camera = Camera::Main();
    const Color background = camera != nullptr ? camera->background : Rgb(0x000000);
    target->Bind();
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    CollectUI(uiItems);
    if (camera != nullptr) {
        const View view(camera->ProjectionMatrix() * camera->ViewMatrix(), size);
        shapes.Draw(view, camera->Position(), *target);
        DrawTrails(flats, view, camera->Position());
        ui.DrawInWorld(uiItems.world, view);
    }
    ui.DrawOnScreen(uiItems.screen, size);
    flats.Flush();

    if (const GLenum error = glGetError(); error != GL_NO_ERROR) LogError(fmt::format("OpenGL error {:#06x}", error));
    return *target;
}

}  // namespace host
