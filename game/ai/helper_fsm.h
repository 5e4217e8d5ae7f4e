#pragma once

#include "game/ai/fsm.h"
#include "game/characters/character_kinds.h"

/// Walks a helper tank to a post of its room, from where it fires at whatever comes in range.
class HelperFSMController final : public FSMControllerOf<Helper> {
public:
    /// It has arrived, and stops, as soon as it is this near its post.
    static constexpr float kPostRange = 4;

private:
    void CreateFSM() override;
};
