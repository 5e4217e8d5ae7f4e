#pragma once

#include "game/characters/character_kinds.h"

class EnemyNavMeshAreaController;

/// The arena of one match: its rooms and characters, its clock, and the win when the last opponent has fallen.
class MapController final : public platform::Component {
public:
    /// Seconds after which the remaining opponents are killed.
    static constexpr float kTimeLimit = 360;

    /// At least as many as characters. Shuffled at the first frame; every later search goes in that order.
    std::vector<RoomBase*> Rooms;
    std::vector<CharacterBase*> Characters;
    std::vector<Opponent*> opponents;
    platform::SceneObject* BossHealingArea = nullptr;
    EnemyNavMeshAreaController* HumanoidNavMeshController = nullptr;
    float LevelTime = 0;

    Player* FindPlayer() const;
    /// The first that nobody has claimed, if any.
    RoomBase* FindEmptyRoom() const;
    /// Each room in turn, round and round.
    RoomBase& GetRoom();

    /// Reserves a room for each character.
    void SetOpponentsRoom();
    /// Gives every roomless character a room.
    void HandleCountdownComplete();
    /// Moves a roomless character into the first empty room, if there is one, and claims it.
    void ChangeCharacterRoom(CharacterBase& character);
    void KillAllOpponents();
    /// Heard at each listed opponent's death.
    void CheckAllOpponentsAreaDead(IDamagable& dying);

private:
    void AtFirstFrame() override { SetOpponentsRoom(); }
    void EachFrame() override;

    bool isKilledAll = false;
    std::size_t index = 0;
};
