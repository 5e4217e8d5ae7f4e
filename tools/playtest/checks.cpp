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
/// How far beyond its speed a walker may go in a frame.
constexpr float kSpeedSlack = 1.25f;
/// How many of its own widths a packed horde may push a walker in a frame, where many press on it at once.
constexpr float kJostlingWidths = 2;
/// How far a rebuild of the ground may set a walker, which steps out from under a new block or building.
constexpr float kLongestStepOut = 3;
/// Seconds in which a walker that has come into play finds its ground and leaves those that it came on top of.
constexpr double kSettling = 0.5;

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

void CheckSpawner(const EnemySpawner& spawner) {
    const Boss* boss = CurrentBoss();
    for (const IDamagable* enemy : spawner.GetEnemyList()) {
        if (boss != nullptr && enemy == boss->Health) continue;  // It is listed for good.
        Require(enemy != nullptr && enemy->OwnerObject().IsActive(), "the spawner lists a pooled enemy");
        Require(enemy->IsAlive(), "the spawner lists a dead enemy");
    }
}

}  // namespace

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

/// A walker goes no farther in a frame than its speed takes it. It may be placed further by the rules: as it comes
/// into play, is revived or sent to a room (it is switched off and on, or its room changes), or when the ground is
/// rebuilt under it.
void Checks::CheckStrides() {
    const int builds = map.GetComponent<NavSurface>()->BuildCount();
    const bool isRebuilt = std::exchange(buildCount, builds) != builds;
    std::unordered_map<const NavAgent*, Stride> walking;
    NavAgent::ForEachRunning([&](const NavAgent& agent) {
        const auto* character = agent.GetComponent<CharacterBase>();
        Stride now{agent.Position(),
                   agent.speed,
                   character ? character->CharactersRoom.Get() : nullptr,
                   character && character->HasEnteredRoom(),
                   character && character->Health->IsAlive(),
                   Now()};
        const auto before = strides.find(&agent);
        // One that comes back to life, from the pool too, starts where it is put.
        const bool isPlaced = before == strides.end() || before->second.room != now.room ||
                              before->second.hasEnteredRoom != now.hasEnteredRoom ||
                              before->second.isAlive != now.isAlive;
        if (!isPlaced) now.since = before->second.since;
        walking.emplace(&agent, now);
        if (isPlaced || now.since + kSettling > Now()) return;

        const float stride = glm::length(Flat(now.position - before->second.position));
        const float allowed = std::max(before->second.speed, now.speed) * FrameTime() * kSpeedSlack +
                              kJostlingWidths * 2 * agent.radius + (isRebuilt ? kLongestStepOut : 0);
        if (stride > allowed) {
            throw CheckFailure(fmt::format("{} went {:.2f} in a frame, where its speed allows {:.2f}: ({}, {}, {})",
                                           agent.Object().name, stride, allowed, now.position.x, now.position.y,
                                           now.position.z));
        }
    });
    strides = std::move(walking);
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
