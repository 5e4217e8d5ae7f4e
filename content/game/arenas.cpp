#include "content/game/arenas.h"

#include "content/effects.h"
#include "content/game/parts.h"
#include "content/models.h"
#include "platform/graphics/particles.h"
#include "platform/random.h"

using namespace platform;

namespace content {

namespace {

/// Beyond what any camera sees.
constexpr float kOutsideSize = 900;
constexpr float kOutsideDepth = 0.1f;

/// Scenery stands on a jittered grid of this pitch, in a belt of this width round the arena.
constexpr float kSceneryPitch = 6;
constexpr float kSceneryBelt = 22;
constexpr float kSceneryClearance = 2.6f;
constexpr float kSceneryDensity = 0.62f;

constexpr float kFacingCamera = 180;

/// How far behind its spawn point a gate stands.
constexpr float kGateSetback = 1.5f;

/// Plays the effect beside it for as long as the level lasts.
class PlayAtStart final : public Component {
private:
    void AtFirstFrame() override { GetComponent<ParticleSystem>()->Play(); }
};

Vec3 ReadPointInYard(const Json& json, const ArenaPlan& plan) {
    const Vec3 point = ReadFloorPoint(json);
    const Vec2 half = plan.yardSize / 2.0f;
    if (std::abs(point.x) >= half.x || std::abs(point.z) >= half.y) json.Fail("is outside the yard");
    return point;
}

void ReadProps(const Json& json, ArenaPlan& plan) {
    float solidWidth = 0;
    float scale = 1;
    json.Read("solid", solidWidth);
    json.Read("scale", scale);
    const Model& model = LoadModel(json["model"]);
    for (const Json& point : json["at"].Items()) {
        plan.props.push_back({&model, {ReadPointInYard(point, plan), Yaw(kFacingCamera), Vec3(scale)}, solidWidth});
    }
}

/// The yard's own walls: both ends, and the long sides wherever no room stands.
void AddFence(SceneObject& yard, const ArenaPlan& plan, float roomWidth) {
    const Vec2 half = plan.yardSize / 2.0f;
    const auto addWall = [&](Vec3 from, Vec3 to) { AddWall(yard, from, to, plan.colors.wall, plan.colors.wallTop); };
    for (const float sign : {-1.0f, 1.0f}) {
        const float end = half.y - kWallThickness / 2;
        addWall({sign * half.x, 0, -end}, {sign * half.x, 0, end});

        const float z = sign * half.y;
        const float reach = roomWidth / 2 + kWallThickness;
        float x = -half.x - kWallThickness / 2;
        for (const ArenaPlan::RoomPlace& room : plan.rooms) {
            if (room.isMirrored != (sign > 0)) continue;
            if (room.x - reach > x) addWall({x, 0, z}, {room.x - reach, 0, z});
            x = room.x + reach;
        }
        addWall({x, 0, z}, {half.x + kWallThickness / 2, 0, z});
    }
}

bool IsBuiltOn(Vec2 point, const ArenaPlan& plan, Vec2 roomSize) {
    const auto isWithin = [point](Vec2 center, Vec2 size) {
        return glm::all(glm::lessThan(glm::abs(point - center), size / 2.0f + kSceneryClearance));
    };
    return isWithin(Vec2(0), plan.yardSize) || std::ranges::any_of(plan.rooms, [&](const ArenaPlan::RoomPlace& room) {
               const float z = (plan.yardSize.y + roomSize.y) / 2;
               return isWithin({room.x, room.isMirrored ? z : -z}, roomSize);
           });
}

void AddSurroundings(SceneObject& yard, const ArenaPlan& plan, Vec2 roomSize) {
    const Pose ground{-kUp * (kOutsideDepth + 0.5f), kNoRotation, {kOutsideSize, 1, kOutsideSize}};
    AddShapes(yard.AddChild("Outside"), {{.pose = ground, .color = plan.colors.outside}}).castsShadows = false;

    // Its own generator, so that an arena looks the same in every match.
    Random random(plan.rooms.size());
    const Vec2 extent = plan.yardSize / 2.0f + Vec2(0, roomSize.y) + kSceneryBelt;
    const glm::ivec2 cells(extent / kSceneryPitch);
    for (int row = -cells.y; row <= cells.y; ++row) {
        for (int column = -cells.x; column <= cells.x; ++column) {
            const Vec2 point = (Vec2(column, row) + 0.35f * random.InsideUnitCircle()) * kSceneryPitch;
            if (random.Range(0.0f, 1.0f) > kSceneryDensity || IsBuiltOn(point, plan, roomSize)) continue;
            const Model& model = *plan.scenery[random.Range(0, static_cast<int>(plan.scenery.size()))];
            AddModelChild(yard, model)
                .SetLocalPose({{point.x, -kOutsideDepth, point.y},
                               Yaw(random.Range(0.0f, 360.0f)),
                               Vec3(random.Range(0.9f, 1.35f))});
        }
    }
}

}  // namespace

void ReadRecord(const Json& json, ArenaPlan& plan) {
    plan.yardSize = json["yardSize"].As<Vec2>();
    const Json colors = json["colors"];
    plan.colors = {colors["outside"].As<Color>(), colors["yard"].As<Color>(), colors["yardTiles"].As<Color>(),
                   colors["wall"].As<Color>(), colors["wallTop"].As<Color>()};
    for (const Json& room : json["rooms"].AtLeast(1)) {
        plan.rooms.push_back({room["x"].As<float>(), room["side"].OneOf<bool>({{"near", false}, {"far", true}})});
    }
    std::ranges::stable_sort(plan.rooms, {}, &ArenaPlan::RoomPlace::x);
    for (const Json& point : json["startPoints"].AtLeast(plan.rooms.size())) {
        plan.startPoints.push_back(ReadPointInYard(point, plan));
    }
    for (const Json& point : json["spawnPoints"].AtLeast(1)) plan.spawnPoints.push_back(ReadPointInYard(point, plan));
    plan.healingArea = ReadPointInYard(json["healingArea"], plan);
    for (const Json& props : json["props"].Items()) ReadProps(props, plan);
    for (const Json& model : json["scenery"].AtLeast(1)) plan.scenery.push_back(&LoadModel(model));

    // What every yard shows, so that a missing file stops the start.
    LoadModel("props/spawn_gate");
    LoadModel("props/healing_pad");
    EffectTemplate("heal_aura");
}

void AddYard(SceneObject& parent, const ArenaPlan& plan, Vec2 roomSize) {
    SceneObject& yard = parent.AddChild("Yard");
    AddFloor(yard, plan.yardSize, plan.colors.yard, plan.colors.yardTiles);
    AddFence(yard, plan, roomSize.x);
    AddSurroundings(yard, plan, roomSize);

    for (const ArenaPlan::Prop& prop : plan.props) {
        AddModelChild(yard, *prop.model).SetLocalPose(prop.pose);
        if (prop.solidWidth > 0) AddSolid(yard, prop.pose.position + kUp, {prop.solidWidth, 2, prop.solidWidth});
    }
    for (const Vec3& point : plan.spawnPoints) {
        const Vec3 inward = point.x > 0 ? -kRight : kRight;
        AddModelChild(yard, LoadModel("props/spawn_gate"), point - inward * kGateSetback)
            .SetLocalRotation(LookRotation(inward));
    }
    SceneObject& pad = AddModelChild(yard, LoadModel("props/healing_pad"), plan.healingArea);
    AddEffect(pad, "heal_aura");
    pad.Add<PlayAtStart>();
}

}  // namespace content
