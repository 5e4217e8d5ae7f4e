#include "content/game/levels.h"

#include <functional>
#include <limits>

#include "content/assets.h"
#include "content/game/arenas.h"
#include "content/game/characters.h"
#include "content/game/level_cameras.h"
#include "content/game/parts.h"
#include "content/game/rooms.h"
#include "content/game/tuning.h"
#include "content/hud/match_hud.h"
#include "content/ui/screens.h"
#include "framework/core/delay_method.h"
#include "framework/core/game_event.h"
#include "framework/core/game_service.h"
#include "game/ai/enemy_spawner.h"
#include "game/ai/nav_mesh_controllers.h"
#include "game/arena/map_controller.h"
#include "game/arena/scene_level_handler.h"
#include "game/characters/movement.h"
#include "game/hud/tutorial_manager.h"
#include "platform/ui/controls.h"

using namespace platform;
using namespace VelmoraGames;

namespace content {

namespace {

constexpr std::string_view kLevelsFolder = "levels";
/// The display has room for no more.
constexpr std::size_t kMostOpponents = 5;
/// The tutorial begins to listen this many seconds into a level.
constexpr float kShortestWalkToADoor = 3;
/// Tall enough that a block left hanging in the top slot still bars the way.
constexpr float kHeadroom = 2.5f;
/// Seconds between the end of the tutorial and a first wave that waited for it: the parting caption stays up for 8,
/// and a newcomer who then fetches a block at a person's pace has the gap that the tutorial left filled before the
/// monsters set out, and long before they reach the door.
constexpr float kGraceAfterTutorial = 40;

/// One file of `assets/levels/`: who plays, where, and against what.
struct LevelPlan final : Record {
    struct Rival {
        const OpponentRecord* record;
        Color color;
    };

    SceneLevel level;
    const ArenaPlan* arena = nullptr;
    const RoomPlan* room = nullptr;
    const PlayerRecord* player = nullptr;
    Color playerColor{0};
    std::vector<Rival> opponents;
    const EnemyRecord* enemy = nullptr;
    std::vector<const BossRecord*> bosses;
    const EnemySpawnSO* waves = nullptr;
    float countdown = 0;
    float firstWaveDelay = 0;  ///< Seconds from the countdown's end.
    /// When above 0, the first wave also waits until the tutorial is done, but at most this many seconds from the
    /// countdown's end. One who has done it before meets the waves after `firstWaveDelay`.
    float tutorialWaitLimit = 0;
    float bossDelay = 0;  ///< Seconds from the first wave.

    GameEvent countdownComplete;
    GameEvent bossArrived;
};

void CheckRooms(const Json& json, const LevelPlan& plan) {
    RequireWalksClear(*plan.room, plan.player->throwRadius);
    const ArenaPlan& arena = *plan.arena;
    json.Require(arena.rooms.size() == plan.opponents.size() + 1, "arena",
                 "must have as many rooms as there are characters");
    const float outerWidth = plan.room->size.x + 2 * kWallThickness;
    for (const ArenaPlan::RoomPlace& room : arena.rooms) {
        const auto overlaps = [&](const ArenaPlan::RoomPlace& other) {
            return &other != &room && other.isMirrored == room.isMirrored && std::abs(other.x - room.x) < outerWidth;
        };
        json.Require(std::ranges::none_of(arena.rooms, overlaps), "room", "is too wide for the arena's rows");
        json.Require(std::abs(room.x) + outerWidth / 2 <= arena.yardSize.x / 2, "room", "reaches past the yard's end");
        json.Require(glm::distance(arena.DoorOf(room), arena.startPoints.front()) >
                         kShortestWalkToADoor * plan.player->defaultMoveSpeed,
                     "arena", "has a door within three seconds' walk of the player's start");
    }
}

void AddRooms(MapController& map, const LevelPlan& plan) {
    auto& surface = map.Object().Add<NavSurface>();
    surface.groundLayers = LayerMask::Of({layers::kGround});
    surface.obstacleLayers = LayerMask::Of({layers::kObstacle});
    surface.agentHeight = kHeadroom;
    auto& navigation = map.Object().Add<EnemyNavMeshAreaController>();

    const RoomSetting setting{*plan.room, plan.arena->colors, plan.player->throwRadius, navigation};
    for (const ArenaPlan::RoomPlace& place : plan.arena->rooms) {
        const Vec3 center = plan.arena->DoorOf(place) + (place.isMirrored ? 1.0f : -1.0f) * plan.room->Door();
        map.Rooms.push_back(&AddRoom(map.Object(), center, place.isMirrored, setting));
    }
    navigation.rooms = map.Rooms;
    map.HumanoidNavMeshController = &navigation;
}

void AddContestants(MapController& map, const LevelPlan& plan) {
    const auto add = [&]<class Kind>(const Template<Kind>& source, Color color) -> Kind& {
        // They start out facing the camera.
        Kind& character = source.Instantiate({plan.arena->startPoints[map.Characters.size()], Yaw(180), &map.Object()});
        Paint(character.Object(), color);
        map.Characters.push_back(&character);
        return character;
    };
    add(plan.player->source, plan.playerColor);
    for (const LevelPlan::Rival& rival : plan.opponents) {
        map.opponents.push_back(&add(rival.record->source, rival.color));
        map.opponents.back()->Object().name += std::to_string(map.opponents.size());
    }
}

EnemySpawner& AddSpawner(SceneObject& root, const LevelPlan& plan) {
    auto& spawner = root.AddChild("Spawner").Add<EnemySpawner>();
    spawner.enemyTemplate = plan.enemy->source;
    spawner.enemySpawnSo = plan.waves;
    spawner.spawnParent = &root.AddChild("Enemies");
    for (const BossRecord* boss : plan.bosses) spawner.bossTemplates.push_back(boss->source);
    for (const Vec3& point : plan.arena->spawnPoints) {
        spawner.spawnPoints.push_back(&spawner.Object().AddChild("Spawn point", point));
    }
    return spawner;
}

/// Lets the waves begin once the level's delay is over and, on a level that waits for it, a newcomer has been through
/// the tutorial and had a short grace after it.
class FirstWaveGate final : public Component {
public:
    std::function<void()> startWaves;

    /// From the countdown's end.
    void Open(float delay, float tutorialWaitLimit) {
        const double now = Now();
        earliest = now + delay;
        latest = now + std::max(delay, tutorialWaitLimit);
        // Nothing to wait for where the level does not ask, or the player has done the tutorial before.
        tutorialDoneAt =
            tutorialWaitLimit > 0 && !TutorialManager::HasCompletedTutorial() ? kNotYet : -kGraceAfterTutorial;
        isOpen = true;
        EachFrame();
    }

private:
    static constexpr double kNotYet = std::numeric_limits<double>::infinity();

    void EachFrame() override {
        if (!isOpen) return;
        const double now = Now();
        if (tutorialDoneAt == kNotYet && TutorialManager::HasCompletedTutorial()) tutorialDoneAt = now;
        if (now < std::min(std::max(earliest, tutorialDoneAt + kGraceAfterTutorial), latest)) return;
        isOpen = false;
        startWaves();
    }

    bool isOpen = false;
    double earliest = 0;
    double latest = 0;
    double tutorialDoneAt = 0;
};

/// At the countdown's end everyone gets a room, and the waves begin after the level's delay; the boss follows later.
void BindMatchStart(MapController& map, EnemySpawner& spawner, LevelPlan& plan) {
    const auto isFinished = [] { return Velmora::GetService<GameService>()->IsGameFinished; };
    const auto sendBoss = [&spawner, &plan, isFinished] {
        if (isFinished()) return;
        spawner.SpawnRandomBoss();
        plan.bossArrived.Raise();
    };
    auto& gate = spawner.Object().Add<FirstWaveGate>();
    gate.startWaves = [&spawner, &plan, isFinished, sendBoss] {
        spawner.CanSpawn = !isFinished();
        DelayMethod::DelayConstTime(spawner, sendBoss, plan.bossDelay);
    };

    auto& listener = map.Object().Add<GameEventListener>();
    listener.gameEvent = &plan.countdownComplete;
    listener.response.Add(&map, &MapController::HandleCountdownComplete);
    listener.response.Add(&gate, [&gate, &plan] { gate.Open(plan.firstWaveDelay, plan.tutorialWaitLimit); });
}

void BuildLevel(SceneObject& scene, LevelPlan& plan) {
    SceneObject& root = scene.AddChild("Level");
    auto& level = root.Add<SceneLevelHandler>();
    auto& map = root.AddChild("Map").Add<MapController>();
    level.MapController = map;
    map.BossHealingArea = &map.Object().AddChild("Healing area", plan.arena->healingArea);
    AddYard(map.Object(), *plan.arena, plan.room->size);
    AddRooms(map, plan);
    AddContestants(map, plan);
    level.EnemySpawner = AddSpawner(root, plan);
    BindMatchStart(map, *level.EnemySpawner, plan);

    Player& player = *map.FindPlayer();
    root.AddChild("Camera focus").Add<LevelCameras>(player, plan.arena->yardSize.x, plan.room->size);
    AddLevelCanvas(root);
    std::vector<Color> colors;
    for (const CharacterBase* character : map.Characters) colors.push_back(AccentOf(character->Object()));
    player.GetComponent<PlayerMovement>()->joystick =
        AddMatchHud({level, colors, plan.countdown, plan.countdownComplete, plan.bossArrived});
}

void ReadRecord(const Json& json, LevelPlan& plan) {
    plan.level.ID = plan.level.name = plan.name;
    json.Read("headerText", plan.level.HeaderText);
    json.Read("canRepeat", plan.level.CanRepeat);
    plan.arena = &LoadRecord<ArenaPlan>(json["arena"], kLevelsFolder);
    plan.room = &LoadRecord<RoomPlan>(json["room"], kLevelsFolder);

    plan.player = &LoadRecord<PlayerRecord>(json["player"]["record"]);
    plan.playerColor = json["player"]["color"].As<Color>();
    for (const Json& opponent : json["opponents"].AtLeast(1)) {
        plan.opponents.push_back({&LoadRecord<OpponentRecord>(opponent["record"]), opponent["color"].As<Color>()});
    }
    json.Require(plan.opponents.size() <= kMostOpponents, "opponents", "must list at most five");
    CheckRooms(json, plan);

    plan.enemy = &LoadRecord<EnemyRecord>(json["enemy"]);
    for (const Json& boss : json["bosses"].AtLeast(1)) plan.bosses.push_back(&LoadRecord<BossRecord>(boss));
    plan.waves = &LoadRecord<EnemySpawnSO>(json["waves"]);
    ReadPositive(json, "countdown", plan.countdown);
    json.Read("firstWaveDelay", plan.firstWaveDelay);
    json.Require(plan.firstWaveDelay >= 0, "firstWaveDelay", "must not be negative");
    json.Read("tutorialWaitLimit", plan.tutorialWaitLimit);
    json.Require(plan.tutorialWaitLimit == 0 || plan.tutorialWaitLimit >= plan.firstWaveDelay, "tutorialWaitLimit",
                 "must be 0 or at least firstWaveDelay");
    ReadPositive(json, "bossDelay", plan.bossDelay);

    const std::string path = "Scenes/Levels/" + plan.name + ".scene";
    plan.level.Scene = SceneReference(path);
    Scenes().Register(path, [&plan](SceneObject& scene) { BuildLevel(scene, plan); });
}

}  // namespace

SceneLevel& LoadLevel(const Json& reference) {
    return LoadRecord<LevelPlan>(reference, kLevelsFolder).level;
}

}  // namespace content
