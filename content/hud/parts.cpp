/*
 * Projects things of the world onto the screen UI and collects the areas that the display should
 * leave free. Solids and UI rectangles are both reduced to corner points, which are projected one
 * by one and enclosed in a box. The results depend on where the main camera is at the time of the
 * call, so they go stale once it moves.
 */
#include "content/hud/parts.h"

#include <array>
#include <limits>

#include "content/game/blocks.h"
#include "content/game/pads.h"
#include "framework/core/game_event.h"
#include "game/arena/room.h"
#include "game/arena/room_throwables_handler.h"
#include "game/arena/scene_level_handler.h"
#include "game/characters/character_kinds.h"
#include "platform/graphics/camera.h"

using namespace platform;

namespace content::hud {

Vec3 SeenAt(Vec3 worldPoint) {
    return {ScreenToUI(Vec2(Camera::Main()->WorldToScreenPoint(worldPoint))), 0};
}

namespace {

UIBox SeenRound(const std::array<Vec3, 8>& corners) {
    // Starts inside out, so that the first corner sets both ends. It takes `lowest()` because
    // `min()` of a float is a tiny positive number, which would be wrong for negative coordinates.
    UIBox box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : corners) {
        const Vec2 seen(SeenAt(corner));
        box.low = glm::min(box.low, seen);
        box.high = glm::max(box.high, seen);
    }
    return box;
}

}  // namespace

UIBox SeenRound(const Volume& volume) {
    const Vec3 half = volume.HalfBounds();
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the sides: 5 is binary 101, which gives +x, -y, +z.
        corners[corner] = volume.center + Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1) * half;
    }
    return SeenRound(corners);
}

UIBox SeenRound(const UIRect& rect) {
    const Pose& pose = rect.Object().WorldPose();
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // A rectangle has four corners, so the third bit is ignored and each is visited twice,
        // which does not change the box. Corner 6, like corner 2, gives the point (0, 1).
        corners[corner] = pose.Apply(Vec3(rect.PointAt(Vec2(corner & 1, (corner & 2) >> 1)), 0));
    }
    return SeenRound(corners);
}

const RoomBase* RoomOfThePlayer() {
    const Player* player = CurrentPlayer();
    return player != nullptr && player->HasEnteredRoom() ? player->CharactersRoom.Get() : nullptr;
}

// Empty until the player has a room, in which case the health bar's layout leaves the bar where it
// is.
std::vector<UIBox> KeptInView() {
    const RoomBase* room = RoomOfThePlayer();
    if (room == nullptr) return {};
    std::vector<UIBox> kept;
    // The blocks that wait to be fetched; those on the barricade are its door.
    for (const ThrowableObject* block : room->RoomThrowablesHandler->AvailableObjects()) {
        kept.push_back(SeenRound(DrawnBodyOf(*block)));
    }
    if (room->throwIndicator->Object().IsActive()) {
        kept.push_back(SeenRound(*room->throwIndicator->GetComponent<UIRect>()));
    }
    for (const PadHighlight* pad : room->Object().GetComponentsInChildren<PadHighlight>()) {
        for (const Text* price : pad->Object().GetComponentsInChildren<Text>()) {
            // A label without text shows no price, so it takes up no space to keep free.
            if (!price->text.empty()) kept.push_back(SeenRound(*price->GetComponent<UIRect>()));
        }
    }
    return kept;
}

// The returned reference points into the new listener, so it is valid only while `object` keeps
// that component.
Event<>& ResponseTo(GameEvent& event, SceneObject& object) {
    auto& listener = object.Add<GameEventListener>();
    listener.gameEvent = &event;
    return listener.response;
}

// The face fills the hood as its child, and `color` goes to the hood alone.
Image& AddPortrait(SceneObject& parent, const ui::Box& box, Color color) {
    Image& hood = ui::AddImage(parent, "hud/hood", box, color);
    ui::AddImage(hood.Object(), "hud/face", ui::Fill());
    return hood;
}

}  // namespace content::hud
