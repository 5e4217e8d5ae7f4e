#include "content/game/level_cameras.h"

#include <algorithm>
#include <cmath>

#include "framework/core/camera_service.h"
#include "game/arena/room.h"
#include "game/characters/character_kinds.h"
#include "platform/time/clock.h"
#include "platform/ui/canvas.h"

using namespace platform;
using namespace VelmoraGames;

namespace content {

namespace {

constexpr float kPitch = 57;
/// A long lens, so that the near end of a room fits the screen as well as the far end.
constexpr float kPlayFieldOfView = 30;

// How much ground is shown from side to side.
constexpr float kChoosingViewWidth = 40;
constexpr float kMarginRoundArena = 13;
constexpr float kMarginRoundRoom = 3;

constexpr float kSettleTime = 1.2f;

/// In its room, the play camera looks this fraction of the way from the player to its door, along each axis, up to
/// the limits: across the screen a share of half the ground in view, so that the player stays well inside it.
const Vec3 kLean{0.85f, 0, 0.62f};
constexpr float kLeanLimit = 9.5f;
constexpr float kMostSidewaysLean = 0.45f;
/// Metres past its door over which the lean fades away: outside, the camera keeps to the player.
constexpr float kLeanFadeOutside = 3;
/// It also looks this much further up the screen, since the display covers the top.
constexpr float kHeadroom = 2.5f;

/// From what `camera` looks at to where it stands, when it shows `width` of ground.
Vec3 Aim(VirtualCamera& camera, float width) {
    const float aspect = kReferenceResolution.x / kReferenceResolution.y;
    const float distance = width / 2 / (std::tan(glm::radians(camera.fieldOfView / 2)) * aspect);
    camera.Object().SetRotation(Euler({kPitch, 0, 0}));
    return -camera.Object().Forward() * distance;
}

Vec3 LeanTowardDoor(const Player& player, float viewWidth) {
    const RoomBase& room = *player.CharactersRoom;
    const Vec3 toDoor = Flat(room.DoorPosition->Position() - player.Position());
    // The room's forward leads out through its door.
    const float pastDoor = -glm::dot(toDoor, room.Object().Forward());
    const float share = Clamp01(1 - pastDoor / kLeanFadeOutside);
    const Vec3 limit(std::min(kLeanLimit, kMostSidewaysLean * viewWidth / 2), 0, kLeanLimit);
    return glm::clamp(toDoor * kLean, -limit, limit) * share + kForward * kHeadroom;
}

}  // namespace

void LevelCameras::WhenCreated() {
    const CameraService& cameras = *Velmora::GetService<CameraService>();
    VirtualCamera& ready = *cameras.GameReadyCamera;
    ready.Object().SetPosition(Aim(ready, arenaWidth + kMarginRoundArena));

    playCamera = cameras.GamePlayCamera;
    playCamera->fieldOfView = kPlayFieldOfView;
    playCamera->follow = Object();
    Frame();
}

void LevelCameras::EachFrame() {
    if (player.HasEnteredRoom()) settled = Clamp01(settled + FrameTime() / kSettleTime);
    Frame();
}

void LevelCameras::Frame() {
    const float blend = glm::smoothstep(0.0f, 1.0f, settled);
    const float viewWidth = glm::mix(kChoosingViewWidth, roomWidth + kMarginRoundRoom, blend);
    playCamera->followOffset = Aim(*playCamera, viewWidth);
    const bool leans = player.HasEnteredRoom() && player.CharactersRoom;
    Object().SetPosition(player.Position() + (leans ? LeanTowardDoor(player, viewWidth) * blend : Vec3(0)));
}

}  // namespace content
