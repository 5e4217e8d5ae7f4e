#include "tools/playtest/checks.h"

#include <limits>
#include <utility>

#include <fmt/format.h>

#include "framework/core/game_service.h"
#include "game/ai/enemy_spawner.h"
#include "game/arena/barricade.h"
#include "game/arena/map_controller.h"
#include "game/arena/room.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_targets.h"
#include "game/arena/room_throwables_handler.h"
#include "game/arena/scene_level_handler.h"
#include "game/arena/throw_controllers.h"
#include "game/arena/throwable_object.h"
#include "game/characters/character.h"
#include "game/characters/health.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/navigation/tile_baker.h"
#include "platform/physics/collider.h"
#include "platform/time/clock.h"

using namespace platform;
using namespace VelmoraGames;

namespace playtest {

namespace {

/// The clock's limit, the wait for the win after it, and a little to spare.
constexpr float kLatestWin = 365;
/// Seconds in which even random presses find the way from the won menu to the next level.
constexpr double kLongestStayAfterWin = 300;
/// How far under or over the ground anything may be.
constexpr float kDeepest = 1;
constexpr float kHighest = 20;
/// How far beyond its speed a walker may go, for the rounding of frame times.
constexpr float kSpeedSlack = 1.25f;
/// Metres a second at which the crowd may shove a walker beyond its own velocity in a frame, and metres more for what
/// a frame's step may add to that: a walker that goes farther in one frame has popped, however short the frame.
constexpr float kFrameShoveSpeed = 3;
constexpr float kFrameSlack = 0.2f;
/// How many of its own widths others may push a walker beyond its own stride, over any stretch of time.
constexpr float kPushWidths = 1;
/// Seconds over which a walker's way is measured: long enough that a steady stride beyond its speed shows.
constexpr double kWindow = 0.5;
/// Seconds in which a walker that has been placed leaves those that it was put on top of: one push more.
constexpr double kSettling = 0.5;
/// How many of its widths beyond the way out of a new obstacle a walker may step: to the nearest ground, which the
/// obstacles beside that one may put farther.
constexpr float kStepOutWidths = 2;
/// How far the step out from a gap that a new obstacle has closed may go round that obstacle and its neighbours.
constexpr float kLongestDetour = 5;
/// How much nearer than its radius to a new obstacle a walker may have stood for the obstacle to take its ground: the
/// baker keeps no ground narrower than a cell of its grid.
constexpr float kCovering = kNavCellSize;
/// How far from its room's middle a character that is sent to its room is put, as it takes the ground there.
constexpr float kPlacing = 1;

using Blocks = std::vector<const ThrowableObject*>;

void Require(bool holds, const char* complaint) {
    if (!holds) throw CheckFailure(complaint);
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Appends each block that holds slots in the barricade.
void CheckSlots(const RoomBarricade& barricade, Blocks& booked) {
    Blocks holders;
    for (const SnapPoint* column : barricade.snapPoints) {
        for (SnapPointTransform* slot : column->snapPoints) {
            const ThrowableObject* block = slot->GetThrowableObject();
            Require(std::ranges::count(column->AvailableSnapPoints, slot) == (block == nullptr ? 1 : 0),
                    "a column's list of free slots is wrong");
            if (block != nullptr) holders.push_back(block);
        }
    }
    for (const ThrowableObject* block : holders) {
        Require(block->IsRunning() && block->ThrowableHealth->IsAlive(), "a broken block holds a slot");
        Require(std::ranges::count(holders, block) == ColumnsOf(block->SnapSize) * SlotsOf(block->SnapSize),
                "a block holds the wrong number of slots");
        if (!Contains(booked, block)) booked.push_back(block);
    }
}

/// Appends each block that the room offers as a target.
void CheckTargets(const RoomBase& room, Blocks& targeted) {
    int blockCount = 0;
    for (const IDamagable* target : room.RoomTargets->Damagables()) {
        Require(target != nullptr && target->IsAlive() && target->OwnerObject().IsActive(),
                "a room lists a dead target");
        if (const auto* block = target->OwnerObject().GetComponent<ThrowableObject>()) {
            targeted.push_back(block);
            ++blockCount;
        }
    }
    Require(room.RoomThrowablesHandler->BarricadeCount == blockCount,
            "a room's BarricadeCount is not its blocks' number");
}

/// Over the whole arena, since a block may be carried out of its room and thrown onto another's barricade.
void CheckBlocks(const MapController& map) {
    Blocks booked, targeted, waiting, beingThrown;
    for (const RoomBase* room : map.Rooms) {
        CheckSlots(*room->RoomBarricade, booked);
        CheckTargets(*room, targeted);
        std::ranges::copy(room->RoomThrowablesHandler->AvailableObjects(), std::back_inserter(waiting));
    }
    for (const CharacterBase* character : map.Characters) {
        const auto& hands = *character->GetComponent<CharacterThrowController>();
        if (hands.IsThrowing()) beingThrown.push_back(hands.CurrentThrowable());
    }

    std::size_t blockCount = 0;
    RigidBody::ForEachRunning([&](const RigidBody& body) {
        const auto* block = body.GetComponent<ThrowableObject>();
        if (block == nullptr) return;
        ++blockCount;
        const bool isThrown = !Contains(waiting, block);
        Require(std::ranges::count(targeted, block) == (isThrown ? 1 : 0), "the targets are not the thrown blocks");
        Require(Contains(booked, block) == (isThrown || Contains(beingThrown, block)),
                "the booked slots are not those of the thrown blocks");
    });
    Require(blockCount == waiting.size() + targeted.size(), "a room waits for a block that is not there");
}

void CheckHelpers(const RoomBase& room) {
    std::vector<const SceneObject*> posts;
    for (const Helper* helper : room.RoomHelperHandler->Helpers()) {
        Require(helper != nullptr && helper->IsRunning() && helper->Health->IsAlive(), "a room lists a dead helper");
        const SceneObject* post = helper->MoveTargetPosition;
        Require(post == nullptr || !Contains(posts, post), "a post has two helpers");
        posts.push_back(post);
    }
}

/// How far a point must go to leave a footprint grown by `margin`; 0 outside it.
float WayOut(const Footprint& footprint, Vec3 point, float margin) {
    const Vec3 offset = point - footprint.Center();
    const float along = std::abs(offset.x * footprint.alongX + offset.z * footprint.alongZ);
    const float across = std::abs(offset.z * footprint.alongX - offset.x * footprint.alongZ);
    const float grown = footprint.radius + margin;
    return std::max(std::min(footprint.halfLength + grown - along, footprint.halfWidth + grown - across), 0.0f);
}

void CheckSpawner(const EnemySpawner& spawner) {
    const Boss* boss = CurrentBoss();
    for (const IDamagable* enemy : spawner.GetEnemyList()) {
        if (boss != nullptr && enemy == boss->Health) continue;  // It is listed for good.
        Require(enemy != nullptr && enemy->OwnerObject().IsActive(), "the spawner lists a pooled enemy");
        Require(enemy->IsAlive(), "the spawner lists a dead enemy");
    }
}

}  // namespace

void FollowTrack(std::deque<Sighting>& track, const Sighting& now, float radius, std::string_view name) {
    track.push_back(now);
    while (track.size() > 2 && track[1].time <= now.time - kWindow) track.pop_front();
    const auto complain = [&](float way, double seconds, float allowed, std::string_view stretch) {
        throw CheckFailure(fmt::format("{} went {:.2f} in {:.2f} s{}, where its speed allows {:.2f}: ({}, {}, {})",
                                       name, way, seconds, stretch, allowed, now.position.x, now.position.y,
                                       now.position.z));
    };
    float speed = now.speed;
    for (auto before = std::next(track.rbegin()); before != track.rend(); ++before) {
        speed = std::max(speed, before->speed);
        const float way = glm::length(Flat(now.position - before->position));
        const double seconds = now.time - before->time;
        if (before == std::next(track.rbegin())) {
            const float frameAllowed =
                (speed * kSpeedSlack + kFrameShoveSpeed) * static_cast<float>(seconds) + kFrameSlack;
            if (way > frameAllowed) complain(way, seconds, frameAllowed, " of one frame");
        }
        // Its clock starts where it was placed.
        const float push = (kPushWidths + (before->time < kSettling ? 1 : 0)) * 2 * radius;
        const float allowed = speed * static_cast<float>(seconds) * kSpeedSlack + push;
        if (way > allowed) complain(way, seconds, allowed, "");
    }
}

Checks::Checks(const MapController& map)
    : map(map), low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest()) {
    const LayerMask groundLayers = map.GetComponent<NavSurface>()->groundLayers;
    Collider::ForEachRunning([&](const Collider& collider) {
        if (!groundLayers.Contains(collider.Object().layer)) return;
        const Volume ground = collider.WorldVolume();
        low = glm::min(low, ground.center - ground.HalfBounds());
        high = glm::max(high, ground.center + ground.HalfBounds());
    });
    low.y = high.y - kDeepest;
    high.y += kHighest;
}

void Checks::Run() {
    CheckPositions();
    CheckStrides();
    CheckBlocks(map);
    for (const RoomBase* room : map.Rooms) CheckHelpers(*room);
    CheckSpawner(*CurrentLevel()->EnemySpawner);
    CheckEnding();
}

void Checks::CheckPositions() const {
    const auto complain = [](const Component& part, const char* complaint) {
        const Vec3 at = part.Position();
        throw CheckFailure(fmt::format("{} {}: ({}, {}, {})", part.Object().name, complaint, at.x, at.y, at.z));
    };
    Collider::ForEachRunning([&](const Collider& collider) {
        const Vec3 at = collider.Position();
        if (!std::isfinite(at.x + at.y + at.z)) complain(collider, "is nowhere");
    });
    // A shot that misses may well fly out; what walks and what is thrown may not.
    const auto requireInside = [&](const Component& part) {
        if (glm::clamp(part.Position(), low, high) != part.Position()) complain(part, "is outside the arena");
    };
    NavAgent::ForEachRunning(requireInside);
    RigidBody::ForEachRunning([&](const RigidBody& body) {
        if (body.GetComponent<ThrowableObject>() != nullptr) requireInside(body);
    });
}

/// A walker goes no farther over any stretch of time than its speed takes it, and one push. It may be placed further
/// by the rules: as it comes into play (from the pool too), as the countdown sends it to a room, and when a new
/// obstacle covers it and it steps out. The player's revival and claiming a room place nobody.
void Checks::CheckStrides() {
    ++frame;
    NoteNewObstacles();
    NavAgent::ForEachRunning([&](const NavAgent& agent) {
        const auto* character = agent.GetComponent<CharacterBase>();
        auto [at, isNew] = walkers.try_emplace(&agent, Walker{agent, {}, false, false, frame, Now(), {}});
        Walker& walker = at->second;
        // A placement comes first: a body that the pool gives out again where a new obstacle stands has stepped
        // nowhere.
        if (!isNew && (IsPlaced(walker, agent) || IsSteppingOut(walker, agent))) walker.track.clear();
        walker.landedWhileAway.clear();
        // Back after a time switched off, it has walked for one frame since it was seen.
        const double walked = walker.seenInFrame == frame - 1 ? Now() - walker.seenAt : FrameTime();
        const double clock = walker.track.empty() ? 0 : walker.track.back().time + walked;
        const Sighting now{clock, agent.Position(), agent.speed};
        walker.hasEnteredRoom = character && character->HasEnteredRoom();
        walker.isAlive = character && character->Health->IsAlive();
        walker.seenInFrame = frame;
        walker.seenAt = Now();
        FollowTrack(walker.track, now, agent.radius, agent.Object().name);
    });
    // One that is switched off, dead, keeps its track while its object stays in play, and what befalls it meanwhile.
    for (auto each = walkers.begin(); each != walkers.end();) {
        Walker& walker = each->second;
        const NavAgent* agent = walker.agent.Get();
        if (agent == nullptr || !agent->Object().IsActive()) {
            each = walkers.erase(each);
            continue;
        }
        if (walker.seenInFrame != frame) std::ranges::copy(landed, std::back_inserter(walker.landedWhileAway));
        if (const auto* character = agent->GetComponent<CharacterBase>(); character && walker.seenInFrame != frame) {
            walker.hasEnteredRoom = character->HasEnteredRoom();
            // A death while it is off is kept, so that a new life from the pool is told from the player's revival.
            walker.isAlive = walker.isAlive && character->Health->IsAlive();
        }
        ++each;
    }
}

void Checks::NoteNewObstacles() {
    landedBefore = std::exchange(landed, {});
    const auto* surface = map.GetComponent<NavSurface>();
    if (surface->BuildCount() == buildCount) return;
    buildCount = surface->BuildCount();
    // As the rebuild saw them: a block that lands later in the same frame comes with the next rebuild.
    std::vector<Footprint> now;
    std::ranges::copy_if(surface->Footprints(), std::back_inserter(now),
                         [](const Footprint& each) { return each.kind == Footprint::Kind::Obstacle; });
    std::ranges::copy_if(now, std::back_inserter(landed),
                         [&](const Footprint& each) { return !Contains(obstacles, each); });
    obstacles = std::move(now);
}

bool Checks::IsSteppingOut(const Walker& walker, const NavAgent& agent) const {
    const Vec3 last = walker.track.back().position;
    const float margin = agent.radius + kCovering;
    float wayOut = std::numeric_limits<float>::max();
    bool isInside = false;
    bool hasSides = false;
    for (const auto* list : {&landed, &landedBefore, &walker.landedWhileAway}) {
        for (const Footprint& each : *list) {
            const float distance = each.DistanceTo(last);
            if (distance >= margin) continue;
            wayOut = std::min(wayOut, WayOut(each, last, margin));
            isInside = isInside || distance == 0;
            hasSides = hasSides || each.halfLength > each.halfWidth;
        }
    }
    if (wayOut == std::numeric_limits<float>::max()) return false;
    // One inside a building leaves it by the nearest way. One beside an obstacle, in a gap that it has closed, leaves
    // along the gap, and one in a block leaves on the side that it came from, which may be the far one: either takes
    // the nearest ground there that it need cross nothing to reach.
    const float stride = glm::length(Flat(agent.Position() - last));
    const float allowed = wayOut + kStepOutWidths * 2 * agent.radius + (isInside && !hasSides ? 0 : kLongestDetour);
    if (stride > allowed) {
        const Vec3 at = agent.Position();
        throw CheckFailure(
            fmt::format("{} stepped {:.2f} out from under a new obstacle, where {:.2f} would do: ({}, {}, {})",
                        agent.Object().name, stride, allowed, at.x, at.y, at.z));
    }
    return true;
}

bool Checks::IsPlaced(const Walker& walker, const NavAgent& agent) {
    const auto* character = agent.GetComponent<CharacterBase>();
    if (character == nullptr) return false;
    // Every life but the player's begins anew from the pool, which may take back and give out a body in one frame.
    if (!walker.isAlive && character->Health->IsAlive() && character->GetComponent<Player>() == nullptr) return true;
    // The countdown puts a character that has not entered a room in the middle of an empty one.
    const RoomBase* room = character->CharactersRoom.Get();
    return !walker.hasEnteredRoom && character->HasEnteredRoom() && room != nullptr &&
           glm::length(Flat(agent.Position() - room->Position())) <= kPlacing;
}

void Checks::CheckEnding() {
    if (!wonAt && Velmora::GetService<GameService>()->GetCurrentGameState() == GameState::Won) wonAt = Now();
    if (wonAt) {
        Require(Now() <= *wonAt + kLongestStayAfterWin, "the won menu does not lead on");
    } else {
        Require(map.LevelTime <= kLatestWin, "the match is not won in time");
    }
}

}  // namespace playtest
