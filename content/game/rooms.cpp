#include "content/game/rooms.h"

#include <numeric>
#include <optional>
#include <tuple>

#include <fmt/format.h>

#include "content/assets.h"
#include "content/game/pads.h"
#include "content/game/parts.h"
#include "content/game/tuning.h"
#include "content/models.h"
#include "content/ui/widgets.h"
#include "game/ai/helper_fsm.h"
#include "game/ai/nav_mesh_controllers.h"
#include "game/arena/barricade.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_selection_handler.h"
#include "game/arena/room_targets.h"
#include "game/arena/room_throwables_handler.h"
#include "game/characters/projectiles.h"

using namespace platform;

namespace content {

namespace {

// An opponent does nothing else until five blocks are up, and then nothing else until it has built six times.
constexpr std::size_t kBlocksUpFirst = 5;
constexpr std::size_t kFewestBlocks = 7;
constexpr std::size_t kFewestBuildSpots = 6;
constexpr std::size_t kFewestHelperPosts = 4;

constexpr float kGatePostWidth = 1.2f;
constexpr float kVolumeHeight = 4;
/// How far out from the door a building may stand that guards it, as a trap does.
constexpr float kDoorstepDepth = 4;
/// A character claims a room, and the boss counts as inside it, this far past the door.
constexpr float kThreshold = 2;

/// A body's middle picks a block up once it is this near the block's middle along each floor axis.
const Vec2 kPickUpReach{kPickUpSize.x / 2 + kContestantRadius, kPickUpSize.z / 2 + kContestantRadius};
/// How far to the side of the straight line a person may walk when it heads for a block that an arrow points at.
constexpr float kAimSlack = 0.75f;

const Color kUnclaimedAccent = Rgb(0xC9CCDD);
/// How much of its owner's colour a floor takes.
constexpr float kFloorTint = 0.38f;
constexpr float kPaintTime = 0.5f;

// The arrows that invite into an empty room slide to and fro between these distances from its door.
constexpr float kInvitationFar = 2.6f;
constexpr float kInvitationNear = 1.2f;
constexpr float kInvitationTime = 0.45f;

float DoorwayWidth(const RoomPlan& plan) {
    return kColumnSpacing * static_cast<float>(plan.columns);
}

Vec3 ReadPointInside(const Json& json, const RoomPlan& plan) {
    const Vec3 point = ReadFloorPoint(json);
    if (std::abs(point.x) >= plan.size.x / 2 || std::abs(point.z) >= plan.size.y / 2) json.Fail("is outside the room");
    return point;
}

std::vector<Vec3> ReadPointsInside(const Json& list, std::size_t atLeast, const RoomPlan& plan) {
    std::vector<Vec3> points;
    for (const Json& item : list.AtLeast(atLeast)) points.push_back(ReadPointInside(item, plan));
    return points;
}

/// A spot serves whoever stands on it, so nothing else that is walked to may lie on one.
void RequireClearOfSpots(const Json& json, Vec3 point, const RoomPlan& plan,
                         const char* problem = "is too near a build spot") {
    for (const RoomPlan::BuildSpot& spot : plan.buildSpots) {
        const Vec3 gap = glm::abs(spot.position - point);
        if (std::max(gap.x, gap.z) < kPadSize) json.Fail(problem);
    }
}

/// A helper stops well short of its post, on the side that it comes from, and would hide a pad's price there.
void RequireStandClearOfSpots(const Json& json, const RoomPlan& plan) {
    const Vec3 post = ReadFloorPoint(json);
    for (const RoomPlan::BuildSpot& spot : plan.buildSpots) {
        if (!spot.building->sellsHelpers) continue;
        const Vec3 stand = post + Direction(post, spot.site) * HelperFSMController::kPostRange;
        RequireClearOfSpots(json, stand, plan, "makes its helper stop on a build spot, on the way from the platform");
    }
}

RoomPlan::BuildSpot ReadBuildSpot(const Json& json, const RoomPlan& plan) {
    float facing = 0;
    json.Read("facing", facing);
    RoomPlan::BuildSpot spot{.building = &LoadRecord<BuildingRecord>(json["building"]),
                             .position = ReadPointInside(json["at"], plan),
                             .facing = Yaw(facing)};
    RequireClearOfSpots(json["at"], spot.position, plan);
    const std::optional<Json> site = json.Find("site");
    spot.site = site ? ReadFloorPoint(*site) : spot.position - spot.facing * kForward * spot.building->setback;
    if (site) {
        const Vec2 half = plan.size / 2.0f;
        const bool isInside = std::abs(spot.site.x) < half.x && std::abs(spot.site.z) < half.y;
        const bool isOnDoorstep = std::abs(spot.site.x) <= DoorwayWidth(plan) / 2 && spot.site.z >= half.y &&
                                  spot.site.z <= half.y + kDoorstepDepth;
        if (!isInside && !isOnDoorstep) site->Fail("is neither in the room nor on its doorstep");
    }
    return spot;
}

/// The fraction of the way from `from` to `to` at which a walk enters the box of half size `half` about `center`, if
/// it does.
std::optional<float> EntryAlongWalk(Vec3 from, Vec3 to, Vec3 center, Vec2 half) {
    float enter = 0;
    float leave = 1;
    for (const auto& [start, way, low, high] :
         {std::tuple(from.x, to.x - from.x, center.x - half.x, center.x + half.x),
          std::tuple(from.z, to.z - from.z, center.z - half.y, center.z + half.y)}) {
        if (way == 0) {
            if (start <= low || start >= high) return std::nullopt;
            continue;
        }
        const float a = (low - start) / way;
        const float b = (high - start) / way;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter >= leave) return std::nullopt;
    }
    return enter;
}

/// Something in a room that a person walks up to, and that serves whoever comes onto it on the way to another: a
/// block, which its reach picks up, or a pad, which serves once a body's middle is on it.
struct WalkTarget {
    Vec3 point;
    Vec2 reach;
    Json field;            ///< Where the room's file places it.
    std::string name;      ///< How a message names it.
    std::size_t spot = 0;  ///< The build spot that brings a pad.
    bool isPad = false;
    bool isLater = false;  ///< A pad of a building, which takes the place of its spot's own pad.

    bool IsThereWith(const WalkTarget& other) const {
        return !isPad || !other.isPad || spot != other.spot || isLater == other.isLater;
    }
};

std::vector<WalkTarget> WalkTargets(const RoomPlan& plan) {
    const Json& file = *plan.file;
    std::vector<WalkTarget> targets;
    const std::vector<Json> blocks = file["blockSpawnPoints"].Items();
    for (std::size_t i = 0; i < plan.blockSpawnPoints.size(); ++i) {
        targets.push_back({plan.blockSpawnPoints[i], kPickUpReach, blocks[i], fmt::format("blockSpawnPoints[{}]", i)});
    }
    const std::vector<Json> spots = file["buildSpots"].Items();
    const Vec2 onPad(kPadSize / 2);
    for (std::size_t i = 0; i < plan.buildSpots.size(); ++i) {
        const RoomPlan::BuildSpot& spot = plan.buildSpots[i];
        targets.push_back({spot.position, onPad, spots[i]["at"], fmt::format("buildSpots[{}].at", i), i, true});
        for (std::size_t j = 0; j < spot.building->pads.size(); ++j) {
            targets.push_back({spot.site + spot.facing * spot.building->pads[j], onPad, spots[i],
                               fmt::format("buildSpots[{}]'s building's pad {}", i, j), i, true, true});
        }
    }
    return targets;
}

}  // namespace

void RequireWalksClear(const RoomPlan& plan, float throwRadius) {
    // A walk starts where a throw leaves one: at the door, or on the rim of the throwing half circle on the side of
    // the blocks, which stand within this angle of the room's middle line as seen from the door.
    constexpr int kRimSpread = 30;
    constexpr int kRimStep = 10;
    std::vector<Vec3> starts{plan.Door()};
    for (int angle = -kRimSpread; angle <= kRimSpread; angle += kRimStep) {
        const float turn = glm::radians(static_cast<float>(angle));
        starts.push_back(plan.Door() + throwRadius * Vec3(std::sin(turn), 0, -std::cos(turn)));
    }
    const std::vector<WalkTarget> targets = WalkTargets(plan);
    for (const WalkTarget& target : targets) {
        for (const WalkTarget& other : targets) {
            if (&other == &target || !other.IsThereWith(target)) continue;
            for (const Vec3& start : starts) {
                const float reached = EntryAlongWalk(start, target.point, target.point, target.reach).value_or(0);
                const auto touched = EntryAlongWalk(start, target.point, other.point, other.reach + kAimSlack);
                if (!touched || *touched > reached) continue;
                other.field.Fail(std::string(other.isLater ? "brings a pad that lies" : "lies") +
                                 " on the walk from the throwing half circle to " + target.name);
            }
        }
    }
}

namespace {

void ReadBlocks(const Json& json, RoomPlan& plan) {
    for (const Json& block : json["blocks"].AtLeast(1)) plan.blocks.push_back(&LoadRecord<BlockRecord>(block));
    for (const Json& entry : json["firstSpawnSizes"].AtLeast(kFewestBlocks)) {
        const SnapSize size = plan.firstSpawnSizes.emplace_back(ReadSnapSize(entry));
        if (std::ranges::count(plan.blocks, size, &BlockRecord::size) == 0) entry.Fail("no listed block has this size");
    }
    plan.blockSpawnPoints = ReadPointsInside(json["blockSpawnPoints"], plan.firstSpawnSizes.size(), plan);
}

/// How many slots the first blocks to go up can cover, at most.
int SlotsForFirstBlocks(const RoomPlan& plan) {
    std::vector<int> areas;
    for (const SnapSize size : plan.firstSpawnSizes) areas.push_back(ColumnsOf(size) * SlotsOf(size));
    std::ranges::sort(areas, std::greater());
    return std::accumulate(areas.begin(), areas.begin() + kBlocksUpFirst, 0);
}

/// The floor and the walls, which take their owner's colour when the room is claimed.
void AddShell(SceneObject& room, const RoomSetting& setting, RoomSelectionHandler& selection) {
    const Vec2 half = setting.plan.size / 2.0f;
    SceneObject& floor = AddFloor(room, setting.plan.size, kWhite, Rgb(0xECECF2));

    SceneObject& walls = room.AddChild("Walls");
    const auto addWall = [&](Vec2 from, Vec2 to) {
        AddWall(walls, {from.x, 0, from.y}, {to.x, 0, to.y}, setting.colors.wall, kWhite);
    };
    const float post = (DoorwayWidth(setting.plan) + kGatePostWidth) / 2;
    const float corner = half.x + kWallThickness;
    const float side = half.x + kWallThickness / 2;
    addWall({-corner, -half.y}, {corner, -half.y});
    for (const float sign : {-1.0f, 1.0f}) {
        addWall({sign * side, kWallThickness / 2 - half.y}, {sign * side, half.y - kWallThickness / 2});
        addWall({sign * post, half.y}, {sign * corner, half.y});
        SceneObject& gatePost = AddModelChild(walls, *setting.plan.gatePost, {sign * post, 0, half.y});
        AddSolid(gatePost, kUp, {kGatePostWidth, 2, kGatePostWidth});
    }

    const auto paint = [&floor, &walls](Color accent) {
        Paint(walls, accent);
        Paint(floor, glm::mix(kWhite, accent, kFloorTint));
    };
    paint(kUnclaimedAccent);
    selection.OnEnteredEmptyRoom.Add(&room, [&room, paint](CharacterBase& owner) {
        const Color accent = AccentOf(owner.Object());
        tween::Value(
            room, [] { return 0.0f; }, 1, kPaintTime, [=](float t) { paint(glm::mix(kUnclaimedAccent, accent, t)); });
    });
}

void AddInvitation(SceneObject& room, const RoomPlan& plan, RoomSelectionHandler& selection) {
    const auto outside = [&plan](float distance) { return plan.Door() + Vec3(0, kRoadHeight, distance); };
    SceneObject& arrows = AddModelChild(room, LoadModel("props/invitation"), outside(kInvitationFar));
    tween::LocalMove(arrows, outside(kInvitationNear), kInvitationTime).SetLoops(kLoopForever, LoopType::Yoyo);
    selection.OnEnteredEmptyRoom.Add(&room, [&arrows](CharacterBase&) {
        tween::Stop(arrows);
        arrows.SetActive(false);
    });
}

void AddVolumes(SceneObject& room, const RoomSetting& setting, RoomSelectionHandler& selection) {
    const Vec3 center(0, kVolumeHeight / 2, -kThreshold / 2);
    const Vec3 size(setting.plan.size.x, kVolumeHeight, setting.plan.size.y - kThreshold);
    AddTrigger(room, center, size, layers::kContestant);

    // Narrower, so that the boss does not count as inside when it leans on a wall.
    SceneObject& bossVolume = room.AddChild("Boss volume");
    AddTrigger(bossVolume, center, size - Vec3(2, 0, 2), kEnemyLayer);
    bossVolume.Add<RoomBossHandler>();

    auto& modifier = room.AddChild("Claimed ground").Add<NavModifierVolume>();
    modifier.center = {0, 0, center.z};
    modifier.size = size;
    modifier.Object().SetActive(false);
    selection.navMeshModifierVolume = &modifier.Object();
    selection.navMeshAreaController = setting.navigation;
}

void AddBarricade(SceneObject& room, const RoomPlan& plan) {
    auto& barricade = room.Add<RoomBarricade>();
    for (int i = 0; i < plan.columns; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) * kColumnSpacing - DoorwayWidth(plan) / 2;
        auto& column = room.AddChild("Column", plan.Door() + kRight * x).Add<SnapPoint>();
        for (int slot = 0; slot < RoomBarricade::kSlotsPerColumn; ++slot) {
            const Vec3 position = kUp * (static_cast<float>(slot) + 0.5f) * kSlotHeight;
            column.snapPoints.push_back(
                &column.Object().AddChild("Slot " + std::to_string(slot), position).Add<SnapPointTransform>());
        }
        if (!barricade.snapPoints.empty()) barricade.snapPoints.back()->nextSnapPoint = &column;
        barricade.snapPoints.push_back(&column);
    }
}

void AddBlockSupply(SceneObject& room, const RoomPlan& plan) {
    auto& supply = room.Add<RoomThrowablesHandler>();
    supply.firstSpawnSizes = plan.firstSpawnSizes;
    for (const BlockRecord* block : plan.blocks) {
        supply.throwableObjects.insert(supply.throwableObjects.end(), block->sources.begin(), block->sources.end());
    }
    for (const Vec3& point : plan.blockSpawnPoints) {
        AddModelChild(room, LoadModel("props/block_mat"), point);
        SceneObject& object = room.AddChild("Block spawn", point + kUp * (kSlotHeight / 2));
        supply.spawnPoints.push_back(&object.Add<ThrowableSpawnPoint>());
    }
}

void AddBuildSpots(SceneObject& room, const RoomPlan& plan) {
    room.Add<RoomUpgradableHandler>().upgradableParent = &room.AddChild("Buildings");
    auto& handler = room.Add<RoomBuildableHandler>();
    for (const RoomPlan::BuildSpot& entry : plan.buildSpots) {
        BuildableObjectBase& spot = entry.building->design->AddBuilder(room.AddChild("Build spot", entry.position));
        AddBuildPad(spot);
        // In the world, not the room: in a mirrored room the spot turns its building round by itself.
        spot.spawnPosition = &room.AddChild("Site", entry.site);
        spot.spawnPosition->SetRotation(entry.facing);
        handler.BuildableObjectBases.push_back(&spot);
    }
}

std::vector<SceneObject*> AddPoints(SceneObject& room, const std::string& name, const std::vector<Vec3>& points) {
    std::vector<SceneObject*> objects;
    for (const Vec3& point : points) objects.push_back(&room.AddChild(name, point));
    return objects;
}

}  // namespace

void ReadRecord(const Json& json, RoomPlan& plan) {
    plan.file = json;
    plan.size = json["size"].As<Vec2>();
    ReadPositive(json, "columns", plan.columns);
    json.Require(DoorwayWidth(plan) + 2 * kGatePostWidth <= plan.size.x, "columns", "do not fit the room's width");
    plan.gatePost = &LoadModel(json["gatePost"]);
    ReadBlocks(json, plan);
    json.Require(plan.columns * RoomBarricade::kSlotsPerColumn >= SlotsForFirstBlocks(plan), "columns",
                 "must hold the five largest blocks, or an opponent could throw for ever");
    for (const Json& spot : json["buildSpots"].AtLeast(kFewestBuildSpots)) {
        plan.buildSpots.push_back(ReadBuildSpot(spot, plan));
    }
    plan.defendPoints = ReadPointsInside(json["defendPoints"], 1, plan);
    plan.helperPosts = ReadPointsInside(json["helperPosts"], kFewestHelperPosts, plan);
    for (const Json& post : json["helperPosts"].Items()) RequireStandClearOfSpots(post, plan);
    for (const char* key : {"blockSpawnPoints", "defendPoints"}) {
        for (const Json& point : json[key].Items()) RequireClearOfSpots(point, ReadFloorPoint(point), plan);
    }

    // What every room shows, so that a missing file stops the start.
    LoadModel("props/invitation");
    LoadModel("props/block_mat");
}

RoomBase& AddRoom(SceneObject& parent, Vec3 center, bool isMirrored, const RoomSetting& setting) {
    const RoomPlan& plan = setting.plan;
    SceneObject& object = parent.AddChild("Room", center);
    object.SetLocalRotation(Yaw(isMirrored ? 180 : 0));

    auto& room = object.Add<RoomBase>();
    room.IsReverse = isMirrored;
    room.DoorPosition = &object.AddChild("Door", plan.Door());
    // The half of the throwing circle that lies inside the room.
    const Vec2 zone(2 * setting.throwRadius, setting.throwRadius);
    SceneObject& zoneCanvas = AddFloorCanvas(object, plan.Door() - kForward * (zone.y / 2), zone, 0);
    room.throwIndicator = &ui::AddImage(zoneCanvas, "ui/throw_zone", ui::Fill());

    auto& selection = object.Add<RoomSelectionHandler>();
    AddShell(object, setting, selection);
    AddInvitation(object, plan, selection);
    AddVolumes(object, setting, selection);
    AddBarricade(object, plan);
    AddBlockSupply(object, plan);
    AddBuildSpots(object, plan);
    object.Add<RoomTargets>().DefendPoints = AddPoints(object, "Defend point", plan.defendPoints);
    object.Add<RoomHelperHandler>().helperPositions = AddPoints(object, "Helper post", plan.helperPosts);
    return room;
}

}  // namespace content
