#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>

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
/// Plays the first match by what the screen shows, as someone who has never played does, `pace` times as slowly as
/// the quickest such player; the seed decides where it aims.
std::unique_ptr<Script> MakeNewcomer(Thumb& thumb, double pace, std::uint64_t seed);
/// Drags, releases and presses at random.
std::unique_ptr<Script> MakeMonkey(Thumb& thumb, std::uint64_t seed);

/// Once the match is won, presses the button that leads to the next level. Says whether the match is won.
bool MoveOnIfWon(Thumb& thumb);

/// Plays each match afresh with an `InMatch`, made of the match's player, the thumb and the extras, and moves on once
/// it is won.
template <class InMatch, class... Extras>
class MatchByMatch final : public Script {
public:
    explicit MatchByMatch(Thumb& thumb, Extras... extras) : thumb(thumb), extras(std::move(extras)...) {}

    void Act() override {
        if (CurrentLevel() == nullptr || MoveOnIfWon(thumb)) return;
        if (!match || match->IsOver()) {
            std::apply([this](const Extras&... each) { match.emplace(*CurrentPlayer(), thumb, each...); }, extras);
        }
        match->Act();
    }

private:
    Thumb& thumb;
    std::tuple<Extras...> extras;
    std::optional<InMatch> match;
};

}  // namespace playtest
