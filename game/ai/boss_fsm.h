#pragma once

#include "game/ai/fsm.h"
#include "game/characters/character_kinds.h"

/// Walks the boss to its target and attacks; when it runs low it goes off to heal, and comes back a level higher.
class BossFSMController final : public FSMControllerOf<Boss> {
public:
    void HandleDeathFsm(IDamagable& dying) { HandleDeathFSM(dying); }

private:
    void CreateFSM() override;
    void ListenForDeath() override;
};
