/*
 * Runs a match from room reservation to victory. The first frame shuffles the rooms and pairs them
 * with characters; the end of the countdown moves those still without a room into unclaimed ones.
 * Opponents' deaths lead to CheckAllOpponentsAreaDead, which schedules the win once none is alive.
 * The time limit deals lethal damage to the opponents rather than calling the win itself.
 */
#include "game/arena/map_controller.h"

#include "framework/core/delay_method.h"
#include "framework/core/extensions.h"
#include "framework/core/game_service.h"
#include "game/arena/room_selection_handler.h"
#include "game/characters/movement.h"

using namespace platform;
using namespace VelmoraGames;

namespace {
// Seconds after the last opponent's death.
constexpr float kStampSurvivalDelay = 1;
constexpr float kWinDelay = 2;
}  // namespace

Player* MapController::FindPlayer() const {
    for (CharacterBase* character : Characters) {
        if (auto* player = dynamic_cast<Player*>(character)) return player;
    }
    return nullptr;
}

RoomBase* MapController::FindEmptyRoom() const {
    const auto found =
        std::ranges::find_if(Rooms, [](auto* room) { return room->RoomSelectionHandler->IsRoomEmpty(); });
    return found != Rooms.end() ? *found : nullptr;
}

RoomBase& MapController::GetRoom() {
    // With three rooms the indices run 0, 1, 2, 0. Rooms must not be empty, or the remainder
    // divides by zero.
    return *Rooms[index++ % Rooms.size()];
}

void MapController::SetOpponentsRoom() {
    VelmoraExtensions::Shuffle(Rooms);
    for (std::size_t i = 0; i < Characters.size(); ++i) {
        // Indexing Rooms by character is why there must be at least as many rooms. Both links are
        // just a reservation: the room still reports itself empty until it is claimed.
        Characters[i]->CharactersRoom = Rooms[i];
        Rooms[i]->RoomsCharacter = Characters[i];
    }
    for (Opponent* opponent : opponents) opponent->Health->OnDie.Add(this, &MapController::CheckAllOpponentsAreaDead);
}

void MapController::EachFrame() {
    if (isKilledAll) return;
    LevelTime += FrameTime();
    if (LevelTime > kTimeLimit) KillAllOpponents();
}

void MapController::HandleCountdownComplete() {
    for (CharacterBase* character : Characters) ChangeCharacterRoom(*character);
}

void MapController::ChangeCharacterRoom(CharacterBase& character) {
    // There may be none left: the player can claim more than one.
    RoomBase* room = FindEmptyRoom();
    if (character.HasEnteredRoom() || room == nullptr) return;

    NavAgent& agent = *character.CharacterMovement->Agent;
    // The agent is off while the position is written, so it resumes from the new spot.
    agent.SetEnabled(false);
    character.Object().SetPosition(room->Position());
    agent.SetEnabled(true);
    room->RoomSelectionHandler->HandleOnEnteredEmptyRoom(character);
}

void MapController::KillAllOpponents() {
    for (Opponent* opponent : opponents) opponent->Health->TakeDamage(kLethalDamage);
    isKilledAll = true;
}

void MapController::CheckAllOpponentsAreaDead(IDamagable& /*dying*/) {
    if (std::ranges::any_of(opponents, [](const Opponent* each) { return each->Health->IsAlive(); })) return;
    // A player lying dead keeps the time at which it fell.
    DelayMethod::DelayConstTime(
        *this,
        [this] {
            // LevelTime is read when the delay ends: if the last opponent falls at 100 while the
            // clock runs, about 101 is stored.
            if (Player* player = FindPlayer(); player != nullptr && player->Health->IsAlive())
                player->DeadTime = LevelTime;
        },
        kStampSurvivalDelay);
    DelayMethod::DelayConstTime(
        *this, [] { Velmora::GetService<GameService>()->WinGame(); }, kWinDelay);
}
