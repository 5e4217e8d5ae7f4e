/*
 * Follows one match and sums it up as JSON. Two streams feed the record: handlers on game events
 * count throws, upgrades, helpers and kills as they happen, while Observe samples the rest from
 * the game's state and hooks up buildings and enemies that have newly appeared. Deeds are split
 * between the player and the opponents by who holds the room at that moment. Moments are noted
 * once, in level time, and stay empty if they never come. After the frame of the win, Observe
 * changes nothing more.
 */
#include "tools/playtest/match_record.h"

#include <bit>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/core/game_service.h"
#include "framework/core/level_service.h"
#include "game/ai/boss_fsm.h"
#include "game/ai/enemy_spawner.h"
#include "game/arena/barricade.h"
#include "game/arena/build_spots.h"
#include "game/arena/character_currency.h"
#include "game/arena/countdown_handler.h"
#include "game/arena/helper_platform.h"
#include "game/arena/map_controller.h"
#include "game/arena/room.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_targets.h"
#include "game/arena/room_throwables_handler.h"
#include "game/arena/scene_level_handler.h"
#include "game/arena/throwable_object.h"
#include "game/arena/upgrade_spots.h"
#include "game/hud/tutorial_manager.h"
#include "game/hud/tutorial_steps.h"
#include "game/hud/unlock_indicator.h"
#include "platform/physics/collider.h"
#include "tools/playtest/offers.h"

using namespace platform;
using namespace VelmoraGames;

namespace playtest {

namespace {

/// The seconds at the start of a match in which the wait for money is measured, and how often it is looked at.
constexpr float kOpening = 120;
constexpr float kMoneyLookInterval = 0.25f;

// FNV-1a, a word at a time.
constexpr std::uint64_t kHashBasis = 0xCBF29CE484222325;
constexpr std::uint64_t kHashPrime = 0x100000001B3;

// An empty optional becomes JSON null, so that what never happened is told from what happened at
// 0.
nlohmann::ordered_json SecondsOrNull(std::optional<float> seconds) {
    return seconds ? nlohmann::ordered_json(Rounded(*seconds)) : nlohmann::ordered_json();
}

/// Whether the point lies over the floor of the room, past its threshold: within the trigger that a room has on its own
/// object, which is where one who walks in counts as inside.
bool IsInside(const RoomBase& room, Vec3 point) {
    const Volume inside = room.GetComponent<Collider>()->WorldVolume();
    // Turns the point into the box's own axes, so that the comparison also holds for a rotated
    // room. Height is left out: with a half size of 3 along x, a local x of -3 is inside and 3.1
    // is not, whatever y is.
    const Vec3 local = glm::inverse(inside.rotation) * (point - inside.center);
    return std::abs(local.x) <= inside.halfSize.x && std::abs(local.z) <= inside.halfSize.z;
}

/// Whether every column of the barricade holds a block that has landed; one in flight leaves the gap open.
bool IsWhole(const RoomBarricade& barricade) {
    const auto holdsALandedBlock = [](const SnapPoint* column) {
        return std::ranges::any_of(column->snapPoints, [](const SnapPointTransform* slot) {
            const ThrowableObject* block = slot->GetThrowableObject();
            // A slot is booked while its block is still in the air, so the booking alone does not
            // close the gap; the body must have turned kinematic too. One such slot is enough for
            // its column.
            return block != nullptr && block->GetComponent<RigidBody>()->isKinematic;
        });
    };
    return std::ranges::all_of(barricade.snapPoints, holdsALandedBlock);
}

}  // namespace

// Keeps two decimals, halves going away from zero: 1.237 becomes 123.7, then 124, then 1.24.
double Rounded(double value) {
    return std::round(value * 100) / 100;
}

// The level number is widened to 64 bits before 1 is added, so that even the highest int cannot
// overflow.
MatchRecord::MatchRecord(MapController& map)
    : map(map),
      level(std::int64_t{Velmora::GetService<LevelService>()->GetCurrentLevelNumber()} + 1),
      stateHash(kHashBasis) {
    if (const LevelBase* record = Velmora::GetService<LevelService>()->CurrentLevel) levelId = record->ID;
    for (const RoomBase* room : map.Rooms) {
        // DeedsIn is asked when the block is thrown, not here, since the room may get its
        // character only later.
        room->RoomThrowablesHandler->OnBarricadeAdd.Add(this, [this, room] { ++DeedsIn(*room).blocksThrown; });
        ListenToBuildsOn(*room);
    }
    // If the tutorial was done before the match, tutorialDoneAt stays empty, and with it
    // doorWhole, and no buy counts as unmarked.
    wasTutorialDone = TutorialManager::HasCompletedTutorial();
    lastPlayerHealth = map.FindPlayer()->Health->CurrentHealth();
    if (const auto* countdown = CurrentLevel()->GetComponentInChildren<CountdownHandler>(Inactive::Include)) {
        countdownEnd = countdown->countdownCompleteEvent;
        countdownEnd->AddListener(*this);
    }
}

MatchRecord::~MatchRecord() {
    // The event is a record, and outlives the match.
    if (countdownEnd != nullptr) countdownEnd->RemoveListener(*this);
}

void MatchRecord::OnEventRaised() {
    // Only the first raise counts; a later one would shift the start from which firstEnemyInRoom
    // is measured.
    if (!countdownEndedAt) countdownEndedAt = map->LevelTime;
}

void MatchRecord::ListenToBuildsOn(const RoomBase& room) {
    for (BuildableObjectBase* spot : room.RoomBuildableHandler->BuildableObjectBases) {
        spot->OnBuilt.Add(this, [this, &room, spot] {
            if (&DeedsIn(room) != &playersDeeds) return;
            // The build step marks its spot with the pointer.
            const TutorialManager* tutorial = TutorialManager::Instance();
            const bool isBuildStep =
                tutorial != nullptr && dynamic_cast<const BuildTutorial*>(tutorial->CurrentTutorial) != nullptr;
            // A buy is marked only if the build step is the current one and the pointer is on this
            // very spot. Building on another spot during that step counts as unmarked.
            NoteBuy(isBuildStep && CurrentLevel()->UnlockIndicatorUI->GetTarget() == spot->Canvas);
        });
    }
}

MatchRecord::Deeds& MatchRecord::DeedsIn(const RoomBase& room) {
    // Callers also compare the address of the result to learn whose room it is. A room that nobody
    // holds counts as the opponents'.
    return room.RoomsCharacter == map->FindPlayer() ? playersDeeds : opponentsDeeds;
}

void MatchRecord::Observe() {
    // The test comes before isWon is updated, so the winning frame itself is still observed in
    // full, and the ending that it brings is noted.
    if (isWon) return;
    isWon = Velmora::GetService<GameService>()->GetCurrentGameState() == GameState::Won;
    // Set ahead of the Note methods, which stamp their moments with it.
    seconds = map->LevelTime;
    ListenToNewBuildings();
    NoteTutorial();
    NoteDeaths();
    NoteBoss();
    NoteMoney();
    NoteDoor();
    HashState();
}

void MatchRecord::ListenToNewBuildings() {
    for (const RoomBase* room : map->Rooms) {
        for (const auto& building : room->RoomUpgradableHandler->upgradableParent->Children()) {
            // Each building is counted and listened to once, on the first look that finds it;
            // without this, every frame would add another build and another pair of handlers.
            if (std::count(knownBuildings.begin(), knownBuildings.end(), building.get()) > 0) continue;
            knownBuildings.emplace_back(*building);
            ++DeedsIn(*room).builds;
            if (auto* spot = building->GetComponentInChildren<UpgradableObjectBase>()) {
                spot->OnUpgrade.Add(this, [this, room] {
                    // The pointer excuses builds alone, so an upgrade before the tutorial is done
                    // is always unmarked.
                    if (&DeedsIn(*room) == &playersDeeds) NoteBuy(false);
                    ++DeedsIn(*room).upgrades;
                });
            }
            if (auto* tank = building->GetComponentInChildren<HelperPlatformBuyController>()) {
                tank->OnHelperBought.Add(this, [this, room] {
                    if (&DeedsIn(*room) == &playersDeeds) NoteBuy(false);
                    ++DeedsIn(*room).helpersBought;
                });
            }
        }
    }
}

void MatchRecord::NoteTutorial() {
    if (!wasTutorialDone && !tutorialDoneAt && TutorialManager::HasCompletedTutorial()) tutorialDoneAt = seconds;
    const float health = map->FindPlayer()->Health->CurrentHealth();
    // Compares with the last look, not with full health, so a rise only lifts the mark: from 100
    // to 80 is a hurt, from 80 to 90 is not.
    if (!firstPlayerHurt && health < lastPlayerHealth) firstPlayerHurt = seconds;
    lastPlayerHealth = health;
}

void MatchRecord::NoteBuy(bool isMarked) {
    if (!isMarked && !wasTutorialDone && !TutorialManager::HasCompletedTutorial()) ++unmarkedBuysInTutorial;
}

void MatchRecord::NoteDeaths() {
    const DamagableList& enemies = CurrentLevel()->EnemySpawner->GetEnemyList();
    peakEnemies = std::max(peakEnemies, static_cast<int>(enemies.size()));
    // Runs in each observed frame for all that are listed, so an enemy listed for 100 frames must
    // still have just one handler, or its death would count 100 times.
    for (IDamagable* enemy : enemies) enemy->OnDie.AddOnce(this, &MatchRecord::CountKill);

    const bool isPlayerAlive = map->FindPlayer()->Health->IsAlive();
    // The exchange yields the state of the look before, so a death counts on the change from alive
    // to dead and not again while the player lies dead.
    if (std::exchange(wasPlayerAlive, isPlayerAlive) && !isPlayerAlive) {
        ++playerDeaths;
        if (!firstPlayerDeath) firstPlayerDeath = seconds;
    }

    const auto isAlive = [](const Opponent* opponent) { return opponent->Health->IsAlive(); };
    if (!firstOpponentFall && !std::ranges::all_of(map->opponents, isAlive)) firstOpponentFall = seconds;
    if (!ending && std::ranges::none_of(map->opponents, isAlive)) {
        // The first cause noted stays. As this runs before NoteBoss, a frame in which the last
        // opponent and the boss are both found dead is not put down to the boss. Past the time
        // limit, the opponents' fall counts as the clock's doing.
        ending = seconds > MapController::kTimeLimit ? "clock" : "opponents";
    }
}

void MatchRecord::CountKill() {
    // Those that are swept away when the boss falls, or at the win, are nobody's kills.
    if (CurrentLevel()->EnemySpawner->CanSpawn) ++enemiesKilled;
}

void MatchRecord::NoteBoss() {
    const Boss* boss = CurrentBoss();
    if (boss == nullptr) return;
    if (!ending && !boss->Health->IsAlive()) ending = "boss";
    const bool isHealing = boss->BossFsmController->IsCurrentState(FSMBehaviour::Heal);
    // A heal counts when the boss leaves that state alive; one that is cut short by its death does
    // not.
    if (std::exchange(wasBossHealing, isHealing) && !isHealing && boss->Health->IsAlive()) ++bossHeals;
}

void MatchRecord::NoteMoney() {
    if (seconds > kOpening || seconds < nextMoneyLook) return;
    nextMoneyLook = seconds + kMoneyLookInterval;
    const Player& player = *map->FindPlayer();
    const auto isAffordable = [&player](const Offer& offer) {
        return offer.price <= player.CharacterCurrencyController->GetCurrency();
    };
    // Until the player has a room there is nothing to buy, so the wait is held at zero. In a room
    // without offers it grows, as nothing there is affordable.
    if (!player.HasEnteredRoom() || std::ranges::any_of(OffersOf(*player.CharactersRoom), isAffordable)) {
        lastAffordable = seconds;
    }
    // If something was last affordable at 12 s and nothing is at 15 s, the wait is 3 s. A wait
    // that is still going on counts as well.
    longestWaitToAfford = std::max(longestWaitToAfford, seconds - lastAffordable);
}

void MatchRecord::NoteDoor() {
    const Player& player = *map->FindPlayer();
    if (!player.HasEnteredRoom()) return;
    const RoomBase& room = *player.CharactersRoom;
    if (countdownEndedAt && !firstEnemyInRoom) {
        const auto isInside = [&room](const IDamagable* enemy) { return IsInside(room, enemy->OwnerPosition()); };
        if (std::ranges::any_of(CurrentLevel()->EnemySpawner->GetEnemyList(), isInside)) {
            // Measured from the end of the countdown, as doorWhole is from the end of the
            // tutorial; neither is level time.
            firstEnemyInRoom = seconds - *countdownEndedAt;
        }
    }
    if (tutorialDoneAt && !doorWhole && IsWhole(*room.RoomBarricade)) doorWhole = seconds - *tutorialDoneAt;
}

void MatchRecord::HashState() {
    // Each word must be four bytes wide for the cast. Floats go in by their bits, so the smallest
    // difference changes the hash, and so does the order of the words. The hash runs on from frame
    // to frame, and thus stands for the whole course of the match.
    const auto add = [this](auto word) { stateHash = (stateHash ^ std::bit_cast<std::uint32_t>(word)) * kHashPrime; };
    const auto addTarget = [&add](const IDamagable* target) {
        const Vec3 at = target->OwnerPosition();
        for (const float value : {at.x, at.y, at.z, target->CurrentHealth()}) add(value);
    };
    for (const CharacterBase* character : map->Characters) {
        addTarget(character->Health);
        add(character->CharacterCurrencyController->GetCurrency());
    }
    for (const RoomBase* room : map->Rooms) std::ranges::for_each(room->RoomTargets->Damagables(), addTarget);
    std::ranges::for_each(CurrentLevel()->EnemySpawner->GetEnemyList(), addTarget);
}

nlohmann::ordered_json MatchRecord::Report(const std::string& unfinishedEnding) const {
    // A match that is not won gets the caller's ending, even if a cause has been noted. For a won
    // one, value() throws if no cause was noted.
    return {
        {"level", level},
        {"level_id", levelId},
        {"ending", isWon ? ending.value() : unfinishedEnding},
        {"player_deaths", playerDeaths},
        {"clean_win", isWon && playerDeaths == 0},
        {"match_seconds", Rounded(seconds)},
        {"first_player_death", SecondsOrNull(firstPlayerDeath)},
        {"first_opponent_fall", SecondsOrNull(firstOpponentFall)},
        {"tutorial_done_at", SecondsOrNull(tutorialDoneAt)},
        {"first_hurt_at", SecondsOrNull(firstPlayerHurt)},
        {"first_enemy_in_room_at", SecondsOrNull(firstEnemyInRoom)},
        {"door_whole_at", SecondsOrNull(doorWhole)},
        {"unmarked_buys_in_tutorial", unmarkedBuysInTutorial},
        {"longest_wait_to_afford", Rounded(longestWaitToAfford)},
        {"opponent_upgrades", opponentsDeeds.upgrades},
        {"opponent_helpers", opponentsDeeds.helpersBought},
        {"peak_enemies", peakEnemies},
        {"state_hash", fmt::format("{:016x}", stateHash)},
        {"counts",
         {
             {"blocks_thrown", playersDeeds.blocksThrown},
             {"builds", playersDeeds.builds},
             {"upgrades", playersDeeds.upgrades},
             {"helpers_bought", playersDeeds.helpersBought},
             {"enemies_killed", enemiesKilled},
             {"boss_heals", bossHeals},
         }},
    };
}

}  // namespace playtest
