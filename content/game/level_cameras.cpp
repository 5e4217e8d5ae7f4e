#include "content/game/level_cameras.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/hud/parts.h"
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
/// As high as a block on the floor of a room reaches, in metres.
constexpr float kTallestBlock = 2.2f;
/// Between the room and the display, in UI units. It takes in the way that the camera trails its target.
constexpr float kDisplayMargin = 30;

/// From what `camera` looks at to where it stands, when it shows `width` of ground.
Vec3 Aim(VirtualCamera& camera, float width) {
    const float aspect = kReferenceResolution.x / kReferenceResolution.y;
    const float distance = width / 2 / (std::tan(glm::radians(camera.fieldOfView / 2)) * aspect);
    camera.Object().SetRotation(Euler({kPitch, 0, 0}));
    return -camera.Object().Forward() * distance;
}

/// 1 inside the room, falling to 0 once the player is `kLeanFadeOutside` out of its door.
float InsideShare(const Player& player) {
    const RoomBase& room = *player.CharactersRoom;
    // The room's forward leads out through its door.
    const float pastDoor = glm::dot(Flat(player.Position() - room.DoorPosition->Position()), room.Object().Forward());
    return Clamp01(1 - pastDoor / kLeanFadeOutside);
}

Vec3 LeanTowardDoor(const Player& player, float viewWidth) {
    const Vec3 toDoor = Flat(player.CharactersRoom->DoorPosition->Position() - player.Position());
    const Vec3 limit(std::min(kLeanLimit, kMostSidewaysLean * viewWidth / 2), 0, kLeanLimit);
    return glm::clamp(toDoor * kLean, -limit, limit) * InsideShare(player) + kForward * kHeadroom;
}

/// What the camera keeps clear of the display.
enum class Keep {
    /// The whole room, and the tutorial's mark in it.
    Room,
    /// Only the tutorial's mark in the room, and the player, who is outside it.
    MarkAndPlayer,
};

/// How far along the world's z the camera's target must move so that what it keeps, up to the height of a block, is
/// drawn between what the display covers at the top and at the bottom, and what the tutorial marks in the room leaves
/// its arrow room on either side; 0 when all of that already is. Where the room cannot all fit, the top is kept
/// clear, since the rows there are always up; where the mark and the player cannot, the player is kept.
float ShiftClearOfDisplay(const RoomBase& room, Vec2 roomSize, const Player& player, Vec3 target, Vec3 offset,
                          Keep what) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return 0;
    const Quat rotation = Euler({kPitch, 0, 0});
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float halfHeight = 1 / camera->ProjectionMatrix()[1][1];
    const float windowHeight = WindowSizeInUI().y;
    const float fromTop = hud::DisplayReachFromTop() + kDisplayMargin;
    const float fromBottom = hud::DisplayReachFromBottom() + kDisplayMargin;
    float least = std::numeric_limits<float>::lowest();
    float most = std::numeric_limits<float>::max();
    // A point is drawn lower as the camera moves along z: at height y once it has moved (y h b - a) / (y h f - u),
    // with a and b the point's offsets along the camera's up and forward, and u and f their z.
    const auto keep = [&](Vec3 point, float belowTop, float aboveBottom) {
        const Vec3 seen = point - (target + offset);
        const float a = glm::dot(seen, up);
        const float b = glm::dot(seen, forward);
        const auto shiftToHeight = [&](float height) {
            return (height * halfHeight * b - a) / (height * halfHeight * forward.z - up.z);
        };
        least = std::max(least, shiftToHeight(1 - 2 * belowTop / windowHeight));
        most = std::min(most, shiftToHeight(-1 + 2 * aboveBottom / windowHeight));
    };
    const Pose& pose = room.Object().WorldPose();
    const SceneObject* mark = hud::MarkedByThePointer();
    if (mark != nullptr) {
        const Vec3 local = glm::inverse(pose.rotation) * (mark->Position() - pose.position);
        if (std::abs(local.x) > roomSize.x / 2 || std::abs(local.z) > roomSize.y / 2) mark = nullptr;
    }
    const auto keepMark = [&](float reach) {
        keep(mark->Position() + kUp * kTallestBlock, fromTop + reach, 0);
        keep(mark->Position(), 0, fromBottom + reach);
    };
    if (what == Keep::MarkAndPlayer) {
        if (mark == nullptr) return 0;
        // Both clear of the display, with room for the arrow beside the mark if there is; else the player on the
        // screen at least, under the caption.
        for (const auto& [reach, margin] : {std::pair(hud::PointerReach(), fromBottom),
                                            {0.0f, fromBottom},
                                            {hud::PointerReach(), 0.0f},
                                            {0.0f, 0.0f}}) {
            least = std::numeric_limits<float>::lowest();
            most = std::numeric_limits<float>::max();
            keepMark(reach);
            keep(player.Position() + kUp * kTallestBlock, fromTop, 0);
            keep(player.Position(), 0, margin);
            if (least <= most) return std::clamp(0.0f, least, most);
        }
        return 0;
    }
    if (mark != nullptr) keepMark(hud::PointerReach());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local((corner & 1 ? 0.5f : -0.5f) * roomSize.x, corner & 2 ? kTallestBlock : 0,
                         (corner & 4 ? 0.5f : -0.5f) * roomSize.y);
        keep(pose.Apply(local), fromTop, fromBottom);
    }
    return least > most ? least : std::clamp(0.0f, least, most);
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
    const float viewWidth = glm::mix(kChoosingViewWidth, roomSize.x + kMarginRoundRoom, blend);
    playCamera->followOffset = Aim(*playCamera, viewWidth);
    const bool leans = player.HasEnteredRoom() && player.CharactersRoom;
    Vec3 target = player.Position() + (leans ? LeanTowardDoor(player, viewWidth) * blend : Vec3(0));
    if (leans) {
        const RoomBase& room = *player.CharactersRoom;
        const Vec3 offset = playCamera->followOffset;
        const float inside = InsideShare(player);
        // Outside its room the player still needs to see what the tutorial marks in it.
        const float shift =
            inside * ShiftClearOfDisplay(room, roomSize, player, target, offset, Keep::Room) +
            (1 - inside) * ShiftClearOfDisplay(room, roomSize, player, target, offset, Keep::MarkAndPlayer);
        target.z += shift * blend;
    }
    Object().SetPosition(target);
}

}  // namespace content
