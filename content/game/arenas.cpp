/*
 * Reads an arena's plan from JSON and builds its yard: ground, roads, fence, props, gates, the
 * healing pad and the scenery outside. Reading goes first through the yard's size, since later
 * points are checked against it, and leaves the rooms sorted by x, which the fence relies on.
 * `AddYard` then hands one random generator to the ground and afterwards to the surroundings, so
 * the number and order of draws decide how the arena looks. Roads, landmarks and rooms become
 * plots, and the scattering step skips points that fall on them.
 */
#include "content/game/arenas.h"

#include "content/effects.h"
#include "content/game/parts.h"
#include "content/models.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/particles.h"
#include "platform/random.h"

using namespace platform;

namespace content {

namespace {

/// Beyond what any camera sees.
constexpr float kOutsideSize = 900;
// The outside ground runs on beneath the yard too, so it is lowered by this much to keep the two
// surfaces apart.
constexpr float kOutsideDepth = 0.1f;

/// Things scattered on a jittered grid.
struct Scatter {
    // Between neighbouring points. Jitter moves a point by up to 0.35 of this, so at a pitch of 4
    // two neighbours stay at least 1.2 apart.
    float pitch;
    float density;    ///< The share of the grid's points that get one.
    float clearance;  ///< What they keep from roads, walls and props.
    float mostTurn;   ///< Degrees, either way, from facing the camera.
};
constexpr Scatter kGroundCover{4, 0.6f, 1.2f, 60};
constexpr Scatter kScenery{6, 0.62f, 2.6f, 180};
/// How far from the walls there is scenery.
const Vec2 kSceneryBelt{22, 38};

constexpr float kRoadWidth = 5;
/// What a gate, the healing area or a prop keeps free of ground cover.
const Vec2 kLandmarkSize{6};
const Vec2 kPropSize{1.5f};

constexpr float kFacingCamera = 180;

/// How far behind its spawn point a gate stands.
constexpr float kGateSetback = 1.5f;

/// A rectangle of ground.
struct Plot {
    Vec2 center;
    Vec2 size;

    // A positive margin widens the plot on every side and a negative one narrows it; a point
    // exactly on the edge is outside. A plot of size 6 with margin 1.2 holds points less than 4.2
    // from its centre on both axes.
    bool Holds(Vec2 point, float margin) const {
        return glm::all(glm::lessThan(glm::abs(point - center), size / 2.0f + margin));
    }
};

/// Plays the effect beside it for as long as the level lasts.
class PlayAtStart final : public Component {
private:
    void AtFirstFrame() override { GetComponent<ParticleSystem>()->Play(); }
};

// Needs `plan.yardSize` to have been read. A point on the yard's edge fails too: in a yard 40
// wide, x must lie strictly between -20 and 20.
Vec3 ReadPointInYard(const Json& json, const ArenaPlan& plan) {
    const Vec3 point = ReadFloorPoint(json);
    const Vec2 half = plan.yardSize / 2.0f;
    if (std::abs(point.x) >= half.x || std::abs(point.z) >= half.y) json.Fail("is outside the yard");
    return point;
}

// One entry places one model at many points, which share a width and a scale. The scale changes
// the drawn model but not the solid, whose width is used as given.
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
        // The end walls stop half a thickness short of the corner line and the long walls run half
        // a thickness past it, so they meet without overlapping.
        const float end = half.y - kWallThickness / 2;
        addWall({sign * half.x, 0, -end}, {sign * half.x, 0, end});

        const float z = sign * half.y;
        const float reach = roomWidth / 2 + kWallThickness;
        // Where the next piece of wall starts. With a yard 40 wide, walls 0.5 thick and rooms 10
        // wide at x -10 and 10, the pieces run from -20.25 to -15.5, -4.5 to 4.5 and 15.5 to
        // 20.25. This works only because the rooms are sorted by x.
        float x = -half.x - kWallThickness / 2;
        for (const ArenaPlan::RoomPlace& room : plan.rooms) {
            if (room.isMirrored != (sign > 0)) continue;
            // Rooms that stand wall to wall leave no gap, and so get no piece between them.
            if (room.x - reach > x) addWall({x, 0, z}, {room.x - reach, 0, z});
            x = room.x + reach;
        }
        addWall({x, 0, z}, {half.x + kWallThickness / 2, 0, z});
    }
}

/// One from end to end of the yard, and one from there to each door.
std::vector<Plot> RoadsOf(const ArenaPlan& plan) {
    std::vector<Plot> roads{{Vec2(0), {plan.yardSize.x, kRoadWidth}}};
    // From the main road's edge to the yard's long side. A yard 25 deep gives 10, centred at z
    // 7.5, so the road runs from 2.5 to 12.5.
    const float length = (plan.yardSize.y - kRoadWidth) / 2;
    for (const ArenaPlan::RoomPlace& room : plan.rooms) {
        const float z = (kRoadWidth + length) / 2;
        roads.push_back({{room.x, room.isMirrored ? z : -z}, {kRoadWidth, length}});
    }
    return roads;
}

/// Strews `models` over an area about `parent`'s origin, but for the plots that are `taken`.
void Strew(SceneObject& parent, const std::vector<const Model*>& models, const Scatter& scatter, Vec2 area,
           const std::vector<Plot>& taken, Random& random) {
    // Rounds down, counting from the middle: an area of 30 by 20 at pitch 4 gives 3 and 2, so 7
    // columns and 5 rows.
    const glm::ivec2 cells(area / 2.0f / scatter.pitch);
    const Plot whole{Vec2(0), area};
    for (int row = -cells.y; row <= cells.y; ++row) {
        for (int column = -cells.x; column <= cells.x; ++column) {
            const Vec2 point = (Vec2(column, row) + 0.35f * random.InsideUnitCircle()) * scatter.pitch;
            const auto isInTheWay = [&](const Plot& plot) { return plot.Holds(point, scatter.clearance); };
            // The density draw comes first so that it is made for every point. An accepted point
            // makes further draws for model, turn and size, so adding or moving a plot also
            // changes what is strewn after it.
            if (random.Range(0.0f, 1.0f) > scatter.density || !whole.Holds(point, -scatter.clearance) ||
                std::ranges::any_of(taken, isInTheWay)) {
                continue;
            }
            // `models` must not be empty, which reading the plan ensures.
            const Model& model = *models[random.Range(0, static_cast<int>(models.size()))];
            AddModelChild(parent, model)
                .SetLocalPose({{point.x, 0, point.y},
                               Yaw(kFacingCamera + random.Range(-scatter.mostTurn, scatter.mostTurn)),
                               Vec3(random.Range(0.9f, 1.35f))});
        }
    }
}

void AddGround(SceneObject& yard, const ArenaPlan& plan, Random& random) {
    AddFloor(yard, plan.yardSize, plan.colors.yard, plan.colors.yardTiles);
    std::vector<Plot> taken = RoadsOf(plan);
    // Must run while `taken` holds only the roads; the landmarks added below would be paved as
    // well.
    for (const Plot& road : taken) AddRoad(yard, road.center, road.size, plan.colors, random);

    const auto keepFree = [&taken](Vec3 point, Vec2 size) { taken.push_back({{point.x, point.z}, size}); };
    for (const ArenaPlan::Prop& prop : plan.props) {
        // A solid prop clears the same small plot whatever its scale, while one that is walked
        // over clears more as it grows: 9 by 9 at scale 1.5.
        keepFree(prop.pose.position, prop.solidWidth > 0 ? kPropSize : kLandmarkSize * prop.pose.scale.x);
    }
    for (const Vec3& point : plan.spawnPoints) keepFree(point, kLandmarkSize);
    keepFree(plan.healingArea, kLandmarkSize);
    // Where the traps go.
    for (const ArenaPlan::RoomPlace& room : plan.rooms) keepFree(plan.DoorOf(room), kLandmarkSize * Vec2(1.5f, 1));
    Strew(yard.AddChild("Ground cover", kUp * kRoadHeight / 2.0f), plan.groundCover, kGroundCover, plan.yardSize, taken,
          random);
}

void AddSurroundings(SceneObject& yard, const ArenaPlan& plan, Vec2 roomSize, Random& random) {
    SceneObject& outside = yard.AddChild("Outside", -kUp * kOutsideDepth);
    const Pose ground{-kUp * 0.5f, kNoRotation, {kOutsideSize, 1, kOutsideSize}};
    AddShapes(outside, {{.pose = ground, .color = plan.colors.outside}}).castsShadows = false;

    std::vector<Plot> taken{{Vec2(0), plan.yardSize}};
    for (const ArenaPlan::RoomPlace& room : plan.rooms) {
        // The room's middle, half its depth beyond the yard's long side: for a yard 20 deep and
        // rooms 12 deep, z is 16.
        const float z = (plan.yardSize.y + roomSize.y) / 2;
        taken.push_back({{room.x, room.isMirrored ? z : -z}, roomSize});
    }
    // Doubled because the area is centred on the yard and the belt lies on both sides of it. Along
    // z the belt starts behind the rooms.
    const Vec2 area = plan.yardSize + 2.0f * (Vec2(0, roomSize.y) + kSceneryBelt);
    Strew(outside, plan.scenery, kScenery, area, taken, random);
}

}  // namespace

void ReadRecord(const Json& json, ArenaPlan& plan) {
    plan.yardSize = json["yardSize"].As<Vec2>();
    const Json colors = json["colors"];
    // Filled by position, so the order here must match the fields of `ArenaColors`.
    plan.colors = {colors["outside"].As<Color>(), colors["yard"].As<Color>(),    colors["yardTiles"].As<Color>(),
                   colors["road"].As<Color>(),    colors["cobbles"].As<Color>(), colors["wall"].As<Color>(),
                   colors["wallTop"].As<Color>()};
    plan.sunlight = colors["sunlight"].As<Color>();
    for (const Json& room : json["rooms"].AtLeast(1)) {
        plan.rooms.push_back({room["x"].As<float>(), room["side"].OneOf<bool>({{"near", false}, {"far", true}})});
    }
    // `AddFence` walks along each long side from left to right and needs this order.
    std::ranges::stable_sort(plan.rooms, {}, &ArenaPlan::RoomPlace::x);
    for (const Json& point : json["startPoints"].AtLeast(plan.rooms.size())) {
        plan.startPoints.push_back(ReadPointInYard(point, plan));
    }
    for (const Json& point : json["spawnPoints"].AtLeast(1)) plan.spawnPoints.push_back(ReadPointInYard(point, plan));
    plan.healingArea = ReadPointInYard(json["healingArea"], plan);
    for (const Json& props : json["props"].Items()) ReadProps(props, plan);
    for (const Json& model : json["groundCover"].AtLeast(1)) plan.groundCover.push_back(&LoadModel(model));
    for (const Json& model : json["scenery"].AtLeast(1)) plan.scenery.push_back(&LoadModel(model));

    // What every yard shows, so that a missing file stops the start.
    LoadModel("props/spawn_gate");
    LoadModel("props/healing_pad");
    EffectTemplate("heal_aura");
}

void AddYard(SceneObject& parent, const ArenaPlan& plan, Vec2 roomSize) {
    SceneObject& yard = parent.AddChild("Yard");
    yard.Add<Sunlight>().color = plan.sunlight;
    // Its own generator, so that an arena looks the same in every match.
    Random random(plan.rooms.size());
    // The ground draws from the generator before the surroundings do. Swapping the two calls, or
    // adding a draw to the first, would change the look of both.
    AddGround(yard, plan, random);
    AddFence(yard, plan, roomSize.x);
    AddSurroundings(yard, plan, roomSize, random);

    SceneObject& landmarks = yard.AddChild("Landmarks", kUp * kRoadHeight);
    for (const ArenaPlan::Prop& prop : plan.props) {
        AddModelChild(landmarks, *prop.model).SetLocalPose(prop.pose);
        // The box is 2 high and centred 1 above the prop's point, so it stands on that point. It
        // hangs from the yard and not from the raised landmarks.
        if (prop.solidWidth > 0) AddSolid(yard, prop.pose.position + kUp, {prop.solidWidth, 2, prop.solidWidth});
    }
    for (const Vec3& point : plan.spawnPoints) {
        // Gates face across the yard along x. A spawn point at x 18 gets its gate at 19.5, facing
        // -x; one at x 0 counts as being on the left.
        const Vec3 inward = point.x > 0 ? -kRight : kRight;
        AddModelChild(landmarks, LoadModel("props/spawn_gate"), point - inward * kGateSetback)
            .SetLocalRotation(LookRotation(inward));
    }
    SceneObject& pad = AddModelChild(landmarks, LoadModel("props/healing_pad"), plan.healingArea);
    AddEffect(pad, "heal_aura");
    pad.Add<PlayAtStart>();
}

}  // namespace content
