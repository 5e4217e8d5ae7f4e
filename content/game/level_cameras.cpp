#include "content/game/level_cameras.h"

#include <cmath>

#include "framework/core/camera_service.h"
#include "game/arena/room.h"
#include "game/characters/character_kinds.h"
#include "platform/ui/canvas.h"

using namespace platform;
using namespace VelmoraGames;

namespace content {

namespace {

constexpr float kPitch = 55;
/// How much ground the play camera shows from side to side: about a room.
constexpr float kPlayViewWidth = 21;
constexpr float kReadyViewMargin = 6;

/// The play camera looks this fraction of the way from the player to its door, but never further than the limit.
constexpr float kLean = 0.38f;
constexpr float kLeanLimit = 8;

/// From what `camera` looks at to where it stands, when it shows `width` of ground.
Vec3 Aim(VirtualCamera& camera, float width) {
    const float aspect = kReferenceResolution.x / kReferenceResolution.y;
    const float distance = width / 2 / (std::tan(glm::radians(camera.fieldOfView / 2)) * aspect);
    camera.Object().SetRotation(Euler({kPitch, 0, 0}));
    return -camera.Object().Forward() * distance;
}

}  // namespace

void LevelCameras::WhenCreated() {
    const CameraService& cameras = *Velmora::GetService<CameraService>();
    VirtualCamera& ready = *cameras.gameReadyCamera;
    ready.Object().SetPosition(Aim(ready, arenaWidth + kReadyViewMargin));

    Object().SetPosition(player.Position());
    VirtualCamera& play = *cameras.gamePlayCamera;
    play.followOffset = Aim(play, kPlayViewWidth);
    play.follow = Object();
}

void LevelCameras::EachFrame() {
    Vec3 lean(0);
    if (player.HasEnteredRoom()) {
        lean = (player.CharactersRoom->DoorPosition->Position() - player.Position()) * kLean;
        if (glm::length(lean) > kLeanLimit) lean = glm::normalize(lean) * kLeanLimit;
    }
    Object().SetPosition(player.Position() + lean);
}

}  // namespace content
