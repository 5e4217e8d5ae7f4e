#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/arena/scene_level_handler.h"

namespace playtest {

class Thumb;

/// Stands in for a person. It may read the world, but it acts only through thumbs.
class Script {
public:
    virtual ~Script() = default;

    /// Called before each frame, between levels too.
    virtual void Act() = 0;
};

/// Plays as a competent person does.
std::unique_ptr<Script> MakeBuilder(Thumb& thumb);
/// Touches nothing but the won menu.
std::unique_ptr<Script> MakeIdler(Thumb& thumb);
/// Plays the first match by what the screen shows, as someone who has never played does.
std::unique_ptr<Script> MakeNewcomer(Thumb& thumb);
/// Drags, releases and presses at random.
std::unique_ptr<Script> MakeMonkey(Thumb& thumb, std::uint64_t seed);

/// Once the match is won, presses the button that leads to the next level. Says whether the match is won.
bool MoveOnIfWon(Thumb& thumb);

/// Plays each match afresh with an `InMatch`, made of the match's player and the thumb, and moves on once it is won.
template <class InMatch>
class MatchByMatch final : public Script {
public:
    explicit MatchByMatch(Thumb& thumb) : thumb(thumb) {}

    void Act() override {
        if (CurrentLevel() == nullptr || MoveOnIfWon(thumb)) return;
        if (!match || match->IsOver()) match.emplace(*CurrentPlayer(), thumb);
        match->Act();
    }

private:
    Thumb& thumb;
    std::optional<InMatch> match;
};

}  // namespace playtest
