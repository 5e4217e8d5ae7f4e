#pragma once

#include "game/ai/fsm.h"
#include "game/characters/character_kinds.h"

/// Walks a wave enemy to its target, attacks while that is in reach, and waits while there is none.
class FSMControllerSimpleEnemy final : public FSMControllerOf<SimpleEnemy> {
private:
    void CreateFSM() override;
    platform::Routine StartSequence() override;
};
