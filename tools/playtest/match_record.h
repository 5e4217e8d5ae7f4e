#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/core/game_event.h"
#include "platform/scene/ref.h"

class MapController;
class RoomBase;

namespace playtest {

/// What happens in one match, up to the moment in which it is decided. It outlives the match's scene.
class MatchRecord final : public platform::Tracked, public IGameEventListener {
public:
    explicit MatchRecord(MapController& map);
    ~MatchRecord() override;
    MatchRecord(const MatchRecord&) = delete;
    MatchRecord& operator=(const MatchRecord&) = delete;

    /// The room countdown's end.
    void OnEventRaised() override;

    /// Call it after each frame of the match.
    void Observe();
    /// `unfinishedEnding` names the ending of a match that was not won.
    nlohmann::ordered_json Report(const std::string& unfinishedEnding) const;

private:
    /// What one side has done in its rooms.
    struct Deeds {
        int blocksThrown = 0;
        int builds = 0;
        int upgrades = 0;
        int helpersBought = 0;
    };

    void ListenToNewBuildings();
    void ListenToBuildsOn(const RoomBase& room);
    void NoteTutorial();
    /// Counts a purchase of the player's that is made while the tutorial runs, unless the tutorial asked for it.
    void NoteBuy(bool isMarked);
    void NoteDeaths();
    void NoteBoss();
    void NoteMoney();
    /// When a monster first stands in the player's room, and when its door is first whole after the tutorial.
    void NoteDoor();
    void HashState();
    void CountKill();
    Deeds& DeedsIn(const RoomBase& room);

    platform::Ref<MapController> map;
    std::int64_t level;   ///< From 1, as the player sees it; one past the largest stored number too.
    std::string levelId;  ///< The level's record, which the level number names.
    float seconds = 0;
    std::optional<std::string> ending;  ///< From the blow that decides the match, a little before the win.
    bool isWon = false;

    Deeds playersDeeds;
    Deeds opponentsDeeds;
    std::vector<platform::Ref<platform::Tracked>> knownBuildings;
    int enemiesKilled = 0;
    int peakEnemies = 0;
    int bossHeals = 0;
    bool wasBossHealing = false;
    int playerDeaths = 0;
    bool wasPlayerAlive = true;
    std::optional<float> firstPlayerDeath;
    std::optional<float> firstOpponentFall;
    bool wasTutorialDone = false;
    std::optional<float> tutorialDoneAt;
    int unmarkedBuysInTutorial = 0;
    float lastPlayerHealth = 0;
    std::optional<float> firstPlayerHurt;
    GameEvent* countdownEnd = nullptr;
    std::optional<float> countdownEndedAt;
    std::optional<float> firstEnemyInRoom;  ///< From the countdown's end.
    std::optional<float> doorWhole;         ///< From the tutorial's end.
    float nextMoneyLook = 0;
    float lastAffordable = 0;
    float longestWaitToAfford = 0;
    std::uint64_t stateHash;
};

/// To a hundredth, so that a report stays readable.
double Rounded(double value);

}  // namespace playtest
