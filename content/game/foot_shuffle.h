#pragma once

#include "game/characters/character_kinds.h"

namespace content {

/// Has a waiting opponent step off and on again, as a player would: its body leaves the world for a frame. A block
/// reacts only to an entry, and a pad sells nothing more to one who stays on it after a sale. What it waits for, and
/// for how long, is still up to its behaviours.
class FootShuffle final : public platform::Component {
public:
    explicit FootShuffle(Opponent& opponent) : opponent(opponent) {}

private:
    void EachFrame() override;
    /// Whether it stands at a pad that is open, or where it expects a block.
    bool IsWaiting() const;

    Opponent& opponent;
    unsigned visit = 0;
    double waitingSince = 0;
    bool isSteppingOff = false;
};

}  // namespace content
