#pragma once

#include <optional>

#include "game/ai/fsm.h"
#include "game/characters/character_kinds.h"

class BuildableObjectBase;

/// Chooses what an opponent does next: the barricade first, then six buildings, then whatever chance brings.
class OpponentDecisionController final : public platform::Component {
public:
    OpponentDecisionController* Init(Opponent& owner);

    void DecideNextBehaviour();
    void StartNextBehaviour() { DecideNextBehaviour(); }
    /// For a behaviour that cannot start, since the rule may well choose it again. The decision is dropped if the
    /// state changes meanwhile.
    void DecideNextFrame();
    bool IsDecisionPending() const;
    /// Drops the behaviours that the room no longer offers, and draws one of the rest.
    FSMBehaviour GetRandomBehaviour();

private:
    struct Request {
        std::int64_t frame;
        unsigned changeCount;
    };

    void EachFrame() override;

    Opponent* opponent = nullptr;
    std::vector<FSMBehaviour> behaviours;
    std::optional<Request> request;
};

/// Picks an opponent's next build spot, and counts those that were built while they were its choice.
class OpponentBuildController final : public platform::Component {
public:
    platform::Ref<BuildableObjectBase> CurrentBuildable;
    platform::Ref<BuildableObjectBase> LastBuildable;
    int BuildCount = 0;

    OpponentBuildController* Init(Opponent& owner);
    /// Chooses the first unbuilt spot of the room; null when there is none.
    BuildableObjectBase* SetBuildable();
    void HandleOnBuilt() { ++BuildCount; }

private:
    Opponent* opponent = nullptr;
};
