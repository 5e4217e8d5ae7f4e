#pragma once

#include "game/ai/fsm.h"
#include "game/characters/character_kinds.h"

/// Walks an opponent into a room, and then runs one behaviour after another as its decision rule chooses them.
class OpponentFSMController final : public FSMControllerOf<Opponent> {
private:
    void CreateFSM() override;
    platform::Routine StartSequence() override;
};
