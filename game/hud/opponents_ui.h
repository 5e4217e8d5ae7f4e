#pragma once

#include "game/characters/character_kinds.h"
#include "platform/ui/graphics.h"

/// Marks the opponent that the boss is attacking, and those that are dead.
class OpponentsUI final : public platform::Component {
public:
    // At least one for each opponent, in the map's order.
    std::vector<platform::Image*> opponentsImage;
    std::vector<platform::Image*> opponentsDeadImage;

    /// Starts listening to the boss, a frame from now.
    void HandleCountdownComplete();
    /// A second attack in a row on the same opponent shows no alert.
    void HandleBossTargetChange(CharacterBase* targetCharacter);
    void HandleEndAttack();
    void MarkDeadOpponent(IDamagable& dying);

private:
    void AtFirstFrame() override;

    std::vector<const CharacterBase*> opponents;
    const CharacterBase* lastTarget = nullptr;
};
