#include "content/hud/parts.h"

#include "framework/core/game_event.h"
#include "platform/graphics/camera.h"

using namespace platform;

namespace content::hud {

Vec3 SeenAt(Vec3 worldPoint) {
    return {ScreenToUI(Vec2(Camera::Main()->WorldToScreenPoint(worldPoint))), 0};
}

Event<>& ResponseTo(GameEvent& event, SceneObject& object) {
    auto& listener = object.Add<GameEventListener>();
    listener.gameEvent = &event;
    return listener.response;
}

Image& AddPortrait(SceneObject& parent, const ui::Box& box, Color color) {
    Image& hood = ui::AddImage(parent, "hud/hood", box, color);
    ui::AddImage(hood.Object(), "hud/face", ui::Fill());
    return hood;
}

}  // namespace content::hud
