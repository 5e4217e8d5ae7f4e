#pragma once

#include "game/characters/character_kinds.h"

namespace content {

/// Keeps an opponent from waiting for what cannot come. Its behaviours walk to a pad or a block and wait there without
/// a time limit, yet pads and blocks react only to an entry, which it may have made too early or too poor.
class OpponentPrompts final : public platform::Component {
public:
    explicit OpponentPrompts(Opponent& opponent) : opponent(opponent) {}

private:
    void EachFrame() override;
    /// Whether it stands at a pad that is open, or where it expects a block.
    bool IsWaiting() const;
    bool IsAtABlock() const;
    /// Has whatever it stands on hear of it anew.
    void StepOnAgain();

    Opponent& opponent;
    unsigned visit = 0;
    double waitingSince = 0;
};

}  // namespace content
